#pragma once
// The host's fuel codes and the fuel names shown to users.

#include "comun/Diccionario.h"

namespace interfazTesk {

// Eight entries, host fuel code → name shown (Unicode texts), in the host's order of fuels.
const comun::Diccionario& diccCombustibles();

}  // namespace interfazTesk
