#pragma once
// The process-wide host application, `application`, whose `main` is the host's main window.

#include <memory>

#include "tesk/ventanaPrincipal.h"

namespace tesk {

struct Aplicacion {
  std::unique_ptr<VentanaPrincipal> main = std::make_unique<VentanaPrincipal>();
  // A new main window, as when the host starts again.
  void reiniciar() { main = std::make_unique<VentanaPrincipal>(); }
};

Aplicacion& application();

}  // namespace tesk
