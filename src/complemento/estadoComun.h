#pragma once
// The add-on's shared state: one set of variables per process, vg(). The start-up leaves there the
// project it builds, since the host calls the add-on's entry points without arguments; every other
// module is handed the project it works on. Read and written on the host's GUI thread only.

#include <memory>
#include <optional>
#include <string>

#include "comun/Valor.h"

namespace externos {
class Proyecto;
}

namespace complemento {

struct EstadoComun {
  std::string nombreComplemento;
  // The add-on project of the current run, set by the start-up; none before the first one.
  std::shared_ptr<externos::Proyecto> proyecto;
  std::shared_ptr<externos::Proyecto> proyectoRehabilitado;
  std::string anno;  // the selected year, as text
  comun::Valor listadoAnnoChoice = comun::Valor::lista();
  std::optional<bool> esVersionActualComplemento;
  bool seHaActualizadoLaBD = false;
  comun::Valor listadoAnnos = comun::Valor::lista();
  comun::Valor listadoAnnosBD = comun::Valor::lista();
};

// The process's state. It is never destroyed, so a project it holds never outlives the model
// registries and class descriptors at process exit.
EstadoComun& vg();

}  // namespace complemento
