#pragma once
// The heat-pump kind `BombaDeCalor` (heat pumps and chillers: electricity by default, the type check by
// installation kind, COP and EER) and its generators BombaDeCalorConocida (known efficiencies),
// BombaDeCalorEstimada (estimated from the installation) and BombaDeCalorEstimadaPorCurva (curves).

#include <memory>
#include <string>
#include <vector>

#include "librerias/interfazTesk_v23441/models/instalaciones/EquipoRendimientoConstante.h"

namespace interfazTesk {

// Descriptor of the kind: a registry of its own, the fuel (default electricity) and the type check.
const modelosBase::Clase& claseBombaDeCalor();

// The types a heat pump of that installation kind accepts: chillers when cooling only.
bool esTipoDeBombaDeCalor(const comun::Valor& tipo, const comun::Valor& tipoInstalacion);

// COP or EER of a service: efficiency ÷ 100 while the service is covered, none otherwise.
comun::Valor coeficienteDeRendimiento(const EquipoGeneracion& equipo, const comun::Valor& servicio,
                                      const comun::Valor& rendimiento, const char* nombre);

template <class Siguiente>
class BombaDeCalor : public Siguiente {
public:
  using Siguiente::Siguiente;

  std::vector<std::string> validador_tipo(const modelosBase::OpcionesValidacion&) override {
    if (esTipoDeBombaDeCalor(this->tipo, this->tipoInstalacion())) return {};
    return this->mensajeTipo();
  }
  comun::Valor copACS() const {
    return coeficienteDeRendimiento(*this, this->servicioACS,
                                    rendimientoSiCubre(this->servicioACS, &Siguiente::rendEstACS), "copACS");
  }
  comun::Valor copCal() const {
    return coeficienteDeRendimiento(*this, this->servicioCal,
                                    rendimientoSiCubre(this->servicioCal, &Siguiente::rendEstCal), "copCal");
  }
  comun::Valor eerRef() const {
    return coeficienteDeRendimiento(*this, this->servicioRef,
                                    rendimientoSiCubre(this->servicioRef, &Siguiente::rendEstRef), "eerRef");
  }

private:
  // The efficiency is read only for a covered service.
  comun::Valor rendimientoSiCubre(const comun::Valor& servicio, comun::Valor (Siguiente::*rendimiento)() const) const {
    return servicio.verdad() ? (this->*rendimiento)() : comun::Valor();
  }
};

// The kind over its next class in the lookup order.
using BombaDeCalorSobreRendimientoConstante = BombaDeCalor<EquipoRendimientoConstante>;
using BombaDeCalorSobreEquipoGeneracion = BombaDeCalor<EquipoGeneracion>;

class BombaDeCalorConocida : public BombaDeCalorSobreRendimientoConstante {
  DECLARAR_MODELO(BombaDeCalorSobreRendimientoConstante)

  static std::shared_ptr<BombaDeCalorConocida> crear(const Argumentos& argumentos = {});
  // `tipo` from the row's kind of equipment, then the known efficiencies' block.
  void importarDeTeskDatosConcretos() override;
};


// A cooling-only unit of a "Gran Terciario" project needs `tipoBombaDeCalor`; elsewhere it is optional,
// and the host's writer refuses a cooling-only unit without it (the installation export reports it).
std::vector<std::string> validarTipoBombaDeCalor(EquipoGeneracion& equipo);

class BombaDeCalorEstimada : public BombaDeCalorSobreEquipoGeneracion {
  DECLARAR_MODELO(BombaDeCalorSobreEquipoGeneracion)

  comun::Valor rendNominalACS, rendNominalCal, rendNominalRef;  // percent
  comun::Valor antiguedad, existenVariosGeneradores, fraccionPotenciaAportada, fraccionPotenciaEntra;
  comun::Valor tipoBombaDeCalor;

  static std::shared_ptr<BombaDeCalorEstimada> crear(const Argumentos& argumentos = {});
  // Mode "Estimado según Instalación"; nominal efficiencies kept, as numbers, for covered services.
  void inicializar(const Argumentos& argumentos) override;

