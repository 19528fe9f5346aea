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
  SQLite::Transaction t(db);
  SQLite::Statement material(db, "INSERT INTO material VALUES (?, 0.015, 0.57, 1150, 1000, 6, '', 'C', ?)");
  SQLite::Statement grupo(db, "INSERT INTO grupo VALUES (?, 'defecto.bmp', 'C')");
  SQLite::Statement capa(db, "INSERT INTO compone VALUES (?, ?, 1, 0.015)");
  SQLite::Statement cerramiento(db, "INSERT INTO cerramiento VALUES (?, '1.08', '372.80')");
  for (int i = 0; i < filas; ++i) {
    const std::string n = std::to_string(i);
    for (auto* q : {&material, &grupo, &capa, &cerramiento}) {
      q->bind(1, (q == &grupo ? "G" : q == &material ? "M" : "E") + n);
      if (q == &material) q->bind(2, "G" + n);
      if (q == &capa) q->bind(2, "M" + n);
      q->exec();
      q->reset();
    }
  }
  t.commit();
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
