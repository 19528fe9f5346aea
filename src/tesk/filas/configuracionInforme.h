#pragma once
// The host's report settings (record 12 of a project file, configuracionInforme): seven items the host
// reads by position, this header the one place that knows them.

#include <cstddef>

namespace tesk::filas {

struct ConfiguracionInforme {
  // The three measure sets chosen for the report, the comments, the documentation; the report's and the
  // visit's dates as [day, month, year] texts (the visit's lacking in older files).
  static constexpr long kConjunto1 = 0, kConjunto2 = 1, kConjunto3 = 2, kComentarios = 3, kDocumentacion = 4,
                        kFechaInforme = 5, kFechaVisita = 6;
  static constexpr long kDia = 0, kMes = 1, kAno = 2;
  static constexpr std::size_t kPosicionesMinimas = 6, kPosiciones = 7;
};

}  // namespace tesk::filas
