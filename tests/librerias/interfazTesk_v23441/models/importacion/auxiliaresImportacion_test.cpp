// Lighting, primary air, fans and pumps from a hand-written pair: the class by the exact mode texts and
// the values each importer takes.

#include <gtest/gtest.h>

#include <string>

#include "librerias/interfazTesk_v23441/models/importacion/ErrorImportacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/AirePrimario.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Iluminacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/equiposGranTerciario.h"
#include "pasoImportacion.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using importacion::ErrorImportacion;
using pruebas::ParQuil;

// Feeds small gbXML and Quil fragments to the import of lighting, primary air, fans and pumps, and
// checks the installations the project ends up with. Most tests go through importa, which fills
// the pair's placeholders, prepares the context, adds a zone, runs the step and returns the
// project's reverse list for the test to downcast. Project and context belong to the fixture, so
// tests that loop over cases call TearDown and SetUp between them. The last test runs the whole
// import instead, and then the closing notice step by itself.
class Auxiliares : public pruebas::PasoImportacion {
protected:
  // The zone must exist before the step runs, because the Zone texts in the fragments are matched
  // with it by name. The tests index the result, so they depend on the order in which the step
  // links the installations. An ErrorImportacion passes through to the caller.
  std::vector<std::shared_ptr<Instalacion>> importa(const std::string& gbXML, const std::string& quil) {
    ParQuil par;
    par.cambia("@CONSTRUCTIONS@", gbXML).cambia("@QUIL@", quil);
    auto& c = preparar(par);
    zona("Oficinas", 300.0);
    importacion::importarAuxiliares(c);
    return inversos<Instalacion>("instalaciones");
  }
};

// The gbXML half of a lighting system. The id and the children are pasted in unescaped, so they
// must already be well-formed XML.
std::string lightingSystem(const std::string& id, const std::string& hijos) {
  return "<LightingSystem id='" + id + "'>" + hijos + "</LightingSystem>";
}
// The Quil half: it must carry the same id as the gbXML half, and its calculationType decides
// which class is made.
std::string gemelo(const std::string& id, const std::string& calculo, const std::string& hijos) {
  return "<LightingSystem id='" + id + "' equipmentType='Equipos de iluminación' calculationType='" + calculo + "'>" + hijos +
         "</LightingSystem>";
}
// The activity is written in English here and expected in Spanish after the import, so this text
// also covers the translation.
const std::string kDatosLuz = "<Zone>Oficinas</Zone><LightingCoverage>120.0</LightingCoverage><RepresentationZone>True</RepresentationZone>"
                              "<Activity>General Administration</Activity><HorizontalAverageIlluminance unit='lux'>500</HorizontalAverageIlluminance>";

TEST_F(Auxiliares, IluminacionConocidaYEstimada) {
  const auto r = importa(lightingSystem("LightingSystem_1", "<Luminaire>Planta</Luminaire><InputWatts unit='Watt'>1200.0</InputWatts>") +
                             lightingSystem("LightingSystem_2", "<Name>Pasillo</Name><Lamp>LED</Lamp><InputWatts>80</InputWatts>"),
                         gemelo("LightingSystem_1", "Conocido(ensayado/justificado)", kDatosLuz) +
                             gemelo("LightingSystem_2", "Estimado", "<Zone/><LightingCoverage/><RepresentationZone>true</RepresentationZone>"
                                                                    "<Activity/><HorizontalAverageIlluminance/>"));
  ASSERT_EQ(r.size(), 2u);
  // A cast to a reference throws std::bad_cast when the class is wrong, which fails the test
  // without a null check.
  const auto& conocida = dynamic_cast<IluminacionConocida&>(*r[0]);
  EXPECT_EQ(conocida.nombre, Valor("Planta"));  // the writer's name element
  EXPECT_EQ(conocida.potenciaInstalada, Valor(1200.0));
  EXPECT_EQ(conocida.modoDefinicion, Valor("Conocido(ensayado/justificado)"));
  EXPECT_EQ(conocida.zona.get()->nombre, Valor("Oficinas"));
  EXPECT_EQ(conocida.superficie, Valor(120.0));
  EXPECT_EQ(conocida.esZonaRepresentacion, Valor(true));
  EXPECT_EQ(conocida.actividad, Valor("Administrativo en general"));
  EXPECT_EQ(conocida.iluminanciaMediaHorizontal, Valor(500.0));
  const auto& estimada = dynamic_cast<IluminacionEstimada&>(*r[1]);
  EXPECT_EQ(estimada.nombre, Valor("Pasillo"));
  EXPECT_EQ(estimada.tipoLampara, Valor("LED"));
  // The gbXML half does give InputWatts 80, but an estimated system must not hold an installed
  // power at all.
  EXPECT_FALSE(estimada.buscarValor("potenciaInstalada"));
  // The document says "true" in lower case and only "True" was read as true above, so the flag is
  // false.
  EXPECT_EQ(estimada.esZonaRepresentacion, Valor(false));
  // An empty Zone or Activity element leaves the link or the value unset and is not an error.
  EXPECT_TRUE(estimada.zona.get() == nullptr);
  EXPECT_TRUE(estimada.actividad.esNada());
}

