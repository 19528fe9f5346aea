/*
 * Computes the solar transmittance of a glazing with an outside or inside protection device. Each
 * case combines the glazing's U value with fixed conductances into G, then adds up the device's
 * transmitted and absorbed parts; the 45° slat blind corrects its two optical values and reuses
 * the inside formula.
 */
#include "librerias/interfazTesk_v23441/EN13363/sombreamientoNorma.h"

#include "comun/ErrorComplemento.h"

namespace interfazTesk::EN13363 {

namespace {

// G = 1 / (1/Ug + resistencias).
double coeficienteG(double Ug, double resistencias) {
  if (Ug == 0.0) throw comun::ErrorComplemento("Protección solar: la transmitancia del vidrio Ug no puede ser 0");
  const double denominador = 1.0 / Ug + resistencias;
  // Only a negative Ug gets here, as the callers pass positive resistances.
  if (denominador == 0.0)
    throw comun::ErrorComplemento("Protección solar: el coeficiente G no se puede calcular (denominador 0)");
  return 1.0 / denominador;
}

double interior(double Ug, double g, double T_eB, double R_eB) {
  const double G2 = 30;
  const double alpha_eB = 1 - T_eB - R_eB;
  const double G = coeficienteG(Ug, 1.0 / G2);
  return g * (1 - g * R_eB - alpha_eB * G / G2);
}

}  // namespace

double dispositivoProteccionSolarExterior(const DatosProteccionSolar& d) {
  const double G1 = 5, G2 = 10;
  const double alpha_eB = 1 - d.T_eB - d.R_eB;
  // With Ug = 2 the denominator is 0.5 + 0.2 + 0.1 = 0.8, so G is 1.25.
  const double G = coeficienteG(d.Ug, 1.0 / G1 + 1.0 / G2);
  return d.T_eB * d.g + alpha_eB * G / G2 + d.T_eB * (1 - d.g) * G / G1;
}

double dispositivoProteccionSolarInterior(const DatosProteccionSolar& d) { return interior(d.Ug, d.g, d.T_eB, d.R_eB); }

double dispositivoProteccionSolarInteriorLamas45(const DatosProteccionSolar& d) {
  // T_eB 0.2 and R_eB 0.5 become 0.13 + 0.075 = 0.205 and 0.5 · 0.89 = 0.445.
  const double T_eBcorr = 0.65 * d.T_eB + 0.15 * d.R_eB;
  const double R_eBcorr = d.R_eB * (0.75 + 0.7 * d.T_eB);
  return interior(d.Ug, d.g, T_eBcorr, R_eBcorr);
}

}  // namespace interfazTesk::EN13363
