// The project's lighting powers (daylight-corrected and installed) and its internal load.

#include <gtest/gtest.h>

#include <string>

#include "../instalaciones/entornoInstalaciones.h"
#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Iluminacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/serviciosInstalacionesTesk.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"

namespace interfazTesk {
namespace {

using comun::Valor;

// 400 m² of floor; daylight halves the power of the regulated area.
class CargaInterna : public pruebas::EntornoInstalaciones {
protected:
  // The base fixture must run first, since it prepares the project; only then are two entries of
  // the shared services table replaced with fixed answers, so the expected powers don't depend on
  // real daylight or consumption calculations.
  void SetUp() override {
    EntornoInstalaciones::SetUp();
    // A copy of the whole table, taken before any entry is replaced. Copying it later would save
    // the stubs, and TearDown would leave them in place for other tests.
    original_ = serviciosInstalacionesTesk();
    auto& s = serviciosInstalacionesTesk();
    s.calculoRadiacionSolarHuecosParaIluminacion = [](const Valor&, const Valor&, const Valor&) { return Valor(20.0); };
    // Factor applied to the regulated part of a lighting system: 0.5 keeps half of its power.
    s.fraccionamientoConsumo = [](const Valor&, const Valor&, const Valor&) { return Valor(0.5); };
  }
  void TearDown() override {
    // The table outlives the fixture, so it must be put back even though the fixture itself is
    // destroyed after each test.
    serviciosInstalacionesTesk() = original_;
    EntornoInstalaciones::TearDown();
  }
  // Known 1000 W on 80 m², half of it regulated (750 W real); estimated LED, 500 lux on 100 m² (1000 W).
  void conIluminacion() {
    // 40 of the 80 m² are regulated, so 500 W of the 1000 W take the 0.5 factor: 500 + 500 × 0.5 =
    // 750 W.
    IluminacionConocida::crear({{"proyecto", Valor(proyecto)},
                                {"potenciaInstalada", 1000.0},
                                {"iluminanciaMediaHorizontal", 500.0},
                                {"superficie", 80.0},
                                {"controlDeLaIluminacion", true},
                                {"superficieConControlIluminacion", 40.0}});
    // No control is declared here, so its corrected and installed powers are the same 1000 W.
    IluminacionEstimada::crear({{"proyecto", Valor(proyecto)},
                                {"tipoLampara", "LED"},
                                {"iluminanciaMediaHorizontal", 500.0},
                                {"superficie", 100.0}});
  }

private:
  ServiciosInstalacionesTesk original_;
};

TEST_F(CargaInterna, PotenciasDeIluminacion) {
  EXPECT_EQ(proyecto->potenciaIluminacion(), 0.0);
  EXPECT_EQ(proyecto->potenciaInstaladaIluminacion(), 0.0);
  conIluminacion();
  // 750 W corrected + 1000 W. The installed power below ignores the correction: 1000 + 1000.
  EXPECT_EQ(proyecto->potenciaIluminacion(), 1750.0);
  EXPECT_EQ(proyecto->potenciaInstaladaIluminacion(), 2000.0);
}

TEST_F(CargaInterna, DelPerfilDeUsoLaIluminacionRealYLaSuperficie) {
  conIluminacion();  // 1750 W real on 400 m²: 4.375 W/m²
  // Expected values add the profile's own load to the 4.375 W/m² of lighting and scale the sum:
  // (3.5 + 4.375) × 48 / 168 = 2.25. The residential case stays at 0 although the project has
  // lighting.
  const struct {
    const char *programa, *perfil;
    double esperada;
  } casos[] = {
      {"Residencial", "Intensidad Alta - 24h", 0.0},
      {"Pequeño Terciario", "Intensidad Baja - 8h", (3.5 + 4.375) * 48.0 / 168.0},
      {"Gran Terciario", "Intensidad Media - 12h", (10.5 + 4.375) * 68.0 / 168.0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.programa) + " " + c.perfil);
    proyecto->programa = c.programa;
    proyecto->perfilDeUso = c.perfil;
    EXPECT_DOUBLE_EQ(proyecto->cargaInterna(), c.esperada);
  }
}

TEST_F(CargaInterna, UnTerciarioSinPerfilOSinSuperficieEsUnError) {
  proyecto->programa = "Gran Terciario";
  // Each row breaks one datum and leaves the other valid, so the message can only come from that
  // datum. A missing area and an area of 0 are told apart.
  const struct {
    Valor perfil, superficie;
    const char* nombrado;
  } casos[] = {
      {Valor(""), Valor(400.0), "Cargas del edificio, perfil de uso: «» no es un perfil de uso conocido"},
      {Valor("Intensidad Media - 12h"), Valor(), "Cargas del edificio, superficie: falta el número"},
      {Valor("Intensidad Media - 12h"), Valor(0.0), "Cargas del edificio, superficie: 0.0 debe ser mayor que 0"},
  };
  for (const auto& c : casos) {
    proyecto->perfilDeUso = c.perfil;
    proyecto->superficie = c.superficie;
    // Caught by hand because the text matters as well as the type; reaching ADD_FAILURE means that
    // nothing was thrown.
    try {
      proyecto->cargaInterna();
      ADD_FAILURE() << c.nombrado;
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find(c.nombrado), std::string::npos) << e.what();
    }
  }
  // A residential building never asks.
  proyecto->programa = "Residencial";
  // The last case left the area at 0, so a result without an exception shows that neither area nor
  // profile is checked for this programme.
  EXPECT_EQ(proyecto->cargaInterna(), 0.0);
}

}  // namespace
}  // namespace interfazTesk
