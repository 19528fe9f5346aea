/*
 * Stores an XML tree as flat tables that refer to one another by 32-bit index. Names, namespaces
 * and labels are looked up before being added, so equal ones share an index and can be compared as
 * numbers. Text goes in through guarda and comes back through texto by way of a Trozo. An element
 * is first linked with anade, and its attributes, already appended to the common table, are then
 * assigned with fijaAtributos.
 */
#include "librerias/interfazTesk_v23441/models/exportacion/almacenXML.h"

#include <libxml/tree.h>

#include <cstring>
#include <stdexcept>

namespace interfazTesk::xml::detalle {

namespace {

// The low 20 bits of a text position are the offset inside a block of 1,048,576 bytes and the bits
// above give the block. Bit 31 is kept free of positions to mark texts stored on their own.
constexpr unsigned kBitsBloque = 20;
constexpr std::uint32_t kBloque = 1u << kBitsBloque;
constexpr std::uint32_t kPropio = 1u << 31;

// Indices and offsets are 32-bit, kNinguno excluded.
std::uint32_t indice(std::size_t n, const char* que) {
  if (n >= kNinguno) throw std::length_error(std::string("Documento XML demasiado grande: ") + que);
  return static_cast<std::uint32_t>(n);
}

// Packs two indices into one map key without collisions: par(1, 2) is 0x100000002. kNinguno fits
// in either half.
std::uint64_t par(std::uint32_t a, std::uint32_t b) { return (std::uint64_t{a} << 32) | b; }

}  // namespace

void LiberaDoc::operator()(_xmlDoc* d) const { xmlFreeDoc(d); }
void LiberaXml::operator()(unsigned char* p) const { xmlFree(p); }

// With the document at index 0, a top-level node has padre 0 and is linked like any other child.
AlmacenXML::AlmacenXML() { nodos.push_back({}); }

std::uint32_t AlmacenXML::nombre(std::string_view texto) {
  if (const auto it = indiceNombres_.find(texto); it != indiceNombres_.end()) return it->second;
  const std::uint32_t i = indice(nombres_.size(), "nombres");
  const std::string& guardado = nombres_.emplace_back(texto);
  // The key is a view of the stored string, not of the argument. It stays valid because a deque
  // does not move its elements when it grows at the end.
  indiceNombres_.emplace(guardado, i);
  return i;
}

std::uint32_t AlmacenXML::espacio(std::uint32_t prefijo, std::uint32_t uri) {
  // The size is read before the insertion, so a new pair gets the position that push_back fills
  // next.
  const auto [it, nuevo] = indiceEspacios_.try_emplace(par(prefijo, uri), static_cast<std::uint32_t>(espacios.size()));
  if (nuevo) espacios.push_back({prefijo, uri});
  return it->second;
}

std::uint32_t AlmacenXML::etiqueta(std::uint32_t nombre, std::uint32_t espacio) {
  const auto [it, nuevo] = indiceEtiquetas_.try_emplace(par(nombre, espacio), static_cast<std::uint32_t>(etiquetas.size()));
  if (nuevo) etiquetas.push_back({nombre, espacio});
  return it->second;
}

Trozo AlmacenXML::guarda(std::string_view texto) {
  // Length 0 means empty content, which is distinct from kNinguno, no content.
  if (texto.empty()) return {0, 0};
  // Above 65,536 bytes a text gets its own string, so less than that is left unused at the end of
  // a block.
  if (texto.size() > kBloque / 16) {
    const std::uint32_t i = indice(propios_.size(), "textos");
    if (i >= kPropio || texto.size() >= kNinguno) throw std::length_error("Documento XML demasiado grande: textos");
    propios_.emplace_back(texto);
    return {kPropio | i, static_cast<std::uint32_t>(texto.size())};
  }
  // A text never straddles two blocks.
  if (bloques_.empty() || usado_ + texto.size() > kBloque) {
    // Allows at most 2048 blocks, which keeps every position below bit 31.
    if ((bloques_.size() + 1) * std::size_t{kBloque} > kPropio) throw std::length_error("Documento XML demasiado grande: textos");
    bloques_.emplace_back(new char[kBloque]);
    usado_ = 0;
  }
  std::memcpy(bloques_.back().get() + usado_, texto.data(), texto.size());
  const Trozo t{static_cast<std::uint32_t>((bloques_.size() - 1) * kBloque + usado_), static_cast<std::uint32_t>(texto.size())};
  usado_ += t.largo;
  return t;
}

std::string_view AlmacenXML::texto(Trozo t) const {
  if (t.largo == 0 || t.largo == kNinguno) return {};
  if (t.inicio & kPropio) return propios_[t.inicio & ~kPropio];
  // Position 0x200005 is block 2, offset 5.
  return {bloques_[t.inicio >> kBitsBloque].get() + (t.inicio & (kBloque - 1)), t.largo};
}

std::uint32_t AlmacenXML::anade(TipoNodo tipo, std::uint32_t padre) {
  const std::uint32_t i = indice(nodos.size(), "nodos");
  const std::uint32_t ultimo = nodos[padre].ultimoHijo;
  // A first child points to itself; a later one takes over the last child's link to the first.
  // After adding A and then B, A points to B and B to A. The old link must be read here, before
  // the next line overwrites it.
  nodos.push_back({.tipo = tipo, .padre = padre, .siguiente = ultimo == kNinguno ? i : nodos[ultimo].siguiente, .texto = {}});
  if (ultimo != kNinguno) nodos[ultimo].siguiente = i;
  nodos[padre].ultimoHijo = i;
  return i;
}

void AlmacenXML::fijaAtributos(std::uint32_t nodo, std::size_t primero) {
  // numAtributos has 24 bits, so a larger count would be cut off silently.
  if (atributos.size() - primero >= (1u << 24)) throw std::length_error("Documento XML demasiado grande: atributos");
  nodos[nodo].primerAtributo = indice(primero, "atributos");
  nodos[nodo].numAtributos = static_cast<std::uint32_t>(atributos.size() - primero);
}

}  // namespace interfazTesk::xml::detalle
