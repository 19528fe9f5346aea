#include "externos/miWx/mostrarMensajeError.h"

#include <wx/msgdlg.h>

namespace externos {

MostrarMensajeError& mostrarMensajeError() {
  static MostrarMensajeError f = [](const std::string& mensaje, const std::string& titulo) {
    wxMessageBox(wxString::FromUTF8(mensaje), wxString::FromUTF8(titulo), wxOK | wxICON_ERROR);
  };
  return f;
}

}  // namespace externos
