/*
 * Turns prefixed names into namespace and tag comparisons on parsed elements, and reads texts and
 * numbers from what is found. partes splits each search name; direct searches then compare
 * children, while deep ones go through recorre. IndiceElementos runs that same walk once per
 * document when built and afterwards answers from hash maps. Failed reads build their exception
 * through Lectura::error, which takes document, line, tag and id from the element at hand. The
 * index keeps a reference to its Lectura, which must outlive it.
 */
#include "librerias/interfazTesk_v23441/models/importacion/lecturaImportacion.h"

#include <utility>

#include "comun/traduccion.h"

#include "librerias/interfazTesk_v23441/models/exportacion/documentosXML.h"
#include "librerias/interfazTesk_v23441/models/importacion/numerosImportacion.h"

namespace interfazTesk::importacion {

namespace {

// Only buscar strips this mark. Passed straight to hijo or descendiente, ".//g:Name" would give
// the prefix ".//g", which partes refuses.
constexpr std::string_view kDescendiente = ".//";

// Calls `visita(elemento, padre)` on every element below `e`, in document order, until it returns true.
template <class Visita>
void recorre(const Elemento& e, const Visita& visita) {
  // An explicit stack instead of recursion, so nesting depth costs heap and not call stack.
  std::vector<std::pair<Elemento, Elemento>> pendientes;
  const auto apila = [&](const Elemento& padre) {
    const auto hijos = padre.hijos();
    // Pushed in reverse so that the first child is popped first: for children b and c, with d
    // inside b, the visits go b, d, c.
    for (auto it = hijos.rbegin(); it != hijos.rend(); ++it) pendientes.emplace_back(*it, padre);
  };
  apila(e);
  while (!pendientes.empty()) {
    // Copied out of the stack, not referenced: pop_back destroys the entry, and apila may
    // reallocate the vector.
    const auto [actual, padre] = pendientes.back();
    pendientes.pop_back();
    if (visita(actual, padre)) return;
    apila(actual);
  }
}

// The index's keys: namespace and local name, and those and an "id", apart by a character no XML
// name, namespace or attribute value holds.
std::string claveNombre(std::string_view espacio, std::string_view tag) {
  // Without the separator "ab" + "c" and "a" + "bc" would make the same key.
  std::string r;
  r.reserve(espacio.size() + tag.size() + 1);
  r.append(espacio).append(1, '\0').append(tag);
  return r;
}

// Takes the name key by value, so a caller can pass its own and go on using it.
std::string claveId(std::string clave, std::string_view id) {
  clave.append(1, '\0').append(id);
  return clave;
}

}  // namespace

EspaciosNombres espaciosNombresQuil() {
  return {{"d", xml::kEspacioNombresQuil}, {"g", xml::kEspacioNombresGbXML}};
}

bool pasaPresencia(const Elemento& e) {
  if (!e) return false;
  const auto t = e.texto();
  // Only a lone line feed is refused. A text such as "\n  " passes, and numero then throws on it
  // because nothing is left once the blanks are stripped.
  return t && *t != "\n";
}

std::optional<std::string> textoPresente(const Elemento& e) {
  if (!pasaPresencia(e)) return std::nullopt;
  return e.texto();
}

Lectura::Lectura(EspaciosNombres ns) : ns_(std::move(ns)) {
  // Two entries, both of them known, leave no room for a third prefix; documento relies on this
  // when it calls at() for "g" and "d". The URIs bound to them are not checked.
  if (ns_.size() != 2 || !ns_.contains("d") || !ns_.contains("g"))
    throw ErrorImportacion(comun::traducido("el mapa de prefijos debe declarar exactamente «d» y «g»"), {});
}

// "g:Surface" gives the gbXML URI and "Surface". Both results are views, the first into ns_ and
// the second into `nombre`, so neither may outlive its source.
std::pair<std::string_view, std::string_view> Lectura::partes(std::string_view nombre) const {
  const auto dosPuntos = nombre.find(':');
  const auto uri = dosPuntos == std::string_view::npos ? ns_.end() : ns_.find(nombre.substr(0, dosPuntos));
  if (uri == ns_.end())
    throw comun::ErrorComplemento(comun::traducidoCon("Nombre de búsqueda sin prefijo conocido: «{}»", {nombre}));
  return {uri->second, nombre.substr(dosPuntos + 1)};
}

bool Lectura::esDeNombre(const Elemento& e, std::string_view nombre) const { return esDe(e, partes(nombre)); }

bool Lectura::esDe(const Elemento& e, const std::pair<std::string_view, std::string_view>& nombre) {
  if (e.tag() != nombre.second) return false;
  // An element in no namespace matches no search name, even when its tag is equal.
  const auto espacio = e.espacioNombres();
  return espacio && *espacio == nombre.first;
}

std::vector<Elemento> Lectura::hijos(const Elemento& e, std::string_view nombre) const {
  // Split before `e` is tested, here and in hijo and descendiente, so that a wrong prefix throws
  // even when there is no element to search.
  const auto buscado = partes(nombre);
  std::vector<Elemento> r;
  if (!e) return r;
  for (const Elemento& h : e.hijos())
    if (esDe(h, buscado)) r.push_back(h);
  return r;
}

Elemento Lectura::hijo(const Elemento& e, std::string_view nombre) const {
  const auto buscado = partes(nombre);
  if (!e) return {};
  for (const Elemento& h : e.hijos())
    if (esDe(h, buscado)) return h;
  return {};
}

Elemento Lectura::descendiente(const Elemento& e, std::string_view nombre) const {
  const auto buscado = partes(nombre);
  Elemento r;
  if (e)
    recorre(e, [&](const Elemento& x, const Elemento&) {
      if (esDe(x, buscado)) r = x;
      // True from the first match on, which ends the walk there.
      return bool(r);
    });
  return r;
}

Elemento Lectura::buscar(const Elemento& padre, std::string_view nombre) const {
  if (nombre.starts_with(kDescendiente)) return descendiente(padre, nombre.substr(kDescendiente.size()));
  return hijo(padre, nombre);
}

Elemento Lectura::hijoObligatorio(const Elemento& e, std::string_view nombre) const {
  const Elemento h = hijo(e, nombre);
  if (!h) throw error(e, comun::traducido("falta el elemento"), nombre);
  return h;
}

Elemento Lectura::descendienteObligatorio(const Elemento& e, std::string_view nombre) const {
  const Elemento h = descendiente(e, nombre);
  if (!h) throw error(e, comun::traducido("falta el elemento"), std::string(kDescendiente) + std::string(nombre));
  return h;
}

std::string Lectura::atributoObligatorio(const Elemento& e, std::string_view nombre) const {
  const auto v = e.atributo(nombre);
  if (!v) throw error(e, comun::traducido("falta el atributo"), "@" + std::string(nombre));
  return *v;
}

comun::Valor Lectura::numero(const Elemento& e, std::string_view parte) const {
  const auto t = e.texto();
  if (!t) throw error(e, comun::traducido("falta el número"), parte);
  // Compared exactly and before parsing: "None" is a field without value, whereas " None " goes on
  // to aFlotante and throws.
  if (*t == kSinValor) return comun::Valor();
  const auto x = aFlotante(*t);
  if (!x) throw error(e, comun::traducido("no es un número"), parte, *t);
  return *x;
}

bool Lectura::hayNumero(const Elemento& e, std::string_view parte) const {
  if (!e) return false;
  if (pasaPresencia(e)) return true;
  // Reached with no text or a bare line feed. An element with children is no number in either
  // document; a childless one throws in gbXML and counts as absent elsewhere.
  if (!e.hijos().empty() || documento(e) != "gbXML") return false;
  throw error(e, comun::traducido("falta el número"), parte);
}

// Absence has two levels: nullopt when there is nothing to read, and an optional holding an empty
// Valor when the text is "None". Callers that assign only when the optional is set therefore keep
// their field in the first case and clear it in the second. A text such as "abc" passes hayNumero
// and throws in numero.
std::optional<comun::Valor> Lectura::numeroSiHay(const Elemento& e, std::string_view parte) const {
  if (!hayNumero(e, parte)) return std::nullopt;
  return numero(e, parte);
}

std::optional<comun::Valor> Lectura::numeroPresente(const Elemento& padre, std::string_view nombre) const {
  return numeroSiHay(buscar(padre, nombre), nombre);
}

std::optional<std::string> Lectura::textoPresente(const Elemento& padre, std::string_view nombre) const {
  // Qualified because the member of the same name hides the free function inside the class.
  return importacion::textoPresente(buscar(padre, nombre));
}

std::string Lectura::documento(const Elemento& e) const {
  const auto espacio = e ? e.espacioNombres() : std::nullopt;
  if (espacio && *espacio == ns_.at("g")) return "gbXML";
  if (espacio && *espacio == ns_.at("d")) return "Quil XML";
  return "XML";
}

ErrorImportacion Lectura::error(const Elemento& e, std::string motivo, std::string_view parte,
                                std::optional<std::string> texto) const {
  // For an empty element the place holds just the generic document name, `parte` and `texto`;
  // line, tag and id stay unset.
  LugarImportacion lugar{.documento = documento(e), .parte = std::string(parte), .texto = std::move(texto)};
  if (e) {
    lugar.linea = e.linea();
    lugar.elemento = e.tag();
    lugar.id = e.atributo("id");
  }
  return ErrorImportacion(std::move(motivo), std::move(lugar));
}

IndiceElementos::IndiceElementos(const Lectura& lectura, const Elemento& raizGbXML, const Elemento& raizXML)
    : lectura_(lectura) {
  // Either root may be empty, and its half of the index then stays empty too.
  for (const auto& [raiz, documento] : {std::pair{raizGbXML, &gbXML_}, std::pair{raizXML, &quil_}})
    if (raiz)
      recorre(raiz, [&, documento = documento](const Elemento& e, const Elemento& padre) {
        std::string clave = claveNombre(e.espacioNombres().value_or(""), e.tag());
        // The id key must be built from a copy before the next line moves `clave` away. Elements
        // without an "id" are filed by name alone.
        if (const auto id = e.atributo("id")) documento->porId[claveId(clave, *id)].push_back({e, padre});
        documento->porNombre[std::move(clave)].push_back(e);
        return false;
      });
}

const std::vector<Elemento>& IndiceElementos::deNombre(std::string_view nombre) const {
  // A shared empty vector, so that a name not found still returns a valid reference and callers
  // can loop without a test.
  static const std::vector<Elemento> ninguno;
  // Also guards the choice of document: documento sends whatever does not start with "g:" to the
  // Quil half, so an unknown prefix has to throw here first.
  const auto [uri, local] = lectura_.partes(nombre);
  const auto& porNombre = documento(nombre).porNombre;
  const auto it = porNombre.find(claveNombre(uri, local));
  return it == porNombre.end() ? ninguno : it->second;
}

const std::vector<IndiceElementos::ConId>& IndiceElementos::conId(std::string_view nombre, std::string_view id) const {
  static const std::vector<ConId> ninguno;
  const auto [uri, local] = lectura_.partes(nombre);
  const auto& porId = documento(nombre).porId;
  const auto it = porId.find(claveId(claveNombre(uri, local), id));
  return it == porId.end() ? ninguno : it->second;
}

// With a repeated id the earliest element in document order is the one paired; the later ones are
// reached through conId or deNombre.
Elemento IndiceElementos::primeroConId(std::string_view nombre, std::string_view id) const {
  const auto& hallados = conId(nombre, id);
  return hallados.empty() ? Elemento() : hallados.front().elemento;
}

}  // namespace interfazTesk::importacion
