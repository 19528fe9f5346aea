// The cost–saving chart over synthetic points: the frontier's ties, the bands' floors and tops, the
// price ticks at every size of building, the stars' colours and room.

#include "modeloComplemento/graficaConjuntos.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "complemento/entornoPruebas.h"
#include "graficos/renderizadorPLplot.h"

namespace externos::escenarios {
namespace {

const bool preparado = complemento::pruebas::prepararEntorno("es");

// Of two combinations of one price the one that saves more is on the frontier, whichever comes first.
TEST(GraficaConjuntos, LaFronteraTomaDeDosDelMismoPrecioLaQueMasAhorra) {
  ASSERT_TRUE(preparado);
  for (const auto& calificadas : {std::vector<Punto>{{100, 20}, {100, 35}, {50, 10}}, std::vector<Punto>{{100, 35}, {100, 20}, {50, 10}}})
    EXPECT_EQ(fronteraMenorCoste(calificadas), (std::vector<Punto>{{50, 10}, {100, 35}}));
  EXPECT_EQ(fronteraMenorCoste({{10, 5}, {20, 5}, {30, 4}}), (std::vector<Punto>{{10, 5}})) << "saving no more: off it";
}

// A building of any size: the bands span the plot, each from its floor to the next (the top one above
// every point); every price tick is a round amount from 0 and every one is labelled; the stars have
// colours of their own and lie inside the plot with room around them.
TEST(GraficaConjuntos, EjesRotuladosYBandasEnCualquierTamano) {
  ASSERT_TRUE(preparado);
  for (const double escala : {0.01, 1.0, 1000.0}) {
    const PuntosConjuntos puntos{{{7140.0 * escala, 56.3}, {16227.0 * escala, 60.6}, {23159.81 * escala, 35.5}, {0.0, 12.0}},
                                 {Punto{23159.81 * escala, 35.5}, Punto{7140.0 * escala, 56.3}, Punto{16227.0 * escala, 60.6}}};
    for (const auto& [ancho, alto] : {std::pair{kAnchoGraficaPx, kAltoGraficaPx}, std::pair{760, 280}}) {
      SCOPED_TRACE(std::to_string(escala) + " " + std::to_string(ancho));
      const graficos::Figura f = figuraConjuntos(puntos, ancho, alto);
      const graficos::Panel& p = f.paneles.at(0);
      EXPECT_FALSE(p.etiquetaX.empty());
      const auto [xmin, xmax] = *p.limitesX;
      ASSERT_EQ(p.bandas.size(), 3u);
      for (std::size_t n = 0; n < 3; ++n) {
        EXPECT_EQ(p.bandas[n].y0, kNiveles[n]);
        EXPECT_EQ(p.bandas[n].y1, n < 2 ? kNiveles[n + 1] : 60.6 + 5.0) << n;
        EXPECT_EQ(p.bandas[n].x0, xmin);
        EXPECT_EQ(p.bandas[n].x1, xmax);
      }
      const auto& marcas = *p.marcasX;
      ASSERT_GE(marcas.size(), 3u);
      const double paso = marcas[1].x;
      const double potencia = std::pow(10.0, std::floor(std::log10(paso)));
      constexpr double kPasosRedondos[] = {1.0, 2.0, 2.5, 5.0};
      EXPECT_TRUE(std::any_of(std::begin(kPasosRedondos), std::end(kPasosRedondos),
                              [&](double k) { return std::abs(paso - k * potencia) < 1e-9 * paso; }))
          << paso;
      for (std::size_t k = 0; k < marcas.size(); ++k) EXPECT_NEAR(marcas[k].x, paso * static_cast<double>(k), 1e-9 * paso);
      EXPECT_GT(marcas.back().x + paso, 23159.81 * escala) << "the ticks reach the dearest";
      const graficos::Area a = graficos::areasPaneles(f).at(0);
      const auto rotuladas = graficos::etiquetasSinSolape(marcas, xmin, xmax, (a.x1 - a.x0) * f.anchoPx, *f.alturaTextoPx);
      EXPECT_TRUE(std::all_of(rotuladas.begin(), rotuladas.end(), [](bool r) { return r; })) << "a tick without its label";
      std::set<std::string> colores;
      for (const auto& s : p.eje.series)
        if (s.trazo == graficos::Trazo::estrellas) {
          colores.insert(s.color);
          EXPECT_GT(s.x[0] - xmin, 0.02 * (xmax - xmin));
          EXPECT_GT(xmax - s.x[0], 0.02 * (xmax - xmin));
        }
      EXPECT_EQ(colores.size(), 3u);
      EXPECT_EQ(p.leyenda.size(), p.eje.series.size());
      EXPECT_EQ(std::count_if(p.leyenda.begin(), p.leyenda.end(), [](const std::string& l) { return l.starts_with("Banda"); }), 3);
      EXPECT_NO_THROW(graficos::compruebaFigura(f)) << "every colour known";
    }
  }
}

}  // namespace
}  // namespace externos::escenarios
