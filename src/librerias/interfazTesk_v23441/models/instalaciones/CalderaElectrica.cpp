/*
 * Builds the descriptors and factories of the electric boilers. The kind keeps its
 * electricity-only fuel field and type check in its own registry, and both generators list it
 * ahead of their Joule-effect class and add no entries themselves. Their behaviour comes from the
 * `CalderaElectrica` template.
 */
#include "librerias/interfazTesk_v23441/models/instalaciones/CalderaElectrica.h"

namespace interfazTesk {

using namespace modelosBase;

const Clase& claseCalderaElectrica() {
  static const Clase c("CalderaElectrica", {&Model::clase()}, [](Clase& c) {
    // Both entries point at `EquipoGeneracion` members because the kind is a template;
    // `validador_tipo` is virtual, so the boiler override is the one that runs.
    c.registroPropio()
        .campo("combustible", &EquipoGeneracion::combustible, combustibleElectrico())
        .validador("tipo", &EquipoGeneracion::validador_tipo);
  });
  return c;
}

const Clase& CalderaElectricaEstimada::clase() {
  static const Clase c(Clase::Tipo<CalderaElectricaEstimada>{}, "CalderaElectricaEstimada",
                       {&claseCalderaElectrica(), &EfectoJouleEstimada::clase()}, [](Clase& c) { c.registroPropio(); });
  return c;
}

std::shared_ptr<CalderaElectricaEstimada> CalderaElectricaEstimada::crear(const Argumentos& argumentos) {
  return crearConArgumentos<CalderaElectricaEstimada>(argumentos);
}

const Clase& CalderaElectricaConocida::clase() {
  static const Clase c(Clase::Tipo<CalderaElectricaConocida>{}, "CalderaElectricaConocida",
                       {&claseCalderaElectrica(), &EfectoJouleConocida::clase(), &EquipoGeneracion::clase()},
                       [](Clase& c) { c.registroPropio(); });
  return c;
}

std::shared_ptr<CalderaElectricaConocida> CalderaElectricaConocida::crear(const Argumentos& argumentos) {
  return crearConArgumentos<CalderaElectricaConocida>(argumentos);
}

}  // namespace interfazTesk
