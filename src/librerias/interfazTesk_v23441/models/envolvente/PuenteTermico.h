#pragma once
// PuenteTermico: a linear thermal bridge (ψ in W/(m·K) along a length in m) on one opaque element of
// a project. Both list it in their puentesTermicos.

#include <memory>
#include <string>

#include "comun/Valor.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "modelosBase/Model.h"

namespace interfazTesk {

class PuenteTermico : public modelosBase::Model {
  DECLARAR_MODELO(Model)

  modelosBase::Relacion<Proyecto> proyecto;
  modelosBase::Relacion<Cerramiento> cerramiento;
  comun::Valor nombre, tipo, transmitanciaTermicaLineal, longitud;
  comun::Valor datosOriginalTesk;  // plain attribute: the host array the bridge was read from

  // A bridge on the element (and its project), or on nothing.
  static std::shared_ptr<PuenteTermico> crear(const std::shared_ptr<Cerramiento>& cerramiento = nullptr,
                                              comun::Valor datosOriginalTesk = comun::Valor::lista());

  // "PT: {nombre}" with every character outside ASCII dropped.
  std::string repr() const override;

  // Fills the bridge from a host array of at least eight items (stored first when given): name, kind,
  // ψ and length, and the element of item 7 in its project; byte texts decoded from cp1252. No such
  // element, a short array or a number text that does not convert throws.
  void importarDeTesk(const comun::Valor& datosOriginalTesk = comun::Valor::lista());
  // A new nine-item host array of the bridge (items 5 and 6 byte texts, as the host keeps them).
  comun::Valor exportarAAplicacionTesk() const;
};

}  // namespace interfazTesk
