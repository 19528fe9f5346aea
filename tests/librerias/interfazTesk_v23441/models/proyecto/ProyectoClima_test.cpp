// The project's location and climate data.

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "ProyectoCompleto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using pruebas::ProyectoCompleto;

// The two flags are independent: the Canaries set both, while Illes Balears, Ceuta and Melilla are
// outside the peninsula without being in the Canaries.
TEST_F(ProyectoCompleto, ComunidadYEmplazamientosFueraDeLaPeninsula) {
  const struct {
    const char* provincia;
    bool canarias, extrapeninsular;
  } casos[] = {
      {"Madrid", false, false},      {"Las Palmas", true, true},  {"Santa Cruz de Tenerife", true, true},
      {"Illes Balears", false, true}, {"Ceuta", false, true},     {"Melilla", false, true},
  };
  // One project serves all rows; only its province changes, so the answers must be worked out from
  // the current value on each call.
  for (const auto& c : casos) {
    p->provincia = Valor(c.provincia);
    EXPECT_EQ(p->estaEnCanarias(), c.canarias) << c.provincia;
    EXPECT_EQ(p->esExtrapeninsular(), c.extrapeninsular) << c.provincia;
  }
  p->provincia = Valor("Madrid");
  EXPECT_EQ(p->ccaa(), Valor("Comunidad de Madrid"));
  p->provincia = Valor("las palmas");  // another spelling is another province
  EXPECT_FALSE(p->esExtrapeninsular());
  // An unknown province is tolerated by the yes/no question above, which answers false, but has no
  // community to return and throws.
  EXPECT_THROW(p->ccaa(), comun::ErrorComplemento);
}

// The letter is the zone without its summer digit, not just its first character: "alpha3" gives
// "alpha". A text that is no known zone, such as "Z9", gives no letter instead of an error.
TEST_F(ProyectoCompleto, LetraDeInvierno) {
  const struct {
    Valor zona;
    std::optional<std::string> letra;
  } casos[] = {{Valor("alpha3"), "alpha"}, {Valor("A1"), "A"},         {Valor("C4"), "C"},
               {Valor("D3"), "D"},         {Valor("E1"), "E"},         {Valor("Z9"), std::nullopt},
               {Valor(""), std::nullopt},  {Valor(), std::nullopt}};  // no zone: no letter, as an empty text
  for (const auto& c : casos) {
    p->HE1 = c.zona;
    EXPECT_EQ(p->HE1invierno(), c.letra) << c.zona.repr();
  }
  // A value of the wrong kind is treated differently from an unknown zone: a number throws, and
  // the message shows it as 3.0.
  p->HE1 = Valor(3.0);
  try {
    p->HE1invierno();
    ADD_FAILURE() << "una zona que no es texto";
  } catch (const comun::ErrorComplemento& e) {
    EXPECT_NE(std::string(e.what()).find("Zona HE1: 3.0 no es un texto"), std::string::npos) << e.what();
  }
}

TEST_F(ProyectoCompleto, TemperaturasDelAguaDeRedConLaAltura) {
  const std::vector<double> madrid = {8, 8, 10, 12, 14, 17, 20, 19, 17, 13, 10, 8};
  EXPECT_EQ(p->temperaturasAguaDeRed(), madrid);
  // A capital at sea level, and a locality 700 m above Madrid: 0.0066 °C/m in the cold months and
  // 0.0033 °C/m from April to September.
  EXPECT_EQ(p->temperaturasAguaDeRed("Cádiz"),
            (std::vector<double>{12, 12, 13, 14, 16, 18, 19, 20, 19, 17, 14, 12}));
  // January: 8 − 700 × 0.0066 = 3.38. April: 12 − 700 × 0.0033 = 9.69.
  const auto alto = p->temperaturasAguaDeRed("Madrid", 700.0);
  const double esperado[] = {3.38, 3.38, 5.38, 9.69, 11.69, 14.69, 17.69, 16.69, 14.69, 8.38, 5.38, 3.38};
  for (std::size_t i = 0; i < 12; ++i) EXPECT_NEAR(alto[i], esperado[i], 1e-9) << i;
  // The correction is linear in the height: 8 − 0.66 = 7.34 in January and 12 − 0.33 = 11.67 in
  // April.
  const auto cien = p->temperaturasAguaDeRed("Madrid", 100.0);
  EXPECT_NEAR(cien[0], 7.34, 1e-12);
  EXPECT_NEAR(cien[3], 11.67, 1e-12);
  // A locality below its capital gets warmer water: 8 + 50 × 0.0066 = 8.33.
  EXPECT_GT(p->temperaturasAguaDeRed("Madrid", -50.0)[0], 8.0);

  // Names must match exactly, so "madrid" is not found. The fallback is 12.8 in all twelve months,
  // with no trace of the 300 m, whose correction would differ between seasons.
  for (const char* capital : {"madrid", "Alicante", ""})
    EXPECT_EQ(p->temperaturasAguaDeRed(capital, 300.0), std::vector<double>(12, 12.8)) << capital;

  // The caller owns the vector it gets: writing to it must not reach the values that later calls
  // return.
  auto copia = p->temperaturasAguaDeRed();
  copia[0] = 99.0;
  EXPECT_EQ(p->temperaturasAguaDeRed(), madrid);
}

// Both results are fractions of the yearly demand, so each adds up to 1: one share for each of the
// 365 × 24 = 8760 hours and one for each month.
TEST_F(ProyectoCompleto, DemandaDeACSRepartidaPorHorasYMeses) {
  const auto [horas, meses] = p->valoresMensualesDemandaACS();
  ASSERT_EQ(horas.size(), 8760u);
  ASSERT_EQ(meses.size(), 12u);
  EXPECT_NEAR(std::accumulate(horas.begin(), horas.end(), 0.0), 1.0, 1e-12);
  EXPECT_NEAR(std::accumulate(meses.begin(), meses.end(), 0.0), 1.0, 1e-12);
  // Hour h of day d is at d × 24 + h. ASSERT stops at the first wrong hour instead of reporting up
  // to 1460 of them.
  for (std::size_t dia = 0; dia < 365; ++dia)
    for (std::size_t hora = 1; hora <= 4; ++hora) ASSERT_EQ(horas[dia * 24 + hora], 0.0);
  EXPECT_NEAR(meses[0], 0.098480, 5e-7);
  EXPECT_EQ(meses[0], meses[11]);
  EXPECT_NEAR(meses[6], 0.067998, 5e-7);
  EXPECT_EQ(*std::min_element(meses.begin(), meses.end()), meses[6]);
  // Within a month every day has the same shape: 08:00 holds 10 % of the day.
  EXPECT_NEAR(horas[7] / meses[0], 0.10 / 31, 1e-12);
}

}  // namespace
}  // namespace interfazTesk
