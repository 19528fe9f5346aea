/*
 * Turns the result of a scenario search into a three-level plan, reprices it, and moves it to and
 * from JSON. deBusqueda fills the levels; aPrecios puts the host's prices over the plan's own, and
 * veredictos can then decide again which levels are offered. The readers check shape as they
 * descend, each adding its key or index to the path, so an error names the exact entry that
 * failed. huellaConjunto and adoptar tie a plan to sets that already exist: adoptar gives a fresh
 * search the names and fingerprints of kept levels, or nothing when the two do not match one to
 * one.
 */
#include "modeloComplemento/planNiveles.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "comun/ErrorComplemento.h"
#include "comun/huellaValor.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"

namespace externos::plan {

using json = nlohmann::ordered_json;

namespace {

// Never returns, so the readers below go on to use a value right after its check without an else
// branch.
[[noreturn]] void fallo(const std::string& ruta, const std::string& que) { throw comun::ErrorComplemento(ruta + ": " + que); }

// The result refers into `j`, so it is valid only as long as `j` is.
const json& entrada(const json& j, const char* clave, const std::string& ruta) {
  if (!j.is_object()) fallo(ruta, "se esperaba un diccionario");
  const auto it = j.find(clave);
  if (it == j.end()) fallo(ruta + "." + clave, "falta");
  return *it;
}

double numero(const json& j, const std::string& ruta) {
  if (!j.is_number()) fallo(ruta, "se esperaba un número");
  return j.get<double>();
}

// The pair is cost first, saving second, the order aJson writes.
escenarios::Punto punto(const json& j, const std::string& ruta) {
  if (!j.is_array() || j.size() != 2) fallo(ruta, "se esperaba un par [coste, ahorro]");
  return {numero(j[0], ruta + "[0]"), numero(j[1], ruta + "[1]")};
}

// The order must follow that of Estado: aJson uses the enum's value as the index here, while
// nivelDeJson searches by text.
constexpr std::pair<Estado, const char*> kEstados[] = {
    {Estado::Ofrecido, "ofrecido"}, {Estado::NoOfrecido, "no ofrecido"}, {Estado::NoAlcanzado, "no alcanzado"}};

}  // namespace

Niveles deBusqueda(const escenarios::Busqueda& busqueda, const std::vector<std::string>& claves,
                   const std::array<std::string, 3>& nombres) {
  Niveles r;
  for (std::size_t n = 0; n < r.size(); ++n) {
    const auto& nivel = busqueda.niveles[n];
    // A band without a level keeps NivelPlan's defaults, which mean not reached.
    if (!nivel) continue;
    NivelPlan& p = r[n];
    p.ahorro = nivel->eleccion.ahorro;
    p.coste = nivel->eleccion.coste;
    // at() throws when an option has no key, so `claves` must cover every option position the
    // search can choose.
    for (const std::size_t k : nivel->eleccion.opciones) p.medidas.push_back(claves.at(k));
    if (nivel->cubiertoPor) {
      p.estado = Estado::NoOfrecido;
      // Bands count from 0 and the stored cover from 1: band 2 is kept as level 3.
      p.cubiertoPor = static_cast<int>(*nivel->cubiertoPor) + 1;
    } else {
      p.estado = Estado::Ofrecido;
      p.nombre = nombres[n];
    }
  }
  return r;
}

// Only costs change here. Status and cover stay as they were, even if the new prices would alter
// them; veredictos recomputes those.
Niveles aPrecios(Niveles niveles, const std::array<std::optional<double>, 3>& precios) {
  for (std::size_t n = 0; n < niveles.size(); ++n)
    if (niveles[n].estado != Estado::NoAlcanzado && precios[n]) niveles[n].coste = *precios[n];
  return niveles;
}

Niveles veredictos(Niveles niveles) {
  // Prices are compared as whole cents, so 1199.996 and 1200.004 both count as 120000 and tie. All
  // are taken before any status changes, and an unreached level stays empty.
  std::array<std::optional<std::int64_t>, std::tuple_size_v<Niveles>> centimos;
  for (std::size_t n = 0; n < niveles.size(); ++n)
    if (niveles[n].estado != Estado::NoAlcanzado) centimos[n] = std::llround(niveles[n].coste * 100.0);
  for (std::size_t n = 0; n < niveles.size(); ++n) {
    NivelPlan& nivel = niveles[n];
    if (nivel.estado == Estado::NoAlcanzado) continue;
    if (const auto c = escenarios::cubridor(centimos, n)) {
      nivel.estado = Estado::NoOfrecido;
      nivel.cubiertoPor = static_cast<int>(*c) + 1;
    } else {
      nivel.estado = Estado::Ofrecido;
      nivel.cubiertoPor.reset();
    }
  }
  return niveles;
}

escenarios::PuntosConjuntos puntosAPrecios(escenarios::PuntosConjuntos puntos, const Niveles& ahora) {
  for (std::size_t n = 0; n < puntos.niveles.size(); ++n) {
    auto& estrella = puntos.niveles[n];
    // A level that is not offered in `ahora` keeps its star at the search's price.
    if (!estrella || ahora[n].estado != Estado::Ofrecido || estrella->coste == ahora[n].coste) continue;
    // The crosses are found by exact equality with the star, so they must move before the star
    // does; afterwards nothing would match.
    for (auto& p : puntos.calificadas)
      if (p == *estrella) p.coste = ahora[n].coste;
    estrella->coste = ahora[n].coste;
  }
  return puntos;
}

PlanMostrado aPrecios(const Plan& plan, const std::array<std::optional<double>, 3>& precios) {
  PlanMostrado r{aPrecios(plan.niveles, precios), std::nullopt};
  if (!plan.puntos.calificadas.empty()) r.grafica = puntosAPrecios(plan.puntos, r.niveles);
  return r;
}

json aJson(const NivelPlan& nivel) {
  json j{{"estado", kEstados[static_cast<int>(nivel.estado)].second}};
  if (nivel.estado == Estado::NoAlcanzado) return j;
  // ordered_json keeps insertion order, so the order of these assignments is the order of the
  // saved keys.
  j["ahorro"] = nivel.ahorro;
  j["coste"] = nivel.coste;
  if (nivel.cubiertoPor) j["cubiertoPor"] = *nivel.cubiertoPor;
  if (nivel.estado == Estado::Ofrecido) {
    j["nombre"] = nivel.nombre;
    j["huellaConjunto"] = nivel.huellaConjunto;
  }
  j["medidas"] = nivel.medidas;
  return j;
}

NivelPlan nivelDeJson(const json& j, const std::string& ruta) {
  NivelPlan r;
  const json& estado = entrada(j, "estado", ruta);
  bool conocido = false;
  for (const auto& [e, texto] : kEstados)
    if (estado == texto) r.estado = e, conocido = true;
  if (!conocido) fallo(ruta + ".estado", "se esperaba «ofrecido», «no ofrecido» o «no alcanzado»");
  // For a level not reached, other keys are neither read nor checked.
  if (r.estado == Estado::NoAlcanzado) return r;
  r.ahorro = numero(entrada(j, "ahorro", ruta), ruta + ".ahorro");
  r.coste = numero(entrada(j, "coste", ruta), ruta + ".coste");
  if (r.estado == Estado::NoOfrecido) {
    const json& c = entrada(j, "cubiertoPor", ruta);
    if (!c.is_number_integer() || c.get<int>() < 1 || c.get<int>() > 3) fallo(ruta + ".cubiertoPor", "se esperaba un nivel del 1 al 3");
    r.cubiertoPor = c.get<int>();
  } else {
    // Both texts may be absent and then stay empty; only a value of another type is an error.
    for (const auto& [clave, campo] : {std::pair{"nombre", &r.nombre}, std::pair{"huellaConjunto", &r.huellaConjunto}})
      if (const auto n = j.find(clave); n != j.end()) {
        if (!n->is_string()) fallo(ruta + "." + clave, "se esperaba un texto");
        *campo = n->get<std::string>();
      }
  }
  if (const auto m = j.find("medidas"); m != j.end()) {
    if (!m->is_array()) fallo(ruta + ".medidas", "se esperaba una lista");
    for (const json& x : *m) {
      if (!x.is_string()) fallo(ruta + ".medidas", "se esperaba una lista de textos");
      r.medidas.push_back(x.get<std::string>());
    }
  }
  return r;
}

json nivelesAJson(const Niveles& niveles) {
  json r = json::array();
  for (const auto& n : niveles) r.push_back(aJson(n));
  return r;
}

Niveles nivelesDeJson(const json& j, const std::string& ruta) {
  Niveles r;
  if (!j.is_array() || j.size() != r.size()) fallo(ruta, "se esperaba una lista de tres");
  for (std::size_t n = 0; n < r.size(); ++n) r[n] = nivelDeJson(j[n], ruta + "[" + std::to_string(n) + "]");
  // Needs a second pass, because a cover is a higher level, read after the one it covers. For the
  // first level (n = 0) a cover of 1 is refused and 2 is looked up at r[1]; the third level can
  // have none.
  for (std::size_t n = 0; n < r.size(); ++n)
    if (r[n].cubiertoPor && (*r[n].cubiertoPor <= static_cast<int>(n) + 1 || r[*r[n].cubiertoPor - 1].estado == Estado::NoAlcanzado))
      fallo(ruta + "[" + std::to_string(n) + "].cubiertoPor", "se esperaba un nivel más alto y alcanzado");
  return r;
}

json aJson(const escenarios::PuntosConjuntos& puntos) {
  json calificadas = json::array(), niveles = json::array();
  for (const auto& p : puntos.calificadas) calificadas.push_back(json::array({p.coste, p.ahorro}));
  // A band without a star is written as null, so the list keeps three entries and position still
  // gives the band.
  for (const auto& n : puntos.niveles) niveles.push_back(n ? json::array({n->coste, n->ahorro}) : json(nullptr));
  return json{{"calificadas", std::move(calificadas)}, {"niveles", std::move(niveles)}};
}

escenarios::PuntosConjuntos puntosDeJson(const json& j, const std::string& ruta) {
  escenarios::PuntosConjuntos g;
  const json& calificadas = entrada(j, "calificadas", ruta);
  if (!calificadas.is_array()) fallo(ruta + ".calificadas", "se esperaba una lista");
  for (std::size_t i = 0; i < calificadas.size(); ++i)
    g.calificadas.push_back(punto(calificadas[i], ruta + ".calificadas[" + std::to_string(i) + "]"));
  const json& niveles = entrada(j, "niveles", ruta);
  if (!niveles.is_array() || niveles.size() != g.niveles.size()) fallo(ruta + ".niveles", "se esperaba una lista de tres");
  for (std::size_t n = 0; n < g.niveles.size(); ++n)
    if (!niveles[n].is_null()) g.niveles[n] = punto(niveles[n], ruta + ".niveles[" + std::to_string(n) + "]");
  return g;
}

json aJson(const Plan& plan) {
  return json{{"niveles", nivelesAJson(plan.niveles)}, {"puntos", aJson(plan.puntos)}, {"huella", plan.huella}, {"regla", plan.regla}};
}

Plan deJson(const json& j, const std::string& ruta) {
  Plan r;
  r.niveles = nivelesDeJson(entrada(j, "niveles", ruta), ruta + ".niveles");
  r.puntos = puntosDeJson(entrada(j, "puntos", ruta), ruta + ".puntos");
  const json& h = entrada(j, "huella", ruta);
  if (!h.is_string()) fallo(ruta + ".huella", "se esperaba un texto");
  r.huella = h.get<std::string>();
  // Without the key the rule is 1, not the struct's default, so an older plan is not taken for one
  // made by the current rule.
  r.regla = 1;
  if (const auto regla = j.find("regla"); regla != j.end()) {
    if (!regla->is_number_integer()) fallo(ruta + ".regla", "se esperaba un número entero");
    r.regla = regla->get<int>();
  }
  return r;
}

std::string huellaConjunto(const comun::Valor& mejoras) {
  comun::Huella h;
  h.valor(mejoras);
  return h.hex();
}

std::string huellaConjunto(const interfazTesk::ConjuntoMedidaMejora& conjunto) {
  return huellaConjunto(conjunto.mejorasEnElHost());
}

// The saving's tolerance is relative, with a floor: 4.5e-8 around a saving of 45, but 1e-9 for
// savings below 1. Prices 0.004 apart agree; 1200.00 and 1200.01 do not.
bool mismasCifras(double ahorro, double coste, double otroAhorro, double otroCoste) {
  constexpr double kAhorro = 1e-9, kCentimo = 0.005;
  return std::abs(ahorro - otroAhorro) <= kAhorro * std::max(1.0, std::abs(otroAhorro)) && std::abs(coste - otroCoste) <= kCentimo;
}

bool mismoNivel(const NivelPlan& a, const NivelPlan& b) {
  return a.estado == b.estado && a.cubiertoPor == b.cubiertoPor && a.medidas == b.medidas &&
         (a.estado == Estado::NoAlcanzado || mismasCifras(a.ahorro, a.coste, b.ahorro, b.coste));
}

std::optional<Plan> adoptar(Plan busqueda, const std::vector<NivelGuardado>& guardados) {
  // Points into `guardados`, which outlives the call's use of it.
  std::array<const NivelGuardado*, std::tuple_size_v<Niveles>> porBanda{};
  for (const auto& g : guardados) {
    const auto banda = escenarios::banda(g.ahorro);
    // Fails for a saving that falls in no band and for a second kept level in the same band.
    if (!banda || porBanda[*banda]) return std::nullopt;
    const NivelPlan& nivel = busqueda.niveles[*banda];
    // The same rating and the same unit prices, the same rounding aside.
    if (nivel.estado != Estado::Ofrecido || !mismasCifras(nivel.ahorro, nivel.coste, g.ahorro, g.coste)) return std::nullopt;
    porBanda[*banda] = &g;
  }
  // The first loop showed that each kept level matches an offered one; this one requires the
  // reverse. `busqueda` is the function's own copy, so returning halfway leaves the caller's plan
  // untouched.
  for (std::size_t n = 0; n < porBanda.size(); ++n) {
    NivelPlan& nivel = busqueda.niveles[n];
    if (nivel.estado != Estado::Ofrecido) continue;
    if (!porBanda[n]) return std::nullopt;
    nivel.nombre = porBanda[n]->nombre;
    nivel.huellaConjunto = porBanda[n]->huellaConjunto;
  }
  return busqueda;
}

}  // namespace externos::plan
