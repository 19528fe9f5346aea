// Generators and their tanks, fans, pumps, lighting systems and primary-air units, and the installations
// that write nothing.

#include <gtest/gtest.h>

#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "entornoQuil.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/AirePrimario.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/BombaDeCalor.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Caldera.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/CalderaElectrica.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/DepositoAcumulacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EfectoJoule.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Iluminacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/equiposGranTerciario.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using pruebas::Campos;
using InstalacionesQuil = pruebas::EntornoQuil;

// Sets the fields in the order given and returns the same object with its concrete type. It can
// therefore wrap a creation in one expression, or be called again on an existing object, ignoring
// the result, to add more values.
template <class T>
std::shared_ptr<T> con(std::shared_ptr<T> o, const Campos& campos) {
  for (const auto& [nombre, valor] : campos) o->asignar(nombre, valor);
  return o;
}

// Takes the expected text by value because it fills in the marks: every @ID@ becomes the object's
// id, but only the first @C@ is replaced by the figure in consumo. A text without @C@ can leave
// that argument out. The class name is added to a failure, since many classes share this helper.
void comparar(const modelosBase::Model& o, std::string esperado, const std::string& consumo = "") {
  for (auto i = esperado.find("@ID@"); i != std::string::npos; i = esperado.find("@ID@")) esperado.replace(i, 4, std::to_string(o.id()));
  if (const auto i = esperado.find("@C@"); i != std::string::npos) esperado.replace(i, 3, consumo);
  const xml::Documento escrito = pruebas::escritoPor(o);
  EXPECT_EQ(pruebas::diferencia(xml::Documento::leer(pruebas::enTesk(esperado)).raiz(), escrito.raiz()), "") << o.nombreClase();
}

TEST_F(InstalacionesQuil, VentiladoresYBombas) {
  // The consumption is given as the integer 1500 and expected as "1500.0". No power was given, so
  // the known fan has no "Power" element at all, while the zone that is missing still leaves an
  // empty "Zone".
  const auto conocido = con(VentiladorConocido::crear(), {{"nombre", Valor("Extractor")}, {"tipo", Valor("Ventilador de caudal constante")},
                                                          {"servicio", Valor("Calefacción")}, {"consumo", Valor(1500)}});
  comparar(*conocido, R"x(<VentilationFan id="VentilationFan_@ID@" equipmentType="Ventiladores"
      calculationType="Conocido (Ensayado/justificado)"><Zone/><Name>Extractor</Name>
      <TypeOfFan>Ventilador de caudal constante</TypeOfFan><Service>Calefacción</Service>
      <Consumption unit="kilowatt-hour">1500.0</Consumption></VentilationFan>)x");

  // A known unit writes the demand values a document gave it.
  const auto conocida = con(BombaConocida::crear(), {{"nombre", Valor("Retorno")}, {"tipo", Valor("Bomba de caudal constante")},
                                                     {"servicio", Valor("ACS")}, {"consumo", Valor(850.5)},
                                                     {"potencia", Valor(1.5)}, {"funcionaCuandoNoHayDemanda", Valor(false)}});
  // Power and the demand flag appear because this pump holds them. No hours were given, so no
  // hours elements are expected.
  comparar(*conocida, R"x(<Pump id="Pump_@ID@" equipmentType="Equipos de bombeo"
      calculationType="Conocido (Ensayado/justificado)"><Zone/><Name>Retorno</Name>
      <TypeOfPump>Bomba de caudal constante</TypeOfPump><Service>ACS</Service>
      <Consumption unit="kilowatt-hour">850.5</Consumption><Power unit="kilowatt">1.5</Power>
      <WorksWhenNoDemand>False</WorksWhenNoDemand></Pump>)x");

  // Two hour counts with similar tags must not be confused: the 2000.0 hours with demand go to
  // "NumberOfHoursWithDemand" and the 4000 hours of the season go to "NumberOfHoursDemand". The
  // season is given as an integer and is expected without a decimal point.
  const auto bomba = con(BombaEstimada::crear(),
                         {{"nombre", Valor("Primario")}, {"tipo", Valor("Bomba de caudal constante")},
                          {"servicio", Valor("ACS")}, {"potencia", Valor(12.0)},
                          {"numeroHorasHayDemanda", Valor(2000.0)}, {"funcionaCuandoNoHayDemanda", Valor(true)},
                          {"numeroHorasTemporada", Valor(4000)}, {"fraccionPotenciaNoHayDemanda", Valor(0.25)}});
  // The consumption is read from the pump itself, so this comparison covers how the computed
  // figure is written and leaves its calculation untested.
  comparar(*bomba, R"x(<Pump id="Pump_@ID@" equipmentType="Equipos de bombeo" calculationType="Estimado"><Zone/>
      <Name>Primario</Name><TypeOfPump>Bomba de caudal constante</TypeOfPump><Service>ACS</Service>
      <Consumption unit="kilowatt-hour">@C@</Consumption><Power unit="kilowatt">12.0</Power>
      <NumberOfHoursWithDemand unit="hours">2000.0</NumberOfHoursWithDemand><WorksWhenNoDemand>True</WorksWhenNoDemand>
      <NumberOfHoursDemand unit="hours">4000</NumberOfHoursDemand><FractionPowerNoDemand>0.25</FractionPowerNoDemand></Pump>)x",
           Valor(bomba->consumo()).str());

  // Only with demand: no season length and no fraction are held, so neither is written.
  auto zona = modelosBase::nuevo<Zona>();
  // The document refers to a zone by its name alone, so the name is all this zone needs.
  zona->nombre = Valor("Planta baja");
  const auto soloConDemanda = con(VentiladorEstimado::crear(),
                            {{"zona", Valor(zona)}, {"nombre", Valor("Impulsión")},
                             {"tipo", Valor("Ventilador de caudal constante")}, {"servicio", Valor("Refrigeración")},
                             {"potencia", Valor(2.5)}, {"numeroHorasHayDemanda", Valor(1000.0)},
                             {"funcionaCuandoNoHayDemanda", Valor(false)}, {"numeroHorasTemporada", Valor()},
                             {"fraccionPotenciaNoHayDemanda", Valor()}});
  // The two fields set to no value make their elements disappear instead of leaving them empty,
  // and "WorksWhenNoDemand" becomes the last child.
  comparar(*soloConDemanda, R"x(<VentilationFan id="VentilationFan_@ID@" equipmentType="Ventiladores" calculationType="Estimado">
      <Zone>Planta baja</Zone><Name>Impulsión</Name><TypeOfFan>Ventilador de caudal constante</TypeOfFan>
      <Service>Refrigeración</Service><Consumption unit="kilowatt-hour">@C@</Consumption><Power unit="kilowatt">2.5</Power>
      <NumberOfHoursWithDemand unit="hours">1000.0</NumberOfHoursWithDemand><WorksWhenNoDemand>False</WorksWhenNoDemand>
      </VentilationFan>)x",
           Valor(soloConDemanda->consumo()).str());
}

