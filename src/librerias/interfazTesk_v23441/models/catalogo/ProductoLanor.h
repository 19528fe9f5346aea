#pragma once
// ProductoLanor: an insulation product of one manufacturer's catalogue (table "productosLanor"). Field
// names are the table's columns.

#include "comun/Valor.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

class ProductoLanor : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  // The row of the same NAME.
  std::optional<comun::Diccionario> claveTablaSqlite() const override {
    return comun::Diccionario{{"NAME", NAME}};
  }

  comun::Valor NAME, DESCRIPCION, DENSIDAD, CONDUCTIVIDAD, ESPESOR, TYPE;
};

}  // namespace interfazTesk
