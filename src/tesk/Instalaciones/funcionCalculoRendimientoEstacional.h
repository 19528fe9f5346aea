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

}  // namespace tesk::Instalaciones::funcionCalculoRendimientoEstacional
