#include "modeloComplemento/busquedaConjuntos.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>
#include <queue>
#include <utility>

#include "comun/ErrorComplemento.h"

namespace externos::escenarios {

std::optional<std::size_t> banda(double ahorro) {
  for (std::size_t b = kNiveles.size(); b-- > 0;)
    if (ahorro >= kNiveles[b]) return b;
  return std::nullopt;
}

namespace {

using Mascara = std::uint64_t;

constexpr Mascara bit(std::size_t i) { return Mascara{1} << i; }

Combinacion combinacion(Mascara m) {
  Combinacion r;
  for (; m; m &= m - 1) r.push_back(static_cast<std::size_t>(std::countr_zero(m)));
  return r;
}

// Priority order of two combinations: the ascending lists of their positions compared item by item,
// a list before any longer one that starts with it.
bool antesPorPrioridad(Mascara a, Mascara b) {
  if (a == b) return false;
  const int k = std::countr_zero(a ^ b);  // the first position only one of them holds
  return (a & bit(static_cast<std::size_t>(k))) ? (b >> k) != 0 : (a >> k) == 0;
}

// A combination and its price in cents.
struct Nodo {
  Mascara mascara;
  std::int64_t centimos;
  std::size_t ultimo;  // its last option in cost order (its rank)
};

// Cheaper (to the cent) first, then by priority.
bool mejorQue(const Nodo& a, const Nodo& b) {
  return a.centimos != b.centimos ? a.centimos < b.centimos : antesPorPrioridad(a.mascara, b.mascara);
}

class Buscador {
 public:
  Buscador(const std::vector<Opcion>& opciones, const Calificador& calificar, const Avance& avance)
      : calificar_(calificar), avance_(avance), conflictos_(opciones.size(), 0), centimos_(opciones.size()),
        orden_(opciones.size()) {
    for (std::size_t i = 0; i < opciones.size(); ++i) {
      centimos_[i] = std::llround(opciones[i].coste * 100.0);
      if (!(centimos_[i] >= 0))
        throw comun::ErrorComplemento("La medida candidata «" + opciones[i].nombre + "» tiene un precio negativo");
    }
    // Options sharing a group exclude each other: the (group, option) pairs sorted, one run per group.
    std::vector<std::pair<Grupo, std::size_t>> pares;
    for (std::size_t i = 0; i < opciones.size(); ++i)
      for (const Grupo& g : opciones[i].grupos) pares.emplace_back(g, i);
    std::sort(pares.begin(), pares.end());
    pares.erase(std::unique(pares.begin(), pares.end()), pares.end());
    for (auto inicio = pares.begin(); inicio != pares.end();) {
      const auto fin = std::find_if(inicio, pares.end(), [&](const auto& p) { return p.first != inicio->first; });
      for (auto a = inicio; a != fin; ++a)
        for (auto b = inicio; b != fin; ++b)
          if (a->second != b->second) conflictos_[a->second] |= bit(b->second);
      inicio = fin;
    }
    std::iota(orden_.begin(), orden_.end(), std::size_t{0});
    std::stable_sort(orden_.begin(), orden_.end(), [&](std::size_t a, std::size_t b) { return centimos_[a] < centimos_[b]; });
  }

  // The valid combinations, counted up to `limite`.
  std::size_t validas(std::size_t limite) const {
    std::size_t r = 0;
    contar(0, 0, limite, r);
    return r;
  }

