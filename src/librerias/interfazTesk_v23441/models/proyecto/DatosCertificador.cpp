/*
 * Keeps the certifying technician's data as a model record and moves it between its fields and the
 * host's administrative list. importarDeTesk copies the certifier's part of datosOriginalTesk into
 * the fields; exportarAAplicacionTesk writes the fields into a list the caller passes, which may
 * already hold other parts; getDiccParaJson gives the same fields under their JSON names. Import
 * and export both check the list before touching anything.
 */
#include "librerias/interfazTesk_v23441/models/proyecto/DatosCertificador.h"

#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/opcionesDelHost.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/listasHost.h"
#include "modelosBase/encoded_dict.h"
#include "tesk/datosAdmin.h"
#include "tesk/proyectoEnBlanco.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;

const Clase& DatosCertificador::clase() {
  // Built once, on the first call, so the province choices are those the host's list held when the
  // definition ran. The related name "datosCertificador" has to match the text
  // DatosAdministrativos passes to inversoUnico when it exports.
  static const Clase c(Clase::Tipo<DatosCertificador>{}, "DatosCertificador", {&Model::clase()}, [](Clase& c) {
    using D = DatosCertificador;
    c.registroPropio()
        .campo("proyecto", &D::proyecto,
               definicionDe(TipoCampo::OneToOne, &claseProyecto()).related_name("datosCertificador"))
        .campo("nombre", &D::nombre, CharField().required().unico(false).verbose_name("Nombre y apellidos"))
        .campo("nif", &D::nif, CharField().required().verbose_name("NIF del técnico certificador"))
        .campo("empresa", &D::empresa, CharField().required().verbose_name("Razón social"))
        .campo("cif", &D::cif, CharField().required().verbose_name("CIF de la empresa"))
        .campo("direccion", &D::direccion, CharField().required().verbose_name("Dirección"))
        .campo("provincia", &D::provincia,
               ChoiceField()
                   .required()
                   .choices(opcionesDelHost(instanciaClaseLocalizacionTesk().getListadoProvincias()))
                   .verbose_name("Provincia"))
        .campo("localidad", &D::localidad, CharField().required().verbose_name("Localidad"))
        .campo("codigoPostal", &D::codigoPostal, CharField().required().max_length(5).verbose_name("Código Postal"))
        .campo("telefono", &D::telefono, CharField().required().verbose_name("Teléfono"))
        .campo("email", &D::email, CharField().required().verbose_name("Correo electrónico"))
        .campo("titulacion", &D::titulacion,
               CharField().required().verbose_name("Titulación habilitante según normativa vigente"))
        .atributo("datosOriginalTesk", &D::datosOriginalTesk)
        .validador("provincia", &D::validador_provincia)
        .fijarListaAtributosObligatorios({});
  });
  return c;
}

std::shared_ptr<DatosCertificador> DatosCertificador::crear(std::optional<Valor> datosOriginalTesk) {
  auto d = nuevo<DatosCertificador>();
  d->datosOriginalTesk = datosOriginalTesk ? *std::move(datosOriginalTesk) : tesk::datosAdminEnBlanco();
  return d;
}

comun::Diccionario DatosCertificador::getDiccParaJson() const {
  // The province goes out here as stored, even when it fails its check, whereas the host export
  // blanks it.
  return encoded_dict({
      {Valor("nombreYApellidosTecnico"), nombre},
      {Valor("nifTecnico"), nif},
      {Valor("razonSocialTecnico"), empresa},
      {Valor("cifTecnico"), cif},
      {Valor("direccionTecnico"), direccion},
      {Valor("provinciaTecnico"), provincia},
      {Valor("localidadTecnico"), localidad},
      {Valor("codigoPostalTecnico"), codigoPostal},
      {Valor("telefonoTecnico"), telefono},
      {Valor("emailTecnico"), email},
      {Valor("titulacionTecnico"), titulacion},
  });
}

void DatosCertificador::importarDeTesk() {
  comprobarLista(datosOriginalTesk, tesk::DatosAdmin::posicionesDe(tesk::DatosAdmin::Parte::Certificador),
                 comun::_N("Datos administrativos del host"));
  const auto certificador = tesk::DatosAdmin::deLista(datosOriginalTesk).certificador;
  // No field is validated on the way in: a province that comes as host bytes stays as bytes, which
  // is why its check goes through erroresProvinciaHost.
  empresa = certificador.empresa;
  nombre = certificador.nombre;
  telefono = certificador.telefono;
  email = certificador.email;
  nif = certificador.nif;
  cif = certificador.cif;
  direccion = certificador.direccion;
  provincia = certificador.provincia;
  localidad = certificador.localidad;
  codigoPostal = certificador.codigoPostal;
  titulacion = certificador.titulacion;
}

const Valor& DatosCertificador::exportarAAplicacionTesk(const Valor& datos) {
  comprobarLista(datos, tesk::DatosAdmin::posicionesDe(tesk::DatosAdmin::Parte::Certificador),
                 comun::_N("Datos administrativos del host"));
  // Decides what the host list receives as province: a value in error is written as a blank, while
  // the field itself keeps it for the user's messages and the JSON.
  const bool provinciaErronea = tieneErrorEn(getDiccErrores(), "provincia");
  tesk::DatosAdmin d;
  d.certificador = {
      .empresa = empresa,
      .nombre = nombre,
      .telefono = telefono,
      .email = email,
      .nif = nif,
      .cif = cif,
      .direccion = direccion,
      .provincia = provinciaErronea ? Valor("") : provincia,
      .localidad = localidad,
      .codigoPostal = textoCodigoPostal(codigoPostal),
      .titulacion = titulacion,
  };
  // d holds nothing but the certifier's part, so that part is named here to write its positions
  // and leave the building's and the client's items in datos as they were.
  d.escribirEn(datos, tesk::DatosAdmin::Parte::Certificador);
  // This is the caller's own list, not a copy, so the reference lasts no longer than the argument.
  return datos;
}

std::vector<std::string> DatosCertificador::validador_provincia(const OpcionesValidacion&) {
  return erroresProvinciaHost(*this);
}

}  // namespace interfazTesk
