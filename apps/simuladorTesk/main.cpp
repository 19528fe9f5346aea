// simuladorTesk: the host simulator's program.
//
//   simuladorTesk abrir <archivo> [--json]     opens a host project file in the main window and shows
//                                              its records, readably or as JSON
//   simuladorTesk escribir-muestra <archivo>   writes the sample project (a house in climate zone D3)
//   simuladorTesk escribir-muestra-oficina <archivo>
//                                              writes the large-tertiary sample (an office in zone B4)
//   simuladorTesk escribir-muestra-escalada <k> <archivo>
//                                              writes the house sample with every envelope element,
//                                              opening and thermal bridge copied k times (k ≥ 1)
//   simuladorTesk calificar <archivo>          opens the file, fills the add-on's bridge from the main
//                                              window, rates it with the host engine and shows the
//                                              building's identification and rating, then every
//                                              measure set rated with its economic figures; fails
//                                              at the end when a set cannot be rated (named)
//   simuladorTesk arrancar <archivo>           opens the file as `abrir` does, then starts the add-on on
//                                              it, gives an account of the start-up, checks the
//                                              add-on's project against the 2020 building code and
//                                              generates and prints its scenario sets (needs a display)
//   simuladorTesk asistente <archivo>          opens the file, starts the add-on on it as the host does and
//                                              shows its main wizard until the person closes it; a close
//                                              answered "yes" saves the project back to the file (needs a
//                                              display)
//   simuladorTesk escenarios <archivo> [--informe] [--combinaciones] [--guardar]
//                                              opens the file, reads it into a new add-on project with
//                                              the criteria of its saved state (the defaults without
//                                              one) and generates and prints its scenario sets, each
//                                              measure's price and each set's total (no window); with
//                                              --combinaciones also every combination rated; with
//                                              --informe also writes the report of the project with
//                                              its generated levels beside the file; with --guardar
//                                              saves the project back to the file as the main wizard's
//                                              close answered "yes" does
//   simuladorTesk capturas <archivo> <carpeta> opens the file, then writes a PNG of each of the add-on's
//                                              windows into the folder (needs a display)
//   simuladorTesk condensaciones <archivo>     the interstitial-condensation verdict of each opaque
//                                              element against the outside air
//   simuladorTesk caes <archivo>               the CAE action of each measure set: its sheets, and their
//                                              submission when a CAE server is configured
//   simuladorTesk iso52016 <archivo>           the ISO 52016 monthly and hourly needs and indicators of the
//                                              add-on's project, and its 2020 check as a new building
//   simuladorTesk grafica-condensacion <archivo> <elemento> <salida.png>
//                                              the chart of that element's monthly pressure profiles
//   simuladorTesk escribir-catalogo <carpeta> <archivo.db>
//                                              writes the host's materials database from the CSV
//                                              tables of the folder (data/catalogo)
//   simuladorTesk catalogo [archivo.db]        loads the materials database (the host's by default)
//                                              into the add-on's catalogue records and lists it
//   simuladorTesk informe <archivo>            the improvement-plan report PDF, written beside the file,
//                                              of the add-on project with the file's saved state (its
//                                              plan); levels older than its criteria: none, the reason
//   simuladorTesk recorrido <archivo> <salida>  opens the file, imports it into the add-on's model,
//                                              rates it, exports and saves it to <salida>, and compares
//                                              the two files record by record
//   simuladorTesk exportar-quil <archivo> <carpeta>
//                                              the rated project's Quil XML document and its pictures,
//                                              written into the folder, with its elements counted by kind
//   simuladorTesk exportar-gbxml <archivo> <carpeta>
//                                              the rated project's gbXML document, written into the
//                                              folder, with its surfaces, openings and elements counted
//   simuladorTesk importar-quil <gbXML> <quil> <carpeta de imágenes>
//                                              the two documents imported into a new project: its
//                                              elements per family, what was passed over (with its
//                                              line), its rating; exit 1 when it is no valid case

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/archivos.h"
#include "comun/jsonValor.h"
#include "comun/terminal.h"
#include "arranque.h"
#include "asistente.h"
#include "calificacion.h"
#include "caes.h"
#include "capturas.h"
#include "catalogo.h"
#include "modeloComplemento/Proyecto.h"
#include "comprobacionCTE2020.h"
#include "condensaciones.h"
#include "exportacionGbXML.h"
#include "exportacionQuil.h"
#include "importacionQuil.h"
#include "informe.h"
#include "iso52016.h"
#include "librerias/interfazTesk_v23441/models/condensaciones/visorGraficas.h"
#include "miWx/VentanaGrafica.h"
#include "presentacion.h"
#include "recorrido.h"
#include "tesk/aplicacion.h"
#include "tesk/aplicacionGrafica.h"
#include "tesk/archivoTesk.h"
#include "tesk/catalogoMateriales.h"
#include "tesk/muestra/muestraEscalada.h"
#include "tesk/muestra/oficinaB4.h"
#include "tesk/muestra/viviendaD3.h"

