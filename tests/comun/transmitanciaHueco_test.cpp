#include "comun/transmitanciaHueco.h"

#include <gtest/gtest.h>

namespace {

// The glazing alone, the frame alone, and shares between, to the bit: the figures the report, the
// interface model and the host's rating show of one window are one.
TEST(TransmitanciaHueco, VidrioYMarcoPorSuParte) {
  const struct {
    double vidrio, marco, porcentaje, u;
  } casos[] = {{3.3, 4.0, 0.0, 3.3},    {3.3, 4.0, 100.0, 4.0}, {3.3, 4.0, 25.0, 3.475},
               {5.7, 5.7, 30.0, 5.7},   {2.7, 5.7, 25.0, 3.45}, {0.0, 2.2, 100.0, 2.2}};
  for (const auto& c : casos)
    EXPECT_EQ(comun::transmitanciaHueco(c.vidrio, c.marco, c.porcentaje), c.u) << c.vidrio << " " << c.marco << " " << c.porcentaje;
}

}  // namespace
