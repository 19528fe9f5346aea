/*
 * Builds the improvement-plan report from start to finish as a side effect of constructing one
 * object. The constructor registers the faces and validates the data before it settles the output
 * name, since composing the story relies on all three. generaInforme then returns the story, a
 * flat list of layout pieces made by section methods on the same object, and the document draws it
 * while calling back for each page's header and footer. The free functions turn a level's numeric
 * key into its number, band and texts, and work out what each renewable measure saves. Opening the
 * finished PDF comes last, so a viewer that fails to start leaves the report on disk.
 */
#include "informe/GeneraInforme.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <thread>

#include "comun/ErrorComplemento.h"
#include "comun/archivos.h"
#include "comun/formato.h"
#include "comun/traduccion.h"
#include "complemento/traduccionTextos.h"
#include "informe/funcionesPDF.h"
#include "modeloComplemento/graficaConjuntos.h"
#include "informe/maquetacion/Imagen.h"
#include "informe/piezasInforme.h"

// POSIX leaves this declaration to the program. It is handed to the viewer so that it starts with
// our environment, the desktop session's variables included.
extern char** environ;

namespace fs = std::filesystem;
using complemento::_C;
using maquetacion::Espaciador;
using maquetacion::SaltoPagina;

namespace generadorInforme {

void abrirConAplicacionAsociada(const fs::path& archivo) {
  const std::string programa = "xdg-open", ruta = archivo.string();
  // The argument list must end in a null pointer. The casts only satisfy the C signature, and both
  // strings outlive the call.
  char* argumentos[] = {const_cast<char*>(programa.c_str()), const_cast<char*>(ruta.c_str()), nullptr};
  pid_t pid = 0;
  const int error = ::posix_spawnp(&pid, programa.c_str(), nullptr, nullptr, argumentos, environ);
  // posix_spawnp returns the error number instead of setting errno, so that value is what gets
  // translated. Only a failure to start is seen here: the exit status of the viewer is discarded.
  if (error != 0)
    throw comun::ErrorComplemento(_C("El informe se ha guardado en") + " " + ruta + ", " +
                                  _C("pero no se puede abrir: no se encuentra el visor de PDF del sistema") + " (" +
                                  programa + ": " + comun::causaDelSistema(error) + ")");
  // A child that has ended stays a zombie until someone waits for it. The detached thread does so
  // without holding up the caller, and takes pid by value because this function returns first.
  std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
}

std::string fechaDeHoy() {
  const std::time_t ahora = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&ahora, &local);
  // A date such as 2025-01-31 takes 10 characters and the terminating null, so 16 bytes are
  // enough.
  char texto[16];
  std::strftime(texto, sizeof texto, "%Y-%m-%d", &local);
  return texto;
}

// The band of non-renewable primary energy a level cuts: "30–45 %" … "60 %".
std::string bandaNivel(double clave) {
  using comun::formato::porcentaje;
  using comun::formato::rangoPorcentaje;
  // Exact comparison works because 30 and 45 have exact double representations. Any other key, not
  // just 60, falls through to the last band, as in numeroNivel.
  return clave == 30.0 ? rangoPorcentaje(30, 45) : clave == 45.0 ? rangoPorcentaje(45, 60) : porcentaje(60, 0);
}

TextosNivel textosNivel(double clave) {
  const std::string n = std::to_string(numeroNivel(clave)), banda = bandaNivel(clave);
  // The values fill TextosNivel by position, so their order must follow its fields. The key also
  // picks the wording of the second one: "del" with a range for levels 1 and 2, "superior al" with
  // a single figure for level 3.
  return {comun::traducidoCon("NIVEL {}: ", {n}),
          clave == 30.0 || clave == 45.0
              ? comun::traducidoCon("El conjunto de medidas que se propone para lograr una reducción del consumo de "
                                    "energía primaria no renovable del <b>{}</b> es el siguiente:",
                                    {banda})
              : comun::traducidoCon("El conjunto de medidas que se propone para lograr una reducción del consumo de "
                                    "energía primaria no renovable superior al <b>{}</b> es el siguiente:",
                                    {banda}),
          comun::traducidoCon("Uso de las energías renovables, después de la aplicación del conjunto de medidas del Nivel {}:", {n}),
          comun::traducidoCon("Reducción estimada del Consumo de Energía Final, por vector energético, total y por "
                              "servicios, después de la aplicación del conjunto de medidas del Nivel {}:",
                              {n}),
          comun::traducidoCon("El conjunto de medidas del Nivel {} permite lograr las siguientes mejoras en la envolvente:", {n})};
}

