#pragma once
// Compone: one layer of a catalogue construction (table "compone"): the construction and the material
// it belongs to, by name, its position and its thickness (m).

#include "comun/Valor.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

class Compone : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  comun::Valor name_cerr, name_mat, orden, espesor;
};

}  // namespace interfazTesk
