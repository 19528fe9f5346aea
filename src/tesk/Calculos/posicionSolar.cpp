/*
 * Turns a date and clock time into the sun's height and bearing. The day number from diaDelAno and
 * the solar time from horaSolar feed posicionSolar, which applies no longitude or equation-of-time
 * correction itself.
 */
#include "tesk/Calculos/posicionSolar.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tesk::Calculos {

namespace {

constexpr double kGrado = std::numbers::pi / 180.0;

// Declination in degrees.
double declinacion(int dia) {
  const double r = 360.0 / 365.0 * dia * kGrado;
  return 0.33281 - 22.984 * std::cos(r) + 3.7872 * std::sin(r) - 0.3499 * std::cos(2 * r) +
         0.03205 * std::sin(2 * r) - 0.1398 * std::cos(3 * r) + 0.07187 * std::sin(3 * r);
}

// Equation of time in minutes, mean minus apparent solar time.
double ecuacionDelTiempo(int dia) {
  const double n = dia;
  if (dia < 21) return 2.6 + 0.44 * n;
  if (dia < 136) return 5.2 + 9.0 * std::cos((n - 43) * 0.0357);
  if (dia < 241) return 1.4 - 5.0 * std::cos((n - 135) * 0.0449);
  if (dia < 336) return -6.3 - 10.0 * std::cos((n - 306) * 0.036);
  return 0.45 * (n - 359);
}

}  // namespace

double horaSolar(int dia, double hora, double longitud, double longitudReferencia) {
  // 15° of longitude make one hour: at 0° with reference 15°, the term is -1 h. The result may
  // leave 0 … 24, harmless to the periodic hour angle.
  return hora - ecuacionDelTiempo(dia) / 60.0 + (longitud - longitudReferencia) / 15.0;
}

PosicionSolar posicionSolar(int dia, double horaSolar, double latitud) {
  const double d = declinacion(dia) * kGrado;
  const double fi = latitud * kGrado;
  const double w = 15.0 * (horaSolar - 12.0) * kGrado;  // hour angle, afternoon positive
  const double senoAltura = std::sin(d) * std::sin(fi) + std::cos(d) * std::cos(fi) * std::cos(w);
  // Rounding can push the sine just past 1, where asin gives NaN.
  const double altura = std::asin(std::clamp(senoAltura, -1.0, 1.0));
  // atan2 keeps the quadrant; before noon w < 0 makes the azimuth negative, east.
  const double acimut =
      std::atan2(std::cos(d) * std::sin(w), std::cos(d) * std::cos(w) * std::sin(fi) - std::sin(d) * std::cos(fi));
  return {altura / kGrado, acimut / kGrado};
}

int diaDelAno(int mes, int dia) {
  // Days before each month: 1 March gives 59 + 1 = 60.
  static constexpr int kAntes[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  return kAntes[mes - 1] + dia;
}

}  // namespace tesk::Calculos
