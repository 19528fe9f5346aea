#pragma once
// Host module AnalisisEconomico.analisisFinanciero: net present value and payback of a package of
// measures. The cash flows are those of flujosDeCaja (funcionesFinancieras.h).

#include <vector>

#include "comun/Valor.h"

namespace tesk::AnalisisEconomico {

struct ArgumentosVan {
  std::vector<double> inversionInicial{};  // € per measure
  double costesMantenimientoAnual = 0.0;   // € per year, all measures
  std::vector<double> vidaUtil{};          // years per measure
  double ahorroEconomicoAnual = 0.0;       // € saved in the first year
  double tasaRetornoInversion = 0.0;       // discount rate, a fraction
  double tasaIncrementoPrecioEnergia = 0.0;  // yearly rise of the saving, a fraction
};

// Σ flow_t / (1 + r)^t over t = 0 … N.
double van(const ArgumentosVan& argumentos);

struct ArgumentosPayBack {
  std::vector<double> inversionInicial{};
  double costesMantenimientoAnual = 0.0;
  std::vector<double> vidaUtil{};
  double ahorroEconomicoAnual = 0.0;
};

// Years: I / (S − M) as a float; the text "-" when the saving does not exceed the maintenance.
comun::Valor payBack(const ArgumentosPayBack& argumentos);

}  // namespace tesk::AnalisisEconomico
