#pragma once
// The host's structures of a blank project: what its panels and main window hold before anything is
// entered. Each call gives new objects.

#include <vector>

#include "comun/Valor.h"

namespace tesk {

// 26 empty texts, an empty list of cadastral references at position 15.
comun::Valor datosAdminEnBlanco();
// 21 empty texts, except False at 11 and 14 and [False, "", ""] (air-tightness test) at 13.
comun::Valor datosGenEnBlanco();
// Opaque elements, openings, thermal bridges, zones: four empty lists.
comun::Valor datosEnvolventeEnBlanco();
// Twelve empty installation lists.
comun::Valor datosInstalacionesEnBlanco();
// General section (empty list), ten empty price texts, cost table (empty list).
comun::Valor datosAnalisisEnBlanco();
// Three set names, comments, documentation, then report date and visit date as three empty texts each.
comun::Valor configuracionInformeEnBlanco();

// The fourteen records of a blank project file, version text empty.
std::vector<comun::Valor> registrosEnBlanco();

}  // namespace tesk
