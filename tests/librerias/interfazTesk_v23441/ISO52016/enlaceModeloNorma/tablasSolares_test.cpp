// The monthly solar factor of glazing and the blinds' time fractions of the outside modules.

#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>

#include "comun/ErrorComplemento.h"
#include "sustitutoCalculo/energyPlus.h"
#include "sustitutoCalculo/tiempoPersianasBajadas.h"
#include "tesk/Calculos/motorCalificacion.h"

namespace {

using externos::energyPlus::factorSolarCalculado;
using externos::energyPlus::modificadorAngulo;
constexpr double pi = std::numbers::pi;

// At 60° the cosine is 0.5, so the (2.0 - 1.0) below is 1/cos − 1: the curve chosen by true gives
// 0.90 and the other 0.83.
TEST(FactorSolar, ModificadorPorAnguloYMeses) {
  EXPECT_EQ(modificadorAngulo(0.0, true), 1.0);
  EXPECT_DOUBLE_EQ(modificadorAngulo(pi / 3.0, true), 1.0 - 0.10 * (2.0 - 1.0));
  EXPECT_DOUBLE_EQ(modificadorAngulo(pi / 3.0, false), 1.0 - 0.17 * (2.0 - 1.0));
  // The same formula runs away as the cosine nears zero, so grazing incidence has to come back as
  // exactly 0, not as a large negative number.
  EXPECT_EQ(modificadorAngulo(pi / 2.0, false), 0.0);

  // The third argument turns the plane (0 south, pi north) and the fourth tilts it (pi/2 a wall, 0
  // a roof).
  const auto sur = factorSolarCalculado(3.3, 0.75, 0.0, pi / 2.0);
  const auto norte = factorSolarCalculado(3.3, 0.75, pi, pi / 2.0);
  const auto techo = factorSolarCalculado(3.3, 0.75, 0.0, 0.0);
  ASSERT_EQ(sur.size(), 12u);
  for (std::size_t m = 0; m < 12; ++m) {
    // The monthly factor must stay strictly between 0.45 and 0.75: angle losses always take
    // something from g, but never 40 % of it.
    for (double g : {sur[m], norte[m], techo[m]}) {
      EXPECT_GT(g, 0.6 * 0.75) << m;
      EXPECT_LT(g, 0.75) << m;
    }
    // The roof sees a high summer sun nearly at right angles; a south wall sees it grazing.
    if (m >= 5 && m <= 7) {
      EXPECT_GT(techo[m], sur[m]) << m;
    }
  }
  EXPECT_GT(sur[0], sur[6]);  // the low winter sun strikes a south wall nearly square
  // Proportional to g, and the single-glazing curve lets more through at an angle.
  EXPECT_DOUBLE_EQ(factorSolarCalculado(3.3, 0.5, 0.0, pi / 2.0)[3], sur[3] / 0.75 * 0.5);
  EXPECT_GT(factorSolarCalculado(5.7, 0.75, 0.0, pi / 2.0)[3], sur[3]);
  // An azimuth of 0.3 rad or a tilt of 45° must throw; neither may be rounded to a neighbouring
  // plane.
  EXPECT_THROW((void)factorSolarCalculado(3.3, 0.75, 0.3, pi / 2.0), comun::ErrorComplemento);
  EXPECT_THROW((void)factorSolarCalculado(3.3, 0.75, 0.0, pi / 4.0), comun::ErrorComplemento);
}

TEST(PersianasBajadas, TodasLasZonasOrientacionesYUmbrales) {
  const auto& lista = externos::tiempoPersianasBajadas::listadoInstanciasPersianasBajadas();
  // 20 zones by 9 orientations by 3 thresholds make 540 entries; the cases below compare the 200
  // and 500 thresholds with the radiation table.
  EXPECT_EQ(lista.size(), 20u * 9u * 3u);
  const auto buscar = [&](const char* zona, const char* orientacion, double umbral) {
    const auto it = std::find_if(lista.begin(), lista.end(), [&](const auto& i) {
      return i.zonaClimatica == zona && i.orientacion == orientacion && i.umbralActivacionProteccionSolar == umbral;
    });
    EXPECT_NE(it, lista.end()) << zona << " " << orientacion;
    return it->fracciones;
  };
  // A missing row records a failure and yields an empty row, so the remaining cases still run.
  const auto fila = [](const char* zona, const char* orientacion) {
    for (const auto& f : tesk::Calculos::motorCalificacion::filasRadiacion())
      if (f.zona == zona && f.orientacion == orientacion) return f;
    ADD_FAILURE() << zona << " " << orientacion;
    return tesk::Calculos::motorCalificacion::FilaRadiacion{};
  };
  // The list and the table spell zones and orientations differently (alpha1 is Alfa1c, Techo is
  // HZ). A1 is the odd one: its roof takes the A2c row, while its east wall takes A1c.
  const struct {
    const char *zona, *orientacion, *zonaTabla, *orientacionTabla;
  } casos[] = {{"D3", "Sur", "D3", "S"},          {"B4", "SO", "B4", "SW"},      {"alpha1", "Norte", "Alfa1c", "N"},
               {"A2", "Techo", "A2c", "HZ"},       {"A1", "Techo", "A2c", "HZ"},  {"A1", "Este", "A1c", "E"},
               {"C1", "NO", "C1", "NW"}};
  for (const auto& c : casos) {
    // Exact equality is meant: the list has to carry the table's fraction through without rounding
    // or recomputing it.
    EXPECT_EQ(buscar(c.zona, c.orientacion, 200.0), fila(c.zonaTabla, c.orientacionTabla).fraccionSombra200) << c.zona;
    EXPECT_EQ(buscar(c.zona, c.orientacion, 500.0), fila(c.zonaTabla, c.orientacionTabla).fraccionSombra500) << c.zona;
  }
}

}  // namespace
