#pragma once
// Hot-water storage tanks, one per generator at most (one-to-one `equipoGeneracion`, reverse
// `depositoAcumulacion`), in three definition modes: known heat-loss coefficient, estimated from volume
// and insulation, or by default from the volume. Volumes are in litres.

#include <memory>
#include <string>
#include <vector>

#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EquipoGeneracion.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

class DepositoAcumulacion : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  modelosBase::Relacion<EquipoGeneracion> equipoGeneracion;
  comun::Valor temperaturaBaja, temperaturaAlta;  // °C
  comun::Valor datosOriginalTesk;                 // plain attribute: the host sub-array last read

  // The tank's heat-loss coefficient in W/K, rounded to one decimal.
  virtual double uA() const = 0;

  // The high temperature must be above the low one (after both pass their own limits).
  std::vector<std::string> validador_temperaturaAlta(const modelosBase::OpcionesValidacion& opciones);

  std::string descripcion() const;

protected:
  // Number of a field used by uA; throws naming the tank when it is not one.
  double numero(const comun::Valor& valor, const char* campo) const;
  // Envelope area (m²) of the tank taken as cylinders of radius 0.5 m: both ends and the side wall.
  double superficieEnvolvente(const comun::Valor& volumen, const comun::Valor& multiplicador) const;
};

class DepositoAcumulacionConocido : public DepositoAcumulacion {
  DECLARAR_MODELO(DepositoAcumulacion)

  comun::Valor uAConocida;  // W/K

  static std::shared_ptr<DepositoAcumulacionConocido> crear(comun::Valor datosOriginalTesk = comun::Valor::lista());
  double uA() const override;
};

class DepositoAcumulacionEstimado : public DepositoAcumulacion {
  DECLARAR_MODELO(DepositoAcumulacion)

  comun::Valor volumen, multiplicador, espesorAislamiento, tipoAislamiento;

  static std::shared_ptr<DepositoAcumulacionEstimado> crear(comun::Valor datosOriginalTesk = comun::Valor::lista());
  // Conductivity of the insulation kind ÷ thickness × envelope area; an unknown kind throws.
  double uA() const override;
};

class DepositoAcumulacionDefecto : public DepositoAcumulacion {
  DECLARAR_MODELO(DepositoAcumulacion)

  comun::Valor volumen, multiplicador;

  static std::shared_ptr<DepositoAcumulacionDefecto> crear(comun::Valor datosOriginalTesk = comun::Valor::lista());
  // 2.1875 W/m²K (the default insulation) × envelope area.
  double uA() const override;
};

// Insulation kinds of an estimated tank with their conductivity (W/m·K), in the host's order.
struct AislamientoDeposito {
  const char* tipo;
  double conductividad;
};
const std::vector<AislamientoDeposito>& aislamientosDeposito();

}  // namespace interfazTesk
