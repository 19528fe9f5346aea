#pragma once
// The candidate measures of the scenario generation: one per criterion that may be applied, in
// priority order, built from the criteria and the certifier's marks (rule in src/modeloComplemento/README.md).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modeloComplemento/busquedaConjuntos.h"
#include "modeloComplemento/nombresGenerados.h"

namespace interfazTesk {
class MedidaMejora;
class MedidaMejoraInstalaciones;
}  // namespace interfazTesk

namespace externos {

class CriterioMejora;
class Proyecto;

namespace escenarios {

// A candidate either makes envelope measures (new ones at each call, outside any set) or changes the
// one installations measure of a set, which holds a copy of the base project's installations and the
// changes of the installations candidates before it. Its groups are what it changes: its opaque
// elements, openings and thermal bridges, the services whose generators it replaces, the
// contribution it brings; a set holds no two candidates of one group.
struct Candidato {
  std::shared_ptr<CriterioMejora> criterio;
  std::function<std::vector<std::shared_ptr<interfazTesk::MedidaMejora>>()> envolvente;
  std::function<void(interfazTesk::MedidaMejoraInstalaciones&)> instalaciones;
  std::vector<Grupo> grupos;
};

// A criterion's name as the generation names what it makes: its key (the source text, shown in the
// language of whoever shows it), or for a criterion without one its name as written.
nombres::NombreGenerado nombreDe(const CriterioMejora& criterio);

// The candidates of the project (rated base building needed: the photovoltaic yield reads its zone).
std::vector<Candidato> candidatos(const Proyecto& proyecto);

// The installations measure of a generated level read back from the host, which keeps a heat pump's
// kind only for cooling-only units: each estimated heat pump without one that bears the name of a
// heat-pump criterion (in any language: bombaDeNombre) takes that criterion's kind, as it was made.
void restaurarTiposBomba(interfazTesk::MedidaMejoraInstalaciones& medida);

// Nominal efficiencies (percent) of a heat-pump criterion where it forces none.
inline constexpr double kRendimientoNominalCalor = 360.0;
inline constexpr double kRendimientoNominalFrio = 320.0;
// Share of hot water of the solar thermal criterion where it forces none, %.
inline constexpr double kPorcentajeSolarACS = 60.0;
// Photovoltaic modules: efficiency and performance ratio.
inline constexpr double kRendimientoModulo = 0.20;
inline constexpr double kRendimientoGlobalFotovoltaica = 0.75;
// kWh a year per m² of modules laid flat in a reference-climate zone ("D3", "A2c").
double produccionFotovoltaicaPorM2(const std::string& zona);

// ψ of a junction resolved by continuous exterior insulation, W/mK.
inline constexpr double kPsiResuelto = 0.20;

}  // namespace escenarios
}  // namespace externos
