#include "externos/miWx/preguntarSiNo.h"

#include <wx/msgdlg.h>

namespace externos {

PreguntarSiNo& preguntarSiNo() {
  static PreguntarSiNo f = [](const std::string& mensaje, const std::string& titulo) {
    wxMessageDialog dialogo(nullptr, wxString::FromUTF8(mensaje), wxString::FromUTF8(titulo),
                            wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION);
    return dialogo.ShowModal() == wxID_YES;
  };
  return f;
}

}  // namespace externos
