#include "complemento/precios.h"

namespace complemento::precios {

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

// Façade and roof rule: prices at 0.08, 0.1, 0.12 and 0.18 m.
double reglaCuatroTramos(double e, double p008, double p010, double p012, double p018) {
  if (e <= 0.08) return p008 - 300 * (0.08 - e);
  if (e <= 0.1) return p010 - 300 * (0.1 - e);
  if (e <= 0.12) return p012 - 300 * (0.12 - e);
  if (e >= 0.14 && e <= 0.18) return p018 - 300 * (0.18 - e);
  return p018 + 600 * (e - 0.18);
}

}  // namespace

double precioFachadas(double espesor) { return reglaCuatroTramos(espesor, 153.17, 159.12, 165.1, 187.01); }

double precioCubiertas(double espesor) { return reglaCuatroTramos(espesor, 154.45, 158.72, 163.78, 168.39); }

double precioBajoForjado(double e) {
  if (e <= 0.08) return 108.97 - 300 * (0.08 - e);
  if (e <= 0.1) return 120.79 - 300 * (0.1 - e);
  if (e <= 0.12) return 147.14 - 300 * (0.12 - e);
  return 147.14 + 600 * (e - 0.12);
}

double precioPatios(double e) {
  if (e <= 0.04) return 123.94 - 300 * (0.04 - e);
  return 123.94 + 600 * (e - 0.04);
}

double precioVentanasDoblado() { return 434.6; }
double precioVentanasSustitucion() { return 434.6; }
std::pair<double, double> precioClimatizacion() { return {29.75, 3570}; }
double preciosBdCACS() { return 2900; }
double precioAerotermia() { return 13816.52; }
double preciosSolarTermica() { return 7957.96; }

double precioFotovoltaica() {
  dictPreciosFotovoltaica()[0] = 414.58;
  return 414.58;
}

}  // namespace complemento::precios
