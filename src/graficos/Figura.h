#pragma once
// A chart as plain data: a grid of panels, each with its series, axes, title, legend and grid.
// Nothing here draws; a renderer (guardaPNG) turns a Figura into a picture.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace graficos {

enum class Trazo {
  linea,   // solid line through the points; a point without value breaks it
  cruces,  // a diagonal cross at every point with a value, no line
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
};

struct Panel {
  std::string titulo{};
  EjeVertical eje{};                     // left axis
  std::optional<EjeVertical> ejeDerecho{};  // twin axis on the right, sharing the horizontal axis
  bool rejilla = false;
  // Labels of the left axis's series in drawing order: label i names series i; a label without a
  // series shows nothing. No labels: no legend.
  std::vector<std::string> leyenda{};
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
};

}  // namespace graficos
