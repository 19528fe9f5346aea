// Proyecto: the whole model written back into its bridge, the host project file saved from it, the
// export followed by the host's rating, and the duplicate of a project for a calculation.

#include <exception>

#include "comun/ErrorComplemento.h"
#include "comun/rutas.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace interfazTesk {

using comun::Valor;

namespace {

// Every host structure of a bridge, to put back when an export fails part-way.
struct CopiaPuente {
  explicit CopiaPuente(const Tesk& t)
      : version(t.version), datosAdmin(t.datosAdmin), datosGen(t.datosGen), datosEnvolvente(t.datosEnvolvente),
        datosInstalaciones(t.datosInstalaciones), listadoConjuntosMMUsuario(t.listadoConjuntosMMUsuario),
        datosAnalisis(t.datosAnalisis), libreriaVidriosMarcos(t.libreriaVidriosMarcos), datosSombras(t.datosSombras),
        nuevoListadoSombras(t.nuevoListadoSombras), configuracionInforme(t.configuracionInforme),
        diccInformacionExtra(t.diccInformacionExtra), esEdificioExistente(t.esEdificioExistente),
        listadoNombresSistemasConstrutivos(t.listadoNombresSistemasConstrutivos),
        listadoComposicionesCerramientos(t.listadoComposicionesCerramientos), filename(t.filename) {}

  void restaurar(Tesk& t) const {
    t.version = version;
    t.datosAdmin = datosAdmin;
    t.datosGen = datosGen;
    t.datosEnvolvente = datosEnvolvente;
    t.datosInstalaciones = datosInstalaciones;
    t.listadoConjuntosMMUsuario = listadoConjuntosMMUsuario;
    t.datosAnalisis = datosAnalisis;
    t.libreriaVidriosMarcos = libreriaVidriosMarcos;
    t.datosSombras = datosSombras;
    t.nuevoListadoSombras = nuevoListadoSombras;
    t.configuracionInforme = configuracionInforme;
    t.diccInformacionExtra = diccInformacionExtra;
    t.esEdificioExistente = esEdificioExistente;
    t.listadoNombresSistemasConstrutivos = listadoNombresSistemasConstrutivos;
    t.listadoComposicionesCerramientos = listadoComposicionesCerramientos;
    t.filename = filename;
  }

  Valor version, datosAdmin, datosGen, datosEnvolvente, datosInstalaciones, listadoConjuntosMMUsuario, datosAnalisis,
      libreriaVidriosMarcos, datosSombras, nuevoListadoSombras, configuracionInforme, diccInformacionExtra,
      esEdificioExistente, listadoNombresSistemasConstrutivos, listadoComposicionesCerramientos, filename;
};

}  // namespace

void Proyecto::exportarAAplicacionTesk() {
  Tesk& puente = *tesk.get();
  const CopiaPuente antes(puente);
  const Valor erroresAntes = erroresExportacion;
  try {
    puente.ponerEnBlanco();
    // What no step writes comes through: the glass and frame library, the building's status, the file
    // and the general section of the economic analysis.
    puente.libreriaVidriosMarcos = antes.libreriaVidriosMarcos;
    puente.esEdificioExistente = antes.esEdificioExistente;
    puente.filename = antes.filename;
    if (antes.datosAnalisis.esSecuencia() && antes.datosAnalisis.tamano() > 0)
      puente.datosAnalisis.elementosLista().at(0) = antes.datosAnalisis[0];
    erroresExportacion = Valor::lista();
    exportarAAplicacionTeskCasoBase();
    exportarAAplicacionTeskConjuntosMM();
    exportarAAplicacionTeskAnalisisEconomico();
    exportarAAplicacionTeskDatosInforme();
    exportarAAplicacionTeskInformacionExtra();
  } catch (...) {
    antes.restaurar(puente);
    erroresExportacion = erroresAntes;
    throw;
  }
}

void Proyecto::exportarAAplicacionTeskCasoBase() {
  if (!getDiccErrores().empty()) erroresExportacion.elementosLista().push_back(Valor(shared_from_this()));
  exportarAAplicacionDatosAdmin();
  exportarAAplicacionTeskDatosGenerales();
  exportarAAplicacionTeskPatronesSombra();
  exportarAAplicacionTeskCerramientos();
  exportarAAplicacionTeskHuecos();
  exportarAAplicacionTeskPuentesTermicos();
  exportarAAplicacionTeskZonas();
  exportarAAplicacionTeskInstalaciones();
}

std::vector<Proyecto::ErrorExportacion> Proyecto::saveArchivoTesk(const std::filesystem::path& rutaArchivo) {
  if (rutaArchivo.empty()) throw comun::ErrorComplemento("No se ha dado la ruta del archivo donde guardar el proyecto");
  exportarAAplicacionTesk();
  tesk->saveTesk(rutaArchivo);
  tesk->filename = comun::valorDeRuta(rutaArchivo);
  return getErroresExportacion();
}

void Proyecto::exportarYCalculoCalificacion() {
  exportarAAplicacionTesk();
  calculoCalificacion();
}

std::shared_ptr<Proyecto> Proyecto::duplicar() const {
  const auto copia = Proyecto::crear();
  Tesk& puente = *copia->tesk.get();
  CopiaPuente(*tesk.get()).restaurar(puente);
  for (Valor* v : {&puente.version, &puente.datosAdmin, &puente.datosGen, &puente.datosEnvolvente,
                   &puente.datosInstalaciones, &puente.listadoConjuntosMMUsuario, &puente.datosAnalisis,
                   &puente.libreriaVidriosMarcos, &puente.datosSombras, &puente.nuevoListadoSombras,
                   &puente.configuracionInforme, &puente.diccInformacionExtra, &puente.esEdificioExistente,
                   &puente.listadoNombresSistemasConstrutivos, &puente.listadoComposicionesCerramientos,
                   &puente.filename})
    *v = v->copiaProfunda();
  puente.zonas = tesk->zonas.copiaProfunda();
  try {
    copia->importarDeTeskCasoBaseDatosMinimosParaCalculo();
  } catch (...) {
    copia->tesk->delete_();
    for (const char* r :
         {"datosAdministrativos", "datosCertificador", "datosCliente", "preciosEnergia", "datosInforme", "datosGenerales"})
      if (const auto registro = copia->inversoUnico(r)) registro->delete_();
    copia->delete_();
    throw;
  }
  return copia;
}

}  // namespace interfazTesk
