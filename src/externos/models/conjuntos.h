#pragma once
// The add-on's improvement measures and sets: what the scenario generation made, each beside the
// interface model's measure or set it stands for. Not the interface model's classes of the same names.

#include <memory>
#include <vector>

#include "modelosBase/Model.h"

namespace interfazTesk {
class ConjuntoMedidaMejora;
class MedidaMejora;
}  // namespace interfazTesk

namespace externos {

class CriterioMejora;

class MedidaMejora : public modelosBase::Model {
  DECLARAR_MODELO(Model)
  comun::Valor nombre;
  std::shared_ptr<CriterioMejora> criterio;  // the criterion it applies
  std::shared_ptr<interfazTesk::MedidaMejora> medidaInterfazTesk;

  // Discards every add-on measure.
  static void reset() { objects().reset(); }
};

class ConjuntoMedidaMejora : public modelosBase::Model {
  DECLARAR_MODELO(Model)
  comun::Valor nombre;
  comun::Valor esEscenario;               // bool: one of the scenario sets (a prioritisation level); default false
  comun::Valor estaCalculado;             // bool: the set reaches its level; default false
  comun::Valor nivel;                     // % less non-renewable primary energy the set aims at
  comun::Valor porcReduccionEnPrimNoRen;  // % less non-renewable primary energy the set gives, as rated
  std::vector<std::shared_ptr<MedidaMejora>> medidas;
  std::shared_ptr<interfazTesk::ConjuntoMedidaMejora> conjuntoInterfazTesk;

  // Discards every add-on set.
  static void reset() { objects().reset(); }
};

}  // namespace externos
