#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejoraEdificioCompleto.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;

const Clase& ConjuntoMedidaMejoraEdificioCompleto::clase() {
  static const Clase c(Clase::Tipo<ConjuntoMedidaMejoraEdificioCompleto>{}, "ConjuntoMedidaMejoraEdificioCompleto",
                       {&ConjuntoMedidaMejora::clase()}, [](Clase& c) {
    using C = ConjuntoMedidaMejoraEdificioCompleto;
    c.registroPropio().campo("ruta", &C::ruta, CharField().required().verbose_name("Ruta del archivo cargado"));
  });
  return c;
}

std::shared_ptr<ConjuntoMedidaMejoraEdificioCompleto> ConjuntoMedidaMejoraEdificioCompleto::crear(
    const Criterios& campos) {
  auto conjunto = nuevo<ConjuntoMedidaMejoraEdificioCompleto>();
  rellenar(*conjunto, campos);
  return conjunto;
}

}  // namespace interfazTesk
