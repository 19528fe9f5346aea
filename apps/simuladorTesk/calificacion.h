#pragma once
// The rating of the project open in the simulator's main window, through the add-on's bridge.

#include <memory>
#include <ostream>

namespace interfazTesk {
class Proyecto;
}

namespace simulador {

// The main window's building read into a new interface project as every command reads it: the checked
// reading (interfazTesk::comprobarEdificioAbierto), then what a calculation takes. A building that is
// refused throws comun::ErrorComplemento, the same line whatever the command.
std::shared_ptr<interfazTesk::Proyecto> edificioAbierto();

// Reads the main window's project into the add-on as every command does (the checked reading, the
// rating, the import of what a rating takes), and writes the building's identification and its rating;
// a building that is refused or cannot be rated throws comun::ErrorComplemento.
// Then the project's measure sets, each rated by the host, with its savings and economic indicators.
// Whether every set was rated.
bool calificarProyectoAbierto(std::ostream& os);
// The measure sets of the open project: read into a project of the add-on, rated, and written out,
// each whatever another's fault (a set not read, or whose rating or economic figures fail, with its
// reason); those not rated named again at the end. Whether every set was rated.
bool imprimirConjuntos(std::ostream& os);

}  // namespace simulador
