#pragma once
// The seasonal efficiency a generator of each kind can have: a table of bounds by kind, with the reason
// of each, that every reader of a host generator holds its efficiencies to (the add-on's check of the
// host's numbers and the host simulator's rating).

#include <string>
#include <string_view>

#include "comun/traduccion.h"

namespace comun::limites {

// The efficiencies, %, of one kind of generator: above `minimo` and at most `maximo`.
struct CotaRendimiento {
  double minimo, maximo;
  const char* genero;         // "una caldera de combustión"
  const char* razonMinimo;    // why no generator of the kind gives less
  const char* razonMaximo;    // why none gives more
};

// The least nominal efficiency of a heat pump, %, and why: a heat pump gives more heat or cold than the
// electricity it takes, so a figure under 100 is its coefficient (a COP of 3.5) typed where its
// percentage (350) goes. Every heat-pump nominal efficiency holds it: the criteria's, the host's
// estimated heat pumps' (read from the host's file, an import or the add-on's own measures).
inline constexpr double kRendimientoNominalBombaDeCalorMinimo = 100.0;
inline constexpr const char* kRazonRendimientoNominalBombaDeCalor =
    _N("un porcentaje, no un coeficiente: un COP de 3,5 es un 350 %; una bomba de calor da más energía que la electricidad que consume");

// The least efficiency, %, of a combustion boiler or a resistance (seasonal, nominal or of combustion): a
// figure at or under it is its fraction (0.92) typed where its percentage (92) goes. The fields of those
// efficiencies exclude it, with this reason.
inline constexpr double kRendimientoMinimo = 10.0;
inline constexpr const char* kRazonRendimientoPorcentaje =
    _N("un porcentaje, no un coeficiente: un rendimiento de 0,92 es un 92 %; ningún generador pierde nueve décimas partes");

// The bounds of a generator of host type `tipoEquipo` (a boiler, a heat pump, "Efecto Joule"…) burning
// `combustible`: a boiler on electricity is a resistance; a heat pump's seasonal efficiency stays above
// half a resistance's (a coefficient typed for it is refused); any other type (constant-efficiency
// equipment) takes the widest bounds.
const CotaRendimiento& cotaRendimiento(std::string_view tipoEquipo, std::string_view combustible);

// Why `x` % cannot be a seasonal efficiency of that generator, in the session's language ("1.000 %
// debe ser menor o igual que 120 % en una caldera de combustión (…)"), or with `enLaSesion` false in
// Spanish with Spanish numbers, as the host writes its own lines; empty when it can.
std::string motivoRendimiento(double x, std::string_view tipoEquipo, std::string_view combustible, bool enLaSesion = true);

}  // namespace comun::limites
