// The written form of a document, byte for byte as libxml2 saves it (UTF-8, XML_SAVE_FORMAT), made in
// pieces; and the canonical form, through a libxml2 tree built for it.

#include <libxml/c14n.h>
#include <libxml/parserInternals.h>
#include <libxml/tree.h>

#include <memory>
#include <string>

#include "comun/ErrorComplemento.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/exportacion/almacenXML.h"
#include "librerias/interfazTesk_v23441/models/exportacion/arbolXML.h"

namespace interfazTesk::xml {

using namespace detalle;

namespace {

// Turns the compact tree into text in two independent ways. serializar has compruebaLegible go
// over the whole tree and then lets Escritor walk it without recursion, passing its buffer on
// whenever it reaches 64 KB. canonico rebuilds the tree as a libxml2 document with comoLibxml and
// leaves the canonical form to the library. Both ways read the same store: node 0 is the document,
// kNinguno marks an absent index or text, and an element's first text may sit in its own node
// instead of in a child.
constexpr std::size_t kTrozo = 64 * 1024;
// libxml2 indents two spaces a level, up to 30 levels.
constexpr std::size_t kNivelesSangria = 30;

// Serves for one call of `documento`: the last piece stays in `salida_` after it is handed over.
// The tree and the callback are held by reference, so both must outlive the object.
class Escritor {
public:
  Escritor(const AlmacenXML& a, const std::function<void(std::string_view)>& escribe) : a_(a), escribe_(escribe) {
    // The margin lets a short piece carry the buffer past kTrozo without a new allocation.
    salida_.reserve(kTrozo + 1024);
  }

  void documento() {
    pon("<?xml version=");
    entreComillas(a_.version);
    pon(" encoding=\"UTF-8\"");
    // Any value other than 0 and 1 leaves the standalone declaration out.
    if (a_.independiente == 0) pon(" standalone=\"no\"");
    if (a_.independiente == 1) pon(" standalone=\"yes\"");
    pon("?>\n");
    // The document's children are the root element and whatever comments or instructions stand
    // beside it; each ends with a line break.
    for (std::uint32_t h = a_.primerHijo(0); h != kNinguno; h = a_.siguiente(h)) {
      arbol(h);
      pon("\n");
    }
    // Hands over the rest that did not reach kTrozo; without it the end of the document would be
    // lost.
    if (!salida_.empty()) escribe_(salida_);
  }

private:
  void pon(std::string_view s) {
    // A string is appended whole before the size is tested, so a piece can exceed kTrozo: 65,530
    // bytes held plus 100 new ones go out as 65,630.
    salida_.append(s);
    if (salida_.size() >= kTrozo) {
      escribe_(salida_);
      salida_.clear();
    }
  }

  void sangria(std::size_t nivel) {
    // Level 35 gets the same 60 spaces as level 30.
    for (std::size_t i = 0; i < std::min(nivel, kNivelesSangria); ++i) pon("  ");
  }

  // `s` with each character that `sustituto` names replaced by its reference.
  template <class Sustituto>
  void escapa(std::string_view s, Sustituto sustituto) {
    // `desde` is the first byte not yet written, so plain runs go out in one go: "a&b" writes "a",
    // then the reference, then "b" from index 2. Working byte by byte cannot split a character,
    // since UTF-8 uses no ASCII byte inside a longer sequence.
    std::size_t desde = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
      const char* referencia = sustituto(s[i]);
      if (!referencia) continue;
      pon(s.substr(desde, i - desde));
      pon(referencia);
      desde = i + 1;
    }
    pon(s.substr(desde));
  }

  // As a text's content: &, <, > and CR escaped.
  void escapaTexto(std::string_view s) {
    escapa(s, [](char c) -> const char* {
      // A raw CR would come back as LF, because parsers normalise line ends on reading.
      return c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : c == '\r' ? "&#13;" : nullptr;
    });
  }

  // As an attribute value between double quotes: also ", LF and TAB.
  void escapaAtributo(std::string_view s) {
    escapa(s, [](char c) -> const char* {
      switch (c) {
        // A parser turns a raw LF or TAB in an attribute value into a space, so only a reference
        // keeps them.
        case '\n': return "&#10;";
        case '\r': return "&#13;";
        case '\t': return "&#9;";
        case '"': return "&quot;";
        case '<': return "&lt;";
        case '>': return "&gt;";
        case '&': return "&amp;";
        default: return nullptr;
      }
    });
  }

