/*
 * Builds the hourly climate tables, and the flat schedules that go with them, as JSON text. A year
 * reaches climaHorario either as read from a file or as made by annoSintetico, which draws each
 * hour from one of two reference years and scales it to monthly totals from radiacionHorizontal.
 * The sun's angles travel in degrees and become radians only inside the formulas. Nothing is kept
 * between calls but constants; the 2° sun limit is common to the plane calculation and the
 * synthetic year, so both drop the beam at the same height.
 */
#include "climasHorarios.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <nlohmann/json.hpp>

#include "comun/ErrorComplemento.h"

namespace generadorISO52016 {

namespace {

// 31 days × 24 hours. The climate rows and the demonstration schedules both add it, so a year of
// 8760 hours gives 9504 entries in each.
constexpr int horasCalentamiento = 744;  // December again before the year
constexpr double gradosARadianes = std::numbers::pi / 180.0;
// The sine of a 2° elevation is the cosine of an 88° zenith, about 0.0349, so the limit is
// compared with cosines directly.
const double cosenoCenitMaximo = std::sin(2.0 * gradosARadianes);

// Tilt and azimuth (degrees; azimuth 0 south, east negative) of the 17 planes, in column order.
struct Plano {
  double inclinacion, acimut;
};
constexpr double acimutes[] = {180.0, -135.0, -90.0, -45.0, 0.0, 45.0, 90.0, 135.0};  // N, NE, E, SE, S, SW, W, NW

// Index 0 is the roof, 1 to 8 the vertical planes and 9 to 16 those at 45°: south is 5 when
// vertical and 13 when tilted. The output columns follow this order.
std::array<Plano, 17> planos() {
  std::array<Plano, 17> p{};
  p[0] = {0.0, 0.0};
  for (int i = 0; i < 8; ++i) {
    p[1 + i] = {90.0, acimutes[i]};
    p[9 + i] = {45.0, acimutes[i]};
  }
  return p;
}

double redondeaDecima(double x) { return std::round(x * 10.0) / 10.0; }

}  // namespace

std::array<double, 17> irradianciaPlanos(double directa, double difusa, double acimutSol, double cenitSol) {
  static const std::array<Plano, 17> todos = planos();
  const double cosZ = std::cos(cenitSol * gradosARadianes), senZ = std::sin(cenitSol * gradosARadianes);
  std::array<double, 17> r{};
  for (std::size_t i = 0; i < todos.size(); ++i) {
    const double beta = todos[i].inclinacion * gradosARadianes;
    // On the roof beta is 0, so this equals cosZ and the beam comes back unchanged. With the sun
    // due south at zenith 60°, a vertical south plane gets 0.866.
    const double cosTheta =
        cosZ * std::cos(beta) + senZ * std::sin(beta) * std::cos((acimutSol - todos[i].acimut) * gradosARadianes);
    // The height test guards the division by cosZ; a cosTheta of zero or less means the sun is
    // behind the plane. A beam of 300 in the example gives 300 × 0.866 / 0.5, about 520.
    const double haz = cosZ > cosenoCenitMaximo && cosTheta > 0.0 ? directa * cosTheta / cosZ : 0.0;
    // A vertical plane sees half the sky and half the ground: with 300 beam and 100 diffuse it
    // adds 50 and 0.2 × 400 / 2 = 40. A beam dropped for a low sun still counts in the ground
    // term.
    r[i] = haz + difusa * (1.0 + std::cos(beta)) / 2.0 + albedo * (directa + difusa) * (1.0 - std::cos(beta)) / 2.0;
  }
  return r;
}

PosicionSolar posicionSolar(double latitud, int dia, int hora) {
  const double b = 2.0 * std::numbers::pi * (dia - 1) / 365.0;
  const double declinacion = 0.006918 - 0.399912 * std::cos(b) + 0.070257 * std::sin(b) - 0.006758 * std::cos(2 * b) +
                             0.000907 * std::sin(2 * b) - 0.002697 * std::cos(3 * b) + 0.00148 * std::sin(3 * b);
  // Mid-hour angles run from -172.5° at hour 0 through -7.5° at 11 and 7.5° at 12, never zero, so
  // the sign always tells morning from afternoon.
  const double angulo = (hora + 0.5 - 12.0) * 15.0 * gradosARadianes;
  const double fi = latitud * gradosARadianes;
  // Rounding can push the sum just past ±1, where acos would give NaN.
  const double cosZ = std::clamp(
      std::sin(fi) * std::sin(declinacion) + std::cos(fi) * std::cos(declinacion) * std::cos(angulo), -1.0, 1.0);
  const double cenit = std::acos(cosZ), senZ = std::sin(cenit);
  // With the sun exactly overhead the azimuth is undefined and the division would be by zero; 1.0
  // makes it south. acos only yields 0 to 180°, so the return line takes the east or west sign
  // from the hour angle.
  const double cosA =
      senZ > 0.0 ? std::clamp((cosZ * std::sin(fi) - std::sin(declinacion)) / (senZ * std::cos(fi)), -1.0, 1.0) : 1.0;
  const double acimut = std::acos(cosA) / gradosARadianes;
  return {angulo < 0.0 ? -acimut : acimut, cenit / gradosARadianes};
}

std::string climaHorario(const AnnoMet& anno) {
  const std::size_t horas = anno.temperatura.size();
  nlohmann::json filas = nlohmann::json::array();
  for (std::size_t k = 0; k < horas + horasCalentamiento; ++k) {
    // For 8760 hours, k = 0 gives 8016, 1 December at 00:00, and k = 744 wraps to 0. Adding horas
    // before subtracting keeps the unsigned value from going below zero, given a year of at least
    // 744 hours.
    const std::size_t h = (k + horas - horasCalentamiento) % horas;
    nlohmann::json fila = nlohmann::json::array({0, 0, anno.mes[h], 0, 0, anno.temperatura[h]});
    // Zeros fill columns 6 to 13 so that the first irradiance lands in column 14.
    for (int c = 6; c < 14; ++c) fila.push_back(0);
    for (const double v : irradianciaPlanos(anno.directaHorizontal[h], anno.difusaHorizontal[h], anno.acimutSol[h],
                                            anno.cenitSol[h]))
      fila.push_back(redondeaDecima(v));
    filas.push_back(std::move(fila));
  }
  std::string texto;
  for (std::size_t i = 0; i < filas.size(); ++i) texto += (i ? ",\n" : "[") + filas[i].dump();
  return texto + "]\n";
}

std::array<std::array<double, 12>, 2> radiacionHorizontal(const nlohmann::json& radiacion, const std::string& zona) {
  // The first matching row wins; index 0 of the result is the beam and 1 the diffuse part.
  for (const auto& fila : radiacion)
    if (fila.at("zone") == zona && fila.at("orientation") == "HZ") {
      std::array<std::array<double, 12>, 2> r;
      for (std::size_t m = 0; m < 12; ++m) r[0][m] = fila.at("dir")[m].get<double>(), r[1][m] = fila.at("dif")[m].get<double>();
      return r;
    }
  throw comun::ErrorComplemento("monthly_radiation_by_zone.json no tiene " + zona + " HZ");
}

AnnoMet annoSintetico(const std::array<AnnoMet, 2>& met, const OrigenTemperaturas& origen,
                      const std::array<double, 12>& directa, const std::array<double, 12>& difusa,
                      std::optional<double> latitud) {
  const std::size_t horas = met[0].temperatura.size();
  // The same index h reads both years below, so their hours and months must line up.
  if (met[1].temperatura.size() != horas || met[1].mes != met[0].mes)
    throw comun::ErrorComplemento("Los años de referencia no tienen las mismas horas");
  // The copy supplies the months and site data; the hourly series are overwritten below.
  AnnoMet r = met[0];
  std::array<std::vector<double>, 2> haz = {met[0].directaHorizontal, met[1].directaHorizontal};
  if (latitud) {
    r.latitud = *latitud;
    for (std::size_t h = 0; h < horas; ++h) {
      const auto sol = posicionSolar(*latitud, static_cast<int>(h / 24) + 1, static_cast<int>(h % 24));
      r.acimutSol[h] = sol.acimut;
      r.cenitSol[h] = sol.cenit;
      const double cosZ = std::cos(sol.cenit * gradosARadianes);
      for (std::size_t f = 0; f < 2; ++f) {
        const double cosZFuente = std::cos(met[f].cenitSol[h] * gradosARadianes);
        // A horizontal beam of 300 at source zenith 60° is 600 normal, and becomes about 424 at a
        // site zenith of 45°.
        haz[f][h] = cosZ > cosenoCenitMaximo && cosZFuente > cosenoCenitMaximo
                        ? met[f].directaHorizontal[h] / cosZFuente * cosZ
                        : 0.0;
      }
    }
  }
  // Monthly sums (kWh/m²) of each reference year's horizontal beam and diffuse irradiance.
  std::array<std::array<std::array<double, 12>, 2>, 2> sumas{};
  // Summed after the beam has been moved to the site, so hours that lost their beam are made up
  // for by the factor. An hour of W/m² divided by 1000 is kWh/m².
  for (std::size_t f = 0; f < 2; ++f)
    for (std::size_t h = 0; h < horas; ++h) {
      const auto m = static_cast<std::size_t>(met[f].mes[h] - 1);
      sumas[f][0][m] += haz[f][h] / 1000.0;
      sumas[f][1][m] += met[f].difusaHorizontal[h] / 1000.0;
    }
  const auto factor = [](double objetivo, double suma, int mes) {
    // An empty month can only meet a target of zero; any other target has no factor that reaches
    // it. Otherwise a target of 60 over a sum of 50 gives 1.2.
    if (suma <= 0.0) {
      if (objetivo == 0.0) return 0.0;
      throw comun::ErrorComplemento("El año de referencia no tiene radiación en el mes " + std::to_string(mes));
    }
    return objetivo / suma;
  };
  for (std::size_t h = 0; h < horas; ++h) {
    const int mes = met[0].mes[h];
    const auto m = static_cast<std::size_t>(mes - 1);
    // A whole month falls in one half year and so has one source, which is why its scaled hours
    // add up to the target.
    const bool verano = mes >= 6 && mes <= 9;
    const auto f = static_cast<std::size_t>(verano ? origen.fuenteVerano : origen.fuenteInvierno);
    const double desplazamiento = verano ? origen.desplazamientoVerano : origen.desplazamientoInvierno;
    r.temperatura[h] = std::round((met[f].temperatura[h] + desplazamiento) * 1000.0) / 1000.0;
    r.directaHorizontal[h] = haz[f][h] * factor(directa[m], sumas[f][0][m], mes);
    r.difusaHorizontal[h] = met[f].difusaHorizontal[h] * factor(difusa[m], sumas[f][1][m], mes);
    // The angles must come from the same source as the hour's beam, not from the copied first
    // year.
    if (!latitud) {
      r.acimutSol[h] = met[f].acimutSol[h];
      r.cenitSol[h] = met[f].cenitSol[h];
    }
  }
  return r;
}

std::array<std::pair<std::string, std::string>, 3> calendariosDemostracion() {
  const std::size_t pasos = 8760 + horasCalentamiento;
  nlohmann::json termostato = nlohmann::json::array(), cargas = nlohmann::json::array(),
                 ventilacion = nlohmann::json::array();
  for (std::size_t i = 0; i < pasos; ++i) {
    // A pair of numbers is appended as a nested array, one [20.0,26.0] per hour.
    termostato.push_back({20.0, 26.0});
    cargas.push_back({3.0, 0.0});
    ventilacion.push_back(1.0);
  }
  return {{{"termostatoEjemploDemoISO_52016", termostato.dump() + "\n"},
           {"cargasInternasEjemploDemoISO_52016", cargas.dump() + "\n"},
           {"VentilacionEjemploDemoISO_52016", ventilacion.dump() + "\n"}}};
}

}  // namespace generadorISO52016
