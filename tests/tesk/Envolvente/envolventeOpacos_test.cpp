// The simulator's envelope modules for opaque elements: the appendix routines against the standards'
// formulas, and the value tables by code edition, zone and build-up.

#include <gtest/gtest.h>

#include <string>

#include "comun/ErrorComplemento.h"
#include "tesk/Envolvente/apendiceE.h"
#include "tesk/Envolvente/modulosEnvolvente.h"
#include "tesk/Envolvente/tablasValores.h"

namespace tesk::Envolvente {
namespace {

using comun::Valor;
namespace ap = apendiceE;

Valor L(comun::Lista l) { return Valor::lista(std::move(l)); }

TEST(ApendiceE, ResistenciasSuperficialesSegunElFlujo) {
  struct Caso {
    const char* flujo;
    double U;
  };
  // 1 / (1/2.0 + Rsi + 0.04), EN ISO 6946.
  const Caso casos[] = {{"Vertical", 1.0 / 0.67}, {"HorizontalFlujoAscendente", 1.0 / 0.64},
                        {"HorizontalFlujoDescendente", 1.0 / 0.71}};
  for (const Caso& c : casos) EXPECT_NEAR(ap::cerramientosExteriores(2.0, c.flujo), c.U, 1e-12) << c.flujo;
  EXPECT_NEAR(ap::cerramientosExteriores(2.0, "Vertical"), 1.4925, 5e-5);
  EXPECT_NEAR(ap::fachadaVentilada(2.0), 1.0 / 0.76, 1e-12);
  EXPECT_NEAR(ap::particionesInterioresResistencias(2.0, "HorizontalInferior"), 1.0 / 0.84, 1e-12);
  EXPECT_THROW(ap::cerramientosExteriores(2.0, "Oblicuo"), comun::ErrorComplemento);
  EXPECT_THROW(ap::cerramientosExteriores(0.0, "Vertical"), comun::ErrorComplemento);
}

TEST(ApendiceE, TerrenoSegunEN13370) {
  // Slab on the ground without edge insulation, B' = 10 m: dt = 0.3 + 1.5 × 0.21.
  EXPECT_NEAR(ap::sueloTerrenoCaso1(0.0, 0.0, 10.0), 0.37022, 5e-5);
  // Edge insulation lowers U, the wider band more; an insulated band of zero width changes nothing.
  const double sinBanda = ap::sueloTerrenoCaso1(0.0, 1.0, 10.0);
  const double estrecha = ap::sueloTerrenoCaso1(0.5, 1.0, 10.0);
  const double ancha = ap::sueloTerrenoCaso1(1.5, 1.0, 10.0);
  EXPECT_DOUBLE_EQ(sinBanda, ap::sueloTerrenoCaso1(0.0, 0.0, 10.0));
  EXPECT_LT(estrecha, sinBanda);
  EXPECT_LT(ancha, estrecha);
  // Deeper floors and larger buildings lose less; more wall resistance, less loss.
  EXPECT_LT(ap::sueloTerrenoCaso2(2.0, 0.12, 10.0), ap::sueloTerrenoCaso2(1.0, 0.12, 10.0));
  EXPECT_LT(ap::sueloTerrenoCaso1(0.0, 0.0, 20.0), ap::sueloTerrenoCaso1(0.0, 0.0, 5.0));
  EXPECT_LT(ap::murosEnContactoConElTerreno(2.0, 2.0), ap::murosEnContactoConElTerreno(0.5, 2.0));
  EXPECT_LT(ap::murosEnContactoConElTerreno(0.5, 3.0), ap::murosEnContactoConElTerreno(0.5, 0.0));
  EXPECT_LT(ap::cubiertaTerreno(1.0, 0.5), ap::cubiertaTerreno(1.0, 0.0));
  EXPECT_NEAR(ap::cubiertaTerreno(1.0, 0.0), 1.0 / 1.14, 1e-12);
  // A floor over a chamber loses less than its own layers alone.
  EXPECT_LT(ap::camaraSanitaria(5.0, 0.5), 2.0);
  EXPECT_THROW(ap::sueloTerrenoCaso1(0.0, 0.0, 0.0), comun::ErrorComplemento);
}

// Worked by hand from EN ISO 13370's formulas, λ = 1.5 W/mK, walls 0.3 m, Rsi 0.17, Rse 0.04:
// dt = 0.3 + 1.5 × (0.17 + 0.04) = 0.615 m; dt < B': U0 = 2λ / (πB' + dt) · ln(πB'/dt + 1), else
// U0 = λ / (0.457 B' + dt); a horizontal edge band D wide of resistance R' adds d' = R'λ and
// Ψ = −λ/π · [ln(D/dt + 1) − ln(D/(dt + d') + 1)], U = U0 + 2Ψ/B'.
TEST(ApendiceE, SoleraConBandaPerimetralCalculadaAMano) {
  const struct {
    double D, Ra, B, U;
  } casos[] = {
      {0.0, 0.0, 10.0, 0.370220},  // 3 / 32.0309 · ln(52.0828)
      {1.0, 1.0, 10.0, 0.314997},  // d' 1.5, Ψ −0.276115
      {1.0, 2.0, 6.0, 0.417674},   // U0 0.532465, d' 3.0, Ψ −0.344371
      {0.0, 0.0, 0.5, 1.778305},   // dt ≥ B': 1.5 / (0.2285 + 0.615)
      {0.5, 1.0, 0.5, 1.047252},   // Ψ −0.182763 on that small floor
  };
  for (const auto& c : casos)
    EXPECT_NEAR(ap::sueloTerrenoCaso1(c.D, c.Ra, c.B), c.U, 5e-7) << c.D << " " << c.Ra << " " << c.B;
}

TEST(ApendiceE, FactorDeReduccionSegunEN13789) {
  // b = (Ue·Ae + 0.34·n·V) / (Up·Ap + Ue·Ae + 0.34·n·V), Ue 2.0, n 3 h⁻¹ when ventilated.
  EXPECT_NEAR(ap::particionesInterioresCaso2(20.0, 2.0, 40.0, 1, 60.0), 141.2 / 181.2, 1e-12);
  const double b = ap::particionesInterioresCaso1(20.0, 30.0, "Ninguno", 0);
  EXPECT_GT(b, 0.0);
  EXPECT_LT(b, 1.0);
  EXPECT_GT(ap::particionesInterioresCaso1(20.0, 30.0, "AisladoParticion", 0), b);
  EXPECT_LT(ap::particionesInterioresCaso1(20.0, 30.0, "AisladoCerramiento", 0), b);
  EXPECT_THROW(ap::particionesInterioresCaso1(20.0, 30.0, "Sin caso", 0), comun::ErrorComplemento);
  EXPECT_THROW(ap::particionesInterioresCaso2(20.0, 2.0, 40.0, 2, 60.0), comun::ErrorComplemento);
}

TEST(TablasValores, PorDefectoSegunLaNormativa) {
  // Before the first code: a cavity wall without insulation, EN ISO 6946.
  const auto anterior = tablasValores::tablasValores("Fachada", "aire", L({0, "D3", "Y"}), "Por defecto");
  EXPECT_NEAR(anterior.UCerramiento.numero(), 1.34891, 5e-6);
  EXPECT_NEAR(anterior.densidadCerramiento.numero(), 236.6, 1e-9);
  // The 2006 code's maximum U by winter letter, with the same build-up's mass.
  struct Caso {
    const char *tipo, *caso, *zona;
    double U;
  };
  const Caso casos[] = {{"Fachada", "aire", "D3", 0.86},    {"Fachada", "aire", "A4", 1.22},
                        {"Fachada", "terreno", "E1", 0.74}, {"Particion", "Vertical", "B3", 1.07},
                        {"Cubierta", "aire", "C2", 0.53},   {"Suelo", "aire", "C4", 0.65}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.tipo) + " " + c.caso + " " + c.zona);
    Valor datos = L({2, c.zona, "Y"});
    if (std::string(c.tipo) == "Cubierta") datos.elementosLista().push_back("Cubierta plana");
    EXPECT_EQ(tablasValores::tablasValores(c.tipo, c.caso, datos, "Por defecto").UCerramiento, Valor(c.U));
  }
  EXPECT_EQ(tablasValores::tablasValores("Fachada", "aire", L({2, "D3", "Y"}), "Por defecto").densidadCerramiento,
            anterior.densidadCerramiento);
}

