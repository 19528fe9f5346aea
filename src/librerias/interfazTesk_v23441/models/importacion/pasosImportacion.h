#pragma once
// The steps of a Quil import, in the order the walk runs them.

#include "librerias/interfazTesk_v23441/models/importacion/ContextoImportacion.h"

namespace interfazTesk::importacion {

// Project fields (programme, province, locality), the four records, then the remaining project fields.
void importarDatosProyecto(ContextoImportacion& contexto);

}  // namespace interfazTesk::importacion
