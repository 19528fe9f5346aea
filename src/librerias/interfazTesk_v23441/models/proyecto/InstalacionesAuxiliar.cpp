#include "librerias/interfazTesk_v23441/models/proyecto/InstalacionesAuxiliar.h"

namespace interfazTesk {

using namespace modelosBase;

const Clase& InstalacionesAuxiliar::clase() {
  static const Clase c(Clase::Tipo<InstalacionesAuxiliar>{}, "InstalacionesAuxiliar", {&Model::clase()}, nullptr);
  return c;
}

}  // namespace interfazTesk
