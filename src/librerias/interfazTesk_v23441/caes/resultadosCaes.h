#pragma once
// Reading the host's rating results for the sheets: every value is checked, and a missing one names
// the sheet, the results and the value.

#include <memory>
#include <string>

#include "tesk/datosEdificio.h"

namespace interfazTesk::caes {

class Ficha;

// The base project's results; ErrorComplemento naming the sheet when the project has none.
std::shared_ptr<const tesk::DatosResultados> resultadosBase(const Ficha& ficha);
// The set's results of the improved building; ErrorComplemento naming the sheet when there are none.
std::shared_ptr<const tesk::DatosResultados> resultadosMejorados(const Ficha& ficha);
// A finite number of the results; ErrorComplemento naming the sheet, `cuales` and the attribute.
double numeroResultado(const Ficha& ficha, const tesk::DatosResultados& r, const char* cuales,
                       const std::string& atributo);
// The base project's floor area (m²), checked the same way.
double superficieBase(const Ficha& ficha);

}  // namespace interfazTesk::caes
