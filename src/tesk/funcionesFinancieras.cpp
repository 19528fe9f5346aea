/*
 * Turns investments, lives, savings and maintenance into one cash flow per year and looks for the
 * discount rate that brings their sum to zero. tir adds up the maintenance, has flujosDeCaja build
 * the flows once, and then evaluates valorActual on them for each trial rate.
 */
#include "tesk/funcionesFinancieras.h"

#include <cmath>
#include <numeric>

#include "comun/ErrorComplemento.h"
#include "comun/limitesFisicos.h"
#include "comun/traduccion.h"

namespace tesk {

std::vector<double> flujosDeCaja(const std::vector<double>& inversiones, double mantenimiento,
                                 const std::vector<double>& vidasUtiles, double ahorro, double incremento) {
  if (inversiones.size() != vidasUtiles.size())
    throw comun::ErrorComplemento(comun::traducido("Cada medida necesita su inversión y su vida útil"));
  std::vector<long> vidas;
  long n = 0;
  for (const double vida : vidasUtiles) {
    // Written as a negated comparison so that a NaN, which fails every comparison, is rejected
    // too.
    if (!(vida >= comun::limites::kVidaUtilMinima) || vida > comun::limites::kVidaUtil)
      throw comun::ErrorComplemento(comun::traducido("La vida útil de una medida ha de estar entre 1 y 1000 años"));
    vidas.push_back(static_cast<long>(std::floor(vida)));
    n = std::max(n, vidas.back());
  }
  std::vector<double> flujos(static_cast<std::size_t>(n) + 1, 0.0);
  flujos[0] = -std::accumulate(inversiones.begin(), inversiones.end(), 0.0);
  for (long t = 1; t <= n; ++t) flujos[t] = ahorro * std::pow(1.0 + incremento, double(t - 1)) - mantenimiento;
  // A life equal to n adds nothing. With lives of 10 and 25 years, n is 25 and the first measure
  // is paid again in years 10 and 20. Lives are at least 1, so t always advances.
  for (std::size_t i = 0; i < vidas.size(); ++i)
    for (long t = vidas[i]; t < n; t += vidas[i]) flujos[t] -= inversiones[i];
  return flujos;
}

double valorActual(const std::vector<double>& flujos, double tasa) {
  // The divisor starts at 1, so year 0 is not discounted.
  double suma = 0.0, descuento = 1.0;
  for (const double flujo : flujos) {
    suma += flujo / descuento;
    descuento *= 1.0 + tasa;
  }
  return suma;
}

comun::Valor tir(const ArgumentosTir& a) {
  const double mantenimiento =
      std::accumulate(a.arrayCostesMantenimientoAnual.begin(), a.arrayCostesMantenimientoAnual.end(), 0.0);
  const auto flujos = flujosDeCaja(a.arrayInversionInicial, mantenimiento, a.arrayVidaUtil, a.ahorroEconomicoAnual,
                                   a.tasaIncrementoPrecioEnergia);
  // Walk ln(1 + r) from r = −0.99 to r = 100 and refine the first change of sign by halving.
  const double desde = std::log(0.01), hasta = std::log(101.0);
  // Each step is about 0.0023 in ln(1 + r), which makes the steps in r finer at low rates than at
  // high ones.
  constexpr int pasos = 4000;
  auto va = [&](double x) { return valorActual(flujos, std::expm1(x)); };
  double xa = desde, fa = va(xa);
  for (int i = 1; i <= pasos; ++i) {
    double xb = desde + (hasta - desde) * i / pasos;
    const double fb = va(xb);
    if (fa == 0.0) return comun::Valor(std::expm1(xa));
    // The second test is for a fall from positive to exactly zero, where neither side counts as
    // negative.
    if ((fa < 0.0) != (fb < 0.0) || fb == 0.0) {
      for (int k = 0; k < 200 && xb - xa > 1e-12; ++k) {
        const double xm = 0.5 * (xa + xb), fm = va(xm);
        // A midpoint that is exactly zero becomes the right end, so the halving closes in on it
        // from the left.
        if ((fm < 0.0) == (fa < 0.0) && fm != 0.0) {
          xa = xm;
          fa = fm;
        } else {
          xb = xm;
        }
      }
      return comun::Valor(std::expm1(0.5 * (xa + xb)));
    }
    xa = xb;
    fa = fb;
  }
  // No change of sign, as when the savings never exceed the maintenance and all flows are
  // negative.
  return comun::Valor();
}

}  // namespace tesk
