/*
 * Gives unit prices and works out the amounts of budget items. Prices come from per-process tables
 * that callers can change, and from functions that are fixed or follow the thickness. Amounts are
 * multiplied and added as integers and rounded to the cent once, at the end, so binary fractions
 * do not shift a total. The same exact product serves a single item, a sum of items and the search
 * for a unit price that reproduces a given amount.
 */
#include "complemento/precios.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "comun/formato.h"
#include "comun/tablaTextos.h"
#include "complemento/traduccionTextos.h"

namespace complemento::precios {

// Like the tables below, built at the first call and returned by reference, so a change made by
// one caller is seen by all later ones.
TablaPrecios& dictPreciosFachadas() {
  static TablaPrecios t{{0.08, 153.17}, {0.1, 159.12}, {0.12, 165.1}, {0.1418, 187.01}};
  return t;
}
TablaPrecios& dictPreciosPatios() {
  static TablaPrecios t{{0.04, 123.94}};
  return t;
}
TablaPrecios& dictPreciosCubiertas() {
  static TablaPrecios t{{0.08, 154.45}, {0.1, 158.72}, {0.12, 163.78}, {0.1418, 168.39}};
  return t;
}
TablaPrecios& dictPreciosVentanasDoblado() {
  static TablaPrecios t{{0, 434.6}};
  return t;
}
TablaPrecios& dictPreciosVentanasRPT() {
  static TablaPrecios t{{0, 551.85}};
  return t;
}
TablaPrecios& dictPreciosBajoForjado() {
  static TablaPrecios t{{0.08, 108.97}, {0.1, 120.79}, {0.12, 147.14}};
  return t;
}
TablaPrecios& dictPreciosClimatizacion() {
  static TablaPrecios t{{0, 4252.0}};
  return t;
}
TablaPrecios& dictPreciosAerotermia() {
  static TablaPrecios t{{0, 13816.52}};
  return t;
}
TablaPrecios& dictPreciosSolarTermica() {
  static TablaPrecios t{{0, 7957.96}};
  return t;
}
TablaPrecios& dictPreciosFotovoltaica() {
  static TablaPrecios t{{0, 414.58}};
  return t;
}

namespace {

// A thickness rule: breakpoints (m) with their prices, ascending. Below a breakpoint its price less
// 300 per metre short of it, but never below the previous breakpoint's price, so the price never falls
// as the thickness grows; beyond the last one, 600 per metre more.
struct Tramo {
  double espesor, precio;
};

// N is deduced from the braced list at the call. The breakpoints must be ascending, since the
// first one not below `e` decides.
template <std::size_t N>
double regla(double e, const Tramo (&tramos)[N]) {
  for (std::size_t k = 0; k < N; ++k)
    if (e <= tramos[k].espesor) {
      // For façades at 0.11 m the 0.12 breakpoint applies: 165.1 - 300 × 0.01 = 162.1, above the
      // previous 159.12, so it stands.
      const double propio = tramos[k].precio - 300 * (tramos[k].espesor - e);
      // For roofs at 0.15 m, 168.39 - 9 = 159.39 would fall below the previous 163.78, so 163.78
      // is returned. The first stretch has no such floor.
      return k == 0 ? propio : std::max(propio, tramos[k - 1].precio);
    }
  // Façades at 0.2 m cost 187.01 + 600 × 0.02 = 199.01.
  return tramos[N - 1].precio + 600 * (e - tramos[N - 1].espesor);
}

}  // namespace

double precioFachadas(double e) { return regla(e, {{0.08, 153.17}, {0.1, 159.12}, {0.12, 165.1}, {0.18, 187.01}}); }

double precioCubiertas(double e) { return regla(e, {{0.08, 154.45}, {0.1, 158.72}, {0.12, 163.78}, {0.18, 168.39}}); }

double precioBajoForjado(double e) { return regla(e, {{0.08, 108.97}, {0.1, 120.79}, {0.12, 147.14}}); }

double precioPatios(double e) { return regla(e, {{0.04, 123.94}}); }

double precioVentanasDoblado() { return 434.6; }
double precioVentanasSustitucion() { return 551.85; }
std::pair<double, double> precioClimatizacion() { return {29.75, 3570}; }
double preciosBdCACS() { return 2900; }
double precioAerotermia() { return 13816.52; }
double preciosSolarTermica() { return 7957.96; }

double precioFotovoltaica() {
  // Every call writes the price back under key 0, so an earlier change to that entry is lost.
  dictPreciosFotovoltaica()[0] = 414.58;
  return 414.58;
}

namespace {

int decimales(Unidad u) { return u == Unidad::Vivienda ? 0 : 2; }
// Dwellings are counted whole, while lengths and areas are kept to hundredths.
double escala(Unidad u) { return u == Unidad::Vivienda ? 1.0 : 100.0; }

constexpr int kDecimalesMaximos = 8;

long long potencia10(int n) {
  long long r = 1;
  while (n-- > 0) r *= 10;
  return r;
}

// The product as written, exactly: in units of 10^-kDecimalesMaximos € of the price times hundredths
// of the quantity.
__int128 productoExacto(const Partida& p) {
  // Without the clamp, a count above the maximum would make the exponent below negative, and
  // potencia10 returns 1 for that, spoiling the scale.
  const int d = std::clamp(p.decimales, 0, kDecimalesMaximos);
  const __int128 precio =
      static_cast<__int128>(std::llround(p.precio * static_cast<double>(potencia10(d)))) * potencia10(kDecimalesMaximos - d);
  // Both kinds of unit end in hundredths: 3 dwellings give 3 × 100 = 300, and 3.25 m gives 325 ×
  // 1.
  const long long centesimas = std::llround(p.cantidad * escala(p.unidad)) * std::llround(100.0 / escala(p.unidad));
  return precio * centesimas;
}

// An exact amount to the cent, halves of a cent away from zero.
double alCentimo(__int128 exacto) {
  // The product is in units of 10^-10 €, so dividing by 10^8 leaves cents. 153.17 × 10.5 m² is
  // 160828.5 cents, which becomes 160829, or 1608.29 €.
  const __int128 e = potencia10(kDecimalesMaximos);
  // Integer division truncates towards zero, so a negative amount is negated, rounded and negated
  // back to mirror the positive case.
  const __int128 centimos = exacto >= 0 ? (exacto + e / 2) / e : -((-exacto + e / 2) / e);
  return static_cast<double>(centimos) / 100.0;
}

}  // namespace

double Partida::importe() const { return alCentimo(productoExacto(*this)); }

namespace {

// One table serves both directions, so a unit's key is written and read back alike.
constexpr std::pair<Unidad, const char*> kClaves[] = {
    {Unidad::MetroCuadrado, "m2"}, {Unidad::Metro, "m"}, {Unidad::Vivienda, "vivienda"}};

}  // namespace

const char* clave(Unidad unidad) { return comun::textoDeValor(kClaves, unidad); }

std::optional<Unidad> unidadDeClave(std::string_view clave) { return comun::valorDeTexto(kClaves, clave); }

// Rounds the price to cents and the quantity to its unit's decimals, so the item holds the figures
// that are shown.
Partida partida(Unidad unidad, double precio, double cantidad) {
  return {unidad, static_cast<double>(std::llround(precio * 100.0)) / 100.0,
          static_cast<double>(std::llround(cantidad * escala(unidad))) / escala(unidad)};
}

// Looks for the fewest price decimals, from 2 to 8, whose product gives the amount to the cent.
// For 100 € over 3 m, 33.33 gives 99.99, but 33.333 gives 99.999, which rounds to 100.00, so 3
// decimals are kept.
std::optional<Partida> partidaDeImporte(Unidad unidad, double importe, double cantidad) {
  const Partida base = partida(unidad, 0.0, cantidad);
  // Tested after rounding, so 0.004 m² also counts as zero; it prevents the division below by
  // zero.
  if (base.cantidad == 0.0) return std::nullopt;
  const double objetivo = comun::formato::redondear(importe, 2);
  Partida p = base;
  for (int d = 2; d <= kDecimalesMaximos; ++d) {
    const double escalaPrecio = static_cast<double>(potencia10(d));
    // Each try starts again from the full quotient, so rounding errors do not build up. If none
    // matches, the price with 8 decimals is returned.
    p.precio = static_cast<double>(std::llround(importe / base.cantidad * escalaPrecio)) / escalaPrecio;
    p.decimales = d;
    if (p.importe() == objetivo) break;
  }
  return p;
}

// Rounds the sum, not each item: two items of 0.005 € total 0.01 €, where rounding them separately
// would give 0.02 €. An empty list gives 0.
double importe(const std::vector<Partida>& partidas) {
  __int128 exacto = 0;
  for (const auto& p : partidas) exacto += productoExacto(p);
  return alCentimo(exacto);
}

std::string texto(const std::vector<Partida>& partidas) {
  std::string r;
  for (const auto& p : partidas) {
    if (!r.empty()) r += " + ";
    // The price is written with the item's own decimals, since cutting them to two would show
    // factors that no longer multiply to the amount.
    const std::string precio = comun::formato::euros(p.precio, p.decimales) + "/";
    const std::string cantidad = comun::formato::paraMostrar(p.cantidad, decimales(p.unidad));
    switch (p.unidad) {
      case Unidad::MetroCuadrado: r += precio + "m² × " + cantidad + " m²"; break;
      case Unidad::Metro: r += precio + "m × " + cantidad + " m"; break;
      case Unidad::Vivienda: r += precio + _C("vivienda") + " × " + cantidad; break;
    }
  }
  return r;
}

}  // namespace complemento::precios
