#pragma once
// The thermal transmittance an opening's glass can have, by the kind of opening: a table of bounds with
// the reason of each, that every reader of a glass U holds it to (the host file and the rating's check of
// it, the Quil and gbXML imports, and, for the glass a window measure puts in, the saved state, the typed
// cells and the host's window measures).

#include <optional>

#include "comun/limitesFisicos.h"
#include "comun/traduccion.h"

namespace comun::limites {

// The glass U, W/m²K, of one kind of opening: at least `minimo` and at most `maximo`.
struct CotaVidrio {
  double minimo, maximo;
  const char* razonMinimo;  // why no opening of the kind has less, a Spanish source text
};

// An opening with glass: the best glazings made (vacuum triple glazing) reach about 0.3.
inline constexpr CotaVidrio kVidrioHuecoAcristalado{
    kTransmitanciaVidrioMinima, kTransmitancia,
    _N("en un hueco acristalado; el mejor vidrio que se fabrica, el triple con cámaras de vacío, tiene unos 0,3")};
// An opening all frame, an opaque door: it has no glass, and the host writes its U as none, 0; the
// rating gives that U no share of the opening.
inline constexpr CotaVidrio kVidrioHuecoOpaco{
    0.0, kTransmitancia, _N("en un hueco todo marco, una puerta opaca, que no tiene vidrio; ninguna transmitancia es negativa")};

// The bounds of an opening whose frame takes `porcentajeMarco` % of it: all of it (100 % or more) is an
// opaque door; less, or a share not known, an opening with glass.
inline constexpr const CotaVidrio& cotaVidrio(std::optional<double> porcentajeMarco) {
  return porcentajeMarco && *porcentajeMarco >= 100.0 ? kVidrioHuecoOpaco : kVidrioHuecoAcristalado;
}

}  // namespace comun::limites
