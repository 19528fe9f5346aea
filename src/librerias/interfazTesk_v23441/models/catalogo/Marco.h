#pragma once
// Marco: a catalogue frame (table "marco"). Field names are the table's columns; GRUPO names its group
// as text.

#include "comun/Valor.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

class Marco : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  comun::Valor NAME, GRUPO, ABSORTIVIDAD, UMARCO, TYPE;
};

}  // namespace interfazTesk
