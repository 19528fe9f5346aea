#include "librerias/interfazTesk_v23441/models/proyecto/DatosAdministrativos.h"

#include "librerias/interfazTesk_v23441/models/proyecto/DatosCertificador.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosCliente.h"
#include "librerias/interfazTesk_v23441/models/proyecto/listasHost.h"
#include "tesk/proyectoEnBlanco.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;

const Clase& DatosAdministrativos::clase() {
  static const Clase c(Clase::Tipo<DatosAdministrativos>{}, "DatosAdministrativos", {&Model::clase()}, [](Clase& c) {
    using D = DatosAdministrativos;
    c.registroPropio()
        .campo("proyecto", &D::proyecto, OneToOneField<Proyecto>().related_name("datosAdministrativos"))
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
  d->datosOriginalTesk = datosOriginalTesk ? *std::move(datosOriginalTesk) : tesk::datosAdminEnBlanco();
  return d;
}

std::string DatosAdministrativos::getDireccion() const {
  return direccion.str() + ", " + codigoPostal.str() + ", " + proyecto->localidad.str() + " (" +
         proyecto->provincia.str() + ")";
}

void DatosAdministrativos::importarDeTesk() {
  comprobarLista(datosOriginalTesk, 16, "datosAdmin");
  const Valor& d = datosOriginalTesk;
  nombre = d[0];
  direccion = d[1];
  codigoPostal = d[14];
  listadoReferenciasCatastrales = d[15];
}

Valor DatosAdministrativos::exportarAAplicacionTesk() {
  const auto p = proyecto.get();
  Valor municipio(""), provinciaEdificio(""), otroMunicipio("");
  if (tieneErrorEn(p->getDiccErrores(), "provincia")) {
    otroMunicipio = p->localidad;
  } else {
    provinciaEdificio = p->provincia;
    if (p->estaLocalidadEnListaDeTesk()) {
      municipio = p->localidad;
    } else if (!(p->localidad == Valor(""))) {
      municipio = Valor("Otro");
      otroMunicipio = p->localidad;
    }
  }
  comun::Lista lista(26, Valor(""));
  lista[0] = nombre;
  lista[1] = direccion;
  lista[2] = municipio;
  lista[3] = provinciaEdificio;
  lista[4] = otroMunicipio;
  lista[14] = textoCodigoPostal(codigoPostal);
  lista[15] = listadoReferenciasCatastrales;
  const Valor datos = Valor::lista(std::move(lista));
  p->inversoUnico<DatosCliente>("datosCliente")->exportarAAplicacionTesk(datos);
  p->inversoUnico<DatosCertificador>("datosCertificador")->exportarAAplicacionTesk(datos);
  return datos;
}

}  // namespace interfazTesk
