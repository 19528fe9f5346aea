// Generators and their tanks from a hand-written pair: the class each row of the table gives, the
// values of each importer, the tank, and a failing tank undoing the whole import.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "librerias/interfazTesk_v23441/models/importacion/ErrorImportacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/BombaDeCalor.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Caldera.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/CalderaElectrica.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/DepositoAcumulacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EfectoJoule.h"
#include "pasoImportacion.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using importacion::ErrorImportacion;
using pruebas::ParQuil;

// A generator: its gbXML equipment's children and its Quil twin's attributes and children.
struct Generador {
  // The defaults make a complete estimated gas boiler that only heats, so a test sets just what it
  // looks at. Designated initializers such as {.gbXML = ..., .quil = ...} must name the fields in
  // this order, so moving a field breaks the tests that use them.
  std::string gbXML = "<Name>Generador</Name><Power unit='Kilowatt' powerType='NaturalGas'>24.0</Power>";
  std::string equipmentType = "Equipo sólo calefacción";
  std::string calculationType = "Estimado según Instalación";
  // Some tests append further children to this text with +=, so it has to stay a plain run of
  // sibling elements.
  std::string quil = "<Zone>Planta baja</Zone><GeneratorType>Caldera Estándar</GeneratorType>";
};

// Puts the generators into both documents. The id (Equipo_1, Equipo_2 and so on) goes on the gbXML
// equipment and on its Quil twin, and it is the one thing the two halves have in common.
ParQuil par(const std::vector<Generador>& generadores) {
  ParQuil p;
  std::string g, q;
  // Raised while the id is made, so it already holds this generator's number when the loop's id is
  // written: the first is Equipo_1 inside Loop_1.
  int n = 0;
  for (const Generador& gen : generadores) {
    const std::string id = "Equipo_" + std::to_string(++n);
    g += "<HydronicLoop id='Loop_" + std::to_string(n) + "' loopType='HotWater'><HydronicLoopEquipment id='" + id + "'>" + gen.gbXML +
         "</HydronicLoopEquipment></HydronicLoop>";
    q += "<HydronicLoopEquipment id='" + id + "' equipmentType='" + gen.equipmentType + "' calculationType='" + gen.calculationType +
         "'>" + gen.quil + "</HydronicLoopEquipment>";
  }
  // The marker goes back in after the inserted text, so a later change on the same marker still
  // finds it and adds after these generators.
  p.cambia("@CONSTRUCTIONS@", g + "@CONSTRUCTIONS@").cambia("@QUIL@", q + "@QUIL@");
  return p;
}

// Runs the generator step alone, on the project the base fixture sets up. The generators stay in
// that project, so a test that imports several times calls TearDown and SetUp in between;
// otherwise the earlier ones would be counted again.
class Generadores : public pruebas::PasoImportacion {
protected:
  std::vector<std::shared_ptr<EquipoGeneracion>> importa(const std::vector<Generador>& generadores) {
    auto& c = preparar(par(generadores));
    // The zone has to exist before the step runs, because a generator finds its zone by name:
    // "Planta baja" is linked, while a name without a zone, such as "Otra" further down, leaves
    // the link null. The area of 85.0 is what AreaDeACSDeUnGeneradorSoloDeACS expects back.
    zona("Planta baja", 85.0);
    importacion::importarGeneradores(c);
    // The tests read r[0], r[1] and so on as the generators in document order, so they depend on
    // this relation keeping the order in which they were made.
    return inversos<EquipoGeneracion>("instalaciones");
  }
  std::shared_ptr<EquipoGeneracion> uno(const Generador& g) {
    const auto r = importa({g});
    // EXPECT and not ASSERT, since gtest's ASSERT macros need a function that returns void. With
    // no generator the result is null, and the caller's ASSERT_TRUE then stops the test before it
    // dereferences anything.
    EXPECT_EQ(r.size(), 1u);
    return r.empty() ? nullptr : r[0];
  }
};

