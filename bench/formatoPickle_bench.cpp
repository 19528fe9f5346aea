// Reading and writing one large record of the host's object stream, shaped like the host's data:
// many rows of texts, numbers, nested lists, dicts and some host objects; and reading the sample
// project file.

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "comun/Diccionario.h"
#include "comun/formatoPickle.h"
#include "tesk/clasesHost.h"

namespace {

using comun::Diccionario;
using comun::FechaHora;
using comun::ObjetoHost;
using comun::Valor;
using namespace comun::pickle;

// Holds the same module and class names that fila gives its host objects; the reader in
// LeerRegistro gets this set, so a change of either name there has to be made here too.
const ClasesPermitidas kClases{{"envolvente", "Muro"}};

// The content depends on i alone, so each run builds the same rows. A row has 9 entries, plus an
// object when i is a multiple of 10 and a date when it is a multiple of 50: row 7 has 9, row 10
// has 10, row 50 has 11.
Valor fila(int i) {
  Valor capas = Valor::lista();
  for (int k = 0; k < 3; ++k)
    capas.elementosLista().push_back(Valor::lista({Valor::bytes("Capa " + std::to_string(k)), 0.01 * (k + 1) + i * 1e-6, 1800 + k}));
  // 2147483648 is one past the largest signed 32-bit integer, so this entry needs a wider integer
  // in every row, while i itself stays small.
  Valor r = Valor::lista({Valor::bytes("Muro exterior " + std::to_string(i)), Valor("Fachada orientación sur nº " + std::to_string(i)),
                          0.35 + i * 1e-4, i, 2147483648LL + i, true, Valor(), capas,
                          Valor::diccionario({{Valor::bytes("u"), 0.45}, {Valor::bytes("area"), 12.5 + i},
                                              {Valor::bytes("orientacion"), Valor::bytes("S")}})});
  if (i % 10 == 0) {
    auto muro = std::make_shared<ObjetoHost>();
    muro->modulo = "envolvente";
    muro->clase = "Muro";
    // Objects alternate between the two forms: rows 0, 20 and 40 take the first, rows 10 and 30
    // the second.
    muro->forma = i % 20 == 0 ? ObjetoHost::Forma::Reconstructor : ObjetoHost::Forma::Clasica;
    muro->atributos = Diccionario{{Valor::bytes("nombre"), Valor::bytes("M" + std::to_string(i))}, {Valor::bytes("capas"), capas}};
    r.elementosLista().push_back(Valor(std::move(muro)));
  }
  if (i % 50 == 0) r.elementosLista().push_back(Valor(FechaHora{2024, 5, 17, 10, 30, 0, i}));
  return r;
}

// About 5 MB once written.
const Valor& registroGrande() {
  static const Valor registro = [] {
    Valor filas = Valor::lista();
    // Serves only to measure the written size; what it writes is dropped.
    Escritor medida;
    // The size is checked once per block of 500 rows, so the record ends on a whole block and may
    // pass the limit by up to one block.
    for (int i = 0; medida.datos().size() < 5'000'000; i += 500) {
      Valor bloque = Valor::lista();
      for (int k = i; k < i + 500; ++k) {
        bloque.elementosLista().push_back(fila(k));
        filas.elementosLista().push_back(bloque.elementos().back());
      }
      medida.escribirRegistro(bloque);
    }
    return filas;
  }();
  return registro;
}

// The first call writes both versions, whichever is asked for. The comparison indexes the array,
// false as 0 and true as 1, so LF must stay first.
const std::string& textoGrande(FinDeLinea fin) {
  const auto escrito = [](FinDeLinea f) {
    Escritor e(f);
    e.escribirRegistro(registroGrande());
    return e.tomarDatos();
  };
  static const std::string textos[] = {escrito(FinDeLinea::LF), escrito(FinDeLinea::CRLF)};
  return textos[fin == FinDeLinea::CRLF];
}

void EscribirRegistro(benchmark::State& estado) {
  const Valor& v = registroGrande();
  std::size_t bytes = 0;
  for (auto _ : estado) {
    Escritor e;
    e.escribirRegistro(v);
    bytes = e.datos().size();
    benchmark::DoNotOptimize(e.datos().data());
  }
  estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * bytes));
  estado.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(EscribirRegistro)->Unit(benchmark::kMillisecond);

void LeerRegistro(benchmark::State& estado, bool windows) {
  const std::string& texto = textoGrande(windows ? FinDeLinea::CRLF : FinDeLinea::LF);
  for (auto _ : estado) {
    // Reading moves through the text, so each iteration starts a new reader; one call suffices
    // because textoGrande writes a single record.
    Lector lector(texto, kClases);
    Valor v = lector.leerRegistro();
    benchmark::DoNotOptimize(v);
  }
  estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * texto.size()));
  estado.counters["MB"] = static_cast<double>(texto.size()) / 1e6;
}
BENCHMARK_CAPTURE(LeerRegistro, FinesDeLineaLF, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LeerRegistro, FinesDeLineaCRLF, true)->Unit(benchmark::kMillisecond);

// Every record of the sample project file, with the host classes the project files may hold.
void LeerArchivoMuestra(benchmark::State& estado) {
  std::ifstream archivo(ORVEL_DATA_DIR "/muestra/vivienda_D3.tesk", std::ios::binary);
  const std::string datos{std::istreambuf_iterator<char>(archivo), std::istreambuf_iterator<char>()};
  // A file that can't be opened also gives an empty string. SkipWithError doesn't leave the
  // function, hence the return.
  if (datos.empty()) {
    estado.SkipWithError("no se encuentra data/muestra/vivienda_D3.tesk");
    return;
  }
  for (auto _ : estado) {
    Lector lector(datos, tesk::clasesHost());
    while (!lector.alFinal()) benchmark::DoNotOptimize(lector.leerRegistro());
  }
  estado.SetBytesProcessed(static_cast<std::int64_t>(estado.iterations() * datos.size()));
}
BENCHMARK(LeerArchivoMuestra)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
