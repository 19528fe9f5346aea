#pragma once
// What the plan's introduction says it holds: how many sets of measures it offers and of which
// levels, each level not offered with the cheaper level that covers it, each level no combination of
// the measures reaches, or that the project has no set at all. Texts in the report's language.

#include <string>
#include <vector>

#include "informe/datosInforme.h"

namespace generadorInforme {

std::vector<std::string> frasesPlan(const Datos& datos);

}  // namespace generadorInforme
