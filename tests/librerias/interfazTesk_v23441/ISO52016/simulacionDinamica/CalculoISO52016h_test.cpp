/*
 * Checks how a calculation is set up: the values a new object holds, the hourly tables its options
 * select, and the node data derived from the element lists. The static functions that spread
 * resistances and capacities over the nodes are tested with small lists whose results can be
 * worked out by hand. The object tests then check that construction has already run those
 * derivations, and that later edits to the inputs count only after inicializaParametrosCalculados.
 * Two tests also run calcula, with the cache folder emptied so that the result is computed.
 */
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/CalculoISO52016h.h"

#include <gtest/gtest.h>

#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/MatA.h"

namespace interfazTesk::iso52016 {
namespace {

using comun::ErrorComplemento;
using V = std::vector<double>;
using S = std::vector<std::string>;

// The 9504 steps are 396 days of 24 hours: 31 December days (744 hours) to warm the building up,
// then the 8760 hours of the year.
TEST(CalculoISO52016hConstruccion, NuevoObjetoEsElEdificioDeDemostracion) {
  const CalculoISO52016h m;
  EXPECT_EQ(m.ultimoPaso, 9504);
  EXPECT_EQ(m.A_use, 150.0);
  EXPECT_EQ(m.volumen, 375.0);
  EXPECT_EQ(m.tasaVentilacion, 0.484);
  EXPECT_EQ(m.presionAtmosferica, 101325.0);
  EXPECT_EQ(m.Phi_C_nd_max, -5000.0);
  EXPECT_EQ(m.controlTermostato, "Temperatura operativa");
  EXPECT_EQ(m.clima, "climaEjemploDemoISO_52016");
  EXPECT_EQ(m.tipoCalendarioHoras, "termostatoEjemploDemoISO_52016");
  EXPECT_TRUE(m.salidaCalculo.empty());
  EXPECT_TRUE(m.umbralesActivacionProteccionSolar.empty());
  // The lists are read in parallel by element index, so all of them need one entry for each of the
  // 11 elements.
  for (const auto* lista : {&m.A_eli, &m.R_c_eli, &m.kappa_m_eli, &m.a_sol_eli, &m.g_w_eli, &m.h_ci_eli,
                            &m.h_ri_eli, &m.h_ce_eli, &m.h_re_eli, &m.F_sk_eli})
    EXPECT_EQ(lista->size(), 11u);
  EXPECT_EQ(m.Name_eli.front(), "ground floor");
  EXPECT_EQ(m.Name_eli.back(), "facade E");
  EXPECT_EQ(m.Theta_gr_ve.size(), 12u);
}

// calcula returns true when it takes a stored result, so false here means the hours were really
// computed. Heating demand comes out positive and cooling demand negative.
TEST(CalculoISO52016hConstruccion, SeCalculaNadaMasConstruirse) {
  CalculoISO52016h m;
  m.carpetaCache.clear();
  EXPECT_FALSE(m.calcula());
  EXPECT_EQ(m.salidaCalculo.size(), 9504u);
  EXPECT_GT(*m.ddaBrutaCal, 0.0);
  EXPECT_LT(*m.ddaBrutaRef, 0.0);
}

TEST(CalculoISO52016hConstruccion, OpcionesYRegistroVaciado) {
  {
    CalculoISO52016h previo;
    // getMatA is called here without calcula, so the test has to set the node numbering it works
    // with first.
    std::tie(previo.Rn, previo.PlnSum) = CalculoISO52016h::getRango(previo.Pln);
    previo.getMatA(10.0);
    // A count of exactly 1 also shows that earlier tests left nothing behind, since building
    // previo emptied the registry.
    ASSERT_EQ(MatA::objects().count(), 1u);
  }
  CalculoISO52016h::Opciones o;
  o.A_use = 90.0;
  o.volumen = 240.0;
  o.tasaVentilacion = 0.63;
  o.clima = "D3_peninsular";
  o.tipoCalendarioHoras = "24h";
  o.tipoCalendarioIntensidad = "extrema";
  o.potenciaEspecificaIluminacion = 4.4;
  EXPECT_THROW(CalculoISO52016h{o}, ErrorComplemento);  // no gains file "cargasInternasIntensidad Extrema - 24h"
  o.tipoCalendarioHoras = "termostatoEjemploDemoISO_52016";
  o.tipoCalendarioIntensidad = "";
  const CalculoISO52016h m(o);
  EXPECT_EQ(MatA::objects().count(), 0u);
  EXPECT_EQ(m.A_use, 90.0);
  EXPECT_EQ(m.volumen, 240.0);
  EXPECT_EQ(m.tasaVentilacion, 0.63);
  EXPECT_EQ(m.clima, "D3_peninsular");
  EXPECT_EQ(m.potenciaEspecificaIluminacion, 4.4);
  // The climate and schedules the names choose, scaled by the zone.
  EXPECT_EQ(m.tablaClimData.filas(), 9504u);
  EXPECT_EQ(m.termostatos.size(), 9504u);
  // Internal gains are held in W for the whole zone, so the 3 W/m² of this schedule's first hour
  // become 270 W over 90 m².
  EXPECT_DOUBLE_EQ(m.cargasInternas[0], 3.0 * 90.0);
  // The hourly air flow is 0.63 × 240 = 151.2 m³, which gives about 50.87 W/K. Both options must
  // reach the table; the default rate or volume would give another value.
  EXPECT_DOUBLE_EQ(m.hVE[0], 1.204 * 1006.0 / 3600.0 * 0.63 * 240.0);
  EXPECT_EQ(m.tablaRadiacionIncidente.size(), 11u);
  EXPECT_EQ(m.modificacionTauSol.size(), 11u);
}

// The shipped climates and schedules of every kind of building: the first week's gains (1 January is
// a Monday) and, for a dwelling, a whole year.
TEST(CalculoISO52016hConstruccion, DatosDistribuidosPorTipoDeEdificio) {
  struct Caso {
    const char *clima, *horas, *intensidad;
    double iluminacion;     // W/m²
    double gananciasSemana;  // mean W/m² of the first week
  };
  // In the three non-residential rows two equal gains and the lighting act together during the
  // occupied hours of the week, and the mean spreads them over all 168. For "12h" that is 20 W/m²
  // for 68 hours, or about 8.10 W/m².
  const Caso casos[] = {
      {"E1_peninsular", "Residencial", "", 0.0, 4.81},  // occupancy 1.51, lighting and equipment 1.65 each
      {"A3_peninsular", "12h", "media", 8.0, (2 * 6.0 + 8.0) * 68 / 168},
      {"C2_peninsular", "8h", "Alta", 5.0, (2 * 10.0 + 5.0) * 48 / 168},
      {"B4_peninsular", "24h", "baja", 4.0, (2 * 2.0 + 4.0) * 128 / 168},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.horas) + " " + c.intensidad);
    CalculoISO52016h::Opciones o;
    o.A_use = 100.0;
    o.clima = c.clima;
    o.tipoCalendarioHoras = c.horas;
    o.tipoCalendarioIntensidad = c.intensidad;
    o.potenciaEspecificaIluminacion = c.iluminacion;
    CalculoISO52016h m(o);
    ASSERT_EQ(m.cargasInternas.size(), 9504u);
    double semana = 0.0;
    // Index 744 is the first hour of January, because the warm-up month fills 0 to 743. Index
    // 8760, compared below, is hour 8016 of the year: 334 whole days after 1 January, hence 1
    // December, the day the warm-up also starts with.
    for (int i = 744; i < 744 + 168; ++i) semana += m.cargasInternas[i];
    EXPECT_NEAR(semana / 168 / o.A_use, c.gananciasSemana, 0.01);
    // December again before the year.
    EXPECT_EQ(m.cargasInternas[0], m.cargasInternas[8760]);
    // Only the dwelling goes through the full calculation. Its cooling demand may be exactly 0,
    // unlike that of the demonstration building.
    if (std::string(c.horas) != "Residencial") continue;
    m.carpetaCache.clear();
    m.calcula();
    EXPECT_EQ(m.salidaCalculo.size(), 9504u);
    EXPECT_GT(*m.ddaBrutaCal, 0.0);
    EXPECT_LE(*m.ddaBrutaRef, 0.0);
  }
}

