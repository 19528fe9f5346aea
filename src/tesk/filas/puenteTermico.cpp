/*
 * Converts a thermal bridge between the host's positional list and named fields. Both directions
 * walk the same array of field pointers, so reading and writing cannot disagree about the order.
 */
#include "tesk/filas/puenteTermico.h"

#include <array>
#include <utility>

#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"

namespace tesk::filas {

using comun::Valor;

namespace {

// The fields in the order of their positions.
template <class P>
std::array<decltype(&std::declval<P&>().nombre), PuenteTermico::kPosiciones> campos(P& p) {
  // The order here is the format: entry i is list position i, kNombre to kZona.
  return {&p.nombre,     &p.clase,          &p.tipo,        &p.psi, &p.longitud,
          &p.origenPsi,  &p.origenLongitud, &p.cerramiento, &p.zona};
}

}  // namespace

PuenteTermico PuenteTermico::deLista(const Valor& fila) {
  if (!fila.esSecuencia()) throw comun::ErrorComplemento(comun::traducidoCon("Un puente térmico del host es una lista, no {}", {comun::valorMostrado(fila)}));
  const comun::Lista& items = fila.elementos();
  // The defaults of a new bridge are cleared, so a short list does not gain a "PT" or a "usuario"
  // it never had.
  PuenteTermico p{.clase = Valor(), .origenPsi = Valor(), .origenLongitud = Valor()};
  const auto c = campos(p);
  // Items past the ninth are ignored.
  for (std::size_t i = 0; i < c.size() && i < items.size(); ++i) *c[i] = items[i];
  return p;
}

Valor PuenteTermico::lista() const {
  comun::Lista items;
  items.reserve(kPosiciones);
  for (const Valor* v : campos(*this)) items.push_back(*v);
  return Valor::lista(std::move(items));
}

}  // namespace tesk::filas
