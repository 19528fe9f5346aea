#pragma once
// The rating of the project open in the simulator's main window, through the add-on's bridge.

#include <ostream>

namespace simulador {

// Fills a bridge from the main window, rates it with the host engine and writes the building's
// identification and its rating. Then the project's measure sets, each rated by the host, with its
// savings and economic indicators. Gives false when the engine found the case invalid or a set could
// not be rated.
bool calificarProyectoAbierto(std::ostream& os);
// The measure sets of the open project: read into a project of the add-on, rated, and written out,
// each whatever another's fault (a set not read, or whose rating or economic figures fail, with its
// reason); those not rated named again at the end. Whether every set was rated.
bool imprimirConjuntos(std::ostream& os);

}  // namespace simulador