  // rendNominalACS/Cal/Ref, variosGeneradoresCheck, fraccionPotencia, fraccionPotenciaEntrada, tipoBdC;
  // the staging data only for a unit covering heating alone or cooling alone.
  comun::Diccionario getDatosConcretosCalculoPropiedadesTermicas() const;
  std::vector<std::string> validador_rendNominalACS(const modelosBase::OpcionesValidacion& opciones);
  std::vector<std::string> validador_rendNominalCal(const modelosBase::OpcionesValidacion& opciones);
  std::vector<std::string> validador_rendNominalRef(const modelosBase::OpcionesValidacion& opciones);
  std::vector<std::string> validador_fraccionPotenciaAportada(const modelosBase::OpcionesValidacion& opciones);
  std::vector<std::string> validador_fraccionPotenciaEntra(const modelosBase::OpcionesValidacion& opciones);
  std::vector<std::string> validador_tipoBombaDeCalor(const modelosBase::OpcionesValidacion& opciones);

  // The host's answer laid out by covered service: (ACS, Cal, Ref), none where not covered. A unit
  // covering hot water and cooling without heating has no layout: that throws naming it.
  std::vector<comun::Valor> calculoPropiedadesTermicas() const;
  // Its service's slot, none for a service not covered (no calculation then).
  comun::Valor rendEstACS() const override;
  comun::Valor rendEstCal() const override;
  comun::Valor rendEstRef() const override;

  // Type block: [nominal efficiencies ACS, Cal, Ref ("" where not covered)], age flags (one true), the
  // staging triple [existenVariosGeneradores, fraction supplied, entry fraction] for a one-service
  // heating or cooling unit ([false, "1.0", "0.0"] for hot water alone, [] for the rest; an unset
  // fraction is written as the unstaged 1.0 or 0.0), and for a cooling-only unit the kind's position.
  comun::Valor getDatosConcretosParaExportarAAplicacionTesk() const override;
  void importarDeTeskDatosConcretos() override;
};

class BombaDeCalorEstimadaPorCurva : public BombaDeCalorSobreEquipoGeneracion {
  DECLARAR_MODELO(BombaDeCalorSobreEquipoGeneracion)

  comun::Valor potencia, rendNominal, temperatura, factorCargaParcialMinimo, factorCargaParcialMaximo;
  comun::Valor a0, a1, a2, a3;          // part-load curve
  comun::Valor b0, b1, b2, b3, b4, b5;  // curve in indoor and outdoor temperature
  comun::Valor tipoBombaDeCalor;

  static std::shared_ptr<BombaDeCalorEstimadaPorCurva> crear(const Argumentos& argumentos = {});
  // Mode "Estimado según curva de rendimiento"; numeric keywords stored as numbers.
  void inicializar(const Argumentos& argumentos) override;

  // The ten coefficients a0–a3, b0–b5 as "%s" texts.
  comun::Valor getArrayCurvaRendimiento() const;
  // curvaRendimiento, rendNominalPG, factorCargaMinimo, factorCargaMaximo, potNominal,
  // temperaturaAmbienteInt, and tipoBdC for a cooling-only unit.
  comun::Diccionario getDatosConcretosCalculoPropiedadesTermicas() const;
  std::vector<std::string> validador_tipoBombaDeCalor(const modelosBase::OpcionesValidacion& opciones);

  comun::Valor calculoPropiedadesTermicas() const;
  // The same calculation for every covered service, none for the others.
  comun::Valor rendEstACS() const override;
  comun::Valor rendEstCal() const override;
  comun::Valor rendEstRef() const override;

  // Type block: power, nominal efficiency, both part-load factors, temperature, [], the ten curve
  // coefficients and, for a cooling-only unit, the kind's position (read from the block's last item).
  comun::Valor getDatosConcretosParaExportarAAplicacionTesk() const override;
  void importarDeTeskDatosConcretos() override;
};

}  // namespace interfazTesk
