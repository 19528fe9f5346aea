#include "librerias/interfazTesk_v23441/models/proyecto/DatosCliente.h"

#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/opcionesDelHost.h"
#include "librerias/interfazTesk_v23441/models/proyecto/listasHost.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;

const Clase& DatosCliente::clase() {
  static const Clase c(Clase::Tipo<DatosCliente>{}, "DatosCliente", {&Model::clase()}, [](Clase& c) {
    using D = DatosCliente;
    c.registroPropio()
        .campo("proyecto", &D::proyecto, OneToOneField<Proyecto>().related_name("datosCliente"))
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
        .atributo("datosOriginalTesk", &D::datosOriginalTesk);
  });
  return c;
}

std::shared_ptr<DatosCliente> DatosCliente::crear(Valor datosOriginalTesk) {
  auto d = nuevo<DatosCliente>();
  d->datosOriginalTesk = std::move(datosOriginalTesk);
  for (Valor DatosCliente::*texto : {&DatosCliente::nombre, &DatosCliente::contacto, &DatosCliente::direccion,
                                     &DatosCliente::telefono, &DatosCliente::email, &DatosCliente::localidad,
                                     &DatosCliente::provincia, &DatosCliente::codigoPostal})
    (*d).*texto = Valor("");
  return d;
}

void DatosCliente::importarDeTesk() {
  comprobarLista(datosOriginalTesk, 19, "datosAdmin");
  const Valor& d = datosOriginalTesk;
  nombre = d[5];
  contacto = d[6];
  direccion = d[7];
  telefono = d[8];
  email = d[9];
  localidad = d[16];
  provincia = d[17];
  codigoPostal = d[18];
}

const Valor& DatosCliente::exportarAAplicacionTesk(const Valor& datos) {
  comprobarLista(datos, 19, "datosAdmin");
  const bool provinciaErronea = tieneErrorEn(getDiccErrores(), "provincia");
  comun::Lista& d = datos.elementosLista();
  d[5] = nombre;
  d[6] = contacto;
  d[7] = direccion;
  d[8] = telefono;
  d[9] = email;
  d[16] = localidad;
  d[17] = provinciaErronea ? Valor("") : provincia;
  d[18] = textoCodigoPostal(codigoPostal);
  return datos;
}

}  // namespace interfazTesk
