/*
 * Checks the hourly solution of the zone at three levels: the humid-air formulas, a single hour
 * solved by resuelveHora, and the whole year run by calcula. The object is first filled with the
 * synthetic tables of llenaHorario; single-hour tests then pass the previous node temperatures by
 * hand, while the loop carries them from one hour to the next. Results are checked against
 * independent quantities, such as a heat balance, the set points or a fresh object, more than
 * against stored figures. After a building property changes, inicializaParametrosCalculados has to
 * run before the next calcula.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "horarioPrueba.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/CalculoISO52016h.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/MatA.h"

namespace interfazTesk::iso52016 {
namespace {

using comun::ErrorComplemento;
using Hora = CalculoISO52016h::Hora;

TEST(AireHumedo, PresionDeSaturacionYHumedadAbsoluta) {
  EXPECT_EQ(CalculoISO52016h::presionSaturacionInterior(0.0), 611.2);
  const double p20 = CalculoISO52016h::presionSaturacionInterior(20.0);
  // The exponent is 17.62 * 20 / (243.12 + 20), that is 352.4 / 263.12, which gives about 2333 Pa.
  EXPECT_DOUBLE_EQ(p20, 611.2 * std::exp(352.4 / 263.12));
  struct Caso {
    double humedadRelativa, esperado;
  };
  // For 40 % the vapour pressure is about 933 Pa, and 0.622 * 933 / (101325 - 933) gives 0.00578
  // kg of water per kg of dry air.
  for (const auto& c : {Caso{40.0, 0.0057808}, Caso{75.0, 0.0109279}, Caso{0.0, 0.0}})
    EXPECT_NEAR(CalculoISO52016h::humedadAbsoluta(c.humedadRelativa, p20, 101325.0), c.esperado, 5e-8);
  // The vapour pressure equals the total pressure here, so the denominator is 0.
  EXPECT_THROW(CalculoISO52016h::humedadAbsoluta(100.0, 101325.0, 101325.0), ErrorComplemento);
  // At -243.12 the denominator of the exponent is 0; below it the exponent turns positive and the
  // pressure would grow without meaning. Both are refused.
  EXPECT_THROW(CalculoISO52016h::presionSaturacionInterior(-243.12), ErrorComplemento);
  EXPECT_THROW(CalculoISO52016h::presionSaturacionInterior(-245.0), ErrorComplemento);
}

// Solves one hour in isolation, from a zone at 20 degrees in all its nodes. Tests vary the set
// points, the maximum power or the control mode and look at the trial solutions and the power
// kept.
class HoraTest : public ::testing::Test {
protected:
  void SetUp() override {
    pruebas::llenaHorario(m);
    // Node count and offsets are computed here because these tests call resuelveHora directly,
    // without calcula. The two vectors below take their size from Rn.
    std::tie(m.Rn, m.PlnSum) = CalculoISO52016h::getRango(m.Pln);
    previas = Eigen::VectorXd::Constant(m.Rn, 20.0);
    temperaturas.resize(m.Rn);
  }

  // Noon of 1 January with the given set points.
  CalculoISO52016h::ResultadoHora hora(double TH, double TC) {
    const int paso = 744 + 12;
    return m.resuelveHora({.paso = paso, .mes = 1, .temperaturaExterior = m.tablaClimData(paso, 5),
                           .cargasInternas = m.cargasInternas[paso], .H_ve = m.hVE[paso],
                           .consignaCalefaccion = TH, .consignaRefrigeracion = TC},
                          previas, temperaturas);
  }
  // Reads the temperature the thermostat acts on; a control name that is neither air nor radiant
  // falls back to the operative one. k is the column of the trial: 0 without power, 1 with the
  // maximum power.
  double controlada(const CalculoISO52016h::ResultadoHora& r, int k) const {
    if (m.controlTermostato == "Temperatura ambiente") return r.aire[k];
    if (m.controlTermostato == "Temperatura radiante") return r.radiante[k];
    return r.operativa[k];
  }

  CalculoISO52016h m;
  Eigen::VectorXd previas, temperaturas;
};

TEST_F(HoraTest, SistemasEncendidosPorConsigna) {
  struct Caso {
    double TH, TC;
    int ensayos;
  };
  // One trial without power is always solved, and each system that is on adds another. Heating is
  // on above a set point of 0, cooling is on at 995 and off at 995.5, so {0.01, 995.0} takes
  // three.
  const Caso casos[] = {{0.0, 999.0, 1}, {0.0, 995.0, 2}, {0.0, 995.5, 1}, {-1.0, 995.5, 1},
                        {0.01, 995.5, 2}, {0.01, 995.0, 3}};
  for (const auto& c : casos) {
    const auto r = hora(c.TH, c.TC);
    EXPECT_EQ(r.ensayos, c.ensayos) << c.TH << " " << c.TC;
    // An hour without power returns a whole 0, which is kept distinct from a computed 0.0.
    EXPECT_TRUE(r.potencia.entero);
    EXPECT_EQ(r.potencia.valor, 0.0);
    EXPECT_EQ(r.columna, 0);
  }
  // With no heating power available, a set point of 20 does not add a trial.
  m.Phi_H_nd_max = 0.0;
  EXPECT_EQ(hora(20.0, 999.0).ensayos, 1);
}

TEST_F(HoraTest, PotenciaExactaOMaximaSegunElControl) {
  struct Caso {
    double fraccion;  // of the way from the free-floating to the maximum-power temperature
    double potencia;
    int columna;
  };
  // The zone is linear in the power, so half of the temperature rise needs half of 12000 W. A set
  // point at twice the rise is out of reach: the power stays at the maximum and column 1 is kept.
  const Caso calefaccion[] = {{0.5, 6000.0, 0}, {2.0, 12000.0, 1}};
  const Caso refrigeracion[] = {{0.5, -2500.0, 0}, {2.0, -5000.0, 1}};
  for (const char* control : {"Temperatura operativa", "Temperatura ambiente", "Temperatura radiante", "otro"}) {
    SCOPED_TRACE(control);
    m.controlTermostato = control;
    // A set point of 1000 cannot be reached, which forces the maximum power and leaves both
    // reference temperatures in the result, column 0 free-floating and column 1 at full power.
    const auto maxH = hora(1000.0, 999.0);
    ASSERT_EQ(maxH.columna, 1);
    ASSERT_EQ(maxH.potencia.valor, 12000.0);
    const double libre = controlada(maxH, 0), conMaxima = controlada(maxH, 1);
    for (const auto& c : calefaccion) {
      const double TH = libre + c.fraccion * (conMaxima - libre);
      const auto r = hora(TH, 999.0);
      EXPECT_NEAR(r.potencia.valor, c.potencia, 1e-8);
      EXPECT_FALSE(r.potencia.entero);
      EXPECT_EQ(r.columna, c.columna);
      if (c.columna == 0) {
        // After an exact power, column 0 holds the hour solved again with that power, so it must
        // match the set point and no longer the free-floating value.
        EXPECT_NEAR(controlada(r, 0), TH, 1e-9);
      }
    }
    // The same for cooling: 0.0 keeps heating off and -1000 demands all of the -5000 W.
    const auto maxC = hora(0.0, -1000.0);
    ASSERT_EQ(maxC.potencia.valor, -5000.0);
    const double libreC = controlada(maxC, 0), conMaximaC = controlada(maxC, 1);
    for (const auto& c : refrigeracion) {
      const double TC = libreC + c.fraccion * (conMaximaC - libreC);
      const auto r = hora(0.0, TC);
      EXPECT_NEAR(r.potencia.valor, c.potencia, 1e-8);
      EXPECT_EQ(r.columna, c.columna);
      if (c.columna == 0) {
        EXPECT_NEAR(controlada(r, 0), TC, 1e-9);
      }
    }
    // Exactly at a set point: no power.
    const auto enConsigna = hora(libre, 999.0);
    EXPECT_TRUE(enConsigna.potencia.entero);
    // Heating comes first when the set points cross.
    EXPECT_GT(hora(libre + 1.0, libre - 1.0).potencia.valor, 0.0);
  }
}

// A maximum heating power too small to move the controlled temperature: no division by zero, the
// hour is re-solved with 0.0 (as cooling does).
TEST_F(HoraTest, CalefaccionSinEfectoNoDivide) {
  // The rise caused by this power is lost in rounding, so the temperatures with and without it are
  // equal and the interpolation would divide by 0.
  m.Phi_H_nd_max = 1e-300;
  const auto r = hora(30.0, 999.0);
  EXPECT_EQ(r.potencia.valor, 0.0);
  // Distinguishes this hour from one without demand: the power was computed as 0.0 and is not the
  // whole 0.
  EXPECT_FALSE(r.potencia.entero);
  EXPECT_EQ(r.columna, 0);
  EXPECT_TRUE(temperaturas.allFinite());
}

TEST_F(HoraTest, TemperaturasDeLaSolucionRetenida) {
  const auto r = hora(1000.0, 999.0);
  double suma = 0.0;
  // Node 0 is the air and each element's nodes follow from its outer face to its inner one, so
  // PlnSum[e] + Pln[e] is the inner surface. The radiant temperature is the mean of those surfaces
  // weighted by area.
  for (int e = 0; e < m.Eln; ++e) suma += m.A_eli[e] * temperaturas[m.PlnSum[e] + m.Pln[e]];
  EXPECT_NEAR(r.aire[1], temperaturas[0], 1e-12);
  EXPECT_NEAR(r.radiante[1], suma / m.A_eli_tot, 1e-12);
  EXPECT_DOUBLE_EQ(r.operativa[1], 0.5 * r.aire[1] + 0.5 * r.radiante[1]);
}

// Heat balance of the whole zone in one hour: delivered power + gains = losses + stored heat.
double residuoEnergia(const CalculoISO52016h& m, const Hora& h, const Eigen::VectorXd& previas,
                      const Eigen::VectorXd& t, double potencia, double& escala) {
  const double te = h.temperaturaExterior;
  double ganancias = potencia + h.cargasInternas, perdidas = (m.H_tb + h.H_ve) * (t[0] - te);
  double almacenado = m.C_int * (t[0] - previas[0]) / m.Dtime;
  // Sums the magnitudes of the terms, so the residual can be judged relative to the heat that
  // moves in the hour and not in absolute watts.
  escala = std::abs(potencia) + std::abs(h.cargasInternas) + std::abs(perdidas) + std::abs(almacenado);
  int n = 0;
  for (int e = 0; e < m.Eln; ++e) {
    const double I = m.tablaRadiacionIncidente[e][h.paso];
    // Sun enters the zone only through the elements marked W; what the outer layer absorbs is
    // added below for all elements.
    if (m.TypeSub_eli[e] == "W") ganancias += m.tau_sol_eli[e] * m.A_eli[e] * I * m.modificacionTauSol[e][h.paso];
    ganancias += m.A_eli[e] * m.a_sol_pli_eli[0][e] * I;
    // n still points at the last node of the previous element, so n + 1 is the outer node. It has
    // to be read before the inner loop advances n.
    const double exterior = t[n + 1];
    double perdida = 0.0;
    if (m.Type_eli[e] == "EXT")
      perdida = m.A_eli[e] * ((m.h_ce_eli[e] + m.h_re_eli[e]) * (exterior - te) +
                              m.F_sk_eli[e] * m.h_re_eli[e] * m.Delta_Theta_er);
    // Ground elements lose heat towards the ground temperature of the month, with mes counted from
    // 1. An element that is neither EXT nor GR has no loss outside the zone.
    if (m.Type_eli[e] == "GR") perdida = m.A_eli[e] * (exterior - m.Theta_gr_ve[h.mes - 1]) / m.R_gr_ve;
    perdidas += perdida;
    escala += std::abs(perdida);
    for (int p = 0; p < m.Pln[e]; ++p) {
      ++n;
      const double q = m.A_eli[e] * m.kappa_pli_eli[p][e] * (t[n] - previas[n]) / m.Dtime;
      almacenado += q;
      escala += std::abs(q);
    }
  }
  escala += std::abs(ganancias);
  return ganancias - perdidas - almacenado;
}

// The demonstration ground, and the nearly rigid ground layers the project's driver sets.
TEST(BucleHorario, BalanceDeEnergiaCadaHoraYFilasDelBucle) {
  // 0.0 is a marker that keeps the demonstration values, not a resistance of zero; the second pass
  // makes the system much stiffer.
  for (const double resistenciaTerreno : {0.0, 1e-6}) {
  SCOPED_TRACE(resistenciaTerreno);
  CalculoISO52016h m;
  if (resistenciaTerreno > 0.0) {
    m.R_gr_ve = m.R_gr = resistenciaTerreno;
    // Refreshes the values derived from the resistances before the run uses them.
    m.inicializaParametrosCalculados();
  }
  pruebas::llenaHorario(m);
  m.calcula();
  ASSERT_EQ(m.salidaCalculo.size(), 9504u);

  // Repeats the run from outside with the same start of 20 degrees. The equality asserted below is
  // exact, so both sequences must solve each hour with identical inputs.
  Eigen::VectorXd previas = Eigen::VectorXd::Constant(m.Rn, 20.0), t(m.Rn);
  double peor = 0.0;
  int horasConPotencia = 0;
  for (int i = 0; i < m.ultimoPaso; ++i) {
    const Hora h{.paso = i, .mes = static_cast<int>(m.tablaClimData(i, 2)),
                 .temperaturaExterior = m.tablaClimData(i, 5), .cargasInternas = m.cargasInternas[i],
                 .H_ve = m.hVE[i], .consignaCalefaccion = m.termostatos[i][0],
                 .consignaRefrigeracion = m.termostatos[i][1]};
    const auto r = m.resuelveHora(h, previas, t);
    double escala = 0.0;
    peor = std::max(peor, std::abs(residuoEnergia(m, h, previas, t, r.potencia.valor, escala)) / escala);
    // Counts hours with heating or cooling, so that the balance is known to have been tested with
    // power and not only in free-floating hours.
    horasConPotencia += r.potencia.valor != 0.0;
    const auto& fila = m.salidaCalculo[i];
    ASSERT_EQ(fila.temperaturaAire, t[0]) << i;
    ASSERT_EQ(fila.potencia.valor, r.potencia.valor) << i;
    // The solved temperatures become the starting state of the next hour; without this each hour
    // would start from 20 degrees again.
    previas = t;
  }
  EXPECT_LT(peor, 1e-6);
  EXPECT_GT(horasConPotencia, 1000);
  RecordProperty(resistenciaTerreno > 0.0 ? "residuoTerrenoRigido" : "residuo", comun::formato::textoFlotante(peor));
  }
}

TEST(BucleHorario, FilasYDemandasDelAno) {
  CalculoISO52016h m;
  pruebas::llenaHorario(m);
  // Set after the tables are filled, so the gains keep the original area while the demands, given
  // per unit of area, become those of the whole zone.
  m.A_use = 1.0;
  m.calcula();
  const auto& filas = m.salidaCalculo;
  // Rows number their step from 1, one more than their index.
  EXPECT_EQ(filas[0].paso, 1);
  EXPECT_EQ(filas[744].paso, 745);
  EXPECT_EQ(filas.back().paso, 9504);
  double calefaccion = 0.0, refrigeracion = 0.0;
  for (std::size_t i = 0; i < filas.size(); ++i) {
    const auto& f = filas[i];
    EXPECT_TRUE(f.calculado);
    ASSERT_GT(f.humedadMaxima, f.humedadMinima);
    EXPECT_DOUBLE_EQ(f.temperaturaOperativa, 0.5 * f.temperaturaAire + 0.5 * f.temperaturaRadiante);
    if (f.potencia.entero) {
      EXPECT_EQ(f.potencia.valor, 0.0);
    }
    // An exact power holds the operative temperature at the set point.
    const double p = f.potencia.valor;
    // Strictly between 0 and the maximum, the power was interpolated and must hit the set point;
    // at the maximum the zone may stay short of it.
    if (p > 0.0 && p < m.Phi_H_nd_max) {
      ASSERT_NEAR(f.temperaturaOperativa, m.termostatos[i][0], 1e-9) << i;
    }
    if (p < 0.0 && p > m.Phi_C_nd_max) {
      ASSERT_NEAR(f.temperaturaOperativa, m.termostatos[i][1], 1e-9) << i;
    }
    // The 744 warm-up hours do not count towards the demands. An hour with 0 power falls into the
    // cooling sum without changing it.
    if (i >= 744) (p > 0 ? calefaccion : refrigeracion) += p;
  }
  EXPECT_DOUBLE_EQ(*m.ddaBrutaCal, calefaccion / 1000.0);
  EXPECT_DOUBLE_EQ(*m.ddaBrutaRef, refrigeracion / 1000.0);
  EXPECT_GT(*m.ddaBrutaCal, 0.0);
  EXPECT_LT(*m.ddaBrutaRef, 0.0);
  EXPECT_EQ(MatA::objects().count(), 2u);  // two ventilation rates

  // A cooling limit of 999 turns cooling off, and running the same object again must replace the
  // earlier cooling demand with 0.
  for (auto& t : m.termostatos) t[1] = 999.0;  // heating only
  m.calcula();
  EXPECT_EQ(*m.ddaBrutaRef, 0.0);
  ASSERT_EQ(m.salidaCalculo.size(), 9504u);  // the loop below must see the year
  for (const auto& f : m.salidaCalculo) ASSERT_GE(f.potencia.valor, 0.0);
}

TEST(BucleHorario, RecalculoTrasCambiarElEdificio) {
  CalculoISO52016h m;
  pruebas::llenaHorario(m);
  m.calcula();
  const double antes = *m.ddaBrutaCal;
  // Changes inputs that enter the zone's matrices and then refreshes the derived values, the step
  // the rerun depends on.
  const auto cambia = [](CalculoISO52016h& c) {
    for (double& h : c.h_ci_eli) h *= 2.0;
    c.R_c_eli[1] = 1.0;
    c.inicializaParametrosCalculados();
  };
  cambia(m);
  m.calcula();
  CalculoISO52016h nuevo;
  pruebas::llenaHorario(nuevo);
  cambia(nuevo);
  nuevo.calcula();
  // Proves that the change matters; otherwise the equality with the fresh object below would also
  // hold if the rerun had reused old results.
  EXPECT_NE(*m.ddaBrutaCal, antes);
  EXPECT_EQ(*m.ddaBrutaCal, *nuevo.ddaBrutaCal);
}

// Keeps each value the calculation sends to the bar. Until the first update it reports the
// starting value, as a bar already advanced by earlier work would.
class Barra : public comun::BarraProgreso {
public:
  explicit Barra(int inicio) : inicio(inicio) {}
  void Update(int valor) override { valores.push_back(valor); }
  int GetValue() const override { return valores.empty() ? inicio : valores.back(); }
  int inicio;
  std::vector<int> valores;
};

// The bar moves 14 times in the year with its warm-up and never past the share it was given: a
// share of 26 from 74 ends within a bar of 100 (moved by a thirteenth each time, it would end at 102).
TEST(BucleHorario, AvanceRepartidoEntreLosMovimientos) {
  // 28 over 14 moves is 2 each, ending at 28. 26 / 14 is about 1.86, but the bar advances by whole
  // units of 1, so it ends at 74 + 14 = 88, below the 100 allowed.
  const struct {
    int inicio;
    double incremento;
    int final;
  } casos[] = {{0, 28.0, 28}, {74, 26.0, 88}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.incremento);
    CalculoISO52016h m;
    pruebas::llenaHorario(m);
    Barra barra(c.inicio);
    barra.incremento = c.incremento;
    m.calcula(&barra);
    ASSERT_EQ(barra.valores.size(), 14u);
    EXPECT_TRUE(std::is_sorted(barra.valores.begin(), barra.valores.end()));
    EXPECT_EQ(barra.valores.back(), c.final);
    EXPECT_LE(barra.valores.back(), c.inicio + c.incremento);
  }
}

TEST(BucleHorario, EntradasIncompletasSeNombranAntesDeLaPrimeraHora) {
  struct Caso {
    const char* campo;
    void (*cambia)(CalculoISO52016h&);
  };
  // Each entry breaks one input and gives the text the error must contain. Series that are one
  // step short count as incomplete, and for tables kept per element the message adds the index,
  // counted from 0.
  const Caso casos[] = {
      {"cargasInternas", [](CalculoISO52016h& m) { m.cargasInternas.pop_back(); }},
      {"hVE", [](CalculoISO52016h& m) { m.hVE.resize(100); }},
      {"termostatos", [](CalculoISO52016h& m) { m.termostatos.clear(); }},
      {"tablaClimData", [](CalculoISO52016h& m) { m.tablaClimData = TablaClima(31); }},
      {"mes 13", [](CalculoISO52016h& m) {
         // Builds a table of the right length whose months are all valid except row 9000, so a
         // check of the size alone would not find it.
         TablaClima t(31);
         for (std::size_t i = 0; i < m.tablaClimData.filas(); ++i) {
           std::vector<CeldaClima> fila(31);
           fila[2] = {i == 9000 ? 13.0 : 1.0, true};
           t.anadirFila(fila);
         }
         m.tablaClimData = t;
       }},
      {"A_use", [](CalculoISO52016h& m) { m.A_use = 0.0; }},
      {"Dtime", [](CalculoISO52016h& m) { m.Dtime = 0.0; }},
      {"R_gr_ve", [](CalculoISO52016h& m) { m.R_gr_ve = 0.0; }},
      {"Theta_gr_ve", [](CalculoISO52016h& m) { m.Theta_gr_ve.pop_back(); }},
      {"tablaRadiacionIncidente del elemento 3", [](CalculoISO52016h& m) { m.tablaRadiacionIncidente[3].pop_back(); }},
      {"modificacionTauSol del elemento 6", [](CalculoISO52016h& m) { m.modificacionTauSol[6].clear(); }},
  };
  // Each case starts from an object holding a finished year: a refused run must leave none of it.
  CalculoISO52016h calculado;
  pruebas::llenaHorario(calculado);
  calculado.calcula();
  // The checks after each refused run mean something only if there were results to remove.
  ASSERT_TRUE(calculado.ddaBrutaCal && calculado.ddaBrutaRef && !calculado.salidaCalculo.empty());
  for (const auto& c : casos) {
    SCOPED_TRACE(c.campo);
    // Works on a copy, so the damage done by one case does not reach the next.
    CalculoISO52016h m = calculado;
    c.cambia(m);
    try {
      m.calcula();
      ADD_FAILURE();
    } catch (const ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find(c.campo), std::string::npos) << e.what();
    }
    EXPECT_TRUE(m.salidaCalculo.empty());
    // The demands must be absent rather than 0, which could be taken for a real result.
    EXPECT_FALSE(m.ddaBrutaCal.has_value());
    EXPECT_FALSE(m.ddaBrutaRef.has_value());
  }
}

}  // namespace
}  // namespace interfazTesk::iso52016
