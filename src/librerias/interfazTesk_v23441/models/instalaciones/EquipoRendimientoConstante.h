#pragma once
// EquipoRendimientoConstante: a generator whose seasonal efficiencies are known (tested or justified),
// one per service in percent. The class of the host's type "Equipo de Rendimiento Constante" and the
// definition mode of every known-value generator.

#include <memory>
#include <string>
#include <vector>

#include "librerias/interfazTesk_v23441/models/instalaciones/EquipoGeneracion.h"

namespace interfazTesk {

class EquipoRendimientoConstante : public EquipoGeneracion {
  DECLARAR_MODELO(EquipoGeneracion)

  comun::Valor rendACSConocido, rendCalConocido, rendRefConocido;

  static std::shared_ptr<EquipoRendimientoConstante> crear(const Argumentos& argumentos = {});
  // Mode "Conocido (Ensayado/justificado)", type "Equipo de Rendimiento Constante"; a known efficiency
  // is kept, as a number, only for a covered service.
  void inicializar(const Argumentos& argumentos) override;

  std::vector<std::string> validador_tipo(const modelosBase::OpcionesValidacion& opciones) override;
  // "{clase}: {nombre}", ASCII only.
  std::string repr() const override;
  // Each known value is required (minimum 0.0) while its service is covered.
  std::vector<std::string> validador_rendACSConocido(const modelosBase::OpcionesValidacion& opciones);
  std::vector<std::string> validador_rendCalConocido(const modelosBase::OpcionesValidacion& opciones);
  std::vector<std::string> validador_rendRefConocido(const modelosBase::OpcionesValidacion& opciones);

  // The stored values, whatever the flags.
  comun::Valor rendEstACS() const override { return rendACSConocido; }
  comun::Valor rendEstCal() const override { return rendCalConocido; }
  comun::Valor rendEstRef() const override { return rendRefConocido; }
  // "%s" texts of the covered services' values, never rounded; "" for the others.
  comun::Valor getArrayRendimientosEstacionales() const override;

  // Type block: the three known efficiencies (ACS, Cal, Ref), each "%s" while its service is covered,
  // "" otherwise; only the covered ones are read back.
  comun::Valor getDatosConcretosParaExportarAAplicacionTesk() const override;
  void importarDeTeskDatosConcretos() override;

private:
  std::vector<std::string> validadorConocido(const char* campo, const comun::Valor& servicio);
};

}  // namespace interfazTesk