  // Every valid combination comes out of the heap once, in order of cost: its parent is itself less
  // its dearest option (in cost order), and a node's children add one option dearer than its last.
  // Prices are never negative, so no child is cheaper than its parent and the heap gives the
  // combinations cheapest first. A band's first member in that order is its cheapest; ties to the
  // cent go by priority. Once every band is decided nothing more can change a level, and a
  // combination that can win no band is not rated (its children still can).
  Busqueda buscar(Modo modo, std::size_t previstas) {
    const auto despues = [](const Nodo& a, const Nodo& b) { return mejorQue(b, a); };
    std::priority_queue<Nodo, std::vector<Nodo>, decltype(despues)> monton(despues);
    const auto hijos = [&](Mascara m, std::int64_t centimos, std::size_t desde) {
      for (std::size_t r = desde; r < orden_.size(); ++r) {
        const std::size_t i = orden_[r];
        if (!(conflictos_[i] & m)) monton.push({m | bit(i), centimos + centimos_[i], r});
      }
    };
    hijos(0, 0, 0);
    Busqueda resultado;
    while (!monton.empty()) {
      const Nodo nodo = monton.top();
      monton.pop();
      if (modo == Modo::PorCoste && todasDecididas(nodo.centimos)) break;
      hijos(nodo.mascara, nodo.centimos, nodo.ultimo + 1);
      if (modo == Modo::PorCoste && !puedeGanar(nodo)) continue;
      const Combinacion c = combinacion(nodo.mascara);
      const double ahorro = calificar_(c);
      resultado.calificadas.push_back({c, ahorro, static_cast<double>(nodo.centimos) / 100.0});
      if (const auto b = banda(ahorro); b && (!mejores_[*b] || mejorQue(nodo, mejores_[*b]->first)))
        mejores_[*b] = {nodo, resultado.calificadas.size() - 1};
      if (avance_) avance_(resultado.calificadas.size(), std::max(previstas, resultado.calificadas.size()));
    }
    for (std::size_t b = 0; b < kNiveles.size(); ++b)
      if (mejores_[b]) resultado.niveles[b] = Nivel{resultado.calificadas[mejores_[b]->second], cubridor(b)};
    return resultado;
  }

 private:
  void contar(Mascara actual, std::size_t desde, std::size_t limite, std::size_t& r) const {
    for (std::size_t i = desde; i < conflictos_.size() && r < limite; ++i) {
      if (conflictos_[i] & actual) continue;
      ++r;
      contar(actual | bit(i), i + 1, limite, r);
    }
  }

  // Every band holds a combination cheaper than any of `centimos`.
  bool todasDecididas(std::int64_t centimos) const {
    return std::all_of(mejores_.begin(), mejores_.end(), [&](const auto& m) { return m && m->first.centimos < centimos; });
  }

  // Some band has no combination yet, or one this would beat.
  bool puedeGanar(const Nodo& nodo) const {
    return std::any_of(mejores_.begin(), mejores_.end(), [&](const auto& m) { return !m || mejorQue(nodo, m->first); });
  }

  std::optional<std::size_t> cubridor(std::size_t b) const {
    std::array<std::optional<std::int64_t>, kNiveles.size()> centimos;
    for (std::size_t a = 0; a < centimos.size(); ++a)
      if (mejores_[a]) centimos[a] = mejores_[a]->first.centimos;
    return escenarios::cubridor(centimos, b);
  }

  const Calificador& calificar_;
  const Avance& avance_;
  std::vector<Mascara> conflictos_;     // per option: the options it excludes
  std::vector<std::int64_t> centimos_;  // per option: its price in cents
  std::vector<std::size_t> orden_;      // the options by price, cheapest first (priority on ties)
  std::array<std::optional<std::pair<Nodo, std::size_t>>, kNiveles.size()> mejores_;  // with its rating's index
};

}  // namespace

std::optional<std::size_t> cubridor(const std::array<std::optional<std::int64_t>, 3>& centimos, std::size_t b) {
  std::optional<std::size_t> r;
  if (!centimos[b]) return r;
  for (std::size_t a = centimos.size(); a-- > b + 1;)
    if (centimos[a] && *centimos[a] <= *centimos[b] && (!r || *centimos[a] < *centimos[*r])) r = a;
  return r;
}

Busqueda buscarConjuntos(const std::vector<Opcion>& opciones, const Calificador& calificar, const Avance& avance,
                         Modo modo) {
  if (opciones.size() > kOpcionesMaximas)
    throw comun::ErrorComplemento("Demasiadas medidas candidatas para buscar los conjuntos: " +
                                  std::to_string(opciones.size()) + " (como mucho " +
                                  std::to_string(kOpcionesMaximas) + ")");
  Buscador buscador(opciones, calificar, avance);
  const std::size_t validas = buscador.validas(kValidasContadas);
  Busqueda r = buscador.buscar(modo, validas);
  r.validas = validas;
  for (const Opcion& o : opciones) r.nombres.push_back(o.nombre);
  return r;
}

}  // namespace externos::escenarios
