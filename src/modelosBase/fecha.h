#pragma once
// The date assignment of date fields: the host's "d/m/Y" text into a calendar date.

#include <string_view>

#include "comun/Valor.h"

namespace modelosBase {

// One- or two-digit day and month and a four-digit year joined by "/", naming a real calendar date
// ("5/3/2021", "05/03/2021"). Anything else ("//", "31/4/2024", "5-3-2021") throws
// comun::ErrorComplemento quoting the text.
comun::Valor fechaDeTexto(std::string_view texto);

}  // namespace modelosBase
