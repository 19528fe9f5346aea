// The simulator's seasonal-efficiency function: hand-computed cases per family and its refusals.

#include "tesk/Instalaciones/funcionCalculoRendimientoEstacional.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "comun/ErrorComplemento.h"
#include "comun/rendimientoGenerador.h"

namespace tesk::Instalaciones::funcionCalculoRendimientoEstacional {
namespace {

using comun::Diccionario;
using comun::Valor;

// Builds the dictionary that calculoRendimientoMedioEstacional takes: seven keys common to the
// cases, then the ones of its own. The zone is fixed at D3 here, so a test that needs another
// assigns zonaHE1 on the result.
Diccionario argumentos(const char* tipoInstalacion, const char* modo, const char* tipoEquipo, const char* combustible,
                       std::initializer_list<Diccionario::Entrada> propios) {
  Diccionario d{{"zonaHE1", "D3"},           {"programa", "Residencial"},
                {"tipoEdificio", ""},        {"tipoInstalacion", tipoInstalacion},
                {"modoDefinicion", modo},    {"tipoEquipo", tipoEquipo},
                {"combustible", combustible}};
  // The case's own entries go in last, so one whose key is already set above replaces that value.
  for (const auto& [clave, valor] : propios) d.asignar(clave, valor);
  return d;
}

// The two calculation modes exercised with results: kEstimado works from a nominal value and the
// installation's data, kCurva from a performance curve and a load range. The refusals below add a
// third, for a known efficiency, which the function turns down.
constexpr const char* kEstimado = "Estimado según Instalación";
constexpr const char* kCurva = "Estimado según curva de rendimiento";

// An estimated boiler: rendimiento is its combustion efficiency in percent and carga its mean load
// as a fraction, the β of the formula checked below. The service is heating unless the caller
// names another.
Diccionario calderaEstimada(const char* aislante, double rendimiento, double carga,
                            const char* tipoInst = "calefaccion") {
  return argumentos(tipoInst, kEstimado, "Caldera Estándar", "Gas Natural",
                    {{"aislanteCaldera", aislante},
                     {"rendCombCaldera", rendimiento},
                     {"potenciaCaldera", 24.0},
                     {"cargaMediaCaldera", carga}});
}

// An estimated heat pump whose three nominal efficiencies differ, 280 for hot water, 300 for
// heating and 250 for cooling, so a result tells which one it came from. All three are given
// whatever the service.
Diccionario bombaEstimada(const char* tipoInst, const char* tipoBdC, bool varios, double fraccion) {
  return argumentos(tipoInst, kEstimado, "Bomba de Calor", "Electricidad",
                    {{"rendNominalACS", 280.0},
                     {"rendNominalCal", 300.0},
                     {"rendNominalRef", 250.0},
                     {"variosGeneradoresCheck", varios},
                     {"fraccionPotencia", fraccion},
                     {"fraccionPotenciaEntrada", 0.0},
                     {"tipoBdC", tipoBdC}});
}

TEST(RendimientoEstacional, CalderasYEfectoJoule) {
  // η_comb − α·(1 − β)/β, α by insulation state.
  EXPECT_DOUBLE_EQ(calculoRendimientoMedioEstacional(calderaEstimada("Bien aislada y mantenida", 90.0, 0.5)).numero(),
                   89.0);
  // (1 − 0.25) / 0.25 is 3, so the drop from 90 to 75 means α is 5 without insulation, against 1
  // in the well-insulated case above. The service is mixto2 here and leaves the formula as it is.
  EXPECT_DOUBLE_EQ(calculoRendimientoMedioEstacional(calderaEstimada("Sin aislamiento", 90.0, 0.25, "mixto2")).numero(),
                   75.0);

  EXPECT_EQ(calculoRendimientoMedioEstacional(
                argumentos("ACS", kEstimado, "Efecto Joule", "Electricidad", {{"rendNominal", 98.0}})),
            Valor(98.0));
  // With electricity as its fuel, a standard boiler needs no insulation, load or combustion data:
  // its nominal efficiency comes back as it is, like that of the Joule heater.
  EXPECT_EQ(calculoRendimientoMedioEstacional(
                argumentos("ACS", kEstimado, "Caldera Estándar", "Electricidad", {{"rendNominal", 95.0}})),
            Valor(95.0));

  // Nominal × mean of the cubic over the load range: 0.8 + 0.4x over [0.5, 1] has mean 1.1.
  const auto curva = [](Valor coeficientes, double minimo, double maximo) {
    // The coefficients run from the constant term up to the cubic one, and the load limits are
    // fractions of full load. The other arguments stay fixed, so the results differ through the
    // curve and the range alone.
    return calculoRendimientoMedioEstacional(argumentos("calefaccion", kCurva, "Caldera Condensación", "Gas Natural",
                                                        {{"curvaRendimiento", coeficientes},
                                                         {"rendNominalPG", 90.0},
                                                         {"factorCargaMinimo", minimo},
                                                         {"factorCargaMaximo", maximo},
                                                         {"potNominal", 24.0},
                                                         {"temperaturas", Valor::lista({50.0, 85.0, 50.0})}}))
        .numero();
  };
  EXPECT_DOUBLE_EQ(curva(Valor::lista({0.8, 0.4, 0.0, 0.0}), 0.5, 1.0), 99.0);
  // With equal limits the range has no width, and an integral divided by it would be 0/0. The
  // expected result is the curve's value at that point, 0.8 + 0.4 = 1.2, times 90.
  EXPECT_DOUBLE_EQ(curva(Valor::lista({0.8, 0.4, 0.0, 0.0}), 1.0, 1.0), 108.0);
  // This also pins down the order of the coefficients: read backwards, the curve would be a
  // constant 4 and the result 360.
  EXPECT_DOUBLE_EQ(curva(Valor::lista({0.0, 0.0, 0.0, 4.0}), 0.0, 1.0), 90.0);  // mean of 4x³ is 1
}

// The shape of the result depends on the service: estimated heating is read at index 0,
// climatizacion gives heating and then cooling, mixto3 puts hot water before both, and hot water
// alone is a plain number.
TEST(RendimientoEstacional, BombasDeCalor) {
  // Water source: no climate correction, only the staging factor 1 − 0.25 (1 − 0.6) = 0.9.
  EXPECT_DOUBLE_EQ(calculoRendimientoMedioEstacional(bombaEstimada("calefaccion", "Agua-Agua", true, 0.6))[0].numero(),
                   270.0);
  // The same fraction of 0.6 with a single generator: the staging factor does not apply and the
  // nominal 300 comes back.
  EXPECT_DOUBLE_EQ(calculoRendimientoMedioEstacional(bombaEstimada("calefaccion", "Agua-Agua", false, 0.6))[0].numero(),
                   300.0);
  // Air source, heating into air at 20 °C: COP scales with 13 K ÷ (20 − winter mean).
  const auto t = temperaturasExteriores("D3");
  const Valor aire = calculoRendimientoMedioEstacional(bombaEstimada("climatizacion", "Aire-Aire", false, 1.0));
  // Stops the test before the two elements are indexed if the list has another length.
  ASSERT_EQ(aire.tamano(), 2u);
  // The winter mean comes from the zone table, so the test follows its figures. A mean of 7 °C
  // would leave the COP unchanged, since 20 − 7 is 13; at 10 °C the factor would be 1.3.
  EXPECT_NEAR(aire[0].numero(), 300.0 * 13.0 / (20.0 - t.invierno), 1e-9);
  // Cooling from air at 27 °C: EER scales with 8 K ÷ (summer mean − 27), the lift at least 5 K.
  EXPECT_NEAR(aire[1].numero(), 250.0 * 8.0 / std::max(t.verano - 27.0, 5.0), 1e-9);
  // Hot water only: one number.
  EXPECT_TRUE(calculoRendimientoMedioEstacional(bombaEstimada("ACS", "", false, 1.0)).esFlotante());
  // Water to water with one generator has no correction, so the three nominal values come back
  // untouched and show the order: hot water, heating, cooling.
  EXPECT_EQ(calculoRendimientoMedioEstacional(bombaEstimada("mixto3", "Agua-Agua", false, 1.0)),
            Valor::lista({280.0, 300.0, 250.0}));

  // Curve: nominal × part-load mean × (b0 + b1 Ti + …); with b = (0.5, 0.025, 0…) at Ti 20 the factor is 1.
  const Valor porCurva = calculoRendimientoMedioEstacional(argumentos(
      "calefaccion", kCurva, "Bomba de Calor", "Electricidad",
      {{"curvaRendimiento", Valor::lista({"1.0", "0.0", "0.0", "0.0", "0.5", "0.025", "0.0", "0.0", "0.0", "0.0"})},
       {"rendNominalPG", 320.0},
       {"factorCargaMinimo", 1.0},
       {"factorCargaMaximo", 1.0},
       {"potNominal", 8.0},
       {"temperaturaAmbienteInt", 20.0}}));
  // The load range is the single point 1.0 and the cubic a constant 1, so 320 stays. The
  // coefficients are given as texts, four for the load and six for the temperatures, and must be
  // read as numbers.
  EXPECT_DOUBLE_EQ(porCurva.numero(), 320.0);
}

TEST(RendimientoEstacional, TemperaturasPorZona) {
  // Zones are compared with one another instead of with fixed figures, so the test holds the
  // climate's ordering and not the exact temperatures.
  const auto e1 = temperaturasExteriores("E1"), d3 = temperaturasExteriores("D3");
  const auto a4 = temperaturasExteriores("A4"), b4 = temperaturasExteriores("B4"),
             alpha3 = temperaturasExteriores("alpha3");
  EXPECT_LT(e1.invierno, d3.invierno);
  EXPECT_LT(d3.invierno, a4.invierno);
  EXPECT_LT(a4.invierno, alpha3.invierno);
  EXPECT_GT(b4.verano, e1.verano);
  // With the next check, this keeps the divisor 20 − winter mean of the air-source heating
  // correction between 5 and 20 in this zone.
  EXPECT_GT(d3.invierno, 0.0);
  EXPECT_LT(d3.invierno, 15.0);
  EXPECT_GT(d3.anual, d3.invierno);
  EXPECT_LT(d3.anual, d3.verano);
  // Winter by the letter, summer by the number: every one of the twenty zones has both.
  EXPECT_EQ(temperaturasExteriores("alpha1").invierno, alpha3.invierno);
  // A1 and E1 differ in their letter but share the number 1, so their summer means must match.
  EXPECT_EQ(temperaturasExteriores("A1").verano, e1.verano);
  // A zone outside the table is an error; no default climate stands in for it.
  EXPECT_THROW(temperaturasExteriores("F9"), comun::ErrorComplemento);
  EXPECT_THROW(temperaturasExteriores(""), comun::ErrorComplemento);
}

// Each row holds arguments the calculation must turn down and a text its message must contain, so
// an error about something else does not pass for the expected one. A mean load of 0.0 is among
// them because the boiler formula divides by it.
TEST(RendimientoEstacional, Rechazos) {
  const struct {
    const char* motivo;
    Diccionario datos;
  } tabla[] = {
      {"refrigeración", calderaEstimada("Bien aislada y mantenida", 90.0, 0.5, "climatizacion")},
      {"Equipo de Rendimiento Constante",
       argumentos("calefaccion", kEstimado, "Equipo de Rendimiento Constante", "Gas Natural", {})},
      {"Conocido", argumentos("calefaccion", "Conocido (Ensayado/justificado)", "Caldera Estándar", "Gas Natural", {})},
      {"potencia",
       [] {
         auto d = calderaEstimada("Bien aislada y mantenida", 90.0, 0.5);
         // An argument this calculation does not take is refused by name instead of being ignored.
         d.asignar(Valor("potencia"), 3.0);
         return d;
       }()},
      {"Rendimiento estacional, caldera estimada: falta carga media estacional",
       [] {
         auto d = calderaEstimada("Bien aislada y mantenida", 90.0, 0.5);
         // Without the mean load the formula has no β; the message must name the missing argument,
         // and no value is assumed for it.
         d.borrar(Valor("cargaMediaCaldera"));
         return d;
       }()},
      {"Regular", calderaEstimada("Regular", 90.0, 0.5)},
      {"carga", calderaEstimada("Sin aislamiento", 90.0, 0.0)},
      {"Tierra-Aire", bombaEstimada("calefaccion", "Tierra-Aire", false, 1.0)},
      {"zona",
       [] {
         auto d = bombaEstimada("calefaccion", "Aire-Aire", false, 1.0);
         // An air-source unit needs the zone's winter mean, so an unknown zone stops the
         // calculation.
         d.asignar(Valor("zonaHE1"), "Z9");
         return d;
       }()},
      {"Rendimiento estacional, rendimiento nominal de calefacción: «alto» no es un número",
       [] {
         auto d = bombaEstimada("calefaccion", "Aire-Aire", false, 1.0);
         d.asignar(Valor("rendNominalCal"), "alto");
         return d;
       }()},
      {"Rendimiento estacional, bomba de calor por curva: no admite tipo de bomba de calor",
       argumentos("calefaccion", kCurva, "Bomba de Calor", "Electricidad",
                  {{"curvaRendimiento", Valor::lista()},
                   {"rendNominalPG", 1.0},
                   {"factorCargaMinimo", 1.0},
                   {"factorCargaMaximo", 1.0},
                   {"potNominal", 1.0},
                   {"temperaturaAmbienteInt", 20.0},
                   {"tipoBdC", "Aire-Aire"}})},
      {"mixta", bombaEstimada("mixta", "Aire-Aire", false, 1.0)},
  };
  for (const auto& c : tabla) {
    try {
      calculoRendimientoMedioEstacional(c.datos);
      // Reached when the call returned normally. It records the failure without leaving the loop,
      // so the remaining rows still run.
      ADD_FAILURE() << "sin error: " << c.motivo;
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find(c.motivo), std::string::npos) << e.what();
    }
  }
}

// The most nominal efficiency a heat pump takes is what the calculation keeps within a heat pump's seasonal
// bound: in every winter letter and summer number of the table, of every kind and service, the nominal
// at the most gives a seasonal value the rating takes, one percent more one it refuses. The correction
// never lowers a nominal efficiency, so a heat pump's least nominal (100 %) stays above its seasonal
// least whatever the staging (at most a quarter off).
TEST(RendimientoEstacional, ElNominalMasAltoEsElQueLaCalificacionAdmiteCorregido) {
  // Indexed by s together with kServicios, so both arrays must keep the same order.
  static constexpr const char* kInstalacion[] = {"ACS", "calefaccion", "refrigeracion"};
  static constexpr ServicioBomba kServicios[] = {ServicioBomba::ACS, ServicioBomba::Cal, ServicioBomba::Ref};
  // Runs the whole calculation for one service. The three nominal values are equal, so it does not
  // matter which one is picked, and a single generator leaves the staging factor out: what remains
  // is the climate correction.
  const auto estacional = [](const char* zona, const char* tipoBdC, std::size_t s, double nominal) {
    Diccionario d = argumentos(kInstalacion[s], kEstimado, s == 2 ? "Maquina frigorífica" : "Bomba de Calor",
                               "Electricidad",
                               {{"rendNominalACS", nominal},
                                {"rendNominalCal", nominal},
                                {"rendNominalRef", nominal},
                                {"variosGeneradoresCheck", false},
                                {"fraccionPotencia", 1.0},
                                {"fraccionPotenciaEntrada", 0.0},
                                {"tipoBdC", tipoBdC}});
    d.asignar(Valor("zonaHE1"), Valor(zona));
    const Valor r = calculoRendimientoMedioEstacional(d);
    // Hot water alone comes back as a number and other services may come back as a list, so both
    // shapes are handled.
    return r.esSecuencia() ? r.elementos().front().numero() : r.numero();
  };
  // Nine zones are enough to cover the six winter letters and the four summer numbers. With four
  // kinds of pump and three services they make 108 combinations.
  for (const char* zona : {"alpha1", "A2", "A4", "B3", "C1", "C4", "D2", "D3", "E1"})
    for (const char* tipoBdC : {"Aire-Aire", "Aire-Agua", "Agua-Aire", "Agua-Agua"})
      for (std::size_t s = 0; s < 3; ++s) {
        SCOPED_TRACE(std::string(zona) + " " + tipoBdC + " " + kInstalacion[s]);
        const double factor = factorEstacionalBombaDeCalor(kServicios[s], tipoBdC, zona);
        EXPECT_GE(factor, 1.0);
        const double maximo = rendimientoNominalMaximoBombaDeCalor(kServicios[s], tipoBdC, zona);
        // The limit is a whole percent, which is why adding 1 below gives the next value to be
        // refused.
        EXPECT_EQ(maximo, std::floor(maximo));
        // Ties the factor function to the calculation itself, so a limit worked out from the one
        // holds for the other.
        EXPECT_DOUBLE_EQ(estacional(zona, tipoBdC, s, 100.0), 100.0 * factor);
        // The rating accepts a value by giving no reason against it. The type is fixed, so the
        // cooling machine is judged by the heat pump's bound as well.
        const auto admitido = [](double x) {
          return comun::limites::motivoRendimiento(x, "Bomba de Calor", "Electricidad").empty();
        };
        EXPECT_TRUE(admitido(estacional(zona, tipoBdC, s, maximo)));
        EXPECT_FALSE(admitido(estacional(zona, tipoBdC, s, maximo + 1.0)));
      }
  // The dwelling sample's zone: the air-to-air unit's heating, where a state took 1246 % and the rating
  // then stopped.
  EXPECT_EQ(rendimientoNominalMaximoBombaDeCalor(ServicioBomba::Cal, "Aire-Aire", "D3"), 1245.0);
}

}  // namespace
}  // namespace tesk::Instalaciones::funcionCalculoRendimientoEstacional
