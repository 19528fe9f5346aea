#pragma once
// DatosAdministrativos: the building's name, address, postcode and cadastral references; the
// project's "datosAdministrativos".

#include <memory>
#include <optional>
#include <string>

#include "comun/Valor.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

class Proyecto;

class DatosAdministrativos : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  modelosBase::Relacion<Proyecto> proyecto;
  comun::Valor nombre, direccion, codigoPostal, listadoReferenciasCatastrales;

  comun::Valor datosOriginalTesk;  // the host's administrative list

  // Without a host list the record keeps a blank one of its own (26 empty texts, an empty list of
  // cadastral references at 15).
  static std::shared_ptr<DatosAdministrativos> crear(std::optional<comun::Valor> datosOriginalTesk = std::nullopt);

  // "{direccion}, {codigoPostal}, {localidad} ({provincia})", the last two of the project; empty parts
  // keep their place. Without a project it throws.
  std::string getDireccion() const;

  // The building's name, address, postcode and cadastral references of datosOriginalTesk
  // (tesk::DatosAdmin::Edificio), as they are. A list too short for them (16 items), or no list,
  // throws before anything changes.
  void importarDeTesk();
  // A new 26-item administrative list: the building, the project's locality and province, then the
  // client's and the certifier's items as their own exports write them. Changes nothing.
  comun::Valor exportarAAplicacionTesk();
};

}  // namespace interfazTesk
