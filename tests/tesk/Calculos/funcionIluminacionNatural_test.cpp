// The simulator's daylight functions and luminaire table.

#include "tesk/Calculos/funcionIluminacionNatural.h"

#include <gtest/gtest.h>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "tesk/Calculos/funcionesCalculo.h"
#include "tesk/Calculos/listadosWeb.h"
#include "tesk/Calculos/motorCalificacion.h"
#include "tesk/aplicacion.h"
#include "tesk/clasesHost.h"
#include "tesk/proyectoEnBlanco.h"
#include "tesk/ventanaPrincipal.h"

namespace tesk::Calculos {
namespace {

using comun::Valor;
namespace luz = funcionIluminacionNatural;

// Builds an opening with a fixed 20 % frame and a solar factor of 0.7, so each square metre counts
// as 0.8 × 0.7 = 0.56. The area and frame share are passed as text, the solar factor as a number.
Valor hueco(const char* zona, const char* orientacion, const char* superficie) {
  return nuevoObjetoHost("Envolvente.objetosEnvolvente", "HuecoEstimadas",
                         {{"superficie", Valor(superficie)},
                          {"Gvidrio", Valor(0.7)},
                          {"orientacion", Valor(orientacion)},
                          {"porcMarco", Valor("20")},
                          {"subgrupo", Valor(zona)}});
}

// The radiation function is not given a climate zone, so the fixture loads general data with zone
// B4 into the application's main panel first. That state is shared by the whole process, and
// TearDown resets it so that no later test inherits it.
class IluminacionNatural : public ::testing::Test {
protected:
  void SetUp() override {
    Valor datos = datosGenEnBlanco();
    datos.elementosLista()[4] = Valor("B4");
    application().main->panelDatosGenerales.cargarDatos(datos);
  }
  void TearDown() override { application().reiniciar(); }
};

// For "Oficinas" only the 2 m² opening counts: 2 × 0.56 / 40 = 0.028 times the summed southern
// radiation of B4.
TEST_F(IluminacionNatural, RadiacionPorLosHuecosDeLaZona) {
  double sur = 0.0;
  for (const double m : motorCalificacion::tablaRadiacion().at("B4").at("S")) sur += m;
  const Valor huecos = Valor::lista({hueco("Oficinas", "Sur", "2.00"), hueco("Vestíbulo", "Sur", "5.00")});
  const Valor r = luz::calculoRadiacionSolarHuecosParaIluminacion(huecos, Valor(40.0), Valor("Oficinas"));
  EXPECT_DOUBLE_EQ(r.numero(), 2.0 * 0.8 * 0.7 * sur / 40.0);
  // "Edificio Objeto" takes in the openings of both zones, 2 + 5 = 7 m², although neither carries
  // that name.
  EXPECT_DOUBLE_EQ(luz::calculoRadiacionSolarHuecosParaIluminacion(huecos, Valor(40.0), Valor("Edificio Objeto")).numero(),
                   7.0 * 0.8 * 0.7 * sur / 40.0);
  // No openings means zero radiation as a number, not an empty value.
  EXPECT_EQ(luz::calculoRadiacionSolarHuecosParaIluminacion(Valor::lista(), Valor(40.0), Valor("Oficinas")), Valor(0.0));
  EXPECT_THROW(luz::calculoRadiacionSolarHuecosParaIluminacion(Valor::lista({hueco("Oficinas", "Arriba", "1")}),
                                                               Valor(40.0), Valor("Oficinas")),
               comun::ErrorComplemento);
}

// Without radiation the fraction is exactly 1. Starting the comparison from 1.0 makes even the
// smallest radiation, 10, bring it strictly below that, and it must keep falling without reaching
// zero.
TEST_F(IluminacionNatural, FraccionDelConsumoBajaConLaRadiacion) {
  const Valor uso("Intensidad Media - 12h");
  EXPECT_EQ(luz::fraccionamientoConsumo(uso, Valor(500.0), Valor(0.0)), Valor(1.0));
  double anterior = 1.0;
  for (const double r : {10.0, 50.0, 200.0, 1000.0}) {
    const double f = luz::fraccionamientoConsumo(uso, Valor(500.0), Valor(r)).numero();
    EXPECT_LT(f, anterior);
    EXPECT_GT(f, 0.0);
    anterior = f;
  }
  // Hours without daylight keep more of the power.
  EXPECT_GT(luz::fraccionamientoConsumo(Valor("Intensidad Media - 24h"), Valor(500.0), Valor(200.0)).numero(),
            luz::fraccionamientoConsumo(uso, Valor(500.0), Valor(200.0)).numero());
  // A zero second argument is rejected with an error, even though the radiation is valid.
  EXPECT_THROW(luz::fraccionamientoConsumo(uso, Valor(0.0), Valor(10.0)), comun::ErrorComplemento);
}

// Every lamp type offered in the list must be a key of the luminaire dictionary, so adding one to
// the list alone fails here. Neither of the entry's first two numbers may be zero, as their
// product must be positive.
TEST(Luminarias, UnaEntradaPorCadaLampara) {
  for (const Valor& fila : listadosWeb::listaTipoEquipo().elementos()) {
    const Valor* e = funcionesCalculo::diccLuminarias().dicc().buscar(fila[0]);
    ASSERT_NE(e, nullptr) << fila[0].str();
    EXPECT_GT((*e)[0].numero() * (*e)[1].numero(), 0.0);
  }
}

}  // namespace
}  // namespace tesk::Calculos
