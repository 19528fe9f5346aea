/*
 * Adds up the yearly cost fuel by fuel, checking each consumption before its price is looked up.
 * The first unusable entry throws, so no partial total is returned.
 */
#include "tesk/AnalisisEconomico/funcionesCalculoAnalisisEconomico.h"

#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"

namespace tesk::AnalisisEconomico {

using comun::Valor;

double calculoPrecioCombustibleConsumido(const ArgumentosPrecioCombustible& a) {
  double coste = 0.0;
  for (const auto& [combustible, consumo] : a.diccConsumoCombustible) {
    if (!consumo.esNumero() || consumo.esBooleano())
      throw comun::ErrorComplemento(comun::traducidoCon("Coste de la energía, consumo de {}: {}",
                                                        {combustible.str(), comun::motivoNoNumero(consumo)}));
    // Skipping here, before the lookup, is what lets an unused fuel go without a price.
    if (consumo.numero() <= 0.0) continue;
    const Valor* precio = a.diccPreciosCombustibles.buscar(combustible);
    if (!precio || !precio->esNumero() || precio->esBooleano())
      throw comun::ErrorComplemento(comun::traducidoCon("Falta el precio de {}", {combustible.str()}));
    // 50 kWh/m² at 0.1 €/kWh over 100 m² adds 500 €.
    coste += consumo.numero() * precio->numero() * a.area;
  }
  return coste;
}

}  // namespace tesk::AnalisisEconomico
