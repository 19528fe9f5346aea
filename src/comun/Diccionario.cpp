#include "comun/Diccionario.h"

#include <functional>
#include <string_view>

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/recorte.h"

namespace comun {

Diccionario::Diccionario(std::initializer_list<Entrada> entradas) {
  for (const auto& [k, v] : entradas) asignar(k, v);
}

template <class Igual>
std::size_t Diccionario::posicionSi(std::size_t h, Igual igual) const {
  if (indice_.empty()) {
    for (std::size_t i = 0; i < entradas_.size(); ++i)
      if (igual(entradas_[i].first)) return i;
    return npos;
  }
  const std::size_t mascara = indice_.size() - 1;
  for (std::size_t i = h & mascara; indice_[i].posicion; i = (i + 1) & mascara) {
    const Hueco& hueco = indice_[i];
    if (hueco.hash == static_cast<std::uint32_t>(h) && igual(entradas_[hueco.posicion - 1].first))
      return hueco.posicion - 1;
  }
  return npos;
}

// The hash is asked even of a dict without index, so an unhashable key throws however few the entries.
std::size_t Diccionario::posicion(const Valor& clave, std::size_t h) const {
  return posicionSi(h, [&](const Valor& k) { return k == clave; });
}

namespace {

// Valor(texto)'s equality: a text key with these characters, or a byte key of the same plain ASCII.
bool esClaveTexto(const Valor& clave, std::string_view texto) {
  if (clave.esTexto()) return clave.texto() == texto;
  return clave.esBytes() && clave.bytesCrudos() == texto && esAscii(texto);
}

}  // namespace

std::size_t Diccionario::posicionTexto(std::string_view texto) const {
  // Valor(texto).hash().
  const std::size_t h = std::hash<std::string_view>{}(texto);
  return posicionSi(h, [&](const Valor& k) { return esClaveTexto(k, texto); });
}

const Valor* Diccionario::buscarTexto(std::string_view texto) const {
  const std::size_t p = posicionTexto(texto);
  return p == npos ? nullptr : &entradas_[p].second;
}

const Valor* Diccionario::buscarTexto(std::string_view texto, std::size_t& pista) const {
  if (pista < entradas_.size() && esClaveTexto(entradas_[pista].first, texto)) return &entradas_[pista].second;
  const std::size_t p = posicionTexto(texto);
  if (p == npos) return nullptr;
  pista = p;
  return &entradas_[p].second;
}

void Diccionario::indexar(std::size_t posicion, std::size_t hash) {
  const std::size_t mascara = indice_.size() - 1;
  std::size_t i = hash & mascara;
  while (indice_[i].posicion) i = (i + 1) & mascara;
  indice_[i] = {static_cast<std::uint32_t>(posicion + 1), static_cast<std::uint32_t>(hash)};
}

Valor* Diccionario::buscar(const Valor& clave) {
  const std::size_t p = posicion(clave);
  return p == npos ? nullptr : &entradas_[p].second;
}

const Valor* Diccionario::buscar(const Valor& clave) const {
  const std::size_t p = posicion(clave);
  return p == npos ? nullptr : &entradas_[p].second;
}

const Valor& Diccionario::en(const Valor& clave) const {
  if (const Valor* v = buscar(clave)) return *v;
  throw ErrorComplemento("Clave no encontrada: " + reprRecortado(clave));
}

Valor& Diccionario::anadir(Valor clave, std::size_t hash) {
  entradas_.emplace_back(std::move(clave), Valor{});
  if (entradas_.size() > kSinIndice) {
    if (2 * entradas_.size() > indice_.size())
      reindexar();
    else
      indexar(entradas_.size() - 1, hash);
  }
  return entradas_.back().second;
}

Valor& Diccionario::operator[](const Valor& clave) {
  const std::size_t h = clave.hash();
  const std::size_t p = posicion(clave, h);
  return p == npos ? anadir(clave, h) : entradas_[p].second;
}

std::pair<Valor*, bool> Diccionario::entrada(Valor&& clave) {
  const std::size_t h = clave.hash();
  const std::size_t p = posicion(clave, h);
  if (p != npos) return {&entradas_[p].second, false};
  return {&anadir(std::move(clave), h), true};
}

void Diccionario::asignar(const Valor& clave, Valor valor) { (*this)[clave] = std::move(valor); }

bool Diccionario::borrar(const Valor& clave) {
  const std::size_t p = posicion(clave);
  if (p == npos) return false;
  entradas_.erase(entradas_.begin() + static_cast<long>(p));
  reindexar();
  return true;
}

void Diccionario::reindexar() {
  indice_.clear();
  if (entradas_.size() <= kSinIndice) return;
  std::size_t tamano = 4 * kSinIndice;
  while (tamano < 2 * entradas_.size()) tamano *= 2;
  indice_.assign(tamano, Hueco{});
  for (std::size_t i = 0; i < entradas_.size(); ++i) indexar(i, entradas_[i].first.hash());
}

bool operator==(const Diccionario& a, const Diccionario& b) {
  if (a.tamano() != b.tamano()) return false;
  for (const auto& [k, v] : a) {
    const Valor* otro = b.buscar(k);
    if (!otro || !(*otro == v)) return false;
  }
  return true;
}

void ObjetoHost::faltaAtributo(std::string_view nombre) const {
  throw ErrorComplemento("El objeto " + modulo + "." + clase + " no tiene el atributo '" +
                         std::string(nombre) + "'");
}

const Valor& ObjetoHost::atributo(std::string_view nombre) const {
  if (const Valor* v = atributos.buscarTexto(nombre)) return *v;
  faltaAtributo(nombre);
}

const Valor& ObjetoHost::atributo(std::string_view nombre, std::size_t& pista) const {
  if (const Valor* v = atributos.buscarTexto(nombre, pista)) return *v;
  faltaAtributo(nombre);
}

}  // namespace comun
