#pragma once
// The sample house's measure set: external insulation of the façades and new windows facing north and
// south, as the add-on writes them to the host, with their cost rows.

#include "comun/Valor.h"

namespace tesk::muestra {

// The host list of measure sets (one grupoMedidasMejora, not yet rated).
comun::Valor conjuntosMedidasMuestra();
// The cost rows of its measures (item 2 of the economic-analysis data).
comun::Valor costesMedidasMuestra();

}  // namespace tesk::muestra
