/*
 * Keeps the one host application object of the process, built on the first call.
 */
#include "tesk/aplicacion.h"

namespace tesk {

Aplicacion& application() {
  static Aplicacion aplicacion;
  return aplicacion;
}

}  // namespace tesk
