#include "sustitutoMiWx/mostrarMensajeError.h"

#include <wx/msgdlg.h>

#include "complemento/traduccionTextos.h"

namespace externos {

MostrarMensajeError& mostrarMensajeError() {
  static MostrarMensajeError f = [](const std::string& mensaje, const std::string& titulo) {
    wxMessageDialog dialogo(nullptr, wxString::FromUTF8(mensaje), wxString::FromUTF8(titulo), wxOK | wxICON_ERROR);
    // The button speaks the add-on's language, not the toolkit's.
    dialogo.SetOKLabel(wxString::FromUTF8(complemento::_C("Aceptar")));
    dialogo.ShowModal();
  };
  return f;
}

}  // namespace externos
