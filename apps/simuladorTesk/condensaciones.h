#pragma once
// The interstitial-condensation check of the opaque elements of the project open in the simulator's
// main window, read into a new interface project through the add-on's bridge.

#include <filesystem>
#include <ostream>
#include <string>

namespace simulador {

// Writes the verdict of each element against the outside air ("sí", "no", "faltan datos").
void escribirCondensaciones(std::ostream& os);

// Runs the check of the element named `elemento` and writes its chart of monthly pressure profiles to
// `salida` (PNG). An element that is not there or not against the outside air throws ErrorComplemento.
void escribirGraficaCondensacion(const std::string& elemento, const std::filesystem::path& salida, std::ostream& os);

}  // namespace simulador
