// The improved building of a measure set certified as a building of its own, by the host's writers.

#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosAdministrativos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "tesk/Informes/generadorInforme.h"
#include "tesk/moduloXML/escribirXML.h"

namespace interfazTesk {

using comun::Valor;

namespace {

// The inputs that both writers share, gathered by certificar.
struct DatosCertificacion {
  Valor edificio, datosAdmin;
};

// The rated improved building and the base project's administrative list, after rating the set.
DatosCertificacion certificar(ConjuntoMedidaMejora& conjunto) {
  // Rating must come before the return below, which reads datosNuevoEdificio from the host object
  // without checking that it is there.
  conjunto.calculoCalificacion();
  // A set without a project and a project without administrative data both give null, and so end
  // in the same error.
  const auto admin =
      conjunto.proyecto
          ? comoModelo(proyectoDe(conjunto.proyecto)).inversoUnico<DatosAdministrativos>("datosAdministrativos")
          : nullptr;
  if (!admin) throw comun::ErrorComplemento(nombreMostrado(conjunto) + ": el proyecto base no tiene datos administrativos");
  return {conjunto.conjuntoTesk.objetoHost().atributo("datosNuevoEdificio"), admin->datosOriginalTesk};
}

}  // namespace

// Rates the set first, then writes its improved building as an existing one. The list of measure
// sets is passed empty, and datosInforme supplies a copy of the report data with positions 3 and 4
// blanked, so the base project's own data is not altered. Errors from any step reach the caller.
void ConjuntoMedidaMejora::generarXMLCertificacion(const Valor& nombreArchivo) {
  const auto d = certificar(*this);
  tesk::moduloXML::escribirXML({.filename = nombreArchivo,
                                .objEdificio = d.edificio,
                                .datosAdmin = d.datosAdmin,
                                .listadoConjuntosMMUsuario = Valor::lista(),
                                .datosConfiguracionInforme = datosInforme(),
                                .tipoProcedimiento = Valor("CertificacionExistente")});
}

void ConjuntoMedidaMejora::generarInformeCertificacion(const Valor& nombreArchivo) {
  // Same preparation as the XML, so both documents describe the same building; this one also takes
  // an empty economic list. Calling both methods rates the set twice.
  const auto d = certificar(*this);
  tesk::Informes::GeneraInforme({.filename = nombreArchivo,
                                 .objEdificio = d.edificio,
                                 .datosAdmin = d.datosAdmin,
                                 .listadoConjuntosMMUsuario = Valor::lista(),
                                 .datosEconomicos = Valor::lista(),
                                 .datosConfiguracionInforme = datosInforme()});
}

}  // namespace interfazTesk
