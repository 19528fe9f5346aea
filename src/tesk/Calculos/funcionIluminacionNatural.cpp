/*
 * Works out how much solar radiation a zone's openings bring in per square metre of a lighting
 * installation, and what fraction of the lighting power is still needed given such a radiation.
 * Openings arrive as host objects whose attributes are read by name; their yearly irradiation
 * comes from the rating engine's climate table, chosen by the zone in the main window's
 * general-data panel. That panel must therefore exist before any opening is counted. The second
 * function takes the radiation as an argument and reads no project state. Input that cannot be
 * used throws an ErrorComplemento naming the calculation or the opening, then the quantity.
 */
#include "tesk/Calculos/funcionIluminacionNatural.h"

#include <cmath>
#include <map>
#include <string>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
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
// At 500 lux the half-saving radiation is 0.1 × 500 = 50 kWh/m²·year.
constexpr double kRadiacionMitadPorLux = 0.1;  // kWh/m²·year per lux

// "<object>, <label>: <reason>", the object being the calculation or one of its openings.
ErrorComplemento error(const std::string& objeto, const char* etiqueta, const std::string& motivo) {
  return ErrorComplemento(objeto + ", " + comun::traducido(etiqueta) + ": " + motivo);
}

std::string calculo() { return comun::traducido("Iluminación natural"); }

// The number `v`, refused as the calculation's, or as the opening `h`'s when there is one.
double numero(const Valor& v, const char* etiqueta, const Valor* h = nullptr) {
  // A NaN or an infinity fails this test and ends at the throw below, so callers can rely on a
  // finite result.
  if (v.esEnteroOFlotante() && std::isfinite(v.numero())) return v.numero();
  if (v.esCadena())
    if (const auto x = comun::formato::leerNumeroFinito(v.str())) return *x;
  throw error(h ? huecoNombrado(*h) : calculo(), etiqueta, comun::motivoNoNumero(v));
}

// A text of the host as it reads; anything else as no text.
std::string texto(const Valor& v) { return v.esCadena() ? v.str() : std::string(); }

// The reference climate of the open project's HE1 zone.
const std::map<std::string, std::array<double, 12>>& climaDelProyecto() {
  const Valor datosGenerales = application().main->panelDatosGenerales.cogerDatos();
  // The size is checked before indexing, so an answer too short to hold the zone takes the
  // fallback instead of being read out of range.
  const Valor zonaHE1 = datosGenerales.esSecuencia() && datosGenerales.tamano() > filas::DatosGenerales::kZonaHE1
                           ? datosGenerales[filas::DatosGenerales::kZonaHE1]
                           : Valor("");
  const std::string he1 = texto(zonaHE1);
  // The climate table writes "Alfa" where the host writes "alpha": substr(5) keeps what follows
  // the five letters, so "alpha3" becomes "Alfa3".
  const std::string zona = he1.rfind("alpha", 0) == 0 ? "Alfa" + he1.substr(5) : he1;
  const auto& tabla = motorCalificacion::tablaRadiacion();
  if (const auto it = tabla.find(zona); it != tabla.end()) return it->second;
  // Second try with the suffix "c", for a zone the table holds only in that form; an exact match
  // wins.
  if (const auto it = tabla.find(zona + "c"); it != tabla.end()) return it->second;
  throw error(calculo(), comun::_N("zona climática"),
              comun::traducidoCon("{} no tiene clima de referencia", {comun::valorMostrado(zonaHE1)}));
}

double radiacionAnual(const std::map<std::string, std::array<double, 12>>& clima, const Valor& h) {
  const Valor& o = atributo(h, "orientacion");
  const std::string orientacion = o.esCadena() ? o.str() : std::string();
  // Long and short spellings lead to the same climate key, "Suroeste" and "SO" both to "SW". The
  // match is exact, so another spelling or a non-text value is refused below.
  static const std::map<std::string, std::string> nombres{
      {"Norte", "N"}, {"Noreste", "NE"}, {"NE", "NE"}, {"Este", "E"},     {"Sureste", "SE"}, {"SE", "SE"},
      {"Sur", "S"},   {"Suroeste", "SW"}, {"SO", "SW"}, {"Oeste", "W"},   {"Noroeste", "NW"}, {"NO", "NW"},
      {"Techo", "HZ"}};
  const auto n = nombres.find(orientacion);
  if (n == nombres.end())
    throw error(huecoNombrado(h), comun::_N("orientación"),
                comun::traducidoCon("{} no es una orientación conocida", {comun::valorMostrado(o)}));
  const auto r = clima.find(n->second);
  if (r == clima.end())
    throw error(huecoNombrado(h), comun::_N("orientación"),
                comun::traducidoCon("el clima de referencia no tiene radiación para {}", {comun::valorMostrado(o)}));
  // The climate holds twelve monthly values; their sum is the year's irradiation.
  double total = 0.0;
  for (const double m : r->second) total += m;
  return total;
}

