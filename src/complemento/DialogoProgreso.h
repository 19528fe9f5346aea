#pragma once
// The start-up's progress display: a modal wxWidgets progress dialog, range 0 to 100, default style,
// no parent. It lives as long as this object.

#include <memory>
#include <string>

#include "comun/BarraProgreso.h"

class wxProgressDialog;

namespace complemento {

class DialogoProgreso : public comun::BarraProgreso {
public:
  // Needs an initialised wxWidgets application; without one throws ErrorComplemento.
  DialogoProgreso(const std::string& titulo, const std::string& mensaje);
  ~DialogoProgreso() override;
  DialogoProgreso(const DialogoProgreso&) = delete;
  DialogoProgreso& operator=(const DialogoProgreso&) = delete;

  void Update(int valor) override;
  int GetValue() const override;

private:
  std::unique_ptr<wxProgressDialog> dialogo_;
};

}  // namespace complemento
