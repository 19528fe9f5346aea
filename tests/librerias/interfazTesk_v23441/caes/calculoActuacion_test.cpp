// The sheets an action gets from its measure set: the changes collected from real sets, then the
// sheets created, attached and computed.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "entornoCaes.h"
#include "librerias/interfazTesk_v23441/caes/FichaBombaDeCalor.h"
#include "librerias/interfazTesk_v23441/caes/FichaLuminariasLED.h"
#include "librerias/interfazTesk_v23441/caes/FichaRehabilitacionProfunda.h"
#include "librerias/interfazTesk_v23441/caes/seleccionFichas.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/BombaDeCalor.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Caldera.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Iluminacion.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraAislamiento.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraHueco.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"

namespace interfazTesk::caes::pruebas {
namespace {

using comun::Valor;

// Drives an action from the differences between a base project and an improved one to the sheets
// it ends up holding. The fixture sets results for both buildings, and its helpers add heat-loss
// totals and a boiler-to-heat-pump swap, so each test picks which changes exist. Tests then check
// the collected flags, the sheet codes in order of attachment, or figures of the computed sheet.
// Codes accumulate on the action from one calculation to the next, so a test that calculates twice
// must expect the earlier ones too.
std::vector<std::string> codigos(const Actuacion& a) {
  std::vector<std::string> r;
  for (const auto& f : a.fichas()) r.push_back(f->codigo.texto());
  return r;
}

class CalculoActuacion : public EntornoCaes {
protected:
  // The programme starts as residential and is overwritten by the tertiary tests. Final energy
  // halves from 80 to 40 per m², which the deep-renovation sheet later turns into totals.
  void SetUp() override {
    EntornoCaes::SetUp();
    camposDe(*p).programa = Valor("Residencial");
    resultadosBase({.enFinal = 80.0});
    resultadosMejorados({.enFinal = 40.0, .otros = {{"ddaNetaCal", 30.0}, {"ddaNetaACS", 10.0}}});
  }

  // The host's heat-loss totals of both buildings, read by the whole-building insulation test.
  void totales(double cerramientosAntes, double cerramientosDespues) {
    // The thermal-bridge total stays at 5.0 on both sides, so a difference between the buildings
    // can come only from the enclosures: 100 against 100 means no insulation change, 100 against
    // 80 means there is one.
    const auto globales = [](double cerramientos) {
      return tesk::nuevoObjetoHost(tesk::modulos::kDatosEdificio, "DatosGlobales",
                                   {{"UA_cerr", Valor(cerramientos)}, {"UA_PT", Valor(5.0)}});
    };
    // The two totals live in different places: the improved building's under datosNuevoEdificio,
    // the original's in a new object that replaces datosEdificioOriginal as a whole.
    tesk::ponerAtributo(tesk::atributo(conjunto->conjuntoTesk, "datosNuevoEdificio"), "datosGlobales",
                        globales(cerramientosDespues));
    tesk::ponerAtributo(conjunto->conjuntoTesk, "datosEdificioOriginal",
                        tesk::nuevoObjetoHost(tesk::modulos::kDatosEdificio, "datosEdificio",
                                              {{"datosGlobales", globales(cerramientosAntes)}}));
  }

