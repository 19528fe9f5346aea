// The simulator's part-load equipment models.

#include "tesk/Instalaciones/equipos.h"

#include <gtest/gtest.h>

#include "comun/ErrorComplemento.h"

namespace tesk::Instalaciones {
namespace {

TEST(EquiposCargaParcial, CurvaYEscalones) {
  // Fan curve of ASHRAE 90.1 Appendix G (variable-speed drive): 0.9991 of the power at full load.
  const auto curva = equipos::ventiladorCaudalVariable();
  curva->c1 = 0.0013;
  curva->c2 = 0.1470;
  curva->c3 = 0.9506;
  curva->c4 = -0.0998;
  curva->potenciaElectricaNominal = 10.0;
  EXPECT_NEAR(curva->potFCP(1.0), 9.991, 1e-12);
  EXPECT_NEAR(curva->potFCP(0.5), 10.0 * (0.0013 + 0.0735 + 0.23765 - 0.012475), 1e-12);

  const auto escalones = equipos::bombaCaudalVariable2();
  EXPECT_TRUE(escalones->fcp.empty());
  escalones->potenciaElectricaNominal = 2.0;
  escalones->fcp = {0.5, 1.0};
  escalones->escalonesPotencia = {0.3, 0.9};
  const struct {
    double x, potencia;
  } tabla[] = {{0.0, 0.6}, {0.5, 0.6}, {0.51, 1.8}, {1.0, 1.8}, {1.2, 1.8}};
  for (const auto& c : tabla) EXPECT_EQ(escalones->potFCP(c.x), c.potencia) << c.x;
  escalones->escalonesPotencia.pop_back();
  EXPECT_THROW(escalones->potFCP(0.5), comun::ErrorComplemento);
}

}  // namespace
}  // namespace tesk::Instalaciones
