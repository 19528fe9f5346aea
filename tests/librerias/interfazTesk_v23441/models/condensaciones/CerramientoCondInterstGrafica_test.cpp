// The chart of the monthly pressure profiles as a figure description, and its hand-over to the viewer.

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "capasPrueba.h"
#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/models/condensaciones/CerramientoCondInterst.h"
#include "librerias/interfazTesk_v23441/models/condensaciones/visorGraficas.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using pruebas::capa;

// An element whose twelve months are set by hand: saturation 600 … 2300 Pa, vapour reaching it at
// interface 1 in January only, water held as given.
CerramientoCondInterst conMeses(std::string tipo, std::vector<Valor> capas, double aguaEnero = 0.0,
                                double presionMinima = 600.0) {
  // Fills the three result lists by hand instead of running the calculation, so each expected
  // figure follows from the arguments alone. At least one layer is needed: with n = 0 the fraction
  // k / n would be 0 / 0.
  CerramientoCondInterst e({.nombre = "Muro", .tipo = std::move(tipo), .listadoCapas = std::move(capas)});
  const std::size_t n = e.listadoCapas.size();
  for (std::size_t m = 0; m < 12; ++m) {
    Perfil ps, pv;
    // n layers have n + 1 points, from the exterior face (k = 0) to the interior one (k = n).
    for (std::size_t k = 0; k <= n; ++k) {
      ps.push_back(presionMinima + 1700.0 * static_cast<double>(k) / static_cast<double>(n));
      // ps.back() is the saturation just pushed for this same k, so the January pair at interface
      // 1 is equal to the last bit and counts as condensation. February stays under it: with two
      // layers and the default minimum, 550, 650, 750 Pa against 600, 1450, 2300.
      pv.push_back(k == 1 && m == 0 ? ps.back() : presionMinima - 50.0 + 100.0 * static_cast<double>(k));
    }
    e.distribucionPresionesSaturacion.push_back(ps);
    e.distribucionPresionesVapor.push_back(pv);
    // Water has one entry per layer, n and not n + 1, as the interior face has none. Entry 1
    // belongs to interface 1, which a single layer does not have.
    Perfil agua(n, 0.0);
    if (m == 0 && n > 1) agua[1] = aguaEnero;
    e.distribucionCondensadoAcumulado.push_back(agua);
  }
  return e;
}

std::vector<std::string> textos(const std::vector<graficos::MarcaX>& marcas) {
  std::vector<std::string> r;
  for (const auto& m : marcas) r.push_back(m.texto);
  return r;
}

