/*
 * Converts an envelope element between the host's positional row and a struct with named fields. A
 * row is a fixed head, a variable middle kept in propios, and a fixed tail counted from the end.
 * deLista and lista share the same two field tables, so reading and writing keep one order.
 */
#include "tesk/filas/cerramiento.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"

namespace tesk::filas {

using comun::Valor;

namespace {

// kLongitud is negative, the tail's first place counted from the end, so its negation is the
// tail's length. The shortest row, kMedianera, stops before modo and goes straight to the tail: 8
// + 5 = 13 items.
constexpr std::size_t kCabeza = Cerramiento::kDatosConcretos + 1;
constexpr std::size_t kCola = -Cerramiento::kLongitud;
constexpr std::size_t kMedianera = Cerramiento::kModo + kCola;

// The head's and the tail's fields, in the order of their positions.
template <class C>
std::array<decltype(&std::declval<C&>().nombre), kCabeza> cabeza(C& c) {
  // This order is the row's format. The template yields pointers to const fields for lista and
  // writable ones for deLista.
  return {&c.nombre, &c.tipo,          &c.superficie, &c.U,    &c.masa,
          &c.orientacion, &c.composicion, &c.patronSombras, &c.modo, &c.datosConcretos};
}
template <class C>
std::array<decltype(&std::declval<C&>().nombre), kCola> cola(C& c) {
  return {&c.longitud, &c.altura, &c.multiplicador, &c.zona, &c.enContactoCon};
}

}  // namespace

const Valor& Cerramiento::en(const Valor& fila, long posicion) {
  // A value that is no sequence counts as having no items, so every position throws. Position 12
  // needs 13 items, position -5 needs 5.
  const std::size_t n = fila.esSecuencia() ? fila.tamano() : 0;
  if (static_cast<std::size_t>(posicion < 0 ? -posicion : posicion + 1) > n)
    throw comun::ErrorComplemento(comun::traducidoCon("Un cerramiento del host no tiene la posición {}: tiene {}",
                                                      {std::to_string(posicion), std::to_string(n)}));
  return fila[static_cast<long>(indice(posicion, n))];
}

Cerramiento Cerramiento::deLista(const Valor& fila) {
  if (!fila.esSecuencia() || fila.tamano() < kMedianera)
    throw comun::ErrorComplemento(comun::traducidoCon(
        "Un cerramiento del host tiene al menos {} posiciones y este es {}",
        {std::to_string(kMedianera), fila.esSecuencia() ? comun::traducidoCon("una lista de {}", {std::to_string(fila.tamano())})
                                                        : comun::valorMostrado(fila)}));
  const comun::Lista& items = fila.elementos();
  // The size check above keeps this subtraction from wrapping round. With 13 items the head ends
  // at 8, leaving modo and datosConcretos unset; with 17 it ends at 10 and two items go to
  // propios.
  const std::size_t finCabeza = std::min(kCabeza, items.size() - kCola);
  Cerramiento c;
  const auto campos = cabeza(c);
  for (std::size_t i = 0; i < finCabeza; ++i) *campos[i] = items[i];
  for (std::size_t i = finCabeza; i + kCola < items.size(); ++i) c.propios.push_back(items[i]);
  const auto ultimos = cola(c);
  for (std::size_t i = 0; i < kCola; ++i) *ultimos[i] = items[items.size() - kCola + i];
  return c;
}

Valor Cerramiento::lista() const {
  // With neither field set, both places are left out instead of written as none, which gives back
  // the short row.
  const bool medianera = modo.esNada() && datosConcretos.esNada();
  comun::Lista items;
  items.reserve(kCabeza + propios.size() + kCola);
  const auto campos = cabeza(*this);
  for (std::size_t i = 0; i < (medianera ? static_cast<std::size_t>(kModo) : kCabeza); ++i) items.push_back(*campos[i]);
  items.insert(items.end(), propios.begin(), propios.end());
  for (const Valor* v : cola(*this)) items.push_back(*v);
  return Valor::lista(std::move(items));
}

}  // namespace tesk::filas
