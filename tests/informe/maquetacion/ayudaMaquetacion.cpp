/*
 * Gives the layout tests scratch folders, registered fonts and a way to check a written PDF
 * through what external tools report. The text and page-count readers run a command, capture its
 * standard output and pick values out of it by string search. The ink and colour readers have
 * pdftoppm write raw images to disk and index their bytes directly. A command that can't be
 * started, or a failed rendering, throws; the exit status of a captured command is not looked at.
 */
#include "ayudaMaquetacion.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "informe/maquetacion/Fuentes.h"

namespace fs = std::filesystem;

namespace pruebasMaquetacion {

namespace {
// The folders made by this process, removed when it ends.
struct Carpetas {
  std::vector<fs::path> rutas;
  ~Carpetas() {
    // The error_code overload reports a failed removal instead of throwing, which a destructor
    // must not let out.
    std::error_code ec;
    for (const auto& r : rutas) fs::remove_all(r, ec);
  }
};
}  // namespace

fs::path carpetaTemporal() {
  // Being static, the list is built on the first call and destroyed at normal process exit, so
  // folders last across test cases.
  static Carpetas carpetas;
  // mkdtemp overwrites the six X's in place, so this must be a writable string, and it holds the
  // real path only after the call.
  std::string plantilla = (fs::path(testing::TempDir()) / ("maquetacion_" + std::to_string(::getpid()) + "_XXXXXX")).string();
  if (!::mkdtemp(plantilla.data())) throw std::runtime_error("mkdtemp");
  carpetas.rutas.push_back(plantilla);
  return plantilla;
}

void registrarFuentesPrueba() {
  const fs::path liberation = ORVEL_FUENTES_LIBERATION;
  maquetacion::registrarFuente("Sans", liberation / "LiberationSans-Regular.ttf");
  maquetacion::registrarFuente("SansB", liberation / "LiberationSans-Bold.ttf");
  maquetacion::registrarFuente("SansI", liberation / "LiberationSans-Italic.ttf");
  maquetacion::registrarFuente("SansBI", liberation / "LiberationSans-BoldItalic.ttf");
  maquetacion::registrarFuente("Mono", fs::path(ORVEL_FUENTES_DEJAVU) / "DejaVuSansMono.ttf");
  maquetacion::registrarFamilia("Sans", "Sans", "SansB", "SansI", "SansBI");
}

std::string comoSeLee(std::string t) {
  // The search resumes where the replacement was made, since neither replacement contains the
  // sequence sought.
  for (const auto& [de, a] : {std::pair<std::string, std::string>{"\u2060", ""}, {"\u00A0", " "}})
    for (size_t i = t.find(de); i != std::string::npos; i = t.find(de, i)) t.replace(i, de.size(), a);
  return t;
}

std::string ejecutar(const std::string& programa, const std::string& opciones, const fs::path& pdf) {
  // pdftotext writes to a file unless given "-" as its output, hence the extra argument for it
  // alone.
  const std::string orden =
      programa + " " + opciones + " '" + pdf.string() + "'" + (programa == "pdftotext" ? " -" : "") + " 2>/dev/null";
  FILE* f = ::popen(orden.c_str(), "r");
  if (!f) throw std::runtime_error("popen " + programa);
  std::string salida;
  char bufer[4096];
  size_t n;
  while ((n = std::fread(bufer, 1, sizeof bufer, f)) > 0) salida.append(bufer, n);
  ::pclose(f);
  return salida;
}

std::vector<Palabra> palabras(const fs::path& pdf) {
  const std::string cajas = ejecutar("pdftotext", "-bbox", pdf);
  std::vector<Palabra> r;
  for (size_t i = cajas.find("<word "); i != std::string::npos; i = cajas.find("<word ", i + 1)) {
    const auto valor = [&](const char* atributo) {
      // Searching from the word's own tag finds its attribute before any later word's; the 2 skips
      // the equals sign and opening quote.
      const size_t a = cajas.find(std::string(atributo) + "=\"", i) + std::string(atributo).size() + 2;
      return std::stod(cajas.substr(a, cajas.find('"', a) - a));
    };
    const size_t fin = cajas.find("</word>", i), inicio = cajas.find('>', i) + 1;
    // The text is kept as the XML has it, so an ampersand reads as its entity.
    r.push_back({cajas.substr(inicio, fin - inicio), valor("xMin"), valor("yMin"), valor("xMax"), valor("yMax")});
  }
  return r;
}

int paginas(const fs::path& pdf) {
  const std::string info = ejecutar("pdfinfo", "", pdf);
  const size_t i = info.find("Pages:");
  return i == std::string::npos ? -1 : std::stoi(info.substr(i + 6));
}

std::vector<double> llenado(const fs::path& pdf, double arriba, double abajo) {
  constexpr int ppp = 18;      // pixels per inch
  constexpr int tinta = 230;   // darker grey than this is ink
  // A fresh folder for each call means the listing below holds this PDF's pages alone.
  const fs::path carpeta = carpetaTemporal();
  const std::string orden = "pdftoppm -r " + std::to_string(ppp) + " -gray '" + pdf.string() + "' '" + (carpeta / "p").string() + "'";
  if (std::system(orden.c_str()) != 0) throw std::runtime_error("pdftoppm");
  std::vector<fs::path> imagenes(fs::directory_iterator(carpeta), fs::directory_iterator{});
  // Directory iteration has no defined order.
  std::sort(imagenes.begin(), imagenes.end());  // the page numbers have the same width
  std::vector<double> r;
  for (const auto& imagen : imagenes) {
    std::ifstream f(imagen, std::ios::binary);
    std::string magia;
    int ancho = 0, alto = 0, maximo = 0;
    f >> magia >> ancho >> alto >> maximo;
    // Exactly one whitespace byte ends the header; skipping more could swallow pixels whose values
    // look like blanks.
    f.get();
    if (magia != "P5" || maximo != 255) throw std::runtime_error("imagen no gris: " + imagen.string());
    const std::string datos((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // At 18 pixels per inch a row covers 4 points: a band from 72 to 720 points is rows 18 to 179,
    // and lowest ink in row 98 gives (98 + 1 - 18) / 162 = 0.5.
    const int desde = static_cast<int>(arriba * ppp / 72), hasta = std::min(alto, static_cast<int>(abajo * ppp / 72));
    // Starting one row above the band makes a blank one come out as 0.
    int ultima = desde - 1;
    for (int y = desde; y < hasta; ++y)
      for (int x = 0; x < ancho; ++x)
        if (static_cast<unsigned char>(datos.at(static_cast<size_t>(y) * ancho + x)) < tinta) ultima = y;
    r.push_back(static_cast<double>(ultima + 1 - desde) / (hasta - desde));
  }
  return r;
}

Rgb pixel(const fs::path& pdf, int pagina, int x, int y) {
  // The image stays beside the PDF and is reused by later calls; its name carries the page number
  // but not the PDF's.
  const fs::path base = pdf.parent_path() / ("pagina" + std::to_string(pagina));
  const fs::path ppm = base.string() + ".ppm";
  if (!fs::exists(ppm)) {
    const std::string orden = "pdftoppm -r 72 -f " + std::to_string(pagina) + " -l " + std::to_string(pagina) +
                              " -singlefile '" + pdf.string() + "' '" + base.string() + "'";
    if (std::system(orden.c_str()) != 0) throw std::runtime_error("pdftoppm");
  }
  std::ifstream f(ppm, std::ios::binary);
  std::string magia;
  int ancho, alto, maximo;
  f >> magia >> ancho >> alto >> maximo;
  f.get();
  std::string datos((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  // Three bytes per pixel, row by row: on a page 595 wide, (10, 2) starts at (2 * 595 + 10) * 3 =
  // 3600.
  const size_t i = (static_cast<size_t>(y) * ancho + x) * 3;
  return {static_cast<unsigned char>(datos.at(i)), static_cast<unsigned char>(datos.at(i + 1)),
          static_cast<unsigned char>(datos.at(i + 2))};
}

}  // namespace pruebasMaquetacion
