#pragma once
// One improvement criterion of the add-on project: whether it may be applied, its priority, the
// values it forces and which elements it covers.

#include <array>

#include "modeloComplemento/restaurables.h"
#include "modelosBase/Model.h"

namespace interfazTesk {
class Proyecto;
}

namespace externos {

class Proyecto;

class CriterioMejora : public modelosBase::Model {
  DECLARAR_MODELO(Model)
  modelosBase::Relacion<Proyecto> proyecto;  // listed in the project's criteriosMejora
  comun::Valor parametro;                    // the criterion's name, translated
  // The criterion's name as the program is written (Spanish), the same in every language: what the
  // saved state keys it by.
  comun::Valor clave;
  comun::Valor sePuedeMejorar;               // bool
  comun::Valor prioridad;                    // required, a whole number >= 1
  comun::Valor espesorAislamiento;           // m
  // Forced nominal efficiencies of a heat-pump criterion, %: none, or from a heat pump's least (a
  // percentage, not a coefficient) to the most whose seasonal value in the building's climate the
  // rating takes.
  comun::Valor rendNominalACS;
  comun::Valor rendNominalCal;
  comun::Valor rendNominalRef;
  comun::Valor porcACS;              // forced share of hot water, %: none or 0-100
  comun::Valor superficieCubiertas;  // forced roof area, m2: none, or from 0 to the admitted maximum
  comun::Valor listado;              // the elements it covers: a list of model references
  // Window criteria: the suffix of the values each window holds for it ("uVidrio_<suffix>"…);
  // none for the others.
  comun::Valor nombreAtributo;
  // Window criteria: what the new windows are (glazing U and solar factor, frame U in W/m2K, air
  // permeability); none where the criterion leaves it as it is, and for the other criteria.
  comun::Valor uVidrio, gVidrio, uMarco, permeabilidad;

  static const Restaurables& restaurables();

  // Creates the eleven criteria of `proyecto`, in the order of the criteria table: façade renovation
  // over the façades that are no courtyard, courtyard insulation over the courtyard ones, then roofs,
  // lower floor, windows, heat pumps and renewable energy.
  static void creacionCriteriosDeMejora(Proyecto& proyecto);

  // The criterion with that identifier (Model::id), or null.
  static std::shared_ptr<CriterioMejora> porId(std::int64_t id);
};

// The heat pump a heat-pump criterion puts in: the services it serves, in the order of the criterion's
// nominal efficiencies (hot water, heating, cooling), and its kind ("Aire-Agua"…). The generation builds
// it so, and each efficiency it serves is bounded by what the rating makes of it.
struct BombaDeCriterio {
  std::array<bool, 3> sirve;
  const char* tipo;
};
// The heat pump of the criterion keyed `clave` (CriterioMejora::clave), or null for a criterion of
// another kind.
const BombaDeCriterio* bombaDeCriterio(const comun::Valor& clave);
// The heat pump of the heat-pump criterion whose name, in any language, is `nombre` (the generation
// names each heat pump after its criterion), or null.
const BombaDeCriterio* bombaDeNombre(const comun::Valor& nombre);

// The highest priority a criterion takes: an order among the eleven criteria, with room for gaps.
inline constexpr double kPrioridadMaxima = 1000.0;

// The most roof area the photovoltaic criterion admits, m², and what it is: a fifth of the envelope in
// contact with the air, never more than the roofs that can hold modules (those against outdoor air, net
// of their openings), each to two decimals. The criteria page's admitted maximum, the criterion's limit
// (which refusals name) and the generation's.
struct LimiteFotovoltaica {
  double superficie;
  const char* razon;  // a Spanish source text, marked for translation
};
LimiteFotovoltaica limiteFotovoltaica(double superficieEnContactoConAire, double superficieCubiertas);
LimiteFotovoltaica limiteFotovoltaica(const interfazTesk::Proyecto& proyecto);

}  // namespace externos
