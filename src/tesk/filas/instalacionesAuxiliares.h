#pragma once
// The rows of the host's auxiliary installation lists (ListadoInstalaciones 7 to 11): lighting, primary
// air, fans and pumps, cooling towers. This header is the one place that knows their positions; the
// numbers the rating reads are named in instalaciones.h (EquipoTerciario).

#include <cstddef>

namespace tesk::filas {

// Lighting: name, kind of installation, power (W) and VEEI as numbers, an empty byte text, the lit area,
// whether it is a representation zone, the activity, the mode and its two items, the daylight control
// [whether there is one, the regulated area] and the zone last.
struct FilaIluminacion {
  static constexpr long kNombre = 0, kTipoInstalacion = 1, kPotencia = 2, kVEEI = 3, kVacia = 4, kSuperficie = 5,
                        kZonaRepresentacion = 6, kActividad = 7, kModo = 8, kDatosModo = 9, kControl = 10,
                        kZona = 11;
  static constexpr std::size_t kPosiciones = 12;
  // The mode's items: the installed power (known) or the lamp kind (estimated), then the illuminance.
  static constexpr long kPotenciaInstalada = 0, kTipoLampara = 0, kIluminancia = 1;
  static constexpr std::size_t kPosicionesModo = 2;
  static constexpr long kHayControl = 0, kSuperficieControlada = 1;
  static constexpr std::size_t kPosicionesControl = 2;
};

// Primary air: name, kind of installation, flow, whether it has heat recovery, the recovery's
// efficiency (the integer 0 without it) and the zone.
struct FilaAirePrimario {
  static constexpr long kNombre = 0, kTipoInstalacion = 1, kCaudal = 2, kRecuperador = 3, kRendimientoRecuperador = 4,
                        kZona = 5;
  static constexpr std::size_t kPosiciones = 6;
};

// Fans and pumps, and the head a cooling tower shares with them: name, kind of installation, consumption,
// the kind's position in the host's list, power, an empty text, the mode's position, the hours with
// demand and the four coefficients of the part-load curve.
struct FilaEquipoElectrico {
  static constexpr long kNombre = 0, kTipoInstalacion = 1, kConsumo = 2, kTipo = 3, kPotencia = 4, kVacia = 5,
                        kModo = 6, kHorasDemanda = 7, kCurva = 8;
  static constexpr std::size_t kCoeficientes = 4;
  // Coefficient `i` (0 to 3) of the curve.
  static constexpr long coeficiente(std::size_t i) { return kCurva + static_cast<long>(i); }
  // Of fans and pumps: the service's position, the season's hours of each service (hot water,
  // heating, cooling), the power fraction without demand, the ten step fractions, the integer 0 when it
  // runs without demand (else 1), the zone.
  static constexpr long kServicio = 12, kTemporadaACS = 13, kTemporadaCalefaccion = 14, kTemporadaRefrigeracion = 15,
                        kFraccionSinDemanda = 16, kEscalones = 17, kNoFuncionaSinDemanda = 18, kZona = 19;
  static constexpr std::size_t kPosiciones = 20, kPosicionesEscalones = 10;
};

// A cooling tower: the head of FilaEquipoElectrico, then the ten step fractions and the zone.
struct FilaTorreRefrigeracion {
  static constexpr long kEscalones = 12, kZona = 13;
  static constexpr std::size_t kPosiciones = 14;
};

}  // namespace tesk::filas
