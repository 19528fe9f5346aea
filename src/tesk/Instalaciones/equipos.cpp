/*
 * Gives the electrical power of fans, pumps and cooling towers at a load fraction, from a cubic
 * curve or from a table of steps. The factory functions return models with default data, which the
 * caller fills before asking for the power: an unfilled curve gives 0, an unfilled step model
 * throws.
 */
#include "tesk/Instalaciones/equipos.h"

#include <string>

#include "comun/ErrorComplemento.h"
#include "comun/traduccion.h"

namespace tesk::Instalaciones::equipos {

double ModeloCurva::potFCP(double x) const {
  return potenciaElectricaNominal * (c1 + c2 * x + c3 * x * x + c4 * x * x * x);
}

// The scan stops at the first point at or above x, so `fcp` must be in ascending order. With
// points {0.5, 1.0}, steps {0.3, 1.0} and 10 kW, x = 0.4 gives 3 kW and x = 0.6 gives 10 kW.
double ModeloEscalones::potFCP(double x) const {
  if (fcp.empty() || fcp.size() != escalonesPotencia.size())
    throw comun::ErrorComplemento(comun::traducidoCon("Modelo de escalones: {} puntos y {} escalones de potencia",
                                                      {std::to_string(fcp.size()), std::to_string(escalonesPotencia.size())}));
  for (std::size_t k = 0; k < fcp.size(); ++k)
    if (fcp[k] >= x) return potenciaElectricaNominal * escalonesPotencia[k];
  return potenciaElectricaNominal * escalonesPotencia.back();
}

std::shared_ptr<ModeloCurva> ventiladorCaudalVariable() { return std::make_shared<ModeloCurva>(); }
std::shared_ptr<ModeloCurva> bombaCaudalVariable() { return std::make_shared<ModeloCurva>(); }
std::shared_ptr<ModeloCurva> TorreRefrigeracionVelocidadVariable() { return std::make_shared<ModeloCurva>(); }
std::shared_ptr<ModeloEscalones> ventiladorCaudalVariable2() { return std::make_shared<ModeloEscalones>(); }
std::shared_ptr<ModeloEscalones> bombaCaudalVariable2() { return std::make_shared<ModeloEscalones>(); }
std::shared_ptr<ModeloEscalones> TorreRefrigeracionVelocidadVariable2() { return std::make_shared<ModeloEscalones>(); }

}  // namespace tesk::Instalaciones::equipos
