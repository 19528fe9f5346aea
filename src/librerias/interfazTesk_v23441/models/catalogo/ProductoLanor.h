#pragma once
// ProductoLanor: an insulation product of one manufacturer's catalogue (table "productosLanor"). Field
// names are the table's columns.

#include "comun/Valor.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

class ProductoLanor : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  comun::Valor NAME, DESCRIPCION, DENSIDAD, CONDUCTIVIDAD, ESPESOR, TYPE;
};

}  // namespace interfazTesk
