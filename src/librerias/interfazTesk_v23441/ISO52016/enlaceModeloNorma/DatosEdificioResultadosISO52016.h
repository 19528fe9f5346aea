#pragma once
// DatosEdificioResultadosISO52016: the results record of an ISO 52016 calculation. Built from the
// yearly gross heating and cooling needs (kWh/m²·year), it runs the host's indicator chain on them at
// once: hot-water demand, net demands, generators (with reference generators for what the building's
// leave uncovered and the ambient heat of heat pumps), lighting, fans, pumps, towers, contributions,
// totals and the contributions' renewable primary energy.

#include <memory>
#include <string>

#include "tesk/datosEdificioResultados.h"

namespace interfazTesk::iso52016 {

class CalculoISO52016h;

class DatosEdificioResultadosISO52016 : public tesk::datosEdificioResultados {
public:
  // A failing step of the chain throws ErrorComplemento naming the step (nothing is kept silently).
  DatosEdificioResultadosISO52016(std::shared_ptr<const tesk::DatosIniciales> datosIniciales,
                                  std::shared_ptr<const tesk::DatosGlobales> datosGlobales, double ddaBrutaCal = 0.0,
                                  double ddaBrutaRef = 0.0);

  double ddaBrutaCal() const { return numero("ddaBrutaCal"); }
  double ddaBrutaRef() const { return numero("ddaBrutaRef"); }
  // The hourly model the needs came from (hourly calculation only).
  std::shared_ptr<CalculoISO52016h> instanciaCalculo;

  void calculoIndicadoresEnergeticos();
  // Generators of a service, heating and cooling completed by a reference generator.
  void calculoEquiposGeneracion(double dda, const tesk::ListadoEquiposGeneracion& instalacion,
                                const std::string& servicio) override;
  // A deep copy of the list with a reference generator ("Gas Natural" 92 % for "Cal", "Electricidad"
  // 260 % otherwise) for the floor area the list leaves uncovered.
  std::shared_ptr<tesk::ListadoEquiposGeneracion> getInstalacionConReferencia(
      const std::string& tipo, const tesk::ListadoEquiposGeneracion& instalacionEdificio) const;
  // Adds the contributions' net energy taken from the environment, when positive, to enPrim and enPrimRen.
  void correcionEnergiaPrimariaRenovableYTotalDeLasContribuciones();

  // Host steps this record does not offer: each throws with its text.
  [[noreturn]] void calculoDdasBrutas() const;
  [[noreturn]] void calculoDdasBrutasPorVentilacion() const;
  [[noreturn]] void calculoExperimentoFinal() const;
};

}  // namespace interfazTesk::iso52016
