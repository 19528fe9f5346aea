// The results record's indicator chain on host data made in the test.

#include <gtest/gtest.h>

#include <functional>

#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/DatosEdificioResultadosISO52016.h"
#include "tesk/Calculos/funcionesCalculo.h"

namespace interfazTesk::iso52016 {
namespace {

using comun::Valor;
namespace fc = tesk::Calculos::funcionesCalculo;

// 100 m² in Madrid, no hot water, no generator, no contribution.
std::shared_ptr<tesk::DatosIniciales> edificio() {
  auto dI = std::make_shared<tesk::DatosIniciales>();
  // With 100 m² the step from kWh to kWh/m² is easy to follow: 1000 kWh are 10 kWh/m².
  dI->area = Valor(100.0);
  dI->Q_ACS = Valor(0.0);
  dI->provincia = Valor("Madrid");
  dI->extrapeninsular = Valor(false);
  dI->zonaHE1PeninsularOExtrapeninsular = Valor("D3_peninsular");
  return dI;
}

// Adds a generator covering m2 square metres. The share m2 / 100 is right only for the 100 m² of
// edificio(): 60 m² give 0.6.
void generador(tesk::ListadoEquiposGeneracion& lista, double rendimiento, const char* combustible, double m2,
               const char* tipoEquipo = "Caldera Estándar") {
  tesk::EquipoGeneracion::crear({.rendimiento = Valor(rendimiento),
                                 .combustible = Valor(combustible),
                                 .coberturaM2 = Valor(m2),
                                 .coberturaPorc = Valor(m2 / 100.0),
                                 .generador = Valor(tipoEquipo)},
                                lista);
  // Keeps the list's covered area equal to the sum of its generators' areas when several are
  // added.
  lista.coberturaM2 = Valor(lista.coberturaM2.numero() + m2);
}

// A need of 50 kWh/m² with a boiler on 60 of the 100 m²: the boiler takes 60 % at its 85 %, and a
// reference unit at 92 % takes the other 40 %. Together 35.29 + 21.74 = 57.03 kWh/m².
TEST(Indicadores, GeneradorDeReferenciaParaLoQueNoSeCubre) {
  auto dI = edificio();
  generador(*dI->calefaccion, 85.0, "Gas Natural", 60.0);
  const DatosEdificioResultadosISO52016 r(dI, nullptr, 50.0, 0.0);
  const auto [fp, fpRen, fpNoRen] = fc::coeficienteDePasoEnergiaPrimaria("Gas Natural", "Madrid", false);
  const double caldera = 50.0 / 0.85 * 0.6, referencia = 50.0 / 0.92 * 0.4;
  EXPECT_NEAR(caldera, 35.29, 0.005);
  EXPECT_NEAR(referencia, 21.74, 0.005);
  EXPECT_DOUBLE_EQ(r.numero("enFinalCal"), caldera + referencia);
  // The "real" consumption by fuel counts the building's own equipment only, so the reference
  // unit's 21.74 stays out although enFinalCal includes it.
  EXPECT_DOUBLE_EQ(r.numero("enFinalReal_GasNatural"), caldera);
  // The reference heating unit is weighted with the natural gas factor, like the boiler.
  EXPECT_DOUBLE_EQ(r.numero("enPrimNoRenCal"), caldera * fpNoRen + referencia * fpNoRen);
  // Cooling with no generator: the reference electric unit at 260 %.
  const DatosEdificioResultadosISO52016 frio(edificio(), nullptr, 0.0, 26.0);
  EXPECT_DOUBLE_EQ(frio.numero("enFinalRef"), 10.0);
  EXPECT_EQ(frio.numero("enFinalReal_Electricidad"), 0.0);
  // The host's own list is left as it was.
  EXPECT_EQ(dI->calefaccion->listado.size(), 1u);
  // The completed list is a separate one, boiler plus reference unit. The building's list keeps
  // its single entry, so building another record from the same data does not pile up reference
  // units.
  EXPECT_EQ(r.getInstalacionConReferencia("Cal", *dI->calefaccion)->listado.size(), 2u);
  auto todo = edificio();
  generador(*todo->calefaccion, 85.0, "Gas Natural", 100.0);
  // With the whole area covered no reference unit is added.
  EXPECT_EQ(r.getInstalacionConReferencia("Cal", *todo->calefaccion)->listado.size(), 1u);
}

// A heat pump at 300 % delivers 50 kWh/m² from 50 / 3 = 16.67 of electricity; the other 33.33 is
// heat from the surroundings. That part is added to total and renewable primary energy and leaves
// the non-renewable one alone.
TEST(Indicadores, BombaDeCalorAportaCalorAmbienteRenovable) {
  const struct {
    const char* servicio;
    const char* tipoEquipo;
    // Expected ambient heat, (COP − 1) × final energy. It is nonzero only for heating and for the
    // exact text "Bomba de Calor": the lower-case spelling and the cooling case give 0. At 80 %
    // the same formula gives −0.2 × 62.5 = −12.5.
    double rendimiento, ambiente;
  } casos[] = {{"Cal", "Bomba de Calor", 300.0, (3.0 - 1.0) * 50.0 / 3.0},
               {"Cal", "bomba de calor", 300.0, 0.0},
               {"Cal", "Bomba de Calor", 80.0, (0.8 - 1.0) * 50.0 / 0.8},
               {"Ref", "Bomba de Calor", 300.0, 0.0}};
  for (const auto& c : casos) {
    auto dI = edificio();
    // Converted to std::string because == between two char pointers would compare addresses, not
    // text.
    auto& lista = c.servicio == std::string("Cal") ? *dI->calefaccion : *dI->refrigeracion;
    // Full coverage keeps the reference unit out, so the final energy below is the heat pump's
    // alone.
    generador(lista, c.rendimiento, "Electricidad", 100.0, c.tipoEquipo);
    const bool cal = c.servicio == std::string("Cal");
    const DatosEdificioResultadosISO52016 r(dI, nullptr, cal ? 50.0 : 0.0, cal ? 0.0 : 50.0);
    const double e = 50.0 / (c.rendimiento / 100.0);
    const auto [fp, fpRen, fpNoRen] = fc::coeficienteDePasoEnergiaPrimaria("Electricidad", "Madrid", false);
    const std::string s = c.servicio;
    EXPECT_DOUBLE_EQ(r.numero("enFinal" + s), e) << c.tipoEquipo << " " << s;
    EXPECT_DOUBLE_EQ(r.numero("enPrim" + s), e * fp + c.ambiente) << c.tipoEquipo << " " << s;
    EXPECT_DOUBLE_EQ(r.numero("enPrimRen" + s), e * fpRen + c.ambiente) << c.tipoEquipo << " " << s;
    EXPECT_DOUBLE_EQ(r.numero("enPrimNoRen" + s), e * fpNoRen) << c.tipoEquipo << " " << s;
  }
}

// Checks what the contributions add to total and renewable primary energy for a heating need of 80
// kWh/m². A share of the heating adds that part of the need, 50 % of 80 = 40; electricity adds
// generation less consumption over the area, (3000 − 1000) / 100 = 20.
TEST(Indicadores, ContribucionesSumanEnergiaPrimariaRenovable) {
  const auto contribucion = [](Valor gen, Valor consumo, Valor porcCal) {
    // Empty texts are fields left blank and count as nothing; numbers written as text count like
    // numbers.
    return tesk::ContribucionEnergetica{.nombre = Valor("c"),
                                        .electricidadGen = gen,
                                        .calorRecupACS = Valor(""),
                                        .calorRecupCal = Valor(""),
                                        .calorRecupRef = Valor(""),
                                        .enConsum = consumo,
                                        .porcACS = Valor(""),
                                        .porcCal = porcCal,
                                        .porcRef = Valor("")};
  };
  const struct {
    const char* caso;
    std::vector<tesk::ContribucionEnergetica> contribuciones;
    // Expected addition in kWh/m². Consumption is netted over the whole list before the result is
    // held at zero: 500 consumed alone gives 0, and with another contribution generating 800 it
    // gives (800 − 500) / 100 = 3, not 8.
    double extra;
  } casos[] = {
      {"ninguna", {}, 0.0},
      {"50 % de 80", {contribucion(Valor(""), Valor(""), Valor(50.0))}, 40.0},
      {"genera 3000, consume 1000", {contribucion(Valor(3000.0), Valor(1000.0), Valor(""))}, 20.0},
      {"como texto", {contribucion(Valor("3000"), Valor("1000"), Valor(""))}, 20.0},
      {"solo consume", {contribucion(Valor(""), Valor(500.0), Valor(""))}, 0.0},
      {"consume y otra aporta 8",
       {contribucion(Valor(""), Valor(500.0), Valor("")), contribucion(Valor(800.0), Valor(""), Valor(""))},
       3.0},
  };
  for (const auto& c : casos) {
    auto dI = edificio();
    dI->contribuciones->listado = c.contribuciones;
    DatosEdificioResultadosISO52016 r(dI, nullptr, 80.0, 0.0);
    // The correction was the chain's last step: running it once more adds the same amount again.
    const double enPrim = r.numero("enPrim"), enPrimRen = r.numero("enPrimRen"), enPrimNoRen = r.numero("enPrimNoRen");
    r.correcionEnergiaPrimariaRenovableYTotalDeLasContribuciones();
    // The difference of two larger sums loses its last digits, hence the tolerance. The
    // non-renewable value is compared exactly because this step must not touch it.
    EXPECT_NEAR(r.numero("enPrim") - enPrim, c.extra, 1e-9) << c.caso;
    EXPECT_NEAR(r.numero("enPrimRen") - enPrimRen, c.extra, 1e-9) << c.caso;
    EXPECT_EQ(r.numero("enPrimNoRen"), enPrimNoRen) << c.caso;
  }
}

TEST(Indicadores, LaCadenaCompletaYSusErrores) {
  auto dI = edificio();
  dI->Q_ACS = Valor(112.0);
  // Built without gross needs: heating and cooling then count as zero, and the chain still runs to
  // its end.
  const DatosEdificioResultadosISO52016 r(dI, nullptr);
  EXPECT_EQ(r.ddaBrutaCal(), 0.0);
  EXPECT_EQ(r.ddaBrutaRef(), 0.0);
  // The fields come from different steps of the chain, so finding them together shows that no step
  // was left out.
  for (const char* campo : {"ddaBrutaACS", "ddaNetaACS", "ddaNetaCal", "ddaNetaRef", "enFinalACS", "enFinalCal", "enFinalRef",
                            "enFinal", "enPrim", "enPrimRen", "enPrimNoRen", "emisiones", "enFinalContrib_Electricidad"})
    EXPECT_TRUE(r.tiene(campo)) << campo;
  // Water at 4.186 kJ/(kg·K), divided by 3600 to get kWh, and by the 100 m²: about 22.82 kWh/m² a
  // year.
  EXPECT_DOUBLE_EQ(r.numero("ddaBrutaACS"), 112.0 * 365.0 * 4.186 / 3600.0 * 48.0 / 100.0);
  EXPECT_EQ(r.numero("ddaBrutaACS_acumulacion"), 0.0);

  // The record receives its gross needs through the constructor, so the methods that would work
  // them out refuse with an error of their own; a silent return would hide a wrong call.
  const struct {
    const char* metodo;
    std::function<void()> llamada;
    const char* mensaje;
  } deshabilitados[] = {{"calculoDdasBrutas", [&] { r.calculoDdasBrutas(); },
                         "Los resultados ISO 52016 no calculan las demandas brutas por este camino"},
                        {"calculoDdasBrutasPorVentilacion", [&] { r.calculoDdasBrutasPorVentilacion(); },
                         "Los resultados ISO 52016 no calculan las demandas brutas por ventilación por este camino"},
                        {"calculoExperimentoFinal", [&] { r.calculoExperimentoFinal(); },
                         "Los resultados ISO 52016 no calculan el experimento final"}};
  for (const auto& d : deshabilitados) {
    try {
      d.llamada();
      // Reached only if the call returned without throwing. An exception of another type is not
      // caught below, so it fails the test too.
      ADD_FAILURE() << d.metodo;
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_EQ(std::string(e.what()), d.mensaje);
    }
  }
  // A failing step reaches the caller naming it, instead of leaving the host's defaults.
  const struct {
    const char* caso;
    std::function<void(tesk::DatosIniciales&)> estropear;
    // The step's name as the message must show it between « ».
    const char* paso;
  } fallos[] = {
      {"superficie no numérica", [](tesk::DatosIniciales& d) { d.area = Valor("x"); }, "demanda bruta de ACS"},
      {"contribución con texto",
       [](tesk::DatosIniciales& d) {
         tesk::ContribucionEnergetica c;
         c.nombre = Valor("Solar");
         c.porcACS = Valor("mucho");
         d.contribuciones->listado.push_back(c);
       },
       "demandas netas"},
      {"combustible desconocido", [](tesk::DatosIniciales& d) { generador(*d.ACS, 90.0, "Turba", 100.0); },
       "equipos de generación de ACS"},
      {"rendimiento que no es número",
       [](tesk::DatosIniciales& d) {
         // Created with a valid figure and spoilt afterwards, so that the bad text is met by the
         // chain and not by the helper.
         generador(*d.calefaccion, 90.0, "Gas Natural", 100.0);
         d.calefaccion->listado.front()->rendimiento = Valor("noventa");
       },
       "equipos de generación de calefacción"},
      {"iluminación en vivienda",
       [](tesk::DatosIniciales& d) {
         // The row itself is well formed: the same kind of row is accepted under a tertiary
         // building type in AuxiliaresEnElectricidad. It is the dwelling type that makes the
         // lighting step fail.
         d.tipoEdificio = Valor("Unifamiliar");
         d.sistemasIluminacion = Valor::lista({Valor::lista({Valor("Salón"), Valor("iluminacion"), Valor(100.0)})});
       },
       "iluminación"},
  };
  for (const auto& f : fallos) {
    auto malo = edificio();
    f.estropear(*malo);
    try {
      // The constructor runs the chain, so a failing step leaves no half-filled record behind.
      const DatosEdificioResultadosISO52016 fallido(malo, nullptr, 10.0, 0.0);
      ADD_FAILURE() << f.caso;
    } catch (const comun::ErrorComplemento& e) {
      // The quote marks are part of the search, so the step's whole name has to match and not just
      // a piece of a longer one.
      EXPECT_NE(std::string(e.what()).find(std::string("«") + f.paso + "»"), std::string::npos) << e.what();
    }
  }
}

// Auxiliary consumption enters as electricity per m². Lighting is power times hours: 1000 W for 68
// hours in every 7 days is 3545.7 kWh a year, 35.46 kWh/m².
TEST(Indicadores, AuxiliaresEnElectricidad) {
  auto dI = edificio();
  dI->tipoEdificio = Valor("Intensidad Media - 12h");
  dI->sistemasIluminacion = Valor::lista({Valor::lista({Valor("Oficinas"), Valor("iluminacion"), Valor(1000.0)})});
  // The pump's figure is already a yearly consumption, so it is only divided by the area, 850 /
  // 100 = 8.5; it is given as text to show that numeric text is read.
  dI->sistemasBombas = Valor::lista({Valor::lista({Valor("Bomba"), Valor("bombas"), Valor("850.0")})});
  const DatosEdificioResultadosISO52016 r(dI, nullptr);
  EXPECT_DOUBLE_EQ(r.numero("enFinalIlum"), 1000.0 * 68.0 * 365.0 / 7.0 / 1000.0 / 100.0);
  EXPECT_DOUBLE_EQ(r.numero("enFinalBombas"), 8.5);
  // Without fans the field is not created at all, rather than set to zero, so a reader has to ask
  // tiene() first.
  EXPECT_FALSE(r.tiene("enFinalVentiladores"));
  // The building has no generators, so its real electricity is lighting plus pumps, 35.46 + 8.5 =
  // 43.96 kWh/m².
  EXPECT_DOUBLE_EQ(r.numero("enFinalReal_Electricidad"), r.numero("enFinalIlum") + 8.5);
}

}  // namespace
}  // namespace interfazTesk::iso52016
