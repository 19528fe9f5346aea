#pragma once
// Host module Instalaciones.equipos: part-load models of variable-flow fans and pumps and of
// variable-speed cooling towers. The caller sets the data, then asks the power at a load fraction.

#include <memory>
#include <vector>

namespace tesk::Instalaciones::equipos {

class ModeloEquipo {
public:
  virtual ~ModeloEquipo() = default;
  double potenciaElectricaNominal = 0.0;  // kW
  // Electrical power (kW) at the load fraction x.
  virtual double potFCP(double x) const = 0;
};

// Cubic part-load curve: potenciaElectricaNominal × (c1 + c2·x + c3·x² + c4·x³).
class ModeloCurva : public ModeloEquipo {
public:
  double c1 = 0.0, c2 = 0.0, c3 = 0.0, c4 = 0.0;
  double potFCP(double x) const override;
};

// Power steps: potenciaElectricaNominal × the fraction of the lowest point of `fcp` at or above x
// (the last step beyond the last point). `fcp` and `escalonesPotencia` must be non-empty and of the
// same length.
class ModeloEscalones : public ModeloEquipo {
public:
  std::vector<double> fcp, escalonesPotencia;
  double potFCP(double x) const override;
};

std::shared_ptr<ModeloCurva> ventiladorCaudalVariable();
std::shared_ptr<ModeloCurva> bombaCaudalVariable();
std::shared_ptr<ModeloCurva> TorreRefrigeracionVelocidadVariable();
std::shared_ptr<ModeloEscalones> ventiladorCaudalVariable2();
std::shared_ptr<ModeloEscalones> bombaCaudalVariable2();
std::shared_ptr<ModeloEscalones> TorreRefrigeracionVelocidadVariable2();

}  // namespace tesk::Instalaciones::equipos
