#include "librerias/interfazTesk_v23441/models/catalogo/Compone.h"

namespace interfazTesk {

using namespace modelosBase;

const Clase& Compone::clase() {
  static const Clase c(Clase::Tipo<Compone>{}, "Compone", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .campo("name_cerr", &Compone::name_cerr, CharField().required().verbose_name("Nombre cerramiento"))
        .campo("name_mat", &Compone::name_mat, CharField().required().verbose_name("Nombre material"))
        .campo("orden", &Compone::orden, FloatField().required().verbose_name("Posición que ocupa"))
        .campo("espesor", &Compone::espesor, FloatField().required().verbose_name("Espesor de la capa [m]"))
        .fijarNombreTabla("compone");
  });
  return c;
}

}  // namespace interfazTesk
