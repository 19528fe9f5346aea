/*
 * Moves the project's general, administrative, certifier, client, report, price and extra data
 * between the host's values in `tesk` and the project's records. On import a record is handed its
 * raw value and reads it itself, while the general data also fill fields of the project. On export
 * the records build the values that are stored back in `tesk`. The administrative, client and
 * certifier data share the single list `datosAdmin`, so their exports run in a chain, each one
 * passing on the list it received. Records that are not correct are noted in `erroresExportacion`
 * without stopping that chain.
 */
#include <utility>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosAdministrativos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosCertificador.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosCliente.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosGenerales.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosInforme.h"
#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"
#include "librerias/interfazTesk_v23441/models/proyecto/InformacionExtra.h"
#include "librerias/interfazTesk_v23441/models/proyecto/PreciosEnergia.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "librerias/interfazTesk_v23441/models/tesk/numerosCalificacion.h"
#include "tesk/filas/analisisEconomico.h"
#include "tesk/filas/datosGenerales.h"

namespace interfazTesk {

using comun::Valor;

namespace {

// Gives the record the bridge's list and has it read it.
template <class Registro>
void importarRegistro(const Proyecto& p, const char* nombre, const Valor& datos) {
  const auto registro = p.inversoUnico<Registro>(nombre);
  // The reading takes no argument and works from `datosOriginalTesk`, so the value must be stored
  // before it is called.
  registro->datosOriginalTesk = datos;
  registro->importarDeTesk();
}

}  // namespace

void Proyecto::importarDeTeskDatosAdmin() {
  importarRegistro<DatosAdministrativos>(*this, "datosAdministrativos", tesk->datosAdmin);
}

void Proyecto::importarDeTeskDatosCertificador() {
  importarRegistro<DatosCertificador>(*this, "datosCertificador", tesk->datosAdmin);
}

void Proyecto::importarDeTeskDatosCliente() {
  importarRegistro<DatosCliente>(*this, "datosCliente", tesk->datosAdmin);
}

void Proyecto::importarDeTeskDatosInforme() {
  importarRegistro<DatosInforme>(*this, "datosInforme", tesk->configuracionInforme);
}

void Proyecto::importarDeTeskPreciosEnergia() {
  const Valor& analisis = tesk->datosAnalisis;
  // The size is tested before the prices are indexed, so that a short list ends in a readable
  // error.
  if (!analisis.esSecuencia() || analisis.tamano() < 2)
    throw comun::ErrorComplemento(
        comun::traducido("Datos del análisis económico del host: faltan los precios de la energía"));
  importarRegistro<PreciosEnergia>(*this, "preciosEnergia", analisis[tesk::filas::DatosAnalisis::kPreciosEnergia]);
}

// Updates or creates one record for each entry of the host's dictionary, matched by name, so
// repeating the import does not duplicate them. Records whose name is not in the dictionary are
// left as they are.
void Proyecto::importarDeTeskInformacionExtra() {
  const Valor& dicc = tesk->diccInformacionExtra;
  if (!dicc.esDiccionario())
    throw comun::ErrorComplemento(comun::traducidoCon(
        "Información adicional del host: se esperaba un diccionario y es {}", {comun::valorMostrado(dicc)}));
  const auto propio = std::static_pointer_cast<Proyecto>(shared_from_this());
  for (const auto& [nombre, informacion] : dicc.dicc()) {
    std::shared_ptr<InformacionExtra> registro;
    for (const auto& r : inversos<InformacionExtra>("informacionExtra"))
      if (r->nombre == nombre) registro = r;
    if (registro) {
      registro->informacion = informacion;
    } else {
      registro = InformacionExtra::crear(nombre, informacion);
      registro->proyecto = propio;
    }
  }
}

void Proyecto::importarDeTeskDatosGenerales() {
  const Valor datos = tesk->datosGen;
  // An empty list means that the host has no general data yet: the project keeps its present
  // values and the record is not touched.
  if (datos == Valor::lista()) return;
  // Both checks come before the first assignment, so a list they refuse by throwing leaves the
  // project's fields unchanged.
  DatosGenerales::comprobarListaHost(datos);
  interfazTesk::comprobarNumerosDatosGenerales(datos);
  using G = tesk::filas::DatosGenerales;
  superficie = Valor(valorFlotante(datos[G::kSuperficie], "Datos generales, posición 6 (superficie)"));
  provincia = datos[G::kProvincia];
  // With "Otro" chosen in the host's list, the real locality is the free text of another position.
  // The project stores that text, not the word "Otro".
  localidad = datos[G::kLocalidad] == Valor("Otro") ? datos[G::kOtraLocalidad] : datos[G::kLocalidad];
  // The same host position changes meaning with `programa`, which must be set before this import.
  // In "Residencial" kTipoEdificio is the building type and there is no use profile; in the others
  // the type comes from kTipoOPerfil and kTipoEdificio holds the profile.
  if (programa == Valor("Residencial")) {
    tipoEdificio = datos[G::kTipoEdificio];
    perfilDeUso = Valor("");
  } else {
    tipoEdificio = datos[G::kTipoOPerfil];
    perfilDeUso = datos[G::kTipoEdificio];
  }
  HE1 = datos[G::kZonaHE1];
  HE4 = datos[G::kZonaHE4];
  NBE = datos[G::kZonaNBE];
  ventilacion = Valor(valorFlotante(datos[G::kVentilacion], "Datos generales, posición 16 (ventilación)"));
  alturaMediaLibre = Valor(valorFlotante(datos[G::kAlturaLibre], "Datos generales, posición 7 (altura media libre)"));
  numeroPlantas = Valor(valorFlotante(datos[G::kPlantas], "Datos generales, posición 8 (número de plantas)"));
  consumoDiarioACS = Valor(valorFlotante(datos[G::kConsumoACS], "Datos generales, posición 9 (consumo diario de ACS)"));
  const auto generales = inversoUnico<DatosGenerales>("datosGenerales");
  generales->datosOriginalTesk = datos;
  generales->importarDeTesk();
}

void Proyecto::exportarAAplicacionTeskDatosGenerales() {
  const auto etiqueta = version();
  // A project without a version writes none, rather than leaving the host's earlier value.
  tesk->version = etiqueta ? Valor(*etiqueta) : Valor();
  tesk->datosGen = inversoUnico<DatosGenerales>("datosGenerales")->exportarAAplicacionTesk();
}

void Proyecto::importarDeTeskCasoBaseDatosMinimosGenerarArchivo() {
  importarDeTeskDatosAdmin();
  importarDeTeskDatosCertificador();
  importarDeTeskDatosCliente();
}

// Starts with the minimum import, so callers need not run that one first.
void Proyecto::importarDeTeskCasoBaseDatosAdicionales() {
  importarDeTeskCasoBaseDatosMinimosGenerarArchivo();
  importarDeTeskInformacionExtra();
  importarDeTeskPreciosEnergia();
  importarDeTeskDatosInforme();
}

// Each step after the first receives the list left by the one before, so the order matters: the
// administrative data create the list, and the client and the certifier then complete it.
void Proyecto::exportarAAplicacionDatosAdmin() {
  const auto anotarSiFalla = [this](const std::shared_ptr<Model>& registro) {
    // The record is noted after its data are already in `tesk`: an incorrect record is still
    // exported, and the caller learns of it through this list.
    if (!registro->esCorrecto()) erroresExportacion.elementosLista().push_back(Valor(registro));
  };
  const auto administrativos = inversoUnico<DatosAdministrativos>("datosAdministrativos");
  tesk->datosAdmin = administrativos->exportarAAplicacionTesk();
  anotarSiFalla(administrativos);
  const auto cliente = inversoUnico<DatosCliente>("datosCliente");
  tesk->datosAdmin = cliente->exportarAAplicacionTesk(tesk->datosAdmin);
  anotarSiFalla(cliente);
  const auto certificador = inversoUnico<DatosCertificador>("datosCertificador");
  tesk->datosAdmin = certificador->exportarAAplicacionTesk(tesk->datosAdmin);
  anotarSiFalla(certificador);
}

void Proyecto::exportarAAplicacionTeskDatosInforme() {
  tesk->configuracionInforme = inversoUnico<DatosInforme>("datosInforme")->exportarAAplicacionTesk();
}

void Proyecto::exportarAAplicacionTeskInformacionExtra() {
  // With no records the host's dictionary is left alone instead of being replaced by an empty one.
  if (!tieneInverso("informacionExtra")) return;
  comun::Diccionario dicc;
  for (const auto& r : inversos<InformacionExtra>("informacionExtra")) dicc.asignar(r->nombre, r->informacion);
  tesk->diccInformacionExtra = Valor::diccionario(std::move(dicc));
}

}  // namespace interfazTesk
