#pragma once
// The add-on's improvement measures and sets: what the scenario generation made, each beside the
// interface model's measure or set it stands for. Not the interface model's classes of the same names.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "complemento/precios.h"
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

// A measure of a set as the sets wizard, the simulator and the report list it, with its price: the
// host's investment when it has one its unit-price lines (costesMedidas) do not make, else the lines
// and their sum; none without either.
struct MedidaValorada {
  std::string nombre;
  std::optional<double> coste;  // €
  std::vector<complemento::precios::Partida> partidas;  // none for an investment of the host's own
};

class ConjuntoMedidaMejora : public modelosBase::Model {
  DECLARAR_MODELO(Model)
  comun::Valor nombre;
  comun::Valor esEscenario;               // bool: one of the scenario sets (a prioritisation level); default false
  comun::Valor estaCalculado;             // bool: the set reaches its level; default false
  comun::Valor nivel;                     // % less non-renewable primary energy the set aims at
  comun::Valor porcReduccionEnPrimNoRen;  // % less non-renewable primary energy the set gives, as rated
  // A reached level not offered: the number of the higher level whose set costs as little or less
  // (none when offered). Such a level holds no measures and no interface set.
  comun::Valor cubiertoPor;
  std::vector<std::shared_ptr<MedidaMejora>> medidas;
  std::shared_ptr<interfazTesk::ConjuntoMedidaMejora> conjuntoInterfazTesk;

  // Discards every add-on set.
  static void reset() { objects().reset(); }

  // Its interface measures in order, each once (the installations measure its installation criteria
  // share, under its own name), priced on the set's base project for that many dwellings.
  std::vector<MedidaValorada> medidasValoradas(double viviendas) const;
  // The sum of those prices as shown, to the cent (a measure without one counts nothing).
  static double total(const std::vector<MedidaValorada>& medidas);
};

}  // namespace externos