// What the tables do not hold fails naming kind, case and mode.
TEST(TablasValores, CombinacionesNoDisponibles) {
  struct Caso {
    Valor tipo, caso, datos, modo;
    const char* texto;
  };
  const Caso casos[] = {
      {"Cubierta", "aire", L({2, "D3", "Y", "Cubierta plana"}), "Por defecto",
       "Tablas de valores, Cubierta (aire, Por defecto): "},
      {"Fachada", "aire", L({1, "D3", "Y"}), "Por defecto", "NBE-CT-79"},
      {"Fachada", "aire", L({3, "D3", "Y"}), "Por defecto", "2013"},
      {"Fachada", "aire", L({2, "alpha3", "V"}), "Por defecto", "alpha"},
      {"Fachada", "aire", L({"Una hoja", "Muro de hielo", false, L({})}), "Estimado", "Muro de hielo"},
      {"Fachada", "aire", L({"Una hoja", "Muro de piedra", true, L({"Corcho", 0.05, Valor()})}), "Estimado", "Corcho"},
      {"Ventana", "aire", L({}), "Estimado", "Ventana"},
  };
  for (const Caso& c : casos) {
    try {
      tablasValores::tablasValores(c.tipo, c.caso, c.datos, c.modo);
      ADD_FAILURE() << "sin error: " << c.texto;
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find(c.texto), std::string::npos) << e.what();
    }
  }
}