// The class follows from three texts together: calculation mode, generator type and fuel. With the
// same mode, "Caldera Estándar" on gas is a CalderaEstimada, and with Electricity as its fuel it
// is a CalderaElectricaEstimada.
TEST_F(Generadores, ClasePorModoTipoYCombustible) {
  struct Caso {
    const char* calculo;
    const char* tipo;
    const char* gbXML;
    const char* clase;  // "" for none
  };
  const char* gas = "<Name>G</Name><Power powerType='NaturalGas'>24.0</Power>";
  const char* electrica = "<Name>G</Name><Power powerType='Electricity'>24.0</Power>";
  // The last row differs from the first only in its small initial "e", and it gives no class: the
  // mode is compared to the letter. A boiler with neither power nor description still gets a
  // class, the one for fuels other than electricity.
  const Caso casos[] = {
      {"Estimado según Instalación", "Efecto Joule", electrica, "EfectoJouleEstimada"},
      {"Estimado según Instalación", "Caldera Estándar", gas, "CalderaEstimada"},
      {"Estimado según Instalación", "Caldera Condensación", electrica, "CalderaElectricaEstimada"},
      // The writer's form without power: the fuel in the description.
      {"Estimado según Instalación", "Caldera Estándar", "<Name>G</Name><Description>Electricity</Description>", "CalderaElectricaEstimada"},
      {"Estimado según Instalación", "Caldera Estándar", "<Name>G</Name>", "CalderaEstimada"},
      {"Conocido (Ensayado/justificado)", "Caldera Baja Temperatura", gas, "CalderaConocida"},
      {"Estimado según Instalación", "Maquina frigorífica", electrica, "BombaDeCalorEstimada"},
      {"Estimado según Instalación", "Bomba de Calor - Caudal Ref. Variable", electrica, "BombaDeCalorEstimada"},
      // The chiller of variable refrigerant flow: of no row, though the heat pump's type check takes it.
      {"Estimado según Instalación", "Máquina frigorífica - Caudal Ref. Variable", electrica, ""},
      {"Estimado según curva de rendimiento", "Caldera Estándar", gas, ""},
      {"Conocido (Ensayado/justificado)", "Bomba de Calor", electrica, ""},
      {"Conocido (Ensayado/justificado)", "Efecto Joule", electrica, ""},
      {"estimado según instalación", "Efecto Joule", electrica, ""},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.calculo) + " / " + caso.tipo);
    Generador g;
    g.calculationType = caso.calculo;
    g.gbXML = caso.gbXML;
    // This replaces the default children, so these generators have no Zone at all, and the import
    // must accept that.
    g.quil = std::string("<GeneratorType>") + caso.tipo + "</GeneratorType>";
    const auto r = importa({g});
    // Tests the first character: the empty text starts with its terminator, which is false, and
    // means that no class is expected.
    if (*caso.clase) {
      ASSERT_EQ(r.size(), 1u);
      EXPECT_EQ(r[0]->nombreClase(), caso.clase);
      // Nothing passed over but the power of a class that keeps none (PotenciaSinCampoEsUnAviso).
      for (const auto& a : contexto->avisos()) EXPECT_EQ(a.elemento, "Power") << a.motivo;
    } else {
      // A combination outside the table does not stop the import. The generator is left out and
      // exactly one notice says so.
      EXPECT_TRUE(r.empty());
      EXPECT_EQ(contexto->avisos().size(), 1u);
    }
    // A fresh project for the next row. The SetUp after the last row is matched by the TearDown
    // that gtest runs itself, so the pair must stay in this order.
    TearDown();
    SetUp();
  }
}

