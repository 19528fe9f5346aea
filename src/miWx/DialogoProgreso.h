#pragma once
// The start-up's progress display: a modal wxWidgets progress dialog, range 0 to 100, default style,
// no parent. It lives as long as this object, and is painted whole when it opens (the display's
// pending paints handled first: a question just answered no longer shows), since the work it
// watches holds the loop.
//
// Each update of the window is a round trip through the GUI (it handles pending events), so a value
// already shown is passed on again only once kIntervaloRepeticion has gone by since the last update:
// a long operation that reports often keeps the window alive a few times a second and pays nothing
// more. A new value is always shown.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "comun/BarraProgreso.h"

class wxProgressDialog;

namespace complemento {

class DialogoProgreso : public comun::BarraProgreso {
public:
  using Reloj = std::function<std::chrono::steady_clock::time_point()>;
  static constexpr std::chrono::milliseconds kIntervaloRepeticion{200};

  // Needs an initialised wxWidgets application; without one throws ErrorComplemento. `reloj` tells
  // the time (tests give their own).
  DialogoProgreso(const std::string& titulo, const std::string& mensaje, Reloj reloj = std::chrono::steady_clock::now);
  ~DialogoProgreso() override;
  DialogoProgreso(const DialogoProgreso&) = delete;
  DialogoProgreso& operator=(const DialogoProgreso&) = delete;

  void Update(int valor) override;
  int GetValue() const override;
  // Asks the person `pregunta` (a question of the work it watches, in a window of its own) with this
  // window hidden, so that the question stands whole on the display, over nothing of it; the window
  // comes back, painted whole, once it is answered. Gives the answer.
  bool preguntar(const std::function<bool()>& pregunta);
  // How many updates reached the window.
  std::size_t actualizacionesVentana() const { return actualizaciones_; }

private:
  // The window painted whole, what it covers painted first.
  void pintarEntero();

  std::unique_ptr<wxProgressDialog> dialogo_;
  Reloj reloj_;
  std::chrono::steady_clock::time_point ultima_;
  std::size_t actualizaciones_ = 0;
};

}  // namespace complemento
