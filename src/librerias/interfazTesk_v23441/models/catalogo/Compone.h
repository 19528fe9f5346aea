#pragma once
// Compone: one layer of a catalogue construction (table "compone"): the construction and the material
// it belongs to, by name, its position and its thickness (m).

#include "comun/Valor.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

class Compone : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  comun::Valor name_cerr, name_mat, orden, espesor;

  // A new registered layer with the map's fields (an unknown one throws). A map that is not empty
  // must name both the construction and the material, which become cp1252 byte texts: a character
  // cp1252 lacks throws naming the field.
  static std::shared_ptr<Compone> crear(const comun::Diccionario& valores = {});
  comun::Diccionario diccionarioTablaSqlite() const override;
  // The construction, the material and the position: two layers of one material are two rows.
  std::optional<comun::Diccionario> claveTablaSqlite() const override;
  // One layer per row of the table "compone" (NAME_CERR, NAME_MAT, ORDEN, THICKNESS), names as the
  // table holds them, added to those registered; the whole table is checked first.
  static void cargaTablaDesdeBBDD();
};

}  // namespace interfazTesk