// Estimated mode: the layers' U without surface resistances, plus the insulation.
TEST(TablasValores, EstimadasConSuAislamiento) {
  const auto sinAislar =
      tablasValores::tablasValores("Fachada", "aire", L({"Una hoja", "1 pie de fábrica de ladrillo", false, L({})}),
                                   "Estimado");
  EXPECT_NEAR(sinAislar.UCerramiento.numero(), 2.09511, 5e-6);
  const auto eps = tablasValores::tablasValores(
      "Fachada", "aire", L({"Una hoja", "1 pie de fábrica de ladrillo", true, L({"EPS", 0.05, Valor()})}), "Estimado");
  EXPECT_NEAR(eps.UCerramiento.numero(), 0.53029, 5e-6);
  EXPECT_EQ(eps.densidadCerramiento, sinAislar.densidadCerramiento);
  // By resistance, or "Otro" with its own conductivity: the same 2.0 m²K/W.
  const double porR = tablasValores::tablasValores(
                          "Fachada", "aire", L({"Una hoja", "1 pie de fábrica de ladrillo", true, L({2.0})}), "Estimado")
                          .UCerramiento.numero();
  const double otro = tablasValores::tablasValores(
                          "Fachada", "aire",
                          L({"Una hoja", "1 pie de fábrica de ladrillo", true, L({"Otro", 0.1, 0.05})}), "Estimado")
                          .UCerramiento.numero();
  EXPECT_NEAR(1.0 / porR, 1.0 / sinAislar.UCerramiento.numero() + 2.0, 1e-12);
  EXPECT_DOUBLE_EQ(porR, otro);
  // A buried roof reads the resistance as text.
  const double sin = tablasValores::tablasValores("Cubierta", "terreno", L({L({"SinAislamiento"})}), "Estimado")
                         .UCerramiento.numero();
  const double conR = tablasValores::tablasValores("Cubierta", "terreno", L({L({"2.0"})}), "Estimado")
                          .UCerramiento.numero();
  EXPECT_NEAR(1.0 / conR, 1.0 / sin + 2.0, 1e-12);
}

// The simulator's modules answer through the same seam the add-on calls.
TEST(ModulosEnvolvente, LosDelSimuladorPorDefecto) {
  auto& m = modulosEnvolvente();
  EXPECT_NEAR(m.cerramientosExteriores(2.0, "Vertical").numero(), 1.0 / 0.67, 1e-12);
  EXPECT_THROW(m.cerramientosExteriores("2.0", "Vertical"), comun::ErrorComplemento);
  EXPECT_EQ(m.tablasValores("Fachada", "aire", L({2, "D3", "Y"}), "Por defecto").UCerramiento, Valor(0.86));
}

}  // namespace
}  // namespace tesk::Envolvente
