#pragma once
// Host module moduloXML.escribirXML: the certification XML document of a rated building, a small
// document of the simulator's own (procedure, rating letters and values, counts of what it was given).

#include "comun/Valor.h"
#include "tesk/registroLlamadas.h"

namespace tesk::moduloXML {

// The host's keywords.
struct ArgumentosEscribirXML {
  comun::Valor filename = comun::Valor("");
  comun::Valor objEdificio;  // a rating object as a host object (datosEdificio module)
  comun::Valor datosAdmin = comun::Valor::lista();
  comun::Valor listadoConjuntosMMUsuario = comun::Valor::lista();
  comun::Valor datosConfiguracionInforme = comun::Valor::lista();
  comun::Valor tipoProcedimiento = comun::Valor("");
};

// Records the call ("escribirXML" with a dictionary of the keywords) and writes the document to
// `filename` (a temporary file renamed over it). An empty file name, or a building without results,
// is an ErrorComplemento and writes nothing.
void escribirXML(const ArgumentosEscribirXML& argumentos);

// Every call of the process, in order.
RegistroLlamadas& llamadas();

}  // namespace tesk::moduloXML
