/*
 * Plots rated combinations as saving against total cost. puntosConjuntos copies the figures out of
 * a search, so drawing needs nothing else from it; figuraConjuntos then lays out the cloud, its
 * cheapest frontier, the level bands and the chosen sets, and graficaConjuntosPNG renders that
 * figure as an image.
 */
#include "externos/models/graficaConjuntos.h"

#include <algorithm>
#include <cmath>

#include "comun/formato.h"
#include "complemento/traduccionTextos.h"
#include "graficos/renderizadorPLplot.h"

namespace externos::escenarios {

using complemento::_C;

PuntosConjuntos puntosConjuntos(const Busqueda& busqueda) {
  PuntosConjuntos r;
  for (const Eleccion& e : busqueda.calificadas) r.calificadas.push_back({e.coste, e.ahorro});
  // A level covered by another keeps an empty point, and so gets neither a star nor a legend entry
  // in the figure.
  for (std::size_t n = 0; n < r.niveles.size(); ++n)
    if (const auto& nivel = busqueda.niveles[n]; nivel && !nivel->cubiertoPor)
      r.niveles[n] = Punto{nivel->eleccion.coste, nivel->eleccion.ahorro};
  return r;
}

std::vector<Punto> fronteraMenorCoste(const std::vector<Punto>& calificadas) {
  std::vector<Punto> orden = calificadas;
  std::sort(orden.begin(), orden.end(), [](const Punto& a, const Punto& b) {
    // At equal cost the higher saving goes first, so the sweep below drops the others at that cost
    // instead of drawing a vertical step.
    return a.coste != b.coste ? a.coste < b.coste : a.ahorro > b.ahorro;
  });
  std::vector<Punto> r;
  // Going up in cost, a point stays only if it saves strictly more than the last one kept. From
  // (100, 30), (100, 35), (200, 33) and (300, 50) this leaves (100, 35) and (300, 50).
  for (const Punto& e : orden)
    if (r.empty() || e.ahorro > r.back().ahorro) r.push_back(e);
  return r;
}

graficos::Figura figuraConjuntos(const PuntosConjuntos& puntosGrafica, int anchoPx, int altoPx) {
  graficos::Figura f;
  f.anchoPx = anchoPx;
  f.altoPx = altoPx;
  f.alturaTextoPx = altoPx / 27.0;
  graficos::Panel panel;
  panel.titulo = _C("Ahorro calificado frente a coste total (€)");
  panel.eje.etiqueta = _C("Ahorro (%)");
  panel.rejilla = true;
  graficos::Serie puntos{.nombre = "combinaciones", .trazo = graficos::Trazo::cruces, .color = "gray"};
  // Starting from the top floor, 60, gives the last band a height even when no combination reaches
  // it: it then runs from 60 to 65.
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
  panel.leyenda = {_C("Combinaciones calificadas"), _C("Frontera de menor coste")};
  const char* const colores[] = {"yellow", "orange", "limegreen"};
  const char* const marcas[] = {"brown", "red", "green"};
  for (std::size_t n = 0; n < kNiveles.size(); ++n) {
    const double techo = n + 1 < kNiveles.size() ? kNiveles[n + 1] : ahorroMaximo + 5.0;
    // The band spans the whole axis, 5 % beyond the dearest combination. The minimum of 1 keeps
    // the width positive when there are no points or all cost 0, which the logarithm for the tick
    // step also needs.
    panel.bandas.push_back({0.0, std::max(costeMaximo, 1.0) * 1.05, kNiveles[n], techo, colores[n], 0.25});
    const auto& nivel = puntosGrafica.niveles[n];
    // The band above is drawn even for an empty level; only the star and its legend entry are
    // skipped.
    if (!nivel) continue;
    panel.eje.series.push_back({.nombre = "nivel " + std::to_string(n + 1),
                                .x = {nivel->coste},
                                .y = {nivel->ahorro},
                                .trazo = graficos::Trazo::estrellas,
                                .color = marcas[n]});
    // Added in step with the series, so that legend texts and series stay in the same order when a
    // level is missing.
    panel.leyenda.push_back(_C("Nivel") + " " + std::to_string(n + 1));
  }
  const double ancho = std::max(costeMaximo, 1.0) * 1.05;
  panel.limitesX = std::pair{0.0, ancho};
  // Ticks at a round step, at most five, labelled as the add-on writes amounts.
  double paso = std::pow(10.0, std::floor(std::log10(ancho / 5.0)));
  // Takes the first multiple that leaves at most five steps. For a width of 21000 the base is
  // 1000; 1, 2 and 2.5 give 21, 10.5 and 8.4 steps, and 5 gives 4.2, so the ticks fall every 5000.
  // The factor 10 is the fallback, as the base is the power of ten just below a fifth of the
  // width.
  for (const double k : {1.0, 2.0, 2.5, 5.0, 10.0})
    if (ancho / (paso * k) <= 5.0) {
      paso *= k;
      break;
    }
  panel.marcasX.emplace();
  for (double x = 0.0; x <= ancho; x += paso) panel.marcasX->push_back({x, comun::formato::paraMostrar(x, 0)});
  f.paneles.push_back(std::move(panel));
  return f;
}

std::string graficaConjuntosPNG(const PuntosConjuntos& puntos, int anchoPx, int altoPx) {
  return graficos::imagenPNG(figuraConjuntos(puntos, anchoPx, altoPx));
}

}  // namespace externos::escenarios
