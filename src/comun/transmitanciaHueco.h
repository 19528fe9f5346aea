#pragma once
// An opening's thermal transmittance from its glazing's and its frame's (EN ISO 10077-1, without the
// glazing-edge term): the two weighted by their shares of the opening. The host's rating, its
// opening objects, the interface model's openings and the report's listings take it from here.

namespace comun {

// W/m²K: (1 − f)·Ug + f·Uf, f = porcentajeMarco / 100 the frame's share of the opening. Worked on
// the percentages and divided last, so that a whole percentage gives the nearest double of the exact
// sum (25 % of 4.0 and 75 % of 3.3: 3.475, not 3.4749999999999996).
inline double transmitanciaHueco(double uVidrio, double uMarco, double porcentajeMarco) {
  return uVidrio * (100.0 - porcentajeMarco) / 100.0 + uMarco * porcentajeMarco / 100.0;
}

}  // namespace comun