namespace {

constexpr int kErrorEntrada = 1;
constexpr int kErrorUso = 2;

// The add-on's objects a command made, taken out of their registries when it ends: left there, they
// would be destroyed at exit after the interface model's registries they point into.
struct ObjetosDelComplemento {
  ObjetosDelComplemento() = default;
  ObjetosDelComplemento(const ObjetosDelComplemento&) = delete;
  ObjetosDelComplemento& operator=(const ObjetosDelComplemento&) = delete;
  ~ObjetosDelComplemento() { externos::Proyecto::resetearTodasLasClases(); }
};

int uso() {
  std::cerr << "Uso:\n"
               "  simuladorTesk abrir <archivo.tesk> [--json]\n"
               "  simuladorTesk escribir-muestra <archivo.tesk>\n"
               "  simuladorTesk escribir-muestra-oficina <archivo.tesk>\n"
               "  simuladorTesk escribir-muestra-escalada <k> <archivo.tesk>\n"
               "  simuladorTesk calificar <archivo.tesk>\n"
               "  simuladorTesk arrancar <archivo.tesk>\n"
               "  simuladorTesk asistente <archivo.tesk>\n"
               "  simuladorTesk escenarios <archivo.tesk> [--informe] [--combinaciones] [--guardar]\n"
               "  simuladorTesk capturas <archivo.tesk> <carpeta>\n"
               "  simuladorTesk condensaciones <archivo.tesk>\n"
               "  simuladorTesk caes <archivo.tesk>\n"
               "  simuladorTesk iso52016 <archivo.tesk>\n"
               "  simuladorTesk grafica-condensacion <archivo.tesk> <elemento> <salida.png>\n"
               "  simuladorTesk informe <archivo.tesk>\n"
               "  simuladorTesk recorrido <archivo.tesk> <salida.tesk>\n"
               "  simuladorTesk escribir-catalogo <carpeta> <archivo.db>\n"
               "  simuladorTesk catalogo [archivo.db]\n"

               "  simuladorTesk exportar-quil <archivo.tesk> <carpeta>\n"
               "  simuladorTesk exportar-gbxml <archivo.tesk> <carpeta>\n"
               "  simuladorTesk importar-quil <gbXML> <quil> <carpeta de imágenes>\n";
  return kErrorUso;
}

// The records of the file `ruta` just opened, as `abrir` lists them.
void listarRegistros(const std::string& ruta, const std::vector<comun::Valor>& registros) {
  std::cout << "Archivo: " << ruta << " (" << registros.size() << " registros)\n\n";
  simulador::escribirRegistros(std::cout, registros);
}

int abrir(const std::string& ruta, bool json) {
  const std::vector<comun::Valor> registros = tesk::application().main->abrirArchivo(ruta);
  if (json) {
    nlohmann::ordered_json salida = nlohmann::ordered_json::object();
    for (std::size_t i = 0; i < registros.size(); ++i)
      salida[std::string(tesk::nombresRegistros()[i])] = comun::aJsonLegible(registros[i]);
    std::cout << salida.dump(2) << '\n';
  } else {
    listarRegistros(ruta, registros);
  }
  return 0;
}

int escribirMuestra(const std::string& ruta, const std::vector<comun::Valor>& registros) {
  tesk::escribirArchivoTesk(ruta, registros);
  std::cout << "Muestra escrita en " << ruta << '\n';
  return 0;
}

// The options `escenarios` takes after its file.
bool esOpcionEscenarios(std::string_view a) { return a == "--informe" || a == "--combinaciones" || a == "--guardar"; }

// The scale factor: a whole number from 1, written plainly.
std::optional<int> factorEscala(std::string_view texto) {
  int k = 0;
  const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), k);
  if (error != std::errc() || fin != texto.data() + texto.size() || k < 1) return std::nullopt;
  return k;
}

