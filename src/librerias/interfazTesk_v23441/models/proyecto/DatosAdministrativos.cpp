/*
 * Moves the building's administrative data between the host's list and a record attached to a
 * project. An import reads datosOriginalTesk, which crear sets, into the fields. An export builds
 * a new list from the fields and the project's locality and province, then hands that same list to
 * the client and certifier records to fill in their parts.
 */
#include "librerias/interfazTesk_v23441/models/proyecto/DatosAdministrativos.h"

#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosCertificador.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosCliente.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/listasHost.h"
#include "tesk/datosAdmin.h"
#include "tesk/proyectoEnBlanco.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;

const Clase& DatosAdministrativos::clase() {
  static const Clase c(Clase::Tipo<DatosAdministrativos>{}, "DatosAdministrativos", {&Model::clase()}, [](Clase& c) {
    using D = DatosAdministrativos;
    c.registroPropio()
        .campo("proyecto", &D::proyecto,
               definicionDe(TipoCampo::OneToOne, &claseProyecto()).related_name("datosAdministrativos"))
        .campo("nombre", &D::nombre, CharField().required().unico(false).verbose_name("Nombre del edificio"))
        .campo("direccion", &D::direccion, CharField().required().verbose_name("Dirección del edificio"))
        .campo("codigoPostal", &D::codigoPostal, CharField().required().max_length(5).verbose_name("Código postal"))
        .campo("listadoReferenciasCatastrales", &D::listadoReferenciasCatastrales,
               ListField().required().verbose_name("Referencia catastral"))
        .atributo("datosOriginalTesk", &D::datosOriginalTesk);
  });
  return c;
}

std::shared_ptr<DatosAdministrativos> DatosAdministrativos::crear(std::optional<Valor> datosOriginalTesk) {
  auto d = nuevo<DatosAdministrativos>();
  // An absent argument gets a blank list; a given value is kept unchecked until importarDeTesk
  // looks at it.
  d->datosOriginalTesk = datosOriginalTesk ? *std::move(datosOriginalTesk) : tesk::datosAdminEnBlanco();
  return d;
}

std::string DatosAdministrativos::getDireccion() const {
  // Locality and province are read from the project at each call, so a change there shows in the
  // next address.
  const auto p = camposDe(proyectoDe(proyecto));
  return direccion.str() + ", " + codigoPostal.str() + ", " + p.localidad.str() + " (" + p.provincia.str() + ")";
}

void DatosAdministrativos::importarDeTesk() {
  comprobarLista(datosOriginalTesk, tesk::DatosAdmin::posicionesDe(tesk::DatosAdmin::Parte::Edificio),
                 comun::_N("Datos administrativos del host"));
  const auto edificio = tesk::DatosAdmin::deLista(datosOriginalTesk).edificio;
  nombre = edificio.nombre;
  direccion = edificio.direccion;
  codigoPostal = edificio.codigoPostal;
  listadoReferenciasCatastrales = edificio.referenciasCatastrales;
}

Valor DatosAdministrativos::exportarAAplicacionTesk() {
  Proyecto& edificio = proyectoDe(proyecto);
  const auto p = camposDe(edificio);
  Valor municipio(""), provinciaEdificio(""), otroMunicipio("");
  // A province that fails its check is not exported, and the locality then goes to otroMunicipio
  // alone. With a good province, a locality on the host's list goes to municipio; one off the
  // list, say "Aldea", gives municipio "Otro" and otroMunicipio "Aldea"; an empty one leaves both
  // blank.
  if (tieneErrorEn(comoModelo(edificio).getDiccErrores(), "provincia")) {
    otroMunicipio = p.localidad;
  } else {
    provinciaEdificio = p.provincia;
    if (estaLocalidadEnListaDeTesk(edificio)) {
      municipio = p.localidad;
    } else if (!(p.localidad == Valor(""))) {
      municipio = Valor("Otro");
      otroMunicipio = p.localidad;
    }
  }
  tesk::DatosAdmin d;
  d.edificio = {
      .nombre = nombre,
      .direccion = direccion,
      .municipio = municipio,
      .provincia = provinciaEdificio,
      .otroMunicipio = otroMunicipio,
      .codigoPostal = textoCodigoPostal(codigoPostal),
      .referenciasCatastrales = listadoReferenciasCatastrales,
  };
  // The list has to exist before the two calls below, which write their items into it in place;
  // what they write is what the caller gets in datos.
  const Valor datos = d.lista();
  comoModelo(edificio).inversoUnico<DatosCliente>("datosCliente")->exportarAAplicacionTesk(datos);
  comoModelo(edificio).inversoUnico<DatosCertificador>("datosCertificador")->exportarAAplicacionTesk(datos);
  return datos;
}

}  // namespace interfazTesk
