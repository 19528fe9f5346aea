/*
 * Describes insulation products for the table "productosLanor" and sets the limits of their
 * figures. Density, conductivity and thickness take their upper limits from the shared physical
 * limits, the same ones that Material uses.
 */
#include "comun/limitesFisicos.h"
#include "librerias/interfazTesk_v23441/models/catalogo/ProductoLanor.h"

namespace interfazTesk {

using namespace modelosBase;

// Built on the first call and shared afterwards. Density must be above 0 here, whereas Material
// accepts 0.0 for air cavities. Thickness has a shared lower limit as well, so it needs no
// separate rule against zero.
const Clase& ProductoLanor::clase() {
  static const Clase c(Clase::Tipo<ProductoLanor>{}, "ProductoLanor", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .campo("NAME", &ProductoLanor::NAME,
               CharField().required().default_("Producto").unico(false).verbose_name("Nombre"))
        .campo("DESCRIPCION", &ProductoLanor::DESCRIPCION, CharField().unico(false).verbose_name("GRUPO"))
        .campo("DENSIDAD", &ProductoLanor::DENSIDAD,
               FloatField().required().minNoPuedeSerIgual(0.0).max(comun::limites::kDensidad).verbose_name("Densidad"))
        .campo("CONDUCTIVIDAD", &ProductoLanor::CONDUCTIVIDAD,
               FloatField().required().minNoPuedeSerIgual(0.0).max(comun::limites::kConductividad).verbose_name("Conductividad"))
        .campo("ESPESOR", &ProductoLanor::ESPESOR,
               FloatField().required().min(comun::limites::kEspesorMinimo).max(comun::limites::kEspesorMaximo).verbose_name("Espesor"))
        .campo("TYPE", &ProductoLanor::TYPE, CharField().default_("C").unico(false).verbose_name("Tipo"))
        .fijarNombreTabla("productosLanor")
        .fijarColumnasTabla({"NAME", "DESCRIPCION", "DENSIDAD", "CONDUCTIVIDAD", "ESPESOR", "TYPE"});
  });
  return c;
}

}  // namespace interfazTesk
