// Loading the interface model's module. The load runs once per process, so its steps are measured
// apart: reading the host's locality table (8131 municipalities) and filling the locality registry
// from it after a reset; the whole first load is timed in a fresh process each iteration.

#include <benchmark/benchmark.h>

#include "librerias/interfazTesk_v23441/models/models.h"
#include "procesoNuevo.h"
#include "librerias/interfazTesk_v23441/models/tablasConversion.h"
#include "librerias/interfazTesk_v23441/models/tesk/LocalidadTesk.h"
#include "tesk/Calculos/listados.h"
#include "tesk/carpetaDatos.h"

namespace {

using namespace interfazTesk;

// Registered first: nothing has loaded in this process yet.
void BM_CargaCompleta(benchmark::State& state) {
  enProcesoNuevo(state, "localidades", [] {
    cargar();
    return static_cast<double>(LocalidadTesk::objects().count());
  });
}
BENCHMARK(BM_CargaCompleta)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LeerTablaLocalidades(benchmark::State& state) {
  const auto archivo = tesk::carpetaDatos() / "localidades" / "municipios_zonas_cte2019.csv";
  for (auto _ : state) benchmark::DoNotOptimize(tesk::Calculos::listados::leerTablaLocalidades(archivo));
}
BENCHMARK(BM_LeerTablaLocalidades)->Unit(benchmark::kMillisecond);

void BM_CrearLocalidades(benchmark::State& state) {
  cargar();
  for (auto _ : state) {
    state.PauseTiming();
    LocalidadTesk::objects().reset();
    state.ResumeTiming();
    LocalidadTesk::create();
  }
  state.counters["localidades"] = static_cast<double>(LocalidadTesk::objects().count());
}
BENCHMARK(BM_CrearLocalidades)->Unit(benchmark::kMillisecond);

void BM_BuscarLocalidad(benchmark::State& state) {
  cargar();
  const modelosBase::Criterios criterios{{"provincia", comun::Valor("Zaragoza")}, {"nombre", comun::Valor("Zaragoza")}};
  for (auto _ : state) benchmark::DoNotOptimize(LocalidadTesk::objects().get(criterios));
}
BENCHMARK(BM_BuscarLocalidad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
