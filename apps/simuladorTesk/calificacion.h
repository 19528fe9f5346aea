#pragma once
// The rating of the project open in the simulator's main window, through the add-on's bridge.

#include <ostream>

namespace simulador {

// Reads the main window's project into the add-on as every command does (the checked reading, the
// rating, the import of what a rating takes), and writes the building's identification and its rating;
// a building that is refused or cannot be rated throws comun::ErrorComplemento.
// Then the project's measure sets, each rated by the host, with its savings and economic indicators.
// Whether every set was rated.
bool calificarProyectoAbierto(std::ostream& os);
// The measure sets of the open project: read into a project of the add-on, rated, and written out,
// each whatever another's fault (a set not read, or whose rating or economic figures fail, with its
// reason); those not rated named again at the end. Whether every set was rated.
bool imprimirConjuntos(std::ostream& os);

}  // namespace simulador
