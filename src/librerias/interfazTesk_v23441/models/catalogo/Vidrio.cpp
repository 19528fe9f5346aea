/*
 * Describes catalogue glazings for the table "vidrio" and sets the limits of their two figures.
 * The solar factor is a fraction above 0 and up to 1, and the transmittance is above 0 and up to
 * the shared physical limit.
 */
#include "comun/limitesFisicos.h"
#include "librerias/interfazTesk_v23441/models/catalogo/Vidrio.h"

namespace interfazTesk {

using namespace modelosBase;

// The description is a function-local static, built on the first call and shared by the later
// ones.
const Clase& Vidrio::clase() {
  static const Clase c(Clase::Tipo<Vidrio>{}, "Vidrio", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .campo("NAME", &Vidrio::NAME, CharField().required().default_("Material").unico(false).verbose_name("Nombre"))
        .campo("GRUPO", &Vidrio::GRUPO, CharField().unico(false).verbose_name("GRUPO"))
        .campo("FACTORSOLAR", &Vidrio::FACTORSOLAR,
               FloatField().required().minNoPuedeSerIgual(0.0).max(1.0).verbose_name("Factor solar"))
        .campo("UVIDRIO", &Vidrio::UVIDRIO,
               FloatField().required().minNoPuedeSerIgual(0.0).max(comun::limites::kTransmitancia).verbose_name("u vidrio"))
        .campo("TYPE", &Vidrio::TYPE, CharField().default_("C").unico(false).verbose_name("Tipo"))
        .fijarNombreTabla("vidrio")
        .fijarColumnasTabla({"NAME", "GRUPO", "FACTORSOLAR", "UVIDRIO", "TYPE"});
  });
  return c;
}

}  // namespace interfazTesk
