#pragma once
// Registry of a model class (`objects`): holds its objects in creation order.
//
// `get` by criteria goes through an index kept per set of criterion names (built when first asked,
// extended with the objects registered since, and told of the fields set through `Model::asignar` and
// of every relation set); each object it proposes is checked against the criteria as they stand, and
// when it proposes none the registry is walked, so a field written directly to its member is still
// found (`respuestas` counts which of the two answered). One limit: among several matches, an object that took the value by such a direct write
// after the index last saw it may be passed over for a later one (set it through asignar where the
// first of equal names matters). `filter` walks. Leaving the registry costs O(log n): the place is
// found by the object's id (registration follows creation, so the ids ascend), emptied, and the list
// compacted when half of it is empty.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "comun/Valor.h"

namespace modelosBase {

class Clase;
class Model;

// Criteria by field name and value: {{"provincia", p}, {"nombre", n}}.
using Criterios = std::vector<std::pair<std::string, comun::Valor>>;
using Predicado = std::function<bool(const Model&)>;

class Manager {
public:
  explicit Manager(const Clase& clase) : clase_(clase) {}
  Manager(const Manager&) = delete;
  Manager& operator=(const Manager&) = delete;

  const Clase& clase() const { return clase_; }

  // The first object (that is a T) whose fields equal every criterion, or null.
  template <class T = Model>
  std::shared_ptr<T> get(const Criterios& criterios) const;
  template <class T = Model>
  std::shared_ptr<T> get(const Predicado& predicado) const;
  // Every object (that is a T) matching, in registry order.
  template <class T = Model>
  std::vector<std::shared_ptr<T>> filter(const Criterios& criterios) const;
  template <class T = Model>
  std::vector<std::shared_ptr<T>> filter(const Predicado& predicado) const;
  template <class T = Model>
  std::vector<std::shared_ptr<T>> all() const;
  // Every object (that is a T) whose id is `id` or later: those made since it, in registry order.
  template <class T = Model>
  std::vector<std::shared_ptr<T>> desde(std::int64_t id) const;

  // A new object of the registry's class with the given fields set.
  std::shared_ptr<Model> create(const Criterios& campos = {}) const;
  // The first match, or a new object with those fields.
  std::shared_ptr<Model> getOrCreate(const Criterios& campos) const;
  // Empties the registry; objects listed nowhere else are destroyed.
  void reset();

  std::size_t count() const { return objetos_.size() - huecos_; }

  // How the lookups by criteria were answered so far: by an object the index proposed, or by a walk
  // (the index could not answer, proposed no match, or missed one written past it).
  struct Respuestas {
    std::size_t porIndice = 0, porRecorrido = 0;
  };
  const Respuestas& respuestas() const { return respuestas_; }

private:
  friend class Model;
  friend class Clase;

  // Positions of the objects whose criterion values hashed to a key when they were indexed, ascending.
  struct Indice {
    std::unordered_map<std::size_t, std::vector<std::size_t>> porClave;
    std::size_t hasta = 0;  // positions below are indexed
    bool util = true;       // false when an object lacks one of the names: only a walk is exact then
  };

  static bool cumple(const Model& m, const Criterios& criterios);
  void anadir(std::shared_ptr<Model> objeto);
  void quitar(const Model* objeto);
  // Moves the objects that are instances of `clase` out of the registry into `salientes`.
  void extraer(const Clase& clase, std::vector<std::shared_ptr<Model>>& salientes);
  // The field `nombre` of a listed object changed: the indexes that use it list the object again.
  void cambiado(const Model& objeto, std::string_view nombre);
  // The positions the index proposes for those criteria, in registry order (to be checked); null when
  // it cannot answer (no criteria, a value without hash, an object that lacks a name).
  const std::vector<std::size_t>* candidatos(const Criterios& criterios) const;
  void olvidarIndice(const Criterios& criterios) const;
  void indexar(Indice& indice, const std::vector<std::string>& nombres, std::size_t posicion) const;
  void compactar();
  // The place of a listed object, or none.
  std::optional<std::size_t> posicion(const Model& objeto) const;

  const Clase& clase_;
  std::vector<std::shared_ptr<Model>> objetos_;  // registration order; null where one left
  std::vector<std::int64_t> ids_;                 // the id of each place's object, emptied ones too
  std::size_t huecos_ = 0;
  mutable std::map<std::vector<std::string>, Indice, std::less<>> indices_;
  mutable Respuestas respuestas_;
};

}  // namespace modelosBase
