// Rating the sample project: the bridge filled from the host project file's records, then the host
// calculation object built and rated.

#include <benchmark/benchmark.h>

#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/muestra/viviendaD3.h"

namespace {

void BM_CalificarMuestra(benchmark::State& estado) {
  interfazTesk::cargar();
  const auto registros = tesk::muestra::registrosViviendaD3();
  const auto puente = interfazTesk::Tesk::crear();
  puente->importarDeFormatoPickle(registros, "vivienda_D3.tesk");
  puente->calculoCalificacion();  // the locality, climate and factor tables are read once, here
  for (auto _ : estado) {
    puente->importarDeFormatoPickle(registros, "vivienda_D3.tesk");
    puente->calculoCalificacion();
    benchmark::DoNotOptimize(puente->datosEdificio->datosResultados->numero("enPrimNoRen"));
  }
}
BENCHMARK(BM_CalificarMuestra)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
