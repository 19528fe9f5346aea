#include "arranqueProyecto/arranqueProyecto.h"

#include <filesystem>
#include <iostream>
#include <system_error>

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "miWx/DialogoProgreso.h"
#include "complemento/constantesEntorno.h"
#include "complemento/estadoComun.h"
#include "complemento/idiomaToolkit.h"
#include "complemento/traduccionTextos.h"
#include "externos/miWx/mostrarMensajeError.h"
#include "externos/models/CriterioMejora.h"
#include "externos/models/Proyecto.h"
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

// The saved state as Unicode text (a byte text from the host is cp1252).
std::string textoEstado(const Valor& informacion) {
  if (informacion.esTexto()) return informacion.texto();
  if (informacion.esBytes()) {
    try {
      return comun::deCodigo(informacion.bytesCrudos());
    } catch (const ErrorComplemento& e) {
      throw ErrorComplemento(std::string("El estado guardado del complemento no es un texto válido: ") + e.what());
    }
  }
  throw ErrorComplemento("El estado guardado del complemento no es un texto, sino un valor de tipo " +
                         comun::nombreTipo(informacion));
}

// Creates the scenarios folder, with its missing parents, when nothing is there yet.
bool crearCarpetaEscenarios(const std::filesystem::path& ruta) {
  if (ruta.empty()) throw ErrorComplemento("El proyecto del complemento no tiene carpeta de escenarios");
  std::error_code ec;
  if (std::filesystem::exists(ruta, ec)) return false;
  std::filesystem::create_directories(ruta, ec);
  if (ec)
    throw ErrorComplemento("No se puede crear la carpeta de escenarios " + ruta.string() + ": " + ec.message());
  return true;
}

}  // namespace

std::string mensajeEstadoNoRestaurado(const std::vector<std::string>& avisos) {
  constexpr std::size_t kLineas = 20;
  std::string m = _C("Parte del estado guardado del complemento no se puede restaurar y no se tendrá en cuenta:");
  for (std::size_t i = 0; i < avisos.size() && i < kLineas; ++i) m += "\n- " + avisos[i];
  if (avisos.size() > kLineas) m += "\n" + _C("Otros datos no restaurados:") + " " + std::to_string(avisos.size() - kLineas);
  return m;
}

ResultadoRestauracion getDiccInformacionExtra(externos::Proyecto& proyecto, BarraProgreso* barraProgreso) {
  const auto& interfaz = proyecto.proyectoInterfazTesk;
  if (!interfaz) return {};
  const auto registro = interfazTesk::InformacionExtra::objects().get<interfazTesk::InformacionExtra>(
      {{"proyecto", Valor(interfaz)}, {"nombre", Valor(fabricante)}});
  if (!registro) return {};
  return restaurarEstadoGuardado(proyecto, textoEstado(registro->informacion), barraProgreso);
}

InformeArranque inicializarProyecto(const OpcionesArranque& opciones) {
  ajustarIdiomaToolkit();
  interfazTesk::cargar();
  externos::Proyecto::resetearTodasLasClases();
  interfazTesk::Proyecto::resetTodosObjetos();

  InformeArranque informe;
  {
    const AbrirDialogo& abrir = opciones.abrirDialogo ? opciones.abrirDialogo : AbrirDialogo(dialogoGrafico);
    const auto dialogo = abrir(_C("Cargando datos del archivo..."), _C("Espere mientras se cargan los datos..."));
    informe.proyecto = vg().proyecto = modelosBase::nuevo<externos::Proyecto>();
    informe.proyecto->importarDeInterfazDeTesk();
    dialogo->Update(10);
    externos::CriterioMejora::creacionCriteriosDeMejora(*informe.proyecto);
    informe.restauracion = getDiccInformacionExtra(*informe.proyecto, dialogo.get());
    dialogo->Update(100);
  }
  // Said once, as one list.
  if (!informe.restauracion.avisos.empty())
    externos::mostrarMensajeError()(mensajeEstadoNoRestaurado(informe.restauracion.avisos), _C("Aviso"));

  informe.numCriterios = informe.proyecto->criteriosMejora().size();
  informe.rutaArchivosEscenarios = informe.proyecto->rutaArchivosEscenarios;
  informe.carpetaEscenariosCreada = crearCarpetaEscenarios(informe.rutaArchivosEscenarios);
  return informe;
}

}  // namespace complemento
