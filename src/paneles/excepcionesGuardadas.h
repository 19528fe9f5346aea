#pragma once
// What the exceptions windows edit on the elements the criteria cover — an opaque element's
// renovation, insulation side and thickness; a window's four values for each window criterion —
// kept as it stands, to tell later whether it changed and to put it back. The criteria window keeps
// them when it opens: discarding its edits discards those made meanwhile in its exceptions windows.

#include <memory>
#include <string>
#include <vector>

#include "comun/Valor.h"

namespace externos {
class CriterioMejora;
class Elemento;
class Proyecto;
}  // namespace externos

namespace paneles {

// The fields the exceptions window of `criterio` edits on each element it covers.
std::vector<std::string> camposExcepciones(const externos::CriterioMejora& criterio);

class ExcepcionesGuardadas {
public:
  // The exceptions of every criterion of `proyecto` as they stand.
  explicit ExcepcionesGuardadas(const externos::Proyecto& proyecto);

  // Whether an element now holds another value than was kept.
  bool cambiadas() const;
  // Every kept value back into its element.
  void restaurar() const;

private:
  struct Guardado {
    std::weak_ptr<externos::Elemento> elemento;
    std::string campo;
    comun::Valor valor;
  };
  std::vector<Guardado> valores_;
};

}  // namespace paneles
