// The search for the scenario sets over synthetic candidates (savings and prices given, so every branch
// is exact): exclusive groups, each level in its band or none, the least cost, the priorities as
// tie-break, levels each searched on its own, and the sequential search's bounds.

#include "externos/models/busquedaConjuntos.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "comun/ErrorComplemento.h"

namespace externos::escenarios {
namespace {

using Nivel = std::optional<Combinacion>;

// A synthetic candidate: its price, its saving alone and the groups it belongs to.
struct Sintetica {
  double coste;
  double ahorro;
  std::vector<int> grupos;  // element ids
};

std::vector<Opcion> opciones(const std::vector<Sintetica>& s) {
  std::vector<Opcion> r;
  for (const auto& x : s) {
    Opcion o{x.coste, {}};
    for (const int g : x.grupos) o.grupos.push_back({Grupo::Cerramiento, g});
    r.push_back(o);
  }
  return r;
}

// Savings add up, unless the case gives a combination's own; every rating noted.
struct Oraculo {
  const std::vector<Sintetica>& candidatas;
  std::map<Combinacion, double> propios;
  std::vector<Combinacion> calificadas;

  double operator()(const Combinacion& c) {
    calificadas.push_back(c);
    if (const auto it = propios.find(c); it != propios.end()) return it->second;
    double s = 0.0;
    for (const std::size_t i : c) s += candidatas[i].ahorro;
    return s;
  }
};

bool excluyentes(const std::vector<Sintetica>& s, const Combinacion& c) {
  std::set<int> vistos;
  for (const std::size_t i : c)
    for (const int g : s[i].grupos)
      if (!vistos.insert(g).second) return true;
  return false;
}

TEST(BusquedaConjuntos, CadaNivelEsElMasBaratoDeSuBandaSinMedidasExcluyentes) {
  struct Caso {
    const char* nombre;
    std::vector<Sintetica> candidatas;  // in priority order
    std::map<Combinacion, double> propios;
    std::array<Nivel, 3> niveles;
  };
  const std::vector<Caso> casos = {
      // Two window measures on the same window: 20 + 20 would give 40, but they never go together.
      {"excluyentes",
       {{100, 20, {1}}, {100, 20, {1}}, {50, 12, {2}}},
       {},
       {Combinacion{0, 2}, std::nullopt, std::nullopt}},
      // No combination lands in 45–60: that level is left empty, not filled with another's set.
      {"banda sin alcanzar", {{10, 25, {1}}, {100, 40, {2}}}, {}, {Combinacion{1}, std::nullopt, Combinacion{0, 1}}},
      // Two cheap measures reach 30 % for less than the one strong one; 45 % by the two cheapest
      // combinations of equal cost goes by priority ({0, 1} before {0, 2}).
      {"menor coste",
       {{500, 32, {1}}, {100, 18, {2}}, {100, 15, {3}}},
       {},
       {Combinacion{1, 2}, Combinacion{0, 1}, Combinacion{0, 1, 2}}},
      // Equal prices and savings: the higher priority.
      {"prioridad", {{100, 35, {1}}, {100, 35, {2}}}, {}, {Combinacion{0}, std::nullopt, Combinacion{0, 1}}},
      // Levels are not nested: 45 % is reached more cheaply without the heat pump that makes level 1.
      {"niveles independientes",
       {{100, 35, {1}}, {70, 25, {2}}, {80, 25, {3}}},
       {},
       {Combinacion{0}, Combinacion{1, 2}, Combinacion{0, 1}}},
      // Savings that do not add up: the pair overshoots 60 % on its own rating.
      {"interacción",
       {{100, 20, {1}}, {100, 20, {2}}, {300, 45, {3}}},
       {{{0, 1}, 61.0}},
       {std::nullopt, Combinacion{2}, Combinacion{0, 1}}},
      // A priced measure of no saving never enters.
      {"sin ahorro", {{10, 0, {1}}, {100, 31, {2}}}, {}, {Combinacion{1}, std::nullopt, std::nullopt}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Oraculo oraculo{c.candidatas, c.propios, {}};
    const Busqueda b = buscarConjuntos(opciones(c.candidatas), std::ref(oraculo));
    EXPECT_TRUE(b.exhaustiva);
    EXPECT_EQ(b.calificaciones, oraculo.calificadas.size());
    const std::set<Combinacion> distintas(oraculo.calificadas.begin(), oraculo.calificadas.end());
    EXPECT_EQ(distintas.size(), oraculo.calificadas.size()) << "each combination rated once";
    for (const auto& cal : oraculo.calificadas) EXPECT_FALSE(excluyentes(c.candidatas, cal));
    for (std::size_t n = 0; n < 3; ++n) {
      SCOPED_TRACE(n);
      ASSERT_EQ(b.niveles[n].has_value(), c.niveles[n].has_value());
      if (!b.niveles[n]) continue;
      EXPECT_EQ(b.niveles[n]->opciones, *c.niveles[n]);
      EXPECT_EQ(banda(b.niveles[n]->ahorro), n);
      double coste = 0.0;
      for (const std::size_t i : b.niveles[n]->opciones) coste += c.candidatas[i].coste;
      EXPECT_DOUBLE_EQ(b.niveles[n]->coste, coste);
    }
  }
}

TEST(BusquedaConjuntos, LasBandasSonSemiabiertas) {
  const struct {
    double ahorro;
    std::optional<std::size_t> banda;
  } casos[] = {{-5.0, std::nullopt}, {0.0, std::nullopt}, {29.999, std::nullopt}, {30.0, 0}, {44.999, 0},
               {45.0, 1},            {59.999, 1},         {60.0, 2},            {100.0, 2}};
  for (const auto& c : casos) EXPECT_EQ(banda(c.ahorro), c.banda) << c.ahorro;
}

// Beyond the exhaustive bound the sequential search runs: each step takes the steepest saving per
// euro, swapping an excluded measure out; a band it jumps over is looked for among the neighbours of
// what it rated. Its ratings stay within n² + 3n.
TEST(BusquedaConjuntos, LaBusquedaSecuencialSigueLaFronteraConCalificacionesAcotadas) {
  struct Caso {
    const char* nombre;
    std::vector<Sintetica> candidatas;
    std::map<Combinacion, double> propios;
    std::array<Nivel, 3> niveles;
  };
  const std::vector<Caso> casos = {
      // Steepest first: 1 (0.31 %/€), then 3, then 0, then 2 into the top band.
      {"pendientes",
       {{100, 10, {1}}, {100, 31, {2}}, {1000, 5, {3}}, {100, 16, {4}}, {1000, 1, {5}}, {1000, 1, {6}}},
       {},
       {Combinacion{1}, Combinacion{1, 3}, Combinacion{0, 1, 2, 3}}},
      // Doubling (cheap, 10 %) then replacement of the same windows (dear, 30 %): the step swaps them.
      {"sustitución de una excluyente",
       {{50, 10, {1}}, {400, 30, {1}}, {100, 20, {2}}, {1000, 2, {3}}, {1000, 2, {4}}, {1000, 2, {5}}},
       {},
       {Combinacion{0, 2}, Combinacion{1, 2}, std::nullopt}},
      // The path goes from 28 % straight to 68 % and no neighbour it rates lies between: 30–45 % and
      // 45–60 % are found among the neighbours of what it rated, cheapest first.
      {"bandas saltadas",
       {{100, 28, {1}}, {150, 25, {2}}, {30, 6, {3}}, {1000, 1, {4}}, {1000, 1, {5}}, {1000, 1, {6}}},
       {{{0, 1}, 68.0}, {{0, 2}, 29.0}},
       {Combinacion{1, 2}, Combinacion{0, 1, 2}, Combinacion{0, 1}}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Oraculo oraculo{c.candidatas, c.propios, {}};
    std::vector<std::pair<std::size_t, std::size_t>> avances;
    const Busqueda b = buscarConjuntos(
        opciones(c.candidatas), std::ref(oraculo), [&](std::size_t h, std::size_t p) { avances.emplace_back(h, p); }, 8);
    EXPECT_FALSE(b.exhaustiva);
    const std::size_t n = c.candidatas.size();
    EXPECT_LE(b.calificaciones, n * n + 3 * n);
    EXPECT_EQ(b.calificaciones, oraculo.calificadas.size());
    ASSERT_EQ(avances.size(), b.calificaciones);
    for (std::size_t k = 0; k < avances.size(); ++k) {
      EXPECT_EQ(avances[k].first, k + 1);
      EXPECT_GE(avances[k].second, avances[k].first);
    }
    for (const auto& cal : oraculo.calificadas) EXPECT_FALSE(excluyentes(c.candidatas, cal));
    for (std::size_t k = 0; k < 3; ++k) {
      SCOPED_TRACE(k);
      ASSERT_EQ(b.niveles[k].has_value(), c.niveles[k].has_value());
      if (b.niveles[k]) {
        EXPECT_EQ(b.niveles[k]->opciones, *c.niveles[k]);
      }
    }
  }
}

// The exhaustive search rates every valid combination and nothing else: its count is the number of
// sets of candidates that share no group.
TEST(BusquedaConjuntos, LaBusquedaExhaustivaCalificaCadaCombinacionValidaUnaVez) {
  const std::vector<Sintetica> candidatas = {{1, 1, {1}}, {1, 1, {1}}, {1, 1, {1, 2}}, {1, 1, {3}}, {1, 1, {2}}};
  // {0|1|2|∅} × … : 0, 1 and 2 exclude each other, 2 and 4 too; 3 is free.
  // Without 2: (0, 1 or none) × (4 or none) × (3 or none) = 12; with 2: × (3 or none) = 2; less ∅.
  Oraculo oraculo{candidatas, {}, {}};
  const Busqueda b = buscarConjuntos(opciones(candidatas), std::ref(oraculo));
  EXPECT_TRUE(b.exhaustiva);
  EXPECT_EQ(b.calificaciones, 13u);
  // Right at the bound it is still exhaustive; one below, sequential.
  Oraculo otro{candidatas, {}, {}};
  EXPECT_TRUE(buscarConjuntos(opciones(candidatas), std::ref(otro), {}, 13).exhaustiva);
  EXPECT_FALSE(buscarConjuntos(opciones(candidatas), std::ref(otro), {}, 12).exhaustiva);
}

TEST(BusquedaConjuntos, DemasiadasCandidatasEsUnError) {
  const std::vector<Opcion> muchas(kOpcionesMaximas + 1);
  EXPECT_THROW(buscarConjuntos(muchas, [](const Combinacion&) { return 0.0; }), comun::ErrorComplemento);
}

}  // namespace
}  // namespace externos::escenarios
