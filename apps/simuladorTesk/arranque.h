#pragma once
// The add-on's start-up on the project open in the simulator's main window, with an account of it.

#include <filesystem>
#include <memory>
#include <ostream>

namespace externos {
class Proyecto;
}

namespace simulador {

// Runs the add-on's start-up (needs the graphical application) and writes what it did and what the
// add-on project holds afterwards; the project is returned.
std::shared_ptr<externos::Proyecto> arrancarComplemento(std::ostream& os);

// Generates the scenario sets of the project (under the progress dialog the set-up panel uses) and
// prints each: level, whether it is reached and offered (else the level that covers it), the rated
// saving, its total and its measures with their prices; then the search's ratings.
void generarEscenarios(std::ostream& os, externos::Proyecto& proyecto);

// Without the graphical start-up: a new add-on project from the project open in the main window,
// its criteria and saved state as the start-up makes them (the defaults, then the file's saved state,
// which the output names, with what of it was skipped).
std::shared_ptr<externos::Proyecto> proyectoDelArchivo(std::ostream& os);
// proyectoDelArchivo, then its scenario sets generated and printed as above, with `combinaciones`
// every combination rated, one a line; the project is returned. With no one to ask: when the
// generation would replace what the certifier typed for the earlier levels' sets (or a set of theirs
// changed since, or what the file cannot say the add-on wrote), each is named in one line and kept,
// nothing generated, and none is returned.
std::shared_ptr<externos::Proyecto> generarEscenariosSinVentanas(std::ostream& os, bool combinaciones = false);
// What the main wizard's close answered "yes" keeps: the project written back to the host (its
// generated levels among the host's measure sets, each measure with its investment) and the host's
// file saved at `ruta`.
void guardarEnElHost(std::ostream& os, const externos::Proyecto& proyecto, const std::filesystem::path& ruta);

}  // namespace simulador