TEST_F(Auxiliares, ClasePorElTextoExactoDelModo) {
  struct Caso {
    const char* elemento;  // the Quil tag
    const char* calculo;
    const char* clase;  // "" for none
  };
  // Lighting expects the known mode without a blank and in lower case, fans and pumps with a blank
  // and a capital. The same text therefore gives a class for one element and nothing for another,
  // and longer texts that merely start with "Estimado" give nothing either.
  const Caso casos[] = {
      {"LightingSystem", "Conocido(ensayado/justificado)", "IluminacionConocida"},
      {"LightingSystem", "Conocido (Ensayado/justificado)", ""},
      {"LightingSystem", "Estimado", "IluminacionEstimada"},
      {"VentilationFan", "Conocido (Ensayado/justificado)", "VentiladorConocido"},
      {"VentilationFan", "Conocido(ensayado/justificado)", ""},
      {"VentilationFan", "Estimado", "VentiladorEstimado"},
      {"VentilationFan", "Estimado por escalones", ""},
      {"Pump", "Conocido (Ensayado/justificado)", "BombaConocida"},
      {"Pump", "Estimado por curva", ""},
      {"Pump", "Estimado", "BombaEstimada"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.elemento) + " " + caso.calculo);
    const std::string tag = caso.elemento;
    // Lighting needs both halves with one id, while fans and pumps are read from the Quil document
    // alone, so their gbXML fragment is empty.
    const auto r = tag == "LightingSystem"
                       ? importa(lightingSystem("L", "<Name>x</Name>"), gemelo("L", caso.calculo, "<Zone/>"))
                       : importa("", "<" + tag + " id='E' calculationType='" + caso.calculo + "'><Name>x</Name></" + tag + ">");
    if (*caso.clase) {
      ASSERT_EQ(r.size(), 1u);
      EXPECT_EQ(r[0]->nombreClase(), caso.clase);
    } else {
      EXPECT_TRUE(r.empty());
      // An unknown mode skips the element with exactly one notice; the import does not stop.
      EXPECT_EQ(contexto->avisos().size(), 1u);
    }
    // The list returned by importa holds every installation of the project, so each case needs a
    // new one. This order also leaves the fixture set up for the final TearDown that the test
    // framework runs.
    TearDown();
    SetUp();
  }
}

TEST_F(Auxiliares, AirePrimario) {
  const auto r = importa("", "<AirPrimaryEquipment id='A1' equipmentType='Equipos de aire primario'><Zone>Oficinas</Zone><Name>UTA</Name>"
                             "<Airflow>250.5</Airflow><HasHeatRecoveryUnit>True</HasHeatRecoveryUnit>"
                             "<SeasonalPerformance>70</SeasonalPerformance></AirPrimaryEquipment>"
                             "<Building><AirPrimaryEquipment id='A2'/></Building>");
  // One unit per element, nested or empty ones included.
  ASSERT_EQ(r.size(), 2u);
  const auto& a = dynamic_cast<AirePrimario&>(*r[0]);
  EXPECT_EQ(a.zona.get()->nombre, Valor("Oficinas"));
  EXPECT_EQ(a.nombre, Valor("UTA"));
  EXPECT_EQ(a.caudal, Valor(250.5));
  EXPECT_EQ(a.tieneRecuperadorDeCalor, Valor(true));
  EXPECT_EQ(a.rendEstRecuperador, Valor(70.0));
  const auto& vacia = dynamic_cast<AirePrimario&>(*r[1]);
  // A missing flag reads as false, whereas a missing number stays without a value.
  EXPECT_EQ(vacia.tieneRecuperadorDeCalor, Valor(false));
  EXPECT_TRUE(vacia.caudal.esNada());
}

