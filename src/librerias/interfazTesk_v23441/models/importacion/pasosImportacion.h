#pragma once
// The steps of a Quil import, in the order the walk runs them.

#include "librerias/interfazTesk_v23441/models/importacion/ContextoImportacion.h"

namespace interfazTesk::importacion {

// Project fields (programme, province, locality), the four records, then the remaining project fields.
void importarDatosProyecto(ContextoImportacion& contexto);

// Openings with their solar-control devices.
void importarHuecos(ContextoImportacion& contexto);
// Thermal bridges, then shadow patterns: a failing entry is left out with a notice.
void importarPuentesTermicos(ContextoImportacion& contexto);
void importarPatronesSombra(ContextoImportacion& contexto);
// Generators of the hydronic loops, with their tanks.
void importarGeneradores(ContextoImportacion& contexto);
// Lighting systems, primary-air units, fans and pumps.
void importarAuxiliares(ContextoImportacion& contexto);

}  // namespace interfazTesk::importacion
