/*
 * Builds the add-on's project from the one open in the host and gives access to the objects linked
 * to it. importarDeInterfazDeTesk creates the interface project, reads the host into it and
 * derives the file paths. Criteria and thermal bridges are not stored here: they are found through
 * the relation each of them holds to the project.
 */
#include "externos/models/Proyecto.h"

#include "comun/codificacion.h"
#include "complemento/constantesEntorno.h"
#include "externos/models/CriterioMejora.h"
#include "externos/models/elementos.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "tesk/aplicacion.h"
#include "tesk/proyectoEnBlanco.h"

namespace externos {

using comun::Valor;
using namespace modelosBase;

const Clase& Proyecto::clase() {
  static const Clase c(Clase::Tipo<Proyecto>{}, "Proyecto", {&Model::clase()}, [](Clase& c) {
    c.registroPropio()
        .campo("numViviendas", &Proyecto::numViviendas, FloatField().default_(1).min(0.0))
        .campo("seHanActualizadoCriterios", &Proyecto::seHanActualizadoCriterios, BooleanField().default_(false));
  });
  return c;
}

const Restaurables& Proyecto::restaurables() {
  static const Restaurables r{"numViviendas", "seHanActualizadoCriterios"};
  return r;
}

// The string must equal the related_name given to the proyecto field in CriterioMejora::clase().
std::vector<std::shared_ptr<CriterioMejora>> Proyecto::criteriosMejora() const {
  return inversos<CriterioMejora>("criteriosMejora");
}

std::vector<std::shared_ptr<PuenteTermico>> Proyecto::puentesTermicos() const {
  return inversos<PuenteTermico>("puentesTermicos");
}

// The project's own registry is emptied last, after those of the elements and criteria that belong
// to it.
void Proyecto::resetearTodasLasClases() {
  for (const Clase* c : {&CriterioMejora::clase(), &PuenteTermico::clase(), &Hueco::clase(), &Forjado::clase(),
                         &Cubierta::clase(), &Fachada::clase(), &Proyecto::clase()})
    c->objects().reset();
}

namespace {

// The scenario folder's name: the host project file's name without its extension; a project not yet
// saved (or a name that would leave the folder) gets "sin_nombre".
std::filesystem::path rutaDe(const Valor& archivo) {
  // The host's file name may be text or raw bytes, which are decoded first; any other value gives
  // an empty path.
  if (archivo.esTexto()) return archivo.texto();
  if (archivo.esBytes()) return comun::deCodigoParaMostrar(archivo.bytesCrudos());
  return {};
}

std::string nombreCarpetaEscenarios(const Valor& archivo) {
  const std::string nombre = rutaDe(archivo).stem().string();
  return nombre.empty() || nombre == "." || nombre == ".." ? "sin_nombre" : nombre;
}

}  // namespace

// Needs the host's main window to exist, as it is dereferenced unchecked. The order counts: the
// host's data are read into tesk first, because the comparison with a blank project and the later
// imports work on them.
void Proyecto::importarDeInterfazDeTesk() {
  interfazTesk::cargar();
  const tesk::VentanaPrincipal& host = *tesk::application().main;
  proyectoInterfazTesk = interfazTesk::Proyecto::crear();
  proyectoInterfazTesk->tesk->importarDeAplicacion();
  // Location and climate zone; a blank host project has none to read yet.
  if (proyectoInterfazTesk->tesk->datosGen != tesk::datosGenEnBlanco()) proyectoInterfazTesk->importarDeTeskDatosGenerales();
  proyectoInterfazTesk->importarDeTeskCasoBaseDatosAdicionales();
  // With a host file "/obras/casa.x" the scenario folder ends in "Escenarios/casa", rutaArchivo is
  // "/obras" and nombreArchivo is "casa". For an unsaved project the folder ends in "sin_nombre",
  // while the other two stay empty.
  rutaArchivosEscenarios = complemento::constantesEntorno().DirectorioDoc / complemento::fabricante / "Escenarios" /
                           nombreCarpetaEscenarios(host.filename);
  rutaArchivo = rutaDe(host.filename).parent_path();
  nombreArchivo = rutaDe(host.filename).stem().string();
}

}  // namespace externos
