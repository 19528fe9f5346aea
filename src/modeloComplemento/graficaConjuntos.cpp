/*
 * Turns a finished search into a price-against-saving chart, in steps that share no state.
 * puntosConjuntos reduces the search to plain points, fronteraMenorCoste picks the frontier out of
 * them, and figuraConjuntos builds a single panel with both, the levels' stars and the shaded
 * bands, which graficaConjuntosPNG then renders. Series and legend texts are pushed in the same
 * order, so a series added in one place needs its text at the same place in the legend.
 */
#include "modeloComplemento/graficaConjuntos.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "comun/formato.h"
#include "comun/traduccion.h"
#include "complemento/traduccionTextos.h"
#include "graficos/renderizadorPLplot.h"

namespace externos::escenarios {

using complemento::_C;
using complemento::_N;

PuntosConjuntos puntosConjuntos(const Busqueda& busqueda) {
  PuntosConjuntos r;
  for (const Eleccion& e : busqueda.calificadas) r.calificadas.push_back({e.coste, e.ahorro});
  // A level that was not found, or that another one covers, leaves its slot empty instead of
  // closing the gap, so the index still tells the level and its colour.
  for (std::size_t n = 0; n < r.niveles.size(); ++n)
    if (const auto& nivel = busqueda.niveles[n]; nivel && !nivel->cubiertoPor)
      r.niveles[n] = Punto{nivel->eleccion.coste, nivel->eleccion.ahorro};
  return r;
}

std::vector<Punto> fronteraMenorCoste(const std::vector<Punto>& calificadas) {
  std::vector<Punto> orden = calificadas;
  // Ties in price put the highest saving first, so the single pass below meets the best of each
  // price before the rest. With (100, 30), (100, 35), (200, 35) and (300, 50) it keeps (100, 35)
  // and (300, 50): the strict comparison drops a dearer point that saves just the same.
  std::sort(orden.begin(), orden.end(), [](const Punto& a, const Punto& b) {
    return a.coste != b.coste ? a.coste < b.coste : a.ahorro > b.ahorro;
  });
  std::vector<Punto> r;
  for (const Punto& e : orden)
    if (r.empty() || e.ahorro > r.back().ahorro) r.push_back(e);
  return r;
}

namespace {

// The levels' stars and their bands: each star of a colour of its own, dark against its band.
const char* const kColoresBandas[] = {"yellow", "orange", "limegreen"};
// Both colour tables are indexed by level, so each needs at least as many entries as kNiveles.
const char* const kColoresNiveles[] = {"purple", "red", "green"};

// Ticks of the price axis from 0 at the finest round step (1, 2, 2.5 or 5 times a power of ten) whose
// labels, written as the add-on writes amounts, all fit side by side on the panel.
std::vector<graficos::MarcaX> marcasCoste(const graficos::Figura& figura, double desde, double hasta) {
  const graficos::Area a = graficos::areasPaneles(figura).front();
  const double anchoPanel = (a.x1 - a.x0) * figura.anchoPx;
  const double altoTexto = figura.alturaTextoPx.value_or(12.0) * figura.escalaNumeros;
  std::vector<graficos::MarcaX> marcas;
  // The search starts at the power of ten at or below a twentieth of the range: for hasta = 106000
  // that is 5300, so the steps tried are 1000, 2000, 2500, 5000, 10000 and so on. The floor of 1
  // keeps the logarithm away from zero.
  for (double potencia = std::pow(10.0, std::floor(std::log10(std::max(hasta, 1.0) / 20.0)));; potencia *= 10.0)
    for (const double k : {1.0, 2.0, 2.5, 5.0}) {
      const double paso = potencia * k;
      marcas.clear();
      // Each tick is a multiple of the step, not a running sum, so rounding errors do not build up
      // along the axis.
      for (int i = 0; paso * i <= hasta; ++i) marcas.push_back({paso * i, comun::formato::paraMostrar(paso * i, 0)});
      const auto rotuladas = graficos::etiquetasSinSolape(marcas, desde, hasta, anchoPanel, altoTexto);
      // Two ticks or fewer are accepted even if their labels overlap. This is what ends the
      // otherwise unbounded loop, since coarser steps leave fewer ticks.
      if (marcas.size() <= 2 || std::all_of(rotuladas.begin(), rotuladas.end(), [](bool r) { return r; })) return marcas;
    }
}

}  // namespace

graficos::Figura figuraConjuntos(const PuntosConjuntos& puntosGrafica, int anchoPx, int altoPx) {
  graficos::Figura f;
  f.anchoPx = anchoPx;
  f.altoPx = altoPx;
  f.alturaTextoPx = altoPx / 27.0;
  graficos::Panel panel;
  panel.titulo = _C("Ahorro calificado frente a coste total (€)");
  panel.eje.etiqueta = _C("Ahorro (%)");
  panel.etiquetaX = _C("Coste total (€)");
  panel.rejilla = true;
  graficos::Serie puntos{.nombre = "combinaciones", .trazo = graficos::Trazo::cruces, .color = "gray"};
  // Starting from the highest threshold keeps the top band visible when no combination reaches it.
  double costeMaximo = 0.0, ahorroMaximo = kNiveles.back();
  for (const Punto& e : puntosGrafica.calificadas) {
    puntos.x.push_back(e.coste);
    puntos.y.push_back(e.ahorro);
    costeMaximo = std::max(costeMaximo, e.coste);
    ahorroMaximo = std::max(ahorroMaximo, e.ahorro);
  }
  graficos::Serie frontera{.nombre = "frontera", .trazo = graficos::Trazo::linea, .color = "navy"};
  for (const Punto& e : fronteraMenorCoste(puntosGrafica.calificadas)) {
    frontera.x.push_back(e.coste);
    frontera.y.push_back(e.ahorro);
  }
  panel.eje.series = {std::move(puntos), std::move(frontera)};
  // Short labels: the legend takes its room from the plot's width.
  panel.leyenda = {_C("Combinaciones"), _C("Menor coste")};
  // A margin on every side, so that no star is cut at the plot's edge.
  const double ancho = std::max(costeMaximo, 1.0);
  // A dearest combination of 100000 gives an axis from -3000 to 106000. Without combinations the
  // width is 1, so the range is never empty.
  const double desde = -0.03 * ancho, hasta = 1.06 * ancho;
  const double techo = ahorroMaximo + 5.0;
  for (std::size_t n = 0; n < kNiveles.size(); ++n) {
    // A band runs from its own threshold to the next one, and the last runs up to the top of the
    // plot.
    const double tope = n + 1 < kNiveles.size() ? kNiveles[n + 1] : techo;
    panel.bandas.push_back({desde, hasta, kNiveles[n], tope, kColoresBandas[n], 0.25});
    const auto& nivel = puntosGrafica.niveles[n];
    // Only the star is skipped: the band is already pushed, and the loop below names it in the
    // legend all the same.
    if (!nivel) continue;
    panel.eje.series.push_back({.nombre = "nivel " + std::to_string(n + 1),
                                .x = {nivel->coste},
                                .y = {nivel->ahorro},
                                .trazo = graficos::Trazo::estrellas,
                                .color = kColoresNiveles[n]});
    panel.leyenda.push_back(_C("Nivel") + " " + std::to_string(n + 1));
  }
  // The bands named in the legend: a line of each band's colour that draws no point.
  for (std::size_t n = 0; n < kNiveles.size(); ++n) {
    panel.eje.series.push_back({.nombre = "banda " + std::to_string(n + 1),
                                .x = {0.0},
                                .y = {std::numeric_limits<double>::quiet_NaN()},
                                .trazo = graficos::Trazo::linea,
                                .color = kColoresBandas[n]});
    panel.leyenda.push_back(comun::traducidoCon(_N("Banda del Nivel {}"), {std::to_string(n + 1)}));
  }
  panel.limitesX = std::pair{desde, hasta};
  f.paneles.push_back(std::move(panel));
  // The ticks come last because marcasCoste measures the area of the figure's first panel, which
  // must already be in place with its titles and legend.
  f.paneles.back().marcasX = marcasCoste(f, desde, hasta);
  return f;
}

std::string graficaConjuntosPNG(const PuntosConjuntos& puntos, int anchoPx, int altoPx) {
  return graficos::imagenPNG(figuraConjuntos(puntos, anchoPx, altoPx));
}

}  // namespace externos::escenarios
