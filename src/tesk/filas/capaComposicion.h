#pragma once
// A layer of a composition of the host (the `materiales` of composicionCerramiento): the material's
// record, nine items the host reads by position. This header is the one place that knows them.

#include <cstddef>

namespace tesk::filas {

struct CapaComposicion {
  // Name, thickness (m), conductivity (W/mK), density (kg/m³), specific heat (J/kgK), picture; a fixed
  // «C» read by no one; the material's group; its water-vapour diffusion factor (0 for none).
  static constexpr long kNombre = 0, kEspesor = 1, kConductividad = 2, kDensidad = 3, kCalorEspecifico = 4,
                        kImagen = 5, kFija6 = 6, kGrupo = 7, kFactorDifusion = 8;
  // Records before the diffusion factor came have eight items.
  static constexpr std::size_t kPosicionesMinimas = 8, kPosiciones = 9;
};

}  // namespace tesk::filas
