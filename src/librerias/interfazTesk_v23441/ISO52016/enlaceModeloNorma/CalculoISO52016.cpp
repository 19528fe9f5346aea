/*
 * Computes a building's monthly heating and cooling demand with the ISO 52016 monthly balance.
 * calculaDemandasISO52016 runs the continuous balance twice: the first run gives the gain-to-loss
 * ratios and time constants from which the intermittent heating setpoint follows, and the second
 * run uses that setpoint. Each run goes from coefficients to losses, then gains, then utilisation
 * factors and demand. Monthly series start with January at index 0. The thermostat methods work on
 * hourly calendars instead, where 0 stands for no heating and 99 for no cooling.
 */
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/CalculoISO52016.h"

#include <algorithm>
#include <iostream>
#include <optional>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "librerias/interfazTesk_v23441/ISO52016/models/Calendario.h"
#include "librerias/interfazTesk_v23441/ISO52016/models/CalendarioConsigna.h"
#include "librerias/interfazTesk_v23441/ISO52016/models/Clima.h"

namespace interfazTesk::iso52016 {

namespace f = externos::funcionesCalculoISO52016;

// Makes the continuous balance print its intermediate series to standard output. A full
// calculation runs that balance twice, so each series then appears twice, the second time with the
// intermittent setpoint.
bool verbose = false;

namespace {

// The order fixes the meaning of hOpacos[0] to hOpacos[3] in the coefficient calculation and has
// to match the first four share keys there.
const char* const kClasesOpacas[] = {"Fachada", "Cubierta", "Suelo", "Partición Interior"};

Mensual doce(double v) { return Mensual(12, v); }

bool esVeranoResidencial(std::size_t m) { return m >= 6 && m <= 8; }  // July to September

std::string textoLista(const Mensual& v) {
  std::string s = "[";
  for (std::size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + comun::formato::textoFlotante(v[i]);
  return s + "]";
}

}  // namespace

// The series is looked up again at each call, nothing is kept. A climate without it stops the
// calculation with the municipality's name in the message.
Mensual CalculoISO52016::temperaturasExteriores() const {
  const auto clima = climaDelProyecto();
  const auto serie = Clima::valores(clima->monthlyAverageTemperature);
  if (!serie) throw comun::ErrorComplemento("El clima «" + clima->municipio.str() + "» no tiene temperaturas medias mensuales");
  return serie->array();
}

// ------------------------------------------------------------------------------------------------
// Entry

CalculoISO52016::Demandas CalculoISO52016::calculaDemandasISO52016() const {
  // The demands are divided by the net floor area, so a zero area is refused before any work is
  // done.
  const double superficieNeta = getSuperficieNeta();
  if (superficieNeta == 0.0) throw comun::ErrorComplemento("El cálculo mensual ISO 52016 necesita una superficie útil mayor que 0");
  // Without arguments both setpoints are the calendars' constant ones. This run has to come first,
  // because the intermittent setpoint needs its gammaH and time constant.
  const ResultadoContinuo primera = calculoDemandasEnModoContinuo();
  const Mensual consignaIntermitente =
      temperaturaConsignaCalefaccionConIntermitencia(primera.gammaHDeCadaMes, primera.constanteDeTiempo);
  // Only the heating setpoint is replaced; cooling keeps its constant one and takes its
  // intermittency from the factor aCRed below.
  const ResultadoContinuo segunda = calculoDemandasEnModoContinuo(&consignaIntermitente);
  const double aCRed = coeficienteReductorConsumoFrio();
  Demandas d;
  for (double q : segunda.demandaCalefaccionContinuo) {
    const double v = f::tokWh(q) / superficieNeta;
    // A month whose useful gains exceed its losses has a negative balance and counts as no heating
    // demand.
    d.demandaCalefaccion.push_back(v > 0.0 ? v : 0.0);
  }
  for (double q : segunda.demandaRefrigeracionContinuo) {
    // Cooling is handed out as zero or negative. If tokWh gives 5000 for a building of 100 m², the
    // month's value is -50; a month without cooling need would turn positive here and becomes 0.
    const double v = -f::tokWh(q * aCRed) / superficieNeta;
    d.demandaRefrigeracion.push_back(v < 0.0 ? v : 0.0);
  }
  // A service the building lacks gets twelve zeros, but its shares below are still filled in.
  if (!acondicionadoCalefaccion()) d.demandaCalefaccion = doce(0.0);
  if (!acondicionadoRefrigeracion()) d.demandaRefrigeracion = doce(0.0);
  // The shares come from the first run, so they describe the building at constant setpoints and
  // not with intermittent heating.
  d.diccionarioRepartoCalefaccion = primera.diccionarioRepartoCalefaccion;
  d.diccionarioRepartoRefrigeracion = primera.diccionarioRepartoRefrigeracion;
  return d;
}

// One factor for the whole year, from the weekend hours of the cooling calendar alone; night and
// daytime reductions are not read for cooling.
double CalculoISO52016::coeficienteReductorConsumoFrio() const {
  return f::coeficienteReductorFrioIntermitencia(
      consignaRefrigeracion()->numeroHorasSemanalesReduccionDuranteElFinDeSemana.numero(), 1.0);
}

// ------------------------------------------------------------------------------------------------
// Coefficients and time constant

CalculoISO52016::Coeficientes CalculoISO52016::calculoCoeficientesTransmisionYVentilacionISO52016(
    const f::EnvolventeCalculo& p, const Mensual& consigna, const Mensual& exterior) const {
  // Opaque elements and windows take the setpoint and the outdoor temperature, so their
  // coefficients can differ from month to month and between the two runs. Thermal bridges depend
  // on the envelope alone.
  const Mensual hW = f::getCoeficientesTransferenciaCalorPorTransmisionHuecos(p, consigna, exterior);
  Mensual hOpacos[4];
  for (int c = 0; c < 4; ++c)
    hOpacos[c] = f::getCoeficientesTransferenciaCalorPorTransmisionCerramientos(p, kClasesOpacas[c], consigna, exterior);
  const Mensual hPT = f::getCoeficientesTransferenciaCalorPorPuentesTermicos(p);
  Coeficientes r;
  // Transmission only: ventilation stays apart in hVe, because its losses and the time constant
  // are worked out from the two coefficients separately.
  for (std::size_t m = 0; m < 12; ++m)
    r.htr.push_back(hOpacos[0][m] + hOpacos[1][m] + hOpacos[2][m] + hOpacos[3][m] + hW[m] + hPT[m]);
  const double altura = getAlturaMediaLibre();
  for (double ventilacion : determinaVentilacionMedia()) {
    // Air changes per hour become m³/s: 100 m² · 2.7 m · 0.5 / 3600 = 0.0375. The single flow is
    // passed with a weight of 1.
    const double caudal = getSuperficie() * altura * ventilacion / 3600.0;
    r.hVe.push_back(f::getHve({caudal}, {1.0}));
  }
  for (std::size_t m = 0; m < 12 && m < r.hVe.size(); ++m) {
    // Unlike htr, this total includes ventilation, so that the seven shares of a month add up to
    // 1.
    const double total = hOpacos[0][m] + hOpacos[1][m] + hOpacos[2][m] + hOpacos[3][m] + hW[m] + r.hVe[m] + hPT[m];
    // Values and keys are paired by position, so both arrays must keep the same order.
    const double partes[] = {hOpacos[0][m], hOpacos[1][m], hOpacos[2][m], hOpacos[3][m], hW[m], r.hVe[m], hPT[m]};
    const char* claves[] = {"Fachada", "Cubierta", "Suelo", "Partición Interior", "Huecos", "Ventilacion", "Puentes térmicos"};
    Reparto reparto;
    // With no heat transfer at all the shares are 0 instead of a division by zero.
    for (int i = 0; i < 7; ++i) reparto[claves[i]] = total != 0.0 ? partes[i] / total : 0.0;
    r.listadoDiccionariosReparto.push_back(std::move(reparto));
  }
  return r;
}

Mensual CalculoISO52016::constanteDeTiempo(const Mensual& htr, const Mensual& hVe) const {
  const double cm = f::getCapacidadCalorificaInterna(getSuperficie(), getTipoConstruccion());
  return f::getConstanteTiempoEdificio(cm, htr, hVe);
}

// ------------------------------------------------------------------------------------------------
// Continuous-mode balance

CalculoISO52016::ResultadoContinuo CalculoISO52016::calculoDemandasEnModoContinuo(const Mensual* calefaccion,
                                                                                 const Mensual* refrigeracion) const {
  const auto clima = climaDelProyecto();
  const Mensual exterior = temperaturasExteriores();
  if (verbose) std::cout << "temperaturasExterioresMediasMensuales: " << textoLista(exterior) << "\n";
  // A null pointer means the calendar's constant setpoint for all twelve months; otherwise the
  // caller's monthly series is used as given.
  const Mensual consignaH = calefaccion ? *calefaccion : doce(consignaCalefaccion()->temperaturaConsigna.numero());
  const Mensual consignaC = refrigeracion ? *refrigeracion : doce(consignaRefrigeracion()->temperaturaConsigna.numero());
  if (verbose)
    std::cout << "thetaIntSetpointHeating: " << textoLista(consignaH) << "\nthetaIntSetpointCooling: " << textoLista(consignaC)
              << "\n";
  const f::EnvolventeCalculo leida = envolvente();
  // The coefficients are computed once, with the heating setpoint, and serve both the heating and
  // the cooling losses below.
  const Coeficientes coef = calculoCoeficientesTransmisionYVentilacionISO52016(leida, consignaH, exterior);
  const Mensual envolventeH = f::getTransferenciaTotalDeCalorPorTransmision(coef.htr, consignaH, exterior);
  const Mensual envolventeC = f::getTransferenciaTotalDeCalorPorTransmision(coef.htr, consignaC, exterior);
  const Mensual ventilacionH = f::getTransferenciaTotalDeCalorPorVentilacion(coef.hVe, consignaH, exterior);
  const Mensual ventilacionC = f::getTransferenciaTotalDeCalorPorVentilacion(coef.hVe, consignaC, exterior);
  // Converts MJ to kWh and divides by the floor area: 36000 MJ over 100 m² give 100 kWh/m². It is
  // used for the printed values only; the balance itself goes on in the unconverted unit.
  const auto porM2 = [&](const Mensual& v) {
    Mensual r;
    for (double x : v) r.push_back(x / 3.6 / getSuperficie());
    return r;
  };
  // Sums January to May and October to December, leaving out indices 5 to 8. It feeds printed
  // totals only.
  const auto invierno = [](const Mensual& v) {
    double s = 0.0;
    for (std::size_t m = 0; m < v.size(); ++m)
      if (m < 5 || m > 8) s += v[m];
    return s;
  };
  if (verbose) {
    std::cout << "demandaCalefaccionEnvolvente [kWh/m2]: " << textoLista(porM2(envolventeH)) << "\n";
    std::cout << "demandaCalefaccionVentilacion [kWh/m2]: " << textoLista(porM2(ventilacionH))
              << "\nperdidas ventilacion invierno en kWh/m2\n"
              << comun::formato::textoFlotante(invierno(porM2(ventilacionH))) << "\n";
  }
  Mensual qHht, qCht;
  // Total losses per month at the heating setpoint, and on the next line at the cooling setpoint.
  // A short input shortens the sum, which the at() calls further down then turn into an exception.
  for (std::size_t m = 0; m < envolventeH.size() && m < ventilacionH.size(); ++m) qHht.push_back(envolventeH[m] + ventilacionH[m]);
  for (std::size_t m = 0; m < envolventeC.size() && m < ventilacionC.size(); ++m) qCht.push_back(envolventeC[m] + ventilacionC[m]);

  // Holds clima by reference, so it must not outlive this call.
  const f::RadiacionPorOrientacion radiacion = [&clima](std::string_view o) {
    return clima->radiacionPorOrientacion(o);
  };
  const Mensual solarHuecos = f::getTransferenciaDeCalorPorGananciasSolaresElementosAcristalados(leida, radiacion);
  if (verbose) {
    const Mensual htrHuecos = f::getCoeficientesTransferenciaCalorPorTransmisionHuecos(leida, consignaH, exterior);
    std::cout << "gananciasSolaresHuecos [kWh/m2]: " << textoLista(porM2(solarHuecos)) << "\ntransmision huecos [kWh/m2]: "
              << textoLista(porM2(f::getTransferenciaTotalDeCalorPorVentilacion(htrHuecos, consignaC, exterior))) << "\n";
  }
  const Mensual solarOpacos = f::getTransferenciaDeCalorPorGananciasSolaresElementosOpacos(leida, radiacion);
  if (verbose) std::cout << "gananciasSolaresOpacos [kWh/m2]: " << textoLista(porM2(solarOpacos)) << "\n";
  const Mensual ocupacion = f::getTransferenciaDeCalorPorOcupacionSensible(potenciaMediaMensualCargasSensiblesOcupacion());
  const Mensual iluminacion = f::getTransferenciaDeCalorPorIluminacion(potenciaMediaMensualIluminacion());
  // Equipment uses the same conversion from mean power to monthly heat as lighting.
  const Mensual equipos = f::getTransferenciaDeCalorPorIluminacion(potenciaMediaMensualEquiposDefecto());
  Mensual ganancias;
  // at() throws if a series has fewer than twelve months, which is why the loops below can index
  // these series directly.
  for (std::size_t m = 0; m < 12; ++m)
    ganancias.push_back(solarHuecos.at(m) + solarOpacos.at(m) + ocupacion.at(m) + iluminacion.at(m) + equipos.at(m));
  if (verbose) {
    Mensual internas;
    for (std::size_t m = 0; m < 12; ++m) internas.push_back(ocupacion[m] + iluminacion[m] + equipos[m]);
    std::cout << "ganancias internas [kWh/m2]: " << textoLista(porM2(internas)) << "\n";
    std::cout << "ganancias totales [kWh/m2]: " << textoLista(porM2(ganancias)) << "\nganancias invierno en kWh/m2\n"
              << comun::formato::textoFlotante(invierno(porM2(ganancias))) << "\n";
  }

  ResultadoContinuo r;
  r.constanteDeTiempo = constanteDeTiempo(coef.htr, coef.hVe);
  const Mensual alfaH = f::getAlfaH(r.constanteDeTiempo);
  // Heating demand is the losses less the useful part of the gains: losses of 1000, gains of 400
  // and a utilisation of 0.9 leave 640. The result may be negative and is cut to 0 only by
  // calculaDemandasISO52016. qHht.at(m) checks the index before qHht[m] is read.
  for (std::size_t m = 0; m < 12; ++m) {
    r.gammaHDeCadaMes.push_back(f::getGammaHCalefaccion(ganancias[m], qHht.at(m)));
    const double eta = f::factorUtilizacionGanaciasCalefaccion(r.gammaHDeCadaMes[m], alfaH.at(m));
    r.demandaCalefaccionContinuo.push_back(qHht[m] - ganancias[m] * eta);
  }
  // Heating demand is split by where heat is lost, weighted with each month's demand, so all
  // twelve months must be ready first.
  r.diccionarioRepartoCalefaccion = determinaRepartoDemandaAnual(coef.listadoDiccionariosReparto, r.demandaCalefaccionContinuo);

  const Mensual alfaC = f::getAlfaC(r.constanteDeTiempo);
  double totales = 0.0;
  for (double g : ganancias) totales += g;
  const char* clavesGanancia[] = {"Huecos", "Fachada", "Cubierta", "Partición Interior", "Suelo", "ocupacion", "iluminacion", "equipos"};
  // Cooling demand is split by where heat comes in: each source's yearly gain over the yearly
  // total. Monthly cooling demand plays no part in it.
  if (totales != 0.0) {
    const auto porClase = f::getTransferenciaDeCalorPorGananciasSolaresPorTipoElementosOpacos(leida, radiacion);
    const auto anual = [](const Mensual& v) {
      double s = 0.0;
      for (double x : v) s += x;
      return s;
    };
    r.diccionarioRepartoRefrigeracion = {
        {"Huecos", anual(solarHuecos) / totales},
        {"Fachada", anual(porClase.at("Fachada")) / totales},
        {"Cubierta", anual(porClase.at("Cubierta")) / totales},
        {"Partición Interior", anual(porClase.at("Partición Interior")) / totales},
        {"Suelo", anual(porClase.at("Suelo")) / totales},
        {"ocupacion", anual(ocupacion) / totales},
        {"iluminacion", anual(iluminacion) / totales},
        {"equipos", anual(equipos) / totales}};
  } else {
    // Without gains every key is still present with 0, so readers find the same eight entries in
    // both cases.
    for (const char* c : clavesGanancia) r.diccionarioRepartoRefrigeracion[c] = 0.0;
  }
  // The mirror image of heating: the gains less the useful part of the losses. Gains of 1000,
  // losses of 400 and a utilisation of 0.9 leave 640, positive here; the sign is turned round in
  // calculaDemandasISO52016.
  for (std::size_t m = 0; m < 12; ++m) {
    r.gammaCDeCadaMes.push_back(f::getGammaCRefrigeracion(ganancias[m], qCht.at(m)));
    const double eta = f::factorUtilizacionGanaciasRefrigeracion(r.gammaCDeCadaMes[m], alfaC.at(m));
    r.demandaRefrigeracionContinuo.push_back(ganancias[m] - qCht[m] * eta);
  }
  return r;
}

// ------------------------------------------------------------------------------------------------
// Intermittent heating

Mensual CalculoISO52016::coeficienteReductorSaltoTermicoEnFuncionDeLaIntermitencia(const Mensual& gammas, double duracion,
                                                                                  double veces, const Mensual& tau) const {
  // Gives twelve monthly factors for one kind of reduction that lasts duracion hours and occurs
  // veces times a week. Both possible drops, to the reduced setpoint and in free oscillation, are
  // found first; from them follows the time needed to reach the reduced temperature, then the drop
  // over the whole period, and last the factor. Each step needs the results of the ones before it.
  const Mensual exterior = temperaturasExteriores();
  const auto cal = consignaCalefaccion();
  const Mensual consigna = doce(cal->temperaturaConsigna.numero());
  const Mensual reducida = doce(cal->temperaturaReducida.numero());
  const Mensual dReducido = f::reduccionDelSaltoTermicoAdimensionalConsignaReducida(consigna, reducida, exterior);
  const Mensual dLibre = f::reduccionDelSaltoTermicoAdimensionalLibreOscilacion(consigna, gammas, exterior);
  const Mensual fHRedLow = f::tiempoRelativoAdimensionalHastaAlcanzarTemperaturaReducida(dReducido, dLibre, tau, duracion);
  const Mensual dPeriodo =
      f::reduccionDelSaltoTermicoAdimensionalDuranteElPeriodoReducido(fHRedLow, dLibre, dReducido, duracion, tau);
  return f::factorReductor(doce(duracion), doce(veces), dPeriodo);
}

// Works out a factor each for night, daytime and weekend, merges them, and applies the result to
// the difference between setpoint and outdoor temperature.
Mensual CalculoISO52016::temperaturaConsignaCalefaccionConIntermitencia(const Mensual& gammas, const Mensual& tau) const {
  const auto cal = consignaCalefaccion();
  const Mensual noche = coeficienteReductorSaltoTermicoEnFuncionDeLaIntermitencia(
      gammas, cal->numeroHorasDiariosReduccionDuranteLaNoche.numero(),
      cal->numeroDeVecesQueSeRepiteLaReduccionNocturnaALaSemana.numero(), tau);
  const Mensual dia = coeficienteReductorSaltoTermicoEnFuncionDeLaIntermitencia(
      gammas, cal->numeroHorasDiariosReduccionDuranteElDia.numero(),
      cal->numeroDeVecesQueSeRepiteLaReduccionDiurnaALaSemana.numero(), tau);
  // The weekend is one reduction a week, with its weekly hours as the duration.
  const Mensual finde = coeficienteReductorSaltoTermicoEnFuncionDeLaIntermitencia(
      gammas, cal->numeroHorasSemanalesReduccionDuranteElFinDeSemana.numero(), 1.0, tau);
  const Mensual exterior = temperaturasExteriores();
  const double consigna = cal->temperaturaConsigna.numero();
  Mensual r;
  for (std::size_t m = 0; m < noche.size() && m < dia.size() && m < finde.size() && m < exterior.size(); ++m) {
    // The three reductions add up: factors of 0.9, 1 and 0.85 give 1 - 0.1 - 0 - 0.15 = 0.75, and
    // with 10 °C outside and a setpoint of 20 °C the month gets 17.5 °C. The clamp keeps the
    // result between the outdoor temperature and the setpoint even when the reductions add up to
    // more than 1.
    const double factor = std::clamp(1.0 - (1.0 - noche[m]) - (1.0 - dia[m]) - (1.0 - finde[m]), 0.0, 1.0);
    r.push_back(exterior[m] + factor * (consigna - exterior[m]));
  }
  return r;
}

// ------------------------------------------------------------------------------------------------
// Thermostat calendars hour by hour

std::shared_ptr<Calendario> CalculoISO52016::calendarioHorario(const CalendarioTermostato& c, const char* servicio) const {
  // A thermostat may hold a setpoint calendar or an hourly one, and only the latter has hourly
  // values. The setpoint calendar is tested first, so it is refused even if an hourly one is there
  // too.
  if (c.consigna)
    throw comun::ErrorComplemento(std::string("El termostato de ") + servicio +
                                  " es un calendario de consignas: no tiene valores horarios");
  if (!c.horario) throw comun::ErrorComplemento(std::string("El proyecto no tiene calendario de termostato de ") + servicio);
  return c.horario;
}

std::pair<Mensual, Mensual> CalculoISO52016::temperaturasConsignaEnModoCuasiContinuo(const Mensual&) const {
  const auto cal = getCalendarioTermostatoCalefaccion();
  // A missing thermostat is no error here: heating becomes 0 and, below, cooling 99, the values
  // that mean no demand. A setpoint calendar still throws in calendarioHorario.
  const Mensual h = cal.consigna || cal.horario ? calendarioHorario(cal, "calefacción")->getValoresMediosMensuales() : doce(0.0);
  const auto ref = getCalendarioTermostatoRefrigeracion();
  const Mensual c = ref.consigna || ref.horario ? calendarioHorario(ref, "refrigeración")->getValoresMediosMensuales() : doce(99.0);
  return {h, c};
}

// Hours with setpoint 0 are off and add nothing, even when it is below zero outside. With 10 °C
// outside, setpoints of 20, 0 and 8 give 10.
double CalculoISO52016::gradosHoraCalefaccion(double exterior, const std::vector<double>& consignas) {
  double s = 0.0;
  for (double c : consignas)
    if (c > 0.0 && c > exterior) s += c - exterior;
  return s;
}

double CalculoISO52016::gradosHoraRefrigeracion(double exterior, const std::vector<double>& consignas) {
  double s = 0.0;
  // Cooling is measured against the outdoor temperature plus 10: with 20 °C outside the reference
  // is 30, so setpoints of 25, 99 and 31 give 5. The test against 99 keeps switched-off hours out
  // however hot it is.
  const double referencia = exterior + 10.0;
  for (double c : consignas)
    if (c < 99.0 && c < referencia) s += referencia - c;
  return s;
}

std::vector<int> CalculoISO52016::determinaDiasIntermitenciaCalefaccion() const {
  std::vector<int> r;
  // A daily mean above 0 marks a day with some heating; a day with every hour at 0 gives 0.
  for (double v : calendarioHorario(getCalendarioTermostatoCalefaccion(), "calefacción")->getValoresMediosDiarios())
    r.push_back(v > 0.0 ? 1 : 0);
  return r;
}

std::vector<int> CalculoISO52016::determinaDiasIntermitenciaRefrigeracion() const {
  std::vector<int> r;
  for (double v : calendarioHorario(getCalendarioTermostatoRefrigeracion(), "refrigeración")->getValoresMediosDiarios())
    r.push_back(v >= 99.0 ? 0 : 1);
  return r;
}

std::vector<int> CalculoISO52016::determinaDiasIntermitenciaCalefaccionORefrigeracion() const {
  const auto h = determinaDiasIntermitenciaCalefaccion();
  const auto c = determinaDiasIntermitenciaRefrigeracion();
  std::vector<int> r;
  // A day counts when heating or cooling marks it; days beyond the shorter list are dropped.
  for (std::size_t d = 0; d < h.size() && d < c.size(); ++d) r.push_back(h[d] == 1 ? h[d] : c[d]);
  return r;
}

Mensual CalculoISO52016::fraccionHorasConsignaCalefaccionEnCadaMes() const {
  Mensual r;
  // Months are rated by hours at setpoint here, while the cooling counterpart below rates them by
  // days.
  for (const auto& mes : calendarioHorario(getCalendarioTermostatoCalefaccion(), "calefacción")->getValoresMensuales())
    r.push_back(f::determinacionFraccionHorasEnConsignaCalefaccion(mes));
  return r;
}

Mensual CalculoISO52016::fraccionDiasConsignaRefrigeracionEnCadaMes() const {
  Mensual r;
  for (const auto& mes : calendarioHorario(getCalendarioTermostatoRefrigeracion(), "refrigeración")->getValoresMensuales())
    r.push_back(f::determinacionFraccionDiasEnConsignaRefrigeracion(mes));
  return r;
}

// ------------------------------------------------------------------------------------------------
// Loads and shares

Mensual CalculoISO52016::determinaVentilacionMedia() const {
  const double n = getVentilacion();
  const auto calendario = getCalendarioVentilacion();
  // Without a calendar the ventilation runs at 100 % all year. A rate of 0.5 at 60 % gives 0.3.
  const Mensual porcentajes = calendario ? calendario->getValoresMediosMensuales() : doce(100.0);
  Mensual r;
  for (double p : porcentajes) r.push_back(n * p / 100.0);
  // In homes June to September replace the calendar's value by a 24-hour mean: 16 hours at n plus
  // a fixed 32. With n = 0.4 that is (6.4 + 32) / 24 = 1.6. These months are not those of
  // esVeranoResidencial, which starts in July.
  if (esResidencial())
    for (std::size_t m = 5; m <= 8 && m < r.size(); ++m) r[m] = (n * 16.0 + 32.0) / 24.0;
  return r;
}

Mensual CalculoISO52016::potenciaMediaMensualCargasSensiblesOcupacion() const {
  // Homes have a fixed load per m²; other buildings take theirs from words found in the building
  // type's text.
  if (esResidencial()) return doce(1.51 * getSuperficie());
  const std::string tipo = tipoEdificioTexto();
  const std::pair<const char*, double> intensidades[] = {{"Baja", 2.0}, {"Media", 6.0}, {"Alta", 10.0}};
  const std::pair<const char*, double> perfiles[] = {{"8h", 0.29}, {"12h", 0.4}, {"16h", 0.52}, {"24h", 0.76}};
  std::optional<double> intensidad, factor;
  // The search respects case, and the first entry of the array that occurs in the text wins. A
  // type with "Media" and "12h" gives 6.0 · 0.4 = 2.4 per m², so 240 for 100 m².
  for (const auto& [t, v] : intensidades)
    if (!intensidad && tipo.find(t) != std::string::npos) intensidad = v;
  for (const auto& [t, v] : perfiles)
    if (!factor && tipo.find(t) != std::string::npos) factor = v;
  // Both words are needed; an unknown type throws instead of counting as a building without
  // occupants.
  if (!intensidad || !factor)
    throw comun::ErrorComplemento("No hay carga de ocupación para el tipo de edificio «" + tipo + "»");
  return doce((*intensidad * *factor) * getSuperficie());
}

// Keeps a day's value only where its availability is above 0, then averages what is left:
// availabilities 1, 0, 1 with values 4, 9, 6 average 4 and 6. Dropped days do not lower the mean.
// A month with no available day passes an empty list to media.
Mensual CalculoISO52016::filtraValoresLosDiasQueNoHayDisponibilidadYDevuelveMediaMensual(
    const std::vector<std::vector<double>>& disponibilidad, const std::vector<std::vector<double>>& valores) {
  Mensual r;
  for (std::size_t m = 0; m < disponibilidad.size() && m < valores.size(); ++m) {
    std::vector<double> conservados;
    for (std::size_t d = 0; d < disponibilidad[m].size() && d < valores[m].size(); ++d)
      if (disponibilidad[m][d] > 0.0) conservados.push_back(valores[m][d]);
    r.push_back(f::media(conservados));
  }
  return r;
}

// Averages the monthly shares weighted by demand: 100 at a share of 0.5 and 300 at 0.3 give (50 +
// 90) / 400 = 0.35.
Reparto CalculoISO52016::determinaRepartoDemandaAnual(const std::vector<Reparto>& reparto, const Mensual& demanda) const {
  const bool residencial = esResidencial();
  double total = 0.0;
  // Months with negative demand, and July to September in homes, are left out of the total. The
  // loop below must skip the same months, or the shares would no longer add up.
  for (std::size_t m = 0; m < demanda.size(); ++m)
    if (demanda[m] > 0.0 && !(residencial && esVeranoResidencial(m))) total += demanda[m];
  Reparto acumulado;
  for (std::size_t m = 0; m < reparto.size() && m < demanda.size(); ++m) {
    // A month with demand 0 is not skipped: it adds nothing but creates the keys. The map comes
    // back empty only if every month is skipped or has no shares.
    if (demanda[m] < 0.0 || (residencial && esVeranoResidencial(m))) continue;
    for (const auto& [clave, parte] : reparto[m]) acumulado[clave] += parte * demanda[m];
  }
  for (auto& [clave, valor] : acumulado) valor = total != 0.0 ? valor / total : 0.0;
  return acumulado;
}

}  // namespace interfazTesk::iso52016
