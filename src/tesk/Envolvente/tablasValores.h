#pragma once
// The simulator's value tables of the envelope: U (W/m²K) and mass (kg/m²) of an element from its
// kind, case, the caller's input list and the mode ("Por defecto" or "Estimado"). Each kind's tables
// live in their own source file; tablasValores() picks them by kind. Sources and assumptions are in
// src/tesk/README.md.

#include "comun/Valor.h"
#include "tesk/Envolvente/modulosEnvolvente.h"

namespace tesk::Envolvente::tablasValores {

// A combination the tables do not hold fails with an error naming kind, case and mode. Kind "Hueco"
// (no case, data (glazing type, frame type), no mode) gives the glazing's U and solar factor of the
// opening table (tablasValoresHueco.h).
RegistroValores tablasValores(const comun::Valor& tipo, const comun::Valor& caso, const comun::Valor& datos,
                              const comun::Valor& modo);

// Opaque elements: "Fachada", "Cubierta", "Suelo", "Particion".
RegistroValores tablasOpacos(const std::string& tipo, const std::string& caso, const comun::Valor& datos,
                             const std::string& modo);

}  // namespace tesk::Envolvente::tablasValores
