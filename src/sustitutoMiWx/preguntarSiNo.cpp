/*
 * Keeps the yes/no question in one function object, created on the first call and handed out by
 * reference, so assigning through that reference changes what later callers run.
 */
#include "sustitutoMiWx/preguntarSiNo.h"

#include <wx/msgdlg.h>

#include "complemento/traduccionTextos.h"

namespace externos {

PreguntarSiNo& preguntarSiNo() {
  static PreguntarSiNo f = [](const std::string& mensaje, const std::string& titulo) {
    wxMessageDialog dialogo(nullptr, wxString::FromUTF8(mensaje), wxString::FromUTF8(titulo),
                            wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
    // The buttons speak the add-on's language, not the toolkit's.
    dialogo.SetYesNoLabels(wxString::FromUTF8(complemento::_C("Sí")), wxString::FromUTF8(complemento::_C("No")));
    // Every result other than wxID_YES counts as No.
    return dialogo.ShowModal() == wxID_YES;
  };
  return f;
}

}  // namespace externos
