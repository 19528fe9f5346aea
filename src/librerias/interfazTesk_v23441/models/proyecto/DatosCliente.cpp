/*
 * Holds the client's data of a project and passes it between the record's fields and the client's
 * part of the host's administrative list. crear stores the list and blanks the texts,
 * importarDeTesk then fills them from that stored list, and exportarAAplicacionTesk writes them
 * into a list given by the caller.
 */
#include "librerias/interfazTesk_v23441/models/proyecto/DatosCliente.h"

#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/opcionesDelHost.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/listasHost.h"
#include "tesk/datosAdmin.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;

const Clase& DatosCliente::clase() {
  // contacto is registered as an attribute rather than a field, so it has no label or checks
  // declared here, though import and export carry it like the rest. Unlike the certifier's, the
  // province is not marked required.
  static const Clase c(Clase::Tipo<DatosCliente>{}, "DatosCliente", {&Model::clase()}, [](Clase& c) {
    using D = DatosCliente;
    c.registroPropio()
        .campo("proyecto", &D::proyecto,
               definicionDe(TipoCampo::OneToOne, &claseProyecto()).related_name("datosCliente"))
        .campo("provincia", &D::provincia,
               ChoiceField()
                   .choices(opcionesDelHost(instanciaClaseLocalizacionTesk().getListadoProvincias()))
                   .verbose_name("Provincia"))
        .campo("nombre", &D::nombre, CharField().required().unico(false).verbose_name("Nombre y apellidos"))
        .campo("direccion", &D::direccion, CharField().required().verbose_name("Dirección"))
        .campo("telefono", &D::telefono, CharField().required().verbose_name("Teléfono"))
        .campo("email", &D::email, CharField().required().verbose_name("Email"))
        .campo("localidad", &D::localidad, CharField().required().verbose_name("Localidad"))
        .campo("codigoPostal", &D::codigoPostal, CharField().required().max_length(5).verbose_name("Código postal"))
        .atributo("contacto", &D::contacto)
        .atributo("datosOriginalTesk", &D::datosOriginalTesk)
        .validador("provincia", &D::validador_provincia);
  });
  return c;
}

std::shared_ptr<DatosCliente> DatosCliente::crear(Valor datosOriginalTesk) {
  auto d = nuevo<DatosCliente>();
  d->datosOriginalTesk = std::move(datosOriginalTesk);
  // The loop walks pointers to members so that each of these starts as an empty text instead of a
  // default Valor; a text added to the class needs adding here too.
  for (Valor DatosCliente::*texto : {&DatosCliente::nombre, &DatosCliente::contacto, &DatosCliente::direccion,
                                     &DatosCliente::telefono, &DatosCliente::email, &DatosCliente::localidad,
                                     &DatosCliente::provincia, &DatosCliente::codigoPostal})
    (*d).*texto = Valor("");
  return d;
}

void DatosCliente::importarDeTesk() {
  // Throws before the first assignment when the list cannot hold the client's positions, so a
  // refused import leaves the fields as they were.
  comprobarLista(datosOriginalTesk, tesk::DatosAdmin::posicionesDe(tesk::DatosAdmin::Parte::Cliente),
                 comun::_N("Datos administrativos del host"));
  const auto cliente = tesk::DatosAdmin::deLista(datosOriginalTesk).cliente;
  nombre = cliente.nombre;
  contacto = cliente.contacto;
  direccion = cliente.direccion;
  telefono = cliente.telefono;
  email = cliente.email;
  localidad = cliente.localidad;
  provincia = cliente.provincia;
  codigoPostal = cliente.codigoPostal;
}

const Valor& DatosCliente::exportarAAplicacionTesk(const Valor& datos) {
  comprobarLista(datos, tesk::DatosAdmin::posicionesDe(tesk::DatosAdmin::Parte::Cliente),
                 comun::_N("Datos administrativos del host"));
  // A province in error goes out blank; the other fields are exported whether or not they pass
  // their checks.
  const bool provinciaErronea = tieneErrorEn(getDiccErrores(), "provincia");
  tesk::DatosAdmin d;
  d.cliente = {
      .nombre = nombre,
      .contacto = contacto,
      .direccion = direccion,
      .telefono = telefono,
      .email = email,
      .localidad = localidad,
      .provincia = provinciaErronea ? Valor("") : provincia,
      .codigoPostal = textoCodigoPostal(codigoPostal),
  };
  d.escribirEn(datos, tesk::DatosAdmin::Parte::Cliente);
  return datos;
}

// The options are ignored, so the province is checked the same way however validation is called.
std::vector<std::string> DatosCliente::validador_provincia(const OpcionesValidacion&) {
  return erroresProvinciaHost(*this);
}

}  // namespace interfazTesk
