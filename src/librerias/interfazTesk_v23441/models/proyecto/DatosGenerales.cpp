#include "librerias/interfazTesk_v23441/models/proyecto/DatosGenerales.h"

#include "librerias/interfazTesk_v23441/models/opcionesDelHost.h"
#include "tesk/Calculos/listadosWeb.h"
#include "tesk/proyectoEnBlanco.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;
namespace listadosWeb = tesk::Calculos::listadosWeb;

const Clase& DatosGenerales::clase() {
  static const Clase c(Clase::Tipo<DatosGenerales>{}, "DatosGenerales", {&Model::clase()}, [](Clase& c) {
    using D = DatosGenerales;
    c.registroPropio()
        .campo("proyecto", &D::proyecto, OneToOneField<Proyecto>().related_name("datosGenerales"))
        .campo("normativaVigente", &D::normativaVigente,
               ChoiceField()
                   .required()
                   .choices(opcionesDelHost(listadosWeb::normativaVigente()))
                   .verbose_name("Normativa vigente en el momento de construcción del edificio"))
        .campo("masaParticiones", &D::masaParticiones,
               ChoiceField()
                   .required()
                   .choices(opcionesDelHost(listadosWeb::listadoMasas()))
                   .verbose_name("Masa de las particiones internas"))
        .campo("blowerDoorTestCheck", &D::blowerDoorTestCheck,
               BooleanField().default_(false).verbose_name("Se ha ensayado la estanqueidad del edificio"))
        .campo("blowerDoorTestQ50", &D::blowerDoorTestQ50,
               FloatField().default_(0.0).min(0.0).verbose_name("Ensayo Blower door test - q50 (l/s)"))
        .campo("blowerDoorTestN", &D::blowerDoorTestN, FloatField().default_(0.0).min(0.0).verbose_name("n"))
        .campo("imagen", &D::imagen, CharField().verbose_name("Imagen del edificio"))
        .campo("plano", &D::plano, CharField().verbose_name("Plano de situación del edificio"))
        .campo("anyoConstruccion", &D::anyoConstruccion, CharField().required().verbose_name("Año de construcción"))
        .campo("extrapeninsular", &D::extrapeninsular,
               BooleanField().default_(false).verbose_name("¿Es un emplazamiento situado fuera de la península?"))
        .atributo("datosOriginalTesk", &D::datosOriginalTesk);
  });
  return c;
}

std::shared_ptr<DatosGenerales> DatosGenerales::crear(std::optional<Valor> datosOriginalTesk) {
  auto d = nuevo<DatosGenerales>();
  d->datosOriginalTesk = datosOriginalTesk ? *std::move(datosOriginalTesk) : tesk::datosAdminEnBlanco();
  return d;
}

}  // namespace interfazTesk
