#pragma once
// What the plan's introduction says it holds: how many sets of measures it offers and of which
// levels, each level not offered with the cheaper level that covers it, each level not reached (below
// an offered level: no combination falls in its band, that level saving more; else none reaches it),
// or that the project has no set at all. Texts in the report's language.

#include <string>
#include <vector>

#include "informe/datosInforme.h"

namespace generadorInforme {

std::vector<std::string> frasesPlan(const Datos& datos);

}  // namespace generadorInforme
