#pragma once
// The improvement-plan report of the project open in the simulator's main window.

#include <ostream>

namespace simulador {

// Imports the open project into a new add-on project, rates it and its measure sets, writes the report
// PDF beside the project file and hands it to the system's viewer. A viewer that cannot be started
// is reported on `os`; the PDF stays. Returns false when the building cannot be rated.
bool escribirInforme(std::ostream& os);

}  // namespace simulador
