#pragma once
// Host module Calculos.funcionIluminacionNatural: daylight available to a lighting installation and
// the power factor of its daylight-regulated area. The method is the simulator's own
// (src/tesk/README.md, "Daylight").

#include "comun/Valor.h"

namespace tesk::Calculos::funcionIluminacionNatural {

// Solar radiation (kWh per m² of `areaInst` and year) entering through the openings of `listadoHuecos`
// (host opening objects) whose `subgrupo` is the zone `zonaInst` ("Edificio Objeto": every opening):
// Σ area × (1 − frame share) × glazing g × the year's irradiation on the opening's orientation, in the
// reference climate of the HE1 zone of the project open in the main window. 0.0 without openings.
comun::Valor calculoRadiacionSolarHuecosParaIluminacion(const comun::Valor& listadoHuecos,
                                                        const comun::Valor& areaInst,
                                                        const comun::Valor& zonaInst);

// Power factor f in (0, 1] of the regulated area: 1 − s, the saving s growing with the radiation and
// shrinking with the illuminance kept and the share of the use's hours without daylight.
comun::Valor fraccionamientoConsumo(const comun::Valor& perfilDeUso, const comun::Valor& iluminancia,
                                    const comun::Valor& radiacion);

}  // namespace tesk::Calculos::funcionIluminacionNatural
