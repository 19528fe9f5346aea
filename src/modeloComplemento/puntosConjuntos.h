#pragma once
// What the cost–saving chart of a scenario search draws: each rated combination at its total price and
// rated saving, in the order rated, and the set of each offered level. Kept apart from the search, so
// that the report's data carry it.

#include <array>
#include <optional>
#include <vector>

namespace externos::escenarios {

struct Punto {
  double coste = 0.0;   // €
  double ahorro = 0.0;  // rated, %
  bool operator==(const Punto&) const = default;
};

struct PuntosConjuntos {
  std::vector<Punto> calificadas;
  // By band: the level's set when it is offered; none when the band was not reached or is covered.
  std::array<std::optional<Punto>, 3> niveles;
  bool operator==(const PuntosConjuntos&) const = default;
};

}  // namespace externos::escenarios
