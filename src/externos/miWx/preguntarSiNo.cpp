#include "externos/miWx/preguntarSiNo.h"

#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>

#include "complemento/traduccionTextos.h"

namespace externos {

// The toolkit's own dialog, whose buttons are windows of the application and speak the add-on's
// language (the native one labels them in the system's).
PreguntarSiNo& preguntarSiNo() {
  static PreguntarSiNo f = [](const std::string& mensaje, const std::string& titulo) {
    wxGenericMessageDialog dialogo(nullptr, wxString::FromUTF8(mensaje), wxString::FromUTF8(titulo),
                                   wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
    dialogo.SetYesNoLabels(wxString::FromUTF8(complemento::_C("Sí")), wxString::FromUTF8(complemento::_C("No")));
    return dialogo.ShowModal() == wxID_YES;
  };
  return f;
}

}  // namespace externos
