#pragma once
// A chart as plain data: a grid of panels, each with its series, axes, title, legend and grid.
// Nothing here draws; a renderer (guardaPNG) turns a Figura into a picture.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace graficos {

enum class Trazo {
  linea,      // solid line through the points; a point without value breaks it
  cruces,     // a diagonal cross at every point with a value, no line
  estrellas,  // a star at every point with a value, no line
};

struct Serie {
  std::string nombre{};       // names the series in error messages
  std::vector<double> x{}, y{};  // equal lengths; y NaN is "no value"
  Trazo trazo = Trazo::linea;
  std::string color{};        // web colour name ("coral"); empty: the next default colour of the panel
};

// A vertical axis with the series drawn against it.
struct EjeVertical {
  std::string etiqueta{};
  std::optional<std::pair<double, double>> limites{};  // automatic (data range) when absent
  std::vector<Serie> series{};                        // in drawing order
  bool numeros = true;                                // tick labels drawn
};

// A filled rectangle in the data coordinates of the left axis, drawn under the series; it takes part
// in the automatic range of that axis.
struct Banda {
  double x0 = 0.0, x1 = 0.0, y0 = 0.0, y1 = 0.0;
  std::string color{};    // web colour name
  double opacidad = 1.0;  // 0 transparent … 1 opaque
};

// A tick of the horizontal axis at a given position, with its label (empty: tick without label).
struct MarcaX {
  double x = 0.0;
  std::string texto{};
};

struct Panel {
  std::string titulo{};
  EjeVertical eje{};                     // left axis
  std::optional<EjeVertical> ejeDerecho{};  // twin axis on the right, sharing the horizontal axis
  bool rejilla = false;
  // Labels of the left axis's series in drawing order: label i names series i; a label without a
  // series shows nothing. No labels: no legend.
  std::vector<std::string> leyenda{};
  std::vector<Banda> bandas{};
  std::optional<std::pair<double, double>> limitesX{};  // the data range of the panel when absent
  std::optional<std::vector<MarcaX>> marcasX{};         // automatic ticks when absent
  bool numerosX = true;                                 // horizontal tick labels drawn
  std::string etiquetaX{};                              // title of the horizontal axis, under its labels
};

// One entry of the figure's own legend.
struct EntradaLeyenda {
  std::string texto{};
  Trazo trazo = Trazo::linea;
  std::string color{};  // web colour name
};

// A text placed on the figure: its left end on its baseline at (x, y), in figure fractions from the
// lower-left corner.
struct TextoFigura {
  double x = 0.0, y = 0.0;
  std::string texto{};
  double escala = 1.0;  // of the figure's text size
};

// A PNG image drawn beneath the panels inside a box of figure fractions, its aspect kept and pushed
// to the box's top-right corner.
struct ImagenFigura {
  std::string archivo{};
  double izquierda = 0.0, inferior = 0.0, ancho = 0.0, alto = 0.0;
};

enum class TipoEjeX {
  numerico,
  fechas,  // x in seconds since 1970-01-01 00:00 UTC, ticks labelled with `formato`
};

struct EjeX {
  TipoEjeX tipo = TipoEjeX::numerico;
  std::string formato = "%d/%m";  // strftime pattern of the date labels; "\n" starts a second line
};

struct Figura {
  int filas = 1, columnas = 1;
  std::vector<Panel> paneles{};  // row by row, at most filas × columnas
  EjeX ejeX{};
  // Every panel spans the same horizontal range, and only the bottom row labels it.
  bool ejeXCompartido = false;
  int anchoPx = 1600, altoPx = 1000;
  double escalaTexto = 0.85;   // character height, of PLplot's default (which grows with the page height)
  // When set, the character height in pixels whatever the page size; escalaTexto is then unused.
  std::optional<double> alturaTextoPx{};
  double escalaNumeros = 1.0;  // tick labels, of escalaTexto
  // The figure's legend at its lower-left corner (room is kept for it below the panels).
  std::vector<EntradaLeyenda> leyenda{};
  std::vector<TextoFigura> textos{};
  std::optional<ImagenFigura> imagen{};
};

}  // namespace graficos
