#pragma once
// What a project's import replaces: the objects it held in the lists the import fills.

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

#include "modelosBase/Model.h"

namespace interfazTesk {

class Proyecto;

// Takes the project's objects of the given reverse lists (those `incluido` accepts, all when it is
// empty) out of the project at once, so that nothing the import looks up in the project finds them.
// `confirmar`, once the import has passed, deletes them with what hangs from them; an object destroyed
// unconfirmed (the import failed) gives them back to the project.
class Sustitucion {
public:
  Sustitucion(Proyecto& proyecto, std::initializer_list<const char*> listas,
              const std::function<bool(const modelosBase::Model&)>& incluido = {});
  ~Sustitucion();
  Sustitucion(const Sustitucion&) = delete;
  Sustitucion& operator=(const Sustitucion&) = delete;

  const std::vector<std::shared_ptr<modelosBase::Model>>& anteriores() const { return anteriores_; }
  void confirmar();

private:
  std::shared_ptr<modelosBase::Model> proyecto_;
  std::vector<std::shared_ptr<modelosBase::Model>> anteriores_;
  bool confirmada_ = false;
};

}  // namespace interfazTesk
