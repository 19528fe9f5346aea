#pragma once
// The host's thermal bridge: an item of the envelope's list of bridges, nine items the host reads by
// position. This header is the one place that knows them.

#include <cstddef>

#include "comun/Valor.h"

namespace tesk::filas {

struct PuenteTermico {
  static constexpr long kNombre = 0, kClase = 1, kTipo = 2, kPsi = 3, kLongitud = 4, kOrigenPsi = 5,
                        kOrigenLongitud = 6, kCerramiento = 7, kZona = 8;
  static constexpr std::size_t kPosiciones = 9;

  comun::Valor nombre{};
  comun::Valor clase = comun::Valor("PT");  // what the item is: a bridge
  comun::Valor tipo{};  // the junction: "Encuentro de fachada con forjado", …
  comun::Valor psi{}, longitud{};  // W/mK and m, as "%s" texts
  // Who gave the psi and the length: the user.
  comun::Valor origenPsi = comun::Valor::bytes("usuario_fi"), origenLongitud = comun::Valor::bytes("usuario");
  comun::Valor cerramiento{};  // the opaque element it belongs to
  comun::Valor zona{};

  // The fields of a list of any length: the positions it lacks stay none. Anything but a list or tuple
  // throws comun::ErrorComplemento.
  static PuenteTermico deLista(const comun::Valor& fila);
  // A new bridge of the nine items.
  comun::Valor lista() const;
};

}  // namespace tesk::filas
