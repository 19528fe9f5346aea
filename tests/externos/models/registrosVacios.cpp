/*
 * Empties the add-on's registries and then the interface model's objects, so tests start without
 * leftovers.
 */
#include "externos/models/registrosVacios.h"

#include "externos/models/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace externos::pruebas {

void vaciarRegistros() {
  Proyecto::resetearTodasLasClases();
  interfazTesk::Proyecto::resetTodosObjetos();
}

}  // namespace externos::pruebas
