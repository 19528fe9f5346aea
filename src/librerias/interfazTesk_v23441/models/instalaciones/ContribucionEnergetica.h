#pragma once
// ContribucionEnergetica: an energy contribution that is not a generator: renewable shares of each
// service's gross demand (percent), electricity generated, heat and cold recovered and the energy the
// system itself consumes (kWh), with its fuel. Installation kind "renovable".

#include <memory>
#include <string>
#include <vector>

#include "librerias/interfazTesk_v23441/models/instalaciones/Instalacion.h"

namespace interfazTesk {

class ContribucionEnergetica : public Instalacion {
  DECLARAR_MODELO(Instalacion)

  comun::Valor porcACS, porcCal, porcRef;
  comun::Valor energiaGenerada, calorRecuperadoACS, calorRecuperadoCal, frioRecuperado, energiaConsumida;
  comun::Valor combustible;

  static std::shared_ptr<ContribucionEnergetica> crear(const Argumentos& argumentos = {});
  // Its own keywords are stored as given.
  void inicializar(const Argumentos& argumentos) override;

  // A fuel is required while the system consumes energy.
  std::vector<std::string> validador_combustible(const modelosBase::OpcionesValidacion& opciones);

  bool checkRenovable() const;               // some renewable share
  bool checkGeneracionElectricidad() const;  // some generated, recovered or consumed energy
  bool esSolarTermicaACS() const;            // a renewable share of hot water and nothing else
  comun::Valor tipoInstalacion() const { return comun::Valor("renovable"); }

  // Per m² of the project: recovered energy ÷ project area + share × gross demand ÷ 100.
  double consumoACS() const override;
  double consumoCal() const override;
  double consumoRef() const override;

  // Host array: [name, "renovable", [ACS, Cal, Ref percentages ("%s", "" for 0), false],
  // [generated, recovered ACS, recovered Cal, recovered cold, consumed (one decimal, "" for 0), fuel],
  // [checkRenovable, checkGeneracionElectricidad], zone name]. The generation block is written when a
  // fuel is set or some energy is; with neither it is six "", and without fuel its fuel cell is "".
  comun::Valor exportarAAplicacionTesk() const override;
  // Reads each block only when its flag says so; "" reads as 0.0 (as no fuel in the fuel cell).
  // The kind and zone cells are not read.
  void importarDeTesk(const comun::Valor& datosOriginalTesk = comun::Valor::lista()) override;

private:
  double numero(const comun::Valor& valor, const std::string& campo) const;
  double consumo(const comun::Valor& recuperado, const char* nombreRecuperado, const comun::Valor& porcentaje,
                 const char* servicio) const;
};

}  // namespace interfazTesk
