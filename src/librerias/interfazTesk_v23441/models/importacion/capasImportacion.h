#pragma once
// The layers of a gbXML Construction: its construction system and one material per layer.

#include <memory>

#include "librerias/interfazTesk_v23441/models/importacion/ContextoImportacion.h"

namespace interfazTesk {
class SistemaConstructivo;
}

namespace interfazTesk::importacion {

// A new construction system named after `construccion`, linked to the project, holding one new
// material per "g:LayerId" in order (each with its own group when the Quil material names one). More
// layers than the system's fourteen slots throw ErrorImportacion.
std::shared_ptr<SistemaConstructivo> importarCapas(ContextoImportacion& contexto, const Elemento& construccion);

}  // namespace interfazTesk::importacion
