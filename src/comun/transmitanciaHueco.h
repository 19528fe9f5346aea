#pragma once
// An opening's thermal transmittance from its glazing's and its frame's (EN ISO 10077-1, without the
// glazing-edge term): the two weighted by their shares of the opening. The host's rating, its
// opening objects, the interface model's openings and the report's listings take it from here.

namespace comun {

// W/m²K: (1 − f)·Ug + f·Uf, f = porcentajeMarco / 100 the frame's share of the opening. Worked on the
// percentages and divided last: 75 % of 3.3 and 25 % of 4.0 give 3.475, where multiplying by the
// fractions gives 3.4749999999999996 (shown to two decimals, 3.48 against 3.47).
inline double transmitanciaHueco(double uVidrio, double uMarco, double porcentajeMarco) {
  return uVidrio * (100.0 - porcentajeMarco) / 100.0 + uMarco * porcentajeMarco / 100.0;
}

}  // namespace comun
