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

  // Plain attribute: the host material array the material was read from; none for a material not
  // read from the host.
  comun::Valor datosOriginalTesk;
};

}  // namespace interfazTesk
