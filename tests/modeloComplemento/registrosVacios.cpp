/*
 * Resets the add-on's registries and then the interface model's, each through its own project
 * class.
 */
#include "modeloComplemento/registrosVacios.h"

#include "modeloComplemento/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace externos::pruebas {

void vaciarRegistros() {
  Proyecto::resetearTodasLasClases();
  interfazTesk::Proyecto::resetTodosObjetos();
}

}  // namespace externos::pruebas
