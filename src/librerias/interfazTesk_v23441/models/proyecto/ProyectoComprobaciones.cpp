// The project's data checks before a rating or a certification report, and its climate-zone hooks.

#include <memory>
#include <string>
#include <vector>

#include "librerias/interfazTesk_v23441/models/opcionesDelHost.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosAdministrativos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosCertificador.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosCliente.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosGenerales.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/LocalidadTesk.h"
#include "tesk/traduccion.h"
#include "tesk/filas/opciones.h"

namespace interfazTesk {

using comun::Valor;
using modelosBase::Model;
using modelosBase::OpcionesValidacion;

namespace {

// Throws when the project has no such record, so a missing record is never mistaken for a failed
// check. A correct record gives {true, ""}. Otherwise the text is the translated heading plus one
// line per error, each closed by a newline, so that several of these texts can be joined as they
// are.
Proyecto::ResultadoComprobacion comprobar(Model* objeto, const OpcionesValidacion& opciones, const char* cabecera) {
  if (!objeto) throw comun::ErrorComplemento("El proyecto no tiene el registro que se quiere comprobar");
  if (objeto->esCorrecto(opciones)) return {true, ""};
  std::string mensaje = tesk::traducir(cabecera);
  for (const std::string& error : objeto->getListaErrores(opciones)) mensaje += "     - " + error + "\n";
  return {false, mensaje};
}

}  // namespace

Proyecto::ResultadoComprobacion Proyecto::comprobarDatosParaCertificar() {
  return comprobar(this, {}, "Revise los siguientes datos del proyecto: \n");
}

Proyecto::ResultadoComprobacion Proyecto::comprobarDatosGenerales() {
  // This is the one check here that passes options: `imagen` and `plano` count as required for it,
  // while the other checks use the record's rules with empty options.
  return comprobar(inversoUnico<DatosGenerales>("datosGenerales").get(),
                   {{"imagen", "required"}, {"plano", "required"}}, "Revise los siguientes datos del edificio: \n");
}

Proyecto::ResultadoComprobacion Proyecto::comprobarDatosAdministrativos() {
  return comprobar(inversoUnico<DatosAdministrativos>("datosAdministrativos").get(), {},
                   "Revise los siguientes datos administrativos: \n");
}

Proyecto::ResultadoComprobacion Proyecto::comprobarDatosTecnicoCertificador() {
  return comprobar(inversoUnico<DatosCertificador>("datosCertificador").get(), {},
                   "Revise los siguientes datos del técnico certificador: \n");
}

Proyecto::ResultadoComprobacion Proyecto::comprobarDatosCliente() {
  return comprobar(inversoUnico<DatosCliente>("datosCliente").get(), {},
                   "Revise los siguientes datos del cliente: \n");
}

// Joins the project's own check with those of three records into one result. It does not stop at
// the first failure, so the user gets the whole list of errors at once. The client's check is not
// among them, so errors in the client's data do not make this result false.
Proyecto::ResultadoComprobacion Proyecto::comprobarDatosParaInformeCertificacion() {
  auto [correcto, mensaje] = comprobarDatosParaCertificar();
  for (auto comprobacion : {&Proyecto::comprobarDatosGenerales, &Proyecto::comprobarDatosAdministrativos,
                            &Proyecto::comprobarDatosTecnicoCertificador}) {
    const auto [bien, texto] = (this->*comprobacion)();
    // `correcto` can only go from true to false. `texto` is empty when a check passes, so it can
    // be added without a test.
    correcto = correcto && bien;
    mensaje += texto;
  }
  return {correcto, mensaje};
}

// Compares a climate zone of the project with the one in the table row for its province and
// locality. A difference gives a single error naming both values and skips the descriptor's own
// checks. With no row for the locality, or with no zone set, only the descriptor's errors are
// returned.
std::vector<std::string> Proyecto::erroresZona(const char* zona, const Valor& valor) {
  const auto fila = LocalidadTesk::objects().get<LocalidadTesk>({{"provincia", provincia}, {"nombre", localidad}});
  if (fila && !valor.esNada()) {
    const Valor& deLaLocalidad = fila->valor(zona);
    if (deLaLocalidad != valor)
      return {std::string("La zona ") + zona + " está mal, debería ser " + deLaLocalidad.str() + " en vez de " +
              valor.str()};
  }
  return getListaErroresDeDescriptor(zona);
}

std::vector<std::string> Proyecto::validador_HE1(const OpcionesValidacion&) { return erroresZona("HE1", HE1); }
std::vector<std::string> Proyecto::validador_HE4(const OpcionesValidacion&) { return erroresZona("HE4", HE4); }
std::vector<std::string> Proyecto::validador_NBE(const OpcionesValidacion&) { return erroresZona("NBE", NBE); }

// Walks the host's provinces and, for those equal to the project's, their localities, comparing as
// the host does. "Otro" stands for a locality outside the list, so it is answered with false
// before any listing is read.
bool Proyecto::estaLocalidadEnListaDeTesk() const {
  if (igualEnHost(localidad, Valor("Otro"))) return false;
  const auto& localizacion = instanciaClaseLocalizacionTesk();
  const Valor provincias = localizacion.getListadoProvincias();
  for (const Valor& fila : provincias.elementos()) {
    const Valor& opcion = fila[tesk::filas::Opcion::kOpcion];
    if (!igualEnHost(opcion, provincia)) continue;
    // The localities are asked for with the host's own option, not with the project's text that
    // compared equal to it.
    const Valor localidades = localizacion.getLocalidadesDeProvincia(opcion);
    for (const Valor& entrada : localidades.elementos())
      if (igualEnHost(entrada.elementos().at(0), localidad)) return true;
  }
  return false;
}

std::vector<std::string> Proyecto::validador_provincia(const OpcionesValidacion&) {
  return erroresProvinciaHost(*this);
}

}  // namespace interfazTesk
