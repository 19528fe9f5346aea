#pragma once
// The CAE package's own utilities: the degree-hour coefficient of a climate zone.

#include <string>

namespace externos::caes::utilidadesSueltas {

// G in K·h a year: 24 × the mean winter degree-days (base 20 °C) of the municipalities whose winter
// letter is the zone's ("alpha3" → "a", "D3" → "D"), over data/localidades, read once per process. A
// zone without a known winter letter throws ErrorComplemento naming it.
double coeficienteGgradosHora(const std::string& zona);

}  // namespace externos::caes::utilidadesSueltas
