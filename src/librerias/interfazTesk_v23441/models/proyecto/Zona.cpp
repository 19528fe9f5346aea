#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"

namespace interfazTesk {

using namespace modelosBase;

const Clase& Zona::clase() {
  static const Clase c(Clase::Tipo<Zona>{}, "Zona", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .campo("nombre", &Zona::nombre, CharField().required().unico(false).verbose_name("Nombre"))
        .campo("superficie", &Zona::superficie, FloatField().required().verbose_name("Superficie (m²)"))
        .campo("proyecto", &Zona::proyecto, ForeignKey<Proyecto>().related_name("zonas"));
  });
  return c;
}

const Clase& Subzona::clase() {
  static const Clase c(Clase::Tipo<Subzona>{}, "Subzona", {&Zona::clase()}, [](Clase& c) {
    c.registroPropio().campo("zonaRaiz", &Subzona::zonaRaiz, ForeignKey<Zona>().related_name("subzonas"));
  });
  return c;
}

}  // namespace interfazTesk
