// The whole report (opener off) for the sample project open in the simulator: from the sample's own
// data (made by the add-on project from its rated measure sets), from the full data fixture, and the
// making of the sample's data.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "modeloComplemento/Proyecto.h"
#include "informe/GeneraInforme.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "tesk/aplicacion.h"
#include "tesk/ventanaPrincipal.h"

namespace fs = std::filesystem;

namespace {

// The sample open, an add-on project made from it, rated with its measure sets.
struct Muestra {
  fs::path carpeta = fs::temp_directory_path() / ("bench_informe_" + std::to_string(::getpid()));
  std::shared_ptr<externos::Proyecto> proyecto;
  Muestra() {
    fs::create_directories(carpeta);
    ::setenv("TESK_DIRECTORIO", ORVEL_DIRECTORIO_TESK, 1);
    ::setenv("TESK_DIRECTORIO_DOC", carpeta.c_str(), 1);
    tesk::application().main->abrirArchivo(fs::path(ORVEL_DATA_DIR) / "muestra" / "vivienda_D3.tesk");
    proyecto = modelosBase::nuevo<externos::Proyecto>();
    proyecto->importarDeInterfazDeTesk();
    auto& p = *proyecto->proyectoInterfazTesk;
    p.importarDeTeskCerramientos();
    p.importarDeTeskHuecos();
    p.calculoCalificacion();
    p.importarDeTeskConjuntos();
  }
  ~Muestra() { fs::remove_all(carpeta); }
};

void informe(benchmark::State& estado, const Muestra& m, const generadorInforme::Datos& datos) {
  generadorInforme::OpcionesInforme opciones;
  opciones.carpeta = m.carpeta;
  opciones.abrir = [](const fs::path&) {};
  for (auto _ : estado) {
    generadorInforme::GeneraInforme g(datos, opciones);
    benchmark::DoNotOptimize(g.pageNumber);
  }
}

}  // namespace

static void BM_GeneraInformeMuestra(benchmark::State& estado) {
  const Muestra m;
  informe(estado, m, m.proyecto->datosInforme());
}
BENCHMARK(BM_GeneraInformeMuestra)->Unit(benchmark::kMillisecond);

static void BM_GeneraInformeCompleto(benchmark::State& estado) {
  const Muestra m;
  std::ifstream f(ORVEL_DATOS_INFORME);
  informe(estado, m, generadorInforme::datosDeJson(nlohmann::ordered_json::parse(f)));
}
BENCHMARK(BM_GeneraInformeCompleto)->Unit(benchmark::kMillisecond);

static void BM_DatosInformeMuestra(benchmark::State& estado) {
  const Muestra m;
  for (auto _ : estado) benchmark::DoNotOptimize(m.proyecto->datosInforme());
}
BENCHMARK(BM_DatosInformeMuestra)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
