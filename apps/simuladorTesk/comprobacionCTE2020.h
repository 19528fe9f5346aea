#pragma once
// The 2020 building-code check of the add-on's interface project, with its values, limits, verdicts
// and the text of K.

#include <ostream>
#include <string>

namespace interfazTesk {
class Proyecto;
}

namespace simulador {

// Rates the project as it was read (unless `calificar` is false: the project is taken as it stands),
// then checks it as `tipoComprobacion` (thermal installations not renovated) and writes the results.
void comprobarCTE2020(std::ostream& os, interfazTesk::Proyecto& proyecto, const std::string& tipoComprobacion,
                      bool calificar = true);

}  // namespace simulador