// The services each class reads, by the twin's exact "equipmentType": the Joule heater (and the
// electric boiler, which it imports) only the writer's three texts; boilers and heat pumps every kind,
// hot water alone in both forms.
TEST_F(Generadores, ServiciosPorElTextoExactoDeCadaClase) {
  struct Caso {
    const char* tipo;  // the generator type: gives the class
    const char* equipo;
    bool acs, cal, ref;
  };
  // The rows are imported together as one document, and row i is checked against generator i. Each
  // row must therefore give a generator, even one whose text is not recognised: that one is
  // imported with its three services off.
  const Caso casos[] = {
      {"Efecto Joule", "Equipo ACS", true, false, false},
      {"Efecto Joule", "Equipo de ACS", false, false, false},
      {"Efecto Joule", "Equipo sólo calefacción", false, true, false},
      {"Efecto Joule", "Equipo mixto de calefacción y ACS", true, true, false},
      {"Efecto Joule", "Equipo de calefacción y refrigeración", false, false, false},
      {"Efecto Joule", "Equipo mixto de calefacción, refrigeración y ACS", false, false, false},
      {"Caldera Estándar", "Equipo ACS", true, false, false},
      {"Caldera Estándar", "Equipo de ACS", true, false, false},
      {"Caldera Estándar", "Equipo de calefacción y refrigeración", false, true, true},
      {"Caldera Condensación", "Equipo de ACS", false, false, false},  // electric: the Joule heater's texts
      {"Caldera Condensación", "Equipo ACS", true, false, false},
      {"Bomba de Calor", "Equipo ACS", true, false, false},
      {"Bomba de Calor", "Equipo sólo refrigeración", false, false, true},
      {"Bomba de Calor", "Equipo mixto de calefacción, refrigeración y ACS", true, true, true},
  };
  std::vector<Generador> generadores;
  // Only the standard boiler is given gas. The condensing one gets Electricity, which makes it the
  // electric boiler whose texts the table expects; with gas its "Equipo de ACS" row would be read
  // by the rules of the fuel boilers.
  for (const Caso& c : casos)
    generadores.push_back({.gbXML = std::string("<Name>G</Name><Description>") + (std::string(c.tipo) == "Caldera Estándar" ? "NaturalGas" : "Electricity") +
                                    "</Description>",
                           .equipmentType = c.equipo,
                           .quil = std::string("<GeneratorType>") + c.tipo + "</GeneratorType>"});
  const auto r = importa(generadores);
  // Stops here if a generator is missing, because the loop below indexes casos and r with the same
  // i, and a gap would compare every later row with the wrong generator.
  ASSERT_EQ(r.size(), std::size(casos));
  for (std::size_t i = 0; i < r.size(); ++i) {
    SCOPED_TRACE(std::string(casos[i].tipo) + " / " + casos[i].equipo);
    EXPECT_EQ(r[i]->servicioACS.verdad(), casos[i].acs);
    EXPECT_EQ(r[i]->servicioCal.verdad(), casos[i].cal);
    EXPECT_EQ(r[i]->servicioRef.verdad(), casos[i].ref);
  }
}

// A name element without text gives every generator class the empty name, as it was written.
TEST_F(Generadores, NombreSinTextoEsElNombreVacio) {
  std::vector<Generador> generadores;
  // "Caldera Estándar" comes three times: electricity, gas, and gas in the known mode lead to
  // three different classes. The fuel is given through the description, as there is no Power
  // element.
  for (const auto& [calculo, tipo, combustible] :
       {std::tuple{"Estimado según Instalación", "Efecto Joule", "Electricity"}, std::tuple{"Estimado según Instalación", "Caldera Estándar", "Electricity"},
        std::tuple{"Estimado según Instalación", "Caldera Estándar", "NaturalGas"}, std::tuple{"Conocido (Ensayado/justificado)", "Caldera Estándar", "NaturalGas"},
        std::tuple{"Estimado según Instalación", "Bomba de Calor", "Electricity"}})
    generadores.push_back({.gbXML = std::string("<Name/><Description>") + combustible + "</Description>", .calculationType = calculo,
                           .quil = std::string("<GeneratorType>") + tipo + "</GeneratorType>"});
  const auto r = importa(generadores);
  // Gathered to prove that the five inputs did reach five different classes; without it, two
  // inputs landing in one class would leave another class unchecked.
  std::vector<std::string> clases;
  for (const auto& g : r) {
    clases.push_back(g->nombreClase());
    EXPECT_EQ(g->nombre, Valor("")) << g->nombreClase();
  }
  EXPECT_EQ(clases, (std::vector<std::string>{"EfectoJouleEstimada", "CalderaElectricaEstimada", "CalderaEstimada", "CalderaConocida",
                                              "BombaDeCalorEstimada"}));
}

