#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"

#include "tesk/clasesHost.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;

const Clase& ConjuntoMedidaMejora::clase() {
  static const Clase c(Clase::Tipo<ConjuntoMedidaMejora>{}, "ConjuntoMedidaMejora", {&Model::clase()}, [](Clase& c) {
    using C = ConjuntoMedidaMejora;
    c.registroPropio()
        .campo("proyecto", &C::proyecto, ForeignKey<Proyecto>().related_name("conjuntos"))
        .campo("proyectoMejorado", &C::proyectoMejorado,
               OneToOneField<Proyecto>().required(false).related_name("conjuntoMejora"))
        .campo("nombre", &C::nombre,
               CharField().required().unico(false).verbose_name("Nombre del conjunto de medidas de mejora"))
        .campo("caracteristicas", &C::caracteristicas,
               CharField().required(false).verbose_name("Características del conjunto de medidas de mejora"))
        .campo("otrosDatos", &C::otrosDatos,
               CharField().required(false).verbose_name("Otros datos del conjunto de medidas de mejora"))
        .atributo("conjuntoTesk", &C::conjuntoTesk);
  });
  return c;
}

std::shared_ptr<ConjuntoMedidaMejora> ConjuntoMedidaMejora::crear() {
  auto conjunto = nuevo<ConjuntoMedidaMejora>();
  conjunto->conjuntoTesk = Valor();
  return conjunto;
}

Valor ConjuntoMedidaMejora::resultados() const {
  if (!conjuntoTesk.esObjetoHost() || !conjuntoTesk.objetoHost().atributos.contiene(Valor::bytes("datosNuevoEdificio")))
    return Valor();
  return tesk::atributo(tesk::atributo(conjuntoTesk, "datosNuevoEdificio"), "datosResultados");
}

}  // namespace interfazTesk
