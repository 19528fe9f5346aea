// A host row read and written by bare positions, in each form; by its layout's names, allowed.
#include "librerias/interfazTesk_v23441/models/envolvente/intercambio.h"

namespace interfazTesk {
using comun::Valor;
using tesk::filas::Fila;
namespace i = intercambio;

void leer(const Valor& D, Valor& r) {
  const Valor& a = D[3];                                      // plantado: filaHostPorPosicion
  const Valor& b = D[-1];                                     // plantado: filaHostPorPosicion
  const Valor& c = i::item(D, 1, "El array");                 // plantado: filaHostPorPosicion
  const Valor d = i::posicion(i::datosConcretos(D), 0);       // plantado: filaHostPorPosicion
  const double e = i::posicionNumero(D, 2);                   // plantado: filaHostPorPosicion
  const Valor& f = i::delArray(D, -5);                        // plantado: filaHostPorPosicion
  const Valor& g = i::datosConcretos(D, 11);                  // plantado: filaHostPorPosicion
  i::poner(r, 5, Valor());                                    // plantado: filaHostPorPosicion
  // plantado+1: filaHostPorPosicion
  const Valor& h = i::item(D,
                           7, "Over two lines");
  // By name: the layout's positions.
  const Valor& k = D[Fila::kU];
  const Valor& l = i::item(D, Fila::kContacto, "El array");
  const Valor m = i::posicion(i::datosConcretos(D), Fila::kNombre);
  (void)a, (void)b, (void)c, (void)d, (void)e, (void)f, (void)g, (void)h, (void)k, (void)l, (void)m;
}
}  // namespace interfazTesk
