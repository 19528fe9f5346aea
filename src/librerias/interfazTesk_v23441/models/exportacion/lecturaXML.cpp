// Reading a document that comes from outside: texts kept as written, lines kept, no DOCTYPE, bounded.

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "comun/ErrorComplemento.h"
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

struct LiberaContexto {
  void operator()(xmlParserCtxtPtr c) const { xmlFreeParserCtxt(c); }
};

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

long Elemento::linea() const { return !nodo_ || xmlGetLineNo(nodo_) < 0 ? 0 : xmlGetLineNo(nodo_); }

Documento Documento::leerExterno(std::string_view texto, const LimitesLectura& limites) {
  if (texto.size() > limites.bytes || texto.size() > static_cast<std::size_t>(INT_MAX))
    throw comun::ErrorComplemento("Documento XML demasiado grande: " + std::to_string(texto.size()) +
                                  " bytes (máximo " + std::to_string(limites.bytes) + ")");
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
    std::string mensaje = "Documento XML mal formado";
    if (e && e->message) {
      std::string detalle = e->message;
      while (!detalle.empty() && (detalle.back() == '\n' || detalle.back() == ' ')) detalle.pop_back();
      mensaje += ": " + detalle;
    }
    throw comun::ErrorComplemento(conLinea(mensaje, e ? e->line : 0));
  }
  Documento documento(doc);
  long lineaExceso = 0;
  if (profundidad(xmlDocGetRootElement(doc), limites.profundidad, lineaExceso) > limites.profundidad)
    throw comun::ErrorComplemento(conLinea("Documento XML demasiado anidado (máximo " +
                                               std::to_string(limites.profundidad) + " niveles)",
                                           lineaExceso));
  return documento;
}

}  // namespace interfazTesk::xml
