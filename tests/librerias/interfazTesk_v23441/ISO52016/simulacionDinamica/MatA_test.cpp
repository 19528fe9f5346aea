/*
 * Checks the matrix of the hourly heat balance, from the numbering of its rows to the registry
 * that keeps it with its inverse. Row 0 is the air of the zone and the nodes follow, element by
 * element. A tiny building is compared with rows worked out by hand, and the demonstration
 * building through the sums of its rows. The registry tests share one process-wide store, which is
 * emptied by reset or by constructing a CalculoISO52016h.
 */
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/MatA.h"

#include <gtest/gtest.h>

#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/CalculoISO52016h.h"

namespace interfazTesk::iso52016 {
namespace {

using comun::ErrorComplemento;

// Rn counts the air row plus all nodes, and PlnSum holds the nodes before each element: {5, 5, 2}
// gives 1 + 12 = 13 rows and offsets 0, 5, 10. No elements still leave the air row.
TEST(MatARango, NumeracionDeNodos) {
  struct Caso {
    std::vector<int> Pln;
    int Rn;
    std::vector<int> PlnSum;
  };
  const Caso casos[] = {{{}, 1, {}}, {{5, 5, 2}, 13, {0, 5, 10}}, {{2}, 3, {0}}};
  for (const auto& c : casos) {
    const auto [Rn, PlnSum] = CalculoISO52016h::getRango(c.Pln);
    EXPECT_EQ(Rn, c.Rn);
    EXPECT_EQ(PlnSum, c.PlnSum);
  }
}

// One two-node element of the given kind: A = 10, κ = (2000, 3000) J/(m²·K), h = 4.
MatA::Entradas unElemento(const std::string& tipo) {
  MatA::Entradas e;
  e.C_int = 36000.0;
  e.H_tb = 1.5;
  e.H_ve = 20.0;
  e.h_ri_eli_mn = 5.0;
  e.R_gr_ve = 0.5;
  e.Eln = 1;
  e.Pln = {2};
  e.PlnSum = {0};
  e.A_eli = {10.0};
  e.h_ci_eli = {2.5};
  e.h_ri_eli = {5.13};
  e.h_ce_eli = {20.0};
  e.h_re_eli = {4.0};
  e.Type_eli = {tipo};
  // One air row plus two nodes. It has to agree with Pln, or crear refuses the entry.
  e.Cn = 3;
  e.kappa_pli_eli[0] = {2000.0};
  e.kappa_pli_eli[1] = {3000.0};
  e.h_pli_eli[0] = {4.0};
  return e;
}

TEST(MatAMatriz, FilasDeUnElementoDeDosNodosPorTipo) {
  struct Caso {
    const char* tipo;
    double exterior;  // the external surface's own term
  };
  // EXT adds h_ce + h_re = 20 + 4, and GR adds 1/R_gr_ve = 1/0.5. An unknown type behaves like an
  // adiabatic one.
  const Caso casos[] = {{"EXT", 24.0}, {"AD", 0.0}, {"GR", 2.0}, {"otro", 0.0}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    const Eigen::MatrixXd m = MatA::construyeMatriz(unElemento(c.tipo));
    Eigen::MatrixXd esperada(3, 3);
    // The air row begins with 36000/3600 = 10 of storage. In the last diagonal the element holds
    // all the area, so its radiant exchange is with itself and leaves 5.0 - 5.13.
    esperada << 10.0 + 25.0 + 1.5 + 20.0, 0.0, -25.0,  //
        0.0, 2000.0 / 3600.0 + c.exterior + 4.0, -4.0,    //
        -2.5, -4.0, 3000.0 / 3600.0 + 2.5 + 5.0 - 5.13 + 4.0;
    EXPECT_TRUE(m.isApprox(esperada, 1e-14)) << m;
  }
}

// Exchange between nodes cancels out along a row, so the sum leaves only storage and what is
// coupled to the outside. A wrong sign or a misplaced coefficient shows up here without the whole
// matrix having to be written out.
TEST(MatAMatriz, SumasDeFilaYVecinos) {
  const CalculoISO52016h d;
  MatA::Entradas e;
  e.C_int = d.C_int;
  e.H_tb = d.H_tb;
  e.H_ve = 60.0;
  e.h_ri_eli_mn = d.h_ri_eli_mn;
  e.R_gr_ve = d.R_gr_ve;
  e.Eln = d.Eln;
  e.Pln = d.Pln;
  e.A_eli = d.A_eli;
  e.h_ci_eli = d.h_ci_eli;
  e.h_ri_eli = d.h_ri_eli;
  e.h_ce_eli = d.h_ce_eli;
  e.h_re_eli = d.h_re_eli;
  e.Type_eli = d.Type_eli;
  e.kappa_pli_eli = d.kappa_pli_eli;
  e.h_pli_eli = d.h_pli_eli;
  std::tie(e.Cn, e.PlnSum) = CalculoISO52016h::getRango(d.Pln);
  // Eight elements of five nodes and three windows of two, plus the air: 40 + 6 + 1.
  ASSERT_EQ(e.Cn, 47);
  const Eigen::MatrixXd m = MatA::construyeMatriz(e);
  EXPECT_NEAR(m.row(0).sum(), d.C_int / d.Dtime + d.H_tb + 60.0, 1e-9);
  int r = 0;
  for (int el = 0; el < d.Eln; ++el)
    for (int p = 0; p < d.Pln[el]; ++p) {
      ++r;
      double esperado = d.kappa_pli_eli[p][el] / d.Dtime;
      if (p == 0 && p != d.Pln[el] - 1) {
        if (d.Type_eli[el] == "EXT") esperado += d.h_ce_eli[el] + d.h_re_eli[el];
        if (d.Type_eli[el] == "GR") esperado += 1.0 / d.R_gr_ve;
      }
      EXPECT_NEAR(m.row(r).sum(), esperado, 1e-9) << "fila " << r;
      // Inner nodes touch only their neighbours.
      if (p > 0 && p < d.Pln[el] - 1) {
        for (int c = 0; c < e.Cn; ++c) {
          if (std::abs(c - r) > 1) {
            EXPECT_EQ(m(r, c), 0.0) << r << "," << c;
          }
        }
      }
    }
}

TEST(MatARegistro, UnRegistroPorCoeficienteExacto) {
  CalculoISO52016h m;
  std::tie(m.Rn, m.PlnSum) = CalculoISO52016h::getRango(m.Pln);
  const auto a = m.getMatA(60.0);
  EXPECT_EQ(m.getMatA(60.0), a);
  // The key is the exact double: even the next representable value after 60 gets a matrix of its
  // own.
  EXPECT_NE(m.getMatA(std::nextafter(60.0, 61.0)), a);
  EXPECT_EQ(MatA::objects().count(), 2u);
  EXPECT_EQ(a->Cn, 47);
  EXPECT_TRUE((a->matA * a->inversa).isIdentity(1e-10));
  MatA::objects().reset();
  EXPECT_NE(m.getMatA(60.0), a);
}

TEST(MatARegistro, FallosNoRegistranNada) {
  struct Caso {
    const char* nombre;
    void (*cambia)(MatA::Entradas&);
    const char* texto;
  };
  // The singular case removes all storage and losses and makes h_ri equal to its mean, so every
  // row adds up to 0 and no inverse exists.
  const Caso casos[] = {
      {"Dtime", [](MatA::Entradas& e) { e.Dtime = 0.0; }, "Dtime"},
      {"R_gr_ve", [](MatA::Entradas& e) { e.R_gr_ve = 0.0; }, "R_gr_ve"},
      {"areas", [](MatA::Entradas& e) { e.A_eli = {0.0}; }, "áreas"},
      {"lista corta", [](MatA::Entradas& e) { e.h_ce_eli.clear(); }, "h_ce_eli"},
      {"Cn", [](MatA::Entradas& e) { e.Cn = 4; }, "Cn"},
      {"singular", [](MatA::Entradas& e) { e.kappa_pli_eli = {}; e.kappa_pli_eli[0] = {0.0}; e.kappa_pli_eli[1] = {0.0}; e.C_int = 0.0; e.H_tb = 0.0; e.H_ve = 0.0; e.Type_eli = {"AD"}; e.h_ri_eli = {5.0}; }, "singular"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    MatA::objects().reset();
    // Only a ground element divides by R_gr_ve, so that case needs "GR" for the error to occur.
    auto e = unElemento(c.nombre == std::string("R_gr_ve") ? "GR" : "EXT");
    c.cambia(e);
    try {
      MatA::crear(e);
      ADD_FAILURE();
    } catch (const ErrorComplemento& err) {
      EXPECT_NE(std::string(err.what()).find(c.texto), std::string::npos) << err.what();
    }
    EXPECT_EQ(MatA::objects().count(), 0u);
  }
}

// The single cell is 3600/3600 + 2 + 3 = 6, with the default step of 3600 s.
TEST(MatARegistro, SinElementosUnaCelda) {
  MatA::objects().reset();
  MatA::Entradas e;
  e.C_int = 3600.0;
  e.H_tb = 2.0;
  e.H_ve = 3.0;
  const auto m = MatA::crear(e);
  ASSERT_EQ(m->matA.rows(), 1);
  EXPECT_EQ(m->matA(0, 0), 6.0);
  EXPECT_EQ(m->H_ve.numero(), 3.0);
  EXPECT_EQ(MatA::objects().count(), 1u);
}

}  // namespace
}  // namespace interfazTesk::iso52016
