/*
 * Registers the add-on's measures and sets with the model layer, each class description built once
 * on the first call to clase(). The links to the criterion, the member measures and the interface
 * objects are not registered, so work driven by the field table does not reach them.
 */
#include "externos/models/conjuntos.h"

namespace externos {

using namespace modelosBase;

const Clase& MedidaMejora::clase() {
  static const Clase c(Clase::Tipo<MedidaMejora>{}, "MedidaMejora", {&Model::clase()}, [](Clase& c) {
    c.registroPropio().campo("nombre", &MedidaMejora::nombre, CharField().required().verbose_name("Nombre"));
  });
  return c;
}

const Clase& ConjuntoMedidaMejora::clase() {
  static const Clase c(Clase::Tipo<ConjuntoMedidaMejora>{}, "ConjuntoMedidaMejora", {&Model::clase()}, [](Clase& c) {
    using C = ConjuntoMedidaMejora;
    // Only nivel has a floor of 0. porcReduccionEnPrimNoRen is left unbounded, so a set that
    // raises consumption can still hold its negative figure.
    c.registroPropio()
        .campo("nombre", &C::nombre, CharField().required().verbose_name("Nombre"))
        .campo("esEscenario", &C::esEscenario, BooleanField().default_(false))
        .campo("estaCalculado", &C::estaCalculado, BooleanField().default_(false))
        .campo("nivel", &C::nivel, FloatField().min(0.0))
        .campo("porcReduccionEnPrimNoRen", &C::porcReduccionEnPrimNoRen, FloatField());
  });
  return c;
}

}  // namespace externos
