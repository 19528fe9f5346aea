/*
 * Builds and reads an XML tree through light handles, each a store pointer and a node index. A
 * Documento owns the store and creates the root with its namespaces; SubElement then appends
 * children, and the Elemento getters read the same tables back. Names, texts and prefixes are
 * checked before they are stored, and a rejected one throws ErrorComplemento. Getters on an empty
 * handle return an empty result, while fijarTexto and SubElement need a handle to a real element.
 */
#include "librerias/interfazTesk_v23441/models/exportacion/arbolXML.h"

#include <libxml/tree.h>

#include <algorithm>
#include <cstdio>

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/recorte.h"
#include "librerias/interfazTesk_v23441/models/exportacion/almacenXML.h"

namespace interfazTesk::xml {

using namespace detalle;

namespace {

// The pointer is valid only while `s` lives and is unchanged.
const xmlChar* x(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }

bool esCaracterXml(char32_t c) {
  // Below 0x20 just tab, line feed and carriage return pass; surrogates, U+FFFE and U+FFFF are
  // refused.
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
         (c >= 0x10000 && c <= 0x10FFFF);
}

// Refuses a text XML 1.0 cannot carry: invalid UTF-8 or a character outside its Char production.
void compruebaTexto(std::string_view texto, std::string_view donde) {
  std::u32string caracteres;
  try {
    caracteres = comun::decodificarUtf8(texto);
  } catch (const comun::ErrorComplemento& e) {
    throw comun::ErrorComplemento("Texto no válido en XML (" + std::string(donde) + "): " + e.what());
  }
  for (std::size_t i = 0; i < caracteres.size(); ++i)
    if (!esCaracterXml(caracteres[i]))
      throw comun::ErrorComplemento("Texto no válido en XML (" + std::string(donde) + "): el carácter U+" +
                                    [](char32_t c) {
                                      char b[16];
                                      // Pads to four digits, so character 1 is reported as U+0001;
                                      // a 32-bit value needs at most eight digits, well within the
                                      // buffer.
                                      std::snprintf(b, sizeof b, "%04X", static_cast<unsigned>(c));
                                      return std::string(b);
                                    }(caracteres[i]) +
                                    " no se admite");
}

void compruebaNombre(const std::string& nombre, bool conPrefijo) {
  // libxml2 returns 0 for a valid name, and the second argument 0 refuses surrounding blanks. With
  // conPrefijo "a:b" passes; without it a colon is an error.
  const bool valido = conPrefijo ? xmlValidateQName(x(nombre), 0) == 0 : xmlValidateNCName(x(nombre), 0) == 0;
  if (nombre.empty() || !valido) throw comun::ErrorComplemento("Nombre no válido en XML: «" + comun::recortado(nombre) + "»");
}

// Whether `prefijo` is declared on `nodo` or an ancestor, or is "xml", which is always bound.
bool prefijoDeclarado(const AlmacenXML& a, std::uint32_t nodo, std::string_view prefijo) {
  if (prefijo == "xml") return true;
  // Climbs until the document node, whose padre is kNinguno.
  for (; nodo != kNinguno; nodo = a.nodos[nodo].padre) {
    const Nodo& n = a.nodos[nodo];
    if (n.tipo != TipoNodo::elemento) continue;
    for (std::uint32_t i = n.primerAtributo; i < n.primerAtributo + n.numAtributos; ++i) {
      const Atributo& d = a.atributos[i];
      // Declarations precede attributes, so the first attribute ends this element's search.
      if (d.nombre != kNinguno) break;
      const std::uint32_t p = a.espacios[d.valor.inicio].prefijo;
      if (p != kNinguno && a.nombre(p) == prefijo) return true;
    }
  }
  return false;
}

// Checks the attributes of an element about to be made under `padre` (its own declarations already
// in `a`), then stores them; they follow the element's declarations.
void ponerAtributos(AlmacenXML& a, std::uint32_t padre, const Atributos& atributos) {
  // All checks run before the first entry is stored, so a bad attribute late in the list leaves
  // none of the earlier ones behind.
  for (const auto& [nombre, valor] : atributos) {
    compruebaNombre(nombre, true);
    compruebaTexto(valor, "atributo " + nombre);
  }
  for (const auto& [nombre, valor] : atributos) {
    const auto dosPuntos = nombre.find(':');
    // A name without a colon needs no declaration. For "a:b" the prefix looked up is "a".
    if (dosPuntos != std::string::npos && !prefijoDeclarado(a, padre, std::string_view(nombre).substr(0, dosPuntos)))
      throw comun::ErrorComplemento("Prefijo sin declarar en XML: «" + comun::recortado(nombre) + "»");
  }
  for (const auto& [nombre, valor] : atributos) a.atributos.push_back({a.nombre(nombre), a.guarda(valor)});
}

// The element's attributes, namespace declarations left out.
template <class Hacer>
void porAtributo(const AlmacenXML& a, std::uint32_t nodo, Hacer hacer) {
  const Nodo& n = a.nodos[nodo];
  for (std::uint32_t i = n.primerAtributo; i < n.primerAtributo + n.numAtributos; ++i)
    if (a.atributos[i].nombre != kNinguno) hacer(a.atributos[i]);
}

}  // namespace

std::string Elemento::tag() const {
  return almacen_ ? std::string(almacen_->nombre(almacen_->etiquetaDe(nodo_).nombre)) : "";
}

// No value for an empty handle, for an element without a namespace and for one in a default
// namespace. In the last case espacioNombres still gives the URI.
std::optional<std::string> Elemento::prefijo() const {
  if (!almacen_ || almacen_->etiquetaDe(nodo_).espacio == kNinguno) return std::nullopt;
  const std::uint32_t p = almacen_->espacios[almacen_->etiquetaDe(nodo_).espacio].prefijo;
  if (p == kNinguno) return std::nullopt;
  return std::string(almacen_->nombre(p));
}

std::optional<std::string> Elemento::espacioNombres() const {
  if (!almacen_ || almacen_->etiquetaDe(nodo_).espacio == kNinguno) return std::nullopt;
  return std::string(almacen_->nombre(almacen_->espacios[almacen_->etiquetaDe(nodo_).espacio].uri));
}

// Joins the text set on the element with the text and CDATA children that come before its first
// child element. Comments and instructions are skipped without ending the run: "ab", a comment,
// "d", an element, "f" gives "abd". No value means there was no text at all, while a text set to
// "" gives an empty string.
std::optional<std::string> Elemento::texto() const {
  std::optional<std::string> texto;
  if (!almacen_) return texto;
  const AlmacenXML& a = *almacen_;
  if (a.nodos[nodo_].texto.largo != kNinguno) texto = std::string(a.texto(a.nodos[nodo_].texto));
  for (std::uint32_t h = a.primerHijo(nodo_); h != kNinguno && a.nodos[h].tipo != TipoNodo::elemento; h = a.siguiente(h))
    if (a.nodos[h].tipo == TipoNodo::texto || a.nodos[h].tipo == TipoNodo::cdata)
      texto = texto.value_or("").append(a.texto(a.nodos[h].texto));
  return texto;
}

// Text can be set once. Setting "" counts too, because its length is 0 and not kNinguno, so a
// second call throws. A text child anywhere among the children also blocks it, even one after a
// child element.
void Elemento::fijarTexto(std::string_view utf8) const {
  AlmacenXML& a = *almacen_;
  bool conTexto = a.nodos[nodo_].texto.largo != kNinguno;
  for (std::uint32_t h = a.primerHijo(nodo_); h != kNinguno && !conTexto; h = a.siguiente(h))
    conTexto = a.nodos[h].tipo == TipoNodo::texto;
  if (conTexto) throw comun::ErrorComplemento("El elemento XML «" + tag() + "» ya tiene texto");
  compruebaTexto(utf8, "elemento " + tag());
  // Written before any child element, so the text stands where a reader looks for it.
  const detalle::Trozo contenido = a.guarda(utf8);
  a.nodos[nodo_].texto = contenido;
}

std::optional<std::string> Elemento::atributo(std::string_view nombre) const {
  std::optional<std::string> r;
  if (!almacen_) return r;
  porAtributo(*almacen_, nodo_, [&](const Atributo& a) {
    // `nombre` is compared as written, prefix included, and the first match wins. An attribute
    // with an empty value gives "", not an absent result.
    if (!r && almacen_->nombre(a.nombre) == nombre) r = std::string(almacen_->texto(a.valor));
  });
  return r;
}

Atributos Elemento::atributos() const {
  Atributos r;
  if (!almacen_) return r;
  porAtributo(*almacen_, nodo_, [&](const Atributo& a) {
    r.emplace_back(almacen_->nombre(a.nombre), almacen_->texto(a.valor));
  });
  return r;
}

// Direct child elements in document order. The results are handles to the same nodes, so changes
// made through them reach the tree.
std::vector<Elemento> Elemento::hijos() const {
  std::vector<Elemento> r;
  if (!almacen_) return r;
  for (std::uint32_t h = almacen_->primerHijo(nodo_); h != kNinguno; h = almacen_->siguiente(h))
    if (almacen_->nodos[h].tipo == TipoNodo::elemento) r.push_back(Elemento(almacen_, h));
  return r;
}

// Gives 0 when no line is known: in a document built in memory, or for a node whose index lies
// past the recorded lines.
long Elemento::linea() const { return almacen_ && nodo_ < almacen_->lineas.size() ? almacen_->lineas[nodo_] : 0; }

Documento::Documento(std::string_view tagRaiz, const std::vector<EspacioNombres>& espacios,
                     const Atributos& atributos)
    : almacen_(std::make_unique<AlmacenXML>()) {
  const std::string tag(tagRaiz);
  compruebaNombre(tag, false);
  AlmacenXML& a = *almacen_;
  const std::uint32_t raiz = a.anade(TipoNodo::elemento, 0);
  std::uint32_t espacioRaiz = kNinguno;
  for (const EspacioNombres& e : espacios) {
    if (!e.prefijo.empty()) compruebaNombre(e.prefijo, false);
    compruebaTexto(e.uri, "espacio de nombres");
    // "xml" is bound already and cannot be declared again.
    const std::uint32_t prefijo = e.prefijo.empty() ? kNinguno : a.nombre(e.prefijo);
    // At this point `atributos` holds just declarations, so each valor.inicio can be read as a
    // namespace index. Two default namespaces also count as repeated, since both have prefix
    // kNinguno.
    if (e.prefijo == "xml" ||
        std::any_of(a.atributos.begin(), a.atributos.end(),
                    [&](const Atributo& d) { return a.espacios[d.valor.inicio].prefijo == prefijo; }))
      throw comun::ErrorComplemento("Espacio de nombres repetido en XML: «" + e.prefijo + "»");
    const std::uint32_t espacio = a.espacio(prefijo, a.nombre(e.uri));
    a.atributos.push_back({kNinguno, {espacio, 0}});
    // The root tag has no prefix, so it belongs to the default namespace if one was given and
    // otherwise to none.
    if (e.prefijo.empty()) espacioRaiz = espacio;
  }
  a.nodos[raiz].etiqueta = a.etiqueta(a.nombre(tag), espacioRaiz);
  // Assigned twice on purpose. The first call makes the declarations visible to prefijoDeclarado,
  // so the root's own attributes may use their prefixes; the second extends the range over those
  // attributes. With two declarations and one attribute, numAtributos goes from 2 to 3.
  a.fijaAtributos(raiz, 0);
  ponerAtributos(a, raiz, atributos);
  a.fijaAtributos(raiz, 0);
}

Documento::Documento(std::unique_ptr<AlmacenXML> almacen) : almacen_(std::move(almacen)) {}
// Defined here, where AlmacenXML is a complete type, as unique_ptr needs in order to delete it.
Documento::~Documento() = default;
// The store keeps its address when a document is moved, so existing Elemento handles remain
// usable. They must not outlive the document that ends up owning it.
Documento::Documento(Documento&& otro) noexcept = default;
Documento& Documento::operator=(Documento&& otro) noexcept = default;

Elemento Documento::raiz() const {
  if (!almacen_) return {};
  // Passes over comments and instructions that stand before the root. A document that has been
  // moved from gives an empty handle.
  for (std::uint32_t h = almacen_->primerHijo(0); h != kNinguno; h = almacen_->siguiente(h))
    if (almacen_->nodos[h].tipo == TipoNodo::elemento) return Elemento(almacen_.get(), h);
  return {};
}

std::string Documento::serializar() const {
  std::string r;
  // Collects the pieces that the callback overload hands over, so the whole text is held in
  // memory.
  serializar([&](std::string_view trozo) { r.append(trozo); });
  return r;
}

Elemento ET::SubElement(const Elemento& padre, std::string_view tag, const Atributos& atributos) const {
  const std::string nombre(tag);
  compruebaNombre(nombre, false);
  AlmacenXML& a = *padre.almacen_;
  // Marks where the new element's entries begin. Nothing else may append to `atributos` until
  // fijaAtributos has taken the range from here to the end.
  const std::size_t primero = a.atributos.size();
  try {
    // Runs before the node is linked, so a rejected attribute adds no child. The prefix search
    // starts at the parent because the new element declares no namespaces itself.
    ponerAtributos(a, padre.nodo_, atributos);
    // The child takes the parent's namespace, prefix included, or none if the parent has none.
    const std::uint32_t etiqueta = a.etiqueta(a.nombre(nombre), a.etiquetaDe(padre.nodo_).espacio);
    const std::uint32_t nodo = a.anade(TipoNodo::elemento, padre.nodo_);
    a.nodos[nodo].etiqueta = etiqueta;
    a.fijaAtributos(nodo, primero);
    return Elemento(&a, nodo);
  } catch (...) {
    // Drops entries that no element has claimed. Names and texts already stored remain in the
    // store, where nothing refers to them through this element.
    a.atributos.resize(primero);
    throw;
  }
}

}  // namespace interfazTesk::xml
