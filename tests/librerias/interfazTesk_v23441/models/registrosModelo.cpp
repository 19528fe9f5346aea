/*
 * Runs Proyecto's collective reset, then separately empties the registry of Proyecto itself.
 */
#include "registrosModelo.h"

#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace interfazTesk::pruebas {

void vaciarRegistrosModelo() {
  Proyecto::resetTodosObjetos();
  Proyecto::objects().reset();
}

}  // namespace interfazTesk::pruebas
