#include "librerias/interfazTesk_v23441/models/proyecto/DatosAdministrativos.h"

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

}  // namespace interfazTesk
