#pragma once
// DatosGenerales: the general data of the building (code in force when it was built, mass of the
// internal partitions, air-tightness test, photo and site plan, year of construction, location off the
// peninsula); the project's "datosGenerales".

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "comun/Valor.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

class Proyecto;

class DatosGenerales : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  modelosBase::Relacion<Proyecto> proyecto;
  comun::Valor normativaVigente, masaParticiones;
  comun::Valor blowerDoorTestCheck, blowerDoorTestQ50, blowerDoorTestN;  // air-tightness test: made, q50 (l/s), n
  comun::Valor imagen, plano;                                            // photo and site plan
  comun::Valor anyoConstruccion;                                         // a text
  comun::Valor extrapeninsular;

  comun::Valor datosOriginalTesk;  // the host array the record is read from

  // Without a host array the record keeps a blank one of its own (26 empty texts, an empty list at 15).
  static std::shared_ptr<DatosGenerales> crear(std::optional<comun::Valor> datosOriginalTesk = std::nullopt);

  // Throws comun::ErrorComplemento naming the position and item when `datos` is no general-data list:
  // fewer than 21 items, a number position (6 to 9, 16) that is no number or point-decimal text, an
  // air-tightness test (13) that is no list of one item (three when the test was made).
  static void comprobarListaHost(const comun::Valor& datos);
  // The record's positions of datosOriginalTesk (0, 10, 11, 13, 17 to 19), as they are; q50 and n only
  // when the test was made (none otherwise). Checks the whole list first.
  void importarDeTesk();
  // A new 21-item general-data list from the project and the record. A locality of the host's table
  // gives the project that locality's climate zones.
  comun::Valor exportarAAplicacionTesk();

  // Photo and site plan: "El campo es obligatorio" when empty and required, by the check's option of
  // the field's name ("required") or else by the declaration.
  std::vector<std::string> validador_imagen(const modelosBase::OpcionesValidacion& opciones);
  std::vector<std::string> validador_plano(const modelosBase::OpcionesValidacion& opciones);
  // Air-tightness values, checked only when the test was made: a number (whole numbers too, a truth
  // value not), then the declared minimum.
  std::vector<std::string> validador_blowerDoorTestQ50(const modelosBase::OpcionesValidacion& opciones);
  std::vector<std::string> validador_blowerDoorTestN(const modelosBase::OpcionesValidacion& opciones);

private:
  std::vector<std::string> erroresArchivo(std::string_view campo, const comun::Valor& valor,
                                          const modelosBase::OpcionesValidacion& opciones);
  std::vector<std::string> erroresEnsayo(std::string_view campo, const comun::Valor& valor);
};

}  // namespace interfazTesk
