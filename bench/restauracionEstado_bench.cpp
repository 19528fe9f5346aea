// Restoring the add-on's saved state over growing numbers of keys: a key per façade of the project, a
// key per unknown element, a key per criterion. The time per key must not grow with the count.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>

#include "arranqueProyecto/arranqueProyecto.h"
#include "modeloComplemento/CriterioMejora.h"
#include "modeloComplemento/Proyecto.h"
#include "modeloComplemento/elementos.h"

namespace {

using comun::Valor;
using Json = nlohmann::json;

// Which keys the saved state holds: names of façades the project has, names under "fachadas" that
// no façade bears, or names under "criterios".
enum class Claves { Fachadas, Desconocidas, Criterios };

// The project and the JSON text are made once, and every timed pass restores the same text into
// the same project, so passes after the first meet a state already restored.
void BM_Restauracion(benchmark::State& estado, Claves claves) {
  ::setenv("TESK_DIRECTORIO", ORVEL_DIRECTORIO_TESK, 1);
  ::setenv("TESK_IDIOMA", "es", 1);
  const auto n = static_cast<int>(estado.range(0));
  // The library may call this function several times per size, so each call starts from emptied
  // classes.
  externos::Proyecto::resetearTodasLasClases();
  auto proyecto = modelosBase::nuevo<externos::Proyecto>();
  Json doc = Json::object();
  for (int i = 0; i < n; ++i) {
    const std::string nombre = "F" + std::to_string(i);
    if (claves == Claves::Fachadas) {
      auto f = modelosBase::nuevo<externos::Fachada>();
      f->proyecto = proyecto;
      f->nombre = Valor(nombre);
      // The flag alternates: F0 gets true, F1 false.
      doc["fachadas"][nombre] = {{"sePuedeMejorar", i % 2 == 0}, {"espesor", 4}};
    } else if (claves == Claves::Desconocidas) {
      doc["fachadas"][nombre] = {{"sePuedeMejorar", false}};
    } else {
      doc["criterios"][nombre] = {{"prioridad", 1}};
    }
  }
  externos::CriterioMejora::creacionCriteriosDeMejora(*proyecto);
  const std::string texto = doc.dump();
  for (auto _ : estado) benchmark::DoNotOptimize(complemento::restaurarEstadoGuardado(*proyecto, texto).avisos.size());
  // Inverting the rate gives seconds per key: 1024 keys restored in 2.048 ms show as 2 µs.
  estado.counters["porClave"] =
      benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  // The local reference is dropped before the classes are emptied for the next run.
  proyecto.reset();
  externos::Proyecto::resetearTodasLasClases();
}
// The sizes are 1024, 4096, 16384 and 65536 keys.
BENCHMARK_CAPTURE(BM_Restauracion, fachadas, Claves::Fachadas)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Restauracion, desconocidas, Claves::Desconocidas)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Restauracion, criterios, Claves::Criterios)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
