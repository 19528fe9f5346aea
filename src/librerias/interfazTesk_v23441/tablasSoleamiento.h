#pragma once
// Fixed solar data of the 2020 building code's solar-control check.

#include "comun/Valor.h"

namespace interfazTesk::tablasSoleamiento {

// Solar irradiation accumulated over July (kWh/m²) by climate zone and orientation: a dict from the 33
// zone texts ("A1" … "E1c", "alpha1" … "alpha4") to a dict from the nine orientations ("Este", "NE",
// "NO", "Norte", "Oeste", "SE", "SO", "Sur", "Techo") to a float. Built once; read with
// dicc().en(…), so that a zone or orientation it does not hold throws.
const comun::Valor& diccionarioIrradiacionJulio();

}  // namespace interfazTesk::tablasSoleamiento
