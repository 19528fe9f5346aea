#include "librerias/interfazTesk_v23441/models/exportacion/almacenXML.h"

#include <stdexcept>

namespace interfazTesk::xml::detalle {

namespace {

// Indices and offsets are 32-bit, kNinguno excluded.
std::uint32_t indice(std::size_t n, const char* que) {
  if (n >= kNinguno) throw std::length_error(std::string("Documento XML demasiado grande: ") + que);
  return static_cast<std::uint32_t>(n);
}

}  // namespace

AlmacenXML::AlmacenXML() { nodos.push_back({.tipo = TipoNodo::documento, .texto = {}}); }

std::uint32_t AlmacenXML::nombre(std::string_view texto) {
  if (const auto it = indiceNombres_.find(texto); it != indiceNombres_.end()) return it->second;
  const std::uint32_t i = indice(nombres_.size(), "nombres");
  const std::string& guardado = nombres_.emplace_back(texto);
  indiceNombres_.emplace(guardado, i);
  return i;
}

std::uint32_t AlmacenXML::espacio(std::uint32_t prefijo, std::uint32_t uri) {
  const std::uint64_t clave = (std::uint64_t{prefijo} << 32) | uri;
  if (const auto it = indiceEspacios_.find(clave); it != indiceEspacios_.end()) return it->second;
  const std::uint32_t i = indice(espacios.size(), "espacios de nombres");
  espacios.push_back({prefijo, uri});
  indiceEspacios_.emplace(clave, i);
  return i;
}

Trozo AlmacenXML::guarda(std::string_view texto) {
  const Trozo t{indice(bytes_.size(), "textos"), indice(texto.size(), "textos")};
  indice(bytes_.size() + texto.size(), "textos");
  bytes_.append(texto);
  return t;
}

std::uint32_t AlmacenXML::anade(TipoNodo tipo, std::uint32_t padre) {
  const std::uint32_t i = indice(nodos.size(), "nodos");
  nodos.push_back({.tipo = tipo, .padre = padre, .texto = {}});
  Nodo& p = nodos[padre];
  if (p.ultimoHijo == kNinguno)
    p.primerHijo = i;
  else
    nodos[p.ultimoHijo].siguiente = i;
  p.ultimoHijo = i;
  return i;
}

void AlmacenXML::fijaAtributos(std::uint32_t nodo, std::size_t primero) {
  if (atributos.size() - primero >= (1u << 24)) throw std::length_error("Documento XML demasiado grande: atributos");
  nodos[nodo].primerAtributo = indice(primero, "atributos");
  nodos[nodo].numAtributos = static_cast<std::uint32_t>(atributos.size() - primero);
}

}  // namespace interfazTesk::xml::detalle
