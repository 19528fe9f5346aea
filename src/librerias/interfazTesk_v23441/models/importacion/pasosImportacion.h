#pragma once
// The steps of a Quil import, in the order the walk runs them.

#include <string>

#include "librerias/interfazTesk_v23441/models/importacion/ContextoImportacion.h"

namespace interfazTesk::importacion {

// Project fields (programme, province, locality), the four records, then the remaining project fields.
void importarDatosProyecto(ContextoImportacion& contexto);
// One zone per gbXML Space, known afterwards by the Space's id.
void importarZonas(ContextoImportacion& contexto);
// One opaque element per gbXML Construction, from the first Surface of that construction that fits a
// family; known afterwards by the construction's id.
void importarCerramientos(ContextoImportacion& contexto);

// Openings with their solar-control devices.
void importarHuecos(ContextoImportacion& contexto);
// Thermal bridges, then shadow patterns: a failing entry is left out with a notice.
void importarPuentesTermicos(ContextoImportacion& contexto);
void importarPatronesSombra(ContextoImportacion& contexto);
// Generators of the hydronic loops, with their tanks.
void importarGeneradores(ContextoImportacion& contexto);
// Lighting systems, primary-air units, fans and pumps.
void importarAuxiliares(ContextoImportacion& contexto);
// Last: every installation element of the two documents that no step dealt with, named in a notice
// with the reason it was left out.
void avisarInstalacionesNoImportadas(ContextoImportacion& contexto);

// Why a Quil generator that no gbXML equipment brought in was left out: its class, or no equipment of
// a loop has its id.
std::string motivoGeneradorNoImportado(const ContextoImportacion& contexto, const Elemento& gemelo);

}  // namespace interfazTesk::importacion
