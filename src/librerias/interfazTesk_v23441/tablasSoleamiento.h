#pragma once
// Fixed solar data of the 2020 building code's solar-control check.

#include <string>

#include "comun/Valor.h"

namespace interfazTesk::tablasSoleamiento {

// Solar irradiation accumulated over July (kWh/m²) by climate zone and orientation: a dict from the 33
// zone texts ("A1" … "E1c", "alpha1" … "alpha4") to a dict from the nine orientations ("Este", "NE",
// "NO", "Norte", "Oeste", "SE", "SO", "Sur", "Techo") to a float. Built once; read with
// dicc().en(…), so that a zone or orientation it does not hold throws.
const comun::Valor& diccionarioIrradiacionJulio();

// Total solar energy transmittance of a glazing with its blind lowered, by the glazing's U (W/m²K,
// classes split at 5.0, 2.5 and 1.8, each bound in the lower class) and the blind's colour ("blanco",
// "pastel", "oscuro", "negro"). Any other colour throws ErrorComplemento naming it.
double transmitanciaTotalDeEnergiaSolarAcristalamientosConPersianas(double U, const std::string& color = "blanco");

}  // namespace interfazTesk::tablasSoleamiento
