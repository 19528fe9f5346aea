#pragma once
// DatosCliente: the client; the project's "datosCliente". The contact person (`contacto`) is a plain
// attribute, not a field: no check covers it.

#include <memory>

#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

class DatosCliente : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  modelosBase::Relacion<Proyecto> proyecto;
  comun::Valor provincia, nombre, direccion, telefono, email, localidad, codigoPostal;

  comun::Valor contacto;
  comun::Valor datosOriginalTesk;  // the host's administrative list, or none

  // Keeps the host list given (none by default) and sets the eight texts, contact included, to "".
  static std::shared_ptr<DatosCliente> crear(comun::Valor datosOriginalTesk = {});

  // Positions 5 to 9 and 16 to 18 of datosOriginalTesk, as they are. A list too short, or no list,
  // throws before anything changes.
  void importarDeTesk();
  // Writes the client's positions into `datos` (a list of at least 19 items, checked before writing)
  // and gives it back: the province blank when it fails its check, the postcode in host form.
  const comun::Valor& exportarAAplicacionTesk(const comun::Valor& datos);
};

}  // namespace interfazTesk
