// Lighting (power, VEEI, the checks of the regulated area and the activity) and primary air
// (equivalent flow, the efficiency check).

#include <gtest/gtest.h>

#include "../declaracionModelos.h"
#include "entornoInstalaciones.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/AirePrimario.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Iluminacion.h"

namespace interfazTesk {
namespace {

using comun::Valor;

class IluminacionYAire : public pruebas::EntornoInstalaciones {};

TEST_F(IluminacionYAire, PotenciaYVEEI) {
  // LED: 100 lm/W × 0.5 in the host's table, so 500 lux on 100 m² take 1000 W.
  const auto e = IluminacionEstimada::crear(
      {{"tipoLampara", "LED"}, {"iluminanciaMediaHorizontal", 500.0}, {"superficie", "100"}});
  EXPECT_EQ(e->modoDefinicion, Valor("Estimado"));
  EXPECT_EQ(e->potencia(), 1000.0);
  EXPECT_EQ(e->veei(), 2.0);
  const auto c = IluminacionConocida::crear(
      {{"potenciaInstalada", 600.0}, {"iluminanciaMediaHorizontal", 300.0}, {"superficie", 50.0}});
  EXPECT_EQ(c->modoDefinicion, Valor("Conocido(ensayado/justificado)"));
  EXPECT_EQ(c->potencia(), 600.0);
  EXPECT_EQ(c->veei(), 4.0);

  const struct {
    std::function<void()> accion;
    std::string texto;
  } fallos[] = {
      {[&] { e->superficie = 0.0; e->veei(); }, "sin VEEI"},
      {[&] { e->superficie = 100.0; e->tipoLampara = Valor("Vela"); e->potencia(); }, "no está en diccLuminarias"},
      {[&] { c->potenciaInstalada = Valor(); c->potencia(); }, "potenciaInstalada"},
  };
  for (const auto& f : fallos) {
    try {
      f.accion();
      ADD_FAILURE() << f.texto;
    } catch (const comun::ErrorComplemento& error) {
      EXPECT_NE(std::string(error.what()).find(f.texto), std::string::npos) << error.what();
    }
  }
}

TEST_F(IluminacionYAire, ComprobacionesDeLaRegulacionYLaActividad) {
  const auto i = IluminacionEstimada::crear({{"proyecto", Valor(proyecto)},
                                            {"controlDeLaIluminacion", true},
                                            {"superficie", 100.0},
                                            {"superficieConControlIluminacion", 120.0}});
  EXPECT_EQ(i->superficieConControlIluminacion, Valor(120.0));
  // Not a large tertiary building: the one message of the control.
  EXPECT_EQ(i->validador_controlDeLaIluminacion({}),
            std::vector<std::string>{"No puede haber control de la iluminación por no ser un gran terciario"});
  proyecto->programa = Valor("Gran Terciario");
  EXPECT_TRUE(i->validador_controlDeLaIluminacion({}).empty());
  // The regulated area may not exceed the lit one while the control is on.
  EXPECT_FALSE(i->validador_superficieConControlIluminacion({}).empty());
  i->controlDeLaIluminacion = false;
  EXPECT_TRUE(i->validador_superficieConControlIluminacion({}).empty());
  EXPECT_FALSE(pruebas::conErrores(*i, "superficieConControlIluminacion"));

  // Representation zones take their activities from the other host table.
  i->actividad = Valor("Tiendas y pequeño comercio");
  EXPECT_TRUE(pruebas::conErrores(*i, "actividad"));
  i->esZonaRepresentacion = true;
  EXPECT_FALSE(pruebas::conErrores(*i, "actividad"));
  i->actividad = Valor("Aulas y laboratorios");
  EXPECT_TRUE(pruebas::conErrores(*i, "actividad"));

  // Without control the regulated area is not taken by the constructor.
  EXPECT_EQ(IluminacionConocida::crear({{"superficieConControlIluminacion", 5.0}})->superficieConControlIluminacion,
            Valor(0.0));
}

TEST_F(IluminacionYAire, CaudalEquivalente) {
  const struct {
    Argumentos datos;
    double caudal;
  } tabla[] = {
      {{{"caudal", 2000.0}, {"tieneRecuperadorDeCalor", true}, {"rendEstRecuperador", 75.0}}, 500.0},
      {{{"caudal", 2000.0}, {"tieneRecuperadorDeCalor", true}, {"rendEstRecuperador", 100.0}}, 0.0},
      {{{"caudal", 2000.0}, {"tieneRecuperadorDeCalor", true}, {"rendEstRecuperador", 0.0}}, 2000.0},
      {{{"caudal", 2000.0}, {"rendEstRecuperador", 80.0}}, 2000.0},
  };
  for (const auto& c : tabla) EXPECT_EQ(AirePrimario::crear(c.datos)->caudalEquivalente(), c.caudal);

  const auto a = AirePrimario::crear({{"caudal", 100.0}, {"rendEstRecuperador", 180.0}});
  EXPECT_TRUE(a->validador_rendEstRecuperador({}).empty());  // no recovery, no check
  a->tieneRecuperadorDeCalor = true;
  EXPECT_FALSE(a->validador_rendEstRecuperador({}).empty());
  a->rendEstRecuperador = Valor();
  EXPECT_FALSE(a->validador_rendEstRecuperador({}).empty());
  EXPECT_THROW(a->caudalEquivalente(), comun::ErrorComplemento);
  a->rendEstRecuperador = 100.0;
  EXPECT_TRUE(a->validador_rendEstRecuperador({}).empty());
}

}  // namespace
}  // namespace interfazTesk
