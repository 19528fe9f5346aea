#include "librerias/interfazTesk_v23441/models/exportacion/arbolXML.h"

#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>

#include <cstdio>
#include <memory>

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/recorte.h"

namespace interfazTesk::xml {

namespace {

const xmlChar* x(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }
std::string s(const xmlChar* c) { return c ? reinterpret_cast<const char*>(c) : ""; }

bool esCaracterXml(char32_t c) {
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
                                      std::snprintf(b, sizeof b, "%04X", static_cast<unsigned>(c));
                                      return std::string(b);
                                    }(caracteres[i]) +
                                    " no se admite");
}

void compruebaNombre(const std::string& nombre, bool conPrefijo) {
  const bool valido = conPrefijo ? xmlValidateQName(x(nombre), 0) == 0 : xmlValidateNCName(x(nombre), 0) == 0;
  if (nombre.empty() || !valido) throw comun::ErrorComplemento("Nombre no válido en XML: «" + comun::recortado(nombre) + "»");
}

// Sets the attributes on `nodo`, resolving prefixes among the namespaces in scope.
void ponerAtributos(xmlNodePtr nodo, const Atributos& atributos) {
  for (const auto& [nombre, valor] : atributos) {
    compruebaNombre(nombre, true);
    compruebaTexto(valor, "atributo " + nombre);
  }
  for (const auto& [nombre, valor] : atributos) {
    const auto dosPuntos = nombre.find(':');
    if (dosPuntos == std::string::npos) {
      xmlNewProp(nodo, x(nombre), x(valor));
      continue;
    }
    const std::string prefijo = nombre.substr(0, dosPuntos), local = nombre.substr(dosPuntos + 1);
    xmlNsPtr ns = xmlSearchNs(nodo->doc, nodo, x(prefijo));
    if (!ns) throw comun::ErrorComplemento("Prefijo sin declarar en XML: «" + comun::recortado(nombre) + "»");
    xmlNewNsProp(nodo, ns, x(local), x(valor));
  }
}

struct LiberaXml {
  void operator()(xmlChar* p) const { xmlFree(p); }
};

}  // namespace

std::string Elemento::tag() const { return nodo_ ? s(nodo_->name) : ""; }

std::optional<std::string> Elemento::prefijo() const {
  if (!nodo_->ns || !nodo_->ns->prefix) return std::nullopt;
  return s(nodo_->ns->prefix);
}

std::optional<std::string> Elemento::espacioNombres() const {
  if (!nodo_ || !nodo_->ns) return std::nullopt;
  return s(nodo_->ns->href);
}

std::optional<std::string> Elemento::texto() const {
  std::optional<std::string> texto;
  if (!nodo_) return texto;
  for (xmlNodePtr h = nodo_->children; h && h->type != XML_ELEMENT_NODE; h = h->next)
    if (h->type == XML_TEXT_NODE || h->type == XML_CDATA_SECTION_NODE) texto = texto.value_or("") + s(h->content);
  return texto;
}

void Elemento::fijarTexto(std::string_view utf8) const {
  for (xmlNodePtr h = nodo_->children; h; h = h->next)
    if (h->type == XML_TEXT_NODE)
      throw comun::ErrorComplemento("El elemento XML «" + tag() + "» ya tiene texto");
  compruebaTexto(utf8, "elemento " + tag());
  xmlNodePtr texto = xmlNewTextLen(reinterpret_cast<const xmlChar*>(utf8.data()), static_cast<int>(utf8.size()));
  if (!texto) throw std::bad_alloc();
  // Before any child element, so the text stands where a reader looks for it.
  if (nodo_->children)
    xmlAddPrevSibling(nodo_->children, texto);
  else
    xmlAddChild(nodo_, texto);
}

std::optional<std::string> Elemento::atributo(std::string_view nombre) const {
  if (!nodo_) return std::nullopt;
  for (xmlAttrPtr a = nodo_->properties; a; a = a->next) {
    std::string completo = s(a->name);
    if (a->ns && a->ns->prefix) completo = s(a->ns->prefix) + ":" + completo;
    if (completo == nombre) {
      std::unique_ptr<xmlChar, LiberaXml> v(xmlNodeListGetString(nodo_->doc, a->children, 1));
      return s(v.get());
    }
  }
  return std::nullopt;
}

Atributos Elemento::atributos() const {
  Atributos r;
  for (xmlAttrPtr a = nodo_->properties; a; a = a->next) {
    std::string completo = s(a->name);
    if (a->ns && a->ns->prefix) completo = s(a->ns->prefix) + ":" + completo;
    std::unique_ptr<xmlChar, LiberaXml> v(xmlNodeListGetString(nodo_->doc, a->children, 1));
    r.emplace_back(completo, s(v.get()));
  }
  return r;
}

