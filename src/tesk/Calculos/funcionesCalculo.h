#pragma once
// Host module Calculos.funcionesCalculo: the luminaire table and the building's mean internal load.

#include "comun/Valor.h"

namespace tesk::Calculos::funcionesCalculo {

// Lamp kind (each first item of listaTipoEquipo) → (typical luminous efficacy a in lm/W, utilisation
// factor b): a × b lumens reach the task per watt. A dictionary shared by the process, as in the host.
const comun::Valor& diccLuminarias();

struct ArgumentosCargasEdificio {
  comun::Valor tipoUso;              // "Intensidad Baja|Media|Alta - 8h|12h|16h|24h"
  comun::Valor potenciaIluminacion;  // W
  comun::Valor area;                 // m² of floor
};

// Mean internal load of a non-residential building over the week, W/m²: sensible occupancy,
// equipment and lighting (potenciaIluminacion / area), each on during the use's hours. A use that is
// not one of the twelve, a lighting power that is no finite number or below 0, or an area that is no
// finite number or not above 0 throws ErrorComplemento naming it.
double calculoCargasEdificio(const ArgumentosCargasEdificio& argumentos);

}  // namespace tesk::Calculos::funcionesCalculo