TEST_F(Auxiliares, ConsumoDeBombasConocidasYEstimadas) {
  // Both pumps receive the same children, so any difference between them comes from the
  // calculation mode alone.
  const std::string hijos = "<Zone>Oficinas</Zone><Name>Primario</Name><TypeOfPump>Bomba de caudal constante</TypeOfPump>"
                            "<Service>ACS</Service><Consumption>850.5</Consumption><Power unit='kilowatt'>1.5</Power>"
                            "<NumberOfHoursWithDemand>2000</NumberOfHoursWithDemand><WorksWhenNoDemand>true</WorksWhenNoDemand>";
  const auto r = importa("", "<Pump id='P1' calculationType='Estimado'>" + hijos + "</Pump>" +
                                 "<Pump id='P2' calculationType='Conocido (Ensayado/justificado)'>" + hijos + "</Pump>" +
                                 "<VentilationFan id='V1' calculationType='Estimado'><Name>\n    </Name><TypeOfFan>T</TypeOfFan>"
                                 "<TypeOfPump>Bomba</TypeOfPump></VentilationFan>");
  // Fans before pumps.
  ASSERT_EQ(r.size(), 3u);
  const auto& estimada = dynamic_cast<BombaEstimada&>(*r[1]);
  EXPECT_EQ(estimada.potencia, Valor(1.5));
  // 1.5 × 2000 gives 3000, while the Consumption element says 850.5.
  EXPECT_EQ(estimada.consumo(), 1.5 * 2000.0);  // computed, not the document's
  // The document's lower-case "true" does not count as true here either.
  EXPECT_EQ(estimada.funcionaCuandoNoHayDemanda, Valor(false));
  EXPECT_EQ(estimada.tipo, Valor("Bomba de caudal constante"));
  EXPECT_EQ(estimada.servicio, Valor("ACS"));
  const auto& conocida = dynamic_cast<BombaConocida&>(*r[2]);
  EXPECT_EQ(conocida.consumoConocido, Valor(850.5));
  EXPECT_EQ(conocida.potencia, Valor(1.5));  // kept as the document gives it
  EXPECT_EQ(conocida.numeroHorasHayDemanda, Valor(2000.0));
  EXPECT_EQ(conocida.zona.get()->nombre, Valor("Oficinas"));
  const auto& ventilador = dynamic_cast<VentiladorEstimado&>(*r[0]);
  // A name made only of a line break and blanks is kept as it stands; only a name that is absent
  // is an error, as the error cases below show.
  EXPECT_EQ(ventilador.nombre, Valor("\n    "));
  // The fan also carries a TypeOfPump element, which must not replace its own TypeOfFan.
  EXPECT_EQ(ventilador.tipo, Valor("T"));
}

