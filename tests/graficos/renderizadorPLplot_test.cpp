/*
 * Draws figures to real PNG files and reads them back, counting the pixels of a series' colour
 * inside the area that areasPaneles gives for its panel. Each drawing test has a folder of its
 * own, whose file count shows that neither a drawing nor a refusal leaves anything extra behind.
 * The date marks and the choice of tick labels are checked without drawing, by calling their
 * functions on tables of cases. The colours in a figure must stay distinct, since they are all
 * that tells one series from another.
 */
#include "graficos/renderizadorPLplot.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "imagenPNG.h"

namespace graficos {
namespace {

namespace fs = std::filesystem;
using pruebas::ImagenPNG;

// As a y value it breaks the line; as an x value it makes the figure invalid.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
// Date axes count in seconds, so the tests step by 3600 for an hour and 86400 for a day.
constexpr double dic2016 = 1480550400.0;  // 2016-12-01 00:00 UTC

class CarpetaTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The test name and the process id keep tests apart when several processes run at once.
    carpeta = fs::path(::testing::TempDir()) /
              ("graficos_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()));
    // A process id can come round again, and leftovers would spoil the file counts.
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
  }
  void TearDown() override { fs::remove_all(carpeta); }
  // Counts every entry directly in the folder, whatever its name, so a forgotten temporary file
  // shows up too.
  std::size_t archivos() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(carpeta), fs::directory_iterator()));
  }
  fs::path carpeta;
};

// Builds n points at x0, x0 + paso and so on. The y values come from a plain function pointer, so
// only lambdas without captures fit. An empty colour leaves the choice to the renderer.
Serie serie(std::string nombre, std::size_t n, double x0, double paso, double (*y)(std::size_t), std::string color = "") {
  Serie s{.nombre = std::move(nombre), .color = std::move(color)};
  for (std::size_t k = 0; k < n; ++k) {
    s.x.push_back(x0 + paso * static_cast<double>(k));
    s.y.push_back(y(k));
  }
  return s;
}

// Two panels on one hourly date axis of ten days: a red line broken in its middle third above, a
// blue line and green crosses below, a purple line on the lower panel's right axis.
Figura figuraDosPaneles() {
  constexpr std::size_t n = 240;
  Figura f{.filas = 2, .columnas = 1, .ejeX = {.tipo = TipoEjeX::fechas, .formato = "%d/%m\n%Hh"},
           .ejeXCompartido = true, .anchoPx = 900, .altoPx = 700};
  // The legend has one name more than the panel has series; the figure must still be drawn.
  Panel arriba{.titulo = "Temperaturas", .eje = {.etiqueta = "ºC"}, .rejilla = true, .leyenda = {"roja", "sobra"}};
  arriba.eje.series.push_back(serie("roja", n, dic2016, 3600.0,
                                    [](std::size_t k) { return k >= 80 && k < 160 ? nan : std::sin(k / 20.0); },
                                    "red"));
  Panel abajo{.titulo = "Calefacción", .eje = {.etiqueta = "W"}, .rejilla = true, .leyenda = {"azul", "cruces"}};
  abajo.eje.series.push_back(serie("azul", n, dic2016, 3600.0, [](std::size_t k) { return 100.0 * std::cos(k / 30.0); },
                                   "blue"));
  // Twelve points, from hour 100 to hour 111, all at zero.
  Serie cruces = serie("cruces", 12, dic2016 + 3600.0 * 100, 3600.0, [](std::size_t) { return 0.0; }, "green");
  cruces.trazo = Trazo::cruces;
  abajo.eje.series.push_back(cruces);
  // The right axis has its own scale: its line runs from 0 to 23.9 while the left axis covers
  // about -100 to 100.
  abajo.ejeDerecho = EjeVertical{.etiqueta = "g/m²"};
  abajo.ejeDerecho->series.push_back(serie("derecha", n, dic2016, 3600.0, [](std::size_t k) { return k / 10.0; },
                                           "purple"));
  f.paneles = {arriba, abajo};
  return f;
}

