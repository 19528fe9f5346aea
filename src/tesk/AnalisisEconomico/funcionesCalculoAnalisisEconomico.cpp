#include "tesk/AnalisisEconomico/funcionesCalculoAnalisisEconomico.h"

#include "comun/ErrorComplemento.h"

namespace tesk::AnalisisEconomico {

using comun::Valor;

double calculoPrecioCombustibleConsumido(const ArgumentosPrecioCombustible& a) {
  double coste = 0.0;
  for (const auto& [combustible, consumo] : a.diccConsumoCombustible) {
    if (!consumo.esNumero() || consumo.esBooleano())
      throw comun::ErrorComplemento("El consumo de " + combustible.str() + " no es un número");
    if (consumo.numero() <= 0.0) continue;
    const Valor* precio = a.diccPreciosCombustibles.buscar(combustible);
    if (!precio || !precio->esNumero() || precio->esBooleano())
      throw comun::ErrorComplemento("Falta el precio de " + combustible.str());
    coste += consumo.numero() * precio->numero() * a.area;
  }
  return coste;
}

}  // namespace tesk::AnalisisEconomico