std::vector<Elemento> Elemento::hijos() const {
  std::vector<Elemento> r;
  if (!nodo_) return r;
  for (xmlNodePtr h = nodo_->children; h; h = h->next)
    if (h->type == XML_ELEMENT_NODE) r.push_back(Elemento(h));
  return r;
}

Documento::Documento(std::string_view tagRaiz, const std::vector<EspacioNombres>& espacios,
                     const Atributos& atributos) {
  const std::string tag(tagRaiz);
  compruebaNombre(tag, false);
  doc_ = xmlNewDoc(x("1.0"));
  if (!doc_) throw std::bad_alloc();
  xmlNodePtr raiz = xmlNewDocNode(doc_, nullptr, x(tag), nullptr);
  xmlDocSetRootElement(doc_, raiz);
  try {
    for (const EspacioNombres& e : espacios) {
      if (!e.prefijo.empty()) compruebaNombre(e.prefijo, false);
      compruebaTexto(e.uri, "espacio de nombres");
      xmlNsPtr ns = xmlNewNs(raiz, x(e.uri), e.prefijo.empty() ? nullptr : x(e.prefijo));
      if (!ns) throw comun::ErrorComplemento("Espacio de nombres repetido en XML: «" + e.prefijo + "»");
      if (e.prefijo.empty()) xmlSetNs(raiz, ns);
    }
    ponerAtributos(raiz, atributos);
  } catch (...) {
    xmlFreeDoc(doc_);
    throw;
  }
}

Documento::~Documento() {
  if (doc_) xmlFreeDoc(doc_);
}

Documento::Documento(Documento&& otro) noexcept : doc_(std::exchange(otro.doc_, nullptr)) {}

Documento& Documento::operator=(Documento&& otro) noexcept {
  if (this != &otro) {
    if (doc_) xmlFreeDoc(doc_);
    doc_ = std::exchange(otro.doc_, nullptr);
  }
  return *this;
}

Documento Documento::leer(std::string_view texto) {
  xmlDocPtr doc = xmlReadMemory(texto.data(), static_cast<int>(texto.size()), nullptr, nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!doc || !xmlDocGetRootElement(doc)) {
    if (doc) xmlFreeDoc(doc);
    const xmlError* e = xmlGetLastError();
    throw comun::ErrorComplemento(std::string("Documento XML mal formado") + (e && e->message ? ": " + s(reinterpret_cast<const xmlChar*>(e->message)) : ""));
  }
  return Documento(doc);
}

Elemento Documento::raiz() const { return Elemento(xmlDocGetRootElement(doc_)); }

std::string Documento::serializar() const {
  xmlBufferPtr buffer = xmlBufferCreate();
  if (!buffer) throw std::bad_alloc();
  xmlSaveCtxtPtr ctxt = xmlSaveToBuffer(buffer, "UTF-8", XML_SAVE_FORMAT);
  if (!ctxt) {
    xmlBufferFree(buffer);
    throw std::bad_alloc();
  }
  const long escrito = xmlSaveDoc(ctxt, doc_);
  xmlSaveClose(ctxt);
  std::string r(reinterpret_cast<const char*>(xmlBufferContent(buffer)), static_cast<std::size_t>(xmlBufferLength(buffer)));
  xmlBufferFree(buffer);
  if (escrito < 0) throw comun::ErrorComplemento("No se puede escribir el documento XML");
  return r;
}

std::string Documento::canonico() const {
  xmlChar* salida = nullptr;
  const int n = xmlC14NDocDumpMemory(doc_, nullptr, XML_C14N_1_0, nullptr, 0, &salida);
  if (n < 0) throw comun::ErrorComplemento("No se puede dar la forma canónica del documento XML");
  std::unique_ptr<xmlChar, LiberaXml> libera(salida);
  return std::string(reinterpret_cast<const char*>(salida), static_cast<std::size_t>(n));
}

Elemento ET::SubElement(const Elemento& padre, std::string_view tag, const Atributos& atributos) const {
  const std::string nombre(tag);
  compruebaNombre(nombre, false);
  xmlNodePtr nodo = xmlNewDocNode(padre.nodo_->doc, padre.nodo_->ns, x(nombre), nullptr);
  if (!nodo) throw std::bad_alloc();
  xmlAddChild(padre.nodo_, nodo);
  try {
    ponerAtributos(nodo, atributos);
  } catch (...) {
    xmlUnlinkNode(nodo);
    xmlFreeNode(nodo);
    throw;
  }
  return Elemento(nodo);
}

}  // namespace interfazTesk::xml
