#pragma once
// Readable text of the records of a host project file.

#include <ostream>
#include <vector>

#include "comun/Valor.h"

namespace simulador {

// One section per record, headed by its number and name; nested values indented beneath.
void escribirRegistros(std::ostream& os, const std::vector<comun::Valor>& registros);

}  // namespace simulador
