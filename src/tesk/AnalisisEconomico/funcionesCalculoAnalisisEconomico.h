#pragma once
// Host module AnalisisEconomico.funcionesCalculoAnalisisEconomico: the yearly cost of the energy a
// building consumes.

#include "comun/Diccionario.h"

namespace tesk::AnalisisEconomico {

struct ArgumentosPrecioCombustible {
  // Final energy by fuel text, kWh per m² and year (the host's results are per m² of floor area).
  comun::Diccionario diccConsumoCombustible{};
  // Price by fuel text, € per kWh; none when the certifier gave none.
  comun::Diccionario diccPreciosCombustibles{};
  double area = 0.0;  // m²
};

// Σ consumption × price × area over the fuels, in € per year. A fuel with no consumption (0 or less)
// costs nothing, priced or not; a fuel with consumption and no price (missing, or not a number) throws
// ErrorComplemento naming it: it is never taken as free.
double calculoPrecioCombustibleConsumido(const ArgumentosPrecioCombustible& argumentos);

}  // namespace tesk::AnalisisEconomico
