#pragma once
// Vidrio: a catalogue glazing (table "vidrio"). Field names are the table's columns; GRUPO names its
// group as text.

#include "comun/Valor.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

class Vidrio : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  // The row of the same NAME.
  std::optional<comun::Diccionario> claveTablaSqlite() const override {
    return comun::Diccionario{{"NAME", NAME}};
  }

  comun::Valor NAME, GRUPO, FACTORSOLAR, UVIDRIO, TYPE;
};

}  // namespace interfazTesk
