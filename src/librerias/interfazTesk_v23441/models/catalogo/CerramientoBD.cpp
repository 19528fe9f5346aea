#include "librerias/interfazTesk_v23441/models/catalogo/CerramientoBD.h"

namespace interfazTesk {

using namespace modelosBase;

const Clase& CerramientoBD::clase() {
  static const Clase c(Clase::Tipo<CerramientoBD>{}, "CerramientoBD", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .campo("nombre", &CerramientoBD::nombre, CharField().required().verbose_name("Nombre cerramiento"))
        .campo("transmitanciaTermica", &CerramientoBD::transmitanciaTermica,
               CharField().required().verbose_name("Transitancia térmica"))
        .campo("peso", &CerramientoBD::peso, CharField().required().verbose_name("Peso por metro cuadrado"))
        .fijarNombreTabla("cerramiento");
  });
  return c;
}

}  // namespace interfazTesk
