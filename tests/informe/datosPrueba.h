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

}  // namespace pruebasInforme
