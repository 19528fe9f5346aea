#pragma once
// The trade-off of a scenario search drawn: every rated combination a cross at its total price and
// rated saving, the least-cost frontier a line, the three saving bands shaded, the offered levels
// marked and named in the legend; texts in the add-on's language. Shown by the sets wizard and the
// report's plan.

#include <string>

#include "modeloComplemento/busquedaConjuntos.h"
#include "modeloComplemento/puntosConjuntos.h"
#include "graficos/Figura.h"

namespace externos::escenarios {

// The chart's size in pixels, in the sets wizard and on the report's page.
inline constexpr int kAnchoGraficaPx = 1000, kAltoGraficaPx = 420;

// What the chart of that search draws.
PuntosConjuntos puntosConjuntos(const Busqueda& busqueda);

// The frontier: the rated combinations that save more than every one that costs no more, cheapest
// first (ties in price: the one saving most).
std::vector<Punto> fronteraMenorCoste(const std::vector<Punto>& calificadas);

graficos::Figura figuraConjuntos(const PuntosConjuntos& puntos, int anchoPx, int altoPx);

// Its PNG bytes.
std::string graficaConjuntosPNG(const PuntosConjuntos& puntos, int anchoPx, int altoPx);

}  // namespace externos::escenarios
