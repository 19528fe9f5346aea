/*
 * Samples the sun's path through every day of a 365-day year and measures, month by month, how
 * much of the weighted beam falls behind the obstacles. The polygons are first checked and turned
 * into corner arrays; each sun position above the horizon is then tested against them. Calls are
 * noted in a registry shared by the whole process.
 */
#include "tesk/Calculos/calculoPerdidasSombras.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "tesk/Calculos/listados.h"
#include "tesk/Calculos/posicionSolar.h"

namespace tesk::Calculos::calculoPerdidasSombras {

namespace {

using comun::ErrorComplemento;
using comun::Valor;

using Poligono = std::array<std::array<double, 2>, 4>;  // (azimuth, elevation) of each corner

// "Pérdidas por sombras, <label>: <reason>".
ErrorComplemento error(const std::string& etiqueta, const std::string& motivo) {
  return ErrorComplemento(comun::traducidoCon("Pérdidas por sombras, {}: {}", {etiqueta, motivo}));
}

std::vector<Poligono> leerPoligonos(const Valor& poligonos) {
  if (!poligonos.esSecuencia())
    throw error(comun::traducido("polígonos"),
                comun::traducidoCon("no es una lista sino {}", {comun::valorMostrado(poligonos)}));
  std::vector<Poligono> r;
  for (const Valor& p : poligonos.elementos()) {
    const std::string n = std::to_string(r.size() + 1);
    if (!p.esSecuencia())
      throw error(comun::traducidoCon("polígono {}", {n}),
                  comun::traducidoCon("no es una lista sino {}", {comun::valorMostrado(p)}));
    if (p.elementos().size() != 8)
      throw error(comun::traducidoCon("polígono {}", {n}),
                  comun::traducidoCon("debe tener ocho números y tiene {}", {std::to_string(p.elementos().size())}));
    Poligono poligono{};
    for (std::size_t i = 0; i < 8; ++i) {
      const Valor& v = p.elementos()[i];
      if (!v.esNumero() || v.esBooleano())
        throw error(comun::traducidoCon("polígono {}, coordenada {}", {n, std::to_string(i + 1)}),
                    comun::motivoNoNumero(v));
      // Values alternate azimuth and elevation: i = 5 lands in corner 2, elevation.
      poligono[i / 2][i % 2] = v.numero();
    }
    r.push_back(poligono);
  }
  return r;
}

// Even-odd test of a point of the sky against a polygon in the (azimuth, elevation) plane.
bool dentro(const Poligono& p, double acimut, double altura) {
  bool resultado = false;
  // j trails i by one corner, starting at 3 so that the closing edge is tested too.
  for (std::size_t i = 0, j = 3; i < 4; j = i++) {
    const auto [xi, yi] = p[i];
    const auto [xj, yj] = p[j];
    // The first condition holds only when the edge's ends lie on different sides of the elevation,
    // so yj - yi cannot be zero in the division. Level edges are thus skipped, and a corner shared
    // by two edges is not counted twice.
    if ((yi > altura) != (yj > altura) && acimut < (xj - xi) * (altura - yi) / (yj - yi) + xi) resultado = !resultado;
  }
  return resultado;
}

}  // namespace

std::vector<double> calculoPorcentajesSombras(const Valor& poligonos, const Valor& provincia) {
  // Noted before any check, so a call that throws is recorded too.
  llamadas().anotar("calculoPorcentajesSombras", {poligonos, provincia});
  const std::vector<Poligono> obstaculos = leerPoligonos(poligonos);
  const double latitud = listados::latitudMediaProvincia(provincia);
  static constexpr int kDiasMes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  constexpr int kPasosDia = 240;  // every six minutes of solar time
  std::vector<double> porcentajes;
  for (int mes = 1; mes <= 12; ++mes) {
    double total = 0, oculto = 0;
    for (int dia = 1; dia <= kDiasMes[mes - 1]; ++dia) {
      const int n = diaDelAno(mes, dia);
      for (int paso = 0; paso < kPasosDia; ++paso) {
        // Sampled at mid-step: step 0 is 0.05 h and step 239 is 23.95 h.
        const PosicionSolar sol = posicionSolar(n, 24.0 * (paso + 0.5) / kPasosDia, latitud);
        if (sol.altura <= 0) continue;
        // The sine of the elevation projects the beam onto the horizontal, so a sun at 30° weighs
        // half as much as one overhead.
        const double peso = std::sin(sol.altura * std::numbers::pi / 180.0);
        total += peso;
        for (const Poligono& p : obstaculos) {
          if (dentro(p, sol.acimut, sol.altura)) {
            oculto += peso;
            // One covering polygon is enough; overlapping ones must not count the same sun twice,
            // or the share could pass 100.
            break;
          }
        }
      }
    }
    // A month in which the sun never rises gives 0 instead of dividing by zero.
    porcentajes.push_back(total > 0 ? 100.0 * oculto / total : 0.0);
  }
  return porcentajes;
}

RegistroLlamadas& llamadas() {
  static RegistroLlamadas registro;
  return registro;
}

}  // namespace tesk::Calculos::calculoPerdidasSombras
