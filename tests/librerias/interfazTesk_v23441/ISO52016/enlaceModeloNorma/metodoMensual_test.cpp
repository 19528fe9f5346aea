// The monthly method: its formulas by hand, its shares and seasons, and the samples end to end.

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>

#include "MuestraISO52016.h"
#include "comun/ErrorComplemento.h"
#include "sustitutoCalculo/funcionesCalculoISO52016.h"
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/DatosEdificioResultadosISO52016.h"
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/ProyectoISO52016.h"
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/elementosAgregados.h"
#include "librerias/interfazTesk_v23441/ISO52016/models/Clima.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/CalculoISO52016h.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/envolvente/particiones.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"

namespace interfazTesk::iso52016 {
namespace {

using comun::Valor;
namespace f = externos::funcionesCalculoISO52016;

TEST(FormulasMensuales, ValoresCalculadosAMano) {
  // 100 m² × 2.5 m at 0.63 air changes per hour: 0.04375 m³/s, ρc 1.204 × 1006.
  const double caudal = 100.0 * 2.5 * 0.63 / 3600.0;
  EXPECT_DOUBLE_EQ(caudal, 0.04375);
  EXPECT_DOUBLE_EQ(f::getHve({caudal}, {1.0}), 1.204 * 1006.0 * 0.04375);
  // Each flow needs its matching entry in the second list; lists of different length throw and are
  // not cut to the shorter one.
  EXPECT_THROW((void)f::getHve({caudal}, {}), comun::ErrorComplemento);
  // 1 W/K over 10 K in January (31 days) and February (28): MJ.
  const auto q = f::getTransferenciaTotalDeCalorPorTransmision(Mensual(12, 1.0), Mensual(12, 20.0), Mensual(12, 10.0));
  // 10 W over 31 × 86,400 s is 26.784 MJ; the 28 days of February give 24.192.
  EXPECT_DOUBLE_EQ(q[0], 26.784);
  EXPECT_DOUBLE_EQ(q[1], 24.192);
  EXPECT_DOUBLE_EQ(f::tokWh(3.6), 1.0);
  // 165,000 J/K for each m² of this class, times 100 m².
  EXPECT_DOUBLE_EQ(f::getCapacidadCalorificaInterna(100.0, "Medio"), 16500000.0);
  // The class must match a known name exactly; a near one throws instead of falling back to a
  // default.
  EXPECT_THROW((void)f::getCapacidadCalorificaInterna(100.0, "Medio pesado"), comun::ErrorComplemento);
  const auto tau = f::getConstanteTiempoEdificio(16500000.0, Mensual(12, 150.0), Mensual(12, 50.0));
  // J/K divided by 3600 becomes Wh/K, and over 150 + 50 W/K gives hours: 4583.3 / 200 = 22.92 h.
  // The exponent below is then 1 + 22.92 / 15 = 2.53.
  EXPECT_DOUBLE_EQ(tau[0], 16500000.0 / 3600.0 / 200.0);
  EXPECT_DOUBLE_EQ(f::getAlfaH(tau)[0], 1.0 + tau[0] / 15.0);
  // With no heat transfer at all the time constant would divide by zero, so it is refused.
  EXPECT_THROW((void)f::getConstanteTiempoEdificio(1.0, {0.0}, {0.0}), comun::ErrorComplemento);

  // Utilisation factors for the gains-to-losses ratio gamma and the exponent a. The general
  // formula is 0/0 at gamma = 1, where the limit a / (a + 1) = 2/3 replaces it. Cooling uses
  // 1/gamma, so the rows 0.5 and 2 swap 2/3 and 1/3. A negative ratio gives 1/gamma = −2 in
  // heating and 1 in cooling; an infinite one gives 0 and 1.
  const struct {
    double gamma, a, calefaccion, refrigeracion;
  } utilizacion[] = {
      {1.0, 2.0, 2.0 / 3.0, 2.0 / 3.0},
      {0.5, 1.0, (1.0 - 0.5) / (1.0 - 0.25), (1.0 - 2.0) / (1.0 - 4.0)},
      {2.0, 1.0, (1.0 - 2.0) / (1.0 - 4.0), (1.0 - 0.5) / (1.0 - 0.25)},
      {0.0, 3.0, 1.0, 1.0},
      {-0.5, 3.0, -2.0, 1.0},
      {INFINITY, 3.0, 0.0, 1.0},
  };
  for (const auto& u : utilizacion) {
    EXPECT_DOUBLE_EQ(f::factorUtilizacionGanaciasCalefaccion(u.gamma, u.a), u.calefaccion) << u.gamma;
    EXPECT_DOUBLE_EQ(f::factorUtilizacionGanaciasRefrigeracion(u.gamma, u.a), u.refrigeracion) << u.gamma;
  }
  // No gains and no losses count as a ratio of 0, not as NaN. Gains with no losses are infinite, a
  // value the utilisation factors above accept.
  EXPECT_EQ(f::getGammaHCalefaccion(0.0, 0.0), 0.0);
  EXPECT_TRUE(std::isinf(f::getGammaHCalefaccion(5.0, 0.0)));
  // 48 of the week's 168 hours lower the factor to 0.714; with 0 hours there is no reduction.
  EXPECT_DOUBLE_EQ(f::coeficienteReductorFrioIntermitencia(48.0, 1.0), 1.0 - 48.0 / 168.0);
  EXPECT_EQ(f::coeficienteReductorFrioIntermitencia(0.0, 1.0), 1.0);
  // Absorptance × outer surface resistance × U × area: 10 m² of this wall catch as much sun as
  // 0.1242 m² of a perfect collector.
  EXPECT_DOUBLE_EQ(f::getAreaSolarEfectivaElementoOpaco(0.6, 0.0414, 0.5, 10.0), 0.6 * 0.0414 * 0.5 * 10.0);
  // A roof of 10 m² at U 0.5 radiating to a sky 11 K below the air: 0.04 × 0.5 × 10 × 4.5 × 11 W.
  EXPECT_DOUBLE_EQ(f::getFlujoRadiacionCielo(1.0, 0.5, 10.0), 9.9);
  EXPECT_DOUBLE_EQ(f::getFlujoRadiacionCielo(0.5, 0.5, 10.0), 4.95);
  EXPECT_EQ(f::getFlujoRadiacionCielo(0.0, 0.5, 10.0), 0.0);
}

// Follows one month through the chain of intermittency functions, each taking the results of the
// ones before: the two relative drops, the share of the period needed to reach the reduced set
// point, the mean drop over the period, and the reduction factor of the month.
TEST(FormulasMensuales, Intermitencia) {
  // 20 °C, reduced 17 °C, 5 °C outside, γ = 0.4: the zone would float down to 14 °C.
  const Mensual consigna(1, 20.0), reducida(1, 17.0), exterior(1, 5.0), gamma(1, 0.4), tau(1, 10.0);
  const auto dRed = f::reduccionDelSaltoTermicoAdimensionalConsignaReducida(consigna, reducida, exterior);
  const auto dLibre = f::reduccionDelSaltoTermicoAdimensionalLibreOscilacion(consigna, gamma, exterior);
  // (20 − 17) / (20 − 5) = 0.2: the drop to the reduced set point as a share of the difference
  // with the outside.
  EXPECT_DOUBLE_EQ(dRed[0], 3.0 / 15.0);
  // Left without heating, the zone would drop by 1 − γ = 0.6 of that difference.
  EXPECT_DOUBLE_EQ(dLibre[0], 0.6);
  const auto fr = f::tiempoRelativoAdimensionalHastaAlcanzarTemperaturaReducida(dRed, dLibre, tau, 8.0);
  // Time for the exponential fall towards 0.6 to pass 0.2, with a time constant of 10 h: −10 ·
  // ln(2/3) = 4.05 h, about 0.507 of the 8 h.
  const double tr = -10.0 * std::log(1.0 - 0.2 / 0.6);
  EXPECT_DOUBLE_EQ(fr[0], tr / 8.0);
  const auto media = f::reduccionDelSaltoTermicoAdimensionalDuranteElPeriodoReducido(fr, dLibre, dRed, 8.0, tau);
  // Mean drop over the 8 h: the exponential fall integrated over the first 4.05 h, then 0.2 held
  // for the remaining 3.95 h. It comes to about 0.153.
  EXPECT_DOUBLE_EQ(media[0], (0.6 * (tr - 10.0 * (1.0 - std::exp(-tr / 10.0))) + (8.0 - tr) * 0.2) / 8.0);
  // 8 h on 7 days are 56 of the week's 168 hours, so the factor is 1 − 0.333 × 0.153 = 0.949.
  EXPECT_DOUBLE_EQ(f::factorReductor({8.0}, {7.0}, media)[0], 1.0 - 56.0 / 168.0 * media[0]);
  // Never reaching the reduced set point, a period of 0 h, outside warmer than the set point.
  EXPECT_EQ(f::tiempoRelativoAdimensionalHastaAlcanzarTemperaturaReducida({0.7}, {0.6}, tau, 8.0)[0], 1.0);
  // A period of 0 h gives 0 here and in the next line, where dividing by its length would fail.
  EXPECT_EQ(f::tiempoRelativoAdimensionalHastaAlcanzarTemperaturaReducida(dRed, dLibre, tau, 0.0)[0], 0.0);
  EXPECT_EQ(f::reduccionDelSaltoTermicoAdimensionalDuranteElPeriodoReducido(fr, dLibre, dRed, 0.0, tau)[0], 0.0);
  // With 25 °C outside the ratio would be 3 / −5; it is held at 0. So is 1 − 1.5 in the next line,
  // where the gains exceed the losses.
  EXPECT_EQ(f::reduccionDelSaltoTermicoAdimensionalConsignaReducida(consigna, reducida, {25.0})[0], 0.0);
  EXPECT_EQ(f::reduccionDelSaltoTermicoAdimensionalLibreOscilacion(consigna, {1.5}, exterior)[0], 0.0);
}

TEST(FormulasMensuales, FraccionesHorarias) {
  std::vector<double> horas(48, 20.0);
  // A set point of 0 marks an hour without heating, so 36 of the 48 hours count.
  for (int h = 0; h < 12; ++h) horas[h] = 0.0;
  EXPECT_DOUBLE_EQ(f::determinacionFraccionHorasEnConsignaCalefaccion(horas), 36.0 / 48.0);
  std::vector<double> frio(48, 100.0);
  // 100 marks an hour without cooling. Heating is counted in hours but cooling in days: this
  // single hour of the second day makes that whole day count, 1 of 2.
  frio[30] = 26.0;
  EXPECT_DOUBLE_EQ(f::determinacionFraccionDiasEnConsignaRefrigeracion(frio), 0.5);
  // Empty lists give 0 here and in the mean below, not a division by zero.
  EXPECT_EQ(f::determinacionFraccionHorasEnConsignaCalefaccion({}), 0.0);
  EXPECT_EQ(f::media({}), 0.0);
}

using Mensual_ = pruebas::AdaptadorDeMuestra;

// The yearly shares are the monthly ones weighted by each month's need: (10 × 0.5 + 30 × 0.25) /
// 40 = 0.3125 for the walls and 27.5 / 40 = 0.6875 for ventilation. The months at −1 stay out of
// both sums.
TEST_F(Mensual_, RepartoAnualPorClase) {
  Mensual demanda(12, -1.0);
  demanda[0] = 10.0;
  demanda[1] = 30.0;
  std::vector<Reparto> reparto(12, Reparto{{"Fachada", 1.0}});
  reparto[0] = {{"Fachada", 0.5}, {"Ventilacion", 0.5}};
  reparto[1] = {{"Fachada", 0.25}, {"Ventilacion", 0.75}};
  a->tipoEdificio = Valor("Intensidad Media - 8h");
  // These fractions are exact in binary, which lets the whole maps be compared with ==.
  const Reparto esperado{{"Fachada", 0.3125}, {"Ventilacion", 0.6875}};
  EXPECT_EQ(a->determinaRepartoDemandaAnual(reparto, demanda), esperado);
  // Residential: a July need stays out of the sums as it stays out of the total (shares never above 1).
  a->tipoEdificio = Valor("Unifamiliar");
  demanda[6] = 20.0;
  EXPECT_EQ(a->determinaRepartoDemandaAnual(reparto, demanda), esperado);
  // With every month negative there is nothing to share out and the map is empty. With every month
  // at zero, as below, the classes stay listed with a share of 0, not NaN.
  EXPECT_TRUE(a->determinaRepartoDemandaAnual(reparto, Mensual(12, -1.0)).empty());
  const auto ceros = a->determinaRepartoDemandaAnual(reparto, Mensual(12, 0.0));
  EXPECT_EQ(ceros.at("Ventilacion"), 0.0);
}

// Yearly totals from monthly needs. Cooling comes in with a negative sign and its total goes out
// positive. A tertiary building adds up all twelve months, a dwelling only those of each season.
TEST_F(Mensual_, EstacionesDeLasDemandasAnuales) {
  Mensual cal(12, 1.0), ref(12, 0.0);
  ref[6] = -3.0;
  ref[7] = -2.0;
  // May lies outside the dwelling's cooling season, so this month is what separates the two
  // totals: 3 + 2 + 1 = 6 against 3 + 2 = 5.
  ref[4] = -1.0;
  a->tipoEdificio = Valor("Intensidad Media - 12h");
  EXPECT_EQ(a->demandasAnuales(cal, ref), std::make_pair(12.0, 6.0));
  a->tipoEdificio = Valor("Bloque de Viviendas");
  EXPECT_EQ(a->demandasAnuales(cal, ref), std::make_pair(9.0, 5.0));  // heating Jan–Jun, Oct–Dec; cooling Jun–Sep
}

TEST_F(Mensual_, LosTermostatosDeConsignasNoTienenValoresHorarios) {
  // The sample's thermostats are calendars of set points. Each of these calls needs hourly values,
  // so each must stop with the message that explains it.
  for (const auto& llamada : std::vector<std::function<void()>>{
           [&] { (void)a->temperaturasConsignaEnModoCuasiContinuo({}); },
           [&] { (void)a->determinaDiasIntermitenciaCalefaccion(); },
           [&] { (void)a->determinaDiasIntermitenciaCalefaccionORefrigeracion(); },
           [&] { (void)a->fraccionHorasConsignaCalefaccionEnCadaMes(); },
           [&] { (void)a->fraccionDiasConsignaRefrigeracionEnCadaMes(); }}) {
    try {
      llamada();
      ADD_FAILURE();
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find("es un calendario de consignas: no tiene valores horarios"),
                std::string::npos)
          << e.what();
    }
  }
  // With the residential hourly thermostats instead, read hour by hour.
  a->calendarioCalefaccion.reset();
  a->calendarioRefrigeracion.reset();
  const auto [cal, ref] = a->temperaturasConsignaEnModoCuasiContinuo({});
  EXPECT_EQ(cal[6], 0.0);   // no heating in July
  EXPECT_EQ(ref[0], 100.0);  // no cooling in January
  const auto dias = a->determinaDiasIntermitenciaCalefaccionORefrigeracion();
  // The dwelling's thermostats put every day of the year in this list, and it begins at 1, not 0.
  EXPECT_GE(dias.size(), 365u);
  EXPECT_EQ(dias.front(), 1);
  // In January the heating set point is present in every hour.
  EXPECT_EQ(a->fraccionHorasConsignaCalefaccionEnCadaMes()[0], 1.0);
  // Only 20 counts, with 20 − 10 = 10. Set points of 0 and below mean no heating, and 8 is already
  // exceeded by the 10 °C outside.
  EXPECT_EQ(CalculoISO52016::gradosHoraCalefaccion(10.0, {20.0, 0.0, -5.0, 8.0}), 10.0);
  // Only 25 counts, with 25 − 20 = 5; the set points from 30 upwards add nothing.
  EXPECT_EQ(CalculoISO52016::gradosHoraRefrigeracion(20.0, {25.0, 30.0, 31.0, 99.0, 100.0, 98.9}), 5.0);
  // The day flagged 0 drops out together with its value 9, so the mean is (2 + 4) / 2 = 3.
  EXPECT_EQ(CalculoISO52016::filtraValoresLosDiasQueNoHayDisponibilidadYDevuelveMediaMensual({{1, 0, 1}, {0}}, {{2, 9, 4}}),
            (Mensual{3.0}));
}

// Repeats January independently of the monthly code, in the order transmission, sun less sky
// radiation, ventilation, internal gains, time constant and utilisation, and then compares it with
// the adapter's result.
TEST_F(Mensual_, EneroCalculadoAMano) {
  // January of the first continuous-mode run, from the elements, the climate and the standard's formulas.
  const auto clima = a->getClima();
  const double te = Clima::valores(clima->monthlyAverageTemperature)->array()[0];
  const double t = 31 * 24 * 3600.0;
  // Each element facing the sky loses F_r·R_se·U·A·h_r·Δθ_er (walls and windows F_r 0.5, the roof 1).
  const auto cielo = [](double fr, double u, double area) { return fr * 0.04 * u * area * 4.5 * 11.0; };
  double h = 0.0, solar = 0.0;
  for (const auto& c : a->cerramientosIso) {
    // Every opaque element loses heat by transmission, whatever lies behind it; the sun and sky
    // terms that follow are only for elements facing the air that are not floors.
    h += c->U.numero() * c->superficie();
    if (c->enContactoCon == Valor("aire") && c->tipo != Valor("Suelo"))
      solar += 0.6 * 0.0414 * c->U.numero() * c->superficie() *
                   clima->radiacionPorOrientacion(std::get<1>(c->areaCaptadoraSolarEfectiva()))[0] -
               cielo(c->tipo == Valor("Cubierta") ? 1.0 : 0.5, c->U.numero(), c->superficie());
  }
  for (const auto& w : a->huecosIso) {
    h += w->U() * w->superficie.numero();
    // A window's solar area is given month by month, index 0 being January, and its sky loss is
    // taken off like a wall's.
    solar += w->areaCaptadoraSolarEfectiva().aSol[0] * clima->radiacionPorOrientacion(w->orientacion.str())[0] -
             cielo(0.5, w->U(), w->superficie.numero());
  }
  // Thermal bridges add their linear transmittance times length to the losses and get neither sun
  // nor sky radiation.
  for (const auto& b : a->puentesTermicosIso) h += b->fi.numero() * b->longitud.numero();
  // 120 m² × 2.5 m at 0.63 changes per hour is 189 m³/h, about 63.6 W/K.
  const double hve = 1.204 * 1006.0 * 120.0 * 2.5 * 0.63 / 3600.0;
  const double qht = (h + hve) * (20.0 - te) * t / 1e6;
  // The three internal loads add up to 5.25 W/m², 630 W over the dwelling; the solar part is
  // already a power for the whole dwelling.
  const double qgn = solar * t / 1e6 + (1.51 + 1.87 + 1.87) * 120.0 * t / 1e6;
  const double tau = 370000.0 * 120.0 / 3600.0 / (h + hve);
  // The 370,000 J/K per m² used for tau belong to this construction class. If the sample changed
  // class, the hand calculation would no longer apply, so the test stops here.
  ASSERT_EQ(a->getTipoConstruccion(), "Muy pesado");
  const double gamma = qgn / qht, aH = 1.0 + tau / 15.0;
  // Need = losses − utilisation × gains. This form of the utilisation factor holds for a positive
  // gamma other than 1.
  const double qhnd = qht - qgn * (1.0 - std::pow(gamma, aH)) / (1.0 - std::pow(gamma, aH + 1.0));
  const auto r = a->calculoDemandasEnModoContinuo();
  // The tolerance is relative because the need is a large figure in MJ; the dimensionless gamma
  // gets an absolute one.
  EXPECT_NEAR(r.demandaCalefaccionContinuo[0], qhnd, 1e-9 * qhnd);
  EXPECT_NEAR(r.gammaHDeCadaMes[0], gamma, 1e-12);
  std::cout << "Enero: Q_H,ht " << qht << " MJ, Q_gn " << qgn << " MJ, Q_H,nd " << qhnd << " MJ\n";
}

TEST(CalculoMensualMuestra, LaViviendaDaUnRegistroCompleto) {
  const auto p = pruebas::proyectoDeMuestra();
  const auto r = p->calculoISO52016();
  ASSERT_TRUE(r);
  for (const char* campo : {"ddaBrutaCal", "ddaBrutaRef", "ddaBrutaACS", "ddaNetaACS", "ddaNetaCal", "ddaNetaRef", "enFinal",
                            "enPrim", "enPrimRen", "enPrimNoRen", "emisiones"}) {
    // Asserted before the value is read, so that an absent field is reported by its name.
    ASSERT_TRUE(r->tiene(campo)) << campo;
    EXPECT_TRUE(std::isfinite(r->numero(campo))) << campo;
  }
  EXPECT_GT(r->numero("ddaBrutaCal"), 50.0);
  EXPECT_GT(r->numero("enPrimNoRen"), 0.0);
  EXPECT_LT(r->numero("ddaNetaACS"), r->numero("ddaBrutaACS"));  // the solar panels' 60 %
  EXPECT_DOUBLE_EQ(r->numero("enPrim"), r->numero("enPrimRen") + r->numero("enPrimNoRen"));
  // A second request builds a new calculation and leaves nothing behind.
  const auto otra = p->calculoISO52016();
  EXPECT_NE(otra, r);
  // Exact equality: the first calculation must not have altered the project's data in a way that
  // moves the second.
  EXPECT_EQ(otra->numero("ddaBrutaCal"), r->numero("ddaBrutaCal"));
  std::cout << "Vivienda D3, método mensual: calefacción " << r->numero("ddaBrutaCal") << ", refrigeración "
            << r->numero("ddaBrutaRef") << " kWh/m²·año\n";
}

TEST(CalculoMensualMuestra, ErroresQueNombranLoQueFalta) {
  const auto p = pruebas::proyectoDeMuestra();
  ProyectoISO52016 a(p, {.datosGlobales = p->datosEdificio()->datosGlobales, .tasaVentilacion = Valor()});
  // Changed after the adapter is built. The climate is looked up only when the calculation runs,
  // so the error comes from there and names the key built from the zone.
  a.zonaHE1 = Valor("Z9");
  try {
    (void)a.calculaDemandasISO52016();
    ADD_FAILURE();
  } catch (const comun::ErrorComplemento& e) {
    EXPECT_NE(std::string(e.what()).find("Z9_peninsula"), std::string::npos) << e.what();
  }
  // Global data that cannot be built: the ventilation error that follows says why.
  p->datosEdificio()->datosIniciales.ventilacion = Valor("mucha");
  try {
    // Here the constructor itself must throw, since without global data it has no ventilation rate
    // to work with.
    const ProyectoISO52016 sinGlobales(p, {.datosGlobales = nullptr, .tasaVentilacion = Valor()});
    ADD_FAILURE();
  } catch (const comun::ErrorComplemento& e) {
    EXPECT_NE(std::string(e.what()).find("Datos generales, ventilación: «mucha» no es un número"), std::string::npos)
        << e.what();
    // Both parts are required: the missing rate says what failed, and the unreadable figure in the
    // general data says what to correct.
    EXPECT_NE(std::string(e.what()).find("tasa de ventilación"), std::string::npos) << e.what();
  }
}

TEST(CalculoMensualMuestra, AislarReduceLaCalefaccion) {
  const auto p = pruebas::proyectoDeMuestra();
  const double antes = p->calculoISO52016()->numero("ddaBrutaCal");
  // The same house with every element at a third of its U.
  ProyectoISO52016 a(p, {.datosGlobales = p->datosEdificio()->datosGlobales, .tasaVentilacion = Valor()});
  // Only the opaque elements change. Windows, thermal bridges and ventilation keep their losses,
  // so the need cannot be expected to fall to a third; the check asks for a drop of more than 20
  // %.
  for (const auto& c : a.cerramientosIso) c->U = Valor(c->U.numero() / 3.0);
  a.generaResultado();
  EXPECT_LT(a.resultado->ddaBrutaCal(), 0.8 * antes);
}

TEST(CalculoMensualMuestra, LaOficinaCalientaMenosYEnfriaMas) {
  const auto vivienda = pruebas::proyectoDeMuestra()->calculoISO52016();
  const auto oficina = pruebas::proyectoDeMuestra("oficina_B4.tesk")->calculoISO52016();
  EXPECT_LT(oficina->numero("ddaBrutaCal"), vivienda->numero("ddaBrutaCal"));
  EXPECT_GT(oficina->numero("ddaBrutaRef"), vivienda->numero("ddaBrutaRef"));
  // Lighting is read as a field of its own, which the office's record must hold.
  EXPECT_GT(oficina->numero("enFinalIlum"), 0.0);
  std::cout << "Oficina B4, método mensual: calefacción " << oficina->numero("ddaBrutaCal") << ", refrigeración "
            << oficina->numero("ddaBrutaRef") << " kWh/m²·año\n";
}

// Checks what the driver hands to the hourly model and how the record reads the results back,
// using the instance the record keeps.
TEST(CalculoHorarioMuestra, ElConductorHorarioYSuRegistro) {
  const auto p = pruebas::proyectoDeMuestra();
  ProyectoISO52016 a(p, {.datosGlobales = p->datosEdificio()->datosGlobales, .tasaVentilacion = Valor()});
  a.generaResultadoHorario();
  const auto& r = *a.resultado;
  const auto& m = *r.instanciaCalculo;
  // 120 m² × 45 × 1200 = 6,480,000.
  EXPECT_EQ(m.C_int, (120.0 * 45.0) * 1200.0);
  EXPECT_EQ(m.Phi_H_nd_max, 18000.0);
  // In the hourly model cooling is negative, the limit as well as the yearly need. The record
  // turns the sign round, so its ddaBrutaRef is reported as positive.
  EXPECT_EQ(m.Phi_C_nd_max, -24000.0);
  EXPECT_EQ(m.potenciaEspecificaIluminacion, 0.0);
  EXPECT_EQ(m.controlTermostato, "Temperatura ambiente");
  EXPECT_EQ(r.ddaBrutaRef(), -*m.ddaBrutaRef);
  EXPECT_EQ(r.ddaBrutaCal(), *m.ddaBrutaCal);
  // One solar correction for every row of the model, opaque ones included; a shorter list would
  // put rows and corrections out of step.
  EXPECT_EQ(m.Name_eli.size(), m.modificacionTauSol.size());
  // The glazed rows come after the opaque ones.
  EXPECT_EQ(m.TypeSub_eli.back(), "W");
  EXPECT_LT(m.Name_eli.size(), a.cerramientosIso.size() + a.huecosIso.size());  // like elements merged
  double htb = 0.0;
  for (const auto& b : a.puentesTermicosIso) htb += b->transferencia();
  // The model takes the bridges as one total, so it must equal the sum over the project's bridges.
  EXPECT_DOUBLE_EQ(m.H_tb, htb);
  // The merged elements live in registers shared by all calculations. They must be empty after a
  // run, or one run's elements would still be listed during the next.
  EXPECT_TRUE(CerramientoAuxiliar::all().empty());
  EXPECT_TRUE(HuecoAuxiliar::all().empty());
  // The sun enters through the glass, not the frames: Σ g·A of the glazed rows is Σ Gvidrio × glazed area.
  double gA = 0.0, gAcristalada = 0.0, gHueco = 0.0;
  for (std::size_t e = 0; e < m.Name_eli.size(); ++e)
    if (m.TypeSub_eli[e] == "W") gA += m.g_w_eli[e] * m.A_eli[e];
  for (const auto& h : a.huecosIso) {
    gAcristalada += h->Gvidrio() * h->superficieAcristalada();
    gHueco += h->Gvidrio() * h->superficie.numero();
  }
  EXPECT_NEAR(gA, gAcristalada, 1e-12 * gA);
  // Shows that the equality above means something: with frameless windows, glass area and whole
  // area would give the same sum.
  EXPECT_LT(gAcristalada, gHueco);  // the sample's windows have frames
}

TEST(CalculoHorarioMuestra, ComparadoConElMensual) {
  // On the same conventions as the monthly method (surface coefficients of the standard's table, which
  // give its R_si 0.13/0.10/0.17 and R_se 0.0414, and the operative temperature held at the set point)
  // the hourly model must agree with the monthly one: heating within 25 %, cooling within 40 % or 3 kWh/m².
  // The driver's own run (coefficients computed for 22.5/10 °C, air temperature held) is recorded beside.
  for (const char* muestra : {"vivienda_D3.tesk", "oficina_B4.tesk"}) {
    const auto p = pruebas::proyectoDeMuestra(muestra);
    const auto mensual = p->calculoISO52016();
    const auto horario = p->calculoISO52016Horario();
    EXPECT_EQ(p->calculoISO52016Horario(), horario);  // kept by the project
    // A second adapter builds its own model, so the coefficients changed below do not touch the
    // record kept by the project.
    ProyectoISO52016 a(p, {.datosGlobales = p->datosEdificio()->datosGlobales, .tasaVentilacion = Valor()});
    const auto m = a.modeloHorario();
    for (std::size_t e = 0; e < m->Name_eli.size(); ++e) {
      if (m->TypeSub_eli[e] == "OP" || m->TypeSub_eli[e] == "W") m->h_ce_eli[e] = 20.0;
      // Roofs get 5.0, floors 0.7 and the rest 2.5. The roof test also asks for the type "OP",
      // while the floor test goes by the orientation alone.
      m->h_ci_eli[e] = m->Or_eli[e] == "TECHO" && m->TypeSub_eli[e] == "OP" ? 5.0 : m->Or_eli[e] == "Suelo" ? 0.7 : 2.5;
    }
    m->controlTermostato = "Temperatura operativa";
    // This blanks the path held by the model and deletes nothing on disk.
    m->carpetaCache.clear();
    // Must follow the edits and come before calcula(): the derived parameters depend on the
    // coefficients just replaced.
    m->inicializaParametrosCalculados();
    m->calcula();
    const double cal = mensual->numero("ddaBrutaCal"), ref = mensual->numero("ddaBrutaRef");
    const double calH = *m->ddaBrutaCal, refH = -*m->ddaBrutaRef;
    std::cout << muestra << ": calefacción mensual " << cal << " / horaria " << calH << " (conductor "
              << horario->numero("ddaBrutaCal") << "); refrigeración mensual " << ref << " / horaria " << refH
              << " (conductor " << horario->numero("ddaBrutaRef") << ") kWh/m²·año\n";
    EXPECT_LE(std::abs(cal - calH), 0.25 * calH) << muestra;
    // The fixed margin serves small needs, where a modest difference is large in proportion: 5.0
    // against 2.5 differs by more than 40 % but by less than 3 kWh/m².
    EXPECT_TRUE(std::abs(ref - refH) <= 0.4 * refH || std::abs(ref - refH) <= 3.0) << muestra;
  }
}

TEST(CalculoHorarioMuestra, ElProyectoGuardaElResultadoPorSuClave) {
  const auto p = pruebas::proyectoDeMuestra();
  const auto primero = p->calculoISO52016Horario();
  EXPECT_EQ(p->calculoISO52016Horario(), primero);
  // Another ventilation rate computes again.
  const auto otraTasa = p->calculoISO52016Horario({.barraProgreso = nullptr, .tasaVentilacion = Valor(1.5)});
  EXPECT_NE(otraTasa, primero);
  // More outside air to warm must raise the heating need, which shows that the new rate reached
  // the model and did not merely produce another record.
  EXPECT_GT(otraTasa->numero("ddaBrutaCal"), primero->numero("ddaBrutaCal"));
  // So does an edit of the model; the project as it was gives the first needs again.
  const auto cubierta = p->inversos<Cerramiento>("cerramientos").front();
  // Kept as it was, so the restored surface is identical to the last bit; halving the doubled
  // figure is not relied on.
  const Valor superficie = cubierta->superficie;
  cubierta->superficie = Valor(superficie.numero() * 2.0);
  const auto editado = p->calculoISO52016Horario();
  EXPECT_NE(editado->numero("ddaBrutaCal"), primero->numero("ddaBrutaCal"));
  cubierta->superficie = superficie;
  // Compares the needs and not the pointers: the project may have to compute again after the edit,
  // but it must reach exactly the same figure.
  EXPECT_EQ(p->calculoISO52016Horario()->numero("ddaBrutaCal"), primero->numero("ddaBrutaCal"));
}

// The monthly method reads the climate by each element's orientation: one the climate has not (a
// window in a party wall has none) is named with the element.
TEST(MetodoMensual, UnaOrientacionSinClimaNombraElElemento) {
  f::EnvolventeCalculo envolvente;
  envolvente.huecos.push_back(
      {.nombre = "Ventana medianera", .U = 2.0, .superficie = 1.0, .orientacion = "", .aSol = f::Mensual(12, 1.0)});
  // A climate that knows no empty orientation. Its message cannot name the window, so the function
  // under test has to catch the error and add the element to it.
  const f::RadiacionPorOrientacion clima = [](std::string_view o) -> f::Mensual {
    if (o.empty()) throw comun::ErrorComplemento("Orientación desconocida: «»");
    return f::Mensual(12, 10.0);
  };
  try {
    f::getTransferenciaDeCalorPorGananciasSolaresElementosAcristalados(envolvente, clima);
    ADD_FAILURE() << "sin error";
  } catch (const comun::ErrorComplemento& e) {
    // The added prefix and the climate's own words must appear joined in one message.
    EXPECT_NE(std::string(e.what()).find("Hueco «Ventana medianera», orientación «»: Orientación desconocida"),
              std::string::npos)
        << e.what();
  }
}

// The same on the dwelling: a window moved into a party wall, which faces nowhere.
TEST(CalculoMensualMuestra, UnaVentanaEnUnaMedianeraSeNombra) {
  const auto p = pruebas::proyectoDeMuestra();
  const auto huecos = p->inversos<Hueco>("huecos");
  ASSERT_FALSE(huecos.empty());
  const auto hueco = huecos.front();
  // The window itself is unchanged; its orientation comes from the element that holds it, and a
  // party wall offers none that the climate knows.
  hueco->cerramiento = Medianera::crear({.proyecto = p, .superficie = Valor(30.0), .nombre = Valor("Medianera este")});
  try {
    (void)p->calculoISO52016();
    ADD_FAILURE() << "sin error";
  } catch (const comun::ErrorComplemento& e) {
    const std::string mensaje = e.what();
    // The name is read from the sample, so the check holds whichever window comes first. The
    // search stops at the opening quote and leaves the text of the orientation open.
    EXPECT_NE(mensaje.find("Hueco «" + hueco->nombre.str() + "», orientación «"), std::string::npos) << mensaje;
    EXPECT_NE(mensaje.find("Orientación desconocida: «"), std::string::npos) << mensaje;
  }
}

}  // namespace
}  // namespace interfazTesk::iso52016
