// How the add-on's costs grow with the building: the sample house with every envelope element, opening
// and thermal bridge copied k times (k = 1, 10, 100, 1000, and 3000 for the report; 21 k elements),
// opened in the host simulator, then rated, taken down the whole road, exported (gbXML, Quil), put
// through the ISO 52016 monthly and hourly calculations (hourly: the kept record found again, and
// computed anew) and saved as the main wizard's close does it (the add-on started on the file, its
// levels generated, then the write-back to the host and the file written: what is timed); its
// improvement-plan report written as `simuladorTesk informe` writes it (import, rating with the host's
// measure sets, the report's data, the PDF); the scenario generation with the default criteria, as
// `simuladorTesk escenarios` runs it (k = 1, 100, 1000, 3000, 10000, in order of cost and every
// combination rated; its counters: "calificaciones", the
// combinations it rated, "validas", the valid ones, and "s_por_calificacion", the generation's time
// per rating), the plan's check (the fingerprint of what the generation read, k = 100 to 10000), and
// the search for the sets alone on synthetic candidate lists of n options (its rating a sum, so only
// the search is timed). The counter "s_por_elemento" is the time of one
// iteration per element; it should stay flat from k = 10 on. "B_pico_por_elemento" is the peak
// resident memory per element that the work adds to the opened file: the model imported and what the
// call makes. Run pinned to one core (taskset -c N).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "MuestraISO52016.h"
#include "arranqueProyecto/arranqueProyecto.h"
#include "complemento/estadoComun.h"
#include "asistentes/informeProyecto.h"
#include "modeloComplemento/CriterioMejora.h"
#include "modeloComplemento/Proyecto.h"
#include "modeloComplemento/busquedaConjuntos.h"
#include "picoMemoria.h"
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/enlaceModeloNorma.h"
#include "librerias/interfazTesk_v23441/models/exportacion/gbxml/exportacionGbXML.h"
#include "librerias/interfazTesk_v23441/models/exportacion/quil/exportacionQuil.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/aplicacion.h"
#include "tesk/archivoTesk.h"
#include "tesk/muestra/muestraEscalada.h"
#include "tesk/muestra/viviendaD3.h"
#include "tesk/ventanaPrincipal.h"

