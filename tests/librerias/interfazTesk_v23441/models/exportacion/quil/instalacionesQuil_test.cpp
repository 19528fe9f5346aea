// Fans, pumps, lighting systems and primary-air units, and the installations that write nothing.

#include <gtest/gtest.h>

#include "entornoQuil.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/AirePrimario.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/BombaDeCalor.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Caldera.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Iluminacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/equiposGranTerciario.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using pruebas::Campos;
using InstalacionesQuil = pruebas::EntornoQuil;

template <class T>
std::shared_ptr<T> con(std::shared_ptr<T> o, const Campos& campos) {
  for (const auto& [nombre, valor] : campos) o->asignar(nombre, valor);
  return o;
}

void comparar(const modelosBase::Model& o, std::string esperado, const std::string& consumo = "") {
  for (auto i = esperado.find("@ID@"); i != std::string::npos; i = esperado.find("@ID@")) esperado.replace(i, 4, std::to_string(o.id()));
  if (const auto i = esperado.find("@C@"); i != std::string::npos) esperado.replace(i, 3, consumo);
  const xml::Documento escrito = pruebas::escritoPor(o);
  EXPECT_EQ(pruebas::diferencia(xml::Documento::leer(pruebas::enTesk(esperado)).raiz(), escrito.raiz()), "") << o.nombreClase();
}

TEST_F(InstalacionesQuil, VentiladoresYBombas) {
  const auto conocido = con(VentiladorConocido::crear(), {{"nombre", Valor("Extractor")}, {"tipo", Valor("Ventilador de caudal constante")},
                                                          {"servicio", Valor("Calefacción")}, {"consumo", Valor(1500)}});
  comparar(*conocido, R"x(<VentilationFan id="VentilationFan_@ID@" equipmentType="Ventiladores"
      calculationType="Conocido (Ensayado/justificado)"><Zone/><Name>Extractor</Name>
      <TypeOfFan>Ventilador de caudal constante</TypeOfFan><Service>Calefacción</Service>
      <Consumption unit="kilowatt-hour">1500.0</Consumption></VentilationFan>)x");

  const auto bomba = con(BombaEstimada::crear(),
                         {{"nombre", Valor("Primario")}, {"tipo", Valor("Bomba de caudal constante")},
                          {"servicio", Valor("ACS")}, {"potencia", Valor(12.0)},
                          {"numeroHorasHayDemanda", Valor(2000.0)}, {"funcionaCuandoNoHayDemanda", Valor(true)},
                          {"numeroHorasTemporada", Valor(4000)}, {"fraccionPotenciaNoHayDemanda", Valor(0.25)}});
  comparar(*bomba, R"x(<Pump id="Pump_@ID@" equipmentType="Equipos de bombeo" calculationType="Estimado"><Zone/>
      <Name>Primario</Name><TypeOfPump>Bomba de caudal constante</TypeOfPump><Service>ACS</Service>
      <Consumption unit="kilowatt-hour">@C@</Consumption><Power unit="kilowatt">12.0</Power>
      <NumberOfHoursWithDemand unit="hours">2000.0</NumberOfHoursWithDemand><WorksWhenNoDemand>True</WorksWhenNoDemand>
      <NumberOfHoursDemand unit="hours">4000</NumberOfHoursDemand><FractionPowerNoDemand>0.25</FractionPowerNoDemand></Pump>)x",
           Valor(bomba->consumo()).str());

  // Only with demand: no season length and no fraction are held, so neither is written.
  auto zona = modelosBase::nuevo<Zona>();
  zona->nombre = Valor("Planta baja");
  const auto soloConDemanda = con(VentiladorEstimado::crear(),
                            {{"zona", Valor(zona)}, {"nombre", Valor("Impulsión")},
                             {"tipo", Valor("Ventilador de caudal constante")}, {"servicio", Valor("Refrigeración")},
                             {"potencia", Valor(2.5)}, {"numeroHorasHayDemanda", Valor(1000.0)},
                             {"funcionaCuandoNoHayDemanda", Valor(false)}, {"numeroHorasTemporada", Valor()},
                             {"fraccionPotenciaNoHayDemanda", Valor()}});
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
  comparar(*conocida, R"x(<LightingSystem id="LightingSystem_@ID@" equipmentType="Equipos de iluminación"
      calculationType="Conocido(ensayado/justificado)"><Zone>Planta baja</Zone><LightingCoverage>120.0</LightingCoverage>
      <RepresentationZone>False</RepresentationZone><Activity>General Administration</Activity>
      <HorizontalAverageIlluminance unit="lux">500</HorizontalAverageIlluminance></LightingSystem>)x");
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
  for (const auto& [rendimiento, texto] : {std::pair{Valor(), ""}, std::pair{Valor(0.0), "0.0"}}) {
    const auto sin = con(AirePrimario::crear(), {{"nombre", Valor("UTA-2")}, {"caudal", Valor(300)},
                                                 {"tieneRecuperadorDeCalor", Valor(false)}, {"rendEstRecuperador", rendimiento}});
    comparar(*sin, std::string(R"x(<AirPrimaryEquipment id="AirPrimaryEquipment_@ID@" equipmentType="Equipos de aire primario">
      <Zone/><Name>UTA-2</Name><Airflow>300</Airflow><HasHeatRecoveryUnit>False</HasHeatRecoveryUnit>
      <SeasonalPerformance>)x") + texto + "</SeasonalPerformance></AirPrimaryEquipment>");
  }
}

