#pragma once
// Measures rated through the host without keeping anything: a temporary host set of the base
// building holding the entries given, rated by the engine and then dropped. Used by the report's
// data and by the scenario generation.

#include <string>

#include "comun/Valor.h"

namespace externos::calificacionTemporal {

// A host value as text (byte texts decoded, none as "").
std::string texto(const comun::Valor& v);
// A host value as a number; 0.0 when it is none.
double numero(const comun::Valor& v);
// A host object's attribute; a missing one throws ErrorComplemento naming it.
const comun::Valor& atributo(const comun::Valor& objeto, const char* nombre);

// A rated host measure set: its improved building's results and envelope.
struct Grupo {
  comun::Valor objeto;
  double dato(const std::string& campo) const;
  std::string nota(const std::string& campo) const;
};

// The envelope entries and the installations entry (a host set's [name, lists, flag]; none: no new
// installations) rated together on `original` (the base building's rating object). A building the
// engine refuses throws ErrorComplemento naming `nombre` and the engine's warning.
Grupo calificar(const comun::Valor& original, const std::string& nombre, comun::Lista envolvente,
                comun::Valor instalaciones = comun::Valor());

// Reduction in %: 100·(base − después)/base; 0.0 when the base is 0 or less.
double reduccion(double base, double despues);

}  // namespace externos::calificacionTemporal