TEST_F(InstalacionesQuil, IluminacionYAirePrimario) {
  auto zona = modelosBase::nuevo<Zona>();
  zona->nombre = Valor("Planta baja");
  const auto conocida = con(IluminacionConocida::crear(),
                            {{"zona", Valor(zona)}, {"superficie", Valor(120.0)}, {"esZonaRepresentacion", Valor(false)},
                             {"actividad", Valor("Administrativo en general")}, {"iluminanciaMediaHorizontal", Valor(500)}});
  // The activity is translated: "Administrativo en general" is written as "General
  // Administration". The illuminance keeps the form it was given in, so the integer 500 has no
  // decimal point.
  comparar(*conocida, R"x(<LightingSystem id="LightingSystem_@ID@" equipmentType="Equipos de iluminación"
      calculationType="Conocido(ensayado/justificado)"><Zone>Planta baja</Zone><LightingCoverage>120.0</LightingCoverage>
      <RepresentationZone>False</RepresentationZone><Activity>General Administration</Activity>
      <HorizontalAverageIlluminance unit="lux">500</HorizontalAverageIlluminance></LightingSystem>)x");
  // Covers the empty side of the same leaves: a surface and an illuminance of 0.0 are written
  // without text, and so is the activity "Sala de fiestas". The leaves themselves stay, as does
  // the unit on the illuminance.
  const auto estimada = con(IluminacionEstimada::crear(),
                            {{"superficie", Valor(0.0)}, {"esZonaRepresentacion", Valor(true)},
                             {"actividad", Valor("Sala de fiestas")}, {"iluminanciaMediaHorizontal", Valor(0.0)}});
  comparar(*estimada, R"x(<LightingSystem id="LightingSystem_@ID@" equipmentType="Equipos de iluminación"
      calculationType="Estimado"><Zone/><LightingCoverage/><RepresentationZone>True</RepresentationZone><Activity/>
      <HorizontalAverageIlluminance unit="lux"/></LightingSystem>)x");

  const auto uta = con(AirePrimario::crear(), {{"zona", Valor(zona)}, {"nombre", Valor("UTA-1")}, {"caudal", Valor(900.0)},
                                               {"tieneRecuperadorDeCalor", Valor(true)}, {"rendEstRecuperador", Valor(75.0)}});
  comparar(*uta, R"x(<AirPrimaryEquipment id="AirPrimaryEquipment_@ID@" equipmentType="Equipos de aire primario">
      <Zone>Planta baja</Zone><Name>UTA-1</Name><Airflow>900.0</Airflow><HasHeatRecoveryUnit>True</HasHeatRecoveryUnit>
      <SeasonalPerformance>75.0</SeasonalPerformance></AirPrimaryEquipment>)x");
  // Here zero counts as a value: a performance of 0.0 is written as "0.0" and only a missing one
  // leaves the leaf empty. Lighting, above, treats zero as missing. In both rounds the leaf is
  // written although the unit has no heat recovery.
  for (const auto& [rendimiento, texto] : {std::pair{Valor(), ""}, std::pair{Valor(0.0), "0.0"}}) {
    const auto sin = con(AirePrimario::crear(), {{"nombre", Valor("UTA-2")}, {"caudal", Valor(300)},
                                                 {"tieneRecuperadorDeCalor", Valor(false)}, {"rendEstRecuperador", rendimiento}});
    comparar(*sin, std::string(R"x(<AirPrimaryEquipment id="AirPrimaryEquipment_@ID@" equipmentType="Equipos de aire primario">
      <Zone/><Name>UTA-2</Name><Airflow>300</Airflow><HasHeatRecoveryUnit>False</HasHeatRecoveryUnit>
      <SeasonalPerformance>)x") + texto + "</SeasonalPerformance></AirPrimaryEquipment>");
  }
}

// Sets all three flags, in the order hot water, heating, cooling, so no test depends on the
// defaults of a class. The combination decides the "equipmentType" text, and some combinations are
// refused.
Campos servicios(bool acs, bool cal, bool ref) {
  return {{"servicioACS", Valor(acs)}, {"servicioCal", Valor(cal)}, {"servicioRef", Valor(ref)}};
}

TEST_F(InstalacionesQuil, CalderasYBombasDeCalor) {
  auto zona = modelosBase::nuevo<Zona>();
  zona->nombre = Valor("Planta baja");
  // A known boiler writes only the heating coverage, even when it serves hot water alone, and
  // writes its 0.0 as a number. The estimated boiler further down leaves a zero coverage empty.
  const auto soloAcs = con(CalderaConocida::crear(), servicios(true, false, false));
  con(soloAcs, {{"tipo", Valor("Caldera Condensación")}, {"supCal", Valor(0.0)}});
  comparar(*soloAcs, R"x(<HydronicLoopEquipment id="KnownBoilerEquipment_@ID@" equipmentType="Equipo ACS"
      calculationType="Conocido (Ensayado/justificado)"><Zone/><HeatingCoverage unit="SquareM">0.0</HeatingCoverage>
      <GeneratorType>Caldera Condensación</GeneratorType></HydronicLoopEquipment>)x");
  const auto mixta = con(CalderaConocida::crear(), servicios(true, true, false));
  // The coverage is an integer this time and must come out as "120", not "120.0".
  con(mixta, {{"zona", Valor(zona)}, {"tipo", Valor("Caldera Estándar")}, {"supCal", Valor(120)}});
  comparar(*mixta, R"x(<HydronicLoopEquipment id="KnownBoilerEquipment_@ID@" equipmentType="Equipo mixto de calefacción y ACS"
      calculationType="Conocido (Ensayado/justificado)"><Zone>Planta baja</Zone>
      <HeatingCoverage unit="SquareM">120</HeatingCoverage><GeneratorType>Caldera Estándar</GeneratorType>
      </HydronicLoopEquipment>)x");
  // By curve: name and id with a separator, so "Caldera 1" with 17 and "Caldera 11" with 7 differ.
  const auto curva = con(CalderaEstimadaPorCurva::crear(), servicios(false, true, false));
  con(curva, {{"nombre", Valor("Caldera 1")}, {"tipo", Valor("Caldera Estándar")}, {"supCal", Valor(85.25)}});
  comparar(*curva, R"x(<HydronicLoopEquipment id="Caldera 1_@ID@" equipmentType="Equipo sólo calefacción"
      calculationType="Estimado según curva de rendimiento"><Zone/><HeatingCoverage unit="SquareM">85.25</HeatingCoverage>
      <GeneratorType>Caldera Estándar</GeneratorType></HydronicLoopEquipment>)x");

  // The seven tank leaves as they look without a tank. Known heat pumps write them after
  // "DHWTankPresent" with no "DHWUA" in between, so bloque, which includes that leaf, cannot be
  // used for them.
  const char* tanque = R"x(<Multiplier/><UACalculationType/><HighTemperature unit="C"/><LowerTemperature unit="C"/>
      <TankVolume unit="CubicMeters"/><InsulationType/><Thickness/>)x";
  const auto calor = con(BombaDeCalorConocida::crear(), servicios(false, true, false));
  // The known heating performance is held as a percentage and written as a ratio: 250.0 becomes a
  // "CombustionLoadFactor" of 2.5.
  con(calor, {{"tipo", Valor("Bomba de Calor")}, {"supCal", Valor(120.0)}, {"supACS", Valor(0.0)}, {"rendCalConocido", Valor(250.0)}});
  comparar(*calor, std::string(R"x(<HydronicLoopEquipment id="HydronicLoopEquiment_@ID@" equipmentType="Equipo sólo calefacción"
      calculationType="Conocido (Ensayado/justificado)"><Zone/><HeatingCoverage unit="SquareM">120.0</HeatingCoverage>
      <DHWCoverage unit="SquareM">0.0</DHWCoverage><GeneratorType>Bomba de Calor</GeneratorType>
      <CombustionLoadFactor>2.5</CombustionLoadFactor><CombustionEfficiency units="Percent"/>
      <BoilerInsulationLevel unit="SquareM"/><DHWTankPresent>False</DHWTankPresent>)x") + tanque +
                       "</HydronicLoopEquipment>");
  const auto frio = con(BombaDeCalorConocida::crear(), servicios(false, false, true));
  // A machine that only cools, with no heating performance given, so "CombustionLoadFactor" is
  // expected empty. The zero coverages are still written as "0.0".
  con(frio, {{"tipo", Valor("Bomba de Calor")}, {"supCal", Valor(0.0)}, {"supACS", Valor(0.0)}});
  comparar(*frio, std::string(R"x(<HydronicLoopEquipment id="HydronicLoopEquiment_@ID@" equipmentType="Equipo sólo refrigeración"
      calculationType="Conocido (Ensayado/justificado)"><Zone/><HeatingCoverage unit="SquareM">0.0</HeatingCoverage>
      <DHWCoverage unit="SquareM">0.0</DHWCoverage><GeneratorType>Bomba de Calor</GeneratorType>
      <CombustionLoadFactor/><CombustionEfficiency units="Percent"/>
      <BoilerInsulationLevel unit="SquareM"/><DHWTankPresent>False</DHWTankPresent>)x") + tanque +
                      "</HydronicLoopEquipment>");
}

