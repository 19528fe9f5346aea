/*
 * Moves administrative data between named fields and a flat list ordered by position. A single
 * table, porPosicion, ties each position to its part and field; reading, writing and sizing walk
 * it with callbacks of their own, so a position changed there changes for all of them.
 */
#include "tesk/datosAdmin.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tesk {

using comun::Valor;
using Parte = DatosAdmin::Parte;

namespace {

// Every field with its position in the host's list and its part, position by position.
template <class D, class F>
void porPosicion(D& d, F&& f) {
  // D is deduced const or not, so the same table gives deLista fields to write and the const
  // methods fields to read.
  auto& e = d.edificio;
  auto& c = d.cliente;
  auto& t = d.certificador;
  f(0, Parte::Edificio, e.nombre);
  f(1, Parte::Edificio, e.direccion);
  f(2, Parte::Edificio, e.municipio);
  f(3, Parte::Edificio, e.provincia);
  f(4, Parte::Edificio, e.otroMunicipio);
  f(5, Parte::Cliente, c.nombre);
  f(6, Parte::Cliente, c.contacto);
  f(7, Parte::Cliente, c.direccion);
  f(8, Parte::Cliente, c.telefono);
  f(9, Parte::Cliente, c.email);
  f(10, Parte::Certificador, t.empresa);
  f(11, Parte::Certificador, t.nombre);
  f(12, Parte::Certificador, t.telefono);
  f(13, Parte::Certificador, t.email);
  f(14, Parte::Edificio, e.codigoPostal);
  f(DatosAdmin::kPosicionReferencias, Parte::Edificio, e.referenciasCatastrales);
  f(16, Parte::Cliente, c.localidad);
  f(17, Parte::Cliente, c.provincia);
  f(18, Parte::Cliente, c.codigoPostal);
  f(19, Parte::Certificador, t.nif);
  f(20, Parte::Certificador, t.cif);
  f(21, Parte::Certificador, t.direccion);
  f(22, Parte::Certificador, t.provincia);
  f(23, Parte::Certificador, t.localidad);
  f(24, Parte::Certificador, t.codigoPostal);
  f(25, Parte::Certificador, t.titulacion);
}

}  // namespace

std::size_t DatosAdmin::posicionesDe(Parte parte) {
  // Worked out once, on the first call. The highest position counts, not the number of fields:
  // Edificio has 7 fields but ends at position 15, so it needs 16 items. The array is indexed by
  // the value of Parte.
  static const std::array<std::size_t, 3> necesarias = [] {
    std::array<std::size_t, 3> n{};
    const DatosAdmin d;
    porPosicion(d, [&n](std::size_t i, Parte p, const Valor&) {
      auto& m = n[static_cast<std::size_t>(p)];
      m = std::max(m, i + 1);
    });
    return n;
  }();
  return necesarias[static_cast<std::size_t>(parte)];
}

DatosAdmin DatosAdmin::deLista(const Valor& lista) {
  const comun::Lista& items = lista.elementos();
  DatosAdmin d;
  porPosicion(d, [&items](std::size_t i, Parte, Valor& campo) {
    // A list of 16 items fills positions 0 to 15 and leaves the rest at their defaults.
    if (i < items.size()) campo = items[i];
  });
  return d;
}

Valor DatosAdmin::lista() const {
  comun::Lista items(kPosiciones);
  porPosicion(*this, [&items](std::size_t i, Parte, const Valor& campo) { items[i] = campo; });
  return Valor::lista(std::move(items));
}

void DatosAdmin::escribirEn(const Valor& lista, Parte parte) const {
  comun::Lista& items = lista.elementosLista();
  porPosicion(*this, [&items, parte](std::size_t i, Parte p, const Valor& campo) {
    // For Parte::Cliente this touches positions 5 to 9 and 16 to 18.
    if (p == parte) items.at(i) = campo;
  });
}

}  // namespace tesk
