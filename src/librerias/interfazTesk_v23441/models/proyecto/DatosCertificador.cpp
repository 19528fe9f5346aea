#include "librerias/interfazTesk_v23441/models/proyecto/DatosCertificador.h"

#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/opcionesDelHost.h"
#include "librerias/interfazTesk_v23441/models/proyecto/listasHost.h"
#include "modelosBase/encoded_dict.h"
#include "tesk/proyectoEnBlanco.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;

const Clase& DatosCertificador::clase() {
  static const Clase c(Clase::Tipo<DatosCertificador>{}, "DatosCertificador", {&Model::clase()}, [](Clase& c) {
    using D = DatosCertificador;
    c.registroPropio()
        .campo("proyecto", &D::proyecto, OneToOneField<Proyecto>().related_name("datosCertificador"))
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
  comprobarLista(datosOriginalTesk, 26, "datosAdmin");
  const Valor& d = datosOriginalTesk;
  empresa = d[10];
  nombre = d[11];
  telefono = d[12];
  email = d[13];
  nif = d[19];
  cif = d[20];
  direccion = d[21];
  provincia = d[22];
  localidad = d[23];
  codigoPostal = d[24];
  titulacion = d[25];
}

const Valor& DatosCertificador::exportarAAplicacionTesk(const Valor& datos) {
  comprobarLista(datos, 26, "datosAdmin");
  const bool provinciaErronea = tieneErrorEn(getDiccErrores(), "provincia");
  comun::Lista& d = datos.elementosLista();
  d[10] = empresa;
  d[11] = nombre;
  d[12] = telefono;
  d[13] = email;
  d[19] = nif;
  d[20] = cif;
  d[21] = direccion;
  d[22] = provinciaErronea ? Valor("") : provincia;
  d[23] = localidad;
  d[24] = textoCodigoPostal(codigoPostal);
  d[25] = titulacion;
  return datos;
}

}  // namespace interfazTesk
