/*
 * Computes net present value, by discounting the cash flows built from the arguments, and simple
 * payback.
 */
#include "tesk/AnalisisEconomico/analisisFinanciero.h"

#include <numeric>

#include "tesk/funcionesFinancieras.h"

namespace tesk::AnalisisEconomico {

double van(const ArgumentosVan& a) {
  return valorActual(flujosDeCaja(a.inversionInicial, a.costesMantenimientoAnual, a.vidaUtil, a.ahorroEconomicoAnual,
                                  a.tasaIncrementoPrecioEnergia),
                     a.tasaRetornoInversion);
}

comun::Valor payBack(const ArgumentosPayBack& a) {
  const double neto = a.ahorroEconomicoAnual - a.costesMantenimientoAnual;
  // Written as a negation so that a NaN saving also gives "-".
  if (!(neto > 0.0)) return comun::Valor("-");
  // Investments of 3000 and 1000 with a net saving of 400 give 10 years.
  return comun::Valor(std::accumulate(a.inversionInicial.begin(), a.inversionInicial.end(), 0.0) / neto);
}

}  // namespace tesk::AnalisisEconomico