int numeroNivel(double clave) { return clave == 30.0 ? 1 : clave == 45.0 ? 2 : 3; }

std::string etiquetaNivel(double clave) { return _C("Nivel") + " " + std::to_string(numeroNivel(clave)); }

// Walks the measures in key order, carrying forward the final energy left by the previous one, so
// each renewable measure is credited with its own step and not with the whole set's saving.
std::vector<RegistroRenovable> energiasRenovables(const Nivel& nivel, const EdificioOriginal& original) {
  auto reduccion = [](double actual, std::optional<double> anterior) {
    // From 80 down to 60 gives 100 - 60 / 80 * 100 = 25. A rise gives a negative figure, and an
    // unknown or zero earlier value gives 0 instead of a division by zero.
    return anterior && *anterior != 0.0 ? 100.0 - actual / *anterior * 100.0 : 0.0;
  };
  std::vector<RegistroRenovable> r;
  // These start as the building's own figures, which may be unknown, and are optional for that
  // reason.
  std::optional<double> acs = original.enFinalACS, cal = original.enFinalCal, ref = original.enFinalRef;
  for (const auto& [_, m] : nivel.listadoMedidas) {
    if (m.esRenovable)
      r.push_back({m.nombre, reduccion(m.enFinalACS, acs), reduccion(m.enFinalCal, cal), reduccion(m.enFinalRef, ref),
                   m.energiaElectricaGenerada});
    // Updated for measures that are not renewable too. If insulation cuts heating from 100 to 80
    // and a renewable measure then cuts it to 60, the latter shows 25, not 40.
    acs = m.enFinalACS;
    cal = m.enFinalCal;
    ref = m.enFinalRef;
  }
  return r;
}

namespace {

// The earlier report must be replaceable by a rename: a folder of that name (or anything but a regular
// file) or a folder we cannot write in keeps it. The refusal names the file and why.
void comprobarReemplazable(const fs::path& archivo) {
  const std::string cabecera = _C("No se puede reemplazar el informe anterior") + " «" + comun::rutaParaMostrar(archivo) + "»: ";
  std::error_code ec;
  // symlink_status looks at the link itself, so a link whose target is gone still counts as
  // something to replace. With nothing there, there is nothing to check.
  if (!fs::exists(fs::symlink_status(archivo, ec))) return;
  try {
    // Called only for its refusal, which is rethrown as the report's own exception type with the
    // file named in front.
    comun::destinoDeGuardado(archivo);
  } catch (const comun::ErrorEscrituraArchivo& e) {
    throw externos::BorradoInformeCertificacion(cabecera + e.detalle());
  }
  const fs::path carpeta = comun::carpetaDe(archivo);
  // A rename changes the folder's entries, so it is the folder that has to be writable, whatever
  // the permissions of the file.
  if (::access(carpeta.c_str(), W_OK) != 0) {
    // Read errno at once: the translation and string building below may make calls that overwrite
    // it.
    const std::string causa = comun::causaDelSistema(errno);
    throw externos::BorradoInformeCertificacion(cabecera + _C("no se puede escribir en su carpeta") + " «" +
                                                comun::rutaParaMostrar(carpeta) + "» (" + causa + ")");
  }
}

}  // namespace

