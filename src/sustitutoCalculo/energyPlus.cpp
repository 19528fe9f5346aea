/*
 * Computes twelve monthly solar factors for a glazed plane from its U, its g and its orientation.
 * modificadorAngulo gives the reduction at one angle of incidence; relacion averages it over the
 * sun's path and over a diffuse sky, then mixes the two by the direct and diffuse radiation of a
 * reference climate. Those ratios do not involve g, so factorSolarCalculado caches them per
 * glazing class and plane and multiplies by g last.
 */
#include "sustitutoCalculo/energyPlus.h"

#include <cmath>
#include <map>
#include <mutex>
#include <numbers>
#include <nlohmann/json.hpp>
#include <tuple>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "comun/jsonValor.h"
#include "comun/traduccion.h"
#include "tesk/Calculos/motorCalificacion.h"
#include "tesk/Calculos/posicionSolar.h"
#include "tesk/carpetaDatos.h"

namespace externos::energyPlus {

namespace {

constexpr double kUVidrioSimple = 4.5;  // W/(m²·K): single glazing from here up
constexpr const char* kZonaReferencia = "D3";
constexpr std::array<int, 12> kDiaCentral{17, 47, 75, 105, 135, 162, 198, 228, 258, 288, 318, 344};

double latitudReferencia() {
  static const double latitud = [] {
    const auto ruta = tesk::carpetaDatos() / "clima" / "zones_metadata.json";
    for (const auto& z : comun::leerArchivoJson(ruta, "Tabla de zonas climáticas"))
      if (z.at("zone").get<std::string>() == kZonaReferencia) return z.at("latitude").get<double>();
    throw comun::ErrorComplemento(ruta.string() + " no tiene la zona " + kZonaReferencia);
  }();
  return latitud;
}

// Hemispherical mean of k over a plane's view of an isotropic sky: ∫k cos θ sin θ dθ / ∫cos θ sin θ dθ.
double mediaHemisferica(bool simple) {
  // Midpoint rule; the step width is left out of both sums because it cancels in the quotient.
  constexpr int n = 900;
  double num = 0.0, den = 0.0;
  for (int i = 0; i < n; ++i) {
    const double t = (i + 0.5) * (std::numbers::pi / 2.0) / n;
    const double w = std::cos(t) * std::sin(t);
    num += modificadorAngulo(t, simple) * w;
    den += w;
  }
  return num / den;
}

// g(month)/g of a plane: the ratio does not depend on g.
std::vector<double> relacion(bool simple, double acimut, double inclinacion) {
  const auto grados = [](double r) { return r * 180.0 / std::numbers::pi; };
  const tesk::Calculos::motorCalificacion::FilaRadiacion* fila = nullptr;
  for (const auto& f : tesk::Calculos::motorCalificacion::filasRadiacion())
    if (f.zona == kZonaReferencia && std::abs(f.beta - grados(inclinacion)) < 1e-6 &&
        (f.beta == 0.0 || std::abs(f.gamma - grados(acimut)) < 1e-6))
      fila = &f;
  if (!fila)
    throw comun::ErrorComplemento(comun::traducidoCon(
        "Factor solar: el clima de referencia no tiene el plano de acimut {}° e inclinación {}°",
        {comun::formato::textoFlotante(grados(acimut)), comun::formato::textoFlotante(grados(inclinacion))}));
  const double kDifusa = mediaHemisferica(simple);
  const double latitud = latitudReferencia();
  std::vector<double> r(12);
  for (std::size_t m = 0; m < 12; ++m) {
    double suma = 0.0, pesos = 0.0;
    for (int i = 0; i < 96; ++i) {
      const double hora = (i + 0.5) / 4.0;
      const auto sol = tesk::Calculos::posicionSolar(kDiaCentral[m], hora, latitud);
      if (sol.altura <= 0.0) continue;
      const double alt = sol.altura * std::numbers::pi / 180.0, az = sol.acimut * std::numbers::pi / 180.0;
      const double cosTheta =
          std::sin(alt) * std::cos(inclinacion) + std::cos(alt) * std::sin(inclinacion) * std::cos(az - acimut);
      if (cosTheta <= 0.0) continue;
      // Weighting by cosTheta counts each instant by the beam the plane catches; min stops
      // rounding above 1 from turning acos into NaN.
      suma += cosTheta * modificadorAngulo(std::acos(std::min(1.0, cosTheta)), simple);
      pesos += cosTheta;
    }
    // When the sun never reaches the plane's front that month, pesos stays 0 and the diffuse mean
    // replaces 0/0.
    const double kDirecta = pesos > 0.0 ? suma / pesos : kDifusa;
    const double total = fila->directa[m] + fila->difusa[m];
    r[m] = total > 0.0 ? (fila->directa[m] * kDirecta + fila->difusa[m] * kDifusa) / total : kDifusa;
  }
  return r;
}

}  // namespace

double modificadorAngulo(double theta, bool simple) {
  const double b0 = simple ? 0.10 : 0.17;
  const double c = std::cos(theta);
  if (c <= 0.0) return 0.0;
  // At 60°, 1/c is 2, giving 0.90 for simple glazing and 0.83 otherwise; near grazing the
  // expression goes negative and is held at 0.
  return std::clamp(1.0 - b0 * (1.0 / c - 1.0), 0.0, 1.0);
}

std::vector<double> factorSolarCalculado(double U, double g, double anguloOrientacion, double inclinacionSuperficie) {
  static std::mutex cerrojo;
  static std::map<std::tuple<bool, double, double>, std::vector<double>> memoria;
  const bool simple = U >= kUVidrioSimple;
  const auto clave = std::make_tuple(simple, anguloOrientacion, inclinacionSuperficie);
  std::vector<double> r;
  {
    std::lock_guard<std::mutex> l(cerrojo);
    auto it = memoria.find(clave);
    // relacion runs under the lock, so concurrent callers wait instead of computing the same plane
    // twice; if it throws, nothing is stored.
    if (it == memoria.end()) it = memoria.emplace(clave, relacion(simple, anguloOrientacion, inclinacionSuperficie)).first;
    // A copy, so that scaling by g leaves the cached ratios untouched.
    r = it->second;
  }
  for (double& x : r) x *= g;
  return r;
}

}  // namespace externos::energyPlus
