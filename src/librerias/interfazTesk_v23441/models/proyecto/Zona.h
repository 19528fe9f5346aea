#pragma once
// Zona: a thermal zone hanging directly from the building object ("Edificio Objeto"); Subzona: a zone
// hanging from another zone. Opaque elements and installations belong to zones.
//
// Reverse lists on a zone: subzonas (Subzona::zonaRaiz), cerramientos and instalaciones.

#include <string>
#include <vector>

#include "comun/Valor.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

class Proyecto;

class Zona : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  comun::Valor nombre;
  comun::Valor superficie;  // floor area, m²
  modelosBase::Relacion<Proyecto> proyecto;

  // The area is required, and the subzones' areas may not add up to more than it.
  std::vector<std::string> validador_superficie(const modelosBase::OpcionesValidacion& = {});
  // Plain attribute: the host zone object (ventanaSubgrupo.claseZona) last read.
  comun::Valor datosOriginalTesk;

  // Reads name and area from a host zone object, which it keeps; with none (or an empty list) it
  // reads the one kept before. A missing member or an area that is no number throws.
  virtual void importarDeTesk(const comun::Valor& datosOriginalTesk = comun::Valor::lista());
  // A new host zone object: the name, the area as "%s" text, hanging from "Edificio Objeto".
  virtual comun::Valor exportarAAplicacionTesk() const;
};

// Has its own registry; its objects are also listed in Zona's.
class Subzona : public Zona {
  DECLARAR_MODELO(Zona)

  modelosBase::Relacion<Zona> zonaRaiz;

  // As a zone, and finds its root by name among the project's zones; a root not imported yet is made
  // from the bridge's host zone of that name (a Zona when it hangs from the building).
  void importarDeTesk(const comun::Valor& datosOriginalTesk = comun::Valor::lista()) override;
  // As a zone, hanging from its root's name.
  comun::Valor exportarAAplicacionTesk() const override;
};

}  // namespace interfazTesk