  // Unescaped between quotes: single ones when the text holds a double one, unless it holds both.
  void entreComillas(std::string_view s) {
    if (s.find('"') == std::string_view::npos) {
      pon("\"");
      pon(s);
      pon("\"");
    } else if (s.find('\'') == std::string_view::npos) {
      pon("'");
      pon(s);
      pon("'");
    } else {
      // With both kinds of quote inside, only the double ones are replaced; the single ones stay
      // as they are.
      pon("\"");
      for (std::size_t i = s.find('"'); i != std::string_view::npos; i = s.find('"')) {
        pon(s.substr(0, i));
        pon("&quot;");
        s.remove_prefix(i + 1);
      }
      pon(s);
      pon("\"");
    }
  }

  void nombreCompleto(const Nodo& n) {
    const detalle::Etiqueta& e = a_.etiquetas[n.etiqueta];
    // An element in a default namespace, or in none, is written with its bare local name.
    if (e.espacio != kNinguno && a_.espacios[e.espacio].prefijo != kNinguno) {
      pon(a_.nombre(a_.espacios[e.espacio].prefijo));
      pon(":");
    }
    pon(a_.nombre(e.nombre));
  }

  void etiquetaApertura(const Nodo& n) {
    pon("<");
    nombreCompleto(n);
    for (std::uint32_t i = n.primerAtributo; i < n.primerAtributo + n.numAtributos; ++i) {
      const Atributo& at = a_.atributos[i];
      // An entry without a name is a namespace declaration, and its `valor.inicio` is then an
      // index into `espacios`, not a position in the text.
      if (at.nombre == kNinguno) {
        const detalle::Espacio& e = a_.espacios[at.valor.inicio];
        // The prefix "xml" is bound in every XML document by definition, so its declaration is
        // left out.
        if (e.prefijo != kNinguno && a_.nombre(e.prefijo) == "xml") continue;
        pon(e.prefijo == kNinguno ? " xmlns" : " xmlns:");
        if (e.prefijo != kNinguno) pon(a_.nombre(e.prefijo));
        pon("=");
        entreComillas(a_.nombre(e.uri));
        continue;
      }
      pon(" ");
      // The stored name already includes its prefix, as in "xsi:schemaLocation".
      pon(a_.nombre(at.nombre));
      pon("=\"");
      escapaAtributo(a_.texto(at.valor));
      pon("\"");
    }
  }

  void cdata(std::string_view s) {
    if (s.empty()) return pon("<![CDATA[]]>");
    // A "]]>" inside ends one section after its "]]" and opens the next with its ">".
    for (std::size_t i = s.find("]]>"); i != std::string_view::npos; i = s.find("]]>")) {
      // For "a]]>b" the first section holds "a]]" and the next one starts with ">b", so neither
      // contains the closing mark.
      pon("<![CDATA[");
      pon(s.substr(0, i + 2));
      pon("]]>");
      s.remove_prefix(i + 2);
    }
    pon("<![CDATA[");
    pon(s);
    pon("]]>");
  }

