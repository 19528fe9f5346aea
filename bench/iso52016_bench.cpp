// The calendar and climate share of the monthly method: the ventilation calendar's monthly means, the
// climate look-up with its monthly temperatures, and the hourly annual array. The fixture load runs
// once per process: timed in a fresh process each iteration, then its two steps (reading the files,
// building the records) apart.

#include <benchmark/benchmark.h>

#include "sustitutoCalculo/noPyd.h"
#include "procesoNuevo.h"
#include "librerias/interfazTesk_v23441/ISO52016/models/Calendario.h"
#include "librerias/interfazTesk_v23441/ISO52016/models/Clima.h"
#include "librerias/interfazTesk_v23441/ISO52016/models/models.h"

namespace {

using namespace interfazTesk::iso52016;

// Registered first: nothing has loaded in this process yet.
void BM_CargaCompleta(benchmark::State& state) {
  enProcesoNuevo(state, "calendarios", [] {
    cargar();
    return static_cast<double>(Calendario::objects().count());
  });
}
BENCHMARK(BM_CargaCompleta)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_LeerFixtures(benchmark::State& state) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(leerAgendasUso(externos::noPyd::rutaActual()));
    benchmark::DoNotOptimize(leerTablasMeteo(externos::noPyd::rutaActual()));
  }
}
BENCHMARK(BM_LeerFixtures)->Unit(benchmark::kMillisecond);

void BM_ConstruirRegistros(benchmark::State& state) {
  cargar();
  const AgendasUso agendas = leerAgendasUso(externos::noPyd::rutaActual());
  const TablasMeteo tablas = leerTablasMeteo(externos::noPyd::rutaActual());
  for (auto _ : state) {
    state.PauseTiming();
    for (const auto* c : clasesDelModulo()) c->objects().reset();
    state.ResumeTiming();
    cargarRegistros(agendas, tablas);
  }
}
BENCHMARK(BM_ConstruirRegistros)->Unit(benchmark::kMillisecond);

std::shared_ptr<Calendario> ventilacion() {
  cargar();
  return Calendario::objects().get<Calendario>({{"nombre", "Ventilación residencial"}});
}

void BM_MediasMensualesVentilacion(benchmark::State& state) {
  const auto c = ventilacion();
  for (auto _ : state) benchmark::DoNotOptimize(c->getValoresMediosMensuales());
}
BENCHMARK(BM_MediasMensualesVentilacion)->Unit(benchmark::kMicrosecond);

void BM_ClimaYTemperaturas(benchmark::State& state) {
  cargar();
  for (auto _ : state) {
    const auto clima = Clima::objects().get<Clima>({{"municipio", "D3_peninsula"}});
    benchmark::DoNotOptimize(Clima::valores(clima->monthlyAverageTemperature)->array());
  }
}
BENCHMARK(BM_ClimaYTemperaturas)->Unit(benchmark::kMicrosecond);

void BM_ArrayAnual(benchmark::State& state) {
  const auto c = ventilacion();
  for (auto _ : state) benchmark::DoNotOptimize(c->getArrayAnual());
}
BENCHMARK(BM_ArrayAnual)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