// An opaque element splits R into R/6, R/3, R/3 and R/6, so with R = 4.373 the conductances are
// 6/R = 1.372056 and 3/R = 0.686028. A floor on the ground has 2/R_gr = 8, then 1/(R/4 + R_gr/2) =
// 1/1.7375, then 2/R and 4/R. A window has a single link, 1/R. Other types get zeros, and the
// match is case-sensitive: "op" is not "OP".
TEST(CalculoISO52016hNodos, ConductanciasPorTipo) {
  struct Caso {
    const char* tipo;
    double R;
    std::array<double, 4> esperado;
  };
  const Caso casos[] = {
      {"OP", 4.373, {1.372056, 0.686028, 0.686028, 1.372056}},
      {"AD", 4.373, {1.372056, 0.686028, 0.686028, 1.372056}},
      {"GR", 6.45, {8.0, 0.575540, 0.310078, 0.620155}},
      {"W", 0.8275, {1.208459, 0.0, 0.0, 0.0}},
      {"NA", 1.0, {0.0, 0.0, 0.0, 0.0}},
      {"op", 1.0, {0.0, 0.0, 0.0, 0.0}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.tipo);
    const auto h = CalculoISO52016h::calculoCoeficientesAcoplamientoNodos({c.tipo}, {c.R}, 0.25);
    for (int p = 0; p < 4; ++p) {
      ASSERT_EQ(h[p].size(), 1u);
      EXPECT_NEAR(h[p][0], c.esperado[p], 5e-7);
    }
  }
  // The link resistances add up to the element's (and the ground layer's).
  const auto h = CalculoISO52016h::calculoCoeficientesAcoplamientoNodos({"OP", "GR"}, {4.373, 6.45}, 0.25);
  EXPECT_NEAR(1 / h[0][0] + 1 / h[1][0] + 1 / h[2][0] + 1 / h[3][0], 4.373, 1e-12);
  EXPECT_NEAR(1 / h[0][1] + 1 / h[1][1] + 1 / h[2][1] + 1 / h[3][1], 6.45 + 0.25, 1e-12);
}

