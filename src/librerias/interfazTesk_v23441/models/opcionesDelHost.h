#pragma once
// Choices taken from a host list of rows: the first item of each row, in the host's order, duplicates
// kept.

#include <vector>

#include "comun/Valor.h"

namespace interfazTesk {

std::vector<comun::Valor> opcionesDelHost(const comun::Valor& filas);

}  // namespace interfazTesk
