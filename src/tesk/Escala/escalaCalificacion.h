#pragma once
// Host module Escala.escalaCalificacion: the rating scales. A scale turns an indicator and the same
// indicator of the reference building into the six limits between the letters A … G and a letter.
// The limits are the reference value times the scale's ratios (the simulator's own scale, see
// src/tesk/README.md).

#include <array>
#include <string>

namespace tesk::Escala {

inline constexpr std::array<char, 7> kLetras{'A', 'B', 'C', 'D', 'E', 'F', 'G'};

class escalaCalificacion {
public:
  virtual ~escalaCalificacion() = default;

  // Limits AB, BC, CD, DE, EF and FG of an indicator whose reference value is `referencia`.
  std::array<double, 6> limites(double referencia) const;
  // The letter of `valor`: the first letter whose upper limit it does not exceed. With a reference of
  // 0 (no demand of that kind in the reference building) only 0 rates A; anything else rates G.
  std::string letra(double valor, double referencia) const;

  const std::array<double, 6>& cocientes() const { return cocientes_; }

protected:
  explicit escalaCalificacion(std::array<double, 6> cocientes) : cocientes_(cocientes) {}

private:
  std::array<double, 6> cocientes_;
};

class escalaResidencial : public escalaCalificacion {
public:
  escalaResidencial();
};

class escalaTerciario : public escalaCalificacion {
public:
  escalaTerciario();
};

}  // namespace tesk::Escala
