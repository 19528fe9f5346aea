#pragma once
// Renders a Figura with PLplot (cairo) into a PNG file.

#include <filesystem>
#include <string>
#include <vector>

#include "graficos/Figura.h"

namespace graficos {

// A rectangle in figure fractions, y upwards (0 at the bottom edge).
struct Area {
  double x0 = 0.0, x1 = 0.0, y0 = 0.0, y1 = 0.0;
};

// The plot area (inside the axes) of each panel, in the order of figura.paneles.
std::vector<Area> areasPaneles(const Figura& figura);

// Throws comun::ErrorComplemento naming the first fault: a series whose x and y lengths differ (the
// message gives both), a non-finite x, an unknown colour, more panels than cells, an empty grid or page.
void compruebaFigura(const Figura& figura);

// A tick of a date axis: its position and its label (lines split at "\n").
struct Marca {
  double x = 0.0;
  std::string texto;
};
// Ticks between xmin and xmax (seconds since 1970 UTC) at the first step among 1, 2, 3, 6, 12 hours,
// 1, 2, 7 days, 1, 2, 3, 6, 12 months that gives at most `maximo`; day steps start at midnight, month
// steps fall on the first of the month.
std::vector<Marca> marcasFechas(double xmin, double xmax, const std::string& formato, int maximo = 14);

// Which of the labels of `marcas` are drawn on a panel `anchoPx` pixels wide spanning [xmin, xmax],
// characters `altoPx` pixels high, so that none overlaps another: a label is taken as 0.85 character
// heights a character, plus one character of gap; the two end labels first, then the others from left
// to right, each drawn only when it overlaps none drawn before it. An empty label takes no room.
std::vector<bool> etiquetasSinSolape(const std::vector<MarcaX>& marcas, double xmin, double xmax, double anchoPx,
                                     double altoPx);

// Checks the figure, reads its image, then draws it with PLplot's external-context cairo driver on an
// image of anchoPx × altoPx (the figure's image painted first, beneath the panels); gives the PNG bytes.
std::string imagenPNG(const Figura& figura);

// imagenPNG written to `destino` through a temporary file in its folder and a rename. Nothing is left at
// `destino` (nor beside it) when anything fails. Returns `destino`.
std::filesystem::path guardaPNG(const Figura& figura, const std::filesystem::path& destino);

}  // namespace graficos
