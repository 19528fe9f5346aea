#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"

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

namespace {

// The attribute of a host object, or none when it is no host object or lacks it.
Valor atributoOpcional(const Valor& objeto, const char* nombre) {
  if (!objeto.esObjetoHost()) return Valor();
  const Valor* v = objeto.objetoHost().atributos.buscar(Valor::bytes(nombre));
  return v ? *v : Valor();
}

}  // namespace

std::shared_ptr<tesk::DatosResultados> ConjuntoMedidaMejora::resultados() const {
  const Valor registro = atributoOpcional(atributoOpcional(conjuntoTesk, "datosNuevoEdificio"), "datosResultados");
  if (!registro.esObjetoHost()) return nullptr;
  auto r = std::make_shared<tesk::DatosResultados>();
  for (const auto& [nombre, valor] : registro.objetoHost().atributos) r->poner(nombre.str(), valor);
  return r;
}

}  // namespace interfazTesk