// The interfaces lie at 0, 0.02, 0.04, 0.06 and 0.16 m, close enough at the exterior side to force
// labels out. The air layers add 0.03 m at each end, hence −0.03 to 0.19.
TEST(GraficaCondensacion, EjesYMarcas) {
  const auto e = conMeses("Fachada", {capa("Revoco", 0.02, 1.0, 10), capa("Aislante", 0.02, 0.04, 1),
                                      capa("Madera", 0.02, 0.1, 50), capa("Ladrillo", 0.1, 0.5, 10)});
  const graficos::Figura f = e.figuraPresionesVapor();
  ASSERT_EQ(f.paneles.size(), 12u);
  EXPECT_EQ(f.filas, 4);
  EXPECT_EQ(f.columnas, 3);
  // 190 × 250 mm.
  EXPECT_NEAR(f.anchoPx / static_cast<double>(f.altoPx), 190.0 / 250.0, 0.002);

  const graficos::Panel& enero = f.paneles[0];
  EXPECT_EQ(enero.titulo, "Enero");
  ASSERT_TRUE(enero.marcasX.has_value());
  // Ticks 0.02 m apart keep their tick and lose their label; "int" stands 0.03 after the last one.
  EXPECT_EQ(textos(*enero.marcasX), (std::vector<std::string>{"ext", "0", "", "", "", "0.16", "int"}));
  EXPECT_DOUBLE_EQ(enero.marcasX->front().x, -0.03);
  EXPECT_DOUBLE_EQ(enero.marcasX->back().x, 0.19);
  EXPECT_EQ(enero.limitesX, std::make_pair(-0.03, 0.19));

  // Panels run row by row, index = 3 × row + column. The chosen ones cover the left column (0, 9),
  // the right (2, 11), the centre (4) and the last row (9, 11): pressures are written at the left,
  // water at the right and x numbers at the bottom.
  struct Rotulos {
    std::size_t panel;
    bool etiquetaPresion, numerosPresion, etiquetaAgua, numerosAgua, numerosX;
  };
  for (const Rotulos& r : std::vector<Rotulos>{{0, true, true, false, false, false},
                                               {2, false, false, true, true, false},
                                               {4, false, false, false, false, false},
                                               {9, true, true, false, false, true},
                                               {11, false, false, true, true, true}}) {
    SCOPED_TRACE(r.panel);
    const graficos::Panel& p = f.paneles[r.panel];
    EXPECT_EQ(p.eje.etiqueta, r.etiquetaPresion ? "Pres. Vap. [Pa]" : "");
    EXPECT_EQ(p.eje.numeros, r.numerosPresion);
    ASSERT_TRUE(p.ejeDerecho.has_value());
    EXPECT_EQ(p.ejeDerecho->etiqueta, r.etiquetaAgua ? "Agua acumulada. [g/m²]" : "");
    EXPECT_EQ(p.ejeDerecho->numeros, r.numerosAgua);
    EXPECT_EQ(p.numerosX, r.numerosX);
    EXPECT_TRUE(p.rejilla);
  }
}

TEST(GraficaCondensacion, SeriesYLeyenda) {
  const auto e = conMeses("Fachada", {capa("a", 0.1, 1.0, 10), capa("b", 0.2, 1.0, 10)}, 0.0123);
  const graficos::Figura f = e.figuraPresionesVapor();
  const graficos::Panel& enero = f.paneles[0];
  ASSERT_EQ(enero.eje.series.size(), 3u);
  const auto& saturacion = enero.eje.series[0];
  const auto& vapor = enero.eje.series[1];
  const auto& condensado = enero.eje.series[2];
  // The sums are written out because vectors are compared exactly and 0.1 + 0.2 is not the double
  // 0.3.
  EXPECT_EQ(saturacion.x, (std::vector<double>{0.0, 0.1, 0.1 + 0.2}));
  EXPECT_EQ(saturacion.y, e.distribucionPresionesSaturacion[0]);
  // The air layers are drawn flat at the end points.
  EXPECT_EQ(vapor.x, (std::vector<double>{-0.03, 0.0, 0.1, 0.1 + 0.2, 0.1 + 0.2 + 0.03}));
  EXPECT_EQ(vapor.y, (std::vector<double>{550.0, 550.0, 1450.0, 750.0, 750.0}));
  EXPECT_EQ(condensado.trazo, graficos::Trazo::estrellas);
  // The star sits where vapour equals saturation: interface 1, at 600 + 1700 / 2 = 1450 Pa.
  EXPECT_EQ(condensado.x, std::vector<double>{0.1});
  EXPECT_EQ(condensado.y, std::vector<double>{1450.0});
  // A month without condensation keeps an empty star series.
  EXPECT_TRUE(f.paneles[1].eje.series[2].x.empty());
  // Water in g/m², 0 at the interior side.
  EXPECT_EQ(enero.ejeDerecho->series.at(0).y, (std::vector<double>{0.0, 12.3, 0.0}));

  ASSERT_EQ(f.leyenda.size(), 3u);
  EXPECT_EQ(f.leyenda[0].texto, "Presión saturación");
  EXPECT_EQ(f.leyenda[1].texto, "Presión vapor");
  EXPECT_EQ(f.leyenda[2].texto, "Presencia condensado");
  EXPECT_EQ(f.leyenda[2].trazo, graficos::Trazo::estrellas);
  for (const auto& p : f.paneles) EXPECT_TRUE(p.leyenda.empty());
}

