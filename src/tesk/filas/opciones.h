#pragma once
// A row of one of the host's choice lists (Calculos/listadosWeb.h, the shadow patterns' names of the
// windows): the option's text and the label shown, the same text. This header is the one place that
// knows their positions.

namespace tesk::filas {

struct Opcion {
  static constexpr long kOpcion = 0, kEtiqueta = 1;
};

}  // namespace tesk::filas
