#pragma once
// Shared by the layout engine's tests: a folder of the process's own, the system's free faces, and
// the poppler tools that read a written PDF back.

#include <filesystem>
#include <string>
#include <vector>

namespace pruebasMaquetacion {

// A new folder under the test temporary folder, unique to this process, removed at its end.
std::filesystem::path carpetaTemporal();

// Registers "Sans", "SansB", "SansI", "SansBI" (Liberation Sans) and "Mono" (DejaVu Sans Mono) with
// the family "Sans".
void registrarFuentesPrueba();

// Standard output of a poppler tool ("pdftotext", "pdfinfo", "pdffonts") on a file.
std::string ejecutar(const std::string& programa, const std::string& opciones, const std::filesystem::path& pdf);

// Every word of a PDF with its box in points from the top left of its page, as pdftotext -bbox reads it
// (its box about 1.1 times the text's size).
struct Palabra {
  std::string texto;
  double xMin, yMin, xMax, yMax;
};
std::vector<Palabra> palabras(const std::filesystem::path& pdf);

// A paragraph's text as it reads: the word joiners and no-break spaces that keep a unit on one line
// read as nothing and as a blank.
std::string comoSeLee(std::string texto);

// Number of pages, as pdfinfo reads it.
int paginas(const std::filesystem::path& pdf);

// For every page, rendered in grey at a low resolution: the share of the band from `arriba` to
// `abajo` points below the page's top edge that lies above its lowest ink (0 for a blank band).
std::vector<double> llenado(const std::filesystem::path& pdf, double arriba, double abajo);

// RGB of the pixel at (x, y) points from the top left of page `pagina`, rendered at 72 dpi.
struct Rgb {
  int r, g, b;
};
Rgb pixel(const std::filesystem::path& pdf, int pagina, int x, int y);

}  // namespace pruebasMaquetacion
