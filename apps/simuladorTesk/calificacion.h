#pragma once
// The rating of the project open in the simulator's main window, through the add-on's bridge.

#include <ostream>

namespace simulador {

// Fills a bridge from the main window, rates it with the host engine and writes the building's
// identification and its rating. Gives false when the engine found the case invalid.
bool calificarProyectoAbierto(std::ostream& os);

}  // namespace simulador
