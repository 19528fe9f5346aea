#pragma once
// LocalidadTesk: one municipality of the host's locality table, with its climate zones under the
// three classifications the host uses. Holds only the municipalities whose zones are known: those of
// the host's table. Filled once, when the module loads; the reset of the model registries leaves it.

#include <string>

#include "comun/Valor.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

class LocalidadTesk : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  comun::Valor nombre, HE1, HE4, NBE, provincia;

  // "Municipio: {0}" with the name, keeping only its ASCII characters ("Municipio: Alcal de Henares").
  std::string repr() const override;

  // One record per municipality of the host's table (instanciaClaseLocalizacionTesk().listadoGeneral()).
  static void create();
  // The same from a given table: a sequence of [province, [row, …]], each row [name, HE1, NBE, HE4, …].
  // Within a province the first row of a name wins; values are taken as given. A row shorter than four
  // items throws, after the records made so far.
  static void create(const comun::Valor& listadoGeneral);
};

}  // namespace interfazTesk
