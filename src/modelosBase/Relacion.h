#pragma once
// The value of a ForeignKey or OneToOneField: a weak reference to the target that keeps the
// target's reverse list (or reverse object) in step on every set, clear and destruction.

#include <cstddef>
#include <memory>

#include "comun/ErrorComplemento.h"

namespace modelosBase {

class Model;
struct DescriptorCampo;

class RelacionBase {
public:
  RelacionBase() = default;
  RelacionBase(const RelacionBase&) = delete;
  RelacionBase& operator=(const RelacionBase&) = delete;
  ~RelacionBase();

  // The target, or null when unset or gone.
  std::shared_ptr<Model> destino() const { return destino_.lock(); }
  // Sets the target (null clears it); the target must be of the field's class or a subclass.
  void asignar(const std::shared_ptr<Model>& nuevo);
  const DescriptorCampo& descriptor() const;

protected:
  // Throws the error of a relation read without a target, naming its holder and field.
  [[noreturn]] void sinDestino() const;

private:
  friend class Model;
  void enlazar(Model* dueno, const DescriptorCampo* campo) {
    dueno_ = dueno;
    campo_ = campo;
  }
  // Forgets the target without touching its reverse list (the object stays listed there).
  void soltarSinQuitar() { destino_.reset(); }

  Model* dueno_ = nullptr;
  const DescriptorCampo* campo_ = nullptr;
  std::weak_ptr<Model> destino_;
};

template <class T>
class Relacion : public RelacionBase {
public:
  std::shared_ptr<T> get() const { return std::static_pointer_cast<T>(destino()); }
  // The target; throws when there is none.
  T* operator->() const {
    T* t = get().get();
    if (!t) sinDestino();
    return t;
  }
  explicit operator bool() const { return destino() != nullptr; }
  Relacion& operator=(const std::shared_ptr<T>& destino) {
    asignar(destino);
    return *this;
  }
  Relacion& operator=(std::nullptr_t) {
    asignar(nullptr);
    return *this;
  }
};

}  // namespace modelosBase
