// Proyecto: the whole model written back into its bridge, the host project file saved from it, the
// export followed by the host's rating, and the duplicate of a project for a calculation.

#include <deque>
#include <exception>
#include <functional>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/rutas.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/devolucionTesk.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/clasesHost.h"
#include "tesk/filas/analisisEconomico.h"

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

// The name an entry of the host's list of compositions (or of their names) goes by, kind first; ""
// for one without a name.
std::string nombreDeComposicion(const Valor& v) {
  const Valor nombre = !v.esObjetoHost()                                           ? v
                       : v.objetoHost().atributos.contiene(Valor::bytes("nombre")) ? tesk::atributo(v, "nombre")
                                                                                   : Valor();
  if (nombre.esBytes()) return "b" + std::string(nombre.bytesCrudos());
  if (nombre.esTexto()) return "u" + std::string(nombre.texto());
  return "";
}

// The host's list `antes` with what the export wrote (`escritos`, made from the elements that use
// them): each entry as it was unless the export wrote one of its name, which takes its place; the
// export's others after. An entry no element uses (a composition of the host's library) is the host's
// and stays where it was.
Valor conservados(const Valor& antes, const Valor& escritos) {
  std::unordered_map<std::string, std::deque<std::size_t>> porNombre;
  const comun::Lista& nuevos = escritos.elementos();
  std::vector<bool> puesto(nuevos.size(), false);
  for (std::size_t i = 0; i < nuevos.size(); ++i)
    if (std::string n = nombreDeComposicion(nuevos[i]); !n.empty()) porNombre[std::move(n)].push_back(i);
  comun::Lista r;
  for (const Valor& v : antes.elementos()) {
    const auto it = porNombre.find(nombreDeComposicion(v));
    if (it == porNombre.end() || it->second.empty()) {
      r.push_back(v);
      continue;
    }
    puesto[it->second.front()] = true;
    r.push_back(nuevos[it->second.front()]);
    it->second.pop_front();
  }
  for (std::size_t i = 0; i < nuevos.size(); ++i)
    if (!puesto[i]) r.push_back(nuevos[i]);
  return Valor::lista(std::move(r));
}

}  // namespace

void Proyecto::exportarAAplicacionTesk(const std::function<void(int)>& avance) {
  // The eight steps of the base case, the compositions kept, the four sections after them.
  constexpr int kPasos = 8 + 1 + 4;
  int hechos = 0;
  const auto paso = [&] {
    if (avance) avance(100 * ++hechos / kPasos);
  };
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
    constexpr long kGeneral = tesk::filas::DatosAnalisis::kGeneral;
    if (antes.datosAnalisis.esSecuencia() && antes.datosAnalisis.tamano() > kGeneral)
      puente.datosAnalisis.elementosLista().at(kGeneral) = antes.datosAnalisis[kGeneral];
    erroresExportacion = Valor::lista();
    exportarAAplicacionTeskCasoBase(paso);
    puente.listadoComposicionesCerramientos =
        conservados(antes.listadoComposicionesCerramientos, puente.listadoComposicionesCerramientos);
    puente.listadoNombresSistemasConstrutivos =
        conservados(antes.listadoNombresSistemasConstrutivos, puente.listadoNombresSistemasConstrutivos);
    paso();
    exportarAAplicacionTeskConjuntosMM();
    paso();
    exportarAAplicacionTeskAnalisisEconomico();
    paso();
    exportarAAplicacionTeskDatosInforme();
    paso();
    exportarAAplicacionTeskInformacionExtra();
    // What the certifier did not change goes back as the host wrote it.
    if (puente.devolucion) ponerEstructurasEscritas(puente, puente.devolucion->aplicada(estructurasEscritas(puente)));
    paso();
  } catch (...) {
    antes.restaurar(puente);
    erroresExportacion = erroresAntes;
    throw;
  }
  puente.comoSeLeyo = false;
}

void Proyecto::exportarAAplicacionTeskCasoBase(const std::function<void()>& avance) {
  if (!getDiccErrores().empty()) erroresExportacion.elementosLista().push_back(Valor(shared_from_this()));
  const std::function<void(Proyecto&)> pasos[] = {
      &Proyecto::exportarAAplicacionDatosAdmin,        &Proyecto::exportarAAplicacionTeskDatosGenerales,
      &Proyecto::exportarAAplicacionTeskPatronesSombra, &Proyecto::exportarAAplicacionTeskCerramientos,
      &Proyecto::exportarAAplicacionTeskHuecos,        &Proyecto::exportarAAplicacionTeskPuentesTermicos,
      &Proyecto::exportarAAplicacionTeskZonas,         &Proyecto::exportarAAplicacionTeskInstalaciones};
  for (const auto& p : pasos) {
    p(*this);
    if (avance) avance();
  }
}

void Proyecto::tomarDevolucion() {
  Tesk& puente = *tesk.get();
  if (!puente.comoSeLeyo || puente.devolucion) return;
  const Valor leidas = estructurasLeidas(puente);
  const Valor estructuras = estructurasEscritas(puente);
  const Valor errores = erroresExportacion;
  const auto devolver = [&] {
    ponerEstructurasEscritas(puente, estructuras);
    erroresExportacion = errores;
    puente.comoSeLeyo = true;
  };
  try {
    exportarAAplicacionTesk();
    auto d = comun::Devolucion::entre(leidas, estructurasEscritas(puente), [&](const comun::RutaValor& ruta, const Valor& item) {
      throw comun::ErrorComplemento(itemPerdido(leidas, ruta, item));
    });
    devolver();
    puente.devolucion = std::make_shared<const comun::Devolucion>(std::move(d));
  } catch (...) {
    devolver();
    throw;
  }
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
  for (const auto campo : Tesk::estructurasEscritas()) puente.*campo = ((*tesk.get()).*campo).copiaProfunda();
  puente.filename = tesk->filename;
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
