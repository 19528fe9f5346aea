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

// Seasonal outdoor means (°C) of an HE1 zone, from the degree days of the zone's municipalities in the
// shipped locality table: winter (October–May), summer (June–September) and the whole year.
struct TemperaturasExteriores {
  double invierno, verano, anual;
};
TemperaturasExteriores temperaturasExteriores(std::string_view zonaHE1);

}  // namespace tesk::Instalaciones::funcionCalculoRendimientoEstacional
