// The whole report (opener off) from the data fixture, for the sample project open in the simulator.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "complemento/estadoComun.h"
#include "externos/models/Proyecto.h"
#include "informe/GeneraInforme.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "tesk/aplicacion.h"
#include "tesk/ventanaPrincipal.h"

namespace fs = std::filesystem;

static void BM_GeneraInforme(benchmark::State& estado) {
  const fs::path carpeta = fs::temp_directory_path() / ("bench_informe_" + std::to_string(::getpid()));
  fs::create_directories(carpeta);
  ::setenv("TESK_DIRECTORIO", ORVEL_DIRECTORIO_TESK, 1);
  ::setenv("TESK_DIRECTORIO_DOC", carpeta.c_str(), 1);
  tesk::application().main->abrirArchivo(fs::path(ORVEL_DATA_DIR) / "muestra" / "vivienda_D3.tesk");
  auto proyecto = modelosBase::nuevo<externos::Proyecto>();
  proyecto->importarDeInterfazDeTesk();
  proyecto->rutaArchivo = carpeta;
  proyecto->proyectoInterfazTesk->provincia = comun::Valor("Barcelona");
  complemento::vg().proyecto = proyecto;
  std::ifstream f(ORVEL_DATOS_INFORME);
  const auto datos = generadorInforme::datosDeJson(nlohmann::ordered_json::parse(f));
  generadorInforme::OpcionesInforme opciones;
  opciones.abrir = [](const fs::path&) {};
  for (auto _ : estado) {
    generadorInforme::GeneraInforme g(datos, opciones);
    benchmark::DoNotOptimize(g.pageNumber);
  }
  complemento::vg().proyecto.reset();
  fs::remove_all(carpeta);
}
BENCHMARK(BM_GeneraInforme)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