TEST_F(Auxiliares, ErroresQueDetienenLaImportacion) {
  struct Caso {
    const char* nombre;
    std::string gbXML, quil;
    // The element the error must point at: the child with the bad text, or the whole system when
    // the name is missing.
    const char* elemento;
  };
  // Lamp and activity texts must match exactly, so "led" and "Others " with its final blank both
  // fail. Numbers must be readable as they stand: a decimal comma is refused, and so is a power
  // holding only white space.
  const Caso casos[] = {
      {"lámpara fuera de la tabla", lightingSystem("L", "<Name>x</Name><Lamp>led</Lamp>"), gemelo("L", "Estimado", "<Zone/>"), "Lamp"},
      {"actividad con un blanco", lightingSystem("L", "<Name>x</Name>"), gemelo("L", "Estimado", "<Activity>Others </Activity>"),
       "Activity"},
      {"sin nombre", lightingSystem("L", "<Lamp>LED</Lamp>"), gemelo("L", "Estimado", "<Zone/>"), "LightingSystem"},
      {"caudal con coma", "", "<AirPrimaryEquipment><Airflow>1,2e2</Airflow></AirPrimaryEquipment>", "Airflow"},
      {"potencia de un salto y blancos", "", "<Pump calculationType='Estimado'><Power>\n  </Power></Pump>", "Power"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // Caught by hand rather than with EXPECT_THROW, because the location inside the error is what
    // matters. An exception of another type is not caught here and fails the test.
    try {
      importa(caso.gbXML, caso.quil);
      ADD_FAILURE() << "sin error";
    } catch (const ErrorImportacion& e) {
      EXPECT_EQ(e.lugar().elemento, caso.elemento);
    }
    TearDown();
    SetUp();
  }
}


// The last step names every installation element of either document that no step dealt with, once,
// with its document and why; the twin of an element already named is not named again.
TEST_F(Auxiliares, CadaElementoDeInstalacionSeImportaOSeNombraUnaVez) {
  // A generator for the gbXML document; whether it is placed inside a HydronicLoop decides if it
  // can be imported.
  const auto equipo = [](const std::string& id) {
    return "<HydronicLoopEquipment id='" + id + "'><Name>Caldera</Name><Power powerType='NaturalGas'>24.0</Power></HydronicLoopEquipment>";
  };
  // Its Quil counterpart, where the calculation mode and the generator type together choose the
  // class.
  const auto twin = [](const std::string& id, const std::string& calculo, const std::string& tipo) {
    return "<HydronicLoopEquipment id='" + id + "' equipmentType='Equipo sólo calefacción' calculationType='" + calculo +
           "'><GeneratorType>" + tipo + "</GeneratorType></HydronicLoopEquipment>";
  };
  const std::string estimado = "Estimado según Instalación";
  ParQuil par;
  // Each id stands for one situation. G1 is complete but has two Quil twins, G2 lies outside a
  // loop, and G3 has a mode that is not imported. G4 and G5 exist only in the Quil document. LS1
  // has a twin without data, and LS2 has no gbXML half.
  par.cambia("@CONSTRUCTIONS@",
             "<HydronicLoop id='L1'>" + equipo("G1") + "</HydronicLoop>" + equipo("G2") + "<HydronicLoop id='L3'>" + equipo("G3") +
                 "</HydronicLoop><AirLoop id='A1'><AirLoopEquipment id='F1' equipmentType='Fan'/></AirLoop><IntEquip id='E1'/>" +
                 lightingSystem("LS1", "<Name>Vacía</Name>"))
      .cambia("@QUIL@", twin("G1", estimado, "Caldera Estándar") + twin("G1", estimado, "Caldera Estándar") +
                            twin("G2", estimado, "Caldera Estándar") + twin("G3", "Estimado según curva de rendimiento", "Caldera Estándar") +
                            twin("G4", "Conocido (Ensayado/justificado)", "Bomba de Calor") + twin("G5", estimado, "Caldera Estándar") +
                            "<HydronicLoopDHW id='T1'/>" + gemelo("LS1", "Estimado", "") + gemelo("LS2", "Estimado", kDatosLuz));
  std::vector<std::string> dichos;
  for (const auto& a : par.importar(*proyecto)) dichos.push_back(a.documento + " " + a.elemento + " " + a.id + ": " + a.motivo);
  // G1, with the first of its two twins, is the only element that becomes an installation.
  EXPECT_EQ(inversos("instalaciones").size(), 1u);
  // The comparison fixes the order as well as the texts. G3 and LS1 come first, ahead of G2, which
  // precedes both in the document, and then the rest follow, gbXML before Quil. G3 and LS1 have
  // Quil twins too, but these do not appear again.
  EXPECT_EQ(dichos, (std::vector<std::string>{
                        "gbXML HydronicLoopEquipment G3: generador de una clase que no se importa (Estimado según curva de rendimiento, Caldera Estándar)",
                        "gbXML LightingSystem LS1: no hay ningún d:LightingSystem con ese id y con datos",
                        "gbXML HydronicLoopEquipment G2: no es hijo de un g:HydronicLoop",
                        "gbXML AirLoopEquipment F1: equipo del documento gbXML para el que la importación no tiene clase",
                        "gbXML IntEquip E1: equipo del documento gbXML para el que la importación no tiene clase",
                        "Quil XML HydronicLoopEquipment G1: otro d:HydronicLoopEquipment con el mismo id va antes; este no se lee",
                        "Quil XML HydronicLoopEquipment G2: ningún g:HydronicLoopEquipment de un g:HydronicLoop tiene su id",
                        "Quil XML HydronicLoopEquipment G4: generador de una clase que no se importa (Conocido (Ensayado/justificado), Bomba de Calor)",
                        "Quil XML HydronicLoopEquipment G5: ningún g:HydronicLoopEquipment de un g:HydronicLoop tiene su id",
                        "Quil XML HydronicLoopDHW T1: un depósito se importa con su generador, de los datos de este; suelto no se lee",
                        "Quil XML LightingSystem LS2: ningún g:LightingSystem tiene ese id",
                    }));

  // Alone, with no step before it, the last step names every one: none is dropped without a word.
  vaciar();
  ParQuil otro;
  otro.cambia("@CONSTRUCTIONS@", lightingSystem("LS1", "<Name>Luz</Name>"))
      .cambia("@QUIL@", gemelo("LS1", "Estimado", kDatosLuz) + "<AirPrimaryEquipment id='AP1'/><VentilationFan id='V1'/><Pump id='P1'/>");
  // Only prepares the context: no import step runs, so nothing has been dealt with or named when
  // the notices are written.
  auto& c = preparar(otro);
  importacion::avisarInstalacionesNoImportadas(c);
  dichos.clear();
  for (const auto& a : c.avisos()) dichos.push_back(a.documento + " " + a.elemento + " " + a.id);
  // Here LS1 is listed once for each document, while above a single notice stood for both halves.
  EXPECT_EQ(dichos, (std::vector<std::string>{"gbXML LightingSystem LS1", "Quil XML LightingSystem LS1", "Quil XML AirPrimaryEquipment AP1",
                                              "Quil XML VentilationFan V1", "Quil XML Pump P1"}));
}

}  // namespace
}  // namespace interfazTesk