// The efficiency comes as a fraction and is kept as a percentage, 0.9 becoming 90.0, and it is
// copied to each service the equipment gives. This one heats and makes hot water, so those two are
// filled and cooling stays without a value.
TEST_F(Generadores, CalderaConocidaConSuRendimientoEnCadaServicio) {
  Generador g;
  g.calculationType = "Conocido (Ensayado/justificado)";
  g.equipmentType = "Equipo mixto de calefacción y ACS";
  // Two efficiencies are given, and the expected 90.0 shows that the one typed ThermalEff counts;
  // the untyped 1 would have given 100.
  g.gbXML = "<Name>Caldera</Name><Description>Diesel</Description><Efficiency efficiencyType='ThermalEff'>0.9</Efficiency>"
            "<Efficiency>1</Efficiency>";
  g.quil = "<Zone>Planta baja</Zone><HeatingCoverage>120</HeatingCoverage><GeneratorType>Caldera Condensación</GeneratorType>";
  const auto caldera = std::dynamic_pointer_cast<CalderaConocida>(uno(g));
  ASSERT_TRUE(caldera);
  EXPECT_EQ(caldera->rendCalConocido, Valor(90.0));
  EXPECT_EQ(caldera->rendACSConocido, Valor(90.0));
  EXPECT_TRUE(caldera->rendRefConocido.esNada());
  // There is no Power element, so the fuel comes from the description: Diesel becomes the model's
  // "Gasóleo-C". The power itself then stays without a value instead of turning into 0.
  EXPECT_EQ(caldera->combustible, Valor("Gasóleo-C"));
  EXPECT_TRUE(caldera->potencia.esNada());
  EXPECT_EQ(caldera->tipo, Valor("Caldera Condensación"));
  // The coverage is kept as written, although 120 is more than the 85.0 of the zone: it is not cut
  // down to the zone's area.
  EXPECT_EQ(caldera->supCal, Valor(120.0));
  EXPECT_EQ(caldera->modoDefinicion, Valor("Conocido (Ensayado/justificado)"));
  EXPECT_EQ(caldera->zona.get()->nombre, Valor("Planta baja"));
}

// A fuel boiler that makes hot water only and has no coverage, or a coverage of 0, takes the whole
// area of its zone, 85.0. A written 40 is kept. The mixed boiler and the Joule heater do not get
// this area and end with 0.
TEST_F(Generadores, AreaDeACSDeUnGeneradorSoloDeACS) {
  struct Caso {
    const char* nombre;
    const char* tipo;
    const char* equipo;
    // Inserted before the generator type; an empty text adds nothing, so the coverage element is
    // then absent and not merely empty.
    const char* coberturas;
    double esperada;
  };
  const Caso casos[] = {
      {"caldera, texto del escritor", "Caldera Estándar", "Equipo ACS", "", 85.0},
      {"caldera, otro texto", "Caldera Estándar", "Equipo de ACS", "<HeatingCoverage/>", 85.0},
      {"caldera con cobertura 0", "Caldera Estándar", "Equipo ACS", "<DHWCoverage>0</DHWCoverage>", 85.0},
      {"caldera con cobertura", "Caldera Estándar", "Equipo ACS", "<DHWCoverage>40</DHWCoverage>", 40.0},
      {"caldera de calefacción y ACS", "Caldera Estándar", "Equipo mixto de calefacción y ACS", "", 0.0},
      {"efecto Joule", "Efecto Joule", "Equipo ACS", "", 0.0},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Generador g;
    g.equipmentType = caso.equipo;
    g.quil = std::string("<Zone>Planta baja</Zone>") + caso.coberturas + "<GeneratorType>" + caso.tipo + "</GeneratorType>";
    const auto gen = uno(g);
    ASSERT_TRUE(gen);
    EXPECT_TRUE(gen->servicioACS.verdad());
    EXPECT_EQ(gen->supACS, Valor(caso.esperada));
    TearDown();
    SetUp();
  }
}