TEST_F(CarpetaTest, PNGConCadaSerieEnSuPanelYHuecosSinTrazo) {
  const Figura f = figuraDosPaneles();
  const fs::path destino = carpeta / "grafica.png";
  EXPECT_EQ(guardaPNG(f, destino), destino);
  const ImagenPNG imagen(destino);
  ASSERT_TRUE(imagen.valida());
  EXPECT_EQ(imagen.ancho(), 900);
  EXPECT_EQ(imagen.alto(), 700);
  EXPECT_EQ(archivos(), 1u);  // no temporary file left

  const auto areas = areasPaneles(f);
  ASSERT_EQ(areas.size(), 2u);
  const Rgb rojo = *colorWeb("red"), azul = *colorWeb("blue"), verde = *colorWeb("green"),
            morado = *colorWeb("purple");
  // The lower bounds are loose because antialiasing and line width change the exact count; the
  // zeros are strict, since a single pixel would mean a series drawn in the wrong panel.
  EXPECT_GT(imagen.cuenta(rojo, areas[0]), 50);
  EXPECT_EQ(imagen.cuenta(rojo, areas[1]), 0);
  EXPECT_GT(imagen.cuenta(azul, areas[1]), 50);
  EXPECT_GT(imagen.cuenta(verde, areas[1]), 10);
  EXPECT_GT(imagen.cuenta(morado, areas[1]), 50);
  EXPECT_EQ(imagen.cuenta(azul, areas[0]), 0);

  // The gap: nothing red over the middle third of the upper panel (hours 80 to 160 of 240).
  Area hueco = areas[0];
  const double ancho = hueco.x1 - hueco.x0;
  // The 240 points span 239 intervals, so hour h lies at h/239 of the width. Hours 85 to 155,
  // about 0.356 to 0.649, leave five hours clear at each side for the width of the line ends.
  hueco.x0 += ancho * 85.0 / 239.0;
  hueco.x1 = areas[0].x0 + ancho * 155.0 / 239.0;
  EXPECT_EQ(imagen.cuenta(rojo, hueco), 0);

  // A second drawing replaces the file.
  Figura otra = f;
  // Orange differs from red by far more than the tolerance in the green channel, so no pixel
  // counts as both.
  otra.paneles[0].eje.series[0].color = "orange";
  guardaPNG(otra, destino);
  const ImagenPNG segunda(destino);
  EXPECT_EQ(segunda.cuenta(rojo, areas[0]), 0);
  EXPECT_GT(segunda.cuenta(*colorWeb("orange"), areas[0]), 50);
  EXPECT_EQ(archivos(), 1u);
}

TEST_F(CarpetaTest, SeriesSinColorTomanLaSecuenciaPorDefecto) {
  Figura f{.anchoPx = 600, .altoPx = 400};
  Panel p;
  p.eje.series.push_back(serie("a", 50, 0.0, 1.0, [](std::size_t k) { return double(k); }));
  // A series with its own colour uses up no place in the default sequence: "a" takes the first
  // colour, "c" the second, and the third must not appear.
  p.eje.series.push_back(serie("b", 50, 0.0, 1.0, [](std::size_t k) { return 50.0 - k; }, "silver"));
  p.eje.series.push_back(serie("c", 50, 0.0, 1.0, [](std::size_t) { return 25.0; }));
  f.paneles = {p};
  const fs::path destino = carpeta / "porDefecto.png";
  guardaPNG(f, destino);
  const ImagenPNG imagen(destino);
  const Area area = areasPaneles(f)[0];
  EXPECT_GT(imagen.cuenta(coloresPorDefecto()[0], area), 50);
  EXPECT_GT(imagen.cuenta(coloresPorDefecto()[1], area), 50);
  EXPECT_EQ(imagen.cuenta(coloresPorDefecto()[2], area), 0);
}

