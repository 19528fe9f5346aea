#pragma once
// The ISO 52016 calculations of the project open in the simulator's main window: its general data,
// opaque elements, openings and thermal bridges read into a new interface project, rated, then the
// monthly and the hourly needs with their indicators, and the 2020 building-code check as a new building.

#include <ostream>

namespace simulador {

void escribirISO52016(std::ostream& os);

}  // namespace simulador
