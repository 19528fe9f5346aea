// The add-on's whole road on the sample house: the host project file opened into a project of the
// interface model (read, rated, imported), exported and saved to a new file.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace {

namespace fs = std::filesystem;

void BM_RecorridoMuestra(benchmark::State& estado) {
  interfazTesk::cargar();
  const fs::path muestra = fs::path(ORVEL_DATA_DIR) / "muestra" / "vivienda_D3.tesk";
  const fs::path carpeta = fs::temp_directory_path() / ("recorrido_bench_" + std::to_string(std::random_device{}()));
  fs::create_directories(carpeta);
  const fs::path salida = carpeta / "guardada.tesk";
  const auto p = interfazTesk::Proyecto::crear();
  p->importarDeArchivoTesk(muestra);  // the locality, climate and factor tables are read once, here
  for (auto _ : estado) {
    p->importarDeArchivoTesk(muestra);
    benchmark::DoNotOptimize(p->saveArchivoTesk(salida).size());
  }
  fs::remove_all(carpeta);
}
BENCHMARK(BM_RecorridoMuestra)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
