#pragma once
// Unit prices of improvement measures: insulation by thickness (m) of façades, roofs, under-floor
// slabs and courtyards, windows, air conditioning, hot-water heat pump, aerothermal, solar thermal and
// photovoltaic systems. The tables are module state that callers may read and write; the thickness
// rules carry their own prices and do not read them.

#include <map>
#include <utility>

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

// Breakpoint prices less 300 per metre short of the breakpoint; beyond the last one, 600 per metre
// more. Façades and roofs have no band between 0.12 and 0.14 m: there the rule beyond 0.18 m applies.
double precioFachadas(double espesor = 0.08);
double precioCubiertas(double espesor = 0.08);
double precioBajoForjado(double espesor = 0.08);
double precioPatios(double espesor = 0.08);

double precioVentanasDoblado();
double precioVentanasSustitucion();  // the doubling price
// (price per m², price per dwelling).
std::pair<double, double> precioClimatizacion();
double preciosBdCACS();
double precioAerotermia();
double preciosSolarTermica();
// Puts its price back into dictPreciosFotovoltaica under key 0 and returns it.
double precioFotovoltaica();

}  // namespace complemento::precios
