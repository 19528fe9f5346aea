#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"

#include "comun/codificacion.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"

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

void rellenar(ConjuntoMedidaMejora& conjunto, const Criterios& campos) {
  for (const auto& [nombre, valor] : campos) conjunto.asignar(nombre, valor);
  conjunto.conjuntoTesk = Valor();
}

std::shared_ptr<ConjuntoMedidaMejora> ConjuntoMedidaMejora::crear(const Criterios& campos) {
  auto conjunto = nuevo<ConjuntoMedidaMejora>();
  rellenar(*conjunto, campos);
  return conjunto;
}

std::string ConjuntoMedidaMejora::repr() const { return comun::soloAscii(nombreClase() + ": " + nombre.str()); }

std::shared_ptr<MedidaMejoraInstalaciones> ConjuntoMedidaMejora::get_medidaMejora_instalaciones() const {
  for (const auto& medida : inversos<MedidaMejora>("medidas"))
    if (medida->nombreClase() == "MedidaMejoraInstalaciones")
      return std::static_pointer_cast<MedidaMejoraInstalaciones>(medida);
  return nullptr;
}

std::vector<std::shared_ptr<Model>> ConjuntoMedidaMejora::instalacionesIluminacion() const {
  if (const auto medida = get_medidaMejora_instalaciones()) return medida->instalacionesIluminacion();
  return proyecto ? proyecto->instalacionesIluminacion() : std::vector<std::shared_ptr<Model>>{};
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