TEST_F(Generadores, CalderaEstimadaYEfectoJoule) {
  Generador caldera;
  caldera.equipmentType = "Equipo de calefacción y refrigeración";
  // The line break and blanks around 24.5 are dropped before the number is read. The fuel Biogas
  // is expected as the model's "BiomasaDens".
  caldera.gbXML = "<Name/><Power powerType='Biogas'>\n 24.5 </Power>";
  caldera.quil = "<Zone>Planta baja</Zone><HeatingCoverage>100.0</HeatingCoverage><GeneratorType>Caldera Estándar</GeneratorType>"
                 "<CombustionLoadFactor>0.85</CombustionLoadFactor><CombustionEficiency>92</CombustionEficiency>"
                 "<InsulationBoiler>Antigua</InsulationBoiler>";
  Generador joule;
  joule.gbXML = "<Name>Termo</Name><Power powerType='Electricity'/>";
  // The zone "Otra" is not in the project: the link stays null and nothing fails. A nominal
  // efficiency holding just a line break counts as no value, while the two beside it are read.
  joule.quil = "<Zone>Otra</Zone><GeneratorType>Efecto Joule</GeneratorType><NominalEfficiency>\n</NominalEfficiency>"
               "<NominalEfficiencyCal>95</NominalEfficiencyCal><NominalEfficiencyACS units='Percent'>90</NominalEfficiencyACS>";
  const auto r = importa({caldera, joule});
  ASSERT_EQ(r.size(), 2u);
  // A cast to a reference throws std::bad_cast when the class is another one, so a wrong class
  // fails the test here and the checks below never read a wrong object.
  const auto& c = dynamic_cast<CalderaEstimada&>(*r[0]);
  EXPECT_EQ(c.nombre, Valor(""));
  EXPECT_EQ(c.combustible, Valor("BiomasaDens"));
  EXPECT_EQ(c.potencia, Valor(24.5));
  EXPECT_TRUE(c.servicioCal.verdad() && c.servicioRef.verdad() && !c.servicioACS.verdad());
  // Kept as the fraction 0.85, and the combustion efficiency as 92: these two numbers are not
  // scaled, unlike the efficiency of the known boiler.
  EXPECT_EQ(c.Bcomb, Valor(0.85));
  EXPECT_EQ(c.rendCombustion, Valor(92.0));
  EXPECT_EQ(c.estadoCaldera, Valor("Antigua"));
  EXPECT_EQ(c.supCal, Valor(100.0));
  const auto& j = dynamic_cast<EfectoJouleEstimada&>(*r[1]);
  // The Power element is empty, but its powerType still gives the fuel.
  EXPECT_EQ(j.combustible, Valor("Electricidad"));
  EXPECT_TRUE(j.zona.get() == nullptr);
  EXPECT_TRUE(j.servicioCal.verdad());
  EXPECT_TRUE(j.rendNominal.esNada());
  EXPECT_EQ(j.rendNominalCal, Valor(95.0));
  EXPECT_EQ(j.rendNominalACS, Valor(90.0));
  EXPECT_EQ(j.tipo, Valor("Efecto Joule"));
}

TEST_F(Generadores, BombaDeCalor) {
  Generador g;
  g.gbXML = "<Name>BdC</Name><Power powerType='Electricity'/>";
  g.equipmentType = "Equipo de calefacción y refrigeración";
  g.quil = "<Zone>Planta baja</Zone><HeatingCoverage>100</HeatingCoverage><CoolingCoverage>80</CoolingCoverage>"
           "<GeneratorType>Bomba de Calor</GeneratorType><refrigerationMachineAntiquity>Anterior a 1994</refrigerationMachineAntiquity>"
           "<AgeOfHeatPump>Posterior a 2013</AgeOfHeatPump><HeatPumpType>Aire-Agua</HeatPumpType>"
           "<MultipleGeneratorsExistElement>true</MultipleGeneratorsExistElement><FractionPowerSupplied>0.5</FractionPowerSupplied>"
           "<NominalEfficiencyCal>250</NominalEfficiencyCal><NominalEfficiencyRef>300</NominalEfficiencyRef>";
  const auto b = std::dynamic_pointer_cast<BombaDeCalorEstimada>(uno(g));
  ASSERT_TRUE(b);
  // The zone is the Quil twin's child.
  ASSERT_TRUE(b->zona.get());
  // The model has its own wording for the age: neither of the two texts given in the document is
  // kept as it stands.
  EXPECT_EQ(b->antiguedad, Valor("Menos de 5 años"));
  EXPECT_EQ(b->tipoBombaDeCalor, Valor("Aire-Agua"));
  // The document says true in lower case and the flag is expected to be false, while the fraction
  // written next to it is still read.
  EXPECT_EQ(b->existenVariosGeneradores, Valor(false));
  EXPECT_EQ(b->fraccionPotenciaAportada, Valor(0.5));
  EXPECT_EQ(b->supRef, Valor(80.0));
  EXPECT_EQ(b->rendNominalRef, Valor(300.0));
  EXPECT_EQ(b->combustible, Valor("Electricidad"));
}

