// The ISO 52016 monthly method on the sample dwelling: the method alone on a ready adapter, and the
// project's whole monthly calculation (adapter, method and results record).

#include <benchmark/benchmark.h>

#include <filesystem>

#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/ProyectoISO52016.h"
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/enlaceModeloNorma.h"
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

}  // namespace

BENCHMARK_MAIN();
