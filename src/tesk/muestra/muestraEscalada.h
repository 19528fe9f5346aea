#pragma once
// Sample projects made k times larger, for measuring how costs grow with the building: every opaque
// element, opening and thermal bridge copied k times under names of their own, the copies hanging from
// the copies of their walls. Zones, installations and everything else stay as they are.

#include <vector>

#include "comun/Valor.h"

namespace tesk::muestra {

// The records of a project file with its envelope elements copied k times (k ≥ 1); the first copy
// keeps the original names, copy n (n ≥ 2) ends each name in " #n". The given records are not touched.
std::vector<comun::Valor> registrosEscalados(const std::vector<comun::Valor>& registros, int k);

}  // namespace tesk::muestra