int calificar(const std::string& ruta) {
  tesk::application().main->abrirArchivo(ruta);
  std::cout << "Archivo: " << ruta << "\n";
  return simulador::calificarProyectoAbierto(std::cout) ? 0 : kErrorEntrada;
}

// Charts the add-on shows open in a window of their own.
void registrarVisorEnVentana() {
  interfazTesk::registrarVisorGraficas([](const graficos::Figura& f) { miWx::mostrarGraficaEnVentana(f); });
}

int arrancar(const std::string& ruta, int& argc, char** argv) {
  const std::vector<comun::Valor> registros = tesk::application().main->abrirArchivo(ruta);
  // A building every command refuses is refused before anything is shown.
  simulador::edificioAbierto();
  listarRegistros(ruta, registros);
  const tesk::AplicacionGrafica aplicacion(argc, argv);
  registrarVisorEnVentana();
  const auto proyecto = simulador::arrancarComplemento(std::cout);
  simulador::comprobarCTE2020(std::cout, *proyecto->proyectoInterfazTesk, "reformaMas25Envolvente");
  simulador::generarEscenarios(std::cout, *proyecto);
  return 0;
}

// The project file by its absolute path, as the host's open dialog gives it: the report goes beside it.
int asistente(const std::filesystem::path& ruta, int& argc, char** argv) {
  tesk::application().main->abrirArchivo(ruta);
  // A building every command refuses is refused before any window opens.
  simulador::edificioAbierto();
  const tesk::AplicacionGrafica aplicacion(argc, argv);
  registrarVisorEnVentana();
  if (!simulador::mostrarAsistente(ruta, std::cout)) std::cout << "El complemento se cerró sin guardar\n";
  return 0;
}

int capturas(const std::string& ruta, const std::string& carpeta, int& argc, char** argv) {
  tesk::application().main->abrirArchivo(ruta);
  // Scroll bars that stay drawn, so that the pictures show them.
  setenv("GTK_OVERLAY_SCROLLING", "0", 0);
  const tesk::AplicacionGrafica aplicacion(argc, argv);
  const int noCaben = simulador::escribirCapturas(carpeta, std::cout);
  if (noCaben > 0) std::cerr << "simuladorTesk: " << noCaben << " etiquetas no caben en su sitio\n";
  return noCaben > 0 ? kErrorEntrada : 0;
}

// The files a command reads, which none of its saves may replace (comun::protegeEntrada): the
// project file of every command but those that save it back (`asistente`, `escenarios --guardar`), those that only write
// one and `catalogo`, whose database is opened in place as the host opens it; both documents of an
// import and the tables (.csv) a catalogue is written from, not an earlier database beside them.
void protegerEntradas(const std::vector<std::string_view>& args) {
  if (args.size() < 2 || args[0] == "asistente" || args[0] == "catalogo" || args[0].starts_with("escribir-muestra"))
    return;
  if (args[0] == "escenarios" && std::find(args.begin() + 2, args.end(), "--guardar") != args.end()) return;
  if (args[0] == "escribir-catalogo") {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(args[1], ec), fin; !ec && it != fin; it.increment(ec))
      if (it->path().extension() == ".csv") comun::protegeEntrada(it->path());
    return;
  }
  comun::protegeEntrada(args[1]);
  if (args[0] == "importar-quil" && args.size() > 2) comun::protegeEntrada(args[2]);
}

}  // namespace

