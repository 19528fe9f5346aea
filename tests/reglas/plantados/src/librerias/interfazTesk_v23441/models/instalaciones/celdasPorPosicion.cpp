// The installations' rows read by bare positions through their cell helpers, in each form; by the
// layout's names, allowed.
#include "librerias/interfazTesk_v23441/models/instalaciones/celdas.h"

namespace interfazTesk {
using comun::Valor;
using tesk::filas::Fila;

void leer(const Valor& D, const LectorArrayHost& l, const EquipoGeneracion& g, DepositoAcumulacion& t) {
  const Valor& a = celdaTesk(D, 3, "quien");                  // plantado: filaHostPorPosicion
  const double b = numeroTesk(D, 1, "quien");                 // plantado: filaHostPorPosicion
  const Valor& c = l.item(0);                                 // plantado: filaHostPorPosicion
  const double d = l.numero(5);                               // plantado: filaHostPorPosicion
  const double e = l.numero(Fila::kU, 1);                     // plantado: filaHostPorPosicion
  const Valor& f = l.lista(10, Fila::kU);                     // plantado: filaHostPorPosicion
  const Valor h = l.opcion(3, D, "la lista");                 // plantado: filaHostPorPosicion
  const Valor& i = g.celdaArray(8);                           // plantado: filaHostPorPosicion
  const Valor& j = g.celdaBloque(5);                          // plantado: filaHostPorPosicion
  const double k = g.numeroBloque(1, "potencia");             // plantado: filaHostPorPosicion
  const double k2 = g.numeroCelda(D, 2, "[7]", "c1");         // plantado: filaHostPorPosicion
  const double m = t.numeroTesk(4, "uAConocida");             // plantado: filaHostPorPosicion
  // plantado+1: filaHostPorPosicion
  const double n = l.numero(
      7);
  // By name: the layout's positions.
  const Valor& o = celdaTesk(D, Fila::kNombre, "quien");
  const double p = l.numero(Fila::kU, Fila::kNombre);
  const Valor& q = g.celdaBloque(Fila::kU);
  const double r = t.numeroTesk(Fila::kU, "uAConocida");
  const double r2 = g.numeroCelda(D, Fila::kU, "[7]", "c1");
  (void)a, (void)b, (void)c, (void)d, (void)e, (void)f, (void)h, (void)i, (void)j, (void)k, (void)m, (void)n, (void)o,
      (void)p, (void)q, (void)r, (void)k2, (void)r2;
}
}  // namespace interfazTesk