// Share of the use's hours with daylight.
double fraccionHorasDiurnas(const std::string& uso) {
  // The space in " 8h" keeps a figure such as "18h" from passing as eight hours.
  if (uso.size() >= 3 && (uso.ends_with(" 8h") || uso.ends_with("12h"))) return 1.0;
  if (uso.ends_with("16h")) return 0.75;
  return 0.5;  // 24 h, residential and unknown uses
}

}  // namespace

Valor calculoRadiacionSolarHuecosParaIluminacion(const Valor& listadoHuecos, const Valor& areaInst,
                                                 const Valor& zonaInst) {
  if (!listadoHuecos.esSecuencia())
    throw error(calculo(), comun::_N("huecos"),
                comun::traducidoCon("no es una lista sino {}", {comun::valorMostrado(listadoHuecos)}));
  // Read before the openings, so an area that is no number is refused even when no opening counts;
  // its sign is checked only before dividing.
  const double area = numero(areaInst, comun::_N("superficie de la instalación"));
  const std::string zona = texto(zonaInst);
  double radiacion = 0.0;
  for (const Valor& h : listadoHuecos.elementos()) {
    // Openings of other zones are dropped before their numbers are read, so a bad value there does
    // not stop this zone.
    if (zona != "Edificio Objeto" && texto(atributo(h, "subgrupo")) != zona) continue;
    const double superficie = numero(atributo(h, "superficie"), comun::_N("superficie"), &h);
    const double marco = numero(atributo(h, "porcMarco"), comun::_N("porcentaje de marco"), &h) / 100.0;
    const double g = numero(atributo(h, "Gvidrio"), comun::_N("factor solar del vidrio"), &h);
    // 2 m² with a 25 % frame, g = 0.6 and 1000 kWh/m² add 2 × 0.75 × 0.6 × 1000 = 900 kWh. The
    // climate is looked up only here, so a project without a known zone still gets its 0.0 when no
    // opening counts.
    radiacion += superficie * (1.0 - marco) * g * radiacionAnual(climaDelProyecto(), h);
  }
  // Returning before the area check lets an installation of area 0 with no radiation give 0.0
  // instead of an error.
  if (radiacion == 0.0) return Valor(0.0);
  if (!(area > 0.0))
    throw error(calculo(), comun::_N("superficie de la instalación"),
                comun::traducidoCon("{} debe ser mayor que 0", {comun::valorMostrado(areaInst)}));
  return Valor(radiacion / area);
}

Valor fraccionamientoConsumo(const Valor& perfilDeUso, const Valor& iluminancia, const Valor& radiacion) {
  const double e = numero(iluminancia, comun::_N("iluminancia"));
  const double r = numero(radiacion, comun::_N("radiación"));
  // A positive illuminance keeps the divisor of the saving above zero even when the radiation is
  // 0.
  if (!(e > 0.0))
    throw error(calculo(), comun::_N("iluminancia"),
                comun::traducidoCon("{} debe ser mayor que 0", {comun::valorMostrado(iluminancia)}));
  if (r < 0.0)
    throw error(calculo(), comun::_N("radiación"),
                comun::traducidoCon("{} debe ser mayor o igual que 0", {comun::valorMostrado(radiacion)}));
  // With a 12 h use, 500 lux and r = 50 the saving is 0.6 × 1 × 50 / (50 + 50) = 0.3 and the
  // factor 0.7; a 16 h use saves 0.225. The saving tends to 0.6 as r grows, so the factor does not
  // fall below 0.4.
  const double ahorro = kAhorroMaximo * fraccionHorasDiurnas(texto(perfilDeUso)) * r / (r + kRadiacionMitadPorLux * e);
  return Valor(1.0 - ahorro);
}

}  // namespace tesk::Calculos::funcionIluminacionNatural
