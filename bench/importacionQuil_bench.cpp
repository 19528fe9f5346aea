// How the Quil import grows with the building: the sample house with every envelope element, opening
// and thermal bridge copied k times (k = 20 to 200; 21 k elements), exported as `exportar-gbxml` and
// `exportar-quil` write it, then both files read and brought into a new project as `importar-quil`
// does (its rating apart): what is timed. The counter "s_por_elemento" is the time of one import per
// element; it stays flat when the import is linear (the 200-fold pair's import costs about ten times
// the 20-fold one's).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <random>
#include <string>

#include "librerias/interfazTesk_v23441/models/exportacion/gbxml/exportacionGbXML.h"
#include "librerias/interfazTesk_v23441/models/exportacion/quil/exportacionQuil.h"
#include "librerias/interfazTesk_v23441/models/importacion/importacionQuil.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "tesk/archivoTesk.h"
#include "tesk/muestra/muestraEscalada.h"
#include "tesk/muestra/viviendaD3.h"

namespace {

namespace fs = std::filesystem;
using interfazTesk::Proyecto;

constexpr int kElementosMuestra = 21;  // 8 opaque elements, 7 openings, 6 thermal bridges

struct Par {
  fs::path gbXML, quil;
};

void vaciarModelo() {
  Proyecto::resetTodosObjetos();
  Proyecto::objects().reset();
}

// A folder of the process's own, removed when it ends.
struct Carpeta {
  fs::path ruta = fs::temp_directory_path() / ("importacionQuil_bench_" + std::to_string(std::random_device{}()));
  Carpeta() { fs::create_directories(ruta); }
  ~Carpeta() { fs::remove_all(ruta); }
};

// The pair of the house copied k times, written once per process.
const Par& parEscalado(int k) {
  static const Carpeta carpetaPropia;
  const fs::path& carpeta = carpetaPropia.ruta;
  static std::map<int, Par> pares;
  if (const auto it = pares.find(k); it != pares.end()) return it->second;
  interfazTesk::cargar();
  const fs::path suya = carpeta / ("x" + std::to_string(k));
  fs::create_directories(suya);
  const fs::path tesk = suya / "vivienda.tesk";
  tesk::escribirArchivoTesk(tesk, tesk::muestra::registrosEscalados(tesk::muestra::registrosViviendaD3(), k));
  const auto p = Proyecto::crear();
  p->importarDeArchivoTesk(tesk);
  Par par{interfazTesk::gbxml::exportarDocumentoGbXML(*p, suya, interfazTesk::gbxml::nombreArchivoGbXML(*p, suya)).archivo,
          interfazTesk::quil::exportarDocumentoQuil(*p, suya, interfazTesk::quil::nombreArchivoQuil(*p, suya)).documento};
  vaciarModelo();
  return pares.emplace(k, std::move(par)).first->second;
}

void BM_ImportarQuil(benchmark::State& estado) {
  const Par& par = parEscalado(static_cast<int>(estado.range(0)));
  for (auto _ : estado) {
    const auto p = Proyecto::crear();
    benchmark::DoNotOptimize(interfazTesk::importacion::importarArchivosQuil(*p, par.gbXML, par.quil, {}).size());
    estado.PauseTiming();
    vaciarModelo();
    estado.ResumeTiming();
  }
  estado.counters["elementos"] = static_cast<double>(kElementosMuestra * estado.range(0));
  estado.counters["s_por_elemento"] =
      benchmark::Counter(static_cast<double>(kElementosMuestra * estado.range(0)),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ImportarQuil)->Arg(20)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
