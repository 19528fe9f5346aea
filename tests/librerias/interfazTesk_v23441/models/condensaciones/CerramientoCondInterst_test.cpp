// Interstitial condensation: pressures, layer sums, profiles, water balance and verdict.

#include "librerias/interfazTesk_v23441/models/condensaciones/CerramientoCondInterst.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "capasPrueba.h"
#include "comun/ErrorComplemento.h"

namespace interfazTesk {
namespace {

using comun::ErrorComplemento;
using comun::Valor;
using pruebas::capa;

// Describes an element in Burgos at the altitude of the capital with its climate data filled in,
// so that the tests vary little more than type and layers. Tests of later steps assign the
// pressure profiles by hand instead of computing them.
CerramientoCondInterst elemento(std::string tipo, std::vector<Valor> capas = {}) {
  return CerramientoCondInterst({.nombre = "Muro", .tipo = std::move(tipo), .zonaClimaticaInvierno = "D3",
                                 .higrometria = "higrometria3", .localidad = Valor("Burgos"),
                                 .provincia = Valor("Burgos"), .desnivelSobreCapitalProvincia = Valor(0.0),
                                 .nombreListadoCapas = std::vector<std::string>{"Sistema"},
                                 .listadoCapas = std::move(capas)});
}

// ---- Saturation and vapour pressure -------------------------------------------------------------

TEST(PresionesCondensacion, SaturacionYVapor) {
  // At 0 °C only the base of 610.5 Pa remains. The −5 °C case pins the separate curve for freezing
  // temperatures: the one for liquid water would give about 421 Pa, not 401.18.
  const auto e = elemento("Fachada");
  struct Caso {
    double temperatura, esperado;
  };
  for (const Caso& c : std::vector<Caso>{{0.0, 610.5}, {20.0, 2336.951143802342}, {10.0, 1227.309864896234},
                                         {-5.0, 401.1809813516554}}) {
    SCOPED_TRACE(c.temperatura);
    EXPECT_NEAR(e.presionDeSaturacion(c.temperatura), c.esperado, 1e-9);
  }
  // The defaults are 0 °C and 55 %: 610.5 × 0.55 = 335.775. At 20 °C it is 2336.951 × 0.55 =
  // 1285.323.
  EXPECT_DOUBLE_EQ(e.presionDeSaturacion(), 610.5);
  EXPECT_NEAR(e.presionDeVapor(), 335.775, 1e-9);
  EXPECT_NEAR(e.presionDeVapor(20.0, 0.55), 1285.3231290912881, 1e-9);
}

// Saturation pressures over water tabulated in EN ISO 13788 (611 Pa at 0 °C, 1228 Pa at 10 °C,
// 2337 Pa at 20 °C), met within 1 Pa.
TEST(PresionesCondensacion, ReferenciaExterna) {
  const auto e = elemento("Fachada");
  EXPECT_NEAR(e.presionDeSaturacion(0.0), 611.0, 1.0);
  EXPECT_NEAR(e.presionDeSaturacion(10.0), 1228.0, 1.0);
  EXPECT_NEAR(e.presionDeSaturacion(20.0), 2337.0, 1.0);
}

// ---- Layers -------------------------------------------------------------------------------------

TEST(CapasCondensacion, ConstructorConLosArgumentosObligatorios) {
  const CerramientoCondInterst e({.nombre = "M", .tipo = "Fachada", .zonaClimaticaInvierno = "D3",
                                  .higrometria = "higrometria3", .localidad = Valor("Burgos"),
                                  .provincia = Valor("Burgos"), .desnivelSobreCapitalProvincia = Valor(0.0)});
  EXPECT_EQ(std::get<std::string>(e.nombreListadoCapas), "");
  EXPECT_TRUE(e.listadoCapas.empty());
  EXPECT_FALSE(e.tieneBarreraVapor);
  // Ninguno marks a check not yet run, apart from any real verdict.
  EXPECT_EQ(e.cumpleCondInterst, VeredictoCondensacion::Ninguno);
  EXPECT_EQ(e.meses.front(), "Enero");
  EXPECT_EQ(e.meses.back(), "Diciembre");
}

// Floors are stored from the inside out while the calculation goes from exterior to interior, so
// only their order is turned. The last check makes sure that the stored list itself stays as it
// was.
TEST(CapasCondensacion, OrdenSoloInvertidoEnSuelos) {
  const std::vector<Valor> capas{capa("a", 0.1, 1.0, 1), capa("b", 0.1, 1.0, 1), capa("c", 0.1, 1.0, 1)};
  for (const std::string tipo : {"Fachada", "Cubierta", "Suelo"}) {
    SCOPED_TRACE(tipo);
    const auto e = elemento(tipo, capas);
    std::vector<std::string> nombres;
    for (const Valor& c : e.getListaMaterialesOrdenada()) nombres.push_back(c[0].texto());
    const std::vector<std::string> esperado =
        tipo == "Suelo" ? std::vector<std::string>{"c", "b", "a"} : std::vector<std::string>{"a", "b", "c"};
    EXPECT_EQ(nombres, esperado);
    EXPECT_EQ(e.listadoCapas.front()[0], Valor("a"));
  }
}

// R is Rse + Rsi plus thickness / conductivity of each layer: 0.04 + 0.13 + 0.2 / 0.5 = 0.57.
// Numbers held as text, with spaces or an exponent, must give the same result.
TEST(CapasCondensacion, ResistenciaTermica) {
  const auto e = elemento("Fachada");
  const std::vector<Valor> una{capa("a", 0.2, 0.5, 10)};
  const std::vector<Valor> deTexto{capa("a", Valor(" 0.2 "), Valor("5e-1"), 10)};
  EXPECT_DOUBLE_EQ(e.calculoR(), 0.0);
  EXPECT_DOUBLE_EQ(e.calculoR({.Rse = 0.04, .Rsi = 0.13}), 0.04 + 0.13);
  EXPECT_DOUBLE_EQ(e.calculoR({.Rse = 0.04, .Rsi = 0.13, .listaCapas = una}), 0.57);
  EXPECT_DOUBLE_EQ(e.calculoR({.Rse = 0.04, .Rsi = 0.13, .listaCapas = deTexto}), 0.57);
}

// S is thickness × μ, 0.01 × 999999 = 9999.99, until μ reaches 1 000 000. From there the layer
// counts as 1 000 000 whatever its thickness, where the plain product would give 10 000 for 0.01 m
// and 15 000 000 for the last case.
TEST(CapasCondensacion, EspesorEquivalente) {
  const auto e = elemento("Fachada");
  struct Caso {
    double espesor, mu, esperado;
  };
  for (const Caso& c : std::vector<Caso>{{0.01, 999999.0, 9999.99}, {0.01, 1000000.0, 1000000.0},
                                         {3.0, 5000000.0, 1000000.0}}) {
    SCOPED_TRACE(c.mu);
    const std::vector<Valor> capas{capa("a", c.espesor, 1.0, c.mu)};
    EXPECT_NEAR(e.calculoS({.listaCapas = capas}), c.esperado, 1e-9);
  }
  EXPECT_DOUBLE_EQ(e.calculoS(), 0.0);

  // Running sums from the exterior face: 1 × 1, then + 1 × 2, then + 0.5 × 6, one point more than
  // there are layers. An empty list still has the starting 0.
  const std::vector<Valor> tres{capa("a", 1.0, 1.0, 1.0), capa("b", 1.0, 1.0, 2.0), capa("c", 0.5, 1.0, Valor("6"))};
  const auto [S, total] = e.getDistribucionS(tres);
  EXPECT_EQ(S, (std::vector<double>{0.0, 1.0, 3.0, 6.0}));
  EXPECT_EQ(total, 6.0);
  const auto [S0, total0] = e.getDistribucionS({});
  EXPECT_EQ(S0, std::vector<double>{0.0});
  EXPECT_EQ(total0, 0.0);
}

// Positions are indices inside the layer: 0 the name, 1 the thickness, 2 the conductivity, 3 μ. A
// conductivity of zero is readable but gets its own message, since the resistance divides by it.
TEST(CapasCondensacion, CapasIlegiblesNombranCerramientoCapaYPosicion) {
  const auto e = elemento("Fachada");
  struct Caso {
    Valor capa;
    std::string mensaje;
  };
  const std::vector<Caso> casos{
      {capa("Ladrillo", Valor("abc"), 0.5, 10), "Cerramiento «Muro», capa «Ladrillo», posición 1"},
      {capa("Ladrillo", 0.2, Valor(), 10), "Cerramiento «Muro», capa «Ladrillo», posición 2"},
      {capa("Ladrillo", Valor("inf"), 0.5, 10), "posición 1"},
      {capa("Ladrillo", 0.2, 0.0, 10), "posición 2: la conductividad es nula"},
      {Valor::lista({Valor("Corta"), Valor(0.2)}), "capa «Corta», posición 2"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.mensaje);
    const std::vector<Valor> capas{c.capa};
    try {
      e.calculoR({.listaCapas = capas});
      ADD_FAILURE() << "no error";
    } catch (const ErrorComplemento& error) {
      EXPECT_NE(std::string(error.what()).find(c.mensaje), std::string::npos) << error.what();
    }
  }
  // Three items are enough for the resistance, which stops at position 2, but μ at position 3 is
  // missing.
  const std::vector<Valor> sinMu{Valor::lista({Valor("A"), Valor(0.2), Valor(0.5)})};
  EXPECT_THROW(e.calculoS({.listaCapas = sinMu}), ErrorComplemento);
}

// ---- Profiles -----------------------------------------------------------------------------------

// Two layers of thermal resistance 0.5 and 1.0 in stored order.
const std::vector<Valor> kDosCapas{capa("a", 0.5, 1.0, 4.0), capa("b", 1.0, 1.0, 0.5)};

// Each point takes the share of the total resistance that lies outside it, times 20 °C. The totals
// 1.67, 1.64 and 1.71 are 0.04 + 1.5 plus an interior resistance of 0.13, 0.10 or 0.17 by type.
// For the floor the turned order puts the layer of 1.0 first, hence 1.04.
TEST(PerfilesCondensacion, TemperaturasPorTipo) {
  struct Caso {
    std::string tipo;
    std::vector<double> esperado;
  };
  const std::vector<Caso> casos{
      {"Fachada", {0.04 / 1.67 * 20.0, 0.54 / 1.67 * 20.0, 20.0}},
      {"Cubierta", {0.04 / 1.64 * 20.0, 0.54 / 1.64 * 20.0, 20.0}},
      {"Suelo", {0.04 / 1.71 * 20.0, 1.04 / 1.71 * 20.0, 20.0}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    const Perfil t = elemento(c.tipo, kDosCapas).calculoDistribucionTemperaturas(20.0, 0.0);
    ASSERT_EQ(t.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) EXPECT_NEAR(t[k], c.esperado[k], 1e-12);
    // The last point is the interior temperature itself, not the surface value, which for the
    // façade would be 1.54 / 1.67 × 20 = 18.4.
    EXPECT_EQ(t[2], 20.0);
  }
  EXPECT_NEAR(elemento("Fachada", kDosCapas).calculoDistribucionTemperaturas()[0], 0.479041916167, 1e-9);
  EXPECT_NEAR(elemento("Cubierta", kDosCapas).calculoDistribucionTemperaturas()[1], 6.585365853658, 1e-9);
  EXPECT_NEAR(elemento("Suelo", kDosCapas).calculoDistribucionTemperaturas()[1], 12.163742690058, 1e-9);
  EXPECT_EQ(elemento("Fachada").calculoDistribucionTemperaturas(18.0, 3.0), Perfil{18.0});
}

TEST(PerfilesCondensacion, RectaDeVaporLimitadaASaturacion) {
  // S = 0, 2.0, 2.5.
  const auto e = elemento("Fachada", kDosCapas);
  // Saturation at 5000 Pa is out of reach, so the bare line shows: 549.45 + (1285.32 − 549.45) ×
  // 2.0 / 2.5 = 1138.146.
  const Perfil recta = e.calculoDistribucionPresionVapor({.presionesDeSaturacion = {5000.0, 5000.0, 5000.0}});
  ASSERT_EQ(recta.size(), 3u);
  EXPECT_DOUBLE_EQ(recta[0], 549.45);
  EXPECT_NEAR(recta[1], 1138.146, 1e-9);
  EXPECT_DOUBLE_EQ(recta[2], 1285.32);

  // Equal to saturation keeps the value; above it takes saturation; a short saturation list cuts.
  EXPECT_EQ(e.calculoDistribucionPresionVapor({.presionesDeSaturacion = {549.45, 1000.0}}),
            (Perfil{549.45, 1000.0}));
  // Without saturation values the profile is empty. Without layers the total S is 0, so no ratio
  // can be formed and the single point takes the interior pressure.
  EXPECT_TRUE(e.calculoDistribucionPresionVapor().empty());
  EXPECT_EQ(elemento("Fachada").calculoDistribucionPresionVapor({.presionesDeSaturacion = {9000.0}}),
            Perfil{1285.32});

  // 1000 against 900 gives false and an equal pair true; beyond the shorter list nothing is
  // compared.
  EXPECT_EQ(e.comparaPresiones({1000.0, 800.0}, {900.0, 800.0}), (std::vector<bool>{false, true}));
  EXPECT_EQ(e.comparaPresiones({1000.0, 800.0, 1.0}, {1000.0}), std::vector<bool>{true});
}

TEST(PerfilesCondensacion, DoceMesesPorCalculo) {
  auto e = elemento("Fachada", kDosCapas);
  e.calculoPresionesDeVapor();
  ASSERT_EQ(e.distribucionPresionesSaturacion.size(), 12u);
  ASSERT_EQ(e.distribucionPresionesVapor.size(), 12u);
  for (std::size_t m = 0; m < 12; ++m) {
    ASSERT_EQ(e.distribucionPresionesVapor[m].size(), 3u);
    for (std::size_t k = 0; k < 3; ++k)
      EXPECT_LE(e.distribucionPresionesVapor[m][k], e.distribucionPresionesSaturacion[m][k]);
  }
  // Burgos in January, 2.6 °C and 86 %: the exterior vapour pressure at point 0 unless saturated.
  EXPECT_NEAR(e.distribucionPresionesSaturacion[0][2], e.presionDeSaturacion(20.0), 1e-9);
  // Point 2 is the interior face, at 20 °C and 55 %: 1285.32 Pa lies far under its saturation of
  // 2336.95, so the limit leaves it alone.
  EXPECT_NEAR(e.distribucionPresionesVapor[0][2], e.presionDeVapor(20.0, 0.55), 1e-9);
  e.calculoPresionesDeVapor();
  // This step appends its twelve months and clears nothing, so whoever calls it twice must empty
  // the lists in between.
  EXPECT_EQ(e.distribucionPresionesSaturacion.size(), 24u);
}

// ---- Cycle start --------------------------------------------------------------------------------

TEST(BalanceCondensacion, MesDeInicio) {
  // The cycle need not start at the first condensing month of the calendar: January and November
  // start in November, so that winter is not cut at the year's end, and March, August and December
  // start in August. With no condensing month the order stays and ordenaMeses returns false.
  struct Caso {
    std::vector<int> mesesConCondensacion;
    std::string primerMes;
    int posicion;  // of the first month in January-first order
  };
  const std::vector<Caso> casos{{{0, 10}, "Noviembre", 10}, {{6}, "Julio", 6}, {{2, 7, 11}, "Agosto", 7},
                                {{0}, "Enero", 0},          {{}, "Enero", 0}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.primerMes);
    auto e = elemento("Fachada", kDosCapas);
    for (int m = 0; m < 12; ++m) {
      const bool condensa = std::find(c.mesesConCondensacion.begin(), c.mesesConCondensacion.end(), m) !=
                            c.mesesConCondensacion.end();
      // The first values, 600 + m and 500 + m, carry the month's number and so show after the turn
      // which month stands where. Condensation is set at point 1, where vapour equals the
      // saturation of 1000.
      e.distribucionPresionesSaturacion.push_back({600.0 + m, 1000.0, 2000.0});
      e.distribucionPresionesVapor.push_back({500.0 + m, condensa ? 1000.0 : 900.0, 1200.0});
    }
    EXPECT_EQ(e.ordenaMeses(), !c.mesesConCondensacion.empty());
    EXPECT_EQ(e.meses.front(), c.primerMes);
    // The three lists turn together.
    EXPECT_EQ(e.distribucionPresionesSaturacion[0][0], 600.0 + c.posicion);
    EXPECT_EQ(e.distribucionPresionesVapor[0][0], 500.0 + c.posicion);
    // January ends up at 12 − posicion: a start in November (10) puts it at index 2. For posicion
    // 0 that would be 12, past the end, hence index 0.
    EXPECT_EQ(e.distribucionPresionesVapor[12 - c.posicion == 12 ? 0 : 12 - c.posicion][0], 500.0);
  }
}

// ---- Water balance ------------------------------------------------------------------------------

// Two layers with S = 0, 1.0, 3.0.
const std::vector<Valor> kCapasBalance{capa("a", 1.0, 1.0, 1.0), capa("b", 1.0, 1.0, 2.0)};

// Month one, point 1: inflow (1400 − 700) / 2 less outflow (700 − 500) / 1 is 150, and 150 ×
// 5.184e-4 = 0.07776. In month two vapour is under saturation, but the held water keeps the point
// at 1100: (1300 − 1100) / 2 − (1100 − 600) / 1 = −400, or −0.20736. That is more than is held, so
// the sum stops at 0.
TEST(BalanceCondensacion, CondensaYSeEvapora) {
  auto e = elemento("Fachada", kCapasBalance);
  e.distribucionPresionesVapor = {{500.0, 700.0, 1400.0}, {600.0, 900.0, 1300.0}};
  e.distribucionPresionesSaturacion = {{600.0, 700.0, 2300.0}, {900.0, 1100.0, 2300.0}};
  const PerfilesMensuales G = e.calculoCantidadCondensada();
  EXPECT_EQ(G, (PerfilesMensuales{{0.0, 0.07776}, {0.0, -0.20736}}));
  EXPECT_EQ(e.distribucionCondensadoAcumulado, (PerfilesMensuales{{0.0, 0.07776}, {0.0, 0.0}}));
  // The wet point of the second month is raised to saturation in the stored profile.
  EXPECT_EQ(e.distribucionPresionesVapor[1], (Perfil{600.0, 1100.0, 1300.0}));
}

// With each μ at 0, S does not grow and no gradient can be formed, so a fixed 99 enters each wet
// point. In month two points 0 and 1 are under saturation but hold water from month one, and gain
// 99 again: 198.
TEST(BalanceCondensacion, SinResistenciaAlVaporEntraNoventaYNueve) {
  auto e = elemento("Fachada", {capa("a", 0.1, 1.0, 0.0), capa("b", 0.1, 1.0, 0.0), capa("c", 0.1, 1.0, 0.0)});
  e.distribucionPresionesVapor = {{700.0, 800.0, 900.0, 1200.0}, {700.0, 800.0, 900.0, 1200.0}};
  e.distribucionPresionesSaturacion = {{700.0, 800.0, 1000.0, 2300.0}, {900.0, 900.0, 1000.0, 2300.0}};
  const PerfilesMensuales G = e.calculoCantidadCondensada();
  EXPECT_EQ(G, (PerfilesMensuales{{99.0, 99.0, 0.0}, {99.0, 99.0, 0.0}}));
  EXPECT_EQ(e.distribucionCondensadoAcumulado.back(), (Perfil{198.0, 198.0, 0.0}));
}

// The total S is above 0 here, but a condensing point lacks resistance towards one side. Point 0
// and the interior face have no neighbour there, and in the middle case S = 0, 1, 1, 2 puts two
// planes at the same place. The error names the month instead of letting a division by zero into
// the balance.
TEST(BalanceCondensacion, PlanoSinResistenciaHastaSuVecinoEsUnErrorClaro) {
  struct Caso {
    std::string nombre;
    std::vector<Valor> capas;
    Perfil pv, ps;
    std::string mensaje;
  };
  const std::vector<Caso> casos{
      {"punto 0 saturado", kCapasBalance, {600.0, 700.0, 1400.0}, {600.0, 900.0, 2300.0}, "mes Enero"},
      {"capa sin resistencia entre planos",
       {capa("a", 1.0, 1.0, 1.0), capa("b", 1.0, 1.0, 0.0), capa("c", 1.0, 1.0, 1.0)},
       {500.0, 700.0, 700.0, 1400.0},
       {600.0, 700.0, 700.0, 2300.0},
       "Cerramiento «Muro», mes Enero"},
      {"cara interior saturada", kCapasBalance, {500.0, 800.0, 2300.0}, {600.0, 900.0, 2300.0}, "mes Enero"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto e = elemento("Fachada", c.capas);
    e.distribucionPresionesVapor = {c.pv};
    e.distribucionPresionesSaturacion = {c.ps};
    try {
      e.calculoCantidadCondensada();
      ADD_FAILURE() << "no error";
    } catch (const ErrorComplemento& error) {
      EXPECT_NE(std::string(error.what()).find(c.mensaje), std::string::npos) << error.what();
    }
  }
}

// ---- Verdict ------------------------------------------------------------------------------------

TEST(VeredictoCondensacion, DatosDeCapasQueFaltan) {
  // A vapour barrier complies even without layers. Without barrier, an empty list is missing data
  // and also sets the list name to «-». A layer short of an item, or whose μ is zero or no number,
  // is missing data too, while μ as the text 25 is accepted.
  struct Caso {
    std::string nombre;
    std::vector<Valor> capas;
    bool barrera;
    VeredictoCondensacion esperado;
    std::string nombreListado;
  };
  // Drops the last item of a complete layer. μ, at position 3, is still there, so the item count
  // alone makes the layer unusable.
  Valor ochoItems = capa("a", 0.1, 1.0, 10);
  ochoItems.elementosLista().pop_back();
  const std::vector<Caso> casos{
      {"barrera sin capas", {}, true, VeredictoCondensacion::Cumple, "Sistema"},
      {"sin capas", {}, false, VeredictoCondensacion::FaltanDatos, "-"},
      {"ocho elementos", {ochoItems}, false, VeredictoCondensacion::FaltanDatos, "Sistema"},
      {"mu vacío", {capa("a", 0.1, 1.0, Valor(""))}, false, VeredictoCondensacion::FaltanDatos, "Sistema"},
      {"mu no numérico", {capa("a", 0.1, 1.0, Valor("x"))}, false, VeredictoCondensacion::FaltanDatos, "Sistema"},
      {"mu nulo", {capa("a", 0.1, 1.0, Valor(0))}, false, VeredictoCondensacion::FaltanDatos, "Sistema"},
      {"material sin datos del programa", {capa("a", 0.1, 1.0, 10), Valor()}, false,
       VeredictoCondensacion::FaltanDatos, "Sistema"},
      {"mu en texto", {capa("a", 0.1, 1.0, Valor("25"))}, false, VeredictoCondensacion::Cumple, "Sistema"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto e = elemento("Fachada", c.capas);
    e.tieneBarreraVapor = c.barrera;
    e.calculoCumpleCondInterst();
    EXPECT_EQ(e.cumpleCondInterst, c.esperado);
    const auto* nombres = std::get_if<std::vector<std::string>>(&e.nombreListadoCapas);
    EXPECT_EQ(nombres ? nombres->front() : std::get<std::string>(e.nombreListadoCapas), c.nombreListado);
    // Stopped before computing: no profile.
    EXPECT_EQ(e.distribucionPresionesVapor.empty(), c.esperado != VeredictoCondensacion::Cumple || c.barrera);
  }
  // A factor that is no finite number is no missing datum: it is refused, naming element, layer and μ.
  for (const char* mu : {"inf", "nan", "1e400"}) {
    // 1e400 is well formed but too large for a double, so it is refused like inf.
    auto e = elemento("Fachada", {capa("a", 0.1, 1.0, Valor(mu))});
    try {
      e.calculoCumpleCondInterst();
      ADD_FAILURE() << mu;
    } catch (const ErrorComplemento& error) {
      EXPECT_NE(std::string(error.what()).find("Cerramiento «Muro», capa 1 («a»), μ: no es un número finito"),
                std::string::npos)
          << error.what();
    }
  }
}

// Nothing condenses in this single layer, so the months keep their calendar order. Each month
// holds one 0, the layer's single entry, not one for each face.
TEST(VeredictoCondensacion, SinCondensacionCumpleConDoceMesesACero) {
  auto e = elemento("Fachada", {capa("Ladrillo", 0.24, 0.8, 10.0)});
  e.calculoCumpleCondInterst();
  EXPECT_EQ(e.cumpleCondInterst, VeredictoCondensacion::Cumple);
  EXPECT_EQ(e.meses.front(), "Enero");
  EXPECT_EQ(e.distribucionCondensaciones, PerfilesMensuales(12, Perfil{0.0}));
  EXPECT_EQ(e.distribucionCondensadoAcumulado, PerfilesMensuales(12, Perfil{0.0}));
}

TEST(VeredictoCondensacion, SegundaEjecucionEmpiezaDeCero) {
  // An insulated wall with a tight outer skin condenses in winter in Burgos.
  auto e = elemento("Fachada", {capa("Revoco", 0.02, 1.0, 1000.0), capa("Aislante", 0.06, 0.035, 1.0),
                                capa("Yeso", 0.015, 0.3, 6.0)});
  e.calculoCumpleCondInterst();
  // The first run has turned the months and filled the lists. Without a reset, the second would
  // append to the twelve profiles already there and turn an order already turned.
  const auto meses = e.meses;
  const auto acumulado = e.distribucionCondensadoAcumulado;
  const auto vapor = e.distribucionPresionesVapor;
  // If the months had not been turned, a missing reset of their order would go unseen below.
  ASSERT_NE(meses.front(), "Enero");
  e.calculoCumpleCondInterst();
  EXPECT_EQ(e.meses, meses);
  EXPECT_EQ(e.distribucionCondensadoAcumulado, acumulado);
  EXPECT_EQ(e.distribucionPresionesVapor, vapor);
  EXPECT_EQ(e.distribucionCondensaciones.size(), 12u);
}

// The verdict leaves as nothing, a boolean or the text «faltanDatos», so a reader must look at the
// type before taking it as true or false.
TEST(VeredictoCondensacion, ComoValor) {
  EXPECT_TRUE(comoValor(VeredictoCondensacion::Ninguno).esNada());
  EXPECT_EQ(comoValor(VeredictoCondensacion::Cumple), Valor(true));
  EXPECT_TRUE(comoValor(VeredictoCondensacion::Cumple).esBooleano());
  EXPECT_TRUE(comoValor(VeredictoCondensacion::NoCumple).esBooleano());
  EXPECT_EQ(comoValor(VeredictoCondensacion::NoCumple), Valor(false));
  EXPECT_EQ(comoValor(VeredictoCondensacion::FaltanDatos), Valor("faltanDatos"));
}

}  // namespace
}  // namespace interfazTesk
