#include "tesk/Envolvente/apendiceE.h"

#include <cmath>
#include <numbers>

#include "comun/ErrorComplemento.h"

namespace tesk::Envolvente::apendiceE {

using comun::ErrorComplemento;

namespace {

// Thermal conductivity of the ground (EN ISO 13370, clay or silt), W/mK.
constexpr double lambdaTerreno = 1.5;
// Thickness of the walls around a slab, m.
constexpr double espesorMuro = 0.3;
constexpr double pi = std::numbers::pi;

void exigirPositivo(double x, const char* que) {
  if (!(x > 0.0)) throw ErrorComplemento(std::string("apendiceE: ") + que + " debe ser mayor que cero");
}

double resistenciaDe(double U, const char* que) {
  exigirPositivo(U, que);
  return 1.0 / U;
}

// U of a slab on the ground of total equivalent thickness dt and characteristic dimension B (13370 §9.1).
double losa(double dt, double B) {
  if (dt < B) return 2.0 * lambdaTerreno / (pi * B + dt) * std::log(pi * B / dt + 1.0);
  return lambdaTerreno / (0.457 * B + dt);
}

// Air changes per hour of an unheated space (EN ISO 13789): joints sealed, or not airtight.
double renovaciones(int indiceVentilacion) {
  if (indiceVentilacion == 0) return 0.5;
  if (indiceVentilacion == 1) return 3.0;
  throw ErrorComplemento("apendiceE: índice de ventilación no válido: " + std::to_string(indiceVentilacion));
}

}  // namespace

double Rsi(const std::string& flujo) {
  if (flujo == "Vertical") return 0.13;
  if (flujo == "HorizontalFlujoAscendente" || flujo == "HorizontalSuperior") return 0.10;
  if (flujo == "HorizontalFlujoDescendente" || flujo == "HorizontalInferior") return 0.17;
  throw ErrorComplemento("apendiceE: dirección de flujo desconocida: " + flujo);
}

double cerramientosExteriores(double U, const std::string& flujo) {
  return 1.0 / (resistenciaDe(U, "la U del cerramiento") + Rsi(flujo) + Rse);
}

double fachadaVentilada(double U) { return 1.0 / (resistenciaDe(U, "la U de la hoja interior") + 2.0 * 0.13); }

double murosEnContactoConElTerreno(double Rw, double z) {
  exigirPositivo(Rw, "la resistencia del muro");
  if (z < 0.0) throw ErrorComplemento("apendiceE: la profundidad no puede ser negativa");
  const double dw = lambdaTerreno * (0.13 + Rw + Rse);
  const double dt = dw;  // the basement floor is taken as insulated like the wall
  if (z == 0.0) return 2.0 * lambdaTerreno / pi * 1.5 / dw;  // limit of the formula at z = 0
  return 2.0 * lambdaTerreno / (pi * z) * (1.0 + 0.5 * dt / (dt + z)) * std::log(z / dw + 1.0);
}

double cubiertaTerreno(double U, double espesorTierra) {
  if (espesorTierra < 0.0) throw ErrorComplemento("apendiceE: el espesor de tierra no puede ser negativo");
  return 1.0 / (resistenciaDe(U, "la U de la cubierta") + Rsi("HorizontalFlujoAscendente") + Rse +
                espesorTierra / lambdaTerreno);
}

double sueloTerrenoCaso1(double D, double Ra, double B) {
  exigirPositivo(B, "la longitud característica B'");
  const double dt = espesorMuro + lambdaTerreno * (0.17 + Rse);
  double U = losa(dt, B);
  if (D > 0.0 && Ra > 0.0) {
    // Horizontal edge insulation (13370 Annex B): d' = R' λ.
    const double dPrima = Ra * lambdaTerreno;
    const double psi = -lambdaTerreno / pi * (std::log(D / dt + 1.0) - std::log(D / (dt + dPrima) + 1.0));
    U += 2.0 * psi / B;
  }
  return U;
}

double sueloTerrenoCaso2(double z, double Rf, double B) {
  exigirPositivo(B, "la longitud característica B'");
  if (z < 0.0 || Rf < 0.0) throw ErrorComplemento("apendiceE: profundidad y resistencia no pueden ser negativas");
  const double dt = espesorMuro + lambdaTerreno * (0.17 + Rf + Rse);
  if (dt + 0.5 * z < B) return 2.0 * lambdaTerreno / (pi * B + dt + 0.5 * z) * std::log(pi * B / (dt + 0.5 * z) + 1.0);
  return lambdaTerreno / (0.457 * B + dt + 0.5 * z);
}

double particionesInterioresCaso1(double Ap, double Ae, const std::string& caso, int indiceVentilacion) {
  exigirPositivo(Ap, "la superficie de la partición");
  exigirPositivo(Ae, "la superficie del cerramiento");
  // U of the partition and of the space's envelope: 2.0 uninsulated, 0.5 insulated.
  double Up = 2.0, Ue = 2.0;
  if (caso == "AisladoParticion") Up = 0.5;
  else if (caso == "AisladoCerramiento") Ue = 0.5;
  else if (caso == "Ambos") Up = Ue = 0.5;
  else if (caso != "Ninguno") throw ErrorComplemento("apendiceE: caso de aislamiento desconocido: " + caso);
  // Ventilation of the space, with a volume of 2.5 m of height over the partition.
  const double Hv = 0.34 * renovaciones(indiceVentilacion) * 2.5 * Ap;
  const double Hue = Ue * Ae + Hv;
  return Hue / (Up * Ap + Hue);
}

double particionesInterioresCaso2(double Ap, double Up, double Ae, int indiceVentilacion, double V) {
  exigirPositivo(Ap, "la superficie de la partición");
  if (Up < 0.0 || Ae < 0.0 || V < 0.0) throw ErrorComplemento("apendiceE: datos del espacio no habitable negativos");
  const double Hue = 2.0 * Ae + 0.34 * renovaciones(indiceVentilacion) * V;
  const double H = Up * Ap + Hue;
  exigirPositivo(H, "la transferencia de calor del espacio no habitable");
  return Hue / H;
}

double particionesInterioresResistencias(double U, const std::string& posicion) {
  return 1.0 / (resistenciaDe(U, "la U de la partición") + 2.0 * Rsi(posicion));
}

double camaraSanitaria(double B, double Rf) {
  exigirPositivo(B, "la longitud característica B'");
  exigirPositivo(Rf, "la resistencia del suelo");
  // EN ISO 13370 §9.3 with h = 0.3 m, Uw = 1.5 W/m²K, ε = 0.003 m²/m, v = 4 m/s, fw = 0.05.
  const double Uf = 1.0 / Rf;
  const double dg = espesorMuro + lambdaTerreno * (0.17 + Rse);
  const double Ug = 2.0 * lambdaTerreno / (pi * B + dg) * std::log(pi * B / dg + 1.0);
  const double Ux = 2.0 * 0.3 * 1.5 / B + 1450.0 * 0.003 * 4.0 * 0.05 / B;
  return 1.0 / (1.0 / Uf + 1.0 / (Ug + Ux));
}

}  // namespace tesk::Envolvente::apendiceE