// The three tank kinds, each with its values set; uA is read from the tank.
std::shared_ptr<DepositoAcumulacion> tanqueConocido() {
  // Only the UA is set. The 62.0 and 58.0 expected in casosTanque come from the class, so a change
  // in those default temperatures shows up in the tests that use this tank.
  return con(DepositoAcumulacionConocido::crear(), {{"uAConocida", Valor(1.25)}});
}
std::shared_ptr<DepositoAcumulacion> tanqueEstimado() {
  // The UA of this tank is not given but worked out by the tank, and the insulation type takes
  // part in it: GeneradoresConError changes just that field to make the calculation fail.
  return con(DepositoAcumulacionEstimado::crear(), {{"volumen", Valor(150.0)}, {"multiplicador", Valor(1.0)},
                                                    {"tipoAislamiento", Valor("Lana Mineral")}, {"espesorAislamiento", Valor(0.05)}});
}
// Has a volume and a multiplier but no insulation data, so its last two leaves are expected empty.
std::shared_ptr<DepositoAcumulacion> tanqueDefecto() {
  return con(DepositoAcumulacionDefecto::crear(), {{"volumen", Valor(200.0)}, {"multiplicador", Valor(2.0)}});
}

// One way a generator can be equipped with a tank. The tank is kept as a function, not as an
// object, so each use attaches a new one to its own generator; a null function stands for a
// generator without a tank and must be checked before calling.
struct CasoTanque {
  const char* nombre;
  std::shared_ptr<DepositoAcumulacion> (*crear)();
  const char* hojas;  // the leaves after DHWUA; @C@ is the tank's uA
};
// Built once and shared by several tests. Some of them pick a case by position, with 0 for no
// tank, 1 for the known one and 2 for the estimated one, so new cases belong at the end.
const std::vector<CasoTanque>& casosTanque() {
  static const std::vector<CasoTanque> casos{
      {"sin depósito", nullptr,
       R"x(<Multiplier/><UACalculationType/><HighTemperature unit="C"/><LowerTemperature unit="C"/>
       <TankVolume unit="CubicMeters"/><InsulationType/><Thickness/>)x"},
      {"conocido", tanqueConocido,
       R"x(<Multiplier/><UACalculationType>Conocida</UACalculationType><HighTemperature unit="C">62.0</HighTemperature>
       <LowerTemperature unit="C">58.0</LowerTemperature><TankVolume unit="CubicMeters"/><InsulationType/><Thickness/>)x"},
      {"estimado", tanqueEstimado,
       R"x(<Multiplier>1.0</Multiplier><UACalculationType>Estimada</UACalculationType><HighTemperature unit="C">80.0</HighTemperature>
       <LowerTemperature unit="C">60.0</LowerTemperature><TankVolume unit="CubicMeters">150.0</TankVolume>
       <InsulationType>Lana Mineral</InsulationType><Thickness>0.05</Thickness>)x"},
      {"por defecto", tanqueDefecto,
       R"x(<Multiplier>2.0</Multiplier><UACalculationType>Por defecto</UACalculationType><HighTemperature unit="C">80.0</HighTemperature>
       <LowerTemperature unit="C">60.0</LowerTemperature><TankVolume unit="CubicMeters">200.0</TankVolume><InsulationType/><Thickness/>)x"}};
  return casos;
}

// "DHWTankPresent" and "DHWUA" of a tank case, then its other leaves.
std::string bloque(const CasoTanque& c) {
  // The mark @C@ is present only when there is a tank, and comparar later fills it with the text
  // from uA. Without a tank there is no mark, so the empty text that uA returns then is never
  // inserted.
  return std::string(c.crear ? "<DHWTankPresent>True</DHWTankPresent><DHWUA>@C@</DHWUA>"
                             : "<DHWTankPresent>False</DHWTankPresent><DHWUA/>") + c.hojas;
}

// Asks the generator for its tank, although the tests make the link only from the tank's side
// through equipoGeneracion. It must be called after that link is made, or it returns an empty text
// as if there were no tank.
std::string uA(const EquipoGeneracion& g) {
  const auto t = g.depositoAcumulacion();
  return t ? Valor(t->uA()).str() : "";
}

TEST_F(InstalacionesQuil, CalderasEstimadas) {
  auto zona = modelosBase::nuevo<Zona>();
  zona->nombre = Valor("Sótano");
  // Heating and hot water: both coverages and the tank block, whatever tank is attached.
  for (const CasoTanque& c : casosTanque()) {
    SCOPED_TRACE(c.nombre);
    // A new boiler for each tank case, so a tank attached in one round cannot appear in the next.
    const auto caldera = con(CalderaEstimada::crear(), servicios(true, true, false));
    // Zeros are handled differently within the same element: the hot water coverage of 0.0 leaves
    // its leaf empty, while a combustion efficiency of 0.0 is written as "0.0".
    con(caldera, {{"zona", Valor(zona)}, {"tipo", Valor("Caldera Estándar")}, {"supCal", Valor(100.0)}, {"supACS", Valor(0.0)},
                  {"Bcomb", Valor(0.85)}, {"rendCombustion", Valor(0.0)}, {"estadoCaldera", Valor("Antigua, aislamiento en mal estado")}});
    // The test keeps no pointer of its own to the tank; from here on it is reached through the
    // boiler.
    if (c.crear) c.crear()->equipoGeneracion = caldera;
    comparar(*caldera, R"x(<HydronicLoopEquipment id="ApproximatedBoilerEquipment_@ID@"
        equipmentType="Equipo mixto de calefacción y ACS" calculationType="Estimado según Instalación"><Zone>Sótano</Zone>
        <HeatingCoverage unit="SquareM">100.0</HeatingCoverage><DHWCoverage unit="SquareM"/>
        <GeneratorType>Caldera Estándar</GeneratorType><CombustionLoadFactor>0.85</CombustionLoadFactor>
        <CombustionEficiency>0.0</CombustionEficiency><InsulationBoiler>Antigua, aislamiento en mal estado</InsulationBoiler>)x" +
                                 bloque(c) + "</HydronicLoopEquipment>",
             uA(*caldera));
  }
  // Hot water alone takes the heating form, tank or not; an empty text and none leave the child out.
  const auto acs = con(CalderaEstimada::crear(), servicios(true, false, false));
  // With hot water alone, the hot water coverage of 90.0 appears nowhere, and the heating coverage
  // of 0.0 leaves an empty leaf. The three combustion and state fields hold an empty text or
  // nothing, and their elements are left out.
  con(acs, {{"tipo", Valor("Caldera Estándar")}, {"supCal", Valor(0.0)}, {"supACS", Valor(90.0)}, {"Bcomb", Valor("")},
            {"rendCombustion", Valor()}, {"estadoCaldera", Valor("")}});
  // The tank is attached to show that it makes no difference: neither "DHWTankPresent" nor any of
  // its leaves is expected.
  tanqueEstimado()->equipoGeneracion = acs;
  comparar(*acs, R"x(<HydronicLoopEquipment id="ApproximatedBoilerEquipment_@ID@" equipmentType="Equipo ACS"
      calculationType="Estimado según Instalación"><Zone/><HeatingCoverage unit="SquareM"/>
      <GeneratorType>Caldera Estándar</GeneratorType></HydronicLoopEquipment>)x");
}

