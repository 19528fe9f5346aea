// A host row read by bare positions through helpers of the file's own; by its layout's names, allowed.
#include "tesk/filas/fila.h"

namespace tesk {
namespace {
using comun::Valor;
const Valor& item(const Valor& lista, long i) { return lista[i]; }
struct Consulta {
  const Valor& datos;
  const Valor& dato(long i) const { return datos[i]; }
  const Valor& texto(long i) const { return datos[i]; }
};
}  // namespace

void leer(const Valor& D) {
  const Consulta q{D};
  const Valor& a = item(D, 7);                   // plantado: filaHostPorPosicion
  const Valor& b = q.dato(0);                    // plantado: filaHostPorPosicion
  const Valor& c = q.texto(-2);                  // plantado: filaHostPorPosicion
  // By name: the layout's positions.
  const Valor& d = item(D, filas::Fila::kU);
  const Valor& e = q.dato(filas::Fila::kNombre);
  (void)a, (void)b, (void)c, (void)d, (void)e;
}
}  // namespace tesk