// The Joule heater and the estimated heat pump keep no power: a text there, a number or not, is passed
// over with a notice naming the class; an empty one says nothing.
TEST_F(Generadores, PotenciaSinCampoEsUnAviso) {
  // The power of the first heater is "nan", which stops the import for a boiler
  // (ErroresQueDetienenLaImportacion). Here the text is never read as a number, so it only leaves
  // a notice.
  const std::string joule = "<Zone>Planta baja</Zone><GeneratorType>Efecto Joule</GeneratorType>";
  auto& c = preparar(par({{.gbXML = "<Name>Termo</Name><Power powerType='Electricity'>nan</Power>", .quil = joule},
                          {.gbXML = "<Name>BdC</Name><Power powerType='Electricity'>3.5</Power>",
                           .equipmentType = "Equipo de calefacción y refrigeración",
                           .quil = "<Zone>Planta baja</Zone><GeneratorType>Bomba de Calor</GeneratorType>"},
                          {.gbXML = "<Name>Termo 2</Name><Power powerType='Electricity'/>", .quil = joule}}));
  zona("Planta baja", 85.0);
  importacion::importarGeneradores(c);
  EXPECT_EQ(inversos<EquipoGeneracion>("instalaciones").size(), 3u);
  std::vector<std::string> motivos;
  for (const auto& a : c.avisos())
    if (a.elemento == "Power") motivos.push_back(a.motivo);
  // Two notices for three generators, in document order: the third has an empty Power and adds
  // none.
  EXPECT_EQ(motivos, (std::vector<std::string>{"la clase EfectoJouleEstimada no guarda g:Power",
                                               "la clase BombaDeCalorEstimada no guarda g:Power"}));
}

// The tank hangs from its generator and exists only when the flag is exactly "True". An insulation
// with a thickness gives the estimated class; an empty thickness gives the default class, even
// though the insulation is named.
TEST_F(Generadores, Depositos) {
  const std::string hojas = "<Multiplier>2</Multiplier><HighTemperature unit='C'>70</HighTemperature>"
                            "<LowerTemperature unit='C'>55</LowerTemperature><TankVolume unit='CubicMeters'>150</TankVolume>";
  struct Caso {
    const char* nombre;
    std::string hijos;
    const char* clase;  // "" for none
  };
  const Caso casos[] = {
      {"estimado", "<DHWTankPresent>True</DHWTankPresent>" + hojas + "<InsulationType>Lana de Vidrio</InsulationType><Thickness>0.05</Thickness>",
       "DepositoAcumulacionEstimado"},
      {"sin espesor", "<DHWTankPresent>True</DHWTankPresent>" + hojas + "<InsulationType>Lana de Vidrio</InsulationType><Thickness/>",
       "DepositoAcumulacionDefecto"},
      {"aislamiento de un salto de línea", "<DHWTankPresent>True</DHWTankPresent><InsulationType>\n</InsulationType><Thickness>0.05</Thickness>",
       "DepositoAcumulacionEstimado"},
      {"true en minúsculas", "<DHWTankPresent>true</DHWTankPresent>" + hojas, ""},
      {"False", "<DHWTankPresent>False</DHWTankPresent>" + hojas, ""},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Generador g;
    g.equipmentType = "Equipo mixto de calefacción y ACS";
    // Added to the default children, so the generator keeps its zone and type and differs from the
    // default only by the tank and the equipment kind.
    g.quil += caso.hijos;
    const auto gen = uno(g);
    ASSERT_TRUE(gen);
    const auto tanque = gen->depositoAcumulacion();
    if (!*caso.clase) {
      EXPECT_FALSE(tanque);
    } else {
      ASSERT_TRUE(tanque);
      EXPECT_EQ(tanque->nombreClase(), caso.clase);
      if (std::string(caso.nombre) == "estimado") {
        const auto& e = dynamic_cast<DepositoAcumulacionEstimado&>(*tanque);
        EXPECT_EQ(e.multiplicador, Valor(2.0));
        EXPECT_EQ(e.volumen, Valor(150.0));
        EXPECT_EQ(e.temperaturaAlta, Valor(70.0));
        EXPECT_EQ(e.temperaturaBaja, Valor(55.0));
        EXPECT_EQ(e.tipoAislamiento, Valor("Lana de Vidrio"));
        EXPECT_EQ(e.espesorAislamiento, Valor(0.05));
      } else if (std::string(caso.nombre) == "sin espesor") {
        EXPECT_EQ(tanque->valor("volumen"), Valor(150.0));
      } else {
        EXPECT_TRUE(tanque->valor("tipoAislamiento").esNada());
        // This row gives no temperatures, so 80.0 is the tank's own default, as opposed to the 70
        // read in the estimated row.
        EXPECT_EQ(tanque->temperaturaAlta, Valor(80.0));
      }
    }
    TearDown();
    SetUp();
  }
}

