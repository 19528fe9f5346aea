#pragma once
// GrupoMaterial: a group of catalogue materials (table "grupo"), with the image that represents it.
// Its materials are the reverse list "materiales" (Material::grupo).

#include "comun/Valor.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

class GrupoMaterial : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  comun::Valor imagen, nombre, tipo;
};

}  // namespace interfazTesk
