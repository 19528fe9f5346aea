// Reading documents: libxml2 parses, the tree is taken into the compact store node by node; a document
// from outside keeps its texts as written and its lines, has no DOCTYPE and is bounded. And a walk over
// a file's elements that keeps no tree.

#include <libxml/globals.h>
#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlreader.h>

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/models/exportacion/almacenXML.h"
#include "librerias/interfazTesk_v23441/models/exportacion/arbolXML.h"

namespace interfazTesk::xml {

namespace {

struct EstadoLectura {
  bool conDoctype = false;
};

// A DOCTYPE stops the parser before its subset is read.
void alDoctype(void* contexto, const xmlChar*, const xmlChar*, const xmlChar*) {
  auto* ctxt = static_cast<xmlParserCtxtPtr>(contexto);
  static_cast<EstadoLectura*>(ctxt->_private)->conDoctype = true;
  xmlStopParser(ctxt);
}

// While it lives, libxml2 says nothing on stderr in this thread (some of its errors, such as a text
// past its size limit, skip the parser's NOERROR): what it reports reaches our error through its last
// error. The handler found comes back after.
class SinMensajesLibxml {
public:
  SinMensajesLibxml() : anterior_(xmlStructuredError), contexto_(xmlStructuredErrorContext) {
    xmlSetStructuredErrorFunc(nullptr, [](void*, xmlErrorPtr) {});
  }
  ~SinMensajesLibxml() { xmlSetStructuredErrorFunc(contexto_, anterior_); }
  SinMensajesLibxml(const SinMensajesLibxml&) = delete;
  SinMensajesLibxml& operator=(const SinMensajesLibxml&) = delete;

private:
  xmlStructuredErrorFunc anterior_;
  void* contexto_;
};

struct LiberaContexto {
  void operator()(xmlParserCtxtPtr c) const { xmlFreeParserCtxt(c); }
};

std::string_view v(const xmlChar* c) { return c ? reinterpret_cast<const char*>(c) : ""; }

using detalle::AlmacenXML;
using detalle::LiberaDoc;
using detalle::LiberaXml;
using detalle::kNinguno;
using detalle::TipoNodo;

std::uint32_t espacioDe(AlmacenXML& a, const xmlNs* ns) {
  return a.espacio(ns->prefix ? a.nombre(v(ns->prefix)) : kNinguno, a.nombre(v(ns->href)));
}

// The parsed tree in the compact store, in document order: elements with their namespace, declarations
// and attributes (values as libxml2 gives them), texts, CDATA, comments and instructions; entity
// references and the DOCTYPE are left out.
std::unique_ptr<AlmacenXML> almacenDe(xmlDocPtr doc) {
  auto almacen = std::make_unique<AlmacenXML>();
  AlmacenXML& a = *almacen;
  if (doc->version) a.version = v(doc->version);
  a.independiente = doc->standalone == 0 || doc->standalone == 1 ? doc->standalone : -1;
  a.lineas.push_back(0);
  std::vector<std::pair<xmlNodePtr, std::uint32_t>> pendientes;  // next node to take, its parent's index
  pendientes.emplace_back(doc->children, 0);
  while (!pendientes.empty()) {
    auto& [nodo, padre] = pendientes.back();
    if (!nodo) {
      pendientes.pop_back();
      continue;
    }
    const xmlNodePtr actual = nodo;
    const std::uint32_t padreActual = padre;
    nodo = nodo->next;
    TipoNodo tipo;
    switch (actual->type) {
      case XML_ELEMENT_NODE: tipo = TipoNodo::elemento; break;
      case XML_TEXT_NODE: tipo = TipoNodo::texto; break;
      case XML_CDATA_SECTION_NODE: tipo = TipoNodo::cdata; break;
      case XML_COMMENT_NODE: tipo = TipoNodo::comentario; break;
      case XML_PI_NODE: tipo = TipoNodo::instruccion; break;
      default: continue;
    }
    const std::uint32_t i = a.anade(tipo, padreActual);
    detalle::Nodo& n = a.nodos[i];
    const long linea = xmlGetLineNo(actual);
    a.lineas.push_back(linea > 0 && linea < kNinguno ? static_cast<std::uint32_t>(linea) : 0);
    if (tipo == TipoNodo::instruccion) n.etiqueta = a.etiqueta(a.nombre(v(actual->name)), kNinguno);
    if (tipo != TipoNodo::elemento) {
      if (actual->content) n.texto = a.guarda(v(actual->content));
      continue;
    }
    n.etiqueta = a.etiqueta(a.nombre(v(actual->name)), actual->ns ? espacioDe(a, actual->ns) : kNinguno);
    const std::size_t primero = a.atributos.size();
    for (const xmlNs* ns = actual->nsDef; ns; ns = ns->next) a.atributos.push_back({kNinguno, {espacioDe(a, ns), 0}});
    for (xmlAttrPtr at = actual->properties; at; at = at->next) {
      std::string nombre(v(at->name));
      if (at->ns && at->ns->prefix) nombre = std::string(v(at->ns->prefix)) + ":" + nombre;
      std::unique_ptr<xmlChar, LiberaXml> valor(xmlNodeListGetString(doc, at->children, 1));
      a.atributos.push_back({a.nombre(nombre), a.guarda(v(valor.get()))});
    }
    a.fijaAtributos(i, primero);
    pendientes.emplace_back(actual->children, i);
  }
  return almacen;
}

std::string mensajeAnidado(int maximo) {
  return "Documento XML demasiado anidado (máximo " + std::to_string(maximo) + " niveles)";
}

// A parser's refusal in our words: its own limit of nesting (256 levels without its "huge" option) as
// ours, anything else with its message.
std::string mensajeMalFormado(const xmlError* e, int maximo) {
  if (!e || !e->message) return "Documento XML mal formado";
  std::string detalle = e->message;
  if (detalle.starts_with("Excessive depth in document")) return mensajeAnidado(maximo);
  while (!detalle.empty() && (detalle.back() == '\n' || detalle.back() == ' ')) detalle.pop_back();
  return "Documento XML mal formado: " + detalle;
}

std::string conLinea(std::string mensaje, long linea) {
  return linea > 0 ? mensaje + " (línea " + std::to_string(linea) + ")" : mensaje;
}

// The deepest nesting of elements below `raiz` (the root counts 1), stopping past `limite`.
int profundidad(xmlNodePtr raiz, int limite, long& lineaExceso) {
  std::vector<std::pair<xmlNodePtr, int>> pendientes{{raiz, 1}};
  int maxima = 0;
  while (!pendientes.empty()) {
    const auto [nodo, nivel] = pendientes.back();
    pendientes.pop_back();
    if (nivel > maxima) maxima = nivel;
    if (nivel > limite) {
      lineaExceso = xmlGetLineNo(nodo);
      return nivel;
    }
    for (xmlNodePtr h = nodo->children; h; h = h->next)
      if (h->type == XML_ELEMENT_NODE) pendientes.emplace_back(h, nivel + 1);
  }
  return maxima;
}

}  // namespace

Documento Documento::leerExterno(std::string_view texto, const LimitesLectura& limites) {
  if (texto.size() > limites.bytes || texto.size() > static_cast<std::size_t>(INT_MAX))
    throw comun::ErrorComplemento("Documento XML demasiado grande: " + std::to_string(texto.size()) +
                                  " bytes (máximo " + std::to_string(limites.bytes) + ")");
  const SinMensajesLibxml sinMensajes;
  std::unique_ptr<xmlParserCtxt, LiberaContexto> ctxt(xmlNewParserCtxt());
  if (!ctxt) throw std::bad_alloc();
  EstadoLectura estado;
  ctxt->_private = &estado;
  ctxt->sax->internalSubset = alDoctype;
  // Never NOENT, DTDLOAD, DTDATTR, XINCLUDE or HUGE: entities stay unexpanded and nothing is fetched.
  const int opciones = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_BIG_LINES;
  xmlDocPtr doc = xmlCtxtReadMemory(ctxt.get(), texto.data(), static_cast<int>(texto.size()), nullptr, nullptr,
                                    opciones);
  if (estado.conDoctype) {
    if (doc) xmlFreeDoc(doc);
    throw comun::ErrorComplemento("Documento XML con DOCTYPE: no se admite");
  }
  if (!doc || !xmlDocGetRootElement(doc)) {
    if (doc) xmlFreeDoc(doc);
    const xmlError* e = xmlCtxtGetLastError(ctxt.get());
    throw comun::ErrorComplemento(conLinea(mensajeMalFormado(e, limites.profundidad), e ? e->line : 0));
  }
  const std::unique_ptr<xmlDoc, LiberaDoc> libera(doc);
  long lineaExceso = 0;
  if (profundidad(xmlDocGetRootElement(doc), limites.profundidad, lineaExceso) > limites.profundidad)
    throw comun::ErrorComplemento(conLinea(mensajeAnidado(limites.profundidad), lineaExceso));
  return Documento(almacenDe(doc));
}

Documento Documento::leer(std::string_view texto) {
  const SinMensajesLibxml sinMensajes;
  xmlDocPtr doc = xmlReadMemory(texto.data(), static_cast<int>(texto.size()), nullptr, nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  if (!doc || !xmlDocGetRootElement(doc)) {
    if (doc) xmlFreeDoc(doc);
    const xmlError* e = xmlGetLastError();
    throw comun::ErrorComplemento(std::string("Documento XML mal formado") +
                                  (e && e->message ? ": " + std::string(e->message) : ""));
  }
  const std::unique_ptr<xmlDoc, LiberaDoc> libera(doc);
  return Documento(almacenDe(doc));
}

void recorrerElementos(const std::filesystem::path& ruta,
                       const std::function<void(const std::vector<std::string>& ruta)>& alElemento) {
  const auto falla = [&] {
    const xmlError* e = xmlGetLastError();
    throw comun::ErrorComplemento(conLinea(mensajeMalFormado(e, 256) + " (" + ruta.string() + ")", e ? e->line : 0));
  };
  const SinMensajesLibxml sinMensajes;
  xmlResetLastError();
  const std::unique_ptr<xmlTextReader, void (*)(xmlTextReaderPtr)> lector(
      xmlReaderForFile(ruta.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING), xmlFreeTextReader);
  if (!lector) falla();
  std::vector<std::string> camino;
  int r;
  while ((r = xmlTextReaderRead(lector.get())) == 1) {
    if (xmlTextReaderNodeType(lector.get()) != XML_READER_TYPE_ELEMENT) continue;
    camino.resize(static_cast<std::size_t>(xmlTextReaderDepth(lector.get())));
    camino.emplace_back(v(xmlTextReaderConstLocalName(lector.get())));
    alElemento(camino);
  }
  if (r < 0) falla();
}

std::optional<std::string> raizDeArchivo(const std::filesystem::path& ruta) {
  const SinMensajesLibxml sinMensajes;
  const std::unique_ptr<xmlTextReader, void (*)(xmlTextReaderPtr)> lector(
      xmlReaderForFile(ruta.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING), xmlFreeTextReader);
  if (!lector) return std::nullopt;
  while (xmlTextReaderRead(lector.get()) == 1)
    if (xmlTextReaderNodeType(lector.get()) == XML_READER_TYPE_ELEMENT) return std::string(v(xmlTextReaderConstLocalName(lector.get())));
  return std::nullopt;
}

}  // namespace interfazTesk::xml
