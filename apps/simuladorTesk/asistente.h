#pragma once
// The add-on as a person uses it: its main wizard over the project open in the simulator's main window.

#include <filesystem>
#include <ostream>

namespace simulador {

// Starts the add-on as the host does (needs the graphical application), shows its main wizard and
// runs the event loop until the wizard is closed. A close answered "yes" writes the project back into
// the host, which saves it to `ruta` before the window goes (a refused save is said in the window,
// which stays unless the person leaves without saving); returns whether it saved.
bool mostrarAsistente(const std::filesystem::path& ruta, std::ostream& os);

}  // namespace simulador
