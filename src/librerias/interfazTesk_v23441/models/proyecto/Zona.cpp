#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"

namespace interfazTesk {

using namespace modelosBase;

const Clase& Zona::clase() {
  static const Clase c(Clase::Tipo<Zona>{}, "Zona", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .campo("nombre", &Zona::nombre, CharField().required().unico(false).verbose_name("Nombre"))
        .campo("superficie", &Zona::superficie, FloatField().required().verbose_name("Superficie (m²)"))
        .campo("proyecto", &Zona::proyecto, ForeignKey<Proyecto>().related_name("zonas"))
        .validador("superficie", &Zona::validador_superficie);
  });
  return c;
}

std::vector<std::string> Zona::validador_superficie(const OpcionesValidacion&) {
  auto errores = getListaErroresDeDescriptor("superficie", true);
  if (!errores.empty()) return errores;
  double suma = 0.0;
  for (const auto& subzona : inversos<Zona>("subzonas")) {
    if (!subzona->superficie.esNumero())
      return {"No se puede calcular la suma de superficies de las subzonas pertenecientes a " + nombre.str()};
    suma += subzona->superficie.numero();
  }
  if (suma > superficie.numero())
    return {"La suma de las superficies de las subzonas supera la superficie de la zona " + nombre.str()};
  return {};
}

const Clase& Subzona::clase() {
  static const Clase c(Clase::Tipo<Subzona>{}, "Subzona", {&Zona::clase()}, [](Clase& c) {
    c.registroPropio().campo("zonaRaiz", &Subzona::zonaRaiz, ForeignKey<Zona>().related_name("subzonas"));
  });
  return c;
}

}  // namespace interfazTesk