  // A boiler of the base project replaced by a known heat pump of 100 m² at COP 4.
  void calderaPorBombaDeCalor() {
    // The boiler is linked to the base project and the pump to the improved one. Both serve
    // heating over the same 100 m², so the swap shows as a change of generator and fuel, not of
    // covered area.
    const auto caldera = CalderaConocida::crear({{"nombre", Valor("Caldera")}});
    caldera->servicioCal = true;
    caldera->combustible = "Gas Natural";
    caldera->supCal = 100.0;
    enlazar(caldera->proyecto, p);
    const auto bomba = BombaDeCalorConocida::crear({{"nombre", Valor("Bomba")}});
    bomba->servicioCal = true;
    bomba->combustible = "Electricidad";
    bomba->supCal = 100.0;
    // The efficiency is a percentage: 400 becomes the COP of 4.0 that the sheet reports.
    bomba->asignar("rendCalConocido", Valor(400.0));
    enlazar(bomba->proyecto, mejorado);
  }
};

TEST_F(CalculoActuacion, EdificioCompletoConCalderaPorBombaDeCalor) {
  // Equal totals rule out an insulation change, leaving the installations as the sole reason for a
  // sheet.
  totales(100.0, 100.0);
  calderaPorBombaDeCalor();
  const CambiosConjunto c = recogerCambios(*conjunto);
  EXPECT_TRUE(c.medidaMejoraInstalaciones && c.hay_cambio_caldera_por_BdC &&
              c.hay_cambios_instalacionesTermicas_o_iluminacion);
  EXPECT_FALSE(c.medidaMejoraAislamiento || c.medidaMejoraHueco || c.hay_cambios_instalaciones_iluminacion);
  actuacion->calculo();
  ASSERT_EQ(codigos(*actuacion), std::vector<std::string>{"RES060"});
  const auto f = std::dynamic_pointer_cast<Ficha_Res060_instalacion_bombaDeCalor>(actuacion->fichas()[0]);
  EXPECT_EQ(f->sCOPbdc, Valor(4.0));
  EXPECT_EQ(f->superficie, Valor(100.0));
  EXPECT_EQ(f->demandaCalefaccion, Valor(30.0));

  // A second run adds its sheets beside the first run's.
  actuacion->calculo();
  EXPECT_EQ(codigos(*actuacion), (std::vector<std::string>{"RES060", "RES060"}));
}

TEST_F(CalculoActuacion, EdificioCompletoConAislamientoEInstalaciones) {
  // The enclosure total falls from 100 to 80, so insulation and installations change together and
  // one deep-renovation sheet takes the place of the heat-pump sheet.
  totales(100.0, 80.0);
  calderaPorBombaDeCalor();
  actuacion->calculo();
  ASSERT_EQ(codigos(*actuacion), std::vector<std::string>{"RES080"});
  const auto f = std::dynamic_pointer_cast<Ficha_Res080_envolvente_rehabilitacionProfunda>(actuacion->fichas()[0]);
  // 80 and 40 kWh/m² over 100 m² give 8000 and 4000 kWh.
  EXPECT_EQ(f->enFinalAntesActuacion, Valor(8000.0));
  EXPECT_EQ(f->enFinalDespuesActuacion, Valor(4000.0));

  // In a tertiary building: its own deep-renovation sheet.
  camposDe(*p).programa = Valor("Pequeño Terciario");
  actuacion->calculo();
  // RES080 is left from the calculation before the programme changed; only TER080 is new.
  EXPECT_EQ(codigos(*actuacion), (std::vector<std::string>{"RES080", "TER080"}));
}

TEST_F(CalculoActuacion, TerciarioSinCambioDeIluminacionNoTieneFicha) {
  totales(100.0, 100.0);
  calderaPorBombaDeCalor();
  // The lower-case "residencial" is there on purpose: the programme is matched with its exact
  // capitals, so the swap that yields RES060 under "Residencial" yields nothing here.
  for (const char* programa : {"Gran Terciario", "residencial"}) {
    camposDe(*p).programa = Valor(programa);
    actuacion->calculo();
    EXPECT_TRUE(actuacion->fichas().empty()) << programa;
  }
}

TEST_F(CalculoActuacion, MedidasDeUnConjuntoOrdinario) {
  const auto ordinario = ConjuntoMedidaMejora::crear({{"nombre", Valor("Ordinario")}, {"proyecto", comoValor(p)}});
  // A set without measures reports no insulation change; the same set is collected again after
  // each addition below.
  EXPECT_EQ(recogerCambios(*ordinario).medidaMejoraAislamiento, false);
  // Assigning conjunto is all it takes for the set to find a measure, so the returned pointer need
  // not be kept.
  MedidaMejoraAislamiento::crear()->conjunto = ordinario;
  MedidaMejoraHueco::crear()->conjunto = ordinario;
  auto c = recogerCambios(*ordinario);
  EXPECT_TRUE(c.medidaMejoraAislamiento && c.medidaMejoraHueco);
  EXPECT_FALSE(c.medidaMejoraInstalaciones);

  // An installations measure whose lighting differs from the base project's.
  const auto instalaciones = MedidaMejoraInstalaciones::crear();
  instalaciones->conjunto = ordinario;
  // The base project has no lighting in this test, so 500 W in the measure is enough to count as a
  // lighting change.
  const auto luz = IluminacionConocida::crear({{"nombre", Valor("LED")}});
  luz->potenciaInstalada = 500.0;
  luz->medida = instalaciones;
  c = recogerCambios(*ordinario);
  EXPECT_TRUE(c.medidaMejoraInstalaciones && c.hay_cambios_instalaciones_iluminacion);
  EXPECT_FALSE(c.hay_cambio_caldera_por_BdC);


  // The base boiler replaced by a heat pump in one measure: a later installations measure without that
  // change leaves it standing.
  const auto caldera = CalderaConocida::crear({{"nombre", Valor("Caldera")}});
  caldera->servicioCal = true;
  caldera->combustible = "Gas Natural";
  caldera->supCal = 100.0;
  enlazar(caldera->proyecto, p);
  const auto porBomba = MedidaMejoraInstalaciones::crear();
  porBomba->conjunto = ordinario;
  const auto bomba = BombaDeCalorConocida::crear({{"nombre", Valor("Bomba")}});
  bomba->servicioCal = true;
  bomba->combustible = "Electricidad";
  bomba->supCal = 100.0;
  bomba->medida = porBomba;
  // Both measures are checked alone first, one with the change and one without, so the last
  // expectation depends only on how the set combines them.
  ASSERT_TRUE(porBomba->hay_cambio_caldera_por_BdC());
  const auto sinCambio = MedidaMejoraInstalaciones::crear();
  sinCambio->conjunto = ordinario;
  ASSERT_FALSE(sinCambio->hay_cambio_caldera_por_BdC());
  EXPECT_TRUE(recogerCambios(*ordinario).hay_cambio_caldera_por_BdC);
}

TEST_F(CalculoActuacion, LucesDeUnTerciario) {
  camposDe(*p).programa = Valor("Gran Terciario");
  const auto base = IluminacionConocida::crear({{"nombre", Valor("Fluorescentes")}});
  base->potenciaInstalada = 12345.0;
  enlazar(base->proyecto, p);
  const auto led = IluminacionConocida::crear({{"nombre", Valor("LED")}});
  led->potenciaInstalada = 62.5;
  enlazar(led->proyecto, mejorado);
  // With equal totals and no thermal equipment, the lighting alone decides the sheet.
  totales(100.0, 100.0);
  actuacion->calculo();
  ASSERT_EQ(codigos(*actuacion), std::vector<std::string>{"TER030"});
  const auto f = std::dynamic_pointer_cast<Ficha_Ter030_instalacion_luminariasLED>(actuacion->fichas()[0]);
  // Installed power is entered in watts and reported in kilowatts with three decimals: 12345 W
  // gives 12.345 and 62.5 W gives 0.063.
  EXPECT_EQ(f->potencia_anterior, Valor(12.345));
  EXPECT_EQ(f->potencia_nueva, Valor(0.063));
}

}  // namespace
}  // namespace interfazTesk::caes::pruebas
