#pragma once
// Host module Instalaciones.funcionCalculoRendimientoEstacional: the seasonal efficiency of an estimated
// generator, in percent. The method is the simulator's own (src/tesk/README.md, "Seasonal efficiency").

#include <string_view>

#include "comun/Diccionario.h"
#include "comun/Valor.h"

namespace tesk::Instalaciones::funcionCalculoRendimientoEstacional {

// Keyword arguments only: zonaHE1, programa, tipoEdificio, tipoInstalacion, modoDefinicion, tipoEquipo,
// combustible and exactly the data of the generator's family. Gives one number, or, for an estimated
// heat pump that does not cover hot water alone, a list with one value per covered service (ACS, Cal,
// Ref order). An unknown keyword, a missing one, an unsupported family or service, or a value out of
// range throws ErrorComplemento naming it.
comun::Valor calculoRendimientoMedioEstacional(const comun::Diccionario& argumentos);

// Seasonal outdoor means (°C) of an HE1 zone, from the mean degree days of the shipped locality table:
// winter (October–May) over the municipalities of the zone's winter letter, summer (June–September) over
// those of its summer number, and the whole year weighted by days. A zone of no letter or number of the
// table throws.
struct TemperaturasExteriores {
  double invierno, verano, anual;
};
TemperaturasExteriores temperaturasExteriores(std::string_view zonaHE1);

// The factor by which the calculation turns the nominal efficiency of an estimated heat pump of kind
// `tipoBdC` ("Aire-Aire"…, "" as "Aire-Aire") in zone `zonaHE1` for `servicio` into its seasonal one, as a
// single generator (f = 1, the most it gives): the Carnot ratio of the season to the rating point. An
// unknown kind or zone throws.
enum class ServicioBomba { ACS, Cal, Ref };
double factorEstacionalBombaDeCalor(ServicioBomba servicio, std::string_view tipoBdC, std::string_view zonaHE1);

// The largest nominal efficiency, whole percent, that such a heat pump takes: the most whose seasonal
// value this calculation keeps within a heat pump's bound (comun/rendimientoGenerador.h), which the
// rating holds the host's generators to.
double rendimientoNominalMaximoBombaDeCalor(ServicioBomba servicio, std::string_view tipoBdC, std::string_view zonaHE1);

}  // namespace tesk::Instalaciones::funcionCalculoRendimientoEstacional
