#pragma once
// Hot-water storage tanks, one per generator at most (one-to-one `equipoGeneracion`, reverse
// `depositoAcumulacion`), in three definition modes: known heat-loss coefficient, estimated from volume
// and insulation, or by default from the volume. Volumes are in litres.

#include <memory>
#include <string>
#include <string_view>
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

  // Host sub-array of the generator's tank: [true, volume, high and low temperature, uA, mode, …] by
  // mode (known: volume ""; estimated: + thickness, insulation kind, multiplier; default: + multiplier).
  // Reading stores a non-empty list as datosOriginalTesk (none or [] re-reads the kept one).
  virtual void importarDeTesk(const comun::Valor& datosOriginalTesk = comun::Valor::lista()) = 0;
  // The sub-array, or [false] while the tank fails its checks.
  comun::Valor exportarAAplicacionTesk();

protected:
  // The mode's sub-array from the current fields.
  virtual comun::Valor arrayTesk() const = 0;
  // The kept sub-array; throws naming the tank when there is none.
  const comun::Valor& guardarDatosOriginalTesk(const comun::Valor& datos);
  // The kept sub-array's number at `posicion` for field `campo`: finite and inside the field's range,
  // else an error naming the tank, the cell and the field.
  double numeroTesk(std::size_t posicion, std::string_view campo);
  // Number of a field used by uA; throws naming the tank when it is not a finite one.
  double numero(const comun::Valor& valor, const char* campo) const;
  // Envelope area (m²) of the tank taken as cylinders of radius 0.5 m: both ends and the side wall.
  double superficieEnvolvente(const comun::Valor& volumen, const comun::Valor& multiplicador) const;
};

class DepositoAcumulacionConocido : public DepositoAcumulacion {
  DECLARAR_MODELO(DepositoAcumulacion)

  comun::Valor uAConocida;  // W/K

  static std::shared_ptr<DepositoAcumulacionConocido> crear(comun::Valor datosOriginalTesk = comun::Valor::lista());
  double uA() const override;
  // The temperatures and the coefficient UA (tesk::filas::Deposito), kept as read.
  void importarDeTesk(const comun::Valor& datosOriginalTesk = comun::Valor::lista()) override;

protected:
  comun::Valor arrayTesk() const override;
};

class DepositoAcumulacionEstimado : public DepositoAcumulacion {
  DECLARAR_MODELO(DepositoAcumulacion)

  comun::Valor volumen, multiplicador, espesorAislamiento, tipoAislamiento;

  static std::shared_ptr<DepositoAcumulacionEstimado> crear(comun::Valor datosOriginalTesk = comun::Valor::lista());
  // Conductivity of the insulation kind ÷ thickness × envelope area; an unknown kind throws.
  double uA() const override;
  void importarDeTesk(const comun::Valor& datosOriginalTesk = comun::Valor::lista()) override;

protected:
  comun::Valor arrayTesk() const override;
};

class DepositoAcumulacionDefecto : public DepositoAcumulacion {
  DECLARAR_MODELO(DepositoAcumulacion)

  comun::Valor volumen, multiplicador;

  static std::shared_ptr<DepositoAcumulacionDefecto> crear(comun::Valor datosOriginalTesk = comun::Valor::lista());
  // 2.1875 W/m²K (the default insulation) × envelope area.
  double uA() const override;
  // The volume is rounded to two decimals.
  void importarDeTesk(const comun::Valor& datosOriginalTesk = comun::Valor::lista()) override;

protected:
  comun::Valor arrayTesk() const override;
};

// The tank class of a host mode text ("Conocido", "Estimado", "Por defecto") made empty; null for
// any other value.
std::shared_ptr<DepositoAcumulacion> crearDepositoDeModo(const comun::Valor& modo);

// Insulation kinds of an estimated tank with their conductivity (W/m·K), in the host's order.
struct AislamientoDeposito {
  const char* tipo;
  double conductividad;
};
const std::vector<AislamientoDeposito>& aislamientosDeposito();

}  // namespace interfazTesk
