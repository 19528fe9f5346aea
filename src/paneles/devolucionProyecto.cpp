/*
 * Runs the export and then the optional save in one scope that owns the progress dialog, and
 * answers their failures differently: a failed export returns false at once, while a failed save
 * is only noted and becomes a question after that scope closes.
 */
#include "paneles/devolucionProyecto.h"

#include <exception>
#include <optional>
#include <string>

#include "complemento/traduccionTextos.h"
#include "miWx/DialogoProgreso.h"
#include "modeloComplemento/Proyecto.h"
#include "sustitutoMiWx/mostrarMensajeError.h"
#include "sustitutoMiWx/preguntarSiNo.h"

namespace paneles {

using complemento::_C;

bool devolverProyectoAlHost(externos::Proyecto& proyecto, const std::function<void()>& guardar) {
  std::optional<std::string> rechazo;
  {
    complemento::DialogoProgreso dialogo(_C("Guardando el proyecto..."), _C("Espere mientras se guardan los datos..."));
    try {
      proyecto.exportarAInterfazTesk(&dialogo);
    } catch (const std::exception& e) {
      externos::mostrarMensajeError()(_C("No se ha podido guardar el proyecto:") + " " + e.what(), _C("Error"));
      return false;
    }
    try {
      // An empty std::function would throw when called, and the catch below would report that as a
      // failed save. A real failure waits in `rechazo`, because the progress dialog is still up
      // here.
      if (guardar) guardar();
    } catch (const std::exception& e) {
      rechazo = _C("No se ha podido guardar el proyecto:") + " " + e.what();
    }
  }
  // Asked once the progress dialog is gone.
  return !rechazo ||
         externos::preguntarSiNo()(*rechazo + "\n\n" +
                                       _C("¿Desea salir del complemento sin guardar? Se perderán los cambios de esta sesión."),
                                   _C("Error"));
}

}  // namespace paneles