  // The subtree of `raiz`: indented while every child of an element is an element (or a comment or an
  // instruction); as it stands inside an element that holds text.
  void arbol(std::uint32_t raiz) {
    // `formato` turns indentation off inside the outermost element that holds text, where added
    // white space would become part of the content. `sinFormato` remembers that element, so that
    // closing it, and not one of its descendants, turns indentation on again.
    bool formato = true;
    std::uint32_t sinFormato = kNinguno;
    std::size_t nivel = 0;
    std::uint32_t actual = raiz;
    while (true) {
      const Nodo& n = a_.nodos[actual];
      switch (n.tipo) {
        case TipoNodo::elemento:
          if (actual != raiz && formato) sangria(nivel);
          etiquetaApertura(n);
          // An empty text has length 0, not kNinguno, so it fails this test and gets a start and
          // an end tag. This keeps it apart from an element without text.
          if (n.ultimoHijo == kNinguno && n.texto.largo == kNinguno) {
            pon("/>");
            break;
          }
          // An element with only its own text is finished here, leaving `nivel` and `formato` as
          // they were.
          if (n.ultimoHijo == kNinguno) {
            pon(">");
            escapaTexto(a_.texto(n.texto));
            pon("</");
            nombreCompleto(n);
            pon(">");
            break;
          }
          if (formato && n.texto.largo != kNinguno) {
            formato = false;
            sinFormato = actual;
          }
          // All the children are looked at before the first line break goes out, since a text in
          // last place also makes the content mixed.
          if (formato)
            for (std::uint32_t h = a_.primerHijo(actual); h != kNinguno; h = a_.siguiente(h))
              if (a_.nodos[h].tipo == TipoNodo::texto || a_.nodos[h].tipo == TipoNodo::cdata) {
                formato = false;
                sinFormato = actual;
                break;
              }
          pon(">");
          if (formato) pon("\n");
          if (n.texto.largo != kNinguno) escapaTexto(a_.texto(n.texto));
          ++nivel;
          // Goes down to the first child. The end tag of this element is written by the climbing
          // loop below, which also takes `nivel` back.
          actual = a_.primerHijo(actual);
          continue;
        case TipoNodo::texto:
          escapaTexto(a_.texto(n.texto));
          break;
        case TipoNodo::cdata:
          cdata(a_.texto(n.texto));
          break;
        case TipoNodo::comentario:
          if (actual != raiz && formato) sangria(nivel);
          pon("<!--");
          pon(a_.texto(n.texto));
          pon("-->");
          break;
        case TipoNodo::instruccion:
          if (actual != raiz && formato) sangria(nivel);
          pon("<?");
          pon(a_.nombre(a_.etiquetas[n.etiqueta].nombre));
          if (n.texto.largo != kNinguno) {
            pon(" ");
            pon(a_.texto(n.texto));
          }
          pon("?>");
          break;
        case TipoNodo::documento:
          break;
      }
      // Up to the next sibling, closing the elements left behind.
      while (true) {
        // Tested before looking for a sibling, so the walk stays inside `raiz`; `documento` is
        // what moves on to the nodes beside it.
        if (actual == raiz) return;
        // Also follows the last child, which puts the parent's end tag on a line of its own.
        if (formato) pon("\n");
        if (a_.siguiente(actual) != kNinguno) {
          actual = a_.siguiente(actual);
          break;
        }
        actual = a_.nodos[actual].padre;
        if (nivel > 0) --nivel;
        if (formato) sangria(nivel);
        pon("</");
        nombreCompleto(a_.nodos[actual]);
        pon(">");
        // Restored only after the end tag is written: the tag itself gets no indentation, but the
        // line break after it does come.
        if (actual == sinFormato) {
          formato = true;
          sinFormato = kNinguno;
        }
      }
    }
  }

