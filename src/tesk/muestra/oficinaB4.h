#pragma once
// A sample host project of a large tertiary building: an existing single-storey office in Sevilla,
// climate zone B4, with lighting, primary air, fans, pumps and cooling towers, as the host would save it.

#include <vector>

#include "comun/Valor.h"

namespace tesk::muestra {

// The fourteen records of the project file, in file order.
std::vector<comun::Valor> registrosOficinaB4();

}  // namespace tesk::muestra
