#pragma once
// The add-on's start-up on the project open in the simulator's main window, with an account of it.

#include <ostream>

namespace simulador {

// Runs the add-on's start-up (needs the graphical application) and writes what it did and what the
// add-on project holds afterwards.
void arrancarComplemento(std::ostream& os);

}  // namespace simulador
