#pragma once
// DatosCertificador: the certifying technician and the technician's firm; the project's
// "datosCertificador".

#include <memory>
#include <optional>

#include "comun/Diccionario.h"
#include "comun/Valor.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

class Proyecto;

class DatosCertificador : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  modelosBase::Relacion<Proyecto> proyecto;
  comun::Valor nombre, nif, empresa, cif, direccion, provincia, localidad, codigoPostal, telefono, email,
      titulacion;

  comun::Valor datosOriginalTesk;  // the host's administrative list

  // Without a host list the record keeps a blank one of its own (26 empty texts, an empty list at 15).
  static std::shared_ptr<DatosCertificador> crear(std::optional<comun::Valor> datosOriginalTesk = std::nullopt);

  // The certifier's items of datosOriginalTesk (tesk::DatosAdmin::Certificador), as they are. A list
  // too short for them (26 items), or no list, throws before anything changes.
  void importarDeTesk();
  // The province as a choice of the host's list, host bytes read as cp1252.
  std::vector<std::string> validador_provincia(const modelosBase::OpcionesValidacion& opciones = {});
  // Writes the certifier's items into the host list `datos` (26 items, checked before writing) and
  // gives it back: the province blank when it fails its check, the postcode in host form.
  const comun::Valor& exportarAAplicacionTesk(const comun::Valor& datos);

  // The technician's keys of the project's JSON document ("nombreYApellidosTecnico" …
  // "titulacionTecnico"), each field's value as it is; byte texts become Unicode.
  comun::Diccionario getDiccParaJson() const;
};

}  // namespace interfazTesk
