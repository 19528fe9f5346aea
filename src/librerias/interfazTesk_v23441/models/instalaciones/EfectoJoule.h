#pragma once
// The Joule-effect kind `EfectoJoule` (electric resistance heating, electricity only, type "Efecto
// Joule") and its generators EfectoJouleEstimada (from a nominal efficiency) and EfectoJouleConocida
// (known efficiencies).

#include <memory>
#include <string>
#include <vector>

#include "librerias/interfazTesk_v23441/models/instalaciones/EquipoRendimientoConstante.h"

namespace interfazTesk {

// Descriptor of the kind: a registry of its own, the electricity-only fuel and the type check.
const modelosBase::Clase& claseEfectoJoule();

// The fuel of the electric kinds: "Electricidad" only, and by default.
modelosBase::DefinicionCampo combustibleElectrico();

template <class Siguiente>
class EfectoJoule : public Siguiente {
public:
  using Siguiente::Siguiente;

  // The type is "Efecto Joule" whatever keyword was given.
  void inicializar(const Argumentos& argumentos) override {
    Siguiente::inicializar(argumentos);
    this->tipo = comun::Valor("Efecto Joule");
  }
  std::vector<std::string> validador_tipo(const modelosBase::OpcionesValidacion&) override {
    if (this->tipo == comun::Valor("Efecto Joule")) return {};
    return this->mensajeTipo();
  }
};

// The kind over its next class in the lookup order.
using EfectoJouleSobreEquipoGeneracion = EfectoJoule<EquipoGeneracion>;
using EfectoJouleSobreRendimientoConstante = EfectoJoule<EquipoRendimientoConstante>;

class EfectoJouleEstimada : public EfectoJouleSobreEquipoGeneracion {
  DECLARAR_MODELO(EfectoJouleSobreEquipoGeneracion)

  comun::Valor rendNominal;  // percent
  // Plain attributes: per-service nominal efficiencies a document may give; none until set.
  comun::Valor rendNominalCal, rendNominalACS, rendNominalRef;

  static std::shared_ptr<EfectoJouleEstimada> crear(const Argumentos& argumentos = {});
  // Mode "Estimado según Instalación"; `rendNominal` is stored as a number.
  void inicializar(const Argumentos& argumentos) override;

  comun::Diccionario getDatosConcretosCalculoPropiedadesTermicas() const;
  // The host's seasonal efficiency for a covered service, "" otherwise; never one for cooling.
  comun::Valor rendEstACS() const override;
  comun::Valor rendEstCal() const override;
  comun::Valor rendEstRef() const override { return comun::Valor(""); }
  comun::Valor calculoPropiedadesTermicas() const;

  // Type block: [nominal efficiency in the ACS and Cal places of the covered services, "" for cooling],
  // constant age flags [false, false, true], and for a one-service kind the staging triple
  // [false, "1.0", "0.0"] (an empty list for the others). Only the efficiency is read back: from the
  // ACS place, then from the Cal place, as the services say. `tipo` stays "Efecto Joule".
  comun::Valor getDatosConcretosParaExportarAAplicacionTesk() const override;
  void importarDeTeskDatosConcretos() override;
};

class EfectoJouleConocida : public EfectoJouleSobreRendimientoConstante {
  DECLARAR_MODELO(EfectoJouleSobreRendimientoConstante)

  static std::shared_ptr<EfectoJouleConocida> crear(const Argumentos& argumentos = {});
};

}  // namespace interfazTesk
