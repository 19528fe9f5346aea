#pragma once
// The class of a row of the host's installation lists 7 to 11 (lighting, primary air, fans, pumps,
// cooling towers): lighting by its mode text; fans, pumps and towers by the positions of their type
// and mode in the host's option lists, looked up at each call (tesk/filas/instalacionesAuxiliares.h). A position stored as text
// is no position.

#include <optional>
#include <string>

#include "comun/Valor.h"

namespace interfazTesk {

// The class name, or nothing when the row matches no class of its list. A row that is no list, or
// lacks a cell the choice reads, or a list number outside 7–11, throws ErrorComplemento.
std::optional<std::string> claseInstalacionAuxiliar(int lista, const comun::Valor& fila);

}  // namespace interfazTesk
