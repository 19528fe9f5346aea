// The selection rules as a decision table.

#include "librerias/interfazTesk_v23441/caes/seleccionFichas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace interfazTesk::caes {
namespace {

// One row of the table: the inputs of fichasSeleccionadas and the sheets it must return, in order.
// caso just labels a failure.
struct Caso {
  const char* caso;
  bool residencial;
  CambiosConjunto cambios;
  // Handed over through a callable, not as a plain value, so that the test can count how often it
  // is read.
  double porcentaje;
  std::vector<std::string_view> fichas;
};

TEST(SeleccionFichas, TablaDeDecision) {
  // A NaN compares false with every limit, so the last row checks that such a percentage selects
  // nothing instead of falling into one of the bands around 25.
  const double nan = std::nan("");
  const CambiosConjunto todo{.medidaMejoraAislamiento = true, .medidaMejoraHueco = true,
                             .medidaMejoraInstalaciones = true,
                             .hay_cambios_instalacionesTermicas_o_iluminacion = true,
                             .hay_cambio_caldera_por_BdC = true, .hay_cambios_instalaciones_SolarTermicaACS = true,
                             .hay_cambios_instalaciones_iluminacion = true};
  // Three changes and no envelope measure. A residential building gets three sheets, a tertiary
  // one just the lighting sheet, which carries the Ter name in both cases.
  const CambiosConjunto soloInstalaciones{.medidaMejoraInstalaciones = true, .hay_cambio_caldera_por_BdC = true,
                                          .hay_cambios_instalaciones_SolarTermicaACS = true,
                                          .hay_cambios_instalaciones_iluminacion = true};
  // Insulation without openings: even at 60 % the row expects the solar sheet alone.
  const CambiosConjunto solarConAislamiento{.medidaMejoraAislamiento = true, .medidaMejoraInstalaciones = true,
                                            .hay_cambios_instalaciones_SolarTermicaACS = true};
  // The installation measure is set but none of the change flags is. That is enough for the Ter080
  // sheet in a tertiary building and gives an empty list in a residential one.
  const CambiosConjunto huecosEInstalacionesSinCambios{.medidaMejoraHueco = true, .medidaMejoraInstalaciones = true};
  // Both measures at exactly 25 % separate the building types: residential gives Res020, tertiary
  // gives Ter060, the openings sheet.
  const CambiosConjunto aislamientoYHuecos{.medidaMejoraAislamiento = true, .medidaMejoraHueco = true};
  // Used on both sides of the limit: 20 gives Res070 and 25.01 gives Res010, while 25.0 in other
  // rows still belongs to the lower band.
  const CambiosConjunto huecos{.medidaMejoraHueco = true};
  const Caso casos[] = {
      {"todo cambia", true, todo, 60.0, {"Ficha_Res080_envolvente_rehabilitacionProfunda"}},
      {"todo cambia, terciario", false, todo, 60.0, {"Ficha_Ter080_envolvente_rehabilitacionProfunda"}},
      {"solar con aislamiento: sin hoja de envolvente", true, solarConAislamiento, 60.0,
       {"Ficha_Res030_instalacion_solarTermica"}},
      {"tres cambios de instalaciones", true, soloInstalaciones, 10.0,
       {"Ficha_Res060_instalacion_bombaDeCalor", "Ficha_Res030_instalacion_solarTermica",
        "Ficha_Ter030_instalacion_luminariasLED"}},
      {"tres cambios, terciario", false, soloInstalaciones, 10.0, {"Ficha_Ter030_instalacion_luminariasLED"}},
      {"huecos e instalaciones sin cambios, terciario", false, huecosEInstalacionesSinCambios, 10.0,
       {"Ficha_Ter080_envolvente_rehabilitacionProfunda"}},
      {"huecos e instalaciones sin cambios, residencial", true, huecosEInstalacionesSinCambios, 10.0, {}},
      {"aislamiento y huecos al 25 %", true, aislamientoYHuecos, 25.0, {"Ficha_Res020_envolvente_reformaMenos25"}},
      {"aislamiento y huecos al 25 %, Canarias", true, {.estaEnCanarias = true, .medidaMejoraAislamiento = true,
                                                         .medidaMejoraHueco = true},
       25.0, {"Ficha_Res021_envolvente_reformaMenos25"}},
      {"aislamiento y huecos al 25 %, terciario", false, aislamientoYHuecos, 25.0,
       {"Ficha_Ter060_envolvente_renovacionHuecos"}},
      {"huecos al 25 %, Canarias, terciario", false, {.estaEnCanarias = true, .medidaMejoraHueco = true}, 25.0,
       {"Ficha_Ter061_envolvente_renovacionHuecos"}},
      {"huecos al 20 %", true, huecos, 20.0, {"Ficha_Res070_envolvente_renovacionHuecos"}},
      {"huecos al 25.01 %", true, huecos, 25.01, {"Ficha_Res010_envolvente_reformaMas25"}},
      {"huecos al 25.01 %, terciario", false, huecos, 25.01, {"Ficha_Ter010_envolvente_reformaMas25"}},
      {"sin medidas al 30 %, Canarias", true, {.estaEnCanarias = true}, 30.0, {"Ficha_Res011_envolvente_reformaMas25"}},
      {"aislamiento al 30 %, Canarias, terciario", false, {.estaEnCanarias = true, .medidaMejoraAislamiento = true},
       30.0, {"Ficha_Ter011_envolvente_reformaMas25"}},
      {"aislamiento al 10 %, terciario", false, {.medidaMejoraAislamiento = true}, 10.0,
       {"Ficha_Ter020_envolvente_reformaMenos25"}},
      {"sin medidas al 10 %", true, {}, 10.0, {}},
      {"porcentaje que no es un número", true, aislamientoYHuecos, nan, {}},
  };
  for (const auto& c : casos) {
    int lecturas = 0;
    const auto fichas = fichasSeleccionadas(c.residencial, c.cambios, [&] {
      ++lecturas;
      return c.porcentaje;
    });
    EXPECT_EQ(fichas, c.fichas) << c.caso;
    EXPECT_LE(lecturas, 2) << c.caso;
    // With an installation measure the choice rests on the flags alone, so the percentage must not
    // be read; the 60.0 and 10.0 in those rows have no influence.
    if (c.cambios.medidaMejoraInstalaciones) {
      EXPECT_EQ(lecturas, 0) << c.caso;
    }
  }
}

}  // namespace
}  // namespace interfazTesk::caes
