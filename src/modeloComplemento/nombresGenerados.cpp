/*
 * Keeps generated names as pieces of source text, each flagged as translatable or literal, so that
 * a name can be shown in the current language whatever language it was written in. marcar and de
 * carry the pieces on a model object, and the JSON functions carry them in a saved record.
 * deConjunto takes such a record from a set, and reconocer puts one back on a set of the same
 * name. huellaMedidas and nombraSusMedidas use the record to fingerprint the measures
 * independently of language and to check that it belongs to them.
 */
#include "modeloComplemento/nombresGenerados.h"

#include <algorithm>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "comun/huellaValor.h"
#include "comun/recorte.h"
#include "complemento/traduccionTextos.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"
#include "modelosBase/Model.h"
#include "tesk/filas/medidas.h"

namespace externos::nombres {

namespace {

constexpr const char* kAtributo = "nombreGenerado";
// The installations measure is recognised by this class name; its own name is not compared,
// neither in nombraSusMedidas nor in reconocer.
constexpr const char* kClaseInstalaciones = "MedidaMejoraInstalaciones";
// The keys of what the add-on wrote in a measure's cost row, tecleados::Dato's order.
constexpr std::array<const char*, 3> kEscrito{"inversion", "vidaUtil", "costeMantenimiento"};

std::string texto(const comun::Valor& v) { return v.esTexto() ? v.texto() : v.str(); }

// The pieces joined as written in the sources: the same name whatever the language.
std::string fuente(const NombreGenerado& nombre) {
  std::string r;
  for (const auto& p : nombre) r += p.texto;
  return r;
}

nlohmann::ordered_json escritoAJson(const std::array<double, 3>& escrito) {
  auto r = nlohmann::ordered_json::object();
  for (std::size_t k = 0; k < kEscrito.size(); ++k) r[kEscrito[k]] = escrito[k];
  return r;
}

// All or nothing: one missing or non-numeric key gives none, so a partly read row cannot pass for
// a full one. Extra keys are ignored.
std::optional<std::array<double, 3>> escritoDeJson(const nlohmann::json& j) {
  if (!j.is_object()) return std::nullopt;
  std::array<double, 3> r{};
  for (std::size_t k = 0; k < kEscrito.size(); ++k) {
    const auto it = j.find(kEscrito[k]);
    if (it == j.end() || !it->is_number()) return std::nullopt;
    r[k] = it->get<double>();
  }
  return r;
}

}  // namespace

std::string mostrado(const NombreGenerado& nombre) {
  std::string r;
  for (const auto& p : nombre) r += p.traducir ? complemento::_C(p.texto) : p.texto;
  return r;
}

// Each piece is stored as a pair, text then flag, and de reads it back by those positions. The two
// must change together.
void marcar(modelosBase::Model& objeto, const NombreGenerado& nombre) {
  comun::Lista piezas;
  for (const auto& p : nombre) piezas.push_back(comun::Valor::lista({comun::Valor(p.texto), comun::Valor(p.traducir)}));
  objeto.fijarAtributoLibre(kAtributo, comun::Valor::lista(std::move(piezas)));
}

// Only the outer value is checked. Its elements are taken to be the pairs marcar writes, so
// nothing else should be stored under this attribute.
std::optional<NombreGenerado> de(const modelosBase::Model& objeto) {
  const auto v = objeto.buscarValor(kAtributo);
  if (!v || !v->esSecuencia()) return std::nullopt;
  NombreGenerado r;
  for (const comun::Valor& p : v->elementos()) r.push_back({p[0].texto(), p[1].verdad()});
  return r;
}

// The pieces win over the name passed in, which serves only for an object that carries no mark.
std::string nombreMostrado(const modelosBase::Model& objeto, const comun::Valor& nombre) {
  if (const auto piezas = de(objeto)) return mostrado(*piezas);
  return nombre.esTexto() ? nombre.texto() : nombre.str();
}

// The name may have been written in another language than the current one, so each translatable
// piece is compared in all its forms. Literal pieces never match, and the first match gives the
// index.
std::optional<std::size_t> piezaDelCriterio(const NombreGenerado& nombre, const comun::Valor& nombreInstalacion) {
  if (!nombreInstalacion.esCadena()) return std::nullopt;
  const std::string buscado = texto(nombreInstalacion);
  for (std::size_t i = 0; i < nombre.size(); ++i)
    if (nombre[i].traducir)
      for (const auto& forma : complemento::enTodosLosIdiomas(nombre[i].texto))
        if (forma == buscado) return i;
  return std::nullopt;
}

nlohmann::ordered_json aJson(const NombreGenerado& nombre) {
  auto r = nlohmann::ordered_json::array();
  for (const auto& p : nombre) r.push_back(nlohmann::ordered_json::array({p.texto, p.traducir}));
  return r;
}

// One malformed piece refuses the whole name, since a name with a piece missing would read as a
// different one. An empty array is refused too.
std::optional<NombreGenerado> deJson(const nlohmann::json& j) {
  if (!j.is_array() || j.empty()) return std::nullopt;
  NombreGenerado r;
  for (const auto& p : j) {
    if (!p.is_array() || p.size() != 2 || !p[0].is_string() || !p[1].is_boolean()) return std::nullopt;
    r.push_back({p[0].get<std::string>(), p[1].get<bool>()});
  }
  return r;
}

// Measures without a mark are left out of the record, while the set itself is recorded even
// without one, with no pieces. The written costs stay empty here, as the set's marks do not hold
// them.
NivelNombrado deConjunto(const interfazTesk::ConjuntoMedidaMejora& conjunto) {
  NivelNombrado r{texto(conjunto.nombre), de(conjunto).value_or(NombreGenerado{}), {}};
  for (const auto& m : conjunto.inversos<interfazTesk::MedidaMejora>("medidas"))
    if (auto piezas = de(*m)) r.medidas.push_back({m->nombreClase(), texto(m->nombre), std::move(*piezas), std::nullopt});
  return r;
}

// The installations measure goes by the fixed row name, whatever name the generation gave it.
std::string etiquetaCoste(const MedidaNombrada& medida) {
  return medida.clase == kClaseInstalaciones ? interfazTesk::MedidaMejoraInstalaciones::kNombreFila : medida.nombre;
}

// The fingerprint must not change with the language of the generated names, so each is replaced by
// its source text before hashing. A measure named \"Roofs 8 cm\", from the translatable
// \"Cubiertas\" and the literal \" 8 cm\", is hashed as \"Cubiertas 8 cm\".
std::string huellaMedidas(const comun::Valor& mejoras, const NivelNombrado& nivel) {
  // Each name the generation gave, in the language it gave it, and its sources.
  std::unordered_map<std::string, std::string> fuentes;
  // emplace keeps the first source given for a text, so the order of the record decides when two
  // names coincide.
  for (const auto& m : nivel.medidas) {
    fuentes.emplace(m.nombre, fuente(m.piezas));
    // For installations each translatable piece is also mapped on its own, in every language,
    // because it can appear in the measures apart from the full name.
    if (m.clase != kClaseInstalaciones) continue;
    for (const auto& p : m.piezas)
      if (p.traducir)
        for (auto& forma : complemento::enTodosLosIdiomas(p.texto)) fuentes.emplace(std::move(forma), p.texto);
  }
  comun::Huella h;
  // Only a text that matches a key entirely is replaced, not a part of it. The view returned
  // points into fuentes, which therefore has to outlive the hashing.
  h.valor(mejoras, [&](std::string_view t) -> std::string_view {
    const auto it = fuentes.find(std::string(t));
    return it == fuentes.end() ? t : std::string_view(it->second);
  });
  return h.hex();
}

bool nombraSusMedidas(const comun::Valor& mejoras, const NivelNombrado& nivel) {
  using M = tesk::filas::Mejoras;
  if (!mejoras.esSecuencia() || mejoras.tamano() < M::kPosiciones || !mejoras[M::kEnvolvente].esSecuencia()) return false;
  std::vector<std::string> deEntradas, delRegistro;
  // An entry without a name still adds an empty text, so it counts in the comparison instead of
  // disappearing.
  for (const comun::Valor& e : mejoras[M::kEnvolvente].elementos())
    deEntradas.push_back(e.esSecuencia() && e.tamano() > 0 ? texto(e[tesk::filas::EntradaMedida::kNombre]) : std::string());
  bool instalaciones = false;
  for (const auto& m : nivel.medidas)
    if (m.clase == kClaseInstalaciones) instalaciones = true;
    else delRegistro.push_back(m.nombre);
  // Sorting makes the order irrelevant but keeps repetitions: two entries named \"A\" need two
  // records named \"A\".
  std::sort(deEntradas.begin(), deEntradas.end());
  std::sort(delRegistro.begin(), delRegistro.end());
  const comun::Valor& entrada = mejoras[M::kInstalaciones];
  // The installations entry counts only if it is complete and flagged as a change. The record must
  // agree both ways: neither may have installations without the other.
  const bool conInstalaciones = entrada.esSecuencia() && entrada.tamano() >= tesk::filas::EntradaInstalaciones::kPosiciones &&
                                entrada[tesk::filas::EntradaInstalaciones::kCambia].verdad();
  return deEntradas == delRegistro && conInstalaciones == instalaciones;
}

nlohmann::ordered_json aJson(const std::vector<NivelNombrado>& niveles) {
  auto r = nlohmann::ordered_json::array();
  for (const auto& n : niveles) {
    auto medidas = nlohmann::ordered_json::array();
    for (const auto& m : n.medidas) {
      medidas.push_back({{"clase", m.clase}, {"nombre", m.nombre}, {"piezas", aJson(m.piezas)}});
      // The key is written only when there are costs, and nivelesDeJson takes its absence as none,
      // without a warning.
      if (m.escrito) medidas.back()["escrito"] = escritoAJson(*m.escrito);
    }
    r.push_back({{"nombre", n.nombre}, {"piezas", aJson(n.piezas)}, {"medidas", std::move(medidas)}});
  }
  return r;
}

// Damage costs as little as possible: a malformed level is dropped whole, a malformed measure is
// dropped alone, and malformed written costs are lost while their measure stays. Each case adds a
// warning with an excerpt of the JSON.
std::vector<NivelNombrado> nivelesDeJson(const nlohmann::json& j, std::vector<std::string>& avisos) {
  std::vector<NivelNombrado> r;
  const auto muestra = [](const nlohmann::json& x) { return comun::recortado(x.dump()); };
  if (!j.is_array()) {
    avisos.push_back("la lista de nombres generados no es una lista JSON: " + muestra(j));
    return r;
  }
  for (const auto& n : j) {
    // piezas has a value only when n is an object, so the key checks in the next condition are
    // reached only for objects.
    const auto piezas = n.is_object() && n.contains("piezas") ? deJson(n["piezas"]) : std::nullopt;
    if (!piezas || !n.contains("nombre") || !n["nombre"].is_string() || !n.contains("medidas") || !n["medidas"].is_array()) {
      avisos.push_back("un nivel de los nombres generados no tiene la forma de uno: " + muestra(n));
      continue;
    }
    NivelNombrado nivel{n["nombre"].get<std::string>(), *piezas, {}};
    for (const auto& m : n["medidas"]) {
      const auto deMedida = m.is_object() && m.contains("piezas") ? deJson(m["piezas"]) : std::nullopt;
      if (!deMedida || !m.contains("clase") || !m["clase"].is_string() || !m.contains("nombre") || !m["nombre"].is_string()) {
        avisos.push_back("una medida de los nombres generados no tiene la forma de una: " + muestra(m));
        continue;
      }
      // What was written: none when the state is older than it, or it is of another shape.
      const auto escrito = m.contains("escrito") ? escritoDeJson(m["escrito"]) : std::nullopt;
      if (m.contains("escrito") && !escrito)
        avisos.push_back("lo escrito para una medida de los nombres generados no tiene la forma de ello: " + muestra(m["escrito"]));
      nivel.medidas.push_back({m["clase"].get<std::string>(), m["nombre"].get<std::string>(), *deMedida, escrito});
    }
    r.push_back(std::move(nivel));
  }
  return r;
}

// Puts a saved record back on a set, matching by name and changing nothing when the name differs.
// True means the name matched, even if some recorded measures found no counterpart.
bool reconocer(interfazTesk::ConjuntoMedidaMejora& conjunto, const NivelNombrado& nivel) {
  if (texto(conjunto.nombre) != nivel.nombre) return false;
  marcar(conjunto, nivel.piezas);
  const auto medidas = conjunto.inversos<interfazTesk::MedidaMejora>("medidas");
  std::vector<std::shared_ptr<interfazTesk::MedidaMejora>> enOrden;
  // Each measure is taken once at most, so two records with the same class and name mark two
  // different measures.
  std::vector<bool> tomada(medidas.size(), false);
  for (const auto& registro : nivel.medidas)
    for (std::size_t i = 0; i < medidas.size(); ++i) {
      const auto& m = *medidas[i];
      if (tomada[i] || registro.clase != m.nombreClase() ||
          (registro.clase != kClaseInstalaciones && registro.nombre != texto(m.nombre)))
        continue;
      tomada[i] = true;
      marcar(*medidas[i], registro.piezas);
      enOrden.push_back(medidas[i]);
      break;
    }
  // Measures the record does not know go last, in the order they had. With measures B, C, A and a
  // record of A, B the result is A, B, C.
  for (std::size_t i = 0; i < medidas.size(); ++i)
    if (!tomada[i]) enOrden.push_back(medidas[i]);
  // The set lists its measures in the record's order, the generation's: each attached again in turn.
  if (enOrden != medidas) {
    // shared_from_this needs the set to be already owned by a shared_ptr; otherwise it throws.
    const auto yo = std::static_pointer_cast<interfazTesk::ConjuntoMedidaMejora>(conjunto.shared_from_this());
    // The loop goes through enOrden, a separate list that also owns the measures, so detaching one
    // neither disturbs the iteration nor destroys it.
    for (const auto& m : enOrden) {
      m->conjunto = nullptr;
      m->conjunto = yo;
    }
  }
  return true;
}

}  // namespace externos::nombres
