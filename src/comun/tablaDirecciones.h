#pragma once
// TablaDirecciones: addresses to indexes, for walks that meet every node of a large value once.
// Open addressing with linear probing in one array, at most half full: no allocation per entry.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "comun/Valor.h"

namespace comun {

// The address such a walk knows a container by (a list's or tuple's items, a dictionary, a host
// object); null for the other kinds.
inline const void* direccionContenedor(const Valor& v) {
  switch (v.tipo()) {
    case Valor::Tipo::Lista:
    case Valor::Tipo::Tupla: return &v.elementos();
    case Valor::Tipo::Diccionario: return &v.dicc();
    case Valor::Tipo::ObjetoHost: return &v.objetoHost();
    default: return nullptr;
  }
}

class TablaDirecciones {
public:
  // Null when the address is absent.
  const std::size_t* buscar(const void* direccion) const {
    if (huecos_.empty()) return nullptr;
    for (std::size_t i = inicio(direccion);; i = (i + 1) & (huecos_.size() - 1)) {
      const Hueco& h = huecos_[i];
      if (h.direccion == direccion) return &h.indice;
      if (!h.direccion) return nullptr;
    }
  }
  // A present address keeps its index.
  void insertar(const void* direccion, std::size_t indice) {
    if (2 * (entradas_ + 1) > huecos_.size()) crecer();
    colocar(direccion, indice);
  }
  std::size_t tamano() const { return entradas_; }

private:
  struct Hueco {
    const void* direccion = nullptr;
    std::size_t indice = 0;
  };
  std::size_t inicio(const void* direccion) const {
    // Fibonacci hashing: the high bits of the product spread aligned addresses.
    const auto x = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(direccion)) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(x >> desplazamiento_);
  }
  void colocar(const void* direccion, std::size_t indice) {
    std::size_t i = inicio(direccion);
    while (huecos_[i].direccion && huecos_[i].direccion != direccion) i = (i + 1) & (huecos_.size() - 1);
    if (huecos_[i].direccion) return;
    huecos_[i] = {direccion, indice};
    ++entradas_;
  }
  void crecer() {
    std::vector<Hueco> antes = std::move(huecos_);
    huecos_.assign(antes.empty() ? 64 : 2 * antes.size(), Hueco{});
    desplazamiento_ = 64;
    for (std::size_t n = huecos_.size(); n > 1; n >>= 1) --desplazamiento_;
    entradas_ = 0;
    for (const Hueco& h : antes)
      if (h.direccion) colocar(h.direccion, h.indice);
  }

  std::vector<Hueco> huecos_;
  std::size_t entradas_ = 0;
  unsigned desplazamiento_ = 64;
};

}  // namespace comun
