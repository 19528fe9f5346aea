#pragma once
// What a Documento owns: every node in blocks of a fixed size linked by indices, each name kept once,
// texts and attribute values in blocks of bytes. Appending never moves what is stored, so a growing
// document is never copied whole. Only the tree's own files use it.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct _xmlDoc;

namespace interfazTesk::xml::detalle {

// libxml2's documents and strings the tree's files hold for a while, freed by a unique_ptr.
struct LiberaDoc {
  void operator()(_xmlDoc* d) const;
};
struct LiberaXml {
  void operator()(unsigned char* p) const;  // an xmlChar string
};

inline constexpr std::uint32_t kNinguno = UINT32_MAX;

enum class TipoNodo : std::uint8_t { documento, elemento, texto, cdata, comentario, instruccion };

// Bytes kept by the store; `largo` kNinguno is no content (an instruction without data).
struct Trozo {
  std::uint32_t inicio = 0;
  std::uint32_t largo = kNinguno;
};

struct Nodo {
  TipoNodo tipo : 8 = TipoNodo::documento;
  std::uint32_t numAtributos : 24 = 0;  // element: its entries in `atributos` from `primerAtributo`
  std::uint32_t etiqueta = kNinguno;    // element: name and namespace; instruction: target
  std::uint32_t padre = kNinguno;
  // The last child, whose `siguiente` is the first: the children form a ring.
  std::uint32_t ultimoHijo = kNinguno;
  std::uint32_t siguiente = kNinguno;
  std::uint32_t primerAtributo = 0;
  // Element: the text set on it, before its children (a parsed one keeps its texts as children);
  // any other node: its content.
  Trozo texto;
};

// A name and its namespace (kNinguno: none), both as indices.
struct Etiqueta {
  std::uint32_t nombre;
  std::uint32_t espacio;
};

// A namespace: prefix (kNinguno for the default one) and URI, as names.
struct Espacio {
  std::uint32_t prefijo;
  std::uint32_t uri;
};

// An element's entry: a namespace declaration (`nombre` kNinguno, `valor.inicio` the namespace) or an
// attribute (its name as written, prefix included, and its value). Declarations come first.
struct Atributo {
  std::uint32_t nombre;
  Trozo valor;
};

// Items in blocks of 2^kBits.
template <class T, unsigned kBits>
class Bloques {
public:
  T& operator[](std::size_t i) { return bloques_[i >> kBits][i & kMascara]; }
  const T& operator[](std::size_t i) const { return bloques_[i >> kBits][i & kMascara]; }
  std::size_t size() const { return n_; }
  void push_back(const T& v) {
    if ((n_ & kMascara) == 0) bloques_.emplace_back(new T[kMascara + 1]);
    (*this)[n_++] = v;
  }

private:
  static constexpr std::size_t kMascara = (std::size_t{1} << kBits) - 1;
  std::vector<std::unique_ptr<T[]>> bloques_;
  std::size_t n_ = 0;
};

class AlmacenXML {
public:
  AlmacenXML();  // holds the document node, index 0

  Bloques<Nodo, 11> nodos;
  std::vector<Atributo> atributos;
  std::vector<Espacio> espacios;
  std::vector<Etiqueta> etiquetas;
  std::vector<std::uint32_t> lineas;  // by node, for a parsed document only
  std::string version = "1.0";
  int independiente = -1;  // standalone: -1 not declared, 0 "no", 1 "yes"

  std::uint32_t nombre(std::string_view texto);  // the name's index, kept once
  std::string_view nombre(std::uint32_t indice) const { return nombres_[indice]; }
  std::uint32_t espacio(std::uint32_t prefijo, std::uint32_t uri);  // the namespace's index, kept once
  std::uint32_t etiqueta(std::uint32_t nombre, std::uint32_t espacio);  // the pair's index, kept once
  const Etiqueta& etiquetaDe(std::uint32_t nodo) const { return etiquetas[nodos[nodo].etiqueta]; }
  Trozo guarda(std::string_view texto);
  std::string_view texto(Trozo t) const;

  // A new last child of `padre`; its index.
  std::uint32_t anade(TipoNodo tipo, std::uint32_t padre);
  std::uint32_t primerHijo(std::uint32_t nodo) const {
    const std::uint32_t u = nodos[nodo].ultimoHijo;
    return u == kNinguno ? kNinguno : nodos[u].siguiente;
  }
  std::uint32_t siguiente(std::uint32_t nodo) const {
    return nodo == nodos[nodos[nodo].padre].ultimoHijo ? kNinguno : nodos[nodo].siguiente;
  }
  // Gives the element `nodo` the entries of `atributos` from `primero` to the end.
  void fijaAtributos(std::uint32_t nodo, std::size_t primero);

private:
  std::deque<std::string> nombres_;
  std::unordered_map<std::string_view, std::uint32_t> indiceNombres_;
  std::unordered_map<std::uint64_t, std::uint32_t> indiceEspacios_;
  std::unordered_map<std::uint64_t, std::uint32_t> indiceEtiquetas_;
  // Texts up to a block's size share blocks; a longer one has a string of its own, its `inicio`
  // marked by kPropio.
  std::vector<std::unique_ptr<char[]>> bloques_;
  std::uint32_t usado_ = 0;  // bytes used of the last block
  std::vector<std::string> propios_;
};

}  // namespace interfazTesk::xml::detalle
