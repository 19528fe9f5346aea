#pragma once
// The lists the host's value tables of opaque elements take (tablasValores) in the mode "Estimado": one
// layout for each kind of element, the positions named. The insulation's description is
// DescripcionAislamiento (datosConcretos.h); the mode "Por defecto", and a partition in either mode, take
// the element's DatosPorDefecto there. This header is the one place that knows them.

#include <cstddef>

namespace tesk::filas {

// A wall to the outside air: its kind; the air layer of a cavity wall, the composition of a single leaf
// or "" for a ventilated façade; whether it is insulated and the insulation's description.
struct EntradaFachadaEstimada {
  static constexpr long kTipoFachada = 0, kHoja = 1, kTieneAislamiento = 2, kAislamiento = 3;
  static constexpr std::size_t kPosiciones = 4;
};

// A wall against the ground: whether it is insulated and the insulation's description.
struct EntradaFachadaTerrenoEstimada {
  static constexpr long kTieneAislamiento = 0, kAislamiento = 1;
  static constexpr std::size_t kPosiciones = 2;
};

// A roof to the outside air: its kind, the slab's, the air layer's, whether it is insulated and the
// insulation's description.
struct EntradaCubiertaEstimada {
  static constexpr long kTipoCubierta = 0, kTipoForjado = 1, kTipoCamaraAire = 2, kTieneAislamiento = 3,
                        kAislamiento = 4;
  static constexpr std::size_t kPosiciones = 5;
};

// A buried roof: the insulation's description alone, DescripcionAislamiento's "no insulation" when it has
// none.
struct EntradaCubiertaTerrenoEstimada {
  static constexpr long kAislamiento = 0;
  static constexpr std::size_t kPosiciones = 1;
};

// A floor to the outside air: the slab's kind, its infill blocks, whether it is insulated and the
// insulation's description.
struct EntradaSueloEstimado {
  static constexpr long kTipoForjado = 0, kPiezasEntrevigado = 1, kTieneAislamiento = 2, kAislamiento = 3;
  static constexpr std::size_t kPosiciones = 4;
};

}  // namespace tesk::filas
