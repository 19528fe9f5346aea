#pragma once
// What a Documento owns: every node in one vector linked by indices, each name kept once, texts and
// attribute values in one run of bytes. Only the tree's own files use it.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace interfazTesk::xml::detalle {

inline constexpr std::uint32_t kNinguno = UINT32_MAX;

enum class TipoNodo : std::uint8_t { documento, elemento, texto, cdata, comentario, instruccion };

// Bytes of the run; `largo` kNinguno is no content (an instruction without data).
struct Trozo {
  std::uint32_t inicio = 0;
  std::uint32_t largo = kNinguno;
};

struct Nodo {
  TipoNodo tipo : 8;
  std::uint32_t numAtributos : 24 = 0;  // element: its entries in `atributos` from `primerAtributo`
  std::uint32_t nombre = kNinguno;      // element: local name; instruction: target
  std::uint32_t espacio = kNinguno;     // element: its namespace
  std::uint32_t padre = kNinguno;
  std::uint32_t primerHijo = kNinguno;
  std::uint32_t ultimoHijo = kNinguno;
  std::uint32_t siguiente = kNinguno;
  std::uint32_t primerAtributo = 0;
  // Element: the text set on it, before its children (a parsed one keeps its texts as children);
  // any other node: its content.
  Trozo texto;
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

class AlmacenXML {
public:
  AlmacenXML();  // holds the document node, index 0

  std::deque<Nodo> nodos;  // in blocks: a growing document is never copied whole
  std::vector<Atributo> atributos;
  std::vector<Espacio> espacios;
  std::vector<std::uint32_t> lineas;  // by node, for a parsed document only
  std::string version = "1.0";
  int independiente = -1;  // standalone: -1 not declared, 0 "no", 1 "yes"

  std::uint32_t nombre(std::string_view texto);  // the name's index, kept once
  std::string_view nombre(std::uint32_t indice) const { return nombres_[indice]; }
  std::uint32_t espacio(std::uint32_t prefijo, std::uint32_t uri);  // the namespace's index, kept once
  Trozo guarda(std::string_view texto);
  std::string_view texto(Trozo t) const { return {bytes_.data() + t.inicio, t.largo}; }

  // A new last child of `padre`; its index.
  std::uint32_t anade(TipoNodo tipo, std::uint32_t padre);
  // Gives the element `nodo` the entries of `atributos` from `primero` to the end.
  void fijaAtributos(std::uint32_t nodo, std::size_t primero);

private:
  std::deque<std::string> nombres_;
  std::unordered_map<std::string_view, std::uint32_t> indiceNombres_;
  std::unordered_map<std::uint64_t, std::uint32_t> indiceEspacios_;
  std::string bytes_;
};

}  // namespace interfazTesk::xml::detalle
