// Energy contributions: classification, consumption per m², the fuel check.

#include "librerias/interfazTesk_v23441/models/instalaciones/ContribucionEnergetica.h"

#include <gtest/gtest.h>

#include "../declaracionModelos.h"
#include "entornoInstalaciones.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"

namespace interfazTesk {
namespace {

using comun::Valor;

// Checks how the percentages and energies of a contribution decide its kind, its consumption and
// whether it needs a fuel. Classification reads the contribution alone, while consumption also
// needs the project's area and a rating that supplies the gross demands. Validation is separate:
// classifying does not refuse a value that the field check would.
class Contribuciones : public pruebas::EntornoInstalaciones {};

TEST_F(Contribuciones, Clasificacion) {
  const struct {
    Argumentos datos;
    bool renovable, generacion, solarACS;
  } tabla[] = {
      {{}, false, false, false},
      {{{"porcACS", 60.0}}, true, false, true},
      {{{"porcACS", 60.0}, {"porcCal", 20.0}}, true, false, false},
      {{{"porcACS", 60.0}, {"energiaConsumida", 500.0}}, true, true, false},
      {{{"porcCal", 30.0}}, true, false, false},
      {{{"frioRecuperado", 800.0}}, false, true, false},
      {{{"porcRef", -1.0}}, true, false, false},
  };
  // A nonzero percentage makes it renewable, even -1. Consumed energy or recovered cold makes it
  // generation. Solar hot water needs porcACS with neither another percentage nor consumed energy:
  // 60 alone qualifies, 60 with porcCal 20 does not.
  for (const auto& c : tabla) {
    const auto contribucion = ContribucionEnergetica::crear(c.datos);
    EXPECT_EQ(contribucion->checkRenovable(), c.renovable);
    EXPECT_EQ(contribucion->checkGeneracionElectricidad(), c.generacion);
    EXPECT_EQ(contribucion->esSolarTermicaACS(), c.solarACS);
    EXPECT_EQ(contribucion->tipoInstalacion(), Valor("renovable"));
  }
}

TEST_F(Contribuciones, ConsumosPorMetroCuadrado) {
  camposDe(*proyecto).superficie = 100.0;
  const auto c = ContribucionEnergetica::crear(
      {{"nombre", "Solar"}, {"proyecto", comoValor(proyecto)}, {"calorRecuperadoACS", 1000.0}, {"porcACS", 50.0}});
  pruebas::calificar(*proyecto,
                     pruebas::registroResultados({{"ddaBrutaACS", 20.0}, {"ddaBrutaCal", 50.0}, {"ddaBrutaRef", 8.0}}));
  EXPECT_DOUBLE_EQ(c->consumoACS(), 20.0);  // 1000 ÷ 100 + 50 × 20 ÷ 100
  // The heating demand is 50, but no heating percentage or recovered heat was given, so nothing is
  // consumed.
  EXPECT_EQ(c->consumoCal(), 0.0);
  EXPECT_EQ(c->consumoRef(), 0.0);
  // The area is a divisor, so zero must raise an error instead of giving an infinite consumption.
  camposDe(*proyecto).superficie = 0.0;
  EXPECT_THROW(c->consumoACS(), comun::ErrorComplemento);
}

TEST_F(Contribuciones, CombustibleSiConsume) {
  const auto c = ContribucionEnergetica::crear();
  EXPECT_TRUE(c->validador_combustible({}).empty());
  EXPECT_TRUE(c->combustible.esNada());
  // From here an empty fuel is an error, because energy is consumed.
  c->energiaConsumida = 500.0;
  EXPECT_TRUE(pruebas::conErrores(*c, "combustible"));
  c->combustible = Valor("Biomasa/Renovable");
  EXPECT_FALSE(pruebas::conErrores(*c, "combustible"));
  c->combustible = Valor("Leña");
  EXPECT_TRUE(pruebas::conErrores(*c, "combustible"));
  // The requirement follows the current energy: back at zero, an empty fuel is valid again.
  c->energiaConsumida = 0.0;
  c->combustible = Valor();
  EXPECT_TRUE(c->validador_combustible({}).empty());
  EXPECT_FALSE(c->getInstanciaDescriptor("combustible").required());
  c->porcCal = -5.0;
  EXPECT_TRUE(pruebas::conErrores(*c, "porcCal"));
}

}  // namespace
}  // namespace interfazTesk
