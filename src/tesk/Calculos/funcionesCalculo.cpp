#include "tesk/Calculos/funcionesCalculo.h"

#include "comun/Diccionario.h"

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

}  // namespace tesk::Calculos::funcionesCalculo
