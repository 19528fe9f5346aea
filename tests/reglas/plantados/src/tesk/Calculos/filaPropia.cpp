// A row of a file's own type, read by a bare position; its type's name is a file-local name of
// another file of the target (filaConNombre.cpp).
#include "tesk/filas/fila.h"

namespace tesk {
namespace {
struct Fila {
  const comun::Valor& datos;
};
}  // namespace

const comun::Valor& primero(const comun::Valor& D) {
  const Fila f{D};
  return f.datos[0];  // plantado: filaHostPorPosicion
}
}  // namespace tesk