// The order of the steps matters: each one that can refuse comes before the first that touches the
// disk, and the viewer is opened only after the document is built.
GeneraInforme::GeneraInforme(const Datos& datos_, OpcionesInforme opciones) : datos(datos_), opciones_(std::move(opciones)) {
  aspectoDocumento::fuentes(opciones_.carpetasFuentes ? *opciones_.carpetasFuentes : aspectoDocumento::carpetasFuentes());
  validar(datos);
  const fs::path& carpeta = opciones_.carpeta;
  filename = carpeta / comun::nombreQueCabe(carpeta, opciones_.nombre, "_Orvel.pdf");
  pageNumber = 1;

  maquetacion::Documento doc(filename);
  doc.leftMargin = left_margin;
  doc.rightMargin = right_margin;
  doc.topMargin = top_margin;
  // The larger value wins: 2 cm is about 56.7 points, less than the 70 the footer reaches, so the
  // frame ends at 70 and text cannot run into the footer.
  doc.bottomMargin = std::max(bottom_margin, pieArriba);
  doc.registrar = opciones_.registrar;
  // Composed before the folder is created, so a refusal to replace the earlier report or an error
  // in a section leaves no new folder behind.
  const Story story = generaInforme();
  if (!carpeta.empty()) fs::create_directories(carpeta);  // none: a host file named without a folder
  doc.build(
      story, [this](maquetacion::Lienzo& c, const maquetacion::Documento& d) { myFirstPage(c, d); },
      [this](maquetacion::Lienzo& c, const maquetacion::Documento& d) { myLaterPages(c, d); });
  // doc is local to the constructor, so its record has to be copied out for registro() to serve it
  // later.
  registro_ = doc.registro();
  // An exception from here leaves the PDF written but the caller without an object, because
  // construction did not finish.
  opciones_.abrir(filename);
}