TEST_F(InstalacionesQuil, BombasDeCalorEstimadas) {
  // The start tag is left open on purpose, since each case adds its own "equipmentType" and closes
  // it. The spelling of the id prefix is the one the export writes, so it must stay as it is here.
  const std::string cabecera = R"x(<HydronicLoopEquipment id="HydronicLoopEquiment_@ID@" calculationType="Estimado según Instalación")x";
  const std::string tanqueVacio = R"x(<Multiplier/><UACalculationType/><HighTemperature unit="C"/><LowerTemperature unit="C"/>
      <TankVolume unit="CubicMeters"/><InsulationType/><Thickness/>)x";
  // The machine's age by the services it covers; nothing else conditional is held (16 children, and
  // one age element or two).
  struct Caso {
    Campos servicios;
    Valor antiguedad;
    const char* equipo;
    const char* edades;
  };
  // The age is written as a period: more than ten years becomes "Anterior a 1994", five to ten
  // "Entre 1994 y 2013" and under five "Posterior a 2013". Cooling asks for the first age element
  // and heating for the second, both services for both, and hot water alone for neither. Heating
  // with no age held still gets an empty "AgeOfHeatPump".
  for (const Caso& c : std::vector<Caso>{
           {servicios(false, false, true), Valor("Más de 10 años"), "Equipo sólo refrigeración",
            "<refrigerationMachineAntiquity>Anterior a 1994</refrigerationMachineAntiquity>"},
           {servicios(false, true, true), Valor("Menos de 5 años"), "Equipo de calefacción y refrigeración",
            "<refrigerationMachineAntiquity>Posterior a 2013</refrigerationMachineAntiquity><AgeOfHeatPump>Posterior a 2013</AgeOfHeatPump>"},
           {servicios(true, true, false), Valor("Entre 5 y 10 años"), "Equipo mixto de calefacción y ACS",
            "<AgeOfHeatPump>Entre 1994 y 2013</AgeOfHeatPump>"},
           {servicios(true, false, false), Valor("Más de 10 años"), "Equipo ACS", ""},
           {servicios(false, true, false), Valor(), "Equipo sólo calefacción", "<AgeOfHeatPump/>"}}) {
    SCOPED_TRACE(c.equipo);
    const auto bomba = con(BombaDeCalorEstimada::crear(), c.servicios);
    // The optional fields are cleared explicitly, so the expected children do not depend on
    // defaults. The heating efficiency is 0.0 instead of missing, and its element has to be left
    // out just the same.
    con(bomba, {{"tipo", Valor("Bomba de Calor")}, {"antiguedad", c.antiguedad}, {"tipoBombaDeCalor", Valor()},
                {"existenVariosGeneradores", Valor()}, {"fraccionPotenciaAportada", Valor()}, {"fraccionPotenciaEntra", Valor()},
                {"rendNominalCal", Valor(0.0)}, {"rendNominalRef", Valor()}, {"rendNominalACS", Valor()}});
    // Hot water without a tank: no tank is present.
    comparar(*bomba, cabecera + " equipmentType=\"" + c.equipo + R"x("><Zone/><HeatingCoverage unit="SquareM"/>
        <CoolingCoverage unit="SquareM"/><DHWCoverage unit="SquareM"/><GeneratorType>Bomba de Calor</GeneratorType>)x" +
                         c.edades + R"x(<CombustionLoadFactor/><CombustionEfficiency units="Percent"/>
        <BoilerInsulationLevel unit="SquareM"/><DHWTankPresent>False</DHWTankPresent>)x" + tanqueVacio +
                         "</HydronicLoopEquipment>");
  }
  // Every conditional child written (25), the zone by name and the attached tank's values.
  auto zona = modelosBase::nuevo<Zona>();
  zona->nombre = Valor("Ático");
  const auto completa = con(BombaDeCalorEstimada::crear(), servicios(true, true, true));
  // A supplied power fraction of 0.0 is expected as "0.0", whereas a nominal efficiency of 0.0
  // made its element disappear in the cases above. Testing both fields for plain zero in the same
  // way would break one of them.
  con(completa, {{"zona", Valor(zona)}, {"tipo", Valor("Bomba de Calor")}, {"supCal", Valor(120.0)}, {"supRef", Valor(12.5)},
                 {"supACS", Valor(80.0)}, {"antiguedad", Valor("Entre 5 y 10 años")}, {"tipoBombaDeCalor", Valor("Aire-Agua")},
                 {"existenVariosGeneradores", Valor(true)}, {"fraccionPotenciaAportada", Valor(0.0)},
                 {"fraccionPotenciaEntra", Valor(0.5)}, {"rendNominalCal", Valor(250.0)}, {"rendNominalRef", Valor(300.0)},
                 {"rendNominalACS", Valor(200.0)}});
  // Attaching the estimated tank turns "DHWTankPresent" to "True" and fills the seven leaves,
  // taken from position 2 of casosTanque. Heat pumps write no "DHWUA", so no UA is passed to the
  // comparison.
  tanqueEstimado()->equipoGeneracion = completa;
  comparar(*completa, cabecera + R"x( equipmentType="Equipo mixto de calefacción, refrigeración y ACS"><Zone>Ático</Zone>
      <HeatingCoverage unit="SquareM">120.0</HeatingCoverage><CoolingCoverage unit="SquareM">12.5</CoolingCoverage>
      <DHWCoverage unit="SquareM">80.0</DHWCoverage><GeneratorType>Bomba de Calor</GeneratorType>
      <refrigerationMachineAntiquity>Entre 1994 y 2013</refrigerationMachineAntiquity><AgeOfHeatPump>Entre 1994 y 2013</AgeOfHeatPump>
      <HeatPumpType>Aire-Agua</HeatPumpType><MultipleGeneratorsExistElement>True</MultipleGeneratorsExistElement>
      <FractionPowerSupplied>0.0</FractionPowerSupplied><FractionPowerInput>0.5</FractionPowerInput>
      <NominalEfficiencyCal units="Percent">250.0</NominalEfficiencyCal><NominalEfficiencyRef units="Percent">300.0</NominalEfficiencyRef>
      <NominalEfficiencyACS units="Percent">200.0</NominalEfficiencyACS><CombustionLoadFactor/><CombustionEfficiency units="Percent"/>
      <BoilerInsulationLevel unit="SquareM"/><DHWTankPresent>True</DHWTankPresent>)x" + casosTanque()[2].hojas +
                          "</HydronicLoopEquipment>");
}

