#pragma once
// Host module Informes.generadorInforme: the host's own certification report of a rated building, as
// the simulator writes it (plain UTF-8 text: rating letters and values, counts of what it was given).

#include "comun/Valor.h"
#include "tesk/registroLlamadas.h"

namespace tesk::Informes {

// The host's keywords.
struct ArgumentosGeneraInforme {
  comun::Valor filename = comun::Valor("");
  comun::Valor objEdificio;  // a rating object as a host object (datosEdificio module)
  comun::Valor datosAdmin = comun::Valor::lista();
  comun::Valor listadoConjuntosMMUsuario = comun::Valor::lista();
  comun::Valor datosEconomicos = comun::Valor::lista();
  comun::Valor datosConfiguracionInforme = comun::Valor::lista();
};

// Records the call ("GeneraInforme" with a dictionary of the keywords) and writes the report to
// `filename` (a temporary file renamed over it). An empty file name, or a building without results,
// is an ErrorComplemento and writes nothing.
void GeneraInforme(const ArgumentosGeneraInforme& argumentos);

// Every call of the process, in order.
RegistroLlamadas& llamadas();

}  // namespace tesk::Informes
