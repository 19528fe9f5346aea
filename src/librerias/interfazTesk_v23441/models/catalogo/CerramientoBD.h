#pragma once
// CerramientoBD: a catalogue construction (table "cerramiento"). Its thermal transmittance and mass per
// m² are held as the texts the table gives.

#include "comun/Valor.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

class CerramientoBD : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  comun::Valor nombre, transmitanciaTermica, peso;

  // A new registered construction with the map's fields (an unknown one throws).
  static std::shared_ptr<CerramientoBD> crear(const comun::Diccionario& valores = {});
  comun::Diccionario diccionarioTablaSqlite() const override;
  // One construction per row of the table "cerramiento" (NAME, TRANS_TERMICA, PESOM2), values as the
  // table holds them, added to those registered; the whole table is checked first.
  static void cargaTablaDesdeBBDD();
};

}  // namespace interfazTesk
