#pragma once
// CerramientoBD: a catalogue construction (table "cerramiento"). Its thermal transmittance and mass per
// m² are held as the texts the table gives.

#include "comun/Valor.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

class CerramientoBD : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  comun::Valor nombre, transmitanciaTermica, peso;
};

}  // namespace interfazTesk
