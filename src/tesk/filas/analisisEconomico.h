#pragma once
// The host's economic-analysis data (record 7 of a project file, datosAnalisis) and the rows of its
// cost table: lists the host reads by position, this header the one place that knows them.

#include <cstddef>

namespace tesk::filas {

// The general data, the energy prices and the measures' cost table.
struct DatosAnalisis {
  static constexpr long kGeneral = 0, kPreciosEnergia = 1, kCostesMedidas = 2;
  static constexpr std::size_t kPosiciones = 3;
};

// A row of the cost table: the measure's name and its set's (of a whole-building measure, a fixed label
// and then the measure's name), the measure's kind, then its life in years, investment and yearly
// upkeep, as texts.
struct FilaCoste {
  static constexpr long kMedida = 0, kConjunto = 1, kTipo = 2, kVidaUtil = 3, kInversion = 4, kMantenimiento = 5;
  static constexpr std::size_t kPosiciones = 6;
};

}  // namespace tesk::filas
