#pragma once
// The Quil XML document of the project open in the simulator's main window.

#include <filesystem>
#include <ostream>

namespace simulador {

// Imports the open project whole into a new interface project (rated), writes its Quil document and
// pictures into `carpeta` and prints what the document holds, by kind.
void escribirDocumentoQuil(const std::filesystem::path& carpeta, std::ostream& os);

}  // namespace simulador
