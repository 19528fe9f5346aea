#pragma once
// The host's table of localities (listados::tablaLocalidades): a row for each province, with its
// localities as rows of their own. This header is the one place that knows their positions.

namespace tesk::filas {

struct ProvinciaLocalidades {
  static constexpr long kProvincia = 0, kLocalidades = 1;
};

// A locality: its name, its HE1, NBE and HE4 climate zones, its winter and summer degree-days.
struct Localidad {
  static constexpr long kNombre = 0, kZonaHE1 = 1, kZonaNBE = 2, kZonaHE4 = 3, kGradosDiaInvierno = 4,
                        kGradosDiaVerano = 5;
};

}  // namespace tesk::filas
