#pragma once
// SistemaConstructivo: the layer stack of an opaque element. Up to fourteen layers in slots 1 to 14:
// slot N holds its catalogue Material in the plain attribute materialN (a reference, or none) and its
// thickness (m) in the field espesorMaterialN. The first layer is obligatory.
//
// Reverse lists on a construction system: cerramientos and particionInteriorVertical.

#include <memory>
#include <string>
#include <vector>

#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/models/catalogo/Material.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

class Proyecto;

class SistemaConstructivo : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  modelosBase::Relacion<Proyecto> proyecto;
  comun::Valor nombre;
  comun::Valor espesorMaterial1, espesorMaterial2, espesorMaterial3, espesorMaterial4, espesorMaterial5,
      espesorMaterial6, espesorMaterial7, espesorMaterial8, espesorMaterial9, espesorMaterial10,
      espesorMaterial11, espesorMaterial12, espesorMaterial13, espesorMaterial14;

  // Plain attributes, reachable by name.
  comun::Valor material1, material2, material3, material4, material5, material6, material7, material8,
      material9, material10, material11, material12, material13, material14;

  // Plain attribute: the host composition object the system was read from.
  comun::Valor datosOriginalTesk;

  // A new construction system with no material in any slot; field values are set afterwards.
  static std::shared_ptr<SistemaConstructivo> crear();

  // The materials of the filled slots, in slot order.
  std::vector<std::shared_ptr<Material>> materiales() const;
  // A new last layer (first empty slot) with the material's thickness; a full stack is left alone.
  void incorporaMaterial(const std::shared_ptr<Material>& material);
  // A new first layer with the material's thickness; the other layers move one slot on and the
  // fourteenth is lost.
  void incorporaMaterialPorElPrincipio(const std::shared_ptr<Material>& material);

  // U of the layers alone (no surface resistances), W/m²K; an empty stack or a zero conductivity fails.
  double U() const;
  // Mass of the layers, kg/m²; 0.0 without layers.
  double masaM2() const;

  // Reads the host composition (a given one replaces the kept one): its cp1252 name and one layer per
  // host material record, slots 1 to 14; a layer equal to a registered material of a registered group
  // reuses it, else a new material is read. Errors name the layer.
  void importarDeTesk(const comun::Valor& datosOriginalTesk = comun::Valor::lista());
  // Adds the system to the project's bridge: its name (cp1252) to the names list and a new host
  // composition to the compositions list, each only when no entry of that name is there. Everything is
  // computed before either list changes, so a failure leaves both as they were.
  void exportarAAplicacionTesk();
  // The project's construction system of that name, or null.
  static std::shared_ptr<SistemaConstructivo> delProyecto(const Proyecto& proyecto, const comun::Valor& nombre);
  // A new construction system of the project read from a host composition.
  static std::shared_ptr<SistemaConstructivo> importarComposicion(Proyecto& proyecto, const comun::Valor& composicion);
  // The host material records of the layers in slot order, item 1 the layer's thickness.
  comun::Valor exportarAAplicacionTeskMateriales() const;

  // "SistemaConstructivo: {nombre}".
  std::string repr() const override;

  // Hooks validador_espesorMaterial2 … 14: a filled slot needs a thickness above zero.
  template <int N>
  std::vector<std::string> validador_espesorMaterial(const modelosBase::OpcionesValidacion& = {}) {
    return validadorEspesor(N);
  }

private:
  std::vector<std::string> validadorEspesor(int slot);
};

}  // namespace interfazTesk
