/*
 * Follows the diagnostic charts through their stages: the series taken from the hourly lists, the
 * figures with their titles, colours and legends, and the PNG files, which are read back to count
 * pixels by colour. The early tests use a few hand-made hours so that each rule can be checked
 * with small numbers, while the main image test uses a calculated year. The time axis has 9504
 * hours, warm-up included. The series can be made from shorter lists, but the charts on that axis
 * fail when a list does not match it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "comun/ErrorComplemento.h"
#include "diagnosticoPrueba.h"
#include "graficos/colores.h"
#include "graficos/imagenPNG.h"

namespace interfazTesk::iso52016 {
namespace {

using comun::ErrorComplemento;
using graficos::Figura;
using graficos::Trazo;
using pruebas::fila;
using Graficas = pruebas::CarpetaDiagnostico;

// Climate rows with these outdoor temperatures (month 1).
TablaClima climaDe(const std::vector<double>& exteriores) {
  TablaClima t(31);
  for (const double e : exteriores) {
    std::vector<CeldaClima> f(31, {1.0, true});
    // Column 5 holds the outdoor temperature that the charts read; it is marked as a real, while
    // the other cells are whole numbers.
    f[5] = {e, false};
    t.anadirFila(f);
  }
  return t;
}

// Returns the message so that a test can search it. When nothing is thrown the fixed text contains
// none of the expected fragments, so the check fails and can print it. An exception of another
// type is not caught and fails the test by itself.
std::string mensajeDe(const std::function<void()>& llamada) {
  try {
    llamada();
  } catch (const ErrorComplemento& e) {
    return e.what();
  }
  return "(sin error)";
}

TEST(SeriesGrafica, FueraDeConsignaEstrictoYPotenciasSeparadas) {
  struct Caso {
    double aire, calefaccion, refrigeracion, potencia;
    bool fuera;
  };
  // Both limits are strict. Set points of 21 and 26 °C give a band from 20.0 to 27.0 °C with its
  // ends included, so 19.9 and 27.1 are out. The values for a system that is off, 0 and 999,
  // follow the same arithmetic and give -1 and 1000.
  const Caso casos[] = {
      {20.0, 21.0, 26.0, 0.0, false},    // set point − 1.0: in band
      {19.9, 21.0, 26.0, 950.0, true},   //
      {-1.0, 0.0, 999.0, -5.0, false},   // heating off: too cold only below −1 °C
      {-1.1, 0.0, 999.0, 0.0, true},     //
      {27.0, 21.0, 26.0, 0.0, false},    // set point + 1.0: in band
      {27.1, 21.0, 26.0, 0.0, true},     //
      {1000.0, 0.0, 999.0, 0.0, false},  // cooling off: too warm only above 1000 °C
      {1000.1, 0.0, 999.0, 0.0, true},
  };
  CalculoISO52016h m;
  // Both lists are emptied first so that hour k of the model is case k of the table.
  m.salidaCalculo.clear();
  m.termostatos.clear();
  for (const auto& c : casos) {
    m.salidaCalculo.push_back(fila(c.potencia, c.aire, c.potencia == 0.0));
    m.termostatos.push_back({c.calefaccion, c.refrigeracion});
  }
  // The walk stops with the shortest list: this row has no set points.
  m.salidaCalculo.push_back(fila(0.0, 5000.0));

  // The extra row at 5000 °C would be out of any band here, so it would appear among the markers
  // if the walk went past the set points.
  const auto s = m.seriesGrafica();
  // The axis does not depend on the nine rows present: 744 hours of December and 8760 of the next
  // year. From first to last there are 9503 steps of 3600 s.
  ASSERT_EQ(s.dates.size(), 9504u);
  EXPECT_EQ(s.dates.front(), 1480550400.0);  // 1 Dec 2016 00:00 UTC
  EXPECT_EQ(s.dates.back(), 1514761200.0);   // 31 Dec 2017 23:00 UTC
  EXPECT_EQ(s.temperaturaExterior.size(), m.tablaClimData.filas());
  std::vector<double> horas, temperaturas;
  // Time and temperature are taken from the same case, so the two marker lists must stay paired
  // and in hour order.
  for (std::size_t k = 0; k < std::size(casos); ++k)
    if (casos[k].fuera) {
      horas.push_back(s.dates[k]);
      temperaturas.push_back(casos[k].aire);
    }
  EXPECT_EQ(s.horasFueraConsigna, horas);
  EXPECT_EQ(s.temperaturasFueraConsigna, temperaturas);
  // The power is split by sign: a positive value goes to heating and a negative one keeps its sign
  // under cooling, with 0 in the other series.
  EXPECT_EQ(s.calefaccion[1], 950.0);
  EXPECT_EQ(s.refrigeracion[1], 0.0);
  EXPECT_EQ(s.calefaccion[2], 0.0);
  EXPECT_EQ(s.refrigeracion[2], -5.0);
  EXPECT_EQ(s.calefaccion[0], 0.0);
  EXPECT_EQ(s.refrigeracion[0], 0.0);
}

TEST(SeriesRecuperacionCalor, ConsignasConHuecosYGradosHora) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  struct Caso {
    double aire, exterior, calefaccion, refrigeracion, potencia;
    // Expected results for the hour; NaN stands for a gap in the drawn set point line.
    double consignaCal, consignaRef, grados;
  };
  // Degree-hours count only with heating on, positive power and colder outdoor air. They are
  // measured from the indoor air, not from the set point: 21 - 5 = 16, where the set point would
  // give 15. A heating set point of 0 and a cooling one from 99 up are gaps, while 98.9 is still
  // drawn.
  const Caso casos[] = {
      {21.0, 5.0, 20.0, 26.0, 100.0, 20.0, 26.0, 16.0},
      {21.0, 5.0, 0.0, 26.0, 100.0, nan, 26.0, 0.0},    // heating off: a gap, and no degree-hours
      {21.0, 21.0, 20.0, 99.0, 100.0, 20.0, nan, 0.0},  // outdoor not colder; 99 is a gap
      {21.0, 22.0, 20.0, 98.9, 100.0, 20.0, 98.9, 0.0},
      {21.0, 5.0, 20.0, 999.0, 0.0, 20.0, nan, 0.0},    // no power
      {21.0, 5.0, 20.0, 26.0, -100.0, 20.0, 26.0, 0.0},  // cooling
      {30.0, 10.0, 18.0, 26.0, 1.0, 18.0, 26.0, 20.0},   // warm-up hours count like the others
  };
  CalculoISO52016h m;
  m.A_use = 2.0;
  m.salidaCalculo.clear();
  m.termostatos.clear();
  std::vector<double> exteriores;
  for (const auto& c : casos) {
    m.salidaCalculo.push_back(fila(c.potencia, c.aire, c.potencia == 0.0));
    m.termostatos.push_back({c.calefaccion, c.refrigeracion});
    exteriores.push_back(c.exterior);
  }
  m.tablaClimData = climaDe(exteriores);
  m.hVE.assign(std::size(casos) + 10, 10.0);  // longer than the run: cut

  const auto s = m.seriesRecuperacionCalor();
  ASSERT_EQ(s.gradosCalefaccion.size(), std::size(casos));
  ASSERT_EQ(s.potenciaCalorVentilacion.size(), std::size(casos));
  for (std::size_t k = 0; k < std::size(casos); ++k) {
    const auto& c = casos[k];
    // NaN is not equal even to itself, so gaps are compared first and values only where one is
    // expected.
    EXPECT_EQ(std::isnan(s.termostatoCalefaccion[k]), std::isnan(c.consignaCal)) << k;
    EXPECT_EQ(std::isnan(s.termostatoRefrigeracion[k]), std::isnan(c.consignaRef)) << k;
    if (!std::isnan(c.consignaCal)) {
      EXPECT_EQ(s.termostatoCalefaccion[k], c.consignaCal) << k;
    }
    if (!std::isnan(c.consignaRef)) {
      EXPECT_EQ(s.termostatoRefrigeracion[k], c.consignaRef) << k;
    }
    EXPECT_EQ(s.gradosCalefaccion[k], c.grados) << k;
    // The ventilation power is the degrees times the coefficient of that hour: 16 K at 10 W/K is
    // 160 W, and an hour that counts no degrees gives 0.
    EXPECT_EQ(s.potenciaCalorVentilacion[k], c.grados * 10.0) << k;
  }
  // Only the first and last cases count: 16 + 20 = 36. Their 360 Wh over 2 m² are 0.18 kWh/m².
  EXPECT_EQ(s.gradosHora, 36.0);
  EXPECT_DOUBLE_EQ(s.calorVentilacion, 360.0 / 2.0 / 1000.0);

  // The ventilation heat is given per square metre, so a zero area has to be reported.
  m.A_use = 0.0;
  EXPECT_NE(mensajeDe([&] { m.seriesRecuperacionCalor(); }).find("A_use es 0"), std::string::npos);
}

// A model whose hourly lists fit the chart axis: every hour free-floating at 20 °C but one, which is
// heated at 30 °C against an outdoor air 10 K colder and a ventilation giving 12.3 kWh/m².
CalculoISO52016h modeloDeUnaHora(std::size_t hora) {
  CalculoISO52016h m;
  m.salidaCalculo.assign(9504, fila(0.0, 20.0, true));
  // Read from the climate table the model already has, so the hour must exist there as well as in
  // the 9504 rows.
  const double exterior = m.tablaClimData(hora, 5);
  m.salidaCalculo[hora] = fila(500.0, exterior + 10.0);
  m.hVE.assign(9504, 0.0);
  // The formula for the ventilation heat solved for the coefficient. The divisor is the stored air
  // temperature minus the outdoor one instead of a plain 10, so it carries the rounding of the
  // stored values.
  m.hVE[hora] = 12.3 * m.A_use * 1000.0 / ((exterior + 10.0) - exterior);
  // The titles print the yearly demands, and no run is made here to produce them; 45.678 must
  // appear as 45.68 and -3.2 as -3.20.
  m.ddaBrutaCal = 45.678;
  m.ddaBrutaRef = -3.2;
  return m;
}

struct SerieEsperada {
  const char* nombre;
  const char* color;
  // A plain line unless the case says otherwise, so only the out-of-band markers need to name
  // their stroke.
  Trazo trazo = Trazo::linea;
};

void compruebaPanel(const graficos::Panel& p, const std::vector<SerieEsperada>& series,
                    const std::vector<std::string>& leyenda, const char* etiqueta) {
  // A fatal check because the loop indexes the series by position. It leaves only this helper, and
  // the calling test goes on with the next panel.
  ASSERT_EQ(p.eje.series.size(), series.size()) << p.titulo;
  for (std::size_t k = 0; k < series.size(); ++k) {
    EXPECT_EQ(p.eje.series[k].nombre, series[k].nombre);
    EXPECT_EQ(p.eje.series[k].color, series[k].color) << series[k].nombre;
    EXPECT_EQ(p.eje.series[k].trazo, series[k].trazo) << series[k].nombre;
  }
  EXPECT_EQ(p.leyenda, leyenda);
  EXPECT_EQ(p.eje.etiqueta, etiqueta);
  EXPECT_TRUE(p.rejilla);
}

TEST(FigurasDiagnostico, TitulosLeyendasYColores) {
  constexpr std::size_t hora = 800;
  CalculoISO52016h m = modeloDeUnaHora(hora);

  const Figura g = m.figuraGrafica();
  ASSERT_EQ(g.paneles.size(), 2u);
  EXPECT_EQ(g.ejeX.formato, "%d/%m\n%Hh");
  EXPECT_TRUE(g.ejeXCompartido);
  EXPECT_EQ(g.paneles[0].titulo, "Temperaturas");
  compruebaPanel(g.paneles[0],
                 {{"temperaturaOperativa", ""},
                  {"temperaturaAmbiente", "limegreen"},
                  {"temperaturaParedes", ""},
                  {"temperaturaExterior", "silver"},
                  {"temperaturasFueraConsigna", "limegreen", Trazo::cruces}},
                 {"T. operativa", "T. ambiente.", "T. paredes", "T. exterior", "Fuera de consigna"}, "ºC");
  // A single marker, placed at the time of the one special hour, shows that the hours at 20 °C are
  // all in band.
  EXPECT_EQ(g.paneles[0].eje.series[4].x, std::vector<double>{CalculoISO52016h::ejeHorasGraficas()[hora]});
  EXPECT_EQ(g.paneles[1].titulo, "Calefacción (45.68 kWh/m²) / refrigeración (-3.20 kWh/m²)");
  compruebaPanel(g.paneles[1], {{"calefaccion", "coral"}, {"refrigeracion", "cyan"}},
                 {"Calefacción", "Refrigeración"}, "W");

  const Figura r = m.figuraRecuperacionCalor();
  ASSERT_EQ(r.paneles.size(), 3u);
  compruebaPanel(r.paneles[0],
                 {{"temperaturaAmbiente", "limegreen"},
                  {"temperaturaExterior", "silver"},
                  {"termostatoCalefaccion", "lightcoral"},
                  {"termostatoRefrigeracion", "turquoise"}},
                 {"T. ambiente.", "T. exterior", "Termostato Calefaccion", "Termostato Refrigeración"}, "ºC");
  EXPECT_EQ(r.paneles[1].titulo,
            "Calefacción (45.68 kWh/m²) / refrigeración (-3.20 kWh/m²) / ventilacion12.30 kWh/m²)");
  compruebaPanel(r.paneles[1],
                 {{"calefaccion", "coral"}, {"refrigeracion", "cyan"}, {"potenciaCalorVentilacion", "honeydew"}},
                 {"Calefacción", "Refrigeración", "Ventilación"}, "W");
  // One heated hour with the air 10 K above the outdoor temperature gives 10 degree-hours.
  EXPECT_EQ(r.paneles[2].titulo, "Calefacción (10 ºh)");
  compruebaPanel(r.paneles[2], {{"gradosCalefaccion", "skyblue"}}, {"Grados-hora"}, "ºH");

  // No heating power and every hour in band: no degree-hours, no ventilation heat, no markers.
  m.salidaCalculo[hora] = fila(0.0, 20.0, true);
  // With no hour out of band the marker series is left out altogether, not added empty, so four
  // series remain.
  EXPECT_EQ(m.figuraGrafica().paneles[0].eje.series.size(), 4u);
  const Figura sinCalefaccion = m.figuraRecuperacionCalor();
  EXPECT_EQ(sinCalefaccion.paneles[2].titulo, "Calefacción (0 ºh)");
  EXPECT_NE(sinCalefaccion.paneles[1].titulo.find("ventilacion0.00 kWh/m²)"), std::string::npos);
}

TEST_F(Graficas, SinCalcularOIncompletoEsUnErrorSinPNG) {
  CalculoISO52016h m;
  // A new model has no result rows. The demands are missing too, but the length of the series is
  // what gets reported.
  const std::string sinFilas = mensajeDe([&] { m.generaGrafica(carpeta / "g.png"); });
  EXPECT_NE(sinFilas.find("\"temperaturaOperativa\" tiene 0 valores y su eje horizontal 9504"), std::string::npos)
      << sinFilas;
  const std::string sinFilas2 = mensajeDe([&] { m.generaGraficaRecuperacionCalor(carpeta / "r.png"); });
  EXPECT_NE(sinFilas2.find("\"temperaturaAmbiente\" tiene 0 valores"), std::string::npos) << sinFilas2;

  // Rows that fit, but no demands: the title cannot be made.
  m.salidaCalculo.assign(9504, fila(0.0));
  // With 9504 rows the lengths agree, and the missing demand is the next obstacle.
  const std::string sinDemandas = mensajeDe([&] { m.generaGrafica(carpeta / "g.png"); });
  EXPECT_NE(sinDemandas.find("ddaBrutaCal sin valor"), std::string::npos) << sinDemandas;
  // A climate table of another length, then one without the outdoor column.
  m.ddaBrutaCal = 1.0;
  // With both demands set the title can be made, so the failure that follows comes from the
  // climate table.
  m.ddaBrutaRef = -1.0;
  m.tablaClimData = climaDe(std::vector<double>(9000, 5.0));
  EXPECT_NE(mensajeDe([&] { m.generaGrafica(carpeta / "g.png"); }).find("\"temperaturaExterior\" tiene 9000"),
            std::string::npos);
  m.tablaClimData = TablaClima(4);
  m.tablaClimData.anadirFila(std::vector<CeldaClima>(4));
  // The table has columns 0 to 3 only, so the plain plot cannot read the outdoor temperature in
  // column 5 either.
  EXPECT_NE(mensajeDe([&] { m.recuperadorDeCalor(carpeta / "p.png"); }).find("Tabla climática horaria, fila 0"),
            std::string::npos);
  // All the failed calls were given a path in this folder, and none of them may leave a partial
  // image there.
  EXPECT_TRUE(archivos().empty());
}

TEST_F(Graficas, PNGDelAnoConCadaSerieEnSuPanel) {
  // A copy, because the shared model is const and the output folder has to change; other tests
  // keep the original as it was.
  CalculoISO52016h m = pruebas::modeloCalculado();
  m.carpetaDiagnostico = carpeta;
  const auto color = [](const char* nombre) { return *graficos::colorWeb(nombre); };

  const auto ruta = m.generaGrafica();
  EXPECT_EQ(ruta, carpeta / "generaGrafica.png");
  const graficos::pruebas::ImagenPNG g(ruta);
  ASSERT_TRUE(g.valida());
  EXPECT_EQ(g.ancho(), 1600);
  EXPECT_EQ(g.alto(), 1000);
  // The drawing areas come from the same figure that was saved, so counting a colour inside one of
  // them tells which panel a series was drawn in.
  const auto a = graficos::areasPaneles(m.figuraGrafica());
  // The minimum only shows that a line was really drawn; the exact count depends on how the curve
  // falls on the pixels.
  EXPECT_GT(g.cuenta(color("limegreen"), a[0]), 200);
  EXPECT_GT(g.cuenta(color("silver"), a[0]), 200);
  EXPECT_GT(g.cuenta(color("coral"), a[1]), 200);
  EXPECT_GT(g.cuenta(color("cyan"), a[1]), 200);
  // Heating belongs to the lower panel, so none of its colour may appear among the temperatures.
  EXPECT_EQ(g.cuenta(color("coral"), a[0]), 0);

  const auto rutaR = m.generaGraficaRecuperacionCalor();
  EXPECT_EQ(rutaR, carpeta / "generaGraficaRecuperacionCalor.png");
  const graficos::pruebas::ImagenPNG r(rutaR);
  ASSERT_TRUE(r.valida());
  // Three panels need a taller image than the 1000 pixels of the two-panel chart.
  EXPECT_EQ(r.alto(), 1300);
  const auto b = graficos::areasPaneles(m.figuraRecuperacionCalor());
  EXPECT_GT(r.cuenta(color("lightcoral"), b[0]), 200);
  EXPECT_GT(r.cuenta(color("turquoise"), b[0]), 200);
  EXPECT_GT(r.cuenta(color("coral"), b[1]), 200);
  EXPECT_GT(r.cuenta(color("skyblue"), b[2]), 200);
  // Counts are not negative, so a zero sum means that neither of the upper panels has any of the
  // degree-hour colour.
  EXPECT_EQ(r.cuenta(color("skyblue"), b[0]) + r.cuenta(color("skyblue"), b[1]), 0);

  // The plain plot: the four series in the default colours, against the hour index.
  const auto rutaP = m.recuperadorDeCalor();
  const graficos::pruebas::ImagenPNG p(rutaP);
  ASSERT_TRUE(p.valida());
  const Figura f = m.figuraRecuperadorDeCalor();
  EXPECT_EQ(f.ejeX.tipo, graficos::TipoEjeX::numerico);
  for (const auto& s : f.paneles[0].eje.series) EXPECT_EQ(s.x.size(), 9504u) << s.nombre;
  const auto c = graficos::areasPaneles(f)[0];
  // Series k takes the default colour k, so finding the first four colours accounts for the four
  // series.
  for (std::size_t k = 0; k < 4; ++k) EXPECT_GT(p.cuenta(graficos::coloresPorDefecto()[k], c), 50) << k;
  // One file for each of the three charts, with nothing left beside them.
  EXPECT_EQ(archivos().size(), 3u);
}

TEST_F(Graficas, GraficaSimpleAntesDeCalcular) {
  CalculoISO52016h m;
  const Figura f = m.figuraRecuperadorDeCalor();
  // Unlike the charts on the time axis, the plain plot accepts lists of different lengths: before
  // a run one series is empty, another already has its 9504 values, and a valid image is still
  // written.
  ASSERT_EQ(f.paneles[0].eje.series.size(), 4u);
  EXPECT_TRUE(f.paneles[0].eje.series[1].y.empty());
  EXPECT_EQ(f.paneles[0].eje.series[2].y.size(), 9504u);
  EXPECT_EQ(m.recuperadorDeCalor(carpeta / "p.png"), carpeta / "p.png");
  EXPECT_TRUE(graficos::pruebas::ImagenPNG(carpeta / "p.png").valida());
}

}  // namespace
}  // namespace interfazTesk::iso52016
