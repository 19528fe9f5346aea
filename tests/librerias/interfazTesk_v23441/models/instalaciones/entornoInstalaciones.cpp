/*
 * Prepares and undoes the project state the installation tests share. SetUp swaps the global
 * seasonal-efficiency function for a lambda that logs its keywords in `llamadas` and answers with
 * `respuesta`, then builds a linked project and zone; TearDown puts the saved function back and
 * clears the model registries. The free functions serve tests that need more: a results record, a
 * calculation object to hold it, or a project imported from a file.
 */
#include "entornoInstalaciones.h"

#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "../registrosModelo.h"
#include "tesk/Escala/escalaCalificacion.h"
#include "tesk/datosEdificio.h"

namespace interfazTesk::pruebas {

std::shared_ptr<tesk::DatosResultados> registroResultados(ResultadosHost valores) {
  auto r = std::make_shared<tesk::DatosResultados>();
  for (const auto& [nombre, valor] : valores) r->poner(nombre, valor);
  return r;
}

void calificar(Proyecto& proyecto, std::shared_ptr<tesk::DatosResultados> resultados) {
  tesk::ArgumentosDatosEdificio argumentos;
  argumentos.escala = std::make_shared<tesk::Escala::escalaResidencial>();
  proyecto.tesk->datosEdificio = std::make_shared<tesk::datosEdificio>(std::move(argumentos));
  proyecto.tesk->datosEdificio->datosResultados = std::move(resultados);
}

std::shared_ptr<Proyecto> proyectoDeArchivo(const std::filesystem::path& ruta, const char* programa) {
  const auto p = Proyecto::crear();
  p->tesk->importarDeArchivo(ruta);
  // The programme is set before the general data is imported, because it decides the layout they
  // are read in.
  p->programa = comun::Valor(programa);
  p->importarDeTeskDatosGenerales();
  for (const comun::Valor& host : p->tesk->listadoZonas().elementos()) {
    auto zona = modelosBase::nuevo<Zona>();
    zona->proyecto = p;
    zona->importarDeTesk(host);
  }
  return p;
}

void EntornoInstalaciones::SetUp() {
  cargar();
  original_ = calculoRendimientoMedioEstacionalTesk();
  // The lambda holds `this`, so it must not outlive the fixture; TearDown restores `original_`.
  // `respuesta` is read at call time, so a test can change the answer midway.
  calculoRendimientoMedioEstacionalTesk() = [this](const comun::Diccionario& argumentos) {
    llamadas.push_back(argumentos);
    return respuesta;
  };
  proyecto = Proyecto::crear();
  proyecto->superficie = 400.0;
  proyecto->HE1 = comun::Valor("D3");
  proyecto->programa = comun::Valor("Residencial");
  proyecto->perfilDeUso = comun::Valor("Intensidad Media - 8h");
  proyecto->tipoEdificio = comun::Valor("Unifamiliar");
  zona = modelosBase::nuevo<Zona>();
  zona->nombre = comun::Valor("Planta baja");
  zona->superficie = 100.0;
  zona->proyecto = proyecto;
}

void EntornoInstalaciones::TearDown() {
  calculoRendimientoMedioEstacionalTesk() = original_;
  vaciarRegistrosModelo();
}

}  // namespace interfazTesk::pruebas