// The pressure axis leaves 100 Pa around the lowest and highest pressures and is cut at 0. With a
// minimum of 600, vapour starts at 550 and saturation ends at 2300, giving 450 to 2400. With 120
// they are 70 and 1820, giving 0 instead of −30, and 1920.
TEST(GraficaCondensacion, BandasYEjeDelAgua) {
  struct Caso {
    std::string nombre;
    double aguaEnero, presionMinima;
    double suelo, techo, techoAgua;
  };
  // 290 g/m² still fits the 300 g/m² that a dry year gets, while 500 g/m² stretches the water
  // axis.
  for (const Caso& c : std::vector<Caso>{{"seco", 0.0, 600.0, 450.0, 2400.0, 300.0},
                                         {"poca agua", 0.29, 600.0, 450.0, 2400.0, 300.0},
                                         {"mucha agua", 0.5, 600.0, 450.0, 2400.0, 500.0},
                                         {"presiones bajas", 0.0, 120.0, 0.0, 1920.0, 300.0}}) {
    SCOPED_TRACE(c.nombre);
    const auto e = conMeses("Fachada",
                            {capa("Revoco", 0.02, 1.0, 10), capa("Aislante", 0.05, 0.035, 1),
                             capa("Borde", 0.05, 0.1, 1), capa("Ladrillo", 0.1, 0.5, 10)},
                            c.aguaEnero, c.presionMinima);
    const graficos::Figura f = e.figuraPresionesVapor();
    // All months are held to the same limits although only January carries water, so the panels
    // can be compared by eye.
    for (const auto& p : f.paneles) {
      ASSERT_EQ(p.bandas.size(), 3u);  // air outside, air inside, the one layer strictly under 0.1 W/mK
      for (const auto& b : p.bandas) {
        EXPECT_DOUBLE_EQ(b.y0, c.suelo);
        EXPECT_DOUBLE_EQ(b.y1, c.techo);
      }
      EXPECT_EQ(p.ejeDerecho->limites, std::make_pair(0.0, c.techoAgua));
    }
    // The interior band starts at the total thickness, 0.02 + 0.05 + 0.05 + 0.1 = 0.22 m. The
    // yellow one spans only «Aislante» (0.035 W/mK); «Borde», at exactly 0.1, gets none.
    const auto& b = f.paneles[5].bandas;
    EXPECT_EQ(b[0].color, "blue");
    EXPECT_DOUBLE_EQ(b[0].x0, -0.03);
    EXPECT_DOUBLE_EQ(b[0].x1, 0.0);
    EXPECT_EQ(b[1].color, "red");
    EXPECT_NEAR(b[1].x0, 0.22, 1e-12);
    EXPECT_NEAR(b[1].x1, 0.25, 1e-12);
    EXPECT_EQ(b[2].color, "yellow");
    EXPECT_DOUBLE_EQ(b[2].x0, 0.02);
    EXPECT_DOUBLE_EQ(b[2].x1, 0.07);
    EXPECT_DOUBLE_EQ(b[2].opacidad, 0.15);
  }
}

// A floor stores its layers from the inside out, so the drawing turns them round: «Forjado»,
// stored last, takes 0 to 0.25 m and «Solado» ends at 0.35 m.
TEST(GraficaCondensacion, SueloDeInteriorAExterior) {
  const auto e = conMeses("Suelo", {capa("Solado", 0.1, 1.0, 10), capa("Forjado", 0.25, 1.0, 10)});
  const graficos::Figura f = e.figuraPresionesVapor("Nota al pie", "");
  EXPECT_EQ(f.paneles[0].eje.series[0].x, (std::vector<double>{0.0, 0.25, 0.25 + 0.1}));
  EXPECT_EQ(textos(*f.paneles[0].marcasX), (std::vector<std::string>{"ext", "0", "0.25", "0.35", "int"}));
  ASSERT_EQ(f.textos.size(), 1u);
  EXPECT_EQ(f.textos[0].texto, "Nota al pie");
  EXPECT_FALSE(f.imagen.has_value());
  EXPECT_TRUE(e.figuraPresionesVapor().textos.empty());
}

