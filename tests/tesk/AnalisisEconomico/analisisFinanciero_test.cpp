/*
 * Checks the cash-flow calculation and the three figures for judging an investment, van, tir and
 * payBack, against results that can be worked out by hand. The flows are tested directly as a
 * vector whose index is the year, with the investment as a negative entry at year 0. The expected
 * van and tir follow from discounting such yearly flows. Inputs that give no answer are covered
 * too: some come back as a marker value, others throw.
 */
#include "tesk/AnalisisEconomico/analisisFinanciero.h"

#include <gtest/gtest.h>

#include "comun/ErrorComplemento.h"
#include "tesk/funcionesFinancieras.h"

namespace tesk::AnalisisEconomico {
namespace {

using comun::Valor;

// Worked by hand: flows −1000, then 140 a year for ten years.
TEST(AnalisisFinanciero, UnaMedidaSinIncremento) {
  EXPECT_NEAR(van({.inversionInicial = {1000.0},
                   .costesMantenimientoAnual = 10.0,
                   .vidaUtil = {10.0},
                   .ahorroEconomicoAnual = 150.0,
                   .tasaRetornoInversion = 0.03}),
              194.23, 0.005);
  const Valor t = tir({.arrayInversionInicial = {1000.0},
                       .ahorroEconomicoAnual = 150.0,
                       .arrayCostesMantenimientoAnual = {10.0},
                       .arrayVidaUtil = {10.0}});
  // The result is a Valor that may hold no number, so its kind is asserted before numero() reads
  // it.
  ASSERT_TRUE(t.esNumero());
  EXPECT_NEAR(t.numero(), 0.06637, 0.000005);
  const Valor p = payBack({.inversionInicial = {1000.0},
                           .costesMantenimientoAnual = 10.0,
                           .vidaUtil = {10.0},
                           .ahorroEconomicoAnual = 150.0});
  ASSERT_TRUE(p.esNumero());
  // 1000 / 140 = 7.142857 years, which lies within 0.005 of 7.14.
  EXPECT_NEAR(p.numero(), 7.14, 0.005);
}

// The increment starts with the second year: 600, then 600 × 1.1 = 660. A life of 2.7 years yields
// only two yearly flows, each 50 − 5 = 45.
TEST(AnalisisFinanciero, FlujosConIncrementoYReposicion) {
  const struct {
    const char* caso;
    std::vector<double> inversiones, vidas;
    double mantenimiento, ahorro, incremento;
    std::vector<double> flujos;
  } casos[] = {
      {"incremento", {1000.0}, {2.0}, 0.0, 600.0, 0.1, {-1000.0, 600.0, 660.0}},
      // The two-year measure is bought again at year 2, not at year 4 (the end).
      {"reposición", {1000.0, 200.0}, {4.0, 2.0}, 0.0, 500.0, 0.0, {-1200.0, 500.0, 300.0, 500.0, 500.0}},
      {"vida partida", {100.0}, {2.7}, 5.0, 50.0, 0.0, {-100.0, 45.0, 45.0}},
  };
  for (const auto& c : casos) {
    const auto f = flujosDeCaja(c.inversiones, c.mantenimiento, c.vidas, c.ahorro, c.incremento);
    // A wrong length must stop the test here, because the loop below indexes both vectors by f's
    // size.
    ASSERT_EQ(f.size(), c.flujos.size()) << c.caso;
    for (std::size_t t = 0; t < f.size(); ++t) EXPECT_NEAR(f[t], c.flujos[t], 1e-9) << c.caso << " año " << t;
  }
  // Price growth and discount rate are both 0.1, so each year contributes 545.45 and the result is
  // about 90.91.
  EXPECT_NEAR(van({.inversionInicial = {1000.0},
                   .vidaUtil = {2.0},
                   .ahorroEconomicoAnual = 600.0,
                   .tasaRetornoInversion = 0.1,
                   .tasaIncrementoPrecioEnergia = 0.1}),
              -1000.0 + 600.0 / 1.1 + 660.0 / 1.21, 1e-9);
  // With a single year, 1000 × (1 + t) = 1100 gives t = 0.1 exactly.
  const Valor t = tir({.arrayInversionInicial = {1000.0}, .ahorroEconomicoAnual = 1100.0, .arrayVidaUtil = {1.0}});
  EXPECT_NEAR(t.numero(), 0.1, 1e-9);
}

// The two functions signal "no answer" differently: payBack returns the text "-", tir an empty
// value. A saving of 10 against maintenance of 10 is the boundary case, with a net flow of zero.
TEST(AnalisisFinanciero, SinRetornoNiRaiz) {
  // Saving no greater than maintenance: no payback.
  for (const double ahorro : {10.0, 5.0})
    EXPECT_EQ(payBack({.inversionInicial = {1000.0},
                       .costesMantenimientoAnual = 10.0,
                       .vidaUtil = {10.0},
                       .ahorroEconomicoAnual = ahorro}),
              Valor("-"));
  // Every flow negative: the present value is never zero.
  EXPECT_TRUE(tir({.arrayInversionInicial = {1000.0},
                   .ahorroEconomicoAnual = 5.0,
                   .arrayCostesMantenimientoAnual = {10.0},
                   .arrayVidaUtil = {10.0}})
                  .esNada());
}

// A life of 0.5 holds no whole year, and two investments with one life cannot be paired; both
// throw.
TEST(AnalisisFinanciero, VidasQueNoSirven) {
  EXPECT_THROW(flujosDeCaja({100.0}, 0.0, {0.5}, 10.0, 0.0), comun::ErrorComplemento);
  EXPECT_THROW(flujosDeCaja({100.0, 50.0}, 0.0, {10.0}, 10.0, 0.0), comun::ErrorComplemento);
}

}  // namespace
}  // namespace tesk::AnalisisEconomico