int main(int argc, char** argv) {
  // Names and values from files reach the terminal with their control characters escaped.
  const comun::SalidaEscapada salidaEscapada;
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  try {
    protegerEntradas(args);
    if (args.size() >= 2 && args[0] == "abrir") {
      if (args.size() == 2) return abrir(std::string(args[1]), false);
      if (args.size() == 3 && args[2] == "--json") return abrir(std::string(args[1]), true);
    } else if (args.size() == 2 && args[0] == "escribir-muestra") {
      return escribirMuestra(std::string(args[1]), tesk::muestra::registrosViviendaD3());
    } else if (args.size() == 2 && args[0] == "escribir-muestra-oficina") {
      return escribirMuestra(std::string(args[1]), tesk::muestra::registrosOficinaB4());
    } else if (args.size() == 3 && args[0] == "escribir-muestra-escalada") {
      if (const auto k = factorEscala(args[1]))
        return escribirMuestra(std::string(args[2]),
                               tesk::muestra::registrosEscalados(tesk::muestra::registrosViviendaD3(), *k));
    } else if (args.size() == 2 && args[0] == "calificar") {
      return calificar(std::string(args[1]));
    } else if (args.size() >= 2 && args.size() <= 5 && args[0] == "escenarios" &&
               std::all_of(args.begin() + 2, args.end(), esOpcionEscenarios)) {
      const auto con = [&](std::string_view opcion) { return std::find(args.begin() + 2, args.end(), opcion) != args.end(); };
      tesk::application().main->abrirArchivo(std::filesystem::absolute(args[1]));
      std::cout << "Archivo: " << args[1] << "\n";
      const ObjetosDelComplemento objetos;
      const auto proyecto = simulador::generarEscenariosSinVentanas(std::cout, con("--combinaciones"));
      if (!proyecto) return kErrorEntrada;  // typed costs it would replace: said, the file kept
      // The report first, as the main wizard's "Generar informe" comes before its close.
      const bool informe = !con("--informe") || simulador::escribirInforme(std::cout, proyecto);
      if (con("--guardar")) simulador::guardarEnElHost(std::cout, *proyecto, std::filesystem::absolute(args[1]));
      return informe ? 0 : kErrorEntrada;
    } else if (args.size() == 2 && args[0] == "arrancar") {
      return arrancar(std::string(args[1]), argc, argv);
    } else if (args.size() == 2 && args[0] == "asistente") {
      return asistente(std::filesystem::absolute(args[1]), argc, argv);
    } else if (args.size() == 3 && args[0] == "capturas") {
      return capturas(std::string(args[1]), std::string(args[2]), argc, argv);
    } else if (args.size() == 2 && args[0] == "condensaciones") {
      tesk::application().main->abrirArchivo(std::string(args[1]));
      simulador::escribirCondensaciones(std::cout);
      return 0;
    } else if (args.size() == 2 && args[0] == "caes") {
      tesk::application().main->abrirArchivo(std::string(args[1]));
      simulador::escribirCaes(std::cout);
      return 0;
    } else if (args.size() == 3 && args[0] == "escribir-catalogo") {
      tesk::catalogoMateriales::escribirCatalogo(std::string(args[1]), std::string(args[2]));
      std::cout << "Catálogo escrito en " << args[2] << '\n';
      return 0;
    } else if (!args.empty() && args.size() <= 2 && args[0] == "catalogo") {
      simulador::listarCatalogo(args.size() == 2 ? std::filesystem::path(args[1])
                                                 : tesk::catalogoMateriales::rutaBaseDatosMateriales(),
                                std::cout);
      return 0;
    } else if (args.size() == 2 && args[0] == "informe") {
      tesk::application().main->abrirArchivo(std::filesystem::absolute(args[1]));
      const ObjetosDelComplemento objetos;
      return simulador::escribirInforme(std::cout) ? 0 : kErrorEntrada;
    } else if (args.size() == 3 && args[0] == "recorrido") {
      tesk::application().main->abrirArchivo(std::string(args[1]));
      return simulador::recorrerProyectoAbierto(std::string(args[1]), std::string(args[2]), std::cout) ? 0 : kErrorEntrada;
    } else if (args.size() == 2 && args[0] == "iso52016") {
      tesk::application().main->abrirArchivo(std::string(args[1]));
      simulador::escribirISO52016(std::cout);
      return 0;
    } else if (args.size() == 3 && args[0] == "exportar-quil") {
      tesk::application().main->abrirArchivo(std::string(args[1]));
      simulador::escribirDocumentoQuil(std::string(args[2]), std::cout);
      return 0;
    } else if (args.size() == 3 && args[0] == "exportar-gbxml") {
      tesk::application().main->abrirArchivo(std::string(args[1]));
      simulador::escribirDocumentoGbXML(std::string(args[2]), std::cout);
      return 0;
    } else if (args.size() == 4 && args[0] == "importar-quil") {
      return simulador::importarDocumentosQuil(std::string(args[1]), std::string(args[2]), std::string(args[3]), std::cout)
                 ? 0
                 : kErrorEntrada;
    } else if (args.size() == 4 && args[0] == "grafica-condensacion") {
      tesk::application().main->abrirArchivo(std::string(args[1]));
      simulador::escribirGraficaCondensacion(std::string(args[2]), std::string(args[3]), std::cout);
      return 0;
    }
    return uso();
  } catch (const comun::ErrorComplemento& e) {
    std::cerr << "simuladorTesk: " << e.what() << '\n';
    return kErrorEntrada;
  } catch (const std::exception& e) {
    std::cerr << "simuladorTesk: error inesperado: " << e.what() << '\n';
    return kErrorEntrada;
  }
}