TEST_F(InstalacionesQuil, EfectoJoule) {
  // Stops after the generator type, because the efficiencies, if there are any, come next and the
  // tank block follows them. The heating coverage is empty because every generator compared with
  // this header has a supCal of 0.0.
  const char* cabecera = R"x(<HydronicLoopEquipment id="JouleDHWEquiment_@ID@" equipmentType="Equipo ACS"
      calculationType="Estimado según Instalación"><Zone/><HeatingCoverage unit="SquareM"/>
      <DHWCoverage unit="SquareM">60.0</DHWCoverage><GeneratorType>Efecto Joule</GeneratorType>)x";
  // The overall efficiency alone, else each per-service one above zero that the generator carries.
  struct Eficiencias {
    Valor nominal;
    Campos porServicio;
    const char* esperado;
  };
  // With 100.0 overall, the 95.0 for hot water is ignored. Without an overall value, heating 95.0
  // and hot water 90.0 are written and cooling 0.0 is dropped; heating appears although this
  // generator serves only hot water, so the value held decides, not the service. An overall 0.0
  // counts as missing, and with nothing per service no element is written.
  for (const Eficiencias& c : std::vector<Eficiencias>{
           {Valor(100.0), {{"rendNominalACS", Valor(95.0)}}, R"x(<NominalEfficiency units="Percent">100.0</NominalEfficiency>)x"},
           {Valor(), {{"rendNominalCal", Valor(95.0)}, {"rendNominalRef", Valor(0.0)}, {"rendNominalACS", Valor(90.0)}},
            R"x(<NominalEfficiencyCal units="Percent">95.0</NominalEfficiencyCal>
            <NominalEfficiencyACS units="Percent">90.0</NominalEfficiencyACS>)x"},
           {Valor(0.0), {}, ""}}) {
    SCOPED_TRACE(c.esperado);
    const auto joule = con(EfectoJouleEstimada::crear(), servicios(true, false, false));
    con(joule, {{"supCal", Valor(0.0)}, {"supACS", Valor(60.0)}, {"rendNominal", c.nominal}});
    con(joule, c.porServicio);
    // Position 0 is the block without a tank. It has no @C@ mark, so no UA is passed.
    comparar(*joule, std::string(cabecera) + c.esperado + bloque(casosTanque()[0]) + "</HydronicLoopEquipment>");
  }
  // Each tank kind with hot water; a zero temperature leaves its leaf without text.
  for (const CasoTanque& c : casosTanque()) {
    SCOPED_TRACE(c.nombre);
    const auto joule = con(EfectoJouleEstimada::crear(), servicios(true, false, false));
    // The overall efficiency is cleared and no per-service one is set, so the tank block follows
    // directly after the header.
    con(joule, {{"supCal", Valor(0.0)}, {"supACS", Valor(60.0)}, {"rendNominal", Valor()}});
    if (c.crear) c.crear()->equipoGeneracion = joule;
    comparar(*joule, std::string(cabecera) + bloque(c) + "</HydronicLoopEquipment>", uA(*joule));
  }
  const auto frio = con(EfectoJouleEstimada::crear(), servicios(true, false, false));
  con(frio, {{"supCal", Valor(0.0)}, {"supACS", Valor(60.0)}, {"rendNominal", Valor()}});
  // The low temperature is changed before the tank is linked, and the call returns the tank so
  // that both fit in one statement.
  con(tanqueConocido(), {{"temperaturaBaja", Valor(0.0)}})->equipoGeneracion = frio;
  std::string sinBaja = bloque(casosTanque()[1]);
  // The number 50 is the length of the element being searched for: 27 characters for its start
  // tag, 4 for "58.0" and 19 for its end tag. It must change along with that text. If the element
  // is no longer found in the known tank's case, replace throws std::out_of_range.
  sinBaja.replace(sinBaja.find(R"x(<LowerTemperature unit="C">58.0</LowerTemperature>)x"), 50, R"x(<LowerTemperature unit="C"/>)x");
  comparar(*frio, std::string(cabecera) + sinBaja + "</HydronicLoopEquipment>", uA(*frio));

  // A tank on a generator that does not serve hot water: present, without values.
  const auto calefaccion = con(CalderaElectricaEstimada::crear(), servicios(false, true, false));
  // An electric boiler shares the id prefix of the Joule equipment. Its hot water coverage of 0.0
  // leaves the leaf empty, while its single nominal efficiency is written.
  con(calefaccion, {{"tipo", Valor("Caldera Estándar")}, {"supCal", Valor(75.0)}, {"supACS", Valor(0.0)}, {"rendNominal", Valor(98.0)}});
  tanqueConocido()->equipoGeneracion = calefaccion;
  // The attached tank has a known UA of 1.25, yet "DHWUA" is expected empty and the remaining
  // leaves are those of the case without a tank. Only "DHWTankPresent" shows that the tank exists.
  comparar(*calefaccion, R"x(<HydronicLoopEquipment id="JouleDHWEquiment_@ID@" equipmentType="Equipo sólo calefacción"
      calculationType="Estimado según Instalación"><Zone/><HeatingCoverage unit="SquareM">75.0</HeatingCoverage>
      <DHWCoverage unit="SquareM"/><GeneratorType>Caldera Estándar</GeneratorType>
      <NominalEfficiency units="Percent">98.0</NominalEfficiency><DHWTankPresent>True</DHWTankPresent><DHWUA/>)x" +
                             std::string(casosTanque()[0].hojas) + "</HydronicLoopEquipment>");
}