TEST_F(CarpetaTest, FigurasRechazadasNoDejanArchivo) {
  struct Caso {
    const char* nombre;
    void (*cambia)(Figura&);
    const char* mensaje;
  };
  // Each case spoils one thing in an otherwise valid figure, so the refusal can only come from
  // that change. The message is matched as a fragment.
  const Caso casos[] = {
      {"longitudes", [](Figura& f) { f.paneles[1].eje.series[0].y.pop_back(); },
       "La serie \"azul\" tiene 239 valores y su eje horizontal 240 puntos"},
      {"eje derecho", [](Figura& f) { f.paneles[1].ejeDerecho->series[0].x.clear(); },
       "La serie \"derecha\" tiene 240 valores y su eje horizontal 0 puntos"},
      {"color", [](Figura& f) { f.paneles[0].eje.series[0].color = "rojizo"; }, "color desconocido \"rojizo\""},
      {"x sin valor", [](Figura& f) { f.paneles[0].eje.series[0].x[3] = nan; }, "punto horizontal sin valor"},
      {"celdas", [](Figura& f) { f.paneles.push_back({}); }, "3 paneles en 2 celdas"},
      {"limites", [](Figura& f) { f.paneles[0].eje.limites = std::pair{1.0, 1.0}; }, "vacíos"},
      {"tamano", [](Figura& f) { f.altoPx = 60; }, "demasiado pequeña"},
  };
  for (const auto& c : casos) {
    Figura f = figuraDosPaneles();
    c.cambia(f);
    try {
      guardaPNG(f, carpeta / "rechazada.png");
      // Reached only when the drawing was accepted, which is the failure here.
      ADD_FAILURE() << c.nombre;
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find(c.mensaje), std::string::npos) << c.nombre << ": " << e.what();
    }
    EXPECT_EQ(archivos(), 0u) << c.nombre;
  }
  // A missing destination folder is an error; it is not created on the way.
  EXPECT_THROW(guardaPNG(figuraDosPaneles(), carpeta / "no existe" / "g.png"), comun::ErrorComplemento);
  EXPECT_FALSE(fs::exists(carpeta / "no existe"));
}

TEST(MarcasFechas, PasoSegunElIntervalo) {
  struct Caso {
    double desde, hasta;
    std::size_t marcas;
    const char* primera;
    const char* ultima;
  };
  // The step grows with the interval: hours for 5 hours, six hours for two days, weeks for 60
  // days, months for 13 months, quarters for three years. Marks fall on round calendar places, not
  // on the start: from 00:30 the first is 06h, and from December the first quarter is 1 January.
  // Both ends count, so 9504 hours reach 1 January 2018 and give 14 marks where 9503 give 13.
  const Caso casos[] = {
      // 1 Dec 2016 to 31 Dec 2017 23:00: the first of every month, January 2018 past the end.
      {dic2016, dic2016 + 3600.0 * 9503, 13, "01/12\n00h", "01/12\n00h"},
      {dic2016, dic2016 + 3600.0 * 9504, 14, "01/12\n00h", "01/01\n00h"},
      {dic2016 + 1800.0, dic2016 + 3600.0 * 48, 8, "01/12\n06h", "03/12\n00h"},
      {dic2016, dic2016 + 3600.0 * 5, 6, "01/12\n00h", "01/12\n05h"},
      {dic2016, dic2016 + 86400.0 * 60, 9, "01/12\n00h", "26/01\n00h"},
      {dic2016, dic2016 + 86400.0 * 365 * 3, 12, "01/01\n00h", "01/10\n00h"},
  };
  for (const auto& c : casos) {
    const auto m = marcasFechas(c.desde, c.hasta, "%d/%m\n%Hh");
    // Stops the test on a wrong count, since front and back below need at least one mark.
    ASSERT_EQ(m.size(), c.marcas) << c.primera << " … " << c.ultima;
    EXPECT_EQ(m.front().texto, c.primera);
    EXPECT_EQ(m.back().texto, c.ultima);
    for (const auto& marca : m) {
      EXPECT_GE(marca.x, c.desde);
      EXPECT_LE(marca.x, c.hasta);
    }
  }
}

