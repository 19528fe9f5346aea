/*
 * Brings the add-on up on the project the host has open. The order is fixed: both models'
 * registries are emptied, a new project is filled from the host's, the default criteria are
 * created, and only then is the saved state laid over them. That state passes from the
 * extra-information record through textoEstado, which gives either text to restore or a finished
 * result saying why there is none. An unreadable state therefore travels as data in
 * ResultadoRestauracion, not as an exception, and the start-up goes on to tell the person.
 */
#include "arranqueProyecto/arranqueProyecto.h"

#include <filesystem>
#include <iostream>
#include <system_error>
#include <variant>

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/traduccion.h"
#include "miWx/DialogoProgreso.h"
#include "complemento/constantesEntorno.h"
#include "complemento/estadoComun.h"
#include "complemento/idiomaToolkit.h"
#include "complemento/traduccionTextos.h"
#include "sustitutoMiWx/mostrarMensajeError.h"
#include "modeloComplemento/CriterioMejora.h"
#include "modeloComplemento/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/InformacionExtra.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace complemento {
namespace {

using comun::ErrorComplemento;
using comun::Valor;

std::unique_ptr<BarraProgreso> dialogoGrafico(const std::string& titulo, const std::string& mensaje) {
  return std::make_unique<DialogoProgreso>(titulo, mensaje);
}

// The saved state as Unicode text (a byte text from the host is cp1252), or why it is none.
std::variant<std::string, ResultadoRestauracion> textoEstado(const Valor& informacion) {
  if (informacion.esTexto()) return std::string(informacion.texto());
  if (informacion.esBytes()) {
    try {
      return comun::deCodigo(informacion.bytesCrudos());
    } catch (const ErrorComplemento&) {
      return ResultadoRestauracion{.encontrado = true, .apartado = _C("no es un texto que se pueda leer")};
    }
  }
  return ResultadoRestauracion{.encontrado = true, .apartado = _C("no es un texto")};
}

// Creates the scenarios folder, with its missing parents, when nothing is there yet.
bool crearCarpetaEscenarios(const std::filesystem::path& ruta) {
  if (ruta.empty()) throw ErrorComplemento("El proyecto del complemento no tiene carpeta de escenarios");
  std::error_code ec;
  // A failed query also gives false here, so the creation below is still tried; it resets ec and
  // reports its own outcome.
  if (std::filesystem::exists(ruta, ec)) return false;
  std::filesystem::create_directories(ruta, ec);
  if (ec)
    throw ErrorComplemento("No se puede crear la carpeta de escenarios " + ruta.string() + ": " + ec.message());
  return true;
}

}  // namespace

// Lists at most kLineas notices: 25 of them give 20 lines and a closing count of 5, while exactly
// 20 give no closing line.
std::string mensajeEstadoNoRestaurado(const std::vector<std::string>& avisos) {
  constexpr std::size_t kLineas = 20;
  std::string m = _C("Parte del estado guardado del complemento no se puede restaurar y no se tendrá en cuenta:");
  for (std::size_t i = 0; i < avisos.size() && i < kLineas; ++i) m += "\n- " + avisos[i];
  if (avisos.size() > kLineas) m += "\n" + _C("Otros datos no restaurados:") + " " + std::to_string(avisos.size() - kLineas);
  return m;
}

std::string mensajeEstadoApartado(const std::string& motivo) {
  // The second paragraph names `fabricante`, the same name getDiccInformacionExtra searches by, so
  // the person is pointed to the very record that was read.
  return comun::traducidoCon(
      _N("El estado guardado del complemento no se puede leer ({}) y se ha dejado aparte: el proyecto se abre "
         "con los criterios por omisión."),
      {motivo}) +
         "\n\n" +
         comun::traducidoCon(
             _N("El texto dañado sigue en el archivo del proyecto, en su información extra «{}», hasta que "
                "guarde el proyecto desde el complemento, que lo sustituye por los criterios nuevos. Para "
                "conservarlo, cierre sin guardar y haga una copia del archivo."),
             {fabricante});
}

ResultadoRestauracion getDiccInformacionExtra(externos::Proyecto& proyecto, BarraProgreso* barraProgreso) {
  const auto& interfaz = proyecto.proyectoInterfazTesk;
  // An empty result keeps `encontrado` false, which tells a project without saved state from one
  // whose state was set aside.
  if (!interfaz) return {};
  const auto registro = interfazTesk::InformacionExtra::objects().get<interfazTesk::InformacionExtra>(
      {{"proyecto", Valor(interfaz)}, {"nombre", Valor(fabricante)}});
  if (!registro) return {};
  auto texto = textoEstado(registro->informacion);
  if (auto* apartado = std::get_if<ResultadoRestauracion>(&texto)) return std::move(*apartado);
  // The restore receives a view into `texto`, which lives until the call has returned.
  return restaurarEstadoGuardado(proyecto, std::get<std::string>(texto), barraProgreso);
}

InformeArranque inicializarProyecto(const OpcionesArranque& opciones) {
  ajustarIdiomaToolkit();
  interfazTesk::cargar();
  externos::Proyecto::resetearTodasLasClases();
  interfazTesk::Proyecto::resetTodosObjetos();

  InformeArranque informe;
  {
    // One arm is a temporary, so the conditional yields a new AbrirDialogo, which the const
    // reference keeps alive to the end of this block.
    const AbrirDialogo& abrir = opciones.abrirDialogo ? opciones.abrirDialogo : AbrirDialogo(dialogoGrafico);
    // The block owns the dialog, so it is destroyed before the message boxes below are shown.
    const auto dialogo = abrir(_C("Cargando datos del archivo..."), _C("Espere mientras se cargan los datos..."));
    informe.proyecto = vg().proyecto = modelosBase::nuevo<externos::Proyecto>();
    informe.proyecto->importarDeInterfazDeTesk();
    dialogo->Update(10);
    // Must precede the restore, which looks saved criteria up among the project's own and would
    // report each one as not in the project.
    externos::CriterioMejora::creacionCriteriosDeMejora(*informe.proyecto);
    informe.restauracion = getDiccInformacionExtra(*informe.proyecto, dialogo.get());
    // The restore stops at 99, and the bar is still at 10 when there was no state or it was set
    // aside; this completes it in each case.
    dialogo->Update(100);
  }
  // A set-aside state carries no notices, so at most one of these two messages appears.
  if (informe.restauracion.apartado)
    externos::mostrarMensajeError()(mensajeEstadoApartado(*informe.restauracion.apartado), _C("Aviso"));
  // Said once, as one list.
  if (!informe.restauracion.avisos.empty())
    externos::mostrarMensajeError()(mensajeEstadoNoRestaurado(informe.restauracion.avisos), _C("Aviso"));

  informe.numCriterios = informe.proyecto->criteriosMejora().size();
  informe.rutaArchivosEscenarios = informe.proyecto->rutaArchivosEscenarios;
  // Throws if the folder cannot be made; the caller then gets no report, although the project is
  // already built.
  informe.carpetaEscenariosCreada = crearCarpetaEscenarios(informe.rutaArchivosEscenarios);
  return informe;
}

}  // namespace complemento
