#pragma once
// Host module funcionesFinancieras: the cash flows of a package of measures and their internal rate of
// return.
//
// I = Σ investments, M = Σ yearly maintenance, S the first year's saving, g its yearly rise, N the
// longest service life in whole years (a life is cut to its whole years). Year 0 pays −I; year t = 1 … N
// gives S·(1+g)^(t−1) − M, less the investment of every measure whose life L is shorter than N, bought
// again at years L, 2L, … < N. Nothing is left at the end.

#include <vector>

#include "comun/Valor.h"

namespace tesk {

// The flows of years 0 … N. A life below one year, or lives and investments of different lengths,
// throw ErrorComplemento.
std::vector<double> flujosDeCaja(const std::vector<double>& inversiones, double mantenimiento,
                                 const std::vector<double>& vidasUtiles, double ahorro, double incremento);

// Σ flujos_t / (1 + tasa)^t.
double valorActual(const std::vector<double>& flujos, double tasa);

struct ArgumentosTir {
  std::vector<double> arrayInversionInicial{};
  double ahorroEconomicoAnual = 0.0;
  double tasaIncrementoPrecioEnergia = 0.0;
  std::vector<double> arrayCostesMantenimientoAnual{};
  std::vector<double> arrayVidaUtil{};
};

// The rate (a fraction, above −1) at which the flows' present value is zero: the lowest such rate up to
// 100 (10000 %), found to 1e-10; none when there is none.
comun::Valor tir(const ArgumentosTir& argumentos);

}  // namespace tesk
