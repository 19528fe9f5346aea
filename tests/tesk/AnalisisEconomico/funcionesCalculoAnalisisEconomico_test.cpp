/*
 * Checks that the cost of fuel is the sum of consumption times price over the fuels, multiplied by
 * the floor area. It also pins down when a price is required: a fuel with positive consumption and
 * no numeric price raises an error naming it, while one with zero or negative consumption is
 * passed over.
 */
#include "tesk/AnalisisEconomico/funcionesCalculoAnalisisEconomico.h"

#include <gtest/gtest.h>

#include "comun/ErrorComplemento.h"

namespace tesk::AnalisisEconomico {
namespace {

using comun::Diccionario;
using comun::Valor;

// With two fuels, (100 × 0.08 + 25 × 0.2) × 120 = (8 + 5) × 120 = 1560. The integer 25 checks that
// a consumption need not be stored as a double.
TEST(CalculoPrecioCombustibleConsumido, ConsumoPorPrecioPorSuperficie) {
  // GLP is present with an empty price and Carbón has a price of zero, so the cases can tell the
  // two apart.
  const Diccionario precios = {{Valor("Gas Natural"), Valor(0.08)},
                               {Valor("Electricidad"), Valor(0.2)},
                               {Valor("GLP"), Valor()},
                               {Valor("Carbón"), Valor(0.0)}};
  const struct {
    Diccionario consumo;
    double coste;
  } casos[] = {
      {{}, 0.0},
      {{{Valor("Gas Natural"), Valor(100.0)}}, 100 * 0.08 * 120},
      {{{Valor("Gas Natural"), Valor(100.0)}, {Valor("Electricidad"), Valor(std::int64_t{25})}},
       (100 * 0.08 + 25 * 0.2) * 120},
      // No consumption, no cost: a missing price does not matter then.
      {{{Valor("GLP"), Valor(0.0)}, {Valor("BiomasaDens"), Valor(-1.0)}}, 0.0},
      {{{Valor("Carbón"), Valor(40.0)}}, 0.0},  // a price of 0.0 is a price
  };
  for (const auto& c : casos)
    EXPECT_DOUBLE_EQ(calculoPrecioCombustibleConsumido(
                         {.diccConsumoCombustible = c.consumo, .diccPreciosCombustibles = precios, .area = 120.0}),
                     c.coste);
}

TEST(CalculoPrecioCombustibleConsumido, UnCombustibleConsumidoSinPrecioSeSenala) {
  // The price "0,08" is text, and it counts as missing rather than being converted.
  const Diccionario precios = {{Valor("GLP"), Valor()}, {Valor("Gas Natural"), Valor("0,08")}};
  const struct {
    const char* combustible;
    const char* mensaje;
  } casos[] = {
      {"GLP", "Falta el precio de GLP"},                  // missing
      {"Gas Natural", "Falta el precio de Gas Natural"},  // not a number
      {"Biocarburante", "Falta el precio de Biocarburante"},  // not in the dictionary
  };
  for (const auto& c : casos) {
    try {
      calculoPrecioCombustibleConsumido({.diccConsumoCombustible = {{Valor(c.combustible), Valor(3.0)}},
                                         .diccPreciosCombustibles = precios,
                                         .area = 10.0});
      // Reached only if nothing was thrown; it records the failure and lets the remaining fuels
      // run.
      ADD_FAILURE() << c.combustible;
    } catch (const comun::ErrorComplemento& e) {
      // The whole message is compared, so rewording it in the calculation breaks this test.
      EXPECT_STREQ(e.what(), c.mensaje);
    }
  }
}

}  // namespace
}  // namespace tesk::AnalisisEconomico
