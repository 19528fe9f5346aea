#pragma once
// Host module Calculos.funcionesCalculo: the luminaire table.

#include "comun/Valor.h"

namespace tesk::Calculos::funcionesCalculo {

// Lamp kind (each first item of listaTipoEquipo) → (typical luminous efficacy a in lm/W, utilisation
// factor b): a × b lumens reach the task per watt. A dictionary shared by the process, as in the host.
const comun::Valor& diccLuminarias();

}  // namespace tesk::Calculos::funcionesCalculo
