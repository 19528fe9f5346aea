#pragma once
// References of the host's project data to objects that must be in it: an opening's and a bridge's
// element, the zone of an element, an opening or a bridge, the set and the measure a cost row prices.
// Every reader of a project file holds it to them the same way, before anything reads what hangs from
// them: the rating, and the add-on's read of the open project that every command goes through.

#include <optional>
#include <string>

#include "comun/Valor.h"

namespace tesk {

// The first reference to an object that is not there, as one line in the session's language naming who
// points at it and the object missing ("Hueco «Ventanas salón», cerramiento: no hay ningún cerramiento
// «Fachada Sur PB» en el proyecto"); none when every reference is met. `datosEnvolvente`: the
// elements, openings, bridges and zones; `conjuntos`: the certifier's measure sets;
// `datosAnalisis`: the economic analysis, whose third item holds the cost rows. A name left empty, and
// the building's own "Edificio Objeto" as a zone, point at nothing; so does any zone in a building
// with no zones, which is one zone of its own. A check of the same names and references as the last
// check of the thread (every rating of a generation checks one building) gives its verdict again
// after one pass over them, building no set of names.
std::optional<std::string> referenciaAusente(const comun::Valor& datosEnvolvente, const comun::Valor& conjuntos,
                                             const comun::Valor& datosAnalisis);

}  // namespace tesk
