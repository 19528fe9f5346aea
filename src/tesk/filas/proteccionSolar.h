#pragma once
// An opening's solar protection as the host keeps it (the opening's elementosProteccionSolar): 25 items
// by position, each kind of device a block of its own and a presence flag. This header is the one
// place that knows the positions.

#include <cstddef>

namespace tesk::filas {

struct ProteccionSolar {
  // Where each device's values begin. An overhang: its length, its distance, its height; a setback: its
  // height, width and depth; the slats, a list of angle, transmissivity and reflectivity; an awning of
  // case A or B: its angle, whether its cloth is opaque, whether translucent; a skylight's: height,
  // width, depth; any other device: a list of its winter and summer correctors.
  static constexpr long kVoladizo = 0, kRetranqueo = 3, kLamasHorizontales = 6, kLamasVerticales = 7, kToldoA = 8,
                        kToldoB = 11, kLucernario = 14, kOtro = 24;
  static constexpr long kToldoAngulo = 0, kToldoOpaco = 1, kToldoTranslucido = 2;
  static constexpr long kLamasAngulo = 0, kLamasTransmisividad = 1, kLamasReflectividad = 2;
  static constexpr long kOtroInvierno = 0, kOtroVerano = 1;
  // The presence flags, in the order of the devices (both awnings share one).
  static constexpr long kHayVoladizo = 17, kHayRetranqueo = 18, kHayLamasHorizontales = 19, kHayLamasVerticales = 20,
                        kHayToldo = 21, kHayLucernario = 22, kHayOtro = 23;
  static constexpr std::size_t kMarcas = 7;
  // A list without the other device's correctors (older files) has 24 items.
  static constexpr std::size_t kPosicionesMinimas = 24, kPosiciones = 25;
};

}  // namespace tesk::filas
