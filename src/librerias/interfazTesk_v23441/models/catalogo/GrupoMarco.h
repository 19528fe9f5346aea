#pragma once
// GrupoMarco: a group of catalogue frames (table "grupoMarco"). Field names are the table's columns.

#include "comun/Valor.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

class GrupoMarco : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  // The row of the same NAME.
  std::optional<comun::Diccionario> claveTablaSqlite() const override {
    return comun::Diccionario{{"NAME", NAME}};
  }

  comun::Valor NAME, TYPE;
};

}  // namespace interfazTesk