namespace {

namespace fs = std::filesystem;
using interfazTesk::Proyecto;

constexpr int kElementosMuestra = 21;  // 8 opaque elements, 7 openings, 6 thermal bridges

const fs::path& carpeta() {
  static const fs::path c = [] {
    const fs::path r = fs::temp_directory_path() / ("escala_bench_" + std::to_string(std::random_device{}()));
    fs::create_directories(r);
    return r;
  }();
  return c;
}

// The generated file of k copies, written once per process, opened in the host's main window.
void abrirEscalada(int k) {
  static std::map<int, fs::path> escritas;
  auto it = escritas.find(k);
  if (it == escritas.end()) {
    const fs::path ruta = carpeta() / ("vivienda_x" + std::to_string(k) + ".tesk");
    tesk::escribirArchivoTesk(ruta, tesk::muestra::registrosEscalados(tesk::muestra::registrosViviendaD3(), k));
    it = escritas.emplace(k, ruta).first;
  }
  interfazTesk::cargar();
  interfazTesk::iso52016::cargarEnlaceModeloNorma();
  tesk::application().main->abrirArchivo(it->second);
}

// Every object of the model dropped, as at the end of a command.
void vaciarModelo() {
  Proyecto::resetTodosObjetos();
  Proyecto::objects().reset();
}

void porElemento(benchmark::State& estado, const PicoMemoria& pico) {
  const double elementos = static_cast<double>(kElementosMuestra * estado.range(0));
  estado.counters["elementos"] = elementos;
  estado.counters["B_pico_por_elemento"] = pico.bytes() / elementos;
  estado.counters["s_por_elemento"] = benchmark::Counter(
      static_cast<double>(kElementosMuestra * estado.range(0)),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The project as the export and ISO 52016 commands read it: imported from the host and rated.
std::shared_ptr<Proyecto> proyectoImportado() {
  auto p = Proyecto::crear();
  p->importarDeAplicacionTesk();
  return p;
}

void BM_Calificar(benchmark::State& estado) {
  abrirEscalada(static_cast<int>(estado.range(0)));
  const PicoMemoria pico;
  for (auto _ : estado) {
    const auto puente = interfazTesk::Tesk::crear();
    puente->importarDeAplicacion();
    puente->calculoCalificacion();
    benchmark::DoNotOptimize(puente->resultados());
    vaciarModelo();
  }
  porElemento(estado, pico);
}

// An import over the project that holds the one before: what it replaces found, with what hangs from it,
// and deleted, besides the import itself.
void BM_Reimportar(benchmark::State& estado) {
  abrirEscalada(static_cast<int>(estado.range(0)));
  const auto p = proyectoImportado();
  const PicoMemoria pico;
  for (auto _ : estado) p->importarDeAplicacionTesk();
  vaciarModelo();
  porElemento(estado, pico);
}

void BM_Recorrido(benchmark::State& estado) {
  abrirEscalada(static_cast<int>(estado.range(0)));
  const fs::path salida = carpeta() / "guardada.tesk";
  const PicoMemoria pico;
  for (auto _ : estado) {
    benchmark::DoNotOptimize(proyectoImportado()->saveArchivoTesk(salida).size());
    vaciarModelo();
  }
  porElemento(estado, pico);
}

// One call timed on a project made once per run.
template <class Hacer, class Medir>
void sobreProyecto(benchmark::State& estado, Hacer hacer, Medir medir) {
  abrirEscalada(static_cast<int>(estado.range(0)));
  const PicoMemoria pico;
  const auto p = hacer();
  for (auto _ : estado) benchmark::DoNotOptimize(medir(*p));
  vaciarModelo();
  porElemento(estado, pico);
}

void BM_ExportarGbXML(benchmark::State& estado) {
  sobreProyecto(estado, proyectoImportado, [](const Proyecto& p) {
    return interfazTesk::gbxml::exportarDocumentoGbXML(p, carpeta(), interfazTesk::quil::nombreArchivoQuil(p, carpeta()));
  });
}

void BM_ExportarQuil(benchmark::State& estado) {
  sobreProyecto(estado, proyectoImportado, [](const Proyecto& p) {
    return interfazTesk::quil::exportarDocumentoQuil(p, carpeta(), interfazTesk::quil::nombreArchivoQuil(p, carpeta()));
  });
}

// The ISO 52016 commands' project: general data, opaque elements, openings and bridges, rated.
std::shared_ptr<Proyecto> proyectoISO52016() {
  auto p = Proyecto::crear();
  p->tesk->importarDeAplicacion();
  interfazTesk::iso52016::pruebas::leerEnvolventeYCalificar(*p);
  return p;
}

void BM_ISO52016Mensual(benchmark::State& estado) {
  sobreProyecto(estado, proyectoISO52016, [](Proyecto& p) { return p.calculoISO52016(); });
}

// The project keeps its last hourly record by the key of the model's inputs: a call on an unchanged
// project finds the key and keeps the record (hit); with the record dropped first, it also builds the
// model and runs the year (miss).
void BM_ISO52016Horario(benchmark::State& estado) {
  sobreProyecto(estado, proyectoISO52016, [](Proyecto& p) { return p.calculoISO52016Horario(); });
}

void BM_ISO52016HorarioSinGuardado(benchmark::State& estado) {
  sobreProyecto(estado, proyectoISO52016, [](Proyecto& p) {
    p.resultadoIso52016Horario.reset();
    return p.calculoISO52016Horario();
  });
}

// What the simulator's `informe` does with the opened file: the add-on's project imported, rated with
// the host's measure sets, the report's data made and the PDF written beside the file (no viewer).
void escribirInforme() {
  auto proyecto = modelosBase::nuevo<externos::Proyecto>();
  proyecto->importarDeInterfazDeTesk();
  generadorInforme::OpcionesInforme opciones;
  opciones.abrir = [](const fs::path&) {};
  benchmark::DoNotOptimize(externos::escribirInformeProyecto(*proyecto, std::move(opciones)).filename);
  proyecto.reset();
  externos::Proyecto::resetearTodasLasClases();
  vaciarModelo();
}

void BM_Informe(benchmark::State& estado) {
  // The process's first report loads the faces, fontconfig and pango (about 19 MB, whatever the
  // building): written once before any size is measured, so the peak counts what grows with it.
  static const bool primero = [] {
    abrirEscalada(1);
    escribirInforme();
    return true;
  }();
  benchmark::DoNotOptimize(primero);
  abrirEscalada(static_cast<int>(estado.range(0)));
  const PicoMemoria pico;
  for (auto _ : estado) escribirInforme();
  porElemento(estado, pico);
}

// The scenario generation of `simuladorTesk escenarios`: a new add-on project read from the open
// file, its default criteria, its sets generated (second argument 0: in order of cost, as the add-on
// does; 1: every valid combination rated); everything dropped after.
void BM_Escenarios(benchmark::State& estado) {
  abrirEscalada(static_cast<int>(estado.range(0)));
  const auto modo = estado.range(1) ? externos::escenarios::Modo::Todas : externos::escenarios::Modo::PorCoste;
  const PicoMemoria pico;
  std::size_t calificaciones = 0, validas = 0;
  for (auto _ : estado) {
    auto proyecto = modelosBase::nuevo<externos::Proyecto>();
    proyecto->importarDeInterfazDeTesk();
    externos::CriterioMejora::creacionCriteriosDeMejora(*proyecto);
    proyecto->creacionConjuntosSegunEscenarios(nullptr, modo);
    calificaciones = proyecto->busqueda()->calificadas.size();
    validas = proyecto->busqueda()->validas;
    proyecto.reset();
    externos::Proyecto::resetearTodasLasClases();
    vaciarModelo();
  }
  estado.counters["calificaciones"] = static_cast<double>(calificaciones);
  estado.counters["validas"] = static_cast<double>(validas);
  estado.counters["s_por_calificacion"] =
      benchmark::Counter(static_cast<double>(calificaciones), benchmark::Counter::kIsIterationInvariantRate |
                                                                  benchmark::Counter::kInvert);
  porElemento(estado, pico);
}

// The plan's check of a generation on the open file: the fingerprint of what its search read (the
// certifier's decisions, every datum of the building, the base rating), as a report and a generation
// take it.
void BM_HuellaPlan(benchmark::State& estado) {
  abrirEscalada(static_cast<int>(estado.range(0)));
  const PicoMemoria pico;
  auto proyecto = modelosBase::nuevo<externos::Proyecto>();
  proyecto->importarDeInterfazDeTesk();
  externos::CriterioMejora::creacionCriteriosDeMejora(*proyecto);
  proyecto->proyectoInterfazTesk->calculoCalificacion();
  for (auto _ : estado) benchmark::DoNotOptimize(proyecto->huellaDatos());
  proyecto.reset();
  externos::Proyecto::resetearTodasLasClases();
  vaciarModelo();
  porElemento(estado, pico);
}

// The search alone over n synthetic options: pairs of alternatives (each pair shares a group), priced
// and saving at random (seeded), their saving as a combination the sum; rated in order of cost until
// every band is decided.
void BM_BusquedaConjuntos(benchmark::State& estado) {
  const auto n = static_cast<std::size_t>(estado.range(0));
  std::mt19937 azar(61);
  std::vector<externos::escenarios::Opcion> opciones(n);
  std::vector<double> ahorros(n);
  for (std::size_t i = 0; i < n; ++i) {
    opciones[i] = {std::uniform_real_distribution<double>(1000.0, 20000.0)(azar),
                   {{externos::escenarios::Grupo::Cerramiento, static_cast<std::int64_t>(i / 2)}},
                   "m" + std::to_string(i)};
    ahorros[i] = std::uniform_real_distribution<double>(2.0, 60.0 / static_cast<double>(n) * 2.0)(azar);
  }
  std::size_t calificaciones = 0;
  for (auto _ : estado) {
    const auto b = externos::escenarios::buscarConjuntos(opciones, [&](const externos::escenarios::Combinacion& c) {
      double s = 0.0;
      for (const std::size_t i : c) s += ahorros[i];
      return s;
    });
    calificaciones = b.calificadas.size();
  }
  estado.counters["calificaciones"] = static_cast<double>(calificaciones);
}

// A progress display that shows nothing.
struct SinDialogo : comun::BarraProgreso {
  int valor = 0;
  void Update(int v) override { valor = v; }
  int GetValue() const override { return valor; }
};

void BM_GuardarDesdeVentanas(benchmark::State& estado) {
  ::setenv("TESK_DIRECTORIO", ORVEL_DIRECTORIO_TESK, 1);
  ::setenv("TESK_DIRECTORIO_DOC", (carpeta() / "Documentos").c_str(), 1);
  abrirEscalada(static_cast<int>(estado.range(0)));
  const fs::path salida = carpeta() / "guardada_ventanas.tesk";
  const PicoMemoria pico;
  const auto arranque = complemento::inicializarProyecto({.abrirDialogo = [](const std::string&, const std::string&) {
    return std::make_unique<SinDialogo>();
  }});
  auto& proyecto = *arranque.proyecto;
  proyecto.creacionConjuntosSegunEscenarios(nullptr);
  SinDialogo dialogo;
  for (auto _ : estado) {
    proyecto.exportarAInterfazTesk(&dialogo);
    proyecto.proyectoInterfazTesk->tesk->saveTesk(salida);
  }
  complemento::vg().proyecto.reset();
  externos::Proyecto::resetearTodasLasClases();
  vaciarModelo();
  porElemento(estado, pico);
}

void escalas(benchmark::internal::Benchmark* b) {
  b->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
}
BENCHMARK(BM_Calificar)->Apply(escalas);
BENCHMARK(BM_Reimportar)->Apply(escalas);
BENCHMARK(BM_Recorrido)->Apply(escalas);
BENCHMARK(BM_ExportarGbXML)->Apply(escalas);
BENCHMARK(BM_ExportarQuil)->Apply(escalas);
BENCHMARK(BM_ISO52016Mensual)->Apply(escalas);
BENCHMARK(BM_ISO52016Horario)->Apply(escalas);
BENCHMARK(BM_ISO52016HorarioSinGuardado)->Apply(escalas);
BENCHMARK(BM_Informe)->Apply(escalas)->Arg(3000);
BENCHMARK(BM_GuardarDesdeVentanas)->Apply(escalas);
BENCHMARK(BM_Escenarios)->ArgsProduct({{1, 100, 1000, 3000, 10000}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HuellaPlan)->Arg(100)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusquedaConjuntos)->DenseRange(4, 24, 4)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // The add-on's translations (criteria are named through them) from the build's installation.
  ::setenv("TESK_DIRECTORIO", ORVEL_DIRECTORIO_TESK, 1);
  ::setenv("TESK_DIRECTORIO_DOC", carpeta().c_str(), 1);
  ::setenv("TESK_IDIOMA", "es", 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  fs::remove_all(carpeta());
  return 0;
}