// Each resistance that is divided by must be named in the error, with the element counted from 0.
// In the last case neither input is zero, but their combination is: -2/4 + 1/2 = 0.
TEST(CalculoISO52016hNodos, ResistenciaNulaNombraElCampo) {
  struct Caso {
    S tipos;
    V R;
    double R_gr;
    const char* campo;
  };
  const Caso casos[] = {
      {{"OP", "W"}, {1.0, 0.0}, 0.25, "R_c_eli del elemento 1"},
      {{"GR"}, {6.45}, 0.0, "R_gr"},
      {{"GR"}, {-2.0}, 1.0, "R_c_eli / 4 + R_gr / 2 del elemento 0"},
  };
  for (const auto& c : casos) {
    try {
      CalculoISO52016h::calculoCoeficientesAcoplamientoNodos(c.tipos, c.R, c.R_gr);
      // Reached only when nothing was thrown; without it a missing error would pass unnoticed.
      ADD_FAILURE() << c.campo;
    } catch (const ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find(c.campo), std::string::npos) << e.what();
    }
  }
  // A ground resistance of 0 matters only with a floor on the ground.
  EXPECT_NO_THROW(CalculoISO52016h::calculoCoeficientesAcoplamientoNodos({"OP"}, {1.0}, 0.0));
}

TEST(CalculoISO52016hNodos, CapacidadesPorClaseYTipo) {
  struct Caso {
    const char* tipo;
    const char* clase;
    double kappa;
    std::array<double, 5> esperado;
  };
  const Caso casos[] = {
      {"AD", "D", 464000.0, {58000.0, 116000.0, 116000.0, 116000.0, 58000.0}},
      {"OP", "E", 1000.0, {1000.0, 0, 0, 0, 0}},
      {"OP", "I", 1000.0, {0, 0, 0, 0, 1000.0}},
      {"OP", "IE", 1000.0, {500.0, 0, 0, 0, 500.0}},
      {"OP", "M", 1000.0, {0, 0, 1000.0, 0, 0}},
      {"GR", "I", 306000.0, {0.0, 1000000.0, 0.0, 0.0, 306000.0}},
      {"GR", "D", 1000.0, {0.0, 1000000.0, 250.0, 500.0, 250.0}},
      {"GR", "M", 1000.0, {0.0, 1000000.0, 0.0, 1000.0, 0.0}},
      {"W", "F", 1000.0, {0, 0, 0, 0, 0}},
      {"NA", "I", 1000.0, {0, 0, 0, 0, 0}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " " + c.clase);
    const auto k = CalculoISO52016h::calculoCapacidadesTermicasNodos({c.tipo}, {c.clase}, {c.kappa}, 1000000.0, 0.0);
    for (int p = 0; p < 5; ++p) EXPECT_DOUBLE_EQ(k[p][0], c.esperado[p]);
  }
  // Positions are counted from 1 to 5. Just outside that range the result is 0 and not an error,
  // even with the ground capacities 5 and 7 given.
  for (const int posicion : {0, 6}) {
    EXPECT_EQ(CalculoISO52016h::capacidadTermicaNodo("D", 1000.0, posicion), 0.0);
    EXPECT_EQ(CalculoISO52016h::capacidadTermicaNodoTerreno("D", 1000.0, posicion, 5.0, 7.0), 0.0);
  }
  EXPECT_THROW(CalculoISO52016h::capacidadTermicaNodo("X", 1000.0, 1), ErrorComplemento);
}