// Tick labels on a panel 300 pixels wide over [0, 1], characters 10 pixels high: a label is drawn only
// where it overlaps no other drawn label, the two ends always.
TEST(EtiquetasSinSolape, LasCercanasSeOmitenYLosExtremosQuedan) {
  const auto marcas = [](std::vector<std::pair<double, const char*>> m) {
    std::vector<MarcaX> r;
    for (const auto& [x, texto] : m) r.push_back({x, texto});
    return r;
  };
  // At 6 pixels a character, "0.253" and "0.375" need 30 pixels between centres but 0.04 of the
  // axis gives 12, so the later one goes. Near the right end the inner label goes instead, though
  // it comes first. An empty label can be dropped as well: it lies 6 pixels from "ext", whose half
  // width is 9.
  const struct {
    const char* caso;
    std::vector<MarcaX> marcas;
    std::vector<bool> dibujadas;
  } casos[] = {
      {"separadas", marcas({{0.0, "ext"}, {0.1, "0"}, {0.5, "0.25"}, {1.0, "int"}}), {true, true, true, true}},
      // 0.253 and 0.375 of a 0.45 m wall, 12 mm apart: "0.2530.375" before.
      {"dos juntas", marcas({{0.0, "ext"}, {0.1, "0"}, {0.6, "0.253"}, {0.64, "0.375"}, {1.0, "int"}}),
       {true, true, true, false, true}},
      {"el extremo antes que su vecina", marcas({{0.0, "ext"}, {0.5, "0.2"}, {0.97, "0.47"}, {1.0, "int"}}),
       {true, true, false, true}},
      {"vacías sin sitio", marcas({{0.0, "ext"}, {0.02, ""}, {0.1, "0"}, {1.0, "int"}}), {true, false, true, true}},
      {"ninguna", {}, {}},
  };
  for (const auto& c : casos) EXPECT_EQ(etiquetasSinSolape(c.marcas, 0.0, 1.0, 300.0, 10.0), c.dibujadas) << c.caso;

  // Many ticks at random places: no two drawn labels come closer than their half widths at 0.6
  // character heights a character (what a digit of a sans-serif face takes).
  std::mt19937 azar(7);
  std::uniform_real_distribution<double> lugar(0.0, 1.0);
  for (int vuelta = 0; vuelta < 50; ++vuelta) {
    std::vector<double> xs(12);
    for (double& x : xs) x = lugar(azar);
    // The places must be in order: the first and last are then the two ends, and the distances
    // below cannot be negative.
    std::sort(xs.begin(), xs.end());
    std::vector<MarcaX> m;
    // The text is rounded to three decimals, as a real label would be, while the mark keeps its
    // exact place.
    for (const double x : xs) m.push_back({x, comun::formato::textoFlotante(std::round(x * 1000) / 1000)});
    const auto dibujadas = etiquetasSinSolape(m, 0.0, 1.0, 300.0, 10.0);
    EXPECT_TRUE(dibujadas.front() && dibujadas.back());
    // Compares every pair and not only neighbours, because a long label could reach past an
    // omitted one.
    for (std::size_t i = 0; i < m.size(); ++i)
      for (std::size_t j = i + 1; j < m.size(); ++j)
        if (dibujadas[i] && dibujadas[j]) {
          // Two centred labels are clear of each other when their centres are at least half the
          // sum of their widths apart: for two of five characters, 30 pixels or 0.1 of the axis.
          EXPECT_GE((m[j].x - m[i].x) * 300.0, 0.6 * 10.0 * (m[i].texto.size() + m[j].texto.size()) / 2.0)
              << m[i].texto << " " << m[j].texto;
        }
  }
}

}  // namespace
}  // namespace graficos
