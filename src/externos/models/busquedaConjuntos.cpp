#include "externos/models/busquedaConjuntos.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>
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

class Buscador {
 public:
  Buscador(const std::vector<Opcion>& opciones, const Calificador& calificar, const Avance& avance)
      : opciones_(opciones), calificar_(calificar), avance_(avance), conflictos_(opciones.size(), 0) {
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
  }

  Busqueda exhaustiva(const std::vector<Mascara>& validas) {
    previstas_ = validas.size();
    for (const Mascara m : validas) calificacion(m);
    return resultado(true);
  }

  // The valid combinations, stopping once there are more than `limite`.
  std::vector<Mascara> validas(std::size_t limite) const {
    std::vector<Mascara> r;
    enumerar(0, 0, limite, r);
    return r;
  }

  // From the empty set, each step moves to the neighbour (one option added, the options it excludes
  // taken out) with the steepest saving per euro, until the top band or no neighbour saves more.
  // Then, for a band no rated combination lies in, the cheapest neighbours of the rated ones around it.
  Busqueda secuencial() {
    const std::size_t n = opciones_.size();
    previstas_ = n * (n + 1) / 2;
    Mascara actual = 0;
    double ahorroActual = 0.0;
    for (std::size_t paso = 0; paso < n && ahorroActual < kNiveles.back(); ++paso) {
      std::optional<Mascara> mejor;
      double mejorAhorro = 0.0, mejorDs = 0.0, mejorDc = 0.0;
      for (std::size_t i = 0; i < n; ++i) {
        if (actual & bit(i)) continue;
        const Mascara m = vecino(actual, i);
        const double s = calificacion(m);
        const double ds = s - ahorroActual, dc = coste(m) - coste(actual);
        if (!(ds > 0.0)) continue;
        if (!mejor || pasoMejor(ds, dc, m, mejorDs, mejorDc, *mejor)) {
          mejor = m;
          mejorAhorro = s;
          mejorDs = ds;
          mejorDc = dc;
        }
      }
      if (!mejor) break;
      actual = *mejor;
      ahorroActual = mejorAhorro;
    }
    for (std::size_t b = 0; b < kNiveles.size(); ++b)
      if (!mejores_[b]) reparar(b);
    return resultado(false);
  }

 private:
  void enumerar(Mascara actual, std::size_t desde, std::size_t limite, std::vector<Mascara>& r) const {
    for (std::size_t i = desde; i < opciones_.size() && r.size() <= limite; ++i) {
      if (conflictos_[i] & actual) continue;
      r.push_back(actual | bit(i));
      enumerar(actual | bit(i), i + 1, limite, r);
    }
  }

  Mascara vecino(Mascara m, std::size_t i) const { return (m & ~conflictos_[i]) | bit(i); }

  double coste(Mascara m) const {
    double r = 0.0;
    for (const std::size_t i : combinacion(m)) r += opciones_[i].coste;
    return r;
  }

  // Cheaper (to the cent) first, then by priority.
  bool mejorQue(Mascara a, Mascara b) const {
    const auto ca = std::llround(coste(a) * 100.0), cb = std::llround(coste(b) * 100.0);
    return ca != cb ? ca < cb : antesPorPrioridad(a, b);
  }

  // A step that saves money (or costs nothing) before one that costs; among the first the larger
  // saving, among the others the larger saving per euro; then the better combination.
  bool pasoMejor(double ds, double dc, Mascara m, double otroDs, double otroDc, Mascara otro) const {
    const bool gratis = dc <= 0.0, otroGratis = otroDc <= 0.0;
    if (gratis != otroGratis) return gratis;
    const double a = gratis ? ds : ds / dc, b = otroGratis ? otroDs : otroDs / otroDc;
    return a != b ? a > b : mejorQue(m, otro);
  }

  double calificacion(Mascara m) {
    if (const auto it = calificadas_.find(m); it != calificadas_.end()) return it->second;
    const double s = calificar_(combinacion(m));
    calificadas_.emplace(m, s);
    ++hechas_;
    if (const auto b = banda(s); b && (!mejores_[*b] || mejorQue(m, *mejores_[*b]))) mejores_[*b] = m;
    if (avance_) avance_(hechas_, std::max(previstas_, hechas_));
    return s;
  }

  // Band b reached by no rated combination: the neighbours of those rated below it (one option more)
  // and of those rated above it (one fewer), cheapest first, at most one per option, until one lies in it.
  void reparar(std::size_t b) {
    const double suelo = kNiveles[b];
    const double techo = b + 1 < kNiveles.size() ? kNiveles[b + 1] : std::numeric_limits<double>::infinity();
    std::vector<Mascara> vecinos;
    for (const auto& [m, s] : calificadas_)
      for (std::size_t i = 0; i < opciones_.size(); ++i) {
        const Mascara v = s < suelo ? ((m & bit(i)) ? m : vecino(m, i)) : s >= techo ? (m & ~bit(i)) : m;
        if (v != m && v != 0 && !calificadas_.count(v)) vecinos.push_back(v);
      }
    std::sort(vecinos.begin(), vecinos.end(), [&](Mascara x, Mascara y) { return mejorQue(x, y); });
    vecinos.erase(std::unique(vecinos.begin(), vecinos.end()), vecinos.end());
    previstas_ = hechas_ + std::min(vecinos.size(), opciones_.size());
    for (std::size_t k = 0; k < vecinos.size() && k < opciones_.size() && !mejores_[b]; ++k) calificacion(vecinos[k]);
  }

  Busqueda resultado(bool exhaustiva) const {
    Busqueda r;
    r.exhaustiva = exhaustiva;
    r.calificaciones = hechas_;
    for (std::size_t b = 0; b < kNiveles.size(); ++b)
      if (mejores_[b]) r.niveles[b] = Eleccion{combinacion(*mejores_[b]), calificadas_.at(*mejores_[b]), coste(*mejores_[b])};
    return r;
  }

  const std::vector<Opcion>& opciones_;
  const Calificador& calificar_;
  const Avance& avance_;
  std::vector<Mascara> conflictos_;  // per option: the options it excludes
  std::unordered_map<Mascara, double> calificadas_;
  std::array<std::optional<Mascara>, kNiveles.size()> mejores_;
  std::size_t hechas_ = 0, previstas_ = 0;
};

}  // namespace

Busqueda buscarConjuntos(const std::vector<Opcion>& opciones, const Calificador& calificar, const Avance& avance,
                         std::size_t combinacionesExhaustiva) {
  if (opciones.size() > kOpcionesMaximas)
    throw comun::ErrorComplemento("Demasiadas medidas candidatas para buscar los conjuntos: " +
                                  std::to_string(opciones.size()) + " (como mucho " +
                                  std::to_string(kOpcionesMaximas) + ")");
  Buscador buscador(opciones, calificar, avance);
  const auto validas = buscador.validas(combinacionesExhaustiva);
  return validas.size() <= combinacionesExhaustiva ? buscador.exhaustiva(validas) : buscador.secuencial();
}

}  // namespace externos::escenarios
