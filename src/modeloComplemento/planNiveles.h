#pragma once
// The plan a scenario generation made, as the saved state keeps it and the report's data carry it:
// each level's status (offered; not offered, with the level that covers it; not reached) and its
// band's cheapest set, the search's points for the chart, and a fingerprint of the criteria and the
// building data the levels were made from, so that levels older than them are known as such.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "comun/Valor.h"
#include "modeloComplemento/busquedaConjuntos.h"
#include "modeloComplemento/puntosConjuntos.h"

namespace interfazTesk {
class ConjuntoMedidaMejora;
}

namespace externos::plan {

enum class Estado { Ofrecido, NoOfrecido, NoAlcanzado };

struct NivelPlan {
  Estado estado = Estado::NoAlcanzado;
  // Reached: the band's cheapest set, its rated saving (%) and its price (€).
  double ahorro = 0.0;
  double coste = 0.0;
  // Not offered: the number (1–3) of the cheapest higher level that costs no more.
  std::optional<int> cubiertoPor;
  // Offered: the set's name as the host holds it, and the fingerprint of its measures as the host's
  // set holds them (huellaConjunto), so a set renamed, removed or changed since is no longer it.
  std::string nombre;
  std::string huellaConjunto;
  // Reached: the criteria of its set, by their keys, in priority order.
  std::vector<std::string> medidas;
  bool operator==(const NivelPlan&) const = default;
};
using Niveles = std::array<NivelPlan, 3>;

// The rule the fingerprints of a plan are made by. A plan kept under another (an earlier build's)
// cannot be compared with the project: its levels are checked as those of a state without one.
inline constexpr int kReglaHuella = 2;

struct Plan {
  Niveles niveles;
  escenarios::PuntosConjuntos puntos;
  std::string huella;  // of the criteria and building data the search read
  int regla = kReglaHuella;  // of the fingerprints; a state without it kept them by rule 1
  bool operator==(const Plan&) const = default;
};

// The fingerprint of a measure set's measures as a host set holds them (its `mejoras`); of an
// interface set, those of the host set it mirrors, else those it would write.
std::string huellaConjunto(const comun::Valor& mejoras);
std::string huellaConjunto(const interfazTesk::ConjuntoMedidaMejora& conjunto);

// The same rating and the same price: the savings alike but for the rating's last digits (10⁻⁹ of
// them), the prices to the cent.
bool mismasCifras(double ahorro, double coste, double otroAhorro, double otroCoste);
// The same level of a search: status, cover, criteria and figures (mismasCifras); the set's name and
// fingerprint aside.
bool mismoNivel(const NivelPlan& a, const NivelPlan& b);

// A level kept without a plan, rated and priced as the report rates and prices it: its set's name,
// its saving (%), its price (€) and the fingerprint of its measures.
struct NivelGuardado {
  std::string nombre;
  double ahorro = 0.0;
  double coste = 0.0;
  std::string huellaConjunto;
};
// The plan of a search run again on the project (`busqueda`), its offered levels named after the kept
// ones, when these are exactly its offered levels: each kept level in the band its saving gives, one a
// band, that band's level offered with the same saving (the rating's last digits aside) and the same
// price (to the cent), and every offered level kept. None otherwise: the kept levels are out of date.
std::optional<Plan> adoptar(Plan busqueda, const std::vector<NivelGuardado>& guardados);

// The levels at the prices the host holds for their sets (by band; none: the plan's own).
Niveles aPrecios(Niveles niveles, const std::array<std::optional<double>, 3>& precios);
// Each reached level's offer and cover given again by the search's rule at the levels' prices
// (escenarios::cubridor).
Niveles veredictos(Niveles niveles);
// The chart's points with each level offered in `ahora` at its price there: its star, and the cross of
// its combination (the point of its star in `puntos`).
escenarios::PuntosConjuntos puntosAPrecios(escenarios::PuntosConjuntos puntos, const Niveles& ahora);

// A plan as the report and the sets wizard show it, each offered level at the price the host holds
// for its set (`precios`, Proyecto::preciosNiveles): its levels (aPrecios) and its chart's points
// (puntosAPrecios; none without rated combinations), so each star sits at its table's total.
struct PlanMostrado {
  Niveles niveles;
  std::optional<escenarios::PuntosConjuntos> grafica;
};
PlanMostrado aPrecios(const Plan& plan, const std::array<std::optional<double>, 3>& precios);

// The levels of a search: `claves` are its options' criterion keys, by position; `nombres` the
// offered levels' set names, by band.
Niveles deBusqueda(const escenarios::Busqueda& busqueda, const std::vector<std::string>& claves,
                   const std::array<std::string, 3>& nombres);

// The JSON forms. A reader throws comun::ErrorComplemento "<path>: <what is wrong>" on anything of
// another shape, `ruta` being the path of `j`.
nlohmann::ordered_json aJson(const NivelPlan& nivel);
NivelPlan nivelDeJson(const nlohmann::ordered_json& j, const std::string& ruta);
nlohmann::ordered_json nivelesAJson(const Niveles& niveles);
Niveles nivelesDeJson(const nlohmann::ordered_json& j, const std::string& ruta);
nlohmann::ordered_json aJson(const escenarios::PuntosConjuntos& puntos);
escenarios::PuntosConjuntos puntosDeJson(const nlohmann::ordered_json& j, const std::string& ruta);
nlohmann::ordered_json aJson(const Plan& plan);
Plan deJson(const nlohmann::ordered_json& j, const std::string& ruta);

}  // namespace externos::plan
