#pragma once
// What a filling of the bridge from a host calculation object takes besides the object (the given
// lists are kept, not copied). Tesk::ArgumentosImportacion is this type.

#include "comun/Valor.h"

namespace interfazTesk {

struct ArgumentosImportacionTesk {
  comun::Valor listadoConjuntosMM = comun::Valor::lista();
  comun::Valor datosAnalisisEconomico = comun::Valor::lista();
  comun::Valor versionTesk = comun::Valor("");
};

}  // namespace interfazTesk
