#include "comun/Diccionario.h"

#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"

namespace comun {

Diccionario::Diccionario(std::initializer_list<Entrada> entradas) {
  for (const auto& [k, v] : entradas) asignar(k, v);
}

std::size_t Diccionario::posicion(const Valor& clave) const {
  const auto [desde, hasta] = indice_.equal_range(clave.hash());
  for (auto it = desde; it != hasta; ++it)
    if (entradas_[it->second].first == clave) return it->second;
  return npos;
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

Valor& Diccionario::operator[](const Valor& clave) {
  if (Valor* v = buscar(clave)) return *v;
  const std::size_t h = clave.hash();
  entradas_.emplace_back(clave, Valor{});
  indice_.emplace(h, entradas_.size() - 1);
  return entradas_.back().second;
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
  for (std::size_t i = 0; i < entradas_.size(); ++i) indice_.emplace(entradas_[i].first.hash(), i);
}

bool operator==(const Diccionario& a, const Diccionario& b) {
  if (a.tamano() != b.tamano()) return false;
  for (const auto& [k, v] : a) {
    const Valor* otro = b.buscar(k);
    if (!otro || !(*otro == v)) return false;
  }
  return true;
}

const Valor& ObjetoHost::atributo(std::string_view nombre) const {
  if (const Valor* v = atributos.buscar(Valor(std::string(nombre)))) return *v;
  throw ErrorComplemento("El objeto " + modulo + "." + clase + " no tiene el atributo '" +
                         std::string(nombre) + "'");
}

}  // namespace comun
