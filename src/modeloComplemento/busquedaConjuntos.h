#pragma once
// The search for the scenario sets: among the combinations of candidate measures that hold at most one
// measure of each exclusive group, each level is the cheapest one whose rated saving lies in its band,
// the priorities breaking ties. Levels are searched each on its own (not nested); a level that a
// higher band's cheapest set matches in price or beats is not offered. Exact: combinations are rated in
// order of cost until every band is decided (method in src/modeloComplemento/README.md, "The search for the
// sets").

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace externos::escenarios {

// What a measure changes. A set holds at most one measure of each group.
struct Grupo {
  enum Clase : std::uint8_t { Cerramiento, Hueco, Puente, Servicio, Aporte };
  Clase clase;
  std::int64_t id;  // the element's model id; the service (0 hot water, 1 heating, 2 cooling); the contribution
  auto operator<=>(const Grupo&) const = default;
};

// A candidate as the search sees it: its price, the groups it belongs to and its name in lists.
struct Opcion {
  double coste = 0.0;  // €, never negative
  std::vector<Grupo> grupos;
  std::string nombre;
};

// A combination: positions in the option list (the priority order), ascending.
using Combinacion = std::vector<std::size_t>;

// Floors of the three bands of rated saving of non-renewable primary energy, %: [30, 45), [45, 60),
// 60 and more.
inline constexpr std::array<double, 3> kNiveles{30.0, 45.0, 60.0};
// The band a saving lies in; none below the first floor.
std::optional<std::size_t> banda(double ahorro);

// A rated combination.
struct Eleccion {
  Combinacion opciones;
  double ahorro = 0.0;  // rated, %
  double coste = 0.0;   // €: the sum of its options' prices, each to the cent
};

// Of the bands above `b` whose cheapest set costs no more than b's (each band's price in cents; none:
// not reached), the one whose cheapest costs least, the higher on a tie: b is then not offered, since
// that one saves more for no more money. The one that covers b is itself offered.
std::optional<std::size_t> cubridor(const std::array<std::optional<std::int64_t>, 3>& centimos, std::size_t b);

struct Nivel {
  Eleccion eleccion;  // the cheapest combination of the band
  // A higher band whose cheapest set costs as little or less (the cheapest such, the higher on a tie):
  // this level is then not offered, since that one saves more for no more money.
  std::optional<std::size_t> cubiertoPor;
};

struct Busqueda {
  std::array<std::optional<Nivel>, 3> niveles;  // none: no valid combination lands in that band
  std::vector<Eleccion> calificadas;            // every combination rated, in the order rated
  std::vector<std::string> nombres;             // the options' names, by position
  std::size_t validas = 0;                      // valid combinations (no two alternatives, at least one option)
};

// The most options the search takes (a combination is a 64-bit set).
inline constexpr std::size_t kOpcionesMaximas = 64;
// Counting the valid combinations (for the progress) stops there.
inline constexpr std::size_t kValidasContadas = std::size_t{1} << 20;

// PorCoste rates in order of cost only what can still be a level; Todas rates every valid combination
// (the reference answer), with the same result.
enum class Modo { PorCoste, Todas };

// The rated saving of a combination, %: called at most once per combination.
using Calificador = std::function<double(const Combinacion&)>;
// Told after each rating: ratings made, ratings foreseen at most (never fewer than made).
using Avance = std::function<void(std::size_t hechas, std::size_t previstas)>;

// Throws comun::ErrorComplemento for more than kOpcionesMaximas options or a negative price.
Busqueda buscarConjuntos(const std::vector<Opcion>& opciones, const Calificador& calificar, const Avance& avance = {},
                         Modo modo = Modo::PorCoste);

}  // namespace externos::escenarios
