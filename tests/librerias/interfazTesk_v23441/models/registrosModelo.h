#pragma once
// The interface model's static registries a test leaves behind, emptied: every class of the module,
// the projects too (the municipality list made at load stays, as it does between host projects).

#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace interfazTesk::pruebas {

inline void vaciarRegistrosModelo() {
  Proyecto::resetTodosObjetos();
  Proyecto::objects().reset();
}

}  // namespace interfazTesk::pruebas
