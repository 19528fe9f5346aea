#pragma once
// A small element tree for the XML documents the add-on writes and reads: elements are appended in
// creation order under their parent, texts and attributes are kept exactly, an element without text
// stays apart from one whose text is "". The tree is compact (see almacenXML.h); libxml2 parses and
// gives the canonical form.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace interfazTesk::xml {

namespace detalle {
class AlmacenXML;
}

// Attributes in the order they are written; a name may carry a prefix declared on the root.
using Atributos = std::vector<std::pair<std::string, std::string>>;

// A namespace declared on the root: an empty prefix makes it the default namespace.
struct EspacioNombres {
  std::string prefijo;
  std::string uri;
};

// A handle on an element of a Documento's tree; valid while the document lives. An empty handle reads
// as an element without name, text, attributes or children.
class Elemento {
public:
  Elemento() = default;
  explicit operator bool() const { return almacen_ != nullptr; }

  std::string tag() const;  // local name, without prefix
  std::optional<std::string> prefijo() const;
  std::optional<std::string> espacioNombres() const;  // namespace URI
  // The text before the first child element; none when no text was ever set.
  std::optional<std::string> texto() const;
  // Sets the element's text once; a second call, or a text XML 1.0 cannot carry, throws ErrorComplemento.
  void fijarTexto(std::string_view utf8) const;
  std::optional<std::string> atributo(std::string_view nombre) const;
  Atributos atributos() const;  // as declared, namespace declarations left out
  std::vector<Elemento> hijos() const;  // child elements only
  // The line where the element starts in a parsed document; 0 for one built in memory.
  long linea() const;

  // Two handles on one element of one document are equal; `<` is some fixed order of the elements,
  // for ordered sets.
  bool operator==(const Elemento&) const = default;
  bool operator<(const Elemento& otro) const {
    return almacen_ != otro.almacen_ ? std::less<const detalle::AlmacenXML*>{}(almacen_, otro.almacen_) : nodo_ < otro.nodo_;
  }

private:
  friend class Documento;
  friend class ET;
  Elemento(detalle::AlmacenXML* almacen, std::uint32_t nodo) : almacen_(almacen), nodo_(nodo) {}
  detalle::AlmacenXML* almacen_ = nullptr;
  std::uint32_t nodo_ = 0;
};

// Bounds of a document read from outside.
struct LimitesLectura {
  std::size_t bytes = std::size_t{64} << 20;
  int profundidad = 64;  // nesting of elements, the root at 1
};

// A whole document, owner of its tree.
class Documento {
public:
  // A document whose root is `tagRaiz`, with the namespaces declared on it (the root and every element
  // made under it take the default one) and the given attributes.
  Documento(std::string_view tagRaiz, const std::vector<EspacioNombres>& espacios, const Atributos& atributos);
  ~Documento();
  Documento(Documento&& otro) noexcept;
  Documento& operator=(Documento&& otro) noexcept;
  Documento(const Documento&) = delete;
  Documento& operator=(const Documento&) = delete;

  // Parses a document held in memory; no network, no external entities or DTD; white space between
  // elements is dropped. Malformed text throws ErrorComplemento.
  static Documento leer(std::string_view texto);
  // Parses a document that comes from outside, keeping every text as written (white space between
  // elements included) and the line of each element. Refuses a DOCTYPE, a text longer than
  // `limites.bytes` and elements nested deeper than `limites.profundidad`; fetches nothing, expands no
  // entity beyond the predefined ones. Any refusal throws ErrorComplemento saying why and, when the
  // parser knows it, on which line.
  static Documento leerExterno(std::string_view texto, const LimitesLectura& limites = {});

  Elemento raiz() const;
  // UTF-8 with the XML declaration, indented between elements only.
  std::string serializar() const;
  // The same text handed to `escribe` in pieces of some tens of KB, none of it kept whole.
  void serializar(const std::function<void(std::string_view)>& escribe) const;
  // Canonical form (C14N 1.0, no comments), for comparisons.
  std::string canonico() const;

private:
  explicit Documento(std::unique_ptr<detalle::AlmacenXML> almacen);
  std::unique_ptr<detalle::AlmacenXML> almacen_;
};

// Walks the elements of the XML file `ruta` in document order without keeping its tree, handing each
// element's path of local names (the root first). Fetches nothing from outside; malformed text throws
// ErrorComplemento.
void recorrerElementos(const std::filesystem::path& ruta,
                       const std::function<void(const std::vector<std::string>& ruta)>& alElemento);

// The local name of the root element of the file `ruta`, read up to its start tag; none when the file
// cannot be read or does not start as an XML document.
std::optional<std::string> raizDeArchivo(const std::filesystem::path& ruta);

// The element-tree toolkit handed to the element writers.
class ET {
public:
  virtual ~ET() = default;
  // Appends a child `tag` (a Name without prefix) to `padre`, in the parent's namespace, with the
  // attributes given; returns it. A tag that is not a Name, or an attribute text XML cannot carry,
  // throws ErrorComplemento and appends nothing.
  Elemento SubElement(const Elemento& padre, std::string_view tag, const Atributos& atributos = {}) const;
};

}  // namespace interfazTesk::xml
