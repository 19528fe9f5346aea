#pragma once
// GrupoMaterial: a group of catalogue materials (table "grupo"), with the image that represents it.
// Its materials are the reverse list "materiales" (Material::grupo).

#include "comun/Valor.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

class GrupoMaterial : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  comun::Valor imagen, nombre, tipo;

  // A new registered group with the map's fields (an unknown one throws).
  static std::shared_ptr<GrupoMaterial> crear(const comun::Diccionario& valores = {});
  comun::Diccionario diccionarioTablaSqlite() const override;
  std::optional<comun::Diccionario> claveTablaSqlite() const override;
  // One group per row of the table "grupo" (NAME, IMAGE, TYPE), added to those registered; the whole
  // table is checked before any group is made.
  static void cargaTablaDesdeBBDD();
};

}  // namespace interfazTesk