Campos servicios(bool acs, bool cal, bool ref) {
  return {{"servicioACS", Valor(acs)}, {"servicioCal", Valor(cal)}, {"servicioRef", Valor(ref)}};
}

TEST_F(InstalacionesQuil, CalderasYBombasDeCalor) {
  auto zona = modelosBase::nuevo<Zona>();
  zona->nombre = Valor("Planta baja");
  const auto soloAcs = con(CalderaConocida::crear(), servicios(true, false, false));
  con(soloAcs, {{"tipo", Valor("Caldera Condensación")}, {"supCal", Valor(0.0)}});
  comparar(*soloAcs, R"x(<HydronicLoopEquipment id="KnownBoilerEquipment_@ID@" equipmentType="Equipo ACS"
      calculationType="Conocido (Ensayado/justificado)"><Zone/><HeatingCoverage unit="SquareM">0.0</HeatingCoverage>
      <GeneratorType>Caldera Condensación</GeneratorType></HydronicLoopEquipment>)x");
  const auto mixta = con(CalderaConocida::crear(), servicios(true, true, false));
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

  const char* tanque = R"x(<Multiplier/><UACalculationType/><HighTemperature unit="C"/><LowerTemperature unit="C"/>
      <TankVolume unit="CubicMeters"/><InsulationType/><Thickness/>)x";
  const auto calor = con(BombaDeCalorConocida::crear(), servicios(false, true, false));
  con(calor, {{"tipo", Valor("Bomba de Calor")}, {"supCal", Valor(120.0)}, {"supACS", Valor(0.0)}, {"rendCalConocido", Valor(250.0)}});
  comparar(*calor, std::string(R"x(<HydronicLoopEquipment id="HydronicLoopEquiment_@ID@" equipmentType="Equipo sólo calefacción"
      calculationType="Conocido (Ensayado/justificado)"><Zone/><HeatingCoverage unit="SquareM">120.0</HeatingCoverage>
      <DHWCoverage unit="SquareM">0.0</DHWCoverage><GeneratorType>Bomba de Calor</GeneratorType>
      <CombustionLoadFactor>2.5</CombustionLoadFactor><CombustionEfficiency units="Percent"/>
      <BoilerInsulationLevel unit="SquareM"/><DHWTankPresent>False</DHWTankPresent>)x") + tanque +
                       "</HydronicLoopEquipment>");
  const auto frio = con(BombaDeCalorConocida::crear(), servicios(false, false, true));
  con(frio, {{"tipo", Valor("Bomba de Calor")}, {"supCal", Valor(0.0)}, {"supACS", Valor(0.0)}});
  comparar(*frio, std::string(R"x(<HydronicLoopEquipment id="HydronicLoopEquiment_@ID@" equipmentType="Equipo sólo refrigeración"
      calculationType="Conocido (Ensayado/justificado)"><Zone/><HeatingCoverage unit="SquareM">0.0</HeatingCoverage>
      <DHWCoverage unit="SquareM">0.0</DHWCoverage><GeneratorType>Bomba de Calor</GeneratorType>
      <CombustionLoadFactor/><CombustionEfficiency units="Percent"/>
      <BoilerInsulationLevel unit="SquareM"/><DHWTankPresent>False</DHWTankPresent>)x") + tanque +
                      "</HydronicLoopEquipment>");

  // Services that give no installation kind: an error naming the generator, nothing appended.
  for (const Campos& s : {servicios(false, false, false), servicios(true, false, true)}) {
    const auto sinTipo = con(CalderaConocida::crear(), s);
    xml::Documento d("TESK", {{"", xml::kEspacioNombresQuil}}, {});
    quil::EtQuil et;
    try {
      quil::exportarAXML(*sinTipo, d.raiz(), et);
      ADD_FAILURE() << "sin error";
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find("CalderaConocida_" + std::to_string(sinTipo->id())), std::string::npos) << e.what();
    }
    EXPECT_TRUE(d.raiz().hijos().empty());
  }
}

// Towers, other tertiary equipment and energy contributions have no element of their own.
TEST_F(InstalacionesQuil, InstalacionesSinElemento) {
  for (const char* clase : {"TorreRefrigeracionConocida", "TorreRefrigeracionEstimada", "ContribucionEnergetica",
                            "EquipoElectricoGranTerciarioConocido"}) {
    const auto o = pruebas::objeto(clase);
    ASSERT_TRUE(o) << clase;
    EXPECT_TRUE(pruebas::escritoPor(*o).raiz().hijos().empty()) << clase;
  }
}

}  // namespace
}  // namespace interfazTesk
