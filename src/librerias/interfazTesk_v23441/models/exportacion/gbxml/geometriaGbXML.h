#pragma once
// The geometry of the gbXML surfaces: rectangle sizes with an element's area, wall and horizontal
// polygons and the places of the openings inside their wall.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace interfazTesk::gbxml {

using Punto = std::array<double, 3>;
using Poligono = std::array<Punto, 4>;

// A rectangle's sides: L along the element, H up it (or across it when horizontal).
struct Rectangulo {
  double longitud = 0, altura = 0;
};

// The L × H rectangle with the area `superficie`: both dimensions when their product is the area
// within 1e-6 relative, else `altura` kept and L = superficie / altura; one dimension: the other is
// superficie / it; none: √superficie both. None when the area is not positive. Dimensions given must
// be positive.
std::optional<Rectangulo> rectanguloDe(std::optional<double> longitud, std::optional<double> altura, double superficie);

// The horizontal direction of a wall facing the azimuth `grados` (clockwise from north, x east, y
// north): (−cos A, sin A) rounded to 8 places, so that its right-hand normal is the facing.
std::array<double, 2> direccionMuro(double grados);

// A vertical wall from `origen` (its lower-left corner seen from outside) along `direccion`:
// counter-clockwise seen from outside.
Poligono poligonoMuro(const Punto& origen, const std::array<double, 2>& direccion, const Rectangulo& r);

// A horizontal rectangle from `origen` along x and y: counter-clockwise from above (normal up) when
// `haciaArriba`, clockwise (normal down) otherwise.
Poligono poligonoHorizontal(const Punto& origen, const Rectangulo& r, bool haciaArriba);

// An opening's place on its wall: offset (u along, v up) of its lower-left corner and its drawn size.
struct Colocacion {
  double u = 0, v = 0;
  Rectangulo r;
};

// Places openings of the sizes given (all positive) inside a wall: one row 0.05 m from the lower-left
// corner with 0.05 m gaps when it fits the wall with a 0.05 m margin; else rows upward; else
// full-height strips side by side, each keeping its area, with the gaps when they fit and without
// otherwise. Openings adding up to more than the wall's area throw naming `muro` and both areas.
std::vector<Colocacion> colocaHuecos(const Rectangulo& muro, const std::vector<Rectangulo>& huecos,
                                     const std::string& nombreMuro);

// The corners of a placed opening on a wall from `origen` along `direccion`, counter-clockwise seen
// from outside like the wall's.
Poligono esquinasHueco(const Punto& origen, const std::array<double, 2>& direccion, const Colocacion& c);

}  // namespace interfazTesk::gbxml
