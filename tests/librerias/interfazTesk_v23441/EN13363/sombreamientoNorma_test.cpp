// Glazing with a solar protection device, simplified method.

#include "librerias/interfazTesk_v23441/EN13363/sombreamientoNorma.h"

#include <gtest/gtest.h>

#include "comun/ErrorComplemento.h"

namespace interfazTesk::EN13363 {
namespace {

using Funcion = double (*)(const DatosProteccionSolar&);

TEST(SombreamientoNorma, TresDispositivos) {
  const struct {
    Funcion f;
    DatosProteccionSolar datos;
    double gt;
  } casos[] = {
      {dispositivoProteccionSolarExterior, {2.0, 0.6, 0.1, 0.5}, 0.12},
      {dispositivoProteccionSolarInterior, {2.0, 0.6, 0.1, 0.5}, 0.405},
      {dispositivoProteccionSolarInteriorLamas45, {2.0, 0.6, 0.1, 0.5}, 0.435525},
      // Only Ug given: the device absorbs 0.9; inside a glazing of g 0 nothing passes.
      {dispositivoProteccionSolarExterior, {.Ug = 2.0}, 0.1125},
      {dispositivoProteccionSolarInterior, {.Ug = 2.0}, 0.0},
      {dispositivoProteccionSolarInteriorLamas45, {.Ug = 2.0}, 0.0},
      // Worked by hand: G = 1/(1/1.1 + 0.3) and 1/(1/1.1 + 1/30); slats τ 0.25, ρ 0.534.
      {dispositivoProteccionSolarExterior, {1.1, 0.6, 0.2, 0.6}, 0.149774},
      {dispositivoProteccionSolarInterior, {1.1, 0.6, 0.2, 0.6}, 0.379756},
      {dispositivoProteccionSolarInteriorLamas45, {1.1, 0.6, 0.2, 0.6}, 0.402539},
  };
  for (const auto& c : casos) EXPECT_NEAR(c.f(c.datos), c.gt, 5e-7) << c.datos.Ug << " " << c.datos.T_eB;
}

TEST(SombreamientoNorma, SinRecorteDeValores) {
  // τ + ρ above 1: a negative absorptance is used as computed.
  EXPECT_NEAR(dispositivoProteccionSolarExterior({2.0, 0.6, 0.8, 0.5}), 0.48 - 0.0375 + 0.8 * 0.4 * 1.25 / 5, 1e-12);
}

TEST(SombreamientoNorma, UgCeroODenominadorCeroFallan) {
  for (const Funcion f :
       {dispositivoProteccionSolarExterior, dispositivoProteccionSolarInterior, dispositivoProteccionSolarInteriorLamas45}) {
    EXPECT_THROW(f({}), comun::ErrorComplemento);
    EXPECT_THROW(f({.Ug = 0.0, .g = 0.6}), comun::ErrorComplemento);
  }
  EXPECT_THROW(dispositivoProteccionSolarInterior({.Ug = -30.0, .g = 0.6}), comun::ErrorComplemento);
}

}  // namespace
}  // namespace interfazTesk::EN13363
