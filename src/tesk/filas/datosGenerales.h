#pragma once
// The host's general data (record 3 of a project file, datosGen): 21 items the host reads by position,
// this header the one place that knows them.

#include <cstddef>

namespace tesk::filas {

struct DatosGenerales {
  // The building code in force when it was built; the kind of a residential building, or the use
  // profile of a tertiary one.
  static constexpr long kNormativa = 0, kTipoEdificio = 1;
  // Where it stands: province, locality ("Otro" when the host's list lacks it, named at kOtraLocalidad),
  // its HE1 and HE4 climate zones.
  static constexpr long kProvincia = 2, kLocalidad = 3, kZonaHE1 = 4, kZonaHE4 = 5;
  // Useful floor area (m²), mean free height (m), storeys, daily hot water (l/day), mass of the
  // partitions.
  static constexpr long kSuperficie = 6, kAlturaLibre = 7, kPlantas = 8, kConsumoACS = 9, kMasaParticiones = 10;
  static constexpr long kExtrapeninsular = 11, kOtraLocalidad = 12;
  // The air-tightness test: [made, Q50, n].
  static constexpr long kEnsayoEstanqueidad = 13, kEnsayoHecho = 0, kEnsayoQ50 = 1, kEnsayoN = 2;
  // Written false, read by no one.
  static constexpr long kFija14 = 14;
  // The NBE climate zone; ventilation, air changes per hour.
  static constexpr long kZonaNBE = 15, kVentilacion = 16;
  // The photo and the situation plan (Base64 of a picture file), the construction year; the kind of a
  // tertiary building, or the use profile of a residential one (none).
  static constexpr long kFoto = 17, kPlano = 18, kAnoConstruccion = 19, kTipoOPerfil = 20;
  static constexpr std::size_t kPosiciones = 21;
};

}  // namespace tesk::filas
