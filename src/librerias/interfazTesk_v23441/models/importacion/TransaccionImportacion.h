#pragma once
// All or nothing for an import: the objects it makes are recorded and the fields of the objects it
// fills in place are snapshot first; undoing deletes the new objects, last made first, and puts the
// snapshot values back.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "comun/Valor.h"
#include "modelosBase/Model.h"

namespace interfazTesk::importacion {

class TransaccionImportacion {
public:
  TransaccionImportacion() = default;
  TransaccionImportacion(const TransaccionImportacion&) = delete;
  TransaccionImportacion& operator=(const TransaccionImportacion&) = delete;

  // Keeps the current value of every declared field of `objeto` (once per object).
  void fotografiar(modelosBase::Model& objeto);
  // An object the import has made.
  void registrarNuevo(std::shared_ptr<modelosBase::Model> objeto);
  const std::vector<std::shared_ptr<modelosBase::Model>>& nuevos() const { return nuevos_; }

  // Deletes the new objects in reverse order and restores the snapshot fields; runs once.
  void deshacer();

private:
  struct Foto {
    std::shared_ptr<modelosBase::Model> objeto;
    std::vector<std::pair<std::string, comun::Valor>> campos;
  };
  std::vector<Foto> fotos_;
  std::vector<std::shared_ptr<modelosBase::Model>> nuevos_;
};

}  // namespace interfazTesk::importacion
