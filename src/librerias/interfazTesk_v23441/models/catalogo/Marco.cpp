/*
 * Describes catalogue frames for the table "marco" and sets the limits of their two figures.
 * Absorptivity is a fraction above 0 and up to 1, and the transmittance is above 0 and up to the
 * shared physical limit.
 */
#include "comun/limitesFisicos.h"
#include "librerias/interfazTesk_v23441/models/catalogo/Marco.h"

namespace interfazTesk {

using namespace modelosBase;

// The description is a function-local static, built on the first call and shared by the later
// ones.
const Clase& Marco::clase() {
  static const Clase c(Clase::Tipo<Marco>{}, "Marco", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .campo("NAME", &Marco::NAME, CharField().required().default_("Material").unico(false).verbose_name("Nombre"))
        .campo("GRUPO", &Marco::GRUPO, CharField().unico(false).verbose_name("GRUPO"))
        .campo("ABSORTIVIDAD", &Marco::ABSORTIVIDAD,
               FloatField().required().minNoPuedeSerIgual(0.0).max(1.0).verbose_name("Absortividad"))
        .campo("UMARCO", &Marco::UMARCO,
               FloatField().required().minNoPuedeSerIgual(0.0).max(comun::limites::kTransmitancia).verbose_name("u marco"))
        .campo("TYPE", &Marco::TYPE, CharField().default_("C").unico(false).verbose_name("Tipo"))
        .fijarNombreTabla("marco")
        .fijarColumnasTabla({"NAME", "GRUPO", "ABSORTIVIDAD", "UMARCO", "TYPE"});
  });
  return c;
}

}  // namespace interfazTesk
