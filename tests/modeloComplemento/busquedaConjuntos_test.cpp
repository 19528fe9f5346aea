// The search for the scenario sets over synthetic candidates (savings and prices given, so every branch
// is exact): exclusive groups, each level in its band or none, the least cost, the priorities as
// tie-break, levels each searched on its own, dominated levels, and the ratings it makes.

#include "modeloComplemento/busquedaConjuntos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "comun/ErrorComplemento.h"

namespace externos::escenarios {
namespace {

using NivelEsperado = std::optional<Combinacion>;

// A synthetic candidate: its price, its saving alone and the groups it belongs to.
struct Sintetica {
  double coste;
  double ahorro;
  std::vector<int> grupos;  // element ids
};

std::vector<Opcion> opciones(const std::vector<Sintetica>& s) {
  std::vector<Opcion> r;
  for (const auto& x : s) {
    Opcion o{x.coste, {}, ""};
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
    std::array<NivelEsperado, 3> niveles;
    std::array<std::optional<std::size_t>, 3> cubiertoPor{};  // the level that covers each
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
       {std::nullopt, Combinacion{2}, Combinacion{0, 1}},
       {std::nullopt, 2, std::nullopt}},
      // The cheaper set saves more: level 1 is not offered, level 2 covers it.
      {"dominado",
       {{100, 35, {1}}, {60, 50, {2}}},
       {},
       {Combinacion{0}, Combinacion{1}, Combinacion{0, 1}},
       {1, std::nullopt, std::nullopt}},
      // A priced measure of no saving never enters.
      {"sin ahorro", {{10, 0, {1}}, {100, 31, {2}}}, {}, {Combinacion{1}, std::nullopt, std::nullopt}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    Oraculo oraculo{c.candidatas, c.propios, {}};
    const Busqueda b = buscarConjuntos(opciones(c.candidatas), std::ref(oraculo));
    EXPECT_EQ(b.calificadas.size(), oraculo.calificadas.size());
    const std::set<Combinacion> distintas(oraculo.calificadas.begin(), oraculo.calificadas.end());
    EXPECT_EQ(distintas.size(), oraculo.calificadas.size()) << "each combination rated once";
    for (const auto& cal : oraculo.calificadas) EXPECT_FALSE(excluyentes(c.candidatas, cal));
    for (std::size_t n = 0; n < 3; ++n) {
      SCOPED_TRACE(n);
      ASSERT_EQ(b.niveles[n].has_value(), c.niveles[n].has_value());
      if (!b.niveles[n]) continue;
      const Eleccion& e = b.niveles[n]->eleccion;
      EXPECT_EQ(e.opciones, *c.niveles[n]);
      EXPECT_EQ(banda(e.ahorro), n);
      double coste = 0.0;
      for (const std::size_t i : e.opciones) coste += c.candidatas[i].coste;
      EXPECT_DOUBLE_EQ(e.coste, coste);
      EXPECT_EQ(b.niveles[n]->cubiertoPor, c.cubiertoPor[n]);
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

// Synthetic lists drawn at random (seeded): prices often equal to the cent, some free, groups shared
// at random, savings that interact (a term per pair of options, of either sign). Each list's result
// is the cheapest combination of each band found by rating every valid one; dominance, the ratings
// made (each once, only what can still be a level) and the progress are checked against it.
TEST(BusquedaConjuntos, CoincideConLaRespuestaExhaustivaEnListasConAhorrosQueInteractuan) {
  std::mt19937 azar(69);
  const auto entre = [&](int a, int b) { return a + static_cast<int>(azar() % static_cast<unsigned>(b - a + 1)); };
  std::size_t sinAlcanzar = 0, cubiertos = 0;
  for (int lista = 0; lista < 300; ++lista) {
    SCOPED_TRACE(lista);
    const auto n = static_cast<std::size_t>(entre(2, 10));
    std::vector<Opcion> ops(n);
    std::vector<double> solos(n);
    std::vector<std::vector<double>> pares(n, std::vector<double>(n, 0.0));
    for (std::size_t i = 0; i < n; ++i) {
      ops[i].coste = entre(0, 5) == 0 ? 0.0 : entre(1, 40) * 500.0 + (entre(0, 3) == 0 ? entre(1, 99) / 100.0 : 0.0);
      std::set<Grupo> grupos;
      for (int g = entre(0, 2); g-- > 0;) grupos.insert({Grupo::Cerramiento, entre(0, static_cast<int>(n / 2))});
      ops[i].grupos.assign(grupos.begin(), grupos.end());
      ops[i].nombre = "m" + std::to_string(i);
      solos[i] = entre(0, 45);
      for (std::size_t j = 0; j < i; ++j) pares[i][j] = entre(-12, 12);
    }
    std::vector<Combinacion> calificadas;
    const auto calificar = [&](const Combinacion& c) {
      calificadas.push_back(c);
      double s = 0.0;
      for (std::size_t a = 0; a < c.size(); ++a) {
        s += solos[c[a]];
        for (std::size_t b = 0; b < a; ++b) s += pares[c[a]][c[b]];
      }
      return s;
    };
    const auto valida = [&](const Combinacion& c) {
      std::set<Grupo> vistos;
      for (const std::size_t i : c)
        for (const Grupo& g : ops[i].grupos)
          if (!vistos.insert(g).second) return false;
      return true;
    };
    const auto centimos = [&](const Combinacion& c) {
      std::int64_t r = 0;
      for (const std::size_t i : c) r += std::llround(ops[i].coste * 100.0);
      return r;
    };
    // The reference: every valid combination rated, the least (cents, positions) of each band.
    std::array<std::optional<Combinacion>, 3> referencia;
    std::size_t validas = 0;
    for (std::uint64_t m = 1; m < (std::uint64_t{1} << n); ++m) {
      Combinacion c;
      for (std::size_t i = 0; i < n; ++i)
        if (m >> i & 1) c.push_back(i);
      if (!valida(c)) continue;
      ++validas;
      const auto b = banda(calificar(c));
      if (b && (!referencia[*b] || std::pair(centimos(c), c) < std::pair(centimos(*referencia[*b]), *referencia[*b])))
        referencia[*b] = c;
    }
    calificadas.clear();

    for (const Modo modo : {Modo::PorCoste, Modo::Todas}) {
      SCOPED_TRACE(modo == Modo::Todas ? "todas" : "por coste");
      calificadas.clear();
      std::vector<std::pair<std::size_t, std::size_t>> avances;
      const Busqueda r = buscarConjuntos(ops, calificar, [&](std::size_t h, std::size_t p) { avances.emplace_back(h, p); }, modo);
      EXPECT_EQ(r.validas, validas);
      ASSERT_EQ(r.calificadas.size(), calificadas.size());
      EXPECT_EQ(std::set<Combinacion>(calificadas.begin(), calificadas.end()).size(), calificadas.size()) << "rated twice";
      for (const auto& c : calificadas) EXPECT_TRUE(valida(c));
      if (modo == Modo::Todas) {
        EXPECT_EQ(calificadas.size(), validas);
      }
      ASSERT_EQ(avances.size(), calificadas.size());
      for (std::size_t k = 0; k < avances.size(); ++k) {
        EXPECT_EQ(avances[k].first, k + 1);
        EXPECT_GE(avances[k].second, avances[k].first);
        EXPECT_LE(avances[k].second, validas);
      }
      std::int64_t masCaro = 0;
      for (std::size_t b = 0; b < 3; ++b) {
        SCOPED_TRACE(b);
        ASSERT_EQ(r.niveles[b].has_value(), referencia[b].has_value()) << "reached only if a combination lands";
        if (!referencia[b]) continue;
        const Eleccion& e = r.niveles[b]->eleccion;
        EXPECT_EQ(e.opciones, *referencia[b]);
        EXPECT_EQ(banda(e.ahorro), b);
        EXPECT_EQ(std::llround(e.coste * 100.0), centimos(e.opciones));
        masCaro = std::max(masCaro, centimos(e.opciones));
        // Not offered exactly when a higher band's cheapest costs as little or less: covered by the
        // cheapest such, the higher on a tie.
        std::optional<std::size_t> cubre;
        for (std::size_t a = b + 1; a < 3; ++a)
          if (referencia[a] && centimos(*referencia[a]) <= centimos(*referencia[b]) &&
              (!cubre || centimos(*referencia[a]) <= centimos(*referencia[*cubre])))
            cubre = a;
        EXPECT_EQ(r.niveles[b]->cubiertoPor, cubre);
        if (cubre) {
          EXPECT_FALSE(r.niveles[*cubre]->cubiertoPor) << "the covering level is itself offered";
        }
      }
      // Offered levels cost more as they save more.
      std::optional<std::int64_t> anterior;
      for (const auto& nivel : r.niveles) {
        if (!nivel || nivel->cubiertoPor) continue;
        if (anterior) {
          EXPECT_GT(centimos(nivel->eleccion.opciones), *anterior);
        }
        anterior = centimos(nivel->eleccion.opciones);
      }
      // In cost order nothing dearer than the dearest level is rated once every band is reached, and
      // each combination rated could still win a band: some band held none yet, or only dearer ones,
      // or ones of its price and lower priority.
      if (modo == Modo::PorCoste) {
        if (referencia[0] && referencia[1] && referencia[2]) {
          for (const auto& c : calificadas) EXPECT_LE(centimos(c), masCaro);
        }
        std::array<std::optional<Combinacion>, 3> hastaAhora;
        for (std::size_t k = 0; k < r.calificadas.size(); ++k) {
          const Combinacion& c = r.calificadas[k].opciones;
          const auto mejor = [&](const Combinacion& a, const Combinacion& x) { return std::pair(centimos(a), a) < std::pair(centimos(x), x); };
          EXPECT_TRUE(std::any_of(hastaAhora.begin(), hastaAhora.end(), [&](const auto& h) { return !h || mejor(c, *h); }))
              << "rated " << k << " though it could win no band";
          if (const auto b = banda(r.calificadas[k].ahorro); b && (!hastaAhora[*b] || mejor(c, *hastaAhora[*b]))) hastaAhora[*b] = c;
        }
      }
    }
    sinAlcanzar += !referencia[0] || !referencia[1] || !referencia[2];
    for (std::size_t b = 0; b < 2; ++b)
      for (std::size_t a = b + 1; a < 3; ++a)
        cubiertos += referencia[a] && referencia[b] && centimos(*referencia[a]) <= centimos(*referencia[b]);
  }
  // The draw exercises every branch: unreached bands and dominated levels among them.
  EXPECT_GT(sinAlcanzar, 20u);
  EXPECT_GT(cubiertos, 20u);
}

// Only what can still be a level is rated: once the cheap pair lands in the top band and the bands
// below are filled, the dear options are never rated; a band no combination reaches makes every
// valid combination rated.
TEST(BusquedaConjuntos, CalificaSoloLoQuePuedeSerUnNivel) {
  const std::vector<Sintetica> candidatas = {{100, 31, {1}}, {200, 16, {2}}, {300, 15, {3}}, {5000, 1, {4}}, {6000, 1, {5}}};
  Oraculo oraculo{candidatas, {}, {}};
  const Busqueda b = buscarConjuntos(opciones(candidatas), std::ref(oraculo));
  ASSERT_TRUE(b.niveles[0] && b.niveles[1] && b.niveles[2]);
  EXPECT_EQ(b.niveles[2]->eleccion.opciones, (Combinacion{0, 1, 2}));
  for (const auto& c : oraculo.calificadas)
    for (const std::size_t i : c) EXPECT_LT(i, 3u) << "a dear option rated";
  EXPECT_EQ(b.validas, 31u);
  const std::vector<Sintetica> flojas = {{100, 5, {1}}, {200, 6, {2}}, {300, 7, {3}}};
  Oraculo otro{flojas, {}, {}};
  const Busqueda nada = buscarConjuntos(opciones(flojas), std::ref(otro));
  EXPECT_EQ(otro.calificadas.size(), 7u);
  for (const auto& nivel : nada.niveles) EXPECT_FALSE(nivel);
}

// Once every band holds a set, one of the same price as a band's best and lower priority cannot win
// it: it is never rated, and the search stops at the first dearer one. Exactly the three singles.
TEST(BusquedaConjuntos, UnaDeIgualPrecioYMenorPrioridadNoSeCalifica) {
  const std::vector<Sintetica> candidatas = {{100, 35, {1}}, {100, 50, {2}}, {100, 65, {3}}, {100, 40, {4}}};
  Oraculo oraculo{candidatas, {}, {}};
  const Busqueda b = buscarConjuntos(opciones(candidatas), std::ref(oraculo));
  EXPECT_EQ(oraculo.calificadas, (std::vector<Combinacion>{{0}, {1}, {2}}));
  EXPECT_EQ(b.calificadas.size(), 3u);
}

// The level that covers a dominated one is the cheapest higher level that costs no more: the one an
// owner would take instead, which is itself offered.
TEST(BusquedaConjuntos, ElNivelQueCubreEsElMasBaratoQueAhorraMas) {
  struct Caso {
    std::vector<Sintetica> candidatas;
    std::array<std::optional<std::size_t>, 3> cubiertoPor;
  } casos[] = {
      // Level 2 (100) and level 3 (300) both cost less than level 1 (500): level 2 covers it.
      {{{500, 35, {1}}, {100, 50, {2}}, {200, 12, {3}}}, {1, std::nullopt, std::nullopt}},
      // Level 3 as cheap as level 2: it covers both.
      {{{500, 35, {1}}, {100, 50, {2}}, {0, 12, {3}}}, {2, 2, std::nullopt}},
  };
  for (const auto& c : casos) {
    Oraculo oraculo{c.candidatas, {}, {}};
    const Busqueda b = buscarConjuntos(opciones(c.candidatas), std::ref(oraculo));
    for (std::size_t n = 0; n < 3; ++n) {
      ASSERT_TRUE(b.niveles[n]) << n;
      EXPECT_EQ(b.niveles[n]->cubiertoPor, c.cubiertoPor[n]) << n;
    }
  }
}

// The count of valid combinations: sets of candidates that share no group.
TEST(BusquedaConjuntos, CuentaLasCombinacionesValidas) {
  const std::vector<Sintetica> candidatas = {{1, 1, {1}}, {1, 1, {1}}, {1, 1, {1, 2}}, {1, 1, {3}}, {1, 1, {2}}};
  // 0, 1 and 2 exclude each other, 2 and 4 too; 3 is free.
  // Without 2: (0, 1 or none) × (4 or none) × (3 or none) = 12; with 2: × (3 or none) = 2; less ∅.
  Oraculo oraculo{candidatas, {}, {}};
  const Busqueda b = buscarConjuntos(opciones(candidatas), std::ref(oraculo), {}, Modo::Todas);
  EXPECT_EQ(b.validas, 13u);
  EXPECT_EQ(oraculo.calificadas.size(), 13u);
}

TEST(BusquedaConjuntos, PrecioNegativoEsUnError) {
  EXPECT_THROW(buscarConjuntos({{-1.0, {}, "x"}}, [](const Combinacion&) { return 0.0; }), comun::ErrorComplemento);
}

TEST(BusquedaConjuntos, DemasiadasCandidatasEsUnError) {
  const std::vector<Opcion> muchas(kOpcionesMaximas + 1);
  EXPECT_THROW(buscarConjuntos(muchas, [](const Combinacion&) { return 0.0; }), comun::ErrorComplemento);
}

}  // namespace
}  // namespace externos::escenarios
