/*
 * Creates the shared state at the first call and returns that same object afterwards.
 */
#include "complemento/estadoComun.h"

namespace complemento {

EstadoComun& vg() {
  static EstadoComun* const estado = new EstadoComun;
  return *estado;
}

}  // namespace complemento
