#pragma once
// What a long operation needs of a progress display: set its value (0 to 100).

namespace complemento {

class BarraProgreso {
public:
  virtual ~BarraProgreso() = default;
  virtual void Update(int valor) = 0;
};

}  // namespace complemento
