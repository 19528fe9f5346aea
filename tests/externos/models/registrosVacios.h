#pragma once
// The static registries a test leaves behind, emptied: the add-on's classes and the interface model's
// (the project and municipality lists of the interface model stay, as they do between host projects).

#include "externos/models/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace externos::pruebas {

inline void vaciarRegistros() {
  Proyecto::resetearTodasLasClases();
  interfazTesk::Proyecto::resetTodosObjetos();
}

}  // namespace externos::pruebas
