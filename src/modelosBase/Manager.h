#pragma once
// Registry of a model class (`objects`): holds its objects in creation order.

#include <functional>
#include <memory>
#include <string>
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

  // A new object of the registry's class with the given fields set.
  std::shared_ptr<Model> create(const Criterios& campos = {}) const;
  // The first match, or a new object with those fields.
  std::shared_ptr<Model> getOrCreate(const Criterios& campos) const;
  // Empties the registry; objects listed nowhere else are destroyed.
  void reset();

  std::size_t count() const { return objetos_.size(); }

private:
  friend class Model;
  friend class Clase;
  static bool cumple(const Model& m, const Criterios& criterios);
  void anadir(std::shared_ptr<Model> objeto) { objetos_.push_back(std::move(objeto)); }
  void quitar(const Model* objeto);
  // Moves the objects that are instances of `clase` out of the registry into `salientes`.
  void extraer(const Clase& clase, std::vector<std::shared_ptr<Model>>& salientes);

  const Clase& clase_;
  std::vector<std::shared_ptr<Model>> objetos_;
};

}  // namespace modelosBase
