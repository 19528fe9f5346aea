#pragma once
// The report's data (modeloComplemento/registrosInforme.h): their JSON form, which the fixtures of the
// report's tests are written in, and the one check that every reader of the report can rely on.

#include <nlohmann/json.hpp>

#include "modeloComplemento/registrosInforme.h"

namespace generadorInforme {

// Throws comun::ErrorComplemento naming the path of the first fault: a level without measures, a
// separate set with a null indicator or percentage, a final-energy service without "Electricidad"
// or "GasNatural", a saving that lacks a service or vector of the level's final energy.
void validar(const Datos& datos);

// The JSON form: objects for the records and mappings (level and measure keys as number texts),
// [name, {"listadoMedidas": {key: measure}, "nivel": key}] pairs for the separate sets ("nivel" left
// out when the set is no level's), the chart as {"calificadas": [[price, saving]…], "niveles": three
// [price, saving] or null} (left out without one). Reading throws
// comun::ErrorComplemento naming the path of a missing or ill-typed entry, a null where a number is
// required, a key that is no number or repeats one, and whatever `validar` refuses.
Datos datosDeJson(const nlohmann::ordered_json& j);
nlohmann::ordered_json aJson(const Datos& datos);

}  // namespace generadorInforme
