#pragma once
// A layer of a composition of the host (the `materiales` of composicionCerramiento): the material's
// record, nine items the host reads by position; and the same material as a row of the host's materials
// database. This header is the one place that knows their positions.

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

// A row of the database's table `material`, its columns in the table's order (catalogoMateriales.cpp):
// name, thickness, conductivity, density, specific heat, water-vapour diffusion factor, picture, kind,
// group.
struct MaterialBaseDatos {
  static constexpr long kNombre = 0, kEspesor = 1, kConductividad = 2, kDensidad = 3, kCalorEspecifico = 4,
                        kFactorDifusion = 5, kImagen = 6, kTipo = 7, kGrupo = 8;
  static constexpr std::size_t kPosiciones = 9;
};

}  // namespace tesk::filas
