// A row read by its layout's names, through file-local names one of which another file of the target
// (filaPropia.cpp) gives a type of its own: parsed together, neither parses as the build compiles it.
#include "tesk/filas/fila.h"

namespace tesk {
namespace {
using Fila = filas::Fila;
const comun::Valor& item(const comun::Valor& fila, long i) { return fila[i]; }
}  // namespace

const comun::Valor& nombreDe(const comun::Valor& D) { return item(D, Fila::kNombre); }
}  // namespace tesk