// Lists of unequal length are cut to the shortest, with no error: three types and two resistances
// give two results.
TEST(CalculoISO52016hNodos, ListasDesigualesYVacias) {
  const auto h = CalculoISO52016h::calculoCoeficientesAcoplamientoNodos({"OP", "OP", "W"}, {1.0, 2.0}, 0.25);
  for (const auto& lista : h) EXPECT_EQ(lista.size(), 2u);
  const auto k = CalculoISO52016h::calculoCapacidadesTermicasNodos({"OP", "OP"}, {"I"}, {1.0, 2.0}, 0.0, 0.0);
  for (const auto& lista : k) EXPECT_EQ(lista.size(), 1u);
  // Everything other than "OP", "W" and "GR" counts as adiabatic, including the lower-case "w".
  EXPECT_EQ(CalculoISO52016h::tipoDeElemento({"OP", "W", "GR", "AD", "NA", "w"}),
            (S{"EXT", "EXT", "GR", "AD", "AD", "AD"}));
  EXPECT_TRUE(CalculoISO52016h::numeroNodos({}).empty());
  for (const auto& lista : CalculoISO52016h::calculoCapacidadesTermicasNodos({}, {}, {}, 0.0, 0.0))
    EXPECT_TRUE(lista.empty());
  // numeroNodos is stricter than the conductances, which give "NA" zeros: it has no node count for
  // that type and throws.
  EXPECT_THROW(CalculoISO52016h::numeroNodos({"OP", "NA"}), ErrorComplemento);
}

// Opaque, ground and adiabatic elements have five nodes and windows two. Solar absorption acts on
// the first node alone, the outer surface.
TEST(CalculoISO52016hDerivados, EdificioDeDemostracion) {
  const CalculoISO52016h m;
  EXPECT_EQ(m.Eln, 11);
  EXPECT_EQ(m.Pln, (std::vector<int>{5, 5, 5, 5, 5, 2, 2, 2, 5, 5, 5}));
  EXPECT_EQ(m.Type_eli, (S{"GR", "EXT", "AD", "EXT", "AD", "EXT", "EXT", "EXT", "EXT", "EXT", "EXT"}));
  EXPECT_NEAR(m.A_eli_tot, 487.8, 1e-9);
  EXPECT_NEAR(m.h_ri_eli_mn, 5.13, 1e-13);
  EXPECT_EQ(m.a_sol_pli_eli[0], m.a_sol_eli);
  for (int p = 1; p < 5; ++p) EXPECT_EQ(m.a_sol_pli_eli[p], V(11, 0.0));
  EXPECT_EQ(m.tau_sol_eli, m.g_w_eli);
  // Every element's node capacities add up to its own (plus the ground layers of a floor on the ground).
  for (int e = 0; e < m.Eln; ++e) {
    double suma = 0.0;
    for (int p = 0; p < 5; ++p) suma += m.kappa_pli_eli[p][e];
    const double esperado = m.kappa_m_eli[e] + (m.TypeSub_eli[e] == "GR" ? m.K_gr + m.K_gr_vi : 0.0);
    EXPECT_NEAR(suma, esperado, 1e-9) << e;
  }
}

// The derived values are stored, not computed on reading, so a maintainer who edits an input must
// call inicializaParametrosCalculados before using them.
TEST(CalculoISO52016hDerivados, SiguenALasEntradasSoloAlRecalcular) {
  CalculoISO52016h m;
  m.Name_eli = {"a", "b", "c"};
  m.TypeSub_eli = {"OP", "OP", "W"};
  m.TypeClass_eli = {"I", "I", "F"};
  m.R_c_eli = {1.0, 1.0, 0.5};
  m.kappa_m_eli = {1.0, 1.0, 0.0};
  m.A_eli = {10.0, 10.0, 20.0};
  m.a_sol_eli = {0.5, 0.5, 0.0};
  m.g_w_eli = {0.0, 0.0, 0.6};
  m.h_ri_eli = {5.0, 5.0, 4.0};
  EXPECT_NEAR(m.A_eli_tot, 487.8, 1e-9);  // not yet derived again
  m.inicializaParametrosCalculados();
  EXPECT_EQ(m.Eln, 3);
  EXPECT_EQ(m.A_eli_tot, 40.0);
  // The mean is weighted by area: (10·5 + 10·5 + 20·4) / 40 = 4.5, where a plain mean would give
  // 4.67.
  EXPECT_EQ(m.h_ri_eli_mn, 4.5);
  EXPECT_EQ(m.Pln, (std::vector<int>{5, 5, 2}));
  for (const auto& lista : m.a_sol_pli_eli) EXPECT_EQ(lista.size(), 3u);
  EXPECT_EQ(m.tau_sol_eli, (V{0.0, 0.0, 0.6}));

  // With no area in total the weighted mean cannot be formed. The total is already overwritten by
  // then, so a failed call leaves the object partly updated.
  m.A_eli = {0.0, 0.0, 0.0};
  try {
    m.inicializaParametrosCalculados();
    ADD_FAILURE();
  } catch (const ErrorComplemento& e) {
    EXPECT_NE(std::string(e.what()).find("A_eli"), std::string::npos);
  }
  EXPECT_EQ(m.A_eli_tot, 0.0);  // the steps before the failing one have run
}

}  // namespace
}  // namespace interfazTesk::iso52016