// Composes the story without writing anything. It needs filename already set, since it first
// checks that an earlier report there can be replaced.
Story GeneraInforme::generaInforme() {
  const DatosAdministrativosInforme& administrativos = datos.datosAdministrativos;
  comprobarReemplazable(filename);
  Story story;
  // Appends the pieces of a section in order. The copies are of pointers, so the story shares its
  // pieces with the section's own list.
  auto anadir = [&story](const Story& parte) { story.insert(story.end(), parte.begin(), parte.end()); };
  auto espacio = [](double alto) { return std::make_shared<Espaciador>(0, alto); };

  // Pages break only where a part or a level starts; the sections between flow on, each heading kept
  // with what follows it, and the pages that continue one carry its running head.
  const std::string parte1 = _C("II.1 Potencial de mejora de las prestaciones del edificio");
  story.push_back(marcaSeccion(parte1));
  story.push_back(espacio(0.25 * cm));
  story.push_back(cabeceraConTexto(parte1));
  story.push_back(cabecera());
  story.push_back(espacio(0.25 * cm));
  anadir(identificacionEdificio(administrativos));
  anadir(certificacionEficienciaEnergeticaEdificio());
  story.push_back(espacio(0.25 * cm));
  anadir(calificacionesEnergeticasEdificioCabecera(_C("Calificaciones energéticas del edificio antes de la actuación")));
  Story antes = calificacionesEnergeticasEdificioObjeto(datos.datosEdificioOriginal);
  antes.back()->keepWithNext = true;  // with the note that they are certified
  anadir(antes);
  story.push_back(espacio(0.25 * cm));
  anadir(pieCalificacionesEnergeticasObjeto());
  story.push_back(espacio(0.5 * cm));
  anadir(medidaReduccionDemandaEnergetica());
  story.push_back(espacio(0.5 * cm));
  anadir(presupuestoEstimado());

  const std::string parte2 = _C("II.2 Plan de Actuaciones para la Renovación del Edificio");
  // The mark precedes the break for the same reason as in the levels below: the new page must
  // already belong to this part.
  story.push_back(marcaSeccion(parte2));
  story.push_back(std::make_shared<SaltoPagina>());
  story.push_back(espacio(0.25 * cm));
  story.push_back(cabeceraConTexto(parte2));
  story.push_back(espacio(0.25 * cm));
  anadir(resumenDatosEdificio());
  anadir(medidasReduccionConsumoEnergiaPrimariaNoRenovable());
  // The trade-off behind the generated levels: every combination their search rated.
  if (datos.graficaConjuntos) {
    story.push_back(espacio(0.5 * cm));
    using externos::escenarios::kAltoGraficaPx, externos::escenarios::kAnchoGraficaPx;
    // The picture is 17 cm wide and its height follows from the pixel proportions, so it is not
    // distorted: one twice as wide as high would take 8.5 cm.
    story.push_back(maquetacion::Imagen::deBytes(
        externos::escenarios::graficaConjuntosPNG(*datos.graficaConjuntos, kAnchoGraficaPx, kAltoGraficaPx), 17 * cm,
        17 * cm * kAltoGraficaPx / kAnchoGraficaPx, "gráfica de los conjuntos"));
  }

  // Levels in ascending key order, each from a new page but the first, which follows the plan's
  // introduction. A level's mark goes before the break that ends the one before it, so that the
  // break's new page already carries the level's running head.
  const EdificioOriginal& original = datos.datosEdificioOriginal;
  // Also tells, after the loop, whether there was any level at all.
  bool primero = true;
  for (const auto& [clave, nivel] : datos.diccEscenarios) {
    const TextosNivel t = textosNivel(clave);
    story.push_back(marcaSeccion(parte2, etiquetaNivel(clave)));
    if (!primero) story.push_back(std::make_shared<SaltoPagina>());
    primero = false;
    anadir(tablaDescripcionDeLasMedidas(t.texto + _C("Descripción de las medidas"), t.titulo2));
    std::vector<RegistroMedida> datosMedidas;
    // Copied in the map's order, which matters below: the last element stands for the state after
    // the whole set.
    for (const auto& [_, m] : nivel.listadoMedidas) datosMedidas.push_back(m);
    anadir(tablaDescripcionDeLasMedidasTipoIntervencion(datosMedidas, clave, nivel.retornoInversion));
    anadir(efectosPrevistosDeLasMedidas({.datosMedidas = datosMedidas, .texto = t.texto + _C(" Efectos previstos de las medidas")}));
    anadir(calificacionesEnergeticasEdificioCabecera(_C("Lográndose las siguientes calificaciones energéticas previstas:")));
    // The ratings of the last measure are those of the complete level, since the figures of each
    // measure build on the one before. This relies on the level having at least one measure, as
    // back() needs an element.
    anadir(calificacionesEnergeticasEdificioObjeto(datosMedidas.back().calificaciones()));
    story.push_back(espacio(0.5 * cm));
    if (nivel.tieneEnergiaRenovable) {
      ArgumentosRenovables renovables{.datosMedidas = energiasRenovables(nivel, original),
                                      .texto = t.texto + _C(" uso de energías renovables"),
                                      .titulo = t.titulo3,
                                      .listadoNombresRenovablesEnConjunto = {}};
      // Names are taken from the records just computed, so they keep the same order and leave out
      // measures that are not renewable.
      for (const auto& r : renovables.datosMedidas) renovables.listadoNombresRenovablesEnConjunto.push_back(r.nombre);
      anadir(reduccionEnergiasRenovablesDespuesActuacion(renovables));
      story.push_back(espacio(0.5 * cm));
    }
    anadir(reduccionConsumoEnergiaFinal({.texto1 = t.texto + _C(" reducción del Consumo de Energía Final"),
                                         .vectorEnergetico = nivel.vectorEnergetico,
                                         .vectorEnergeticoAhorros = nivel.vectorEnergeticoAhorros,
                                         .titulo = t.titulo4}));
    story.push_back(espacio(0.5 * cm));
    // The level's closing sections are never left alone on a page: each is kept with the end of the
    // one before it.
    const Story opacos = cerramientosAnalisisTecnico({.texto = t.texto,
                                                      .datos = nivel.listadoCerramientos,
                                                      .datosEdificioOriginal = original.listadoCerramientos,
                                                      .titulo = t.titulo5});
    // The maps passed belong to datos, not to this loop, so they are still there when the rows are
    // made during layout.
    const Story huecos = huecosAnalisisTecnico(nivel.listadoHuecos, original.listadoHuecos);
    piezas::conSiguienteAlFinal(opacos);
    // Ties the end of the windows section to the thermal bridges that follow it. Those close the
    // level, so they get no such tie themselves.
    piezas::conSiguienteAlFinal(huecos);
    anadir(opacos);
    anadir(huecos);
    anadir(puentesTermicosAnalisisTecnico(nivel.listadoPT, original.listadoPT));
  }
  // Closes the last level's page. Without levels the flag is still true and no break is added.
  if (!primero) story.push_back(std::make_shared<SaltoPagina>());
  return story;
}

}  // namespace generadorInforme