TEST_F(Generadores, ErroresQueDetienenLaImportacion) {
  struct Caso {
    const char* nombre;
    std::string gbXML, quil;
    const char* elemento;
    const char* parte;
  };
  const std::string tipo = "<GeneratorType>Caldera Estándar</GeneratorType>";
  // The place blamed depends on what is wrong. A missing name or type, or an unknown fuel, points
  // to the equipment; a text that is no number points to the Power element itself. "2,5" is
  // refused whole and not read as 2.
  const Caso casos[] = {
      {"combustible fuera de la tabla", "<Name>G</Name><Power powerType='Coal'>1</Power>", tipo, "HydronicLoopEquipment", "g:Power/@powerType"},
      {"sin nombre", "<Power powerType='NaturalGas'>1</Power>", tipo, "HydronicLoopEquipment", "g:Name"},
      {"gemelo sin tipo de generador", "<Name>G</Name>", "<Zone/>", "HydronicLoopEquipment", "d:GeneratorType"},
      {"potencia con coma", "<Name>G</Name><Power powerType='NaturalGas'>2,5</Power>", tipo, "Power", "g:Power"},
      {"nan", "<Name>G</Name><Power powerType='NaturalGas'>nan</Power>", tipo, "Power", "g:Power"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    Generador g;
    g.gbXML = caso.gbXML;
    g.quil = caso.quil;
    try {
      importa({g});
      // Reached only when the import does not throw. An exception of another type is not caught
      // below and fails the test as well.
      ADD_FAILURE() << "sin error";
    } catch (const ErrorImportacion& e) {
      EXPECT_EQ(e.lugar().elemento, caso.elemento);
      EXPECT_EQ(e.lugar().parte, caso.parte);
    }
    TearDown();
    SetUp();
  }
}

// Through the entry: a tank that fails leaves the model as it was.
TEST_F(Generadores, UnDepositoQueFallaDejaElModeloComoEstaba) {
  // The good generator comes first in the document, so the failure arrives at the second one, and
  // undoing the import has to cover more than the element that failed.
  Generador bueno;
  Generador malo;
  malo.equipmentType = "Equipo mixto de calefacción y ACS";
  malo.quil += "<DHWTankPresent>True</DHWTankPresent><Multiplier>1</Multiplier><TankVolume>80,5</TankVolume>";
  // This goes through the import of the whole pair and not through the fixture's importa, which
  // runs the generator step alone. The state is taken before the call, as there is nothing to
  // compare with afterwards.
  const ParQuil p = par({bueno, malo});
  const auto antes = pruebas::estadoDelModelo(*proyecto);
  EXPECT_THROW(p.importar(*proyecto), ErrorImportacion);
  EXPECT_EQ(pruebas::estadoDelModelo(*proyecto), antes);
  EXPECT_TRUE(inversos("instalaciones").empty());
}

}  // namespace
}  // namespace interfazTesk
