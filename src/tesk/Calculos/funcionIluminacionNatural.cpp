#include "tesk/Calculos/funcionIluminacionNatural.h"

#include <cmath>
#include <map>
#include <string>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "tesk/Calculos/motorCalificacion.h"
#include "tesk/aplicacion.h"
#include "tesk/clasesHost.h"
#include "tesk/ventanaPrincipal.h"
#include "tesk/filas/datosGenerales.h"

namespace tesk::Calculos::funcionIluminacionNatural {

using comun::ErrorComplemento;
using comun::Valor;

namespace {

// Saving of a fully daylit area, and the radiation per lux kept that halves it.
constexpr double kAhorroMaximo = 0.6;
constexpr double kRadiacionMitadPorLux = 0.1;  // kWh/m²·year per lux

double numero(const Valor& v, const std::string& que) {
  if (v.esEnteroOFlotante() && std::isfinite(v.numero())) return v.numero();
  if (v.esCadena())
    if (const auto x = comun::formato::leerNumeroFinito(v.str())) return *x;
  throw ErrorComplemento("Iluminación natural: " + que + " no es un número: " + v.repr());
}

std::string texto(const Valor& v) { return v.esCadena() ? v.str() : v.repr(); }

// The reference climate of the open project's HE1 zone.
const std::map<std::string, std::array<double, 12>>& climaDelProyecto() {
  const Valor datosGenerales = application().main->panelDatosGenerales.cogerDatos();
  const std::string he1 = datosGenerales.esSecuencia() && datosGenerales.tamano() > filas::DatosGenerales::kZonaHE1
                              ? texto(datosGenerales[filas::DatosGenerales::kZonaHE1])
                              : "";
  const std::string zona = he1.rfind("alpha", 0) == 0 ? "Alfa" + he1.substr(5) : he1;
  const auto& tabla = motorCalificacion::tablaRadiacion();
  if (const auto it = tabla.find(zona); it != tabla.end()) return it->second;
  if (const auto it = tabla.find(zona + "c"); it != tabla.end()) return it->second;
  throw ErrorComplemento("Iluminación natural: la zona climática «" + he1 + "» del proyecto no tiene clima de referencia");
}

double radiacionAnual(const std::map<std::string, std::array<double, 12>>& clima, const std::string& orientacion) {
  static const std::map<std::string, std::string> nombres{
      {"Norte", "N"}, {"Noreste", "NE"}, {"NE", "NE"}, {"Este", "E"},     {"Sureste", "SE"}, {"SE", "SE"},
      {"Sur", "S"},   {"Suroeste", "SW"}, {"SO", "SW"}, {"Oeste", "W"},   {"Noroeste", "NW"}, {"NO", "NW"},
      {"Techo", "HZ"}};
  const auto n = nombres.find(orientacion);
  if (n == nombres.end()) throw ErrorComplemento("Iluminación natural: orientación desconocida: " + orientacion);
  const auto r = clima.find(n->second);
  if (r == clima.end()) throw ErrorComplemento("Iluminación natural: sin radiación para la orientación " + orientacion);
  double total = 0.0;
  for (const double m : r->second) total += m;
  return total;
}

// Share of the use's hours with daylight.
double fraccionHorasDiurnas(const std::string& uso) {
  if (uso.size() >= 3 && (uso.ends_with(" 8h") || uso.ends_with("12h"))) return 1.0;
  if (uso.ends_with("16h")) return 0.75;
  return 0.5;  // 24 h, residential and unknown uses
}

}  // namespace

Valor calculoRadiacionSolarHuecosParaIluminacion(const Valor& listadoHuecos, const Valor& areaInst,
                                                 const Valor& zonaInst) {
  if (!listadoHuecos.esSecuencia())
    throw ErrorComplemento("Iluminación natural: listadoHuecos no es una lista: " + listadoHuecos.repr());
  const double area = numero(areaInst, "areaInst");
  const std::string zona = texto(zonaInst);
  double radiacion = 0.0;
  for (const Valor& hueco : listadoHuecos.elementos()) {
    if (zona != "Edificio Objeto" && texto(atributo(hueco, "subgrupo")) != zona) continue;
    const double superficie = numero(atributo(hueco, "superficie"), "superficie del hueco");
    const double marco = numero(atributo(hueco, "porcMarco"), "porcMarco del hueco") / 100.0;
    const double g = numero(atributo(hueco, "Gvidrio"), "Gvidrio del hueco");
    radiacion += superficie * (1.0 - marco) * g * radiacionAnual(climaDelProyecto(), texto(atributo(hueco, "orientacion")));
  }
  if (radiacion == 0.0) return Valor(0.0);
  if (!(area > 0.0)) throw ErrorComplemento("Iluminación natural: areaInst ha de ser positiva: " + areaInst.repr());
  return Valor(radiacion / area);
}

Valor fraccionamientoConsumo(const Valor& perfilDeUso, const Valor& iluminancia, const Valor& radiacion) {
  const double e = numero(iluminancia, "la iluminancia");
  const double r = numero(radiacion, "la radiación");
  if (!(e > 0.0) || r < 0.0)
    throw ErrorComplemento("Iluminación natural: iluminancia " + iluminancia.repr() + " o radiación " +
                           radiacion.repr() + " fuera de rango");
  const double ahorro = kAhorroMaximo * fraccionHorasDiurnas(texto(perfilDeUso)) * r / (r + kRadiacionMitadPorLux * e);
  return Valor(1.0 - ahorro);
}

}  // namespace tesk::Calculos::funcionIluminacionNatural