// A tank's own element: its generator's kind as held, the known UA itself, the hot-water flag.
TEST_F(InstalacionesQuil, Depositos) {
  const auto acs = con(EfectoJouleEstimada::crear(), servicios(true, false, false));
  // The tank's own element writes this zero coverage as "0.0", unlike the generator's element,
  // which leaves a zero hot water coverage empty.
  con(acs, {{"supACS", Valor(0.0)}});
  const auto conocido = con(tanqueConocido(), {{"temperaturaAlta", Valor(62.0)}, {"temperaturaBaja", Valor(58.0)}});
  conocido->equipoGeneracion = acs;
  // The id is the fixed text "HydronicLoopDHW", without a number, so there is no mark to fill and
  // the documents are compared directly. The kind is "ACS", not "Equipo ACS", and
  // "UACalculationType" carries the figure 1.25, where the generator's element would say
  // "Conocida".
  EXPECT_EQ(pruebas::diferencia(xml::Documento::leer(pruebas::enTesk(R"x(<HydronicLoopEquipment id="HydronicLoopDHW"
      equipmentType="ACS" calculationType="Estimado según Instalación"><Zone/><DHWCoverage unit="SquareM">0.0</DHWCoverage>
      <GeneratorType>Efecto Joule</GeneratorType><DHWTankPresent>True</DHWTankPresent><Multiplier/>
      <UACalculationType>1.25</UACalculationType><HighTemperature unit="C">62.0</HighTemperature>
      <LowerTemperature unit="C">58.0</LowerTemperature><TankVolume unit="CubicMeters"/><InsulationType/><Thickness/>
      </HydronicLoopEquipment>)x")).raiz(), pruebas::escritoPor(*conocido).raiz()), "");

  auto zona = modelosBase::nuevo<Zona>();
  zona->nombre = Valor("Cuarto técnico");
  const auto mixta = con(CalderaEstimada::crear(), servicios(true, true, false));
  // The zone, the coverage and the generator type in the tank's element all come from this boiler;
  // the tank itself holds none of them.
  con(mixta, {{"zona", Valor(zona)}, {"tipo", Valor("Caldera Estándar")}, {"supACS", Valor(90.0)}});
  const auto estimado = tanqueEstimado();
  estimado->equipoGeneracion = mixta;
  // For an estimated tank "UACalculationType" is empty, with neither a figure nor the word
  // "Estimada" that the generator's element uses. The mixed service appears in its held form,
  // "mixto2".
  EXPECT_EQ(pruebas::diferencia(xml::Documento::leer(pruebas::enTesk(R"x(<HydronicLoopEquipment id="HydronicLoopDHW"
      equipmentType="mixto2" calculationType="Estimado según Instalación"><Zone>Cuarto técnico</Zone>
      <DHWCoverage unit="SquareM">90.0</DHWCoverage><GeneratorType>Caldera Estándar</GeneratorType>
      <DHWTankPresent>True</DHWTankPresent><Multiplier>1.0</Multiplier><UACalculationType/>
      <HighTemperature unit="C">80.0</HighTemperature><LowerTemperature unit="C">60.0</LowerTemperature>
      <TankVolume unit="CubicMeters">150.0</TankVolume><InsulationType>Lana Mineral</InsulationType><Thickness>0.05</Thickness>
      </HydronicLoopEquipment>)x")).raiz(), pruebas::escritoPor(*estimado).raiz()), "");

  // This tank is exported with no generator attached, and the error has to reach the caller.
  EXPECT_THROW(pruebas::escritoPor(*tanqueDefecto()), comun::ErrorComplemento);
}

// Generators refused: services without a kind (before anything is appended), and a tank whose UA cannot
// be worked out (named by generator and field).
TEST_F(InstalacionesQuil, GeneradoresConError) {
  // The flag asks for a tank whose UA cannot be worked out, and mensaje is a piece of text the
  // error must contain. The class is given by name so that one loop can cover different
  // generators.
  struct Caso {
    const char* clase;
    Campos servicios;
    bool tanqueSinConductividad;
    const char* mensaje;
  };
  // The refused service combinations are none at all and hot water with cooling but no heating.
  // Cooling alone, heating with cooling, and all three together are accepted by the heat pump
  // tests. The last two rows have valid services, so only their tank can be the cause of the
  // error.
  for (const Caso& c : std::vector<Caso>{{"CalderaConocida", servicios(false, false, false), false, "servicios"},
                                         {"CalderaConocida", servicios(true, false, true), false, "servicios"},
                                         {"CalderaEstimada", servicios(false, false, false), false, "servicios"},
                                         {"BombaDeCalorEstimada", servicios(true, false, true), false, "servicios"},
                                         {"EfectoJouleEstimada", servicios(false, false, false), false, "servicios"},
                                         {"CalderaEstimada", servicios(true, true, false), true, "depositoAcumulacion.uA"},
                                         {"EfectoJouleEstimada", servicios(true, false, false), true, "depositoAcumulacion.uA"}}) {
    SCOPED_TRACE(std::string(c.clase) + " " + c.mensaje);
    // The object comes back as the base model and must be a generator to receive a tank. The check
    // below ends the test for a null pointer, whether the class is unknown or of another kind.
    const auto g = std::dynamic_pointer_cast<EquipoGeneracion>(pruebas::objeto(c.clase, c.servicios));
    ASSERT_TRUE(g);
    // The volume and thickness of the estimated tank stay valid; only the insulation becomes one
    // for which the UA cannot be calculated.
    if (c.tanqueSinConductividad) con(tanqueEstimado(), {{"tipoAislamiento", Valor("Corcho")}})->equipoGeneracion = g;
    // The document is built here instead of through escritoPor because it is examined after the
    // error, when that helper would have returned nothing.
    xml::Documento d("TESK", {{"", xml::kEspacioNombresQuil}}, {});
    quil::EtQuil et;
    try {
      quil::exportarAXML(*g, d.raiz(), et);
      ADD_FAILURE() << "sin error";
    } catch (const comun::ErrorComplemento& e) {
      const std::string texto = e.what();
      // The message must begin with the name shown for the generator, even when the failing value
      // belongs to its tank; the field may appear anywhere after it.
      EXPECT_TRUE(texto.starts_with(interfazTesk::nombreMostrado(*g))) << texto;
      EXPECT_NE(texto.find(c.mensaje), std::string::npos) << texto;
    }
    // Services are checked before anything is written, so the root must still be empty. For the
    // tank errors nothing is demanded of the document, since the generator's element may already
    // have been started.
    if (!c.tanqueSinConductividad) {
      EXPECT_TRUE(d.raiz().hijos().empty());
    }
  }
}

// Towers, other tertiary equipment and energy contributions have no element of their own.
TEST_F(InstalacionesQuil, InstalacionesSinElemento) {
  // The objects are made with no fields set, so this also shows that exporting them raises no
  // error over missing data. A class that gains an element of its own has to leave this list.
  for (const char* clase : {"TorreRefrigeracionConocida", "TorreRefrigeracionEstimada", "ContribucionEnergetica",
                            "EquipoElectricoGranTerciarioConocido"}) {
    const auto o = pruebas::objeto(clase);
    // Stops at an unknown class name, for which objeto returns null, before the pointer is used.
    ASSERT_TRUE(o) << clase;
    EXPECT_TRUE(pruebas::escritoPor(*o).raiz().hijos().empty()) << clase;
  }
}

}  // namespace
}  // namespace interfazTesk
