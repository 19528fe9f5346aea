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
        .atributo("datosOriginalTesk", &D::datosOriginalTesk)
        .validador("imagen", &D::validador_imagen)
        .validador("plano", &D::validador_plano)
        .validador("blowerDoorTestQ50", &D::validador_blowerDoorTestQ50)
        .validador("blowerDoorTestN", &D::validador_blowerDoorTestN);
  });
  return c;
}

std::shared_ptr<DatosGenerales> DatosGenerales::crear(std::optional<Valor> datosOriginalTesk) {
  auto d = nuevo<DatosGenerales>();
  d->datosOriginalTesk = datosOriginalTesk ? *std::move(datosOriginalTesk) : tesk::datosAdminEnBlanco();
  return d;
}

std::vector<std::string> DatosGenerales::erroresArchivo(std::string_view campo, const Valor& valor,
                                                       const OpcionesValidacion& opciones) {
  const auto opcion = opciones.find(campo);
  const bool requerido =
      opcion != opciones.end() ? opcion->second == "required" : getInstanciaDescriptor(campo).required();
  if (requerido && (valor.esNada() || valor == Valor(""))) return {"El campo es obligatorio"};
  return {};
}

std::vector<std::string> DatosGenerales::erroresEnsayo(std::string_view campo, const Valor& valor) {
  if (!blowerDoorTestCheck.verdad()) return {};
  if (!valor.esFlotante() && !valor.esEntero()) return {"El campo debe ser flotante"};
  return getListaErroresDeDescriptor(campo);
}

std::vector<std::string> DatosGenerales::validador_imagen(const OpcionesValidacion& opciones) {
  return erroresArchivo("imagen", imagen, opciones);
}

std::vector<std::string> DatosGenerales::validador_plano(const OpcionesValidacion& opciones) {
  return erroresArchivo("plano", plano, opciones);
}

std::vector<std::string> DatosGenerales::validador_blowerDoorTestQ50(const OpcionesValidacion&) {
  return erroresEnsayo("blowerDoorTestQ50", blowerDoorTestQ50);
}

std::vector<std::string> DatosGenerales::validador_blowerDoorTestN(const OpcionesValidacion&) {
  return erroresEnsayo("blowerDoorTestN", blowerDoorTestN);
}

}  // namespace interfazTesk
