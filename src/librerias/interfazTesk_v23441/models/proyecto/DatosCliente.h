#pragma once
// DatosCliente: the client; the project's "datosCliente". The contact person (`contacto`) is a plain
// attribute, not a field: no check covers it.

#include <memory>

#include "comun/Valor.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

class Proyecto;

class DatosCliente : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  modelosBase::Relacion<Proyecto> proyecto;
  comun::Valor provincia, nombre, direccion, telefono, email, localidad, codigoPostal;

  comun::Valor contacto;
  comun::Valor datosOriginalTesk;  // the host's administrative list, or none

  // Keeps the host list given (none by default) and sets the eight texts, contact included, to "".
  static std::shared_ptr<DatosCliente> crear(comun::Valor datosOriginalTesk = {});

  // The client's items of datosOriginalTesk (tesk::DatosAdmin::Cliente), as they are. A list too
  // short for them (19 items), or no list, throws before anything changes.
  void importarDeTesk();
  // The province as a choice of the host's list, host bytes read as cp1252.
  std::vector<std::string> validador_provincia(const modelosBase::OpcionesValidacion& opciones = {});
  // Writes the client's items into the host list `datos` (at least 19 items, checked before writing)
  // and gives it back: the province blank when it fails its check, the postcode in host form.
  const comun::Valor& exportarAAplicacionTesk(const comun::Valor& datos);
};

}  // namespace interfazTesk
