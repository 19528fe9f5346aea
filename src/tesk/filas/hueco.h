#pragma once
// The list an opening of the host is made from (datosHueco): 26 items by position, of which the
// simulator keeps the solar protection's. This header is the one place that knows their positions.

#include <cstddef>

namespace tesk::filas {

struct DatosHueco {
  static constexpr long kTieneProteccionSolar = 11, kElementosProteccionSolar = 12;
  static constexpr std::size_t kPosiciones = 26;
};

}  // namespace tesk::filas
