#include "tesk/Escala/escalaCalificacion.h"

namespace tesk::Escala {

std::array<double, 6> escalaCalificacion::limites(double referencia) const {
  std::array<double, 6> r{};
  for (std::size_t i = 0; i < r.size(); ++i) r[i] = cocientes_[i] * referencia;
  return r;
}

std::string escalaCalificacion::letra(double valor, double referencia) const {
  if (referencia <= 0.0) return std::string(1, valor <= 0.0 ? kLetras.front() : kLetras.back());
  const auto l = limites(referencia);
  for (std::size_t i = 0; i < l.size(); ++i)
    if (valor <= l[i]) return std::string(1, kLetras[i]);
  return std::string(1, kLetras.back());
}

// Ratios to the reference building (same geometry, the 2019 limit U-values, reference generators):
// a building as good as the reference rates C or D; half of it, B.
escalaResidencial::escalaResidencial() : escalaCalificacion({0.35, 0.6, 0.95, 1.3, 1.7, 2.2}) {}

// Tertiary buildings are rated on a narrower band: their reference is closer to what is built.
escalaTerciario::escalaTerciario() : escalaCalificacion({0.4, 0.65, 1.0, 1.25, 1.5, 1.8}) {}

}  // namespace tesk::Escala
