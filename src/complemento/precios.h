#pragma once
// Unit prices of improvement measures: insulation by thickness (m) of façades, roofs, under-floor
// slabs and courtyards, windows, air conditioning, hot-water heat pump, aerothermal, solar thermal and
// photovoltaic systems. The tables are module state that callers may read and write; the thickness
// rules carry their own prices and do not read them.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace complemento::precios {

// Thickness (m) → price; the one-entry tables are keyed 0.
using TablaPrecios = std::map<double, double>;

TablaPrecios& dictPreciosFachadas();
TablaPrecios& dictPreciosPatios();
TablaPrecios& dictPreciosCubiertas();
TablaPrecios& dictPreciosVentanasDoblado();
TablaPrecios& dictPreciosVentanasRPT();
TablaPrecios& dictPreciosBajoForjado();
TablaPrecios& dictPreciosClimatizacion();
TablaPrecios& dictPreciosAerotermia();
TablaPrecios& dictPreciosSolarTermica();
TablaPrecios& dictPreciosFotovoltaica();

// Breakpoint prices less 300 per metre short of the breakpoint, never below the previous breakpoint's
// price; beyond the last one, 600 per metre more. Never falling as the thickness grows (façades and
// roofs: 0.08, 0.1, 0.12, 0.18 m; under-floor slabs 0.08, 0.1, 0.12 m; courtyards 0.04 m).
double precioFachadas(double espesor = 0.08);
double precioCubiertas(double espesor = 0.08);
double precioBajoForjado(double espesor = 0.08);
double precioPatios(double espesor = 0.08);

double precioVentanasDoblado();
double precioVentanasSustitucion();  // thermal-break windows, the price of dictPreciosVentanasRPT
// (price per m², price per dwelling).
std::pair<double, double> precioClimatizacion();
double preciosBdCACS();
double precioAerotermia();
double preciosSolarTermica();
// Puts its price back into dictPreciosFotovoltaica under key 0 and returns it.
double precioFotovoltaica();

// One line of a measure's price: a quantity at a unit price, both as shown (the price to the cent, or
// to `decimales` places, an area or a length to two decimals, dwellings whole), and its amount their
// product to the cent, worked in whole units so it is the one worked by hand from what is shown.
enum class Unidad { MetroCuadrado, Metro, Vivienda };
struct Partida {
  Unidad unidad;
  double precio;    // € per unit
  double cantidad;  // units
  int decimales = 2;  // of the price as shown
  double importe() const;
  bool operator==(const Partida&) const = default;
};
// The unit's key in stored data ("m2", "m", "vivienda"), and back (none for another text).
const char* clave(Unidad unidad);
std::optional<Unidad> unidadDeClave(std::string_view clave);
// The line with its price and quantity rounded as shown.
Partida partida(Unidad unidad, double precio, double cantidad);
// An amount given whole (the host's investment in a measure) on the quantity it covers: the quantity
// as shown, and the amount over it with the fewest decimals, two at least, whose product with it gives
// the amount to the cent (always so below a million units). None when the quantity shows as zero.
std::optional<Partida> partidaDeImporte(Unidad unidad, double importe, double cantidad);
// The lines' amount as "a × b + c × d" reads: the exact sum of their products, rounded once to the
// cent (147.94 × 21.12 + 153.17 × 130.67 = 23139.2167 → 23139.22, where each product rounded and then
// summed gives 23139.21).
double importe(const std::vector<Partida>& partidas);
// "147,17 €/m² × 95,40 m²", "3.570,00 €/vivienda × 6"; several lines joined by " + ". In the add-on's
// language.
std::string texto(const std::vector<Partida>& partidas);

}  // namespace complemento::precios
