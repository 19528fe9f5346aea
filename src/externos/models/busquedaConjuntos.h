#pragma once
// The search for the scenario sets: among the combinations of candidate measures that hold at most one
// measure of each exclusive group, each level is the cheapest one whose rated saving lies in its band,
// the priorities breaking ties. Levels are searched each on its own (not nested). Exhaustive while the
// valid combinations are few, a sequential search along the cost-saving frontier beyond (method and
// bounds in src/externos/README.md, "The search for the sets").

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace externos::escenarios {

// What a measure changes. A set holds at most one measure of each group.
struct Grupo {
  enum Clase : std::uint8_t { Cerramiento, Hueco, Puente, Servicio, Aporte };
  Clase clase;
  std::int64_t id;  // the element's model id; the service (0 hot water, 1 heating, 2 cooling); the contribution
  auto operator<=>(const Grupo&) const = default;
};

// A candidate as the search sees it: its price and the groups it belongs to.
struct Opcion {
  double coste = 0.0;  // €
  std::vector<Grupo> grupos;
};

// A combination: positions in the option list (the priority order), ascending.
using Combinacion = std::vector<std::size_t>;

// Floors of the three bands of rated saving of non-renewable primary energy, %: [30, 45), [45, 60),
// 60 and more.
inline constexpr std::array<double, 3> kNiveles{30.0, 45.0, 60.0};
// The band a saving lies in; none below the first floor.
std::optional<std::size_t> banda(double ahorro);

struct Eleccion {
  Combinacion opciones;
  double ahorro = 0.0;  // rated, %
  double coste = 0.0;   // €, the sum of its options'
};

struct Busqueda {
  std::array<std::optional<Eleccion>, 3> niveles;  // none: no combination found in that band
  std::size_t calificaciones = 0;                  // combinations rated
  bool exhaustiva = false;
};

// The most valid combinations the exhaustive search rates; with more, the sequential search runs.
inline constexpr std::size_t kCombinacionesExhaustiva = 32;
// The most options the search takes (a combination is a 64-bit set).
inline constexpr std::size_t kOpcionesMaximas = 64;

// The rated saving of a combination, %: called at most once per combination.
using Calificador = std::function<double(const Combinacion&)>;
// Told after each rating: ratings made, ratings foreseen (never fewer than made).
using Avance = std::function<void(std::size_t hechas, std::size_t previstas)>;

// Throws comun::ErrorComplemento for more than kOpcionesMaximas options.
Busqueda buscarConjuntos(const std::vector<Opcion>& opciones, const Calificador& calificar, const Avance& avance = {},
                         std::size_t combinacionesExhaustiva = kCombinacionesExhaustiva);

}  // namespace externos::escenarios
