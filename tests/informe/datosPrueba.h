#pragma once
// The report data fixtures of tests/informe/datos.

#include <fstream>
#include <string>

#include "informe/datosInforme.h"

namespace pruebasInforme {

inline generadorInforme::Datos datosPrueba(const std::string& archivo = "datosInforme.json") {
  std::ifstream f(std::string(ORVEL_PRUEBAS_INFORME) + "/datos/" + archivo);
  return generadorInforme::datosDeJson(nlohmann::ordered_json::parse(f));
}

// The full fixture with `n` more opaque elements, windows and bridges, named "Fachada añadido i",
// "Ventana añadido i" and "Pilar añadido i", in the building before the works and in every level
// (element i is missing before when i % 3 == 0, its U and ψ go from 1.2 to 0.3 when i % 3 == 2;
// before the works a window's U is 3.1, a bridge's ψ 0.7; every bridge is 2.5 m long).
inline generadorInforme::Datos conElementosAnadidos(int n) {
  generadorInforme::Datos d = datosPrueba("informeCompleto.json");
  for (int i = 0; i < n; ++i) {
    const std::string sufijo = " añadido " + std::to_string(i);
    auto& original = d.datosEdificioOriginal;
    if (i % 3) {
      original.listadoCerramientos.poner("Fachada" + sufijo, {"Fachada", 1.2});
      original.listadoHuecos.poner("Ventana" + sufijo, {"Fachada" + sufijo, 3.1});
      original.listadoPT.poner("Pilar" + sufijo, {"Fachada" + sufijo, 0.7, 2.5});
    }
    const double u = i % 3 == 2 ? 0.3 : 1.2;
    for (auto& [_, nivel] : d.diccEscenarios) {
      nivel.listadoCerramientos.poner("Fachada" + sufijo, {"Fachada", u});
      nivel.listadoHuecos.poner("Ventana" + sufijo, {"Fachada" + sufijo, u});
      nivel.listadoPT.poner("Pilar" + sufijo, {"Fachada" + sufijo, u, 2.5});
    }
  }
  return d;
}

}  // namespace pruebasInforme
