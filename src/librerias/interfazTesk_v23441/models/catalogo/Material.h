#pragma once
// Material: a catalogue material (table "material"), and the material of every layer of a
// construction system. Units: espesor m, conductividad W/mK, densidad kg/m³, calorEspecifico J/kgK;
// factorDifusionVaporAgua is the dimensionless water-vapour diffusion resistance factor.

#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/models/catalogo/GrupoMaterial.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

class Material : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  comun::Valor nombre;
  modelosBase::Relacion<GrupoMaterial> grupo;
  comun::Valor espesor, conductividad, densidad, calorEspecifico, factorDifusionVaporAgua, imagen, tipo;
  // Plain attribute: the host material record the material was read from.
  comun::Valor datosOriginalTesk;

  // Fills the material from a host material record (name, thickness, conductivity, density, specific
  // heat, image, "C", group name, optional diffusion factor); a record given replaces the kept one.
  // Names are cp1252 byte texts; an air gap ("Cámaras de aire") has density 0.0. A missing group is
  // created. A diffusion factor of 0 is the writer's mark of none and is not read. A record under eight
  // items, an undecodable name or a number item that is no number throws.
  void importarDeTesk(const comun::Valor& datosOriginalTesk = comun::Valor::lista());
  // A new nine-item host record; the diffusion factor is 0 when it is no number.
  comun::Valor exportarAAplicacionTesk() const;
};

}  // namespace interfazTesk
