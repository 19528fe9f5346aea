// The layout engine on a table of 500 rows of paragraphs, with a repeated header, written to PDF.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "informe/maquetacion/Documento.h"
#include "informe/maquetacion/Fuentes.h"
#include "informe/maquetacion/Parrafo.h"
#include "informe/maquetacion/Tabla.h"

using namespace maquetacion;

// The fonts, styles and output path are set up once, outside the timed loop. Each pass then makes
// the 501 rows of cells, lays the table out and writes the PDF again to the same path, so the time
// covers all three.
static void BM_Tabla500Filas(benchmark::State& estado) {
  registrarFuente("Sans", std::filesystem::path(ORVEL_FUENTES_LIBERATION) / "LiberationSans-Regular.ttf");
  registrarFuente("SansB", std::filesystem::path(ORVEL_FUENTES_LIBERATION) / "LiberationSans-Bold.ttf");
  // Just two faces are registered, so the last two slots of the family repeat them. The <b> marks
  // in the cells depend on this link between "Sans" and "SansB".
  registrarFamilia("Sans", "Sans", "SansB", "Sans", "SansB");
  const auto destino = std::filesystem::temp_directory_path() / ("bench_maquetacion_" + std::to_string(::getpid()) + ".pdf");
  const ParagraphStyle e{.fontName = "Sans", .fontSize = 9, .alignment = TA_CENTER};
  // Cells are given as column, then row, and -1 means the last one: {0, 0} to {-1, 0} is the whole
  // header row.
  const EstiloTabla estilo{{"GRID", {0, 0}, {-1, -1}, {0.25, Color{}}},
                           {"BACKGROUND", {0, 0}, {-1, 0}, {Color{0.9, 0.9, 0.9}}},
                           {"VALIGN", {0, 0}, {-1, -1}, {std::string("MIDDLE")}}};
  for (auto _ : estado) {
    std::vector<std::vector<ContenidoCelda>> filas{{std::make_shared<Parrafo>("<b>Elemento</b>", e),
                                                     std::make_shared<Parrafo>("<b>U antes</b>", e),
                                                     std::make_shared<Parrafo>("<b>U después</b>", e), "Notas"}};
    for (int i = 0; i < 500; ++i)
      filas.push_back({std::make_shared<Parrafo>("Fachada " + std::to_string(i) + " orientada al sur", e),
                       std::make_shared<Parrafo>("1,25", e), std::make_shared<Parrafo>("0,<b>38</b>", e),
                       std::to_string(i)});
    Documento doc(destino);
    // The column widths add up to 440. The closing 1 is the number of header rows repeated.
    doc.build({std::make_shared<Tabla>(filas, std::vector<std::optional<double>>{200.0, 90.0, 90.0, 60.0},
                                       std::vector<std::optional<double>>{}, estilo, 1)});
    benchmark::DoNotOptimize(doc.registro().paginas);
  }
  std::filesystem::remove(destino);
}
BENCHMARK(BM_Tabla500Filas)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
