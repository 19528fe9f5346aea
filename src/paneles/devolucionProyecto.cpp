#include "paneles/devolucionProyecto.h"

#include <exception>
#include <string>

#include "miWx/DialogoProgreso.h"
#include "complemento/traduccionTextos.h"
#include "sustitutoMiWx/mostrarMensajeError.h"
#include "modeloComplemento/Proyecto.h"
#include "miWx/DialogoProgreso.h"

namespace paneles {

using complemento::_C;

bool devolverProyectoAlHost(externos::Proyecto& proyecto) {
  try {
    complemento::DialogoProgreso dialogo(_C("Guardando el proyecto..."), _C("Espere mientras se guardan los datos..."));
    proyecto.exportarAInterfazTesk(&dialogo);
    return true;
  } catch (const std::exception& e) {
    externos::mostrarMensajeError()(_C("No se ha podido guardar el proyecto:") + " " + e.what(), _C("Error"));
    return false;
  }
}

}  // namespace paneles
