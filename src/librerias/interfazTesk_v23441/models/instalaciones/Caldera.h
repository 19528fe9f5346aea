#pragma once
// The fuel-boiler kind `Caldera` and its three generators: CalderaEstimada (estimated from the
// installation), CalderaConocida (known efficiencies) and CalderaEstimadaPorCurva (performance curve).
// The kind stands first in a boiler's lookup order: its type check and its text form win.

#include <memory>
#include <string>
#include <vector>

#include "comun/codificacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EquipoRendimientoConstante.h"

namespace interfazTesk {

// The three boiler types, shared by fuel and electric boilers.
const std::vector<comun::Valor>& tiposDeCaldera();
bool esTipoDeCaldera(const comun::Valor& tipo);

// Descriptor of the kind: a registry of its own, the type check; no field.
const modelosBase::Clase& claseCaldera();

template <class Siguiente>
class Caldera : public Siguiente {
public:
  using Siguiente::Siguiente;

  // "{clase}: {nombre}", ASCII only.
  std::string repr() const override {
    return comun::soloAscii(this->claseModelo().nombre() + ": " + this->nombre.str());
  }
  std::vector<std::string> validador_tipo(const modelosBase::OpcionesValidacion&) override {
    if (esTipoDeCaldera(this->tipo)) return {};
    return this->mensajeTipo();
  }
};

// The kind over its next class in the lookup order.
using CalderaSobreEquipoGeneracion = Caldera<EquipoGeneracion>;
using CalderaSobreRendimientoConstante = Caldera<EquipoRendimientoConstante>;

class CalderaEstimada : public CalderaSobreEquipoGeneracion {
  DECLARAR_MODELO(CalderaSobreEquipoGeneracion)

  comun::Valor potencia, estadoCaldera, Bcomb, rendCombustion, fraccionPotenciaTotalAportada, fraccionPotenciaEntra;

  static std::shared_ptr<CalderaEstimada> crear(const Argumentos& argumentos = {});
  // Mode "Estimado según Instalación"; its own keywords are stored as given.
  void inicializar(const Argumentos& argumentos) override;

  // The host's seasonal efficiency for a covered service, "" otherwise; never one for cooling.
  comun::Valor rendEstACS() const override;
  comun::Valor rendEstCal() const override;
  comun::Valor rendEstRef() const override { return comun::Valor(""); }
  // aislanteCaldera, rendCombCaldera, potenciaCaldera, cargaMediaCaldera.
  comun::Diccionario getDatosConcretosCalculoPropiedadesTermicas() const;
  comun::Valor calculoPropiedadesTermicas() const;

  // Type block (tesk::filas::DatosCalderaEstimada): insulation state, combustion efficiency, Bcomb,
  // power, seven constant boiler-type flags, staging pair [total fraction, entry fraction]. `tipo` is
  // read from the row's kind of equipment; a staging cell that is no number is kept as given.
  comun::Valor getDatosConcretosParaExportarAAplicacionTesk() const override;
  void importarDeTeskDatosConcretos() override;
};

class CalderaConocida : public CalderaSobreRendimientoConstante {
  DECLARAR_MODELO(CalderaSobreRendimientoConstante)

  // Plain attributes a document may give a known boiler (an estimated boiler's fields); none until set.
  comun::Valor potencia, Bcomb, rendCombustion, estadoCaldera;

  static std::shared_ptr<CalderaConocida> crear(const Argumentos& argumentos = {});
  // As constant-efficiency equipment, but a boiler `tipo` given as keyword is kept.
  void inicializar(const Argumentos& argumentos) override;

  // A known boiler has a host block for hot water, heating or both only: cooling is refused.
  std::vector<std::string> validador_servicioRef(const modelosBase::OpcionesValidacion& opciones);
  // Type block: the covered efficiencies packed from position 0: [ACS], [Cal] or [ACS, Cal]. `tipo` is
  // read from the row's kind of equipment. Any other kind has no block (none); reading one of them takes `tipo` only.
  comun::Valor getDatosConcretosParaExportarAAplicacionTesk() const override;
  void importarDeTeskDatosConcretos() override;
};

class CalderaEstimadaPorCurva : public CalderaSobreEquipoGeneracion {
  DECLARAR_MODELO(CalderaSobreEquipoGeneracion)

  comun::Valor potencia, rendNominal, factorCargaParcialMinimo, factorCargaParcialMaximo;
  comun::Valor c1, c2, c3, c4;  // part-load curve
  comun::Valor temperaturaMinimaImpulsionAgua, temperaturaMaximaImpulsionAgua, temperaturaSalidaAgua;

  static std::shared_ptr<CalderaEstimadaPorCurva> crear(const Argumentos& argumentos = {});
  // Mode "Estimado según curva de rendimiento"; its numeric keywords are stored as numbers.
  void inicializar(const Argumentos& argumentos) override;

  // The maximum takes the minimum's current value as its lower bound (on this object only).
  std::vector<std::string> validador_factorCargaParcialMaximo(const modelosBase::OpcionesValidacion& opciones);
  std::vector<std::string> validador_temperaturaMaximaImpulsionAgua(const modelosBase::OpcionesValidacion& opciones);

  comun::Valor rendEstACS() const override;
  comun::Valor rendEstCal() const override;
  comun::Valor rendEstRef() const override { return comun::Valor(""); }
  // curvaRendimiento [c1..c4], rendNominalPG, factorCargaMinimo, factorCargaMaximo, potNominal and
  // temperaturas [minimum supply, maximum supply, outlet], the host array's order.
  comun::Diccionario getDatosConcretosCalculoPropiedadesTermicas() const;
  comun::Valor calculoPropiedadesTermicas() const;

  // Type block: power, nominal efficiency, both part-load factors, "", [minimum supply, maximum supply,
  // outlet temperature], [c1..c4]. `tipo` is read from the row's kind of equipment.
  comun::Valor getDatosConcretosParaExportarAAplicacionTesk() const override;
  void importarDeTeskDatosConcretos() override;
};

}  // namespace interfazTesk
