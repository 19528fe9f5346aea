#pragma once
// Insertion-ordered dictionary of Valor keys, with the host runtime's key equality.
//
// Keys and values are held apart: the keys, with their index, in a table that dicts of the same keys
// may share (a copy shares its source's; compartirClaves finds an equal table in use), the values in
// the dict. Many objects of one class then cost little more than their values. A shared table is
// never changed: adding or removing a key first gives the dict its own.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "comun/Valor.h"

namespace comun {

class Diccionario {
public:
  using Entrada = std::pair<Valor, Valor>;
  // What iterating a dict gives: its key and value, in place.
  using Par = std::pair<const Valor&, const Valor&>;

  class Iterador {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Par;
    using reference = Par;
    using difference_type = std::ptrdiff_t;
    struct Flecha {
      Par par;
      const Par* operator->() const { return &par; }
    };

    Iterador() = default;
    Par operator*() const { return {d_->clave(i_), d_->valor(i_)}; }
    Flecha operator->() const { return {**this}; }
    Iterador& operator++() {
      ++i_;
      return *this;
    }
    Iterador operator++(int) {
      Iterador r = *this;
      ++i_;
      return r;
    }
    friend bool operator==(const Iterador& a, const Iterador& b) { return a.i_ == b.i_; }

  private:
    friend class Diccionario;
    Iterador(const Diccionario* d, std::size_t i) : d_(d), i_(i) {}
    const Diccionario* d_ = nullptr;
    std::size_t i_ = 0;
  };

  Diccionario() = default;
  Diccionario(std::initializer_list<Entrada> entradas);

  std::size_t tamano() const { return valores_.size(); }
  bool vacio() const { return valores_.empty(); }
  bool contiene(const Valor& clave) const { return posicion(clave) != npos; }

  // Key and value at position i (insertion order), i < tamano().
  const Valor& clave(std::size_t i) const { return claves_->claves[i]; }
  const Valor& valor(std::size_t i) const { return valores_[i]; }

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
  void reservar(std::size_t n);
  // Gives back the room reserved beyond its entries, for a dict that is complete.
  void ajustar();
  bool borrar(const Valor& clave);

  // A dict with the keys of `forma` (shared with it) and these values, one per key in its order.
  static Diccionario conClavesDe(const Diccionario& forma, std::vector<Valor> valores);
  // Takes the key table of another dict in use with the same keys (texts or byte texts, of the same
  // kinds, in the same order), if there is one, instead of its own. Values and lookups are unchanged.
  void compartirClaves();
  // Whether both dicts use one key table.
  bool comparteClavesCon(const Diccionario& otro) const { return claves_ && claves_ == otro.claves_; }

  Iterador begin() const { return {this, 0}; }
  Iterador end() const { return {this, tamano()}; }

  friend bool operator==(const Diccionario& a, const Diccionario& b);

private:
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);
  // Up to this many keys a lookup walks them; beyond, it goes through the index.
  static constexpr std::size_t kSinIndice = 8;
  // A slot of the index: the key's position + 1 (0: free) and the low half of its hash.
  struct Hueco {
    std::uint32_t posicion = 0;
    std::uint32_t hash = 0;
  };
  // Open addressing with linear probing, a power of two at least twice the keys; empty while there
  // are kSinIndice keys or fewer.
  struct Claves {
    std::vector<Valor> claves;
    std::vector<Hueco> indice;
    bool registradas = false;  // in the table compartirClaves looks in: never changed again

    void indexar(std::size_t posicion, std::size_t hash);
    void reindexar();
  };
  friend class RegistroClaves;

  template <class Igual>
  std::size_t posicionSi(std::size_t hash, Igual igual) const;
  std::size_t posicion(const Valor& clave) const { return posicion(clave, clave.hash()); }
  std::size_t posicion(const Valor& clave, std::size_t hash) const;
  std::size_t posicionTexto(std::string_view texto) const;
  // The key table, this dict's own (copied first when shared or registered).
  Claves& propias();
  Valor& anadir(Valor clave, std::size_t hash);

  std::shared_ptr<Claves> claves_;  // null while there are no keys
  std::vector<Valor> valores_;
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
