// Loading the materials database into the catalogue records over growing numbers of rows, every
// material in a group of its own and every element with one layer. The time per row must not grow
// with the count.

#include <SQLiteCpp/SQLiteCpp.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "librerias/interfazTesk_v23441/models/catalogo/CerramientoBD.h"
#include "librerias/interfazTesk_v23441/models/catalogo/Compone.h"
#include "librerias/interfazTesk_v23441/models/catalogo/GrupoMaterial.h"
#include "librerias/interfazTesk_v23441/models/catalogo/Material.h"
#include "modelosBase/tablaSqlite.h"
#include "models/catalogo/esquemaCatalogo.h"

namespace {

namespace fs = std::filesystem;
using namespace interfazTesk;

fs::path baseDeDatos(int filas) {
  const fs::path ruta = fs::temp_directory_path() / ("catalogo_bench_" + std::to_string(::getpid()) + ".db");
  fs::remove(ruta);
  SQLite::Database db(ruta.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  db.exec(pruebas::kEsquemaCatalogo);
  pruebas::llenaCatalogo(db, filas);
  return ruta;
}

void BM_CargaCatalogo(benchmark::State& estado) {
  const auto n = static_cast<int>(estado.range(0));
  const fs::path ruta = baseDeDatos(n);
  modelosBase::rutaBaseDatos() = ruta.string();
  for (auto _ : estado) {
    GrupoMaterial::cargaTablaDesdeBBDD();
    Material::cargaTablaDesdeBBDD();
    CerramientoBD::cargaTablaDesdeBBDD();
    Compone::cargaTablaDesdeBBDD();
    estado.PauseTiming();
    for (auto* r : {&Compone::objects(), &CerramientoBD::objects(), &Material::objects(), &GrupoMaterial::objects()})
      r->reset();
    estado.ResumeTiming();
  }
  estado.counters["porFila"] =
      benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  modelosBase::rutaBaseDatos().reset();
  fs::remove(ruta);
}
BENCHMARK(BM_CargaCatalogo)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
