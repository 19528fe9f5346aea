// The simulator's demand profiles.

#include "tesk/Instalaciones/perfilesTerciario.h"

#include <gtest/gtest.h>

#include "comun/ErrorComplemento.h"

namespace tesk::Instalaciones {
namespace {

using comun::Valor;

// Twenty climate zones: the numbers 1 to 4 for the letters alpha to C, 1 to 3 for D, and 1 for E.
const char* const kZonas[] = {"alpha1", "alpha2", "alpha3", "alpha4", "A1", "A2", "A3", "A4", "B1", "B2",
                              "B3",     "B4",     "C1",     "C2",     "C3", "C4", "D1", "D2", "D3", "E1"};

// Fourteen uses: two fixed ones plus three intensities by four daily durations, spelled as in
// "Intensidad Media - 12h".
std::vector<std::string> usos() {
  std::vector<std::string> r{"Residencial", ""};
  for (const char* i : {"Baja", "Media", "Alta"})
    for (const char* h : {"8h", "12h", "16h", "24h"}) r.push_back(std::string("Intensidad ") + i + " - " + h);
  return r;
}

// Mean band index of the shares: where the season's energy lies, 0 (lightest load) to 9.
double bandaMedia(const Valor& perfil) {
  double media = 0.0;
  // The weighted sum is a mean because the ten shares add up to 1: half the energy in band 2 and
  // half in band 4 gives 3.
  for (std::size_t k = 0; k < 10; ++k) media += static_cast<double>(k) * perfil[static_cast<long>(k)].numero();
  return media;
}

// Twenty zones by fourteen uses by two seasons: 560 profiles are checked.
TEST(PerfilesTerciario, DiezCuotasQueSumanUnoEnCadaZonaYUso) {
  for (const char* zona : kZonas)
    for (const auto& uso : usos())
      for (auto* perfil : {&perfilesTerciario::PerfilDemandaCalefaccion, &perfilesTerciario::PerfilDemandaRefrigeracion}) {
        SCOPED_TRACE(std::string(zona) + " " + uso);
        const Valor p = (*perfil)(Valor(zona), Valor(uso));
        ASSERT_EQ(p.tamano(), 10u);
        double suma = 0.0;
        for (const Valor& e : p.elementos()) {
          EXPECT_GE(e.numero(), 0.0);
          suma += e.numero();
        }
        // Ten rounded doubles need not add up to exactly 1, hence the tolerance.
        EXPECT_NEAR(suma, 1.0, 1e-12);
      }
}

TEST(PerfilesTerciario, LasZonasFriasSubenLaCargaDeCalefaccion) {
  // One use for all the zones compared, so the differences come from the climate.
  const Valor uso("Intensidad Media - 12h");
  const double b4 = bandaMedia(perfilesTerciario::PerfilDemandaCalefaccion(Valor("B4"), uso));
  const double d3 = bandaMedia(perfilesTerciario::PerfilDemandaCalefaccion(Valor("D3"), uso));
  const double e1 = bandaMedia(perfilesTerciario::PerfilDemandaCalefaccion(Valor("E1"), uso));
  EXPECT_LT(b4, d3);
  EXPECT_LT(d3, e1);
  // And hot summers the cooling load.
  EXPECT_GT(bandaMedia(perfilesTerciario::PerfilDemandaRefrigeracion(Valor("B4"), uso)),
            bandaMedia(perfilesTerciario::PerfilDemandaRefrigeracion(Valor("E1"), uso)));
}

TEST(PerfilesTerciario, ZonaOUsoDesconocidos) {
  EXPECT_THROW(perfilesTerciario::PerfilDemandaCalefaccion(Valor("F9"), Valor("")), comun::ErrorComplemento);
  // D3 is a known zone, so the error comes from the use: 10h is not among the four durations.
  EXPECT_THROW(perfilesTerciario::PerfilDemandaRefrigeracion(Valor("D3"), Valor("Intensidad Media - 10h")),
               comun::ErrorComplemento);
  // A number in place of the zone's text gives the same kind of error as an unknown zone.
  EXPECT_THROW(perfilesTerciario::PerfilDemandaRefrigeracion(Valor(3), Valor("")), comun::ErrorComplemento);
}

}  // namespace
}  // namespace tesk::Instalaciones
