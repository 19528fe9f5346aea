#pragma once
// What a long operation needs of a progress display: its value, a way to move it (0 to 100), and
// the step the opener chose for it (none until set).

#include <optional>

namespace comun {

class BarraProgreso {
public:
  virtual ~BarraProgreso() = default;
  virtual void Update(int valor) = 0;
  virtual int GetValue() const = 0;

  std::optional<double> incremento;
};

}  // namespace comun
