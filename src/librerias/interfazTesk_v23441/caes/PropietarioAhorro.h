#pragma once
// PropietarioAhorro: the owner of an action's energy saving, one per project (reverse name
// `propietarioAhorro` of Proyecto). RepresentanteAhorro: the owner's representative (reverse name
// `representante`).

#include <string>

#include "comun/Valor.h"
#include "modelosBase/Model.h"

namespace interfazTesk {
class Proyecto;
}

namespace interfazTesk::caes {

class PropietarioAhorro : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  modelosBase::Relacion<Proyecto> proyecto;
  comun::Valor nombreYApellidos, nif, direccion, localidad, codigoPostal, provincia, telefono, email,
      titularCuentaBancaria, Iban;

  // "{direccion}, {codigoPostal}, {localidad} ({provincia})".
  std::string direccionCompleta() const;
  // nombreYApellidos, nif, direccion (the full address), telefono, email, as stored.
  comun::Valor get_dict_datos() const;
};

class RepresentanteAhorro : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  comun::Valor nombreYApellidos, nif, direccion, email, telefono;
  modelosBase::Relacion<PropietarioAhorro> propietarioAhorro;

  // nombreYApellidos, nif, direccion, telefono, email, as stored.
  comun::Valor get_dict_datos() const;
};

}  // namespace interfazTesk::caes
