#include "externos/miWx/mostrarMensajeError.h"

#include <wx/msgdlg.h>
#include <wx/generic/msgdlgg.h>

#include "complemento/traduccionTextos.h"

namespace externos {

// The toolkit's own dialog, whose button is a window of the application and speaks the add-on's
// language; a warning ("Aviso") with its own icon.
MostrarMensajeError& mostrarMensajeError() {
  static MostrarMensajeError f = [](const std::string& mensaje, const std::string& titulo) {
    const long icono = titulo == complemento::_C("Aviso") ? wxICON_WARNING : wxICON_ERROR;
    wxGenericMessageDialog dialogo(nullptr, wxString::FromUTF8(mensaje), wxString::FromUTF8(titulo), wxOK | icono);
    dialogo.SetOKLabel(wxString::FromUTF8(complemento::_C("Aceptar")));
    dialogo.ShowModal();
  };
  return f;
}

}  // namespace externos