TEST(GraficaCondensacion, FallosAntesDeDibujar) {
  struct Caso {
    std::string nombre;
    CerramientoCondInterst elemento;
    std::string imagen, mensaje;
  };
  // Two partial results, eleven months of water and an April vapour profile one point short, must
  // be refused like an element that was not calculated.
  auto sinCalcular = conMeses("Fachada", {capa("a", 0.1, 1.0, 10)});
  sinCalcular.distribucionCondensadoAcumulado.pop_back();
  auto corto = conMeses("Fachada", {capa("a", 0.1, 1.0, 10)});
  corto.distribucionPresionesVapor[3].pop_back();
  std::vector<Caso> casos;
  casos.push_back({"sin calcular", CerramientoCondInterst({.nombre = "Muro"}), "", "no se ha completado"});
  casos.push_back({"once meses de agua", sinCalcular, "", "no se ha completado"});
  casos.push_back({"perfil corto", corto, "", "no se ha completado"});
  // The profiles are complete here; what fails is reading the thickness, item 1 of the layer.
  casos.push_back({"espesor ilegible", conMeses("Fachada", {capa("a", "x", 1.0, 10)}), "", "posición 1"});
  // A verdict of missing data says which data.
  CerramientoCondInterst sinMu({.nombre = "Muro", .listadoCapas = {capa("Yeso", 0.01, 0.5, 6), capa("Ladrillo", 0.1, 1.0, 0)}});
  // A zero μ does not throw here: it leaves the verdict FaltanDatos, and the chart later turns
  // that into an error, counting layers from 1.
  sinMu.calculoCumpleCondInterst();
  casos.push_back({"capa sin mu", sinMu, "", "faltan datos: la capa 2 («Ladrillo») no tiene factor de resistencia"});
  CerramientoCondInterst sinCapas({.nombre = "Muro"});
  sinCapas.calculoCumpleCondInterst();
  casos.push_back({"sin capas", sinCapas, "", "faltan datos: el cerramiento no tiene capas"});
  casos.push_back({"imagen que falta", conMeses("Fachada", {capa("a", 0.1, 1.0, 10)}),
                   testing::TempDir() + "/no-existe-" + std::to_string(::getpid()) + ".png", "no se puede leer la imagen"});

  int mostradas = 0;
  // Registering hands back the former viewer, kept to be restored at the end. The lambda refers to
  // the local mostradas, so it must not stay registered after the test returns.
  const VisorGraficas anterior = registrarVisorGraficas([&](const graficos::Figura&) { ++mostradas; });
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    try {
      c.elemento.graficaPresionesVapor("", c.imagen);
      ADD_FAILURE() << "no error";
    } catch (const comun::ErrorComplemento& error) {
      EXPECT_NE(std::string(error.what()).find(c.mensaje), std::string::npos) << error.what();
    }
  }
  EXPECT_EQ(mostradas, 0);
  // An element without faults reaches the viewer once, so the zero above does not come from a dead
  // counter.
  conMeses("Fachada", {capa("a", 0.1, 1.0, 10)}).graficaPresionesVapor();
  EXPECT_EQ(mostradas, 1);
  // With an empty viewer there is nobody to take the figure, and the chart throws rather than end
  // in silence.
  registrarVisorGraficas({});
  EXPECT_THROW(conMeses("Fachada", {capa("a", 0.1, 1.0, 10)}).graficaPresionesVapor(), comun::ErrorComplemento);
  registrarVisorGraficas(anterior);
}

}  // namespace
}  // namespace interfazTesk
