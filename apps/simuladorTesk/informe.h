#pragma once
// The improvement-plan report of the project open in the simulator's main window.

#include <memory>
#include <ostream>

namespace externos {
class Proyecto;
}

namespace simulador {

// Rates the add-on project (without one, the open project read into a new one with its saved state,
// as the start-up does) and its measure sets, writes the report PDF beside the project file (its
// plan from the generated levels when the project holds them) and hands it to the system's viewer.
// A viewer that cannot be started is reported on `os`; the PDF stays. Returns false when the
// building cannot be rated or the plan's levels are older than its criteria or building data.
bool escribirInforme(std::ostream& os, std::shared_ptr<externos::Proyecto> proyecto = nullptr);

}  // namespace simulador
