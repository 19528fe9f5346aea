#pragma once
// The host's value and a row's layout, the home of the positions: a read by position here is allowed.
namespace comun {
struct Valor {
  const Valor& operator[](long indice) const;
};
}  // namespace comun

namespace tesk::filas {
struct Fila {
  static constexpr long kNombre = 0, kU = 3, kContacto = -1;
};
inline const comun::Valor& nombre(const comun::Valor& fila) { return fila[0]; }
}  // namespace tesk::filas
