#pragma once
// What a notebook page of the scenario set-up panel may offer: loading its controls from the
// add-on project and taking them back. Pages that write each click at once do not offer it.

namespace paneles {

class PaginaConDatos {
public:
  virtual ~PaginaConDatos() = default;
  virtual void cargarDatos() = 0;
  virtual void cogerDatos() = 0;
};

}  // namespace paneles
