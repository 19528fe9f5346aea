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

#include "modeloComplemento/busquedaConjuntos.h"
#include "modeloComplemento/puntosConjuntos.h"

namespace externos::plan {

enum class Estado { Ofrecido, NoOfrecido, NoAlcanzado };

struct NivelPlan {
  Estado estado = Estado::NoAlcanzado;
  // Reached: the band's cheapest set, its rated saving (%) and its price (€).
  double ahorro = 0.0;
  double coste = 0.0;
  // Not offered: the number (1–3) of the cheapest higher level that costs no more.
  std::optional<int> cubiertoPor;
  // Offered: the set's name as the host holds it.
  std::string nombre;
  // Reached: the criteria of its set, by their keys, in priority order.
  std::vector<std::string> medidas;
  bool operator==(const NivelPlan&) const = default;
};
using Niveles = std::array<NivelPlan, 3>;

struct Plan {
  Niveles niveles;
  escenarios::PuntosConjuntos puntos;
  std::string huella;  // of the criteria and building data the search read
  bool operator==(const Plan&) const = default;
};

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
