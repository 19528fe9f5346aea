#pragma once
// The mode data of a thermal generator's row (Generador::kDatosModo), one layout for each kind of
// generator and way of defining it, and the row of a hot-water generator's tank (Generador::kDeposito).
// This header is the one place that knows their positions.

#include <cstddef>

namespace tesk::filas {

// Known efficiencies of constant-efficiency equipment and known heat pumps: one per service, at the
// positions of Servicios.

// A known fuel boiler: the efficiency of its one service, or of hot water then heating.
struct DatosCalderaConocida {
  static constexpr long kRendimiento = 0, kRendimientoCalefaccionConACS = 1;
};

// An estimated fuel boiler: its state, combustion efficiency, standby loss factor and power, the host's
// fixed flags and the staging pair [fraction of the total power, fraction at which it enters].
struct DatosCalderaEstimada {
  static constexpr long kEstado = 0, kRendimientoCombustion = 1, kFactorPerdidas = 2, kPotencia = 3, kMarcas = 4,
                        kEscalonado = 5;
  static constexpr long kFraccionAportada = 0, kFraccionEntra = 1;
};

// A fuel boiler by its performance curve: power, nominal efficiency, the part-load range, an empty text,
// the water temperatures [least and most supply, outlet] and the curve's four coefficients.
struct DatosCalderaPorCurva {
  static constexpr long kPotencia = 0, kRendimientoNominal = 1, kCargaParcialMinima = 2, kCargaParcialMaxima = 3,
                        kVacia = 4, kTemperaturas = 5, kCurva = 6;
  static constexpr long kImpulsionMinima = 0, kImpulsionMaxima = 1, kSalida = 2;
  static constexpr std::size_t kCoeficientes = 4;
};

// Estimated Joule-effect equipment: the nominal efficiency by service (Servicios), fixed flags and, of a
// unit of one service, the staging triple.
struct DatosEfectoJouleEstimado {
  static constexpr long kRendimientos = 0, kMarcas = 1, kEscalonado = 2;
};

// An estimated heat pump: the nominal efficiency by service (Servicios), its age as three ticks (under 5
// years, 5 to 10, over 10), the staging triple [several generators, fraction of the total power,
// fraction at which it enters] and, of one for cooling, its kind of heat pump.
struct DatosBombaDeCalorEstimada {
  static constexpr long kRendimientos = 0, kAntiguedad = 1, kEscalonado = 2, kTipoBombaDeCalor = 3;
  static constexpr long kVariosGeneradores = 0, kFraccionAportada = 1, kFraccionEntra = 2;
  static constexpr std::size_t kAntiguedades = 3;
};

// A heat pump by its performance curves: power, nominal efficiency, the part-load range, the
// temperature, an empty list, the ten coefficients (a0–a3, b0–b5) and, of one for cooling, its kind
// (the position of the host's list of heat pump kinds) last.
struct DatosBombaDeCalorPorCurva {
  static constexpr long kPotencia = 0, kRendimientoNominal = 1, kCargaParcialMinima = 2, kCargaParcialMaxima = 3,
                        kTemperatura = 4, kVacia = 5, kCurva = 6, kTipoBombaDeCalor = -1;
  static constexpr std::size_t kCoeficientes = 10;
};

// A hot-water tank: whether there is one, its volume, the high and low temperatures, the loss coefficient
// UA and its mode ("Conocido", "Estimado", "Por defecto"); an estimated one then its insulation's
// thickness and kind and its multiplier, a default one its multiplier.
struct Deposito {
  static constexpr long kHay = 0, kVolumen = 1, kTemperaturaAlta = 2, kTemperaturaBaja = 3, kUA = 4, kModo = 5;
  static constexpr long kEspesorAislamiento = 6, kTipoAislamiento = 7, kMultiplicadorEstimado = 8;
  static constexpr long kMultiplicadorPorDefecto = 6;
  static constexpr std::size_t kPosicionesConocido = 6, kPosicionesEstimado = 9, kPosicionesPorDefecto = 7;
};

}  // namespace tesk::filas
