/*
 * Works out the terms of a monthly heating and cooling balance as free functions that keep nothing
 * between calls, so the caller carries each result to the next step. Envelope and air flows give
 * W/K coefficients, these and the thermal capacity give the time constant, and that gives the
 * utilisation exponent. Coefficients with temperatures, and solar areas or powers with the
 * climate, become MJ per month; their ratio selects the utilisation factor. The set-back functions
 * form a second chain: two dimensionless drops, the time to reach the reduced set point, the mean
 * drop, then the reduction factor. Monthly lists are mostly cut to the shortest input.
 */
#include "sustitutoCalculo/funcionesCalculoISO52016.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "comun/ErrorComplemento.h"
#include "comun/traduccion.h"

namespace externos::funcionesCalculoISO52016 {

namespace {

constexpr double kDensidadAire = 1.204;  // kg/m³
constexpr double kCalorAire = 1006.0;    // J/(kg·K)
constexpr double kA0 = 1.0, kTau0 = 15.0;
constexpr double kHorasSemana = 168.0;
constexpr double kRseCielo = 0.04;          // m²·K/W
constexpr double kHrCielo = 5.0 * 0.9;      // W/(m²·K)
constexpr double kSaltoCielo = 11.0;        // K

// Callers must keep m below 12, as the index is unchecked. One watt held through January gives 31
// × 86400 s = 2.6784 MJ.
double segundosMes(std::size_t m) { return kDiasMes[m] * 24.0 * 3600.0; }

Mensual doce(double valor) { return Mensual(12, valor); }

// H·(θi − θe)·t of each month, MJ; the lists are walked together up to the shortest.
Mensual transferencia(const Mensual& h, const Mensual& ti, const Mensual& te) {
  // Counting kDiasMes among the sizes keeps segundosMes in range even if all three lists are
  // longer than a year.
  const std::size_t n = std::min({h.size(), ti.size(), te.size(), kDiasMes.size()});
  Mensual q(n);
  // Negative when the outside is warmer than the set point. 100 W/K over 20 − 10 K in January is
  // 1000 W, or 2678.4 MJ.
  for (std::size_t m = 0; m < n; ++m) q[m] = h[m] * (ti[m] - te[m]) * segundosMes(m) / 1e6;
  return q;
}

Mensual potenciaAEnergia(const Mensual& potencia) {
  const std::size_t n = std::min(potencia.size(), kDiasMes.size());
  Mensual q(n);
  for (std::size_t m = 0; m < n; ++m) q[m] = potencia[m] * segundosMes(m) / 1e6;
  return q;
}

// Adds (A_sol·I − Φ_r)·t of each month to `suma`.
void solar(const Mensual& area, const Mensual& irradiancia, double flujoCielo, Mensual& suma) {
  // The sky loss is taken off every month walked, so a month with little sun can lower the sum.
  // Months beyond the shorter list keep their earlier value, without sun or sky loss.
  for (std::size_t m = 0; m < suma.size() && m < area.size() && m < irradiancia.size(); ++m)
    suma[m] += (area[m] * irradiancia[m] - flujoCielo) * segundosMes(m) / 1e6;
}

// The second test drops floors over outside air, which touch "aire" but have no sky above them.
bool recibeSol(const CerramientoCalculo& c) { return c.enContactoCon == "aire" && c.claveSolar != "Suelo"; }

double acotar(double x) { return std::clamp(x, 0.0, 1.0); }

}  // namespace

// The temperature lists are unnamed because they are not read; twelve equal months come back even
// if they are empty.
Mensual getCoeficientesTransferenciaCalorPorTransmisionHuecos(const EnvolventeCalculo& p, const Mensual&, const Mensual&) {
  double h = 0.0;
  for (const HuecoCalculo& w : p.huecos) h += w.U * w.superficie;
  return doce(h);
}

Mensual getCoeficientesTransferenciaCalorPorTransmisionCerramientos(const EnvolventeCalculo& p, std::string_view clase,
                                                                    const Mensual&, const Mensual&) {
  double h = 0.0;
  // Types are compared exactly; a class that no element carries gives twelve zeros, not an error.
  for (const CerramientoCalculo& c : p.cerramientos)
    if (c.tipo == clase) h += c.U * c.superficie;
  return doce(h);
}

Mensual getCoeficientesTransferenciaCalorPorPuentesTermicos(const EnvolventeCalculo& p) {
  return doce(std::accumulate(p.puentes.begin(), p.puentes.end(), 0.0));
}

double getHve(const std::vector<double>& caudales, const std::vector<double>& factores) {
  if (caudales.size() != factores.size())
    throw comun::ErrorComplemento(comun::traducidoCon("Transferencia por ventilación: {} caudales y {} factores de ajuste",
                                                      {std::to_string(caudales.size()), std::to_string(factores.size())}));
  double suma = 0.0;
  // The factors weight the flows before the conversion to W/K: 0.05 m³/s at factor 1 gives 1.204 ×
  // 1006 × 0.05 ≈ 60.6 W/K.
  for (std::size_t i = 0; i < caudales.size(); ++i) suma += caudales[i] * factores[i];
  return kDensidadAire * kCalorAire * suma;
}

double getCapacidadCalorificaInterna(double superficie, std::string_view clase) {
  const std::pair<std::string_view, double> clases[] = {
      {"Muy ligero", 80000.0}, {"Ligero", 110000.0}, {"Medio", 165000.0}, {"Pesado", 260000.0}, {"Muy pesado", 370000.0}};
  // The name must match exactly, capitals included. 100 m² of "Medio" gives 16 500 000 J/K.
  for (const auto& [nombre, capacidad] : clases)
    if (nombre == clase) return capacidad * superficie;
  throw comun::ErrorComplemento(
      comun::traducidoCon("Capacidad calorífica interna: clase de construcción desconocida «{}»", {clase}));
}

Mensual getConstanteTiempoEdificio(double cm, const Mensual& hTradj, const Mensual& hVeadj) {
  const std::size_t n = std::min(hTradj.size(), hVeadj.size());
  Mensual tau(n);
  for (std::size_t m = 0; m < n; ++m) {
    const double h = hTradj[m] + hVeadj[m];
    // Written as a negation so that NaN is refused too; h <= 0.0 would let it through.
    if (!(h > 0.0))
      throw comun::ErrorComplemento(comun::traducidoCon(
          "Constante de tiempo del edificio: el coeficiente de transferencia del mes {} no es mayor que 0",
          {std::to_string(m + 1)}));
    // Dividing by 3600 turns J/K into Wh/K, so the result is in hours: 16 500 000 J/K with 150 W/K
    // gives about 30.6 h.
    tau[m] = cm / 3600.0 / h;
  }
  return tau;
}

Mensual getAlfaH(const Mensual& tau) {
  Mensual a(tau.size());
  // A time constant of 30 h gives 1 + 30/15 = 3; heavier or better insulated buildings get a
  // larger exponent and use more of their gains.
  for (std::size_t m = 0; m < tau.size(); ++m) a[m] = kA0 + tau[m] / kTau0;
  return a;
}

Mensual getAlfaC(const Mensual& tau) { return getAlfaH(tau); }

double getGammaHCalefaccion(double ganancias, double transferencia) {
  // Handled apart because 0/0 would be NaN, which passes every special case of the utilisation
  // functions and spoils the month.
  if (transferencia == 0.0) return ganancias == 0.0 ? 0.0 : std::numeric_limits<double>::infinity();
  return ganancias / transferencia;
}

double getGammaCRefrigeracion(double ganancias, double transferencia) { return getGammaHCalefaccion(ganancias, transferencia); }

double factorUtilizacionGanaciasCalefaccion(double gamma, double a) {
  // The special cases must come before the general formula, which would give NaN at infinity. For
  // a negative ratio, 1/γ makes the used gains equal the transfer, so their difference is 0.
  if (std::isinf(gamma)) return 0.0;
  if (gamma < 0.0) return 1.0 / gamma;
  if (gamma == 0.0) return 1.0;
  // At exactly 1 the formula is 0/0; a/(a + 1) is its limit there.
  if (gamma == 1.0) return a / (a + 1.0);
  // With γ = 0.5 and a = 3: (1 − 0.125) / (1 − 0.0625) ≈ 0.933.
  return (1.0 - std::pow(gamma, a)) / (1.0 - std::pow(gamma, a + 1.0));
}

// Mirrors the heating factor: for positive γ it equals the heating value at 1/γ, so γ = 2 with a =
// 3 also gives about 0.933. Zero and negative ratios leave early, since the negative powers would
// give NaN or have no real value.
double factorUtilizacionGanaciasRefrigeracion(double gamma, double a) {
  if (std::isinf(gamma) || gamma <= 0.0) return 1.0;
  if (gamma == 1.0) return a / (a + 1.0);
  return (1.0 - std::pow(gamma, -a)) / (1.0 - std::pow(gamma, -(a + 1.0)));
}

Mensual getTransferenciaTotalDeCalorPorTransmision(const Mensual& htr, const Mensual& thetaIntSet, const Mensual& thetaExt) {
  return transferencia(htr, thetaIntSet, thetaExt);
}

Mensual getTransferenciaTotalDeCalorPorVentilacion(const Mensual& hVe, const Mensual& thetaIntSet, const Mensual& thetaExt) {
  return transferencia(hVe, thetaIntSet, thetaExt);
}

double getFlujoRadiacionCielo(double factorCielo, double Uc, double Ac) {
  // A wall with sky factor 0.5, U = 0.6 and 10 m² loses 0.5 × 0.04 × 0.6 × 10 × 4.5 × 11 = 5.94 W.
  return factorCielo * kRseCielo * Uc * Ac * kHrCielo * kSaltoCielo;
}

namespace {

// The climate's irradiation on an element's orientation; an orientation the climate has not (a window
// in a party wall has none) is an error naming the element and its orientation.
Mensual radiacionDe(const RadiacionPorOrientacion& clima, const char* clase, const std::string& nombre,
                    const std::string& orientacion) {
  try {
    return clima(orientacion);
  } catch (const comun::ErrorComplemento& e) {
    // The climate's own message stays at the end; exceptions of other types pass through
    // unchanged.
    throw comun::ErrorComplemento(std::string(clase) + " «" + nombre + "», orientación «" + orientacion + "»: " + e.what());
  }
}

}  // namespace

Mensual getTransferenciaDeCalorPorGananciasSolaresElementosAcristalados(const EnvolventeCalculo& p,
                                                                         const RadiacionPorOrientacion& clima) {
  Mensual q = doce(0.0);
  for (const HuecoCalculo& w : p.huecos)
    solar(w.aSol, radiacionDe(clima, "Hueco", w.nombre, w.orientacion),
          getFlujoRadiacionCielo(w.factorCielo, w.U, w.superficie), q);
  return q;
}

std::map<std::string, Mensual> getTransferenciaDeCalorPorGananciasSolaresPorTipoElementosOpacos(
    const EnvolventeCalculo& p, const RadiacionPorOrientacion& clima) {
  std::map<std::string, Mensual> r;
  // The four keys are set beforehand, so a class without sunlit elements reads as zeros rather
  // than being absent.
  for (const char* clase : {"Fachada", "Cubierta", "Partición Interior", "Suelo"}) r[clase] = doce(0.0);
  // The count test keeps r[c.tipo] from adding a fifth key: an element of another type is left out
  // here.
  for (const CerramientoCalculo& c : p.cerramientos)
    if (recibeSol(c) && r.count(c.tipo))
      solar(doce(c.areaSolar), radiacionDe(clima, "Cerramiento", c.nombre, c.claveSolar),
            getFlujoRadiacionCielo(c.factorCielo, c.U, c.superficie), r[c.tipo]);
  return r;
}

Mensual getTransferenciaDeCalorPorGananciasSolaresElementosOpacos(const EnvolventeCalculo& p,
                                                                  const RadiacionPorOrientacion& clima) {
  Mensual q = doce(0.0);
  // No filter by type here, so this total equals the sum of the four classes only when every
  // sunlit element belongs to one of them.
  for (const CerramientoCalculo& c : p.cerramientos)
    if (recibeSol(c))
      solar(doce(c.areaSolar), radiacionDe(clima, "Cerramiento", c.nombre, c.claveSolar),
            getFlujoRadiacionCielo(c.factorCielo, c.U, c.superficie), q);
  return q;
}

Mensual getTransferenciaDeCalorPorOcupacionSensible(const Mensual& potencia) { return potenciaAEnergia(potencia); }

Mensual getTransferenciaDeCalorPorIluminacion(const Mensual& potencia) { return potenciaAEnergia(potencia); }

Mensual reduccionDelSaltoTermicoAdimensionalConsignaReducida(const Mensual& consigna, const Mensual& reducida,
                                                             const Mensual& exterior) {
  const std::size_t n = std::min({consigna.size(), reducida.size(), exterior.size()});
  Mensual r(n);
  for (std::size_t m = 0; m < n; ++m) {
    const double salto = consigna[m] - exterior[m];
    // 20 °C set back to 17 °C with 10 °C outside gives 3/10 = 0.3. A reduced set point above the
    // normal one is clamped to 0, one below the outside temperature to 1.
    r[m] = salto > 0.0 ? acotar((consigna[m] - reducida[m]) / salto) : 0.0;
  }
  return r;
}

Mensual reduccionDelSaltoTermicoAdimensionalLibreOscilacion(const Mensual& consigna, const Mensual& gammas,
                                                            const Mensual& exterior) {
  const std::size_t n = std::min({consigna.size(), gammas.size(), exterior.size()});
  Mensual r(n);
  // Gains covering 40 % of the losses (γ = 0.4) leave a free drop of 0.6; γ of 1 or more, infinity
  // included, leaves none.
  for (std::size_t m = 0; m < n; ++m) r[m] = consigna[m] - exterior[m] > 0.0 ? acotar(1.0 - gammas[m]) : 0.0;
  return r;
}

Mensual tiempoRelativoAdimensionalHastaAlcanzarTemperaturaReducida(const Mensual& reducido, const Mensual& libre,
                                                                   const Mensual& tau, double t) {
  const std::size_t n = std::min({reducido.size(), libre.size(), tau.size()});
  Mensual f(n);
  for (std::size_t m = 0; m < n; ++m) {
    // The order of the tests protects the last branch: there t is positive and reducido/libre lies
    // between 0 and 1, so the logarithm is finite and negative. With 0.3, 0.6, τ = 30 h and t = 60
    // h, the fall takes 30 × ln 2 ≈ 20.8 h, a share of 0.347.
    if (t <= 0.0 || reducido[m] <= 0.0)
      f[m] = 0.0;
    else if (libre[m] <= reducido[m])
      f[m] = 1.0;
    else
      f[m] = std::min(1.0, -tau[m] * std::log(1.0 - reducido[m] / libre[m]) / t);
  }
  return f;
}

Mensual reduccionDelSaltoTermicoAdimensionalDuranteElPeriodoReducido(const Mensual& fHRedLow, const Mensual& libre,
                                                                     const Mensual& reducido, double t,
                                                                     const Mensual& tau) {
  const std::size_t n = std::min({fHRedLow.size(), libre.size(), reducido.size(), tau.size()});
  Mensual r(n);
  for (std::size_t m = 0; m < n; ++m) {
    if (t <= 0.0) {
      r[m] = 0.0;
      continue;
    }
    const double tr = fHRedLow[m] * t;
    // Integral of libre × (1 − e^(−x/τ)) over the first tr hours; with τ of 0 the drop is
    // immediate. Continuing the 60 h example: 0.6 × (20.8 − 15) ≈ 3.5, plus 39.2 h × 0.3 ≈ 11.8,
    // over 60 h gives about 0.254.
    const double caida = tau[m] > 0.0 ? libre[m] * (tr - tau[m] * (1.0 - std::exp(-tr / tau[m]))) : libre[m] * tr;
    r[m] = (caida + (t - tr) * reducido[m]) / t;
  }
  return r;
}

Mensual factorReductor(const Mensual& duracion, const Mensual& veces, const Mensual& salto) {
  const std::size_t n = std::min({duracion.size(), veces.size(), salto.size()});
  Mensual f(n);
  // A 60 h set-back once a week with that mean drop gives 1 − 60/168 × 0.254 ≈ 0.91. Unlike the
  // cooling factor below, the result is not held at 0.
  for (std::size_t m = 0; m < n; ++m) f[m] = 1.0 - duracion[m] * veces[m] / kHorasSemana * salto[m];
  return f;
}

double coeficienteReductorFrioIntermitencia(double duracion, double veces) {
  // A 48 h weekend without cooling gives 1 − 48/168 ≈ 0.71.
  return std::max(0.0, 1.0 - duracion * veces / kHorasSemana);
}

double tokWh(double MJ) { return MJ / 3.6; }

double media(std::span<const double> valores) {
  if (valores.empty()) return 0.0;
  return std::accumulate(valores.begin(), valores.end(), 0.0) / static_cast<double>(valores.size());
}

double determinacionFraccionHorasEnConsignaCalefaccion(std::span<const double> valores) {
  if (valores.empty()) return 0.0;
  const auto encendidas = std::count_if(valores.begin(), valores.end(), [](double v) { return v > 0.0; });
  return static_cast<double>(encendidas) / static_cast<double>(valores.size());
}

double determinacionFraccionDiasEnConsignaRefrigeracion(std::span<const double> valores) {
  // Integer division ignores a trailing part of a day, and fewer than 24 values count as no day.
  const std::size_t dias = valores.size() / 24;
  if (dias == 0) return 0.0;
  std::size_t conFrio = 0;
  for (std::size_t d = 0; d < dias; ++d) {
    const auto dia = valores.subspan(d * 24, 24);
    // One hour below 99 is enough for the whole day to count.
    if (std::any_of(dia.begin(), dia.end(), [](double v) { return v < 99.0; })) ++conFrio;
  }
  return static_cast<double>(conFrio) / static_cast<double>(dias);
}

// The caller supplies rSe; the sky loss uses its own constant instead. 0.6 × 0.04 × 0.5 × 10 m²
// gives 0.12 m².
double getAreaSolarEfectivaElementoOpaco(double absortividadSolar, double rSe, double Uc, double Ac) {
  return absortividadSolar * rSe * Uc * Ac;
}

}  // namespace externos::funcionesCalculoISO52016
