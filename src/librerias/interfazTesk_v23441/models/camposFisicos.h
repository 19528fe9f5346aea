#pragma once
// Field definitions of quantities several classes share, on the limits of comun/limitesFisicos.h.

#include <string>

#include "comun/limitesFisicos.h"
#include "comun/rendimientoGenerador.h"
#include "modelosBase/Campo.h"

namespace interfazTesk {

// The required field of a coefficient of a generator's fitted curve.
inline modelosBase::DefinicionCampo campoCoeficienteCurva(std::string etiqueta) {
  return modelosBase::FloatField()
      .required()
      .min(-comun::limites::kCoeficienteCurva)
      .max(comun::limites::kCoeficienteCurva)
      .verbose_name(std::move(etiqueta));
}
// The required field of a part-load factor: a share of the full load, 1 by default.
inline modelosBase::DefinicionCampo campoFactorCargaParcial(std::string etiqueta) {
  return modelosBase::FloatField().required().min(0.0).max(comun::limites::kFraccion).default_(1.0).verbose_name(
      std::move(etiqueta));
}
// The required field of a water (or indoor) temperature, °C, with its default.
inline modelosBase::DefinicionCampo campoTemperaturaAgua(double omision, std::string etiqueta) {
  return modelosBase::FloatField()
      .min(comun::limites::kTemperaturaMinima)
      .max(comun::limites::kTemperaturaAgua)
      .required()
      .default_(omision)
      .verbose_name(std::move(etiqueta));
}
// The efficiency of a combustion boiler or a resistance, %: above the least of either, named with its
// reason (a percentage, not a coefficient), to a generator's most.
inline modelosBase::DefinicionCampo campoRendimientoCombustionOJoule() {
  return modelosBase::FloatField()
      .minNoPuedeSerIgual(comun::limites::kRendimientoMinimo, comun::limites::kRazonRendimientoPorcentaje)
      .max(comun::limites::kRendimiento);
}
// A heat pump's nominal efficiency, %: from a heat pump's least, named with its reason (a percentage,
// not a coefficient), to a generator's most. The host's heat pumps and the add-on's heat-pump criteria.
inline modelosBase::DefinicionCampo campoRendimientoNominalBombaDeCalor() {
  return modelosBase::FloatField()
      .min(comun::limites::kRendimientoNominalBombaDeCalorMinimo, comun::limites::kRazonRendimientoNominalBombaDeCalor)
      .max(comun::limites::kRendimiento);
}

}  // namespace interfazTesk
