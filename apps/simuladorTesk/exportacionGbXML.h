#pragma once
// The gbXML document of the project open in the simulator's main window.

#include <filesystem>
#include <ostream>

namespace simulador {

// Imports the open project whole into a new interface project (rated), writes its gbXML document into
// `carpeta` and prints what the document holds: the campus's surfaces with their openings, and the
// top-level elements by kind.
void escribirDocumentoGbXML(const std::filesystem::path& carpeta, std::ostream& os);

}  // namespace simulador
