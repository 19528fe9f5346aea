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

  // A new registered material with the map's fields (an unknown one throws). `grupo` may be a group, or
  // a name looked up among the registered groups (cp1252 bytes decoded): none found, no group.
  static std::shared_ptr<Material> crear(const comun::Diccionario& valores = {});
  // GRUPO holds the group's name, or none without a group.
  comun::Diccionario diccionarioTablaSqlite() const override;
  std::optional<comun::Diccionario> claveTablaSqlite() const override;
  // Without arguments, the row of the same NAME gets the column map.
  void actualizarInstanciaEnTablaSqlite(const std::optional<comun::Diccionario>& diccionario = std::nullopt,
                                        const std::optional<comun::Diccionario>& diccAtributoABuscar =
                                            std::nullopt) const override;
  // Deletes the rows holding the condition's values (the column map without one); nothing when the
  // table is missing.
  void borrarInstanciaEnTablaSqlite(const std::optional<comun::Diccionario>& condicion = std::nullopt) const;

  // One material per row of the table "material" (NAME, THICKNESS, CONDUCTIVITY, DENSITY,
  // SPECIFIC_HEAT, VAPOUR_DF, IMAGE, unread, GRUPO), added to those registered; its group is the
  // registered one of that name or a new bare one. The whole table is checked first.
  static void cargaTablaDesdeBBDD();
  // Fills the material from a row of that layout: numbers or texts with "," or "." as decimal mark, the
  // group's name as ISO-8859-15 bytes (Unicode taken as is); the factor only from a nine-position row
  // whose position 5 is not empty. Every value is read before the material changes.
  void importarDatosBBDD(const comun::Valor& datos = comun::Valor::lista());
};

}  // namespace interfazTesk
