#pragma once
// The ISO 52016 records module: calendar and climate reference data, loaded once from the fixtures.

#include <vector>

#include "librerias/interfazTesk_v23441/ISO52016/agendasUso.h"
#include "librerias/interfazTesk_v23441/ISO52016/tablasMeteo.h"
#include "modelosBase/Clase.h"

namespace interfazTesk::iso52016 {

// The module's record classes in declaration order.
const std::vector<const modelosBase::Clase*>& clasesDelModulo();

// Builds the records of the lists: calendars, annual periods, daily periods, climates, monthly series,
// then links each climate's series to their monthly records (a key without record gives nothing).
// A list that is no list, a row without "pk" or "fields", or a row lacking a field throws
// ErrorComplemento naming list, position and field; the five registries are then left empty.
void cargarRegistros(const AgendasUso& agendas, const TablasMeteo& tablas);

// Loads the module once per process from the installation's fixtures (agendasUso, tablasMeteo). A
// failure throws, leaves the registries empty, and the next call tries again.
void cargar();

}  // namespace interfazTesk::iso52016
