#pragma once
// Insertion-ordered dictionary of Valor keys, with the host runtime's key equality.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "comun/Valor.h"

namespace comun {

class Diccionario {
public:
  using Entrada = std::pair<Valor, Valor>;

  Diccionario() = default;
  Diccionario(std::initializer_list<Entrada> entradas);

  std::size_t tamano() const { return entradas_.size(); }
  bool vacio() const { return entradas_.empty(); }
  bool contiene(const Valor& clave) const { return posicion(clave) != npos; }

  // Pointers and references into the dictionary (buscar, operator[]) hold until the next insertion or
  // removal: `d[a] = d[b]` with two new keys is not safe; use asignar.
  // Null when the key is absent.
  Valor* buscar(const Valor& clave);
  const Valor* buscar(const Valor& clave) const;
  // What buscar(Valor(texto)) finds, without making the key.
  const Valor* buscarTexto(std::string_view texto) const;
  // The same, trying position `pista` first and leaving there the position found. Dicts made alike
  // (one host class's objects) hold their keys in the same order, so a walk over many of them with
  // one `pista` per key seldom goes through their indexes.
  const Valor* buscarTexto(std::string_view texto, std::size_t& pista) const;
  // The value of a key that must be present; an absent key throws ErrorComplemento.
  const Valor& en(const Valor& clave) const;
  // Inserts none for an absent key, like the runtime's d.setdefault(k).
  Valor& operator[](const Valor& clave);
  // Replaces the value of a present key in place; a new key goes last.
  void asignar(const Valor& clave, Valor valor);
  // The value under `clave` and whether it was absent: an absent key is moved in (its value none),
  // a present one is left to the caller. One lookup.
  std::pair<Valor*, bool> entrada(Valor&& clave);
  // Room for `n` entries, so that many insertions allocate once.
  void reservar(std::size_t n) { entradas_.reserve(n); }
  bool borrar(const Valor& clave);

  const std::vector<Entrada>& entradas() const { return entradas_; }
  auto begin() const { return entradas_.begin(); }
  auto end() const { return entradas_.end(); }

  friend bool operator==(const Diccionario& a, const Diccionario& b);

private:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);
  // Up to this many entries a lookup walks them; beyond, it goes through the index.
  static constexpr std::size_t kSinIndice = 8;
  // A slot of the index: the entry's position + 1 (0: free) and the low half of its key's hash.
  struct Hueco {
    std::uint32_t posicion = 0;
    std::uint32_t hash = 0;
  };
  template <class Igual>
  std::size_t posicionSi(std::size_t hash, Igual igual) const;
  std::size_t posicion(const Valor& clave) const { return posicion(clave, clave.hash()); }
  std::size_t posicion(const Valor& clave, std::size_t hash) const;
  std::size_t posicionTexto(std::string_view texto) const;
  Valor& anadir(Valor clave, std::size_t hash);
  void indexar(std::size_t posicion, std::size_t hash);
  void reindexar();

  std::vector<Entrada> entradas_;
  // Open addressing with linear probing, a power of two at least twice the entries; empty while
  // there are kSinIndice entries or fewer.
  std::vector<Hueco> indice_;
};

// An instance of one of the host's classes: module and class name with its attribute dict.
struct ObjetoHost {
  // How the host's runtime wrote it to the stream: a classic instance, or the object reconstructor
  // with a state dict.
  enum class Forma { Clasica, Reconstructor };

  std::string modulo;
  std::string clase;
  Forma forma = Forma::Clasica;
  Diccionario atributos;

  // An attribute that must be present; a missing one throws ErrorComplemento naming it.
  const Valor& atributo(std::string_view nombre) const;
  // The same through Diccionario::buscarTexto with a `pista`.
  const Valor& atributo(std::string_view nombre, std::size_t& pista) const;

private:
  [[noreturn]] void faltaAtributo(std::string_view nombre) const;
};

}  // namespace comun
