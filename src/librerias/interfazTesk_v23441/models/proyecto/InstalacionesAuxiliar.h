#pragma once
// InstalacionesAuxiliar: base of the project and of the installations measure, which share through it
// the queries on their list of installations. No field, no registry of its own: used only as a base.

#include "modelosBase/Model.h"

namespace interfazTesk {

class InstalacionesAuxiliar : public modelosBase::Model {
  DECLARAR_MODELO(Model)
};

}  // namespace interfazTesk
