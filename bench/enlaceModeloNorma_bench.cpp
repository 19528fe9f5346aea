// The ISO 52016 methods on the sample dwelling. Monthly: the method alone on a ready adapter, and the
// project's whole monthly calculation (adapter, method and results record). Hourly: one project call
// as a new input makes it (key, model, year, results record), and the year of a built model with the
// result cache off, on a miss (the year and its file written) and on a hit.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/ProyectoISO52016.h"
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/enlaceModeloNorma.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/CalculoISO52016h.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"

namespace {

using namespace interfazTesk;

std::shared_ptr<Proyecto> vivienda() {
  static const std::shared_ptr<Proyecto> p = [] {
    cargar();
    iso52016::cargarEnlaceModeloNorma();
    auto proyecto = Proyecto::crear();
    proyecto->tesk->importarDeArchivo(std::filesystem::path(ORVEL_DATA_DIR) / "muestra" / "vivienda_D3.tesk");
    proyecto->importarDeTeskPrograma();
    proyecto->importarDeTeskDatosGenerales();
    proyecto->importarDeTeskCerramientos();
    proyecto->importarDeTeskHuecos();
    proyecto->importarDeTeskPuentesTermicos();
    proyecto->calculoCalificacion();
    return proyecto;
  }();
  return p;
}

void BM_calculaDemandasISO52016(benchmark::State& state) {
  const auto p = vivienda();
  const iso52016::ProyectoISO52016 a(p, {.datosGlobales = p->datosEdificio()->datosGlobales, .tasaVentilacion = comun::Valor()});
  for (auto _ : state) benchmark::DoNotOptimize(a.calculaDemandasISO52016());
}
BENCHMARK(BM_calculaDemandasISO52016)->Unit(benchmark::kMicrosecond);

void BM_calculoISO52016(benchmark::State& state) {
  const auto p = vivienda();
  for (auto _ : state) benchmark::DoNotOptimize(p->calculoISO52016());
}
BENCHMARK(BM_calculoISO52016)->Unit(benchmark::kMicrosecond);

iso52016::ProyectoISO52016 adaptador(const std::shared_ptr<Proyecto>& p) {
  return iso52016::ProyectoISO52016(p, {.datosGlobales = p->datosEdificio()->datosGlobales, .tasaVentilacion = comun::Valor()});
}

// The kept record is dropped before each call, so every call computes as it would after an edit.
void BM_calculoISO52016Horario(benchmark::State& state) {
  const auto p = vivienda();
  for (auto _ : state) {
    p->resultadoIso52016Horario.reset();
    benchmark::DoNotOptimize(p->calculoISO52016Horario());
  }
}
BENCHMARK(BM_calculoISO52016Horario)->Unit(benchmark::kMillisecond);

// The year of a built model, by what the result cache does: 0 off, 1 a miss that writes the file,
// 2 a hit.
void BM_anoHorario(benchmark::State& state) {
  const auto p = vivienda();
  auto a = adaptador(p);
  const auto m = a.modeloHorario();
  const auto carpeta = std::filesystem::temp_directory_path() / ("bench-horario-" + std::to_string(::getpid()));
  m->carpetaCache = state.range(0) == 0 ? std::filesystem::path() : carpeta;
  if (state.range(0) == 2) m->calcula();
  for (auto _ : state) {
    if (state.range(0) == 1) {
      state.PauseTiming();
      std::filesystem::remove_all(carpeta);
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(m->calcula());
  }
  std::filesystem::remove_all(carpeta);
}
BENCHMARK(BM_anoHorario)->ArgName("cache")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
