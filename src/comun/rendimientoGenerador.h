#pragma once
// The seasonal efficiency a generator of each kind can have: a table of bounds by kind, with the reason
// of each, that every reader of a host generator holds its efficiencies to (the add-on's check of the
// host's numbers and the host simulator's rating).

#include <string>
#include <string_view>

namespace comun::limites {

// The efficiencies, %, of one kind of generator: above `minimo` and at most `maximo`.
struct CotaRendimiento {
  double minimo, maximo;
  const char* genero;         // "una caldera de combustión"
  const char* razonMinimo;    // why no generator of the kind gives less
  const char* razonMaximo;    // why none gives more
};

// The bounds of a generator of host type `tipoEquipo` (a boiler, a heat pump, "Efecto Joule"…) burning
// `combustible`: a boiler on electricity is a resistance; a type that is no boiler nor resistance takes
// the heat pumps' bounds, the widest.
const CotaRendimiento& cotaRendimiento(std::string_view tipoEquipo, std::string_view combustible);

// Why `x` % cannot be a seasonal efficiency of that generator, in the session's language ("1.000 %
// debe ser menor o igual que 120 % en una caldera de combustión (…)"), or with `enLaSesion` false in
// Spanish with Spanish numbers, as the host writes its own lines; empty when it can.
std::string motivoRendimiento(double x, std::string_view tipoEquipo, std::string_view combustible, bool enLaSesion = true);

}  // namespace comun::limites
