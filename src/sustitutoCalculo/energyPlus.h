#pragma once
// Outside module energyPlus (ISO52016 package): the monthly solar factor of glazing at its orientation.

#include <vector>

namespace externos::energyPlus {

// Twelve monthly total solar energy transmittances, January first, of glazing with normal-incidence
// factor `g` on a plane of azimuth `anguloOrientacion` (radians, south 0, east negative) and tilt
// `inclinacionSuperficie` (radians, 0 horizontal): g × (direct × k̄_beam + diffuse × k̄_dif) / (direct +
// diffuse), with the monthly direct and diffuse irradiation of the mainland reference climate (D3) on
// that plane, k̄_beam the incidence-angle modifier weighted by the beam's cos θ over a mid-month day at
// D3's latitude (EN ISO 52010-1 sun) and k̄_dif its hemispherical mean. The modifier's curve is chosen
// by U (single glazing from 4.5 W/(m²·K)). A plane that the reference climate does not hold throws
// naming its angles. Memoised per curve and plane.
std::vector<double> factorSolarCalculado(double U, double g, double anguloOrientacion, double inclinacionSuperficie);

// Incidence-angle modifier k(θ) = 1 − b0·(1/cos θ − 1), within [0, 1]; b0 = 0.10 (single) or 0.17 (double).
double modificadorAngulo(double anguloIncidencia, bool vidrioSimple);

}  // namespace externos::energyPlus
