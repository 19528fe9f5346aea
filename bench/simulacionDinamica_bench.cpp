// A year of the hourly model on the demonstration building (47 nodes) with synthetic hourly tables:
// its construction from the shipped files, the whole calculation (result cache off), its set-up (matrices and unit responses), the cache key, a
// cache hit and one hour's solve.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "horarioPrueba.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/CalculoISO52016h.h"

namespace {

using namespace interfazTesk::iso52016;

// Construction: the demonstration building with its climate and schedule files read and derived.
void BM_Construccion(benchmark::State& state) {
  for (auto _ : state) {
    CalculoISO52016h m;
    benchmark::DoNotOptimize(m.hVE.data());
  }
}
BENCHMARK(BM_Construccion)->Unit(benchmark::kMillisecond);

void BM_AnoCompleto(benchmark::State& state) {
  CalculoISO52016h m;
  pruebas::llenaHorario(m);
  for (auto _ : state) {
    m.calcula();
    benchmark::DoNotOptimize(m.ddaBrutaCal);
  }
  const double rn = m.Rn;
  state.counters["Rn"] = rn;
  state.counters["horas"] = m.ultimoPaso;
  // One product of the inverse with a column per hour: 2·Rn² flops.
  state.counters["flops"] = benchmark::Counter(2.0 * rn * rn * m.ultimoPaso, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_AnoCompleto)->Unit(benchmark::kMillisecond);

void BM_Preparacion(benchmark::State& state) {
  CalculoISO52016h m;
  pruebas::llenaHorario(m);
  m.ultimoPaso = m.numeroDiasInicializacion * 24;  // the warm-up only: set-up dominates
  for (auto _ : state) m.calcula();
}
BENCHMARK(BM_Preparacion)->Unit(benchmark::kMillisecond);

// The key alone, and a hit of the result cache against the calculation it saves.
void BM_Clave(benchmark::State& state) {
  CalculoISO52016h m;
  pruebas::llenaHorario(m);
  for (auto _ : state) benchmark::DoNotOptimize(m.getHash());
}
BENCHMARK(BM_Clave)->Unit(benchmark::kMillisecond);

void BM_AcertarCache(benchmark::State& state) {
  CalculoISO52016h m;
  pruebas::llenaHorario(m);
  m.carpetaCache = std::filesystem::temp_directory_path() / ("bench-cache-" + std::to_string(::getpid()));
  m.calcula();
  for (auto _ : state) benchmark::DoNotOptimize(m.recuperaCache());
  std::filesystem::remove_all(m.carpetaCache);
}
BENCHMARK(BM_AcertarCache)->Unit(benchmark::kMillisecond);

void BM_Hora(benchmark::State& state) {
  CalculoISO52016h m;
  pruebas::llenaHorario(m);
  m.calcula();
  Eigen::VectorXd previas = Eigen::VectorXd::Constant(m.Rn, 20.0), t(m.Rn);
  const int paso = 744 + 12;
  const CalculoISO52016h::Hora h{.paso = paso, .mes = 1, .temperaturaExterior = m.tablaClimData(paso, 5),
                                 .cargasInternas = m.cargasInternas[paso], .H_ve = m.hVE[paso],
                                 .consignaCalefaccion = 20.0, .consignaRefrigeracion = 25.0};
  for (auto _ : state) benchmark::DoNotOptimize(m.resuelveHora(h, previas, t));
}
BENCHMARK(BM_Hora)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
