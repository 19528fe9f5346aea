#pragma once
// The list an opening of the host is made from (datosHueco): 26 items by position, of which the
// simulator keeps the solar protection's. This header is the one place that knows their positions.

#include <cstddef>

namespace tesk::filas {

struct DatosHueco {
  static constexpr long kTieneProteccionSolar = 11, kElementosProteccionSolar = 12;
  // The items the host keeps for itself, as a new opening holds them: the real number 1.0 at kUno and
  // from kUnos up to kFinUnos (not included), the text "1." at kUnoTexto, [1.0, 1.0, 1.0] at kTernaUnos,
  // [0, 0] at kParCeros; an empty text at the others.
  static constexpr long kUno = 2, kUnoTexto = 4, kTernaUnos = 5, kParCeros = 10, kUnos = 20, kFinUnos = 25;
  static constexpr std::size_t kPosiciones = 26;
};

}  // namespace tesk::filas
