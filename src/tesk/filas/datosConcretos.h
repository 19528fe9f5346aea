#pragma once
// The concrete data of the host's opaque elements (the list at Cerramiento::kDatosConcretos, or at
// kDatosTerreno for a floor on the ground): one layout for each kind of element and way of giving its
// U, the positions named. This header is the one place that knows them.

#include <cstddef>

namespace tesk::filas {

// Default values: the building code's position in the host's list and the HE1 and NBE climate zones;
// an interior partition adds whether the partition is insulated. The host's tables take a floor on the
// ground's depth band where they take the NBE zone of others: "-0.5" shallow, "+0.5" deep. A roof to the
// outside air adds its kind; a partition over a crawl space, in the host's tables, its characteristic
// length B', m.
struct DatosPorDefecto {
  static constexpr long kNormativa = 0, kZonaHE1 = 1, kZonaNBE = 2, kBandaProfundidad = 2, kParticionAislada = 3,
                        kTipoCubierta = 3, kLongitudCaracteristica = 3;
  static constexpr std::size_t kPosiciones = 3, kPosicionesAmpliadas = 4;
};

// Known values of an interior partition: its U alone.
struct DatosParticionConocida {
  static constexpr long kU = 0;
  static constexpr std::size_t kPosiciones = 1;
};

// A default roof to the outside air: its kind alone.
struct DatosCubiertaPorDefecto {
  static constexpr long kTipoCubierta = 0;
  static constexpr std::size_t kPosiciones = 1;
};

// Known values of a wall or a buried roof: whether they are given as values (not by layers), U, mass.
struct DatosConocidos {
  static constexpr long kPorValores = 0, kU = 1, kMasa = 2;
  static constexpr std::size_t kPosiciones = 3;
};

// Known values of a roof or a floor to the outside air: four items, the U and the mass at the same
// positions, whether they are given as values where each kind keeps it (a roof after its kind, a floor
// first, followed by whether it is given by layers).
struct DatosConocidosCuatro {
  long porValores;
  static constexpr long kU = 2, kMasa = 3;
  static constexpr std::size_t kPosiciones = 4;
};
struct DatosCubiertaConocida {
  static constexpr long kTipoCubierta = 0;
  static constexpr DatosConocidosCuatro kForma{.porValores = 1};
};
struct DatosSueloConocido {
  static constexpr long kPorCapas = 1;
  static constexpr DatosConocidosCuatro kForma{.porValores = 0};
};

// Where an estimated element keeps its insulation: whether it has one, whether it is given by its kind
// (else by its resistance), the kind, thickness, conductivity (of the kind "Otro") and resistance.
struct PosicionesAislamiento {
  long tiene, porTipo, tipo, espesor, conductividad, resistencia;
};

// The insulation the host's tables take for an estimated element: [type, thickness, conductivity]
// (the conductivity of the type "Otro"), or [resistance]; of a buried roof without one, [kSinAislamiento].
struct DescripcionAislamiento {
  static constexpr long kTipo = 0, kEspesor = 1, kConductividad = 2, kResistencia = 0;
  static constexpr std::size_t kPosicionesPorTipo = 3, kPosicionesPorResistencia = 1, kPosicionesSinAislamiento = 1;
  static constexpr const char* kSinAislamiento = "SinAislamiento";
};

// Estimated roof to the outside air.
struct DatosCubiertaEstimada {
  static constexpr long kTipoCubierta = 0, kTipoForjado = 1, kTipoCamaraAire = 2;
  static constexpr PosicionesAislamiento kAislamiento{
      .tiene = 3, .porTipo = 4, .tipo = 5, .espesor = 6, .conductividad = 8, .resistencia = 7};
  static constexpr std::size_t kPosiciones = 9;
};

// Estimated buried roof.
struct DatosCubiertaTerrenoEstimada {
  static constexpr PosicionesAislamiento kAislamiento{
      .tiene = 5, .porTipo = 0, .tipo = 1, .espesor = 2, .conductividad = 4, .resistencia = 3};
  static constexpr std::size_t kPosiciones = 6;
};

// Estimated floor to the outside air (position 4: whether the insulation is given by its resistance).
struct DatosSueloEstimado {
  static constexpr long kTipoForjado = 0, kPiezasEntrevigado = 1, kPorResistencia = 4;
  static constexpr PosicionesAislamiento kAislamiento{
      .tiene = 2, .porTipo = 3, .tipo = 5, .espesor = 6, .conductividad = 7, .resistencia = 8};
  static constexpr std::size_t kPosiciones = 9;
};

// Estimated wall to the outside air.
struct DatosFachadaEstimada {
  static constexpr long kTipoFachada = 0, kTipoCamaraAire = 1, kComposicionMuro = 8, kPosicionAislamiento = 9;
  static constexpr PosicionesAislamiento kAislamiento{
      .tiene = 2, .porTipo = 3, .tipo = 4, .espesor = 5, .conductividad = 7, .resistencia = 6};
  static constexpr std::size_t kPosiciones = 10;
};

// Estimated wall against the ground: its depth, m, after whether it is insulated.
struct DatosFachadaTerrenoEstimada {
  static constexpr long kProfundidad = 1;
  static constexpr PosicionesAislamiento kAislamiento{
      .tiene = 0, .porTipo = 2, .tipo = 3, .espesor = 4, .conductividad = 5, .resistencia = 6};
  static constexpr std::size_t kPosiciones = 7;
};

// The ground data of a floor on the ground: the perimeter, its insulation (whether it has one, how it is
// laid, how its resistance is given, that resistance — of the floor slab when the floor lies deep — or
// its thickness) and, of a deep floor, its depth at the end.
struct DatosTerreno {
  static constexpr long kPerimetro = 0, kTieneAislamiento = 1, kTipoInstalacion = 2, kModoResistencia = 3,
                        kPorResistencia = 4, kResistencia = 5, kPorEspesor = 6, kEspesor = 7, kProfundidad = 8;
  // A shallow floor's list ends before the depth.
  static constexpr std::size_t kPosicionesSomero = 8, kPosiciones = 9;
};

// An interior partition to an unheated space: its ventilation, the area of the element between that
// space and the outside, its insulation (whether it has one, which side), how the partition's U is
// given and, when known, whether by its value, the value and the composition's name.
struct DatosParticion {
  static constexpr long kGradoVentilacion = 0, kSuperficieCerramiento = 1, kTieneAislamiento = 2,
                        kLadoAislado = 3, kModoU = 4, kPorTransmitancia = 5, kU = 6, kComposicion = 7;
  // The list ends after the mode unless the U is known.
  static constexpr std::size_t kPosicionesSinU = 5, kPosiciones = 8;
};

// A horizontal partition over an unheated space: the perimeter of a crawl space, its ventilation, the
// area and volume of another space, then the U as a vertical partition gives it.
struct DatosParticionHorizontal {
  static constexpr long kPerimetro = 0, kGradoVentilacion = 1, kSuperficieCerramiento = 2, kVolumenEspacio = 3,
                        kModoU = 4, kPorTransmitancia = 5, kU = 6, kComposicion = 7;
  static constexpr std::size_t kPosicionesSinU = 5, kPosiciones = 8;
};

}  // namespace tesk::filas
