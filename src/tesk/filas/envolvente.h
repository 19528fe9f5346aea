#pragma once
// The host's envelope data (record 3 of a project file, datosEnvolvente): four lists by position, this
// header the one place that knows which.

namespace tesk::filas {

struct ListadoEnvolvente {
  // Opaque elements (cerramiento.h), openings (host objects), thermal bridges (puenteTermico.h), zones.
  static constexpr long kCerramientos = 0, kHuecos = 1, kPuentesTermicos = 2, kZonas = 3;
};

}  // namespace tesk::filas
