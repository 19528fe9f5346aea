#pragma once
// The host's opaque element: an item of the envelope's list of opaque elements, a list whose items the
// host reads by position. Its head (name … concrete data) counts from the start, its tail (dimensions,
// zone, contact) from the end, and between them some kinds keep items of their own: a buried roof the
// earth over it, a floor on the ground its depth and ground data. A party wall has no mode nor
// concrete data. This header is the one place that knows the positions; readers and writers of both
// the host and the add-on name the fields.

#include <cstddef>

#include "comun/Valor.h"

namespace tesk::filas {

struct Cerramiento {
  // The head, from the start.
  static constexpr long kNombre = 0, kTipo = 1, kSuperficie = 2, kU = 3, kMasa = 4;
  // The orientation of a wall, roof or floor; the kind of unheated space a partition borders.
  static constexpr long kOrientacion = 5, kEspacioNoHabitable = 5;
  // The composition's name (an element known by its layers).
  static constexpr long kComposicion = 6;
  static constexpr long kPatronSombras = 7;
  // How its U is given: "Por defecto", "Estimadas", "Conocidas".
  static constexpr long kModo = 8;
  // The list of the kind's own data (datosConcretos.h).
  static constexpr long kDatosConcretos = 9;
  // Of a buried roof: the earth over it, m.
  static constexpr long kEspesorTierra = 10;
  // Of a floor on the ground: whether it lies at ground level (where others keep their concrete data),
  // its depth below ground, m, and its ground data (the concrete data of an estimated one).
  static constexpr long kARasante = 9, kProfundidad = 10, kDatosTerreno = 11;
  // The tail, from the end.
  static constexpr long kLongitud = -5, kAltura = -4, kMultiplicador = -3, kZona = -2, kContacto = -1;
  // Items of the common form (no items of the kind's own); of a floor on the ground.
  static constexpr std::size_t kPosiciones = 15, kPosicionesSueloTerreno = 17;

  // The position of `posicion` (from the end when negative) in an element of `tamano` items.
  static constexpr std::size_t indice(long posicion, std::size_t tamano) {
    return posicion < 0 ? tamano - static_cast<std::size_t>(-posicion) : static_cast<std::size_t>(posicion);
  }
  // The item at `posicion` of an element; throws comun::ErrorComplemento when it is no list that long.
  static const comun::Valor& en(const comun::Valor& fila, long posicion);

  comun::Valor nombre{}, tipo{}, superficie{}, U{}, masa{}, orientacion{}, composicion{}, patronSombras{}, modo{},
      datosConcretos{};
  // The kind's own items after the concrete data (none in the common form).
  comun::Lista propios{};
  comun::Valor longitud{}, altura{}, multiplicador{}, zona{}, enContactoCon{};

  // The fields of an element: the head as far as the tail leaves room (a party wall's mode and concrete
  // data stay none). A list shorter than a party wall's 13 items throws comun::ErrorComplemento.
  static Cerramiento deLista(const comun::Valor& fila);
  // A new element: head, own items and tail; without mode and concrete data when both are none (a
  // party wall).
  comun::Valor lista() const;
};

}  // namespace tesk::filas
