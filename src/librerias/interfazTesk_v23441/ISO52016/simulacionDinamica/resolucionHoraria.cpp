// The hourly loop of CalculoISO52016h: node numbering, the matrices per ventilation coefficient, the
// right-hand side, the thermostat's power search and the year's needs.
//
// The node balance is linear in the delivered power, so each matrix keeps the node response to one
// watt of heating and of cooling: an hour costs one product of the inverse with the free-floating
// right-hand side, and every trial or exact power is that solution plus the power times a response.

#include <cmath>
#include <string>
#include <utility>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/CalculoISO52016h.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/MatA.h"

namespace interfazTesk::iso52016 {

using comun::ErrorComplemento;

namespace {

// A cooling setpoint above this value switches cooling off for the hour; exactly 995 still leaves
// it on.
constexpr double consignaRefrigeracionApagada = 995.0;
// Hours between two moves of the progress bar: 720 is 30 days, so 8760 steps give 13 moves, the
// last one covering a shorter stretch.
constexpr int pasosEntreAvances = 720;

[[noreturn]] void falla(const std::string& mensaje) { throw ErrorComplemento("Cálculo horario: " + mensaje); }

template <class Lista>
void exigeLongitud(const Lista& lista, std::size_t necesario, const std::string& nombre) {
  // Only a minimum is required: longer lists pass and their surplus values are not looked at.
  if (lista.size() < necesario)
    falla(nombre + " tiene " + std::to_string(lista.size()) + " valores; se necesitan " + std::to_string(necesario));
}

}  // namespace

// Node 0 is the indoor air, so the count starts at 1 and PlnSum[e] holds the nodes of the elements
// before e. Pln {5, 2} gives PlnSum {0, 5} and Rn 8: element 1 owns nodes 6 and 7. In general an
// element runs from PlnSum[e] + 1, its outer side, to PlnSum[e] + Pln[e], its indoor surface.
std::pair<int, std::vector<int>> CalculoISO52016h::getRango(const std::vector<int>& Pln) {
  std::vector<int> PlnSum;
  PlnSum.reserve(Pln.size());
  int Rn = 1;
  for (const int n : Pln) {
    PlnSum.push_back(Rn - 1);
    Rn += n;
  }
  return {Rn, std::move(PlnSum)};
}

// The registry is searched by H_ve alone, with exact equality. The other inputs are not part of
// the key, so matrices of another building must be out of the registry before this is called;
// preparaSistemas resets it for that reason.
std::shared_ptr<MatA> CalculoISO52016h::getMatA(double H_ve) {
  if (auto m = MatA::objects().get<MatA>(
          [H_ve](const modelosBase::Model& o) { return static_cast<const MatA&>(o).H_ve.numero() == H_ve; }))
    return m;
  return MatA::crear({.C_int = C_int,
                      .Dtime = Dtime,
                      .H_tb = H_tb,
                      .H_ve = H_ve,
                      .h_ri_eli_mn = h_ri_eli_mn,
                      .R_gr_ve = R_gr_ve,
                      .Eln = Eln,
                      .Pln = Pln,
                      .PlnSum = PlnSum,
                      .A_eli = A_eli,
                      .h_ci_eli = h_ci_eli,
                      .h_ri_eli = h_ri_eli,
                      .h_ce_eli = h_ce_eli,
                      .h_re_eli = h_re_eli,
                      .Type_eli = Type_eli,
                      .kappa_pli_eli = kappa_pli_eli,
                      .h_pli_eli = h_pli_eli,
                      .Cn = Rn});
}

// Magnus formula over water, in Pa for a temperature in °C: 20 gives 611.2 · exp(352.4 / 263.12),
// about 2333 Pa.
double CalculoISO52016h::presionSaturacionInterior(double temperaturaInterior) {
  const double a = 17.62 * temperaturaInterior;
  const double b = 243.12 + temperaturaInterior;
  if (b == 0.0) throw ErrorComplemento("Presión de saturación: división por cero a -243.12 °C");
  const double r = 611.2 * std::exp(a / b);
  // Just below -243.12 °C the exponent is large and positive and the exponential overflows; a NaN
  // temperature also ends here.
  if (!std::isfinite(r))
    throw ErrorComplemento("Presión de saturación fuera de rango a " +
                           comun::formato::textoFlotante(temperaturaInterior) + " °C");
  return r;
}

// Kilograms of vapour per kilogram of dry air. Relative humidity comes as a percentage and both
// pressures must share a unit: 50 %, 2333 Pa and 101325 Pa give 0.622 · 1166.5 / 100158.5, about
// 0.0072.
double CalculoISO52016h::humedadAbsoluta(double humedadRelativa, double pSat, double presionAtmosferica) {
  const double f = humedadRelativa / 100.0;
  const double numerador = (0.622 * f) * pSat;
  const double denominador = presionAtmosferica - f * pSat;
  if (denominador == 0.0) throw ErrorComplemento("Humedad absoluta: la presión de vapor iguala la atmosférica");
  return numerador / denominador;
}

// Solar power in watts through all the windows. The type is tested before modificacionTauSol is
// read, because compruebaEntradas guarantees its rows only for "W" elements.
double CalculoISO52016h::solarVentanas(int paso) const {
  double phiSol = 0.0;
  for (int e = 0; e < Eln; ++e)
    if (TypeSub_eli[e] == "W")
      phiSol += tau_sol_eli[e] * A_eli[e] * tablaRadiacionIncidente[e][paso] * modificacionTauSol[e][paso];
  return phiSol;
}

// Fills the right-hand side in the node order of getRango. The air row is a balance in watts for
// the whole zone, while the element rows are per square metre of surface; the stored-heat terms
// use the temperatures of the previous hour.
void CalculoISO52016h::generaVecB(const Hora& hora, const Eigen::VectorXd& previas, Eigen::VectorXd& b) const {
  const double te = hora.temperaturaExterior;
  const double phiInt = hora.cargasInternas;
  const double phiSol = solarVentanas(hora.paso);
  b[0] = H_tb * te + hora.H_ve * te + f_int_c * phiInt + f_sol_c * phiSol + (C_int / Dtime) * previas[0];
  // The part of the gains that does not go to the air is spread evenly over the whole indoor area,
  // in W/m².
  const double interior = ((1.0 - f_int_c) * phiInt + (1.0 - f_sol_c) * phiSol) / A_eli_tot;
  int n = 0;
  for (int e = 0; e < Eln; ++e) {
    const double irradiancia = tablaRadiacionIncidente[e][hora.paso];
    const int ultimo = Pln[e] - 1;
    for (int p = 0; p <= ultimo; ++p) {
      // Incremented before use, so that the first layer lands on node 1 and row 0 stays with the
      // air.
      ++n;
      double v = a_sol_pli_eli[p][e] * irradiancia + (kappa_pli_eli[p][e] / Dtime) * previas[n];
      // The indoor side is tested first, so an element with a single node receives the indoor
      // gains and no outdoor term.
      if (p == ultimo) {
        v += interior;
      } else if (p == 0) {
        // Outdoor elements gain from the air temperature and lose the extra radiation to the sky;
        // ground elements follow the month's virtual ground temperature, with month 1 at index 0.
        // Other types get no boundary term here.
        if (Type_eli[e] == "EXT")
          v += (h_ce_eli[e] + h_re_eli[e]) * te - F_sk_eli[e] * h_re_eli[e] * Delta_Theta_er;
        else if (Type_eli[e] == "GR")
          v += (1.0 / R_gr_ve) * Theta_gr_ve[hora.mes - 1];
      }
      b[n] = v;
    }
  }
}

// Right-hand side of one watt delivered: the convective fraction goes to the air and the rest to
// the indoor surfaces per square metre. With 0.6 and 200 m², the air gets 0.6 and each surface
// node 0.4 / 200 = 0.002.
Eigen::VectorXd CalculoISO52016h::vectorPotencia(double fraccionConvectiva) const {
  Eigen::VectorXd u = Eigen::VectorXd::Zero(Rn);
  u[0] = fraccionConvectiva;
  for (int e = 0; e < Eln; ++e) u[PlnSum[e] + Pln[e]] = (1.0 - fraccionConvectiva) / A_eli_tot;
  return u;
}

// Area-weighted mean of the indoor surface nodes. Being linear, it can be applied separately to
// the free solution and to a one-watt response, which resuelveHora relies on.
double CalculoISO52016h::radianteMedia(const Eigen::VectorXd& t) const {
  double suma = 0.0;
  for (int e = 0; e < Eln; ++e) suma += A_eli[e] * t[PlnSum[e] + Pln[e]];
  return suma / A_eli_tot;
}

// Any text other than these two selects the operative temperature, the mean of air and radiant.
double CalculoISO52016h::temperaturaControlada(double aire, double radiante) const {
  if (controlTermostato == "Temperatura ambiente") return aire;
  if (controlTermostato == "Temperatura radiante") return radiante;
  return 0.5 * aire + 0.5 * radiante;
}

// Finds or builds the matrix and one-watt responses for a ventilation coefficient. Rn, PlnSum and
// the building data must already be set, since both the matrix and vectorPotencia are sized from
// them.
const CalculoISO52016h::Sistema& CalculoISO52016h::sistema(double H_ve) {
  for (const auto& s : sistemas_)
    if (s.matriz->H_ve.numero() == H_ve) return s;
  Sistema s;
  s.matriz = getMatA(H_ve);
  s.respuestaCalefaccion = s.matriz->inversa * vectorPotencia(f_H_c);
  s.respuestaRefrigeracion = s.matriz->inversa * vectorPotencia(f_C_c);
  // Keeping the air and radiant parts as scalars lets a trial power cost two multiplications
  // instead of a whole temperature vector.
  s.aireCalefaccion = s.respuestaCalefaccion[0];
  s.radianteCalefaccion = radianteMedia(s.respuestaCalefaccion);
  s.aireRefrigeracion = s.respuestaRefrigeracion[0];
  s.radianteRefrigeracion = radianteMedia(s.respuestaRefrigeracion);
  sistemas_.push_back(std::move(s));
  return sistemas_.back();
}

// Solves one hour: first the free-floating state, then one trial at maximum power per active
// system, and finally the power that brings the controlled temperature to its setpoint, capped at
// that maximum. The chosen node temperatures are left in `temperaturas` and r.columna tells which
// column describes them.
CalculoISO52016h::ResultadoHora CalculoISO52016h::resuelveHora(const Hora& hora, const Eigen::VectorXd& previas,
                                                               Eigen::VectorXd& temperaturas) {
  const Sistema& s = sistema(hora.H_ve);
  vecB_.resize(Rn);
  libre_.resize(Rn);
  generaVecB(hora, previas, vecB_);
  libre_.noalias() = s.matriz->inversa * vecB_;

  const double TH = hora.consignaCalefaccion, TC = hora.consignaRefrigeracion;
  // A heating setpoint of zero or less means heating is off; a system with zero capacity counts as
  // off too.
  const double phiHmax = TH <= 0.0 ? 0.0 : Phi_H_nd_max;
  const double phiCmax = TC > consignaRefrigeracionApagada ? 0.0 : Phi_C_nd_max;
  const bool calefaccion = phiHmax != 0.0, refrigeracion = phiCmax != 0.0;

  ResultadoHora r;
  std::array<double, 3> controlada{};
  // Stores one state. Column 0 is the free-floating one; the controlled value is kept apart
  // because the thermostat may follow air, radiant or operative temperature.
  const auto columna = [&](int k, double aire, double radiante) {
    r.aire[k] = aire;
    r.radiante[k] = radiante;
    r.operativa[k] = 0.5 * aire + 0.5 * radiante;
    controlada[k] = temperaturaControlada(aire, radiante);
  };
  const double aire0 = libre_[0], radiante0 = radianteMedia(libre_);
  columna(0, aire0, radiante0);
  // Trial columns are numbered as they appear: with both systems heating is 1 and cooling 2, while
  // cooling alone takes 1.
  int n = 1, iH = 0, iC = 0;
  if (calefaccion) {
    iH = n++;
    columna(iH, aire0 + phiHmax * s.aireCalefaccion, radiante0 + phiHmax * s.radianteCalefaccion);
  }
  if (refrigeracion) {
    iC = n++;
    columna(iC, aire0 + phiCmax * s.aireRefrigeracion, radiante0 + phiCmax * s.radianteRefrigeracion);
  }
  r.ensayos = n;

  // The exact or maximum power of one system, with its response.
  const auto entrega = [&](double phiMax, int iMax, double consigna, const Eigen::VectorXd& respuesta, double aireR,
                           double radianteR) {
    // Linear interpolation between no power and maximum power: 17 °C free, 27 °C at 5000 W and a
    // setpoint of 20 °C give 5000 · 3 / 10 = 1500 W. If the maximum does not move the controlled
    // temperature, the power is 0 instead of a division by zero.
    const double diferencia = controlada[iMax] - controlada[0];
    const double phiX = diferencia != 0.0 ? phiMax * (consigna - controlada[0]) / diferencia : 0.0;
    // Cooling power is negative, so beyond the maximum means a lower number there and a higher one
    // for heating.
    const bool excede = phiMax > 0.0 ? phiX > phiMax : phiX < phiMax;
    const double phi = excede ? phiMax : phiX;
    r.potencia = {phi, false};
    temperaturas.noalias() = libre_ + phi * respuesta;
    if (excede) {
      // At the cap the trial column already holds the right temperatures; otherwise column 0 is
      // overwritten with the state at the exact power.
      r.columna = iMax;
    } else {
      r.columna = 0;
      columna(0, aire0 + phiX * aireR, radiante0 + phiX * radianteR);
    }
  };
  // The free-floating temperature decides, with heating tested first. At a setpoint or between
  // both, no power is delivered and the free solution stands.
  if (n >= 2 && calefaccion && controlada[0] < TH) {
    entrega(Phi_H_nd_max, iH, TH, s.respuestaCalefaccion, s.aireCalefaccion, s.radianteCalefaccion);
  } else if (n >= 2 && refrigeracion && controlada[0] > TC) {
    entrega(Phi_C_nd_max, iC, TC, s.respuestaRefrigeracion, s.aireRefrigeracion, s.radianteRefrigeracion);
  } else {
    r.potencia = {};
    r.columna = 0;
    temperaturas = libre_;
  }
  return r;
}

// Checks the sizes and divisors that the hourly loop relies on, as the loop indexes the lists
// without testing them again.
void CalculoISO52016h::compruebaEntradas() const {
  // The initialisation days must fit within the run: 15 days need at least 360 steps.
  if (ultimoPaso < 0 || numeroDiasInicializacion < 0 || numeroDiasInicializacion * 24 > ultimoPaso)
    falla("ultimoPaso " + std::to_string(ultimoPaso) + " no cubre los " + std::to_string(numeroDiasInicializacion) +
          " días de inicialización");
  if (Dtime == 0.0) falla("Dtime es 0");
  if (A_use == 0.0) falla("A_use es 0");
  if (A_eli_tot == 0.0) falla("A_eli_tot es 0 (sin elementos o con áreas que suman 0)");
  const auto n = static_cast<std::size_t>(Eln);
  exigeLongitud(TypeSub_eli, n, "TypeSub_eli");
  exigeLongitud(Type_eli, n, "Type_eli");
  exigeLongitud(Pln, n, "Pln");
  exigeLongitud(A_eli, n, "A_eli");
  exigeLongitud(tau_sol_eli, n, "tau_sol_eli");
  exigeLongitud(h_ce_eli, n, "h_ce_eli");
  exigeLongitud(h_re_eli, n, "h_re_eli");
  exigeLongitud(F_sk_eli, n, "F_sk_eli");
  bool terreno = false;
  for (std::size_t e = 0; e < n; ++e) {
    // These two tables are indexed by layer and then by element, so only the layers that some
    // element reaches are checked.
    for (int p = 0; p < Pln[e]; ++p) {
      exigeLongitud(a_sol_pli_eli[p], n, "a_sol_pli_eli");
      exigeLongitud(kappa_pli_eli[p], n, "kappa_pli_eli");
    }
    // Ground data are demanded just where generaVecB reads them: a ground element with one node
    // never reaches the ground term.
    terreno = terreno || (Type_eli[e] == "GR" && Pln[e] > 1);
  }
  if (terreno) {
    if (R_gr_ve == 0.0) falla("R_gr_ve es 0 con un elemento en contacto con el terreno");
    exigeLongitud(Theta_gr_ve, 12, "Theta_gr_ve");
  }
  const auto pasos = static_cast<std::size_t>(ultimoPaso);
  exigeLongitud(cargasInternas, pasos, "cargasInternas");
  exigeLongitud(hVE, pasos, "hVE");
  exigeLongitud(termostatos, pasos, "termostatos");
  if (tablaClimData.filas() < pasos)
    falla("tablaClimData tiene " + std::to_string(tablaClimData.filas()) + " filas; se necesitan " +
          std::to_string(pasos));
  // Column 5, the outdoor temperature, is the highest one the loop reads.
  if (pasos > 0 && tablaClimData.columnas() <= 5)
    falla("tablaClimData tiene " + std::to_string(tablaClimData.columnas()) + " columnas");
  for (std::size_t i = 0; i < pasos; ++i) {
    const double mes = tablaClimData(i, 2);
    // Written as a negation so that a NaN month fails as well; the month later indexes
    // Theta_gr_ve.
    if (!(mes >= 1.0 && mes <= 12.0 && mes == std::floor(mes)))
      falla("tablaClimData, fila " + std::to_string(i) + ": mes " + comun::formato::textoFlotante(mes));
  }
  exigeLongitud(tablaRadiacionIncidente, n, "tablaRadiacionIncidente");
  for (std::size_t e = 0; e < n; ++e)
    exigeLongitud(tablaRadiacionIncidente[e], pasos, "tablaRadiacionIncidente del elemento " + std::to_string(e));
  for (std::size_t e = 0; e < n; ++e)
    if (TypeSub_eli[e] == "W") {
      exigeLongitud(modificacionTauSol, e + 1, "modificacionTauSol");
      exigeLongitud(modificacionTauSol[e], pasos, "modificacionTauSol del elemento " + std::to_string(e));
    }
}

// Empties the registry and the responses together, since both are looked up by H_ve alone, then
// builds a system for each coefficient of the run before the hours start.
void CalculoISO52016h::preparaSistemas() {
  MatA::objects().reset();
  sistemas_.clear();
  for (int i = 0; i < ultimoPaso; ++i) sistema(hVE[i]);
}

// Returns true when the results came from the cache and false when they were calculated; invalid
// input throws.
bool CalculoISO52016h::calcula(comun::BarraProgreso* barraProgreso) {
  try {
    if (recuperaCache()) return true;
  } catch (const std::exception&) {
    // an unusable cache is a miss
  }
  // Until the year ends, the object holds no result: a refused or failed run leaves none of an earlier one.
  salidaCalculo.clear();
  ddaBrutaCal.reset();
  ddaBrutaRef.reset();
  // Clears the rows on leaving by an exception, so a run broken halfway leaves no partial year.
  // Only a finished run sets the flag.
  struct SinResultado {
    std::vector<FilaResultado>& filas;
    bool terminado = false;
    ~SinResultado() {
      if (!terminado) filas.clear();
    }
  } sinResultado{salidaCalculo};
  // Must come first: the matrices and the vectors below are sized with Rn.
  std::tie(Rn, PlnSum) = getRango(Pln);
  compruebaEntradas();
  preparaSistemas();

  salidaCalculo.reserve(ultimoPaso);
  // Every node starts at 20 °C; the initialisation days, left out of the totals, let the effect of
  // this guess fade.
  Eigen::VectorXd previas = Eigen::VectorXd::Constant(Rn, 20.0), actuales(Rn);
  vecB_.resize(Rn);
  libre_.resize(Rn);
  // The caller's share over the moves the run makes, so that the bar never passes it.
  const int movimientos = (ultimoPaso + pasosEntreAvances - 1) / pasosEntreAvances;
  for (int i = 0; i < ultimoPaso; ++i) {
    if (barraProgreso && i % pasosEntreAvances == 0)
      barraProgreso->Update(
          static_cast<int>(barraProgreso->GetValue() + barraProgreso->incremento.value_or(0.0) / movimientos));
    const auto [consignaCalefaccion, consignaRefrigeracion] = termostatos[i];
    const Hora hora{.paso = i,
                    .mes = static_cast<int>(tablaClimData(i, 2)),
                    .temperaturaExterior = tablaClimData(i, 5),
                    .cargasInternas = cargasInternas[i],
                    .H_ve = hVE[i],
                    .consignaCalefaccion = consignaCalefaccion,
                    .consignaRefrigeracion = consignaRefrigeracion};
    const ResultadoHora r = resuelveHora(hora, previas, actuales);
    // The temperatures just solved become the previous ones, and the old vector is reused as the
    // next output without copying.
    std::swap(previas, actuales);
    FilaResultado fila{.paso = i + 1,
                       .calculado = true,
                       .potencia = r.potencia,
                       .temperaturaOperativa = r.operativa[r.columna],
                       .temperaturaAire = r.aire[r.columna],
                       .temperaturaRadiante = r.radiante[r.columna]};
    fila.presionSaturacion = presionSaturacionInterior(fila.temperaturaAire);
    fila.humedadMinima = humedadAbsoluta(humedadRelativaMinima, fila.presionSaturacion, presionAtmosferica);
    fila.humedadMaxima = humedadAbsoluta(humedadRelativaMaxima, fila.presionSaturacion, presionAtmosferica);
    salidaCalculo.push_back(fila);
  }

  double calefaccion = 0.0, refrigeracion = 0.0;
  // Rows of the initialisation days stay in the output but do not count towards the needs.
  for (std::size_t i = static_cast<std::size_t>(numeroDiasInicializacion) * 24; i < salidaCalculo.size(); ++i) {
    const double p = salidaCalculo[i].potencia.valor;
    if (p > 0.0) calefaccion += p;
    if (p < 0.0) refrigeracion += p;
  }
  // Each step lasts one hour, so the sum of watts is in Wh: 5,000,000 over 100 m² gives 50 kWh/m².
  // The cooling total keeps its negative sign.
  ddaBrutaCal = calefaccion / 1000.0 / A_use;
  ddaBrutaRef = refrigeracion / 1000.0 / A_use;
  // Set before the cache is written, so that a failure there does not discard the rows.
  sinResultado.terminado = true;
  try {
    generaCache();
  } catch (const std::exception&) {
    // the results stand without a cache file
  }
  return false;
}

}  // namespace interfazTesk::iso52016
