#include "tesk/Calculos/funcionesCalculo.h"

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "tesk/Calculos/motorCalificacion.h"
#include "tesk/datosEdificio.h"

namespace tesk::Calculos::funcionesCalculo {

using comun::Valor;

const Valor& diccLuminarias() {
  // Efficacies: mid values of the ranges of the table of lighting technologies of the Wikipedia article
  // "Luminous efficacy" (CC BY-SA); utilisation factor: the simulator's own (src/tesk/README.md).
  constexpr double kUtilizacion = 0.5;
  static const Valor dicc = [] {
    comun::Diccionario d;
    const std::pair<const char*, double> eficacias[] = {
        {"Incandescentes halógenas", 20.0},  {"Fluorescencia lineal de 26 mm", 80.0},
        {"Fluorescencia lineal de 16 mm", 90.0}, {"Fluorescencia compacta", 60.0},
        {"Sodio Blanco", 50.0},               {"Vapor de Mercurio", 50.0},
        {"Halogenuros metálicos", 85.0},      {"Inducción", 75.0},
        {"LED", 100.0}};
    for (const auto& [lampara, eficacia] : eficacias)
      d.asignar(Valor(lampara), Valor::tupla({Valor(eficacia), Valor(kUtilizacion)}));
    return Valor::diccionario(std::move(d));
  }();
  return dicc;
}

std::array<double, 3> calculoDdaBrutaACS(const Valor& Q_ACS, const ListadoEquiposGeneracion&, const Valor&,
                                         const Valor& area) {
  if (!Q_ACS.esNumero()) throw comun::ErrorComplemento("calculoDdaBrutaACS: Q_ACS no es un número: " + Q_ACS.repr());
  if (!area.esNumero() || area.numero() <= 0.0)
    throw comun::ErrorComplemento("calculoDdaBrutaACS: la superficie debe ser un número mayor que 0: " + area.repr());
  const double dda = motorCalificacion::demandaBrutaACS(Q_ACS.numero()) / area.numero();
  return {dda, dda, 0.0};
}

double coeficienteDePasoEmisiones(const std::string& combustible, const std::string& provincia, bool) {
  return motorCalificacion::factores(combustible, motorCalificacion::regionElectrica(provincia)).co2;
}

std::array<double, 3> coeficienteDePasoEnergiaPrimaria(const std::string& combustible, const std::string& provincia,
                                                       bool) {
  const auto f = motorCalificacion::factores(combustible, motorCalificacion::regionElectrica(provincia));
  return {f.fpNoRenovable + f.fpRenovable, f.fpRenovable, f.fpNoRenovable};
}

}  // namespace tesk::Calculos::funcionesCalculo
