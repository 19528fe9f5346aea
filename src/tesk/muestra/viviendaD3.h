#pragma once
// A sample host project: an existing two-storey single-family house in Alcalá de Henares (Madrid),
// winter climate zone D3, as the host would save it.

#include <vector>

#include "comun/Valor.h"

namespace tesk::muestra {

// The fourteen records of the project file, in file order.
std::vector<comun::Valor> registrosViviendaD3();

}  // namespace tesk::muestra
