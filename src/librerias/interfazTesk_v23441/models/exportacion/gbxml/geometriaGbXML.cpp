// The geometry of the gbXML surfaces.

#include "librerias/interfazTesk_v23441/models/exportacion/gbxml/geometriaGbXML.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"

namespace interfazTesk::gbxml {

namespace {

// Clearance in metres kept between openings and from the wall's edges by the row layouts; strips
// drop it when it does not fit.
constexpr double kMargen = 0.05;
// Absorbs rounding, so an opening that fits exactly is not rejected.
constexpr double kTolerancia = 1e-9;

// Moves a point a along the horizontal direction d and z upwards.
Punto mas(const Punto& p, const std::array<double, 2>& d, double a, double z) {
  return {p[0] + a * d[0], p[1] + a * d[1], p[2] + z};
}

double areaTotal(const std::vector<Rectangulo>& huecos) {
  double s = 0;
  for (const Rectangulo& h : huecos) s += h.longitud * h.altura;
  return s;
}

// One row from u = margin with gaps; none when it leaves the wall's margin.
std::optional<std::vector<Colocacion>> enFila(const Rectangulo& muro, const std::vector<Rectangulo>& huecos) {
  std::vector<Colocacion> r;
  double u = kMargen;
  for (const Rectangulo& h : huecos) {
    // With a 4 by 2.5 wall, two openings 1.5 wide start at 0.05 and 1.6 and end at 3.1, within the
    // limit of 3.95. The height needs a margin below and above.
    if (u + h.longitud > muro.longitud - kMargen + kTolerancia || h.altura > muro.altura - 2 * kMargen + kTolerancia)
      return std::nullopt;
    r.push_back({u, kMargen, h});
    u += h.longitud + kMargen;
  }
  return r;
}

// Rows filled in order, each above the tallest opening of the one below.
std::optional<std::vector<Colocacion>> enFilas(const Rectangulo& muro, const std::vector<Rectangulo>& huecos) {
  std::vector<Colocacion> r;
  double u = kMargen, v = kMargen, altoFila = 0;
  for (const Rectangulo& h : huecos) {
    // A new row cannot help an opening wider than the wall less both margins, so the layout gives
    // up at once.
    if (h.longitud > muro.longitud - 2 * kMargen + kTolerancia) return std::nullopt;
    // In a 3 by 3 wall, openings of 1.3 by 1 start at 0.05 and 1.4; the third would end at 4.05,
    // past 2.95, so it moves to u 0.05, v 1.10.
    if (u + h.longitud > muro.longitud - kMargen + kTolerancia) {
      u = kMargen;
      v += altoFila + kMargen;
      altoFila = 0;
    }
    if (v + h.altura > muro.altura - kMargen + kTolerancia) return std::nullopt;
    r.push_back({u, v, h});
    u += h.longitud + kMargen;
    altoFila = std::max(altoFila, h.altura);
  }
  return r;
}

// Last resort: each opening becomes a strip of the wall's full height with its area kept but its
// shape changed. A 2 by 2 opening in a wall 2.5 high becomes 1.6 wide.
std::vector<Colocacion> enFranjas(const Rectangulo& muro, const std::vector<Rectangulo>& huecos) {
  double anchos = 0;
  for (const Rectangulo& h : huecos) anchos += h.longitud * h.altura / muro.altura;
  // Either all gaps fit or none is left. In a 4 m wall, two strips totalling 3.8 need 3.95 and
  // keep them; at 3.9 they would need 4.05, so they touch.
  const double hueco = anchos + kMargen * static_cast<double>(huecos.size() + 1) <= muro.longitud + kTolerancia ? kMargen : 0.0;
  std::vector<Colocacion> r;
  double u = hueco;
  for (const Rectangulo& h : huecos) {
    const double ancho = h.longitud * h.altura / muro.altura;
    r.push_back({u, 0.0, {ancho, muro.altura}});
    u += ancho + hueco;
  }
  return r;
}

}  // namespace

// The area prevails over the dimensions: 4 by 2.5 with an area of 9 keeps the height and becomes
// 3.6 wide. A dimension that is given must not be zero, since it can be a divisor.
std::optional<Rectangulo> rectanguloDe(std::optional<double> longitud, std::optional<double> altura, double superficie) {
  // Written as a negation so that NaN is rejected too.
  if (!(superficie > 0)) return std::nullopt;
  if (longitud && altura) {
    if (std::abs(*longitud * *altura - superficie) <= 1e-6 * superficie) return Rectangulo{*longitud, *altura};
    return Rectangulo{superficie / *altura, *altura};
  }
  if (longitud) return Rectangulo{*longitud, superficie / *longitud};
  if (altura) return Rectangulo{superficie / *altura, *altura};
  const double lado = std::sqrt(superficie);
  return Rectangulo{lado, lado};
}

// Horizontal unit vector along the wall for an azimuth in degrees: 0 gives (-1, 0), 90 gives (0,
// 1), 180 gives (1, 0).
std::array<double, 2> direccionMuro(double grados) {
  const double a = grados * std::numbers::pi / 180.0;
  // + 0.0 turns a rounded −0 into 0.
  return {comun::formato::redondear(-std::cos(a), 8) + 0.0, comun::formato::redondear(std::sin(a), 8) + 0.0};
}

// Lower edge first, then up and back; by the right-hand rule the normal points along the azimuth
// that direccionMuro received.
Poligono poligonoMuro(const Punto& origen, const std::array<double, 2>& direccion, const Rectangulo& r) {
  return {origen, mas(origen, direccion, r.longitud, 0), mas(origen, direccion, r.longitud, r.altura),
          mas(origen, direccion, 0, r.altura)};
}

// Both orders start at the same corner; reversing the rest turns the normal from up to down.
Poligono poligonoHorizontal(const Punto& o, const Rectangulo& r, bool haciaArriba) {
  const Punto x{o[0] + r.longitud, o[1], o[2]}, xy{o[0] + r.longitud, o[1] + r.altura, o[2]}, y{o[0], o[1] + r.altura, o[2]};
  if (haciaArriba) return {o, x, xy, y};
  return {o, y, xy, x};
}

std::vector<Colocacion> colocaHuecos(const Rectangulo& muro, const std::vector<Rectangulo>& huecos, const std::string& nombreMuro) {
  const double area = areaTotal(huecos), areaMuro = muro.longitud * muro.altura;
  // enFranjas relies on this check: strips whose total area exceeds the wall's would run past its
  // end.
  if (area > areaMuro * (1 + 1e-9))
    throw comun::ErrorComplemento(nombreMuro + ": sus huecos suman " + comun::formato::textoDecimal(area) +
                                  " m², más que su superficie de " + comun::formato::textoDecimal(areaMuro) + " m²");
  // Each layout keeps the input order, so result i belongs to opening i. An empty list succeeds
  // here with an empty result.
  if (auto r = enFila(muro, huecos)) return *r;
  if (auto r = enFilas(muro, huecos)) return *r;
  return enFranjas(muro, huecos);
}

// Uses the size in the placement, not the opening's own, because strips change it.
Poligono esquinasHueco(const Punto& origen, const std::array<double, 2>& direccion, const Colocacion& c) {
  const Punto p = mas(origen, direccion, c.u, c.v);
  return poligonoMuro(p, direccion, c.r);
}

}  // namespace interfazTesk::gbxml
