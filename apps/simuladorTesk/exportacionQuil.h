#pragma once
// The Quil XML document of the project open in the simulator's main window.

#include <filesystem>
#include <ostream>

namespace simulador {

// Reads the open project into a new interface project (general and administrative data, zones,
// envelope, shadow patterns, bridges, installations), rates it, writes its Quil document and pictures
// into `carpeta` and prints what the document holds, by kind.
void escribirDocumentoQuil(const std::filesystem::path& carpeta, std::ostream& os);

}  // namespace simulador
