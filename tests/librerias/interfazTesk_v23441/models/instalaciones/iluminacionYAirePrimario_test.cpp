// Lighting (power, VEEI, the checks of the regulated area and the activity) and primary air
// (equivalent flow, the efficiency check).

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>

#include "../declaracionModelos.h"
#include "entornoInstalaciones.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/AirePrimario.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Iluminacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/serviciosInstalacionesTesk.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"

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
      {[&] { e->superficie = 100.0; e->tipoLampara = Valor("Vela"); e->potencia(); }, "tipo de lámpara: «Vela» no está en la tabla de luminarias"},
      {[&] { c->potenciaInstalada = Valor(); c->potencia(); }, "Iluminación, Potencia instalada [W]: falta el número"},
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

class PotenciaReal : public IluminacionYAire {
protected:
  void SetUp() override {
    IluminacionYAire::SetUp();
    camposDe(*proyecto).perfilDeUso = Valor("Intensidad Media - 12h");
    original_ = serviciosInstalacionesTesk();
    auto& s = serviciosInstalacionesTesk();
    s.calculoRadiacionSolarHuecosParaIluminacion = [this](const Valor& huecos, const Valor& area, const Valor& zona) {
      radiaciones.push_back({huecos.repr(), area.repr(), zona.str()});
      return radiacion;
    };
    s.fraccionamientoConsumo = [this](const Valor& uso, const Valor& iluminancia, const Valor& r) {
      fracciones.push_back({uso.str(), iluminancia.repr(), r.repr()});
      return fraccion;
    };
  }
  void TearDown() override {
    serviciosInstalacionesTesk() = original_;
    IluminacionYAire::TearDown();
  }
  std::shared_ptr<IluminacionConocida> iluminacion(bool control, double regulada, bool conZona = true) {
    auto i = IluminacionConocida::crear({{"proyecto", comoValor(proyecto)},
                                        {"potenciaInstalada", 1000.0},
                                        {"iluminanciaMediaHorizontal", 500.0},
                                        {"superficie", 80.0},
                                        {"controlDeLaIluminacion", control},
                                        {"superficieConControlIluminacion", regulada}});
    if (conZona) i->zona = zona;
    return i;
  }

  std::vector<std::array<std::string, 3>> radiaciones, fracciones;
  Valor radiacion = Valor(20.0), fraccion = Valor(0.5);

private:
  ServiciosInstalacionesTesk original_;
};

TEST_F(PotenciaReal, FactorDeLuzNaturalSobreLaSuperficieRegulada) {
  EXPECT_EQ(iluminacion(false, 0.0)->potenciaReal(), 1000.0);
  EXPECT_TRUE(radiaciones.empty());  // no control: no host function is called

  EXPECT_EQ(iluminacion(true, 80.0)->potenciaReal(), 500.0);  // all regulated: potencia × f
  EXPECT_EQ(iluminacion(true, 20.0)->potenciaReal(), 1000.0 * (60.0 + 20.0 * 0.5) / 80.0);
  EXPECT_EQ(iluminacion(true, 0.0)->potenciaReal(), 1000.0);
  ASSERT_EQ(radiaciones.size(), 3u);
  EXPECT_EQ(radiaciones[0][0], "[]");  // the project has no openings
  EXPECT_EQ(radiaciones[0][1], "100.0");  // the zone's area, not the lit one
  EXPECT_EQ(radiaciones[0][2], "Planta baja");
  EXPECT_EQ(fracciones[0], (std::array<std::string, 3>{"Intensidad Media - 12h", "500.0", "20.0"}));

  // Without zone: the building's area and name.
  iluminacion(true, 80.0, false)->potenciaReal();
  EXPECT_EQ(radiaciones.back()[1], "400.0");
  EXPECT_EQ(radiaciones.back()[2], "Edificio Objeto");

  // No radiation: no saving, and no fraction asked.
  radiacion = Valor(0.0);
  fracciones.clear();
  EXPECT_EQ(iluminacion(true, 80.0)->potenciaReal(), 1000.0);
  EXPECT_TRUE(fracciones.empty());
}

// A lit area of 0 has no regulated share to correct: the real power is the installed one, with or
// without control (never 0 W while the lighting has a power). A value that cannot be read, the host's
// answers included, reaches the caller naming it: no failure is taken for a power of 0.
TEST_F(PotenciaReal, LosFallosLleganAQuienPregunta) {
  const struct {
    const char* caso;
    std::function<void(IluminacionConocida&)> cambia;
    std::optional<double> potencia;  // none: it throws
    const char* error;               // part of the message when it throws
  } tabla[] = {
      {"sin superficie, regulada", [](auto& i) { i.superficie = 0.0; }, 1000.0, ""},
      {"sin superficie ni control",
       [](auto& i) {
         i.superficie = 0.0;
         i.controlDeLaIluminacion = false;
       },
       1000.0, ""},
      {"sin superficie, la regulada mayor",
       [](auto& i) {
         i.superficie = 0.0;
         i.superficieConControlIluminacion = 80.0;
       },
       1000.0, ""},
      {"potencia no numérica", [](auto& i) { i.potenciaInstalada = Valor("mucha"); }, std::nullopt,
       "Iluminación, Potencia instalada [W]: «mucha» no es un número"},
      {"sin potencia", [](auto& i) { i.potenciaInstalada = Valor(); }, std::nullopt,
       "Iluminación, Potencia instalada [W]: falta el número"},
      {"sin potencia ni superficie",
       [](auto& i) {
         i.potenciaInstalada = Valor();
         i.superficie = 0.0;
       },
       std::nullopt, "Potencia instalada [W]: falta el número"},
      {"superficie sin valor", [](auto& i) { i.superficie = Valor(); }, std::nullopt,
       "Superficie iluminada [m²]: falta el número"},
      {"regulada no numérica", [](auto& i) { i.superficieConControlIluminacion = Valor("x"); }, std::nullopt,
       "«x» no es un número"},
      {"fracción no numérica", [this](auto&) { fraccion = Valor("media"); }, std::nullopt, "«media» no es un número"},
      {"fracción sin valor", [this](auto&) { fraccion = Valor(); }, std::nullopt, "fraccionamientoConsumo"},
      {"radiación no numérica", [this](auto&) { radiacion = Valor("alta"); }, std::nullopt,
       "la radiación por los huecos no es un número"},
  };
  for (const auto& c : tabla) {
    SCOPED_TRACE(c.caso);
    radiacion = Valor(20.0);
    fraccion = Valor(0.5);
    const auto i = iluminacion(true, 40.0);
    c.cambia(*i);
    if (c.potencia) {
      EXPECT_EQ(i->potenciaReal(), *c.potencia);
      continue;
    }
    try {
      const double p = i->potenciaReal();
      ADD_FAILURE() << "sin error: " << p;
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
}

TEST_F(IluminacionYAire, ComprobacionesDeLaRegulacionYLaActividad) {
  const auto i = IluminacionEstimada::crear({{"proyecto", comoValor(proyecto)},
                                            {"controlDeLaIluminacion", true},
                                            {"superficie", 100.0},
                                            {"superficieConControlIluminacion", 120.0}});
  EXPECT_EQ(i->superficieConControlIluminacion, Valor(120.0));
  // Not a large tertiary building: the one message of the control.
  EXPECT_EQ(i->validador_controlDeLaIluminacion({}),
            std::vector<std::string>{"No puede haber control de la iluminación por no ser un gran terciario"});
  camposDe(*proyecto).programa = Valor("Gran Terciario");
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
