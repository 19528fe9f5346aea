#pragma once
// Host module Instalaciones.perfilesTerciario: the characteristic distribution of a season's demand
// over ten load bands (centres 0.05, 0.15 … 0.95) for an HE1 zone and a use. The method is the
// simulator's own (src/tesk/README.md, "Demand profiles").

#include "comun/Valor.h"

namespace tesk::Instalaciones::perfilesTerciario {

// A list of ten shares (floats ≥ 0, summing to 1, never all zero). `zona`: one of the twenty HE1 zones;
// `uso`: "Intensidad Baja|Media|Alta - 8h|12h|16h|24h", "Residencial" or "". Anything else throws
// ErrorComplemento naming it.
comun::Valor PerfilDemandaCalefaccion(const comun::Valor& zona, const comun::Valor& uso);
comun::Valor PerfilDemandaRefrigeracion(const comun::Valor& zona, const comun::Valor& uso);

}  // namespace tesk::Instalaciones::perfilesTerciario
