#include "tesk/Envolvente/apendiceE.h"

#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "comun/ErrorComplemento.h"
#include "comun/traduccion.h"

namespace tesk::Envolvente::apendiceE {

using comun::ErrorComplemento;

namespace {

// Thermal conductivity of the ground (EN ISO 13370, clay or silt), W/mK.
constexpr double lambdaTerreno = 1.5;
// Thickness of the walls around a slab, m.
constexpr double espesorMuro = 0.3;
constexpr double pi = std::numbers::pi;

// "Apéndice E, <label>: <reason>".
ErrorComplemento error(const char* etiqueta, const std::string& motivo) {
  return ErrorComplemento(comun::traducidoCon("Apéndice E, {}: {}", {comun::traducido(etiqueta), motivo}));
}

void exigirPositivo(double x, const char* etiqueta) {
  if (!(x > 0.0)) throw error(etiqueta, comun::traducido("debe ser mayor que 0"));
}

double resistenciaDe(double U, const char* etiqueta) {
  exigirPositivo(U, etiqueta);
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
  throw error(comun::_N("índice de ventilación"),
              comun::traducidoCon("{} no es un índice conocido", {std::to_string(indiceVentilacion)}));
}

}  // namespace

double Rsi(const std::string& flujo) {
  if (flujo == "Vertical") return 0.13;
  if (flujo == "HorizontalFlujoAscendente" || flujo == "HorizontalSuperior") return 0.10;
  if (flujo == "HorizontalFlujoDescendente" || flujo == "HorizontalInferior") return 0.17;
  throw error(comun::_N("flujo"), comun::traducidoCon("«{}» no es una dirección de flujo conocida", {flujo}));
}

double cerramientosExteriores(double U, const std::string& flujo) {
  return 1.0 / (resistenciaDe(U, comun::_N("transmitancia del cerramiento")) + Rsi(flujo) + Rse);
}

double fachadaVentilada(double U) {
  return 1.0 / (resistenciaDe(U, comun::_N("transmitancia de la hoja interior")) + 2.0 * 0.13);
}

double murosEnContactoConElTerreno(double Rw, double z) {
  exigirPositivo(Rw, comun::_N("resistencia del muro"));
  if (z < 0.0) throw error(comun::_N("profundidad"), comun::traducido("no puede ser negativa"));
  const double dw = lambdaTerreno * (0.13 + Rw + Rse);
  const double dt = dw;  // the basement floor is taken as insulated like the wall
  if (z == 0.0) return 2.0 * lambdaTerreno / pi * 1.5 / dw;  // limit of the formula at z = 0
  return 2.0 * lambdaTerreno / (pi * z) * (1.0 + 0.5 * dt / (dt + z)) * std::log(z / dw + 1.0);
}

double cubiertaTerreno(double U, double espesorTierra) {
  if (espesorTierra < 0.0) throw error(comun::_N("espesor de tierra"), comun::traducido("no puede ser negativo"));
  return 1.0 / (resistenciaDe(U, comun::_N("transmitancia de la cubierta")) + Rsi("HorizontalFlujoAscendente") + Rse +
                espesorTierra / lambdaTerreno);
}

double sueloTerrenoCaso1(double D, double Ra, double B) {
  exigirPositivo(B, comun::_N("longitud característica"));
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
  exigirPositivo(B, comun::_N("longitud característica"));
  if (z < 0.0) throw error(comun::_N("profundidad"), comun::traducido("no puede ser negativa"));
  if (Rf < 0.0) throw error(comun::_N("resistencia del suelo"), comun::traducido("no puede ser negativa"));
  const double dt = espesorMuro + lambdaTerreno * (0.17 + Rf + Rse);
  if (dt + 0.5 * z < B) return 2.0 * lambdaTerreno / (pi * B + dt + 0.5 * z) * std::log(pi * B / (dt + 0.5 * z) + 1.0);
  return lambdaTerreno / (0.457 * B + dt + 0.5 * z);
}

double particionesInterioresCaso1(double Ap, double Ae, const std::string& caso, int indiceVentilacion) {
  exigirPositivo(Ap, comun::_N("superficie de la partición"));
  exigirPositivo(Ae, comun::_N("superficie del cerramiento"));
  // U of the partition and of the space's envelope: 2.0 uninsulated, 0.5 insulated.
  double Up = 2.0, Ue = 2.0;
  if (caso == "AisladoParticion") Up = 0.5;
  else if (caso == "AisladoCerramiento") Ue = 0.5;
  else if (caso == "Ambos") Up = Ue = 0.5;
  else if (caso != "Ninguno")
    throw error(comun::_N("caso"), comun::traducidoCon("«{}» no es un caso de aislamiento conocido", {caso}));
  // Ventilation of the space, with a volume of 2.5 m of height over the partition.
  const double Hv = 0.34 * renovaciones(indiceVentilacion) * 2.5 * Ap;
  const double Hue = Ue * Ae + Hv;
  return Hue / (Up * Ap + Hue);
}

double particionesInterioresCaso2(double Ap, double Up, double Ae, int indiceVentilacion, double V) {
  exigirPositivo(Ap, comun::_N("superficie de la partición"));
  for (const auto& [x, etiqueta] :
       {std::pair{Up, comun::_N("transmitancia de la partición")},
        std::pair{Ae, comun::_N("superficie del cerramiento")}, std::pair{V, comun::_N("volumen")}})
    if (x < 0.0) throw error(etiqueta, comun::traducido("no puede ser negativo"));
  const double Hue = 2.0 * Ae + 0.34 * renovaciones(indiceVentilacion) * V;
  const double H = Up * Ap + Hue;
  exigirPositivo(H, comun::_N("transferencia de calor del espacio no habitable"));
  return Hue / H;
}

double particionesInterioresResistencias(double U, const std::string& posicion) {
  return 1.0 / (resistenciaDe(U, comun::_N("transmitancia de la partición")) + 2.0 * Rsi(posicion));
}

double camaraSanitaria(double B, double Rf) {
  exigirPositivo(B, comun::_N("longitud característica"));
  exigirPositivo(Rf, comun::_N("resistencia del suelo"));
  // EN ISO 13370 §9.3 with h = 0.3 m, Uw = 1.5 W/m²K, ε = 0.003 m²/m, v = 4 m/s, fw = 0.05.
  const double Uf = 1.0 / Rf;
  const double dg = espesorMuro + lambdaTerreno * (0.17 + Rse);
  const double Ug = 2.0 * lambdaTerreno / (pi * B + dg) * std::log(pi * B / dg + 1.0);
  const double Ux = 2.0 * 0.3 * 1.5 / B + 1450.0 * 0.003 * 4.0 * 0.05 / B;
  return 1.0 / (1.0 / Uf + 1.0 / (Ug + Ux));
}

}  // namespace tesk::Envolvente::apendiceE