  const AlmacenXML& a_;
  const std::function<void(std::string_view)>& escribe_;
  std::string salida_;
};

const xmlChar* x(std::string_view s, std::string& apoyo) {
  // libxml2 expects a closing zero, which a view does not promise. The pointer lasts until `apoyo`
  // changes, so two arguments of one call need two different buffers.
  apoyo.assign(s);
  return reinterpret_cast<const xmlChar*>(apoyo.c_str());
}

// The namespace `prefijo` (none: the default) in scope at `nodo`, declared there when missing.
xmlNsPtr espacioEn(xmlNodePtr nodo, const char* prefijo, const xmlChar* uri) {
  const xmlChar* p = reinterpret_cast<const xmlChar*>(prefijo);
  xmlNsPtr ns = xmlSearchNs(nodo->doc, nodo, p);
  // A prefix bound to another URI further up does not serve; a declaration on `nodo` itself then
  // overrides it.
  return ns && xmlStrEqual(ns->href, uri) ? ns : xmlNewNs(nodo, uri, p);
}

// The same tree in libxml2's form.
std::unique_ptr<xmlDoc, LiberaDoc> comoLibxml(const AlmacenXML& a) {
  std::string apoyo, apoyo2;
  std::unique_ptr<xmlDoc, LiberaDoc> doc(xmlNewDoc(x(a.version, apoyo)));
  if (!doc) throw std::bad_alloc();
  // Maps each index of the store to its libxml2 node. Parents must come before their children in
  // `nodos`, because `hechos[n.padre]` is read as soon as a child is made.
  std::vector<xmlNodePtr> hechos(a.nodos.size(), nullptr);
  for (std::uint32_t i = 1; i < a.nodos.size(); ++i) {
    const Nodo& n = a.nodos[i];
    xmlNodePtr nodo = nullptr;
    switch (n.tipo) {
      case TipoNodo::elemento:
        nodo = xmlNewDocNode(doc.get(), nullptr, x(a.nombre(a.etiquetas[n.etiqueta].nombre), apoyo), nullptr);
        break;
      case TipoNodo::texto:
        nodo = xmlNewDocTextLen(doc.get(), reinterpret_cast<const xmlChar*>(a.texto(n.texto).data()), static_cast<int>(n.texto.largo));
        break;
      case TipoNodo::cdata:
        nodo = xmlNewCDataBlock(doc.get(), reinterpret_cast<const xmlChar*>(a.texto(n.texto).data()), static_cast<int>(n.texto.largo));
        break;
      case TipoNodo::comentario:
        nodo = xmlNewDocComment(doc.get(), x(a.texto(n.texto), apoyo));
        break;
      case TipoNodo::instruccion:
        nodo = xmlNewDocPI(doc.get(), x(a.nombre(a.etiquetas[n.etiqueta].nombre), apoyo),
                           n.texto.largo == kNinguno ? nullptr : x(a.texto(n.texto), apoyo2));
        break;
      case TipoNodo::documento:
        break;
    }
    if (!nodo) throw std::bad_alloc();
    hechos[i] = nodo;
    if (n.padre == 0)
      xmlAddChild(reinterpret_cast<xmlNodePtr>(doc.get()), nodo);
    else
      xmlAddChild(hechos[n.padre], nodo);
    if (n.tipo != TipoNodo::elemento) continue;
    // The element's own text goes in now, before its children, which have higher indices, and so
    // stays first.
    if (n.texto.largo != kNinguno) {
      xmlNodePtr texto = xmlNewDocTextLen(doc.get(), reinterpret_cast<const xmlChar*>(a.texto(n.texto).data()),
                                          static_cast<int>(n.texto.largo));
      if (!texto) throw std::bad_alloc();
      xmlAddChild(nodo, texto);
    }
    // Declarations go first, so that the searches for the element's and the attributes' namespaces
    // find them.
    for (std::uint32_t j = n.primerAtributo; j < n.primerAtributo + n.numAtributos; ++j) {
      const Atributo& at = a.atributos[j];
      if (at.nombre != kNinguno) continue;
      const detalle::Espacio& e = a.espacios[at.valor.inicio];
      if (e.prefijo == kNinguno || a.nombre(e.prefijo) != "xml")
        xmlNewNs(nodo, x(a.nombre(e.uri), apoyo), e.prefijo == kNinguno ? nullptr : x(a.nombre(e.prefijo), apoyo2));
    }
    // The node already hangs from its parent, so the search can climb to declarations made on its
    // ancestors.
    if (a.etiquetas[n.etiqueta].espacio != kNinguno) {
      const detalle::Espacio& e = a.espacios[a.etiquetas[n.etiqueta].espacio];
      const std::string prefijo(e.prefijo == kNinguno ? "" : a.nombre(e.prefijo));
      xmlSetNs(nodo, espacioEn(nodo, e.prefijo == kNinguno ? nullptr : prefijo.c_str(), x(a.nombre(e.uri), apoyo)));
    }
    for (std::uint32_t j = n.primerAtributo; j < n.primerAtributo + n.numAtributos; ++j) {
      const Atributo& at = a.atributos[j];
      if (at.nombre == kNinguno) continue;
      const std::string nombre(a.nombre(at.nombre));
      const auto dosPuntos = nombre.find(':');
      // An attribute without a prefix is in no namespace, not even the default one.
      if (dosPuntos == std::string::npos) {
        xmlNewProp(nodo, x(nombre, apoyo), x(a.texto(at.valor), apoyo2));
        continue;
      }
      // "xsi:schemaLocation" is looked up as "xsi" and added as "schemaLocation" in the namespace
      // found.
      xmlNsPtr ns = xmlSearchNs(doc.get(), nodo, x(std::string_view(nombre).substr(0, dosPuntos), apoyo));
      xmlNewNsProp(nodo, ns, x(std::string_view(nombre).substr(dosPuntos + 1), apoyo), x(a.texto(at.valor), apoyo2));
    }
  }
  return doc;
}

// The bytes of `s` written as an attribute value (escapaAtributo).
std::size_t largoAtributo(std::string_view s) {
  // Starts from one byte per character and adds what its reference takes beyond that: a double
  // quote becomes 6 bytes, hence 5 more, so a value of three characters with one quote counts 8.
  // The figures must stay in step with escapaAtributo.
  std::size_t n = s.size();
  for (const char c : s) n += c == '"' ? 5 : c == '&' || c == '\n' || c == '\r' ? 4 : c == '<' || c == '>' || c == '\t' ? 3 : 0;
  return n;
}

// Reading a file as it comes, libxml2 refuses a start tag once its buffer, which still holds up to a
// few kilobytes read before the tag, passes XML_MAX_LOOKUP_LIMIT bytes.
constexpr std::size_t kEtiquetaMaxima = XML_MAX_LOOKUP_LIMIT - 65536;

// Refuses a document its readers would not take: libxml2 (as other parsers) reads no text or comment
// longer than XML_MAX_TEXT_LENGTH bytes, no name longer than XML_MAX_NAME_LENGTH and no start tag with
// its attributes longer than kEtiquetaMaxima, unless told to. Checked before anything is written, so
// a refused document leaves no file.
void compruebaLegible(const AlmacenXML& a) {
  const auto falla = [&](std::uint32_t elemento, const std::string& que, std::size_t bytes, std::size_t maximo) {
    std::string donde;
    // Climbs from the element to the root, putting each name in front, which gives a path such as
    // "/gbXML/Campus/Surface".
    for (std::uint32_t e = elemento; e != kNinguno && e != 0; e = a.nodos[e].padre)
      donde.insert(0, "/" + std::string(a.nombre(a.etiquetaDe(e).nombre)));
    throw comun::ErrorComplemento(comun::traducido("El documento XML no se escribe") + ": " + que + " «" + donde + "» " +
                                  comun::traducido("tiene") + " " + std::to_string(bytes) + " " +
                                  comun::traducido("bytes y sus lectores admiten como máximo") + " " +
                                  std::to_string(maximo));
  };
  for (std::size_t i = 1; i < a.nodos.size(); ++i) {
    const Nodo& n = a.nodos[i];
    const auto indice = static_cast<std::uint32_t>(i);
    // A text, comment or instruction is reported under the element that holds it, as the path is
    // made of elements.
    const std::uint32_t elemento = n.tipo == TipoNodo::elemento ? indice : n.padre;
    if (n.texto.largo != kNinguno && a.texto(n.texto).size() > XML_MAX_TEXT_LENGTH)
      falla(elemento,
            n.tipo == TipoNodo::comentario ? comun::traducido("un comentario de") : comun::traducido("el texto de"),
            a.texto(n.texto).size(), XML_MAX_TEXT_LENGTH);
    // Nodes without a name end here. An instruction goes on to have its name measured, but has no
    // start tag to add up.
    if (n.etiqueta == kNinguno) continue;
    const std::string_view nombre = a.nombre(a.etiquetas[n.etiqueta].nombre);
    if (nombre.size() > XML_MAX_NAME_LENGTH)
      falla(n.padre, comun::traducido("un nombre en"), nombre.size(), XML_MAX_NAME_LENGTH);
    if (n.tipo != TipoNodo::elemento) continue;
    std::size_t etiqueta = nombre.size() + 2;  // "<name>", a prefix aside
    for (std::uint32_t j = n.primerAtributo; j < n.primerAtributo + n.numAtributos; ++j) {
      const Atributo& at = a.atributos[j];
      if (at.nombre == kNinguno) {
        const Espacio& e = a.espacios[at.valor.inicio];
        // The 10 bytes are the space, "xmlns", the colon, the equals sign and two quotes; without
        // a prefix this counts one too many, for the colon.
        etiqueta += 10 + (e.prefijo == kNinguno ? 0 : a.nombre(e.prefijo).size()) + a.nombre(e.uri).size();
        continue;
      }
      if (a.nombre(at.nombre).size() > XML_MAX_NAME_LENGTH)
        falla(indice, comun::traducido("el nombre de un atributo de"), a.nombre(at.nombre).size(), XML_MAX_NAME_LENGTH);
      // The 4 bytes are the space, the equals sign and two quotes: an attribute "id" with value
      // "a" adds 4 + 2 + 1 = 7.
      etiqueta += 4 + a.nombre(at.nombre).size() + largoAtributo(a.texto(at.valor));
    }
    if (etiqueta > kEtiquetaMaxima)
      falla(indice, comun::traducido("la etiqueta con sus atributos de"), etiqueta, kEtiquetaMaxima);
  }
}

}  // namespace

void Documento::serializar(const std::function<void(std::string_view)>& escribe) const {
  if (!almacen_) throw comun::ErrorComplemento("No se puede escribir el documento XML");
  compruebaLegible(*almacen_);
  Escritor(*almacen_, escribe).documento();
}

std::string Documento::canonico() const {
  if (!almacen_) throw comun::ErrorComplemento("No se puede dar la forma canónica del documento XML");
  const auto doc = comoLibxml(*almacen_);
  xmlChar* salida = nullptr;
  // No node set means the whole document, and the 0 leaves comments out. The call allocates
  // `salida` and returns its length, or a negative number on failure.
  const int n = xmlC14NDocDumpMemory(doc.get(), nullptr, XML_C14N_1_0, nullptr, 0, &salida);
  if (n < 0) throw comun::ErrorComplemento("No se puede dar la forma canónica del documento XML");
  // Owns the buffer until the return has copied its `n` bytes into the string.
  std::unique_ptr<xmlChar, LiberaXml> libera(salida);
  return std::string(reinterpret_cast<const char*>(salida), static_cast<std::size_t>(n));
}

}  // namespace interfazTesk::xml
