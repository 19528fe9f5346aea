#pragma once
// Zona: a thermal zone hanging directly from the building object ("Edificio Objeto"); Subzona: a zone
// hanging from another zone. Opaque elements and installations belong to zones.
//
// Reverse lists on a zone: subzonas (Subzona::zonaRaiz), cerramientos and instalaciones.

#include <string>
#include <vector>

#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

class Zona : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  comun::Valor nombre;
  comun::Valor superficie;  // floor area, m²
  modelosBase::Relacion<Proyecto> proyecto;

  // The area is required, and the subzones' areas may not add up to more than it.
  std::vector<std::string> validador_superficie(const modelosBase::OpcionesValidacion& = {});
};

// Has its own registry; its objects are also listed in Zona's.
class Subzona : public Zona {
  DECLARAR_MODELO(Zona)

  modelosBase::Relacion<Zona> zonaRaiz;
};

}  // namespace interfazTesk
