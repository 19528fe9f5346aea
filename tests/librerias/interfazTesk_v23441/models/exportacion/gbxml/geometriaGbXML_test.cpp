/*
 * Checks the geometry helpers that turn areas, azimuths and opening sizes into polygons. The tests
 * follow the order in which the values are built: a rectangle is derived from an area, a wall
 * direction from an azimuth, a polygon from both, and then openings are placed inside the wall.
 * Orientation and area are both read from the Newell vector of a polygon, whose direction is the
 * outward normal and whose length is twice the area.
 */
#include "librerias/interfazTesk_v23441/models/exportacion/gbxml/geometriaGbXML.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "comun/ErrorComplemento.h"
#include "entornoGbXML.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"

namespace interfazTesk::gbxml {
namespace {

double area(const Poligono& p) {
  const Punto n = pruebas::newell(p);
  return std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]) / 2;
}

TEST(RectanguloDe, KeepsTheAreaWhateverDimensionsAreGiven) {
  struct Caso {
    // An empty optional stands for a dimension that was not given; in the expected result it means
    // that no rectangle can be built.
    std::optional<double> l, h;
    double s;
    std::optional<Rectangulo> esperado;
  };
  // The area wins over the dimensions: 5 x 3 with area 12 keeps height 3 and gets length 12 / 3 =
  // 4. With one dimension the other is the quotient, 10 / 4 = 2.5; with none the result is a
  // square of side sqrt(12.25) = 3.5. Zero area gives no rectangle, even when both dimensions are
  // present.
  const Caso casos[] = {
      {5.0, 3.0, 15.0, Rectangulo{5.0, 3.0}},          // both agree
      {5.0, 3.0, 15.0000000001, Rectangulo{5.0, 3.0}},  // within 1e-6 relative
      {5.0, 3.0, 12.0, Rectangulo{4.0, 3.0}},          // mismatch: height kept
      {4.0, std::nullopt, 10.0, Rectangulo{4.0, 2.5}},
      {std::nullopt, 2.5, 10.0, Rectangulo{4.0, 2.5}},
      {std::nullopt, std::nullopt, 12.25, Rectangulo{3.5, 3.5}},
      {std::nullopt, std::nullopt, 0.0, std::nullopt},
      {5.0, 3.0, 0.0, std::nullopt},
  };
  for (const Caso& c : casos) {
    const auto r = rectanguloDe(c.l, c.h, c.s);
    // Must be fatal, because the lines below dereference both optionals.
    ASSERT_EQ(r.has_value(), c.esperado.has_value()) << c.s;
    if (!r) continue;
    EXPECT_DOUBLE_EQ(r->longitud, c.esperado->longitud) << c.s;
    EXPECT_DOUBLE_EQ(r->altura, c.esperado->altura) << c.s;
  }
}

TEST(DireccionMuro, EveryWallFacesItsAzimuth) {
  for (int grados = 0; grados < 360; grados += 45) {
    const auto d = direccionMuro(grados);
    const Poligono p = poligonoMuro({10, 20, 5}, d, {5, 3});
    const Punto n = pruebas::newell(p);
    const double a = grados * std::numbers::pi / 180.0;
    // Dividing by twice the area normalises the vector. Azimuth runs clockwise from +y, so x takes
    // the sine and y the cosine: 90 degrees faces +x.
    EXPECT_NEAR(n[0] / (2 * area(p)), std::sin(a), 1e-7) << grados;
    EXPECT_NEAR(n[1] / (2 * area(p)), std::cos(a), 1e-7) << grados;
    EXPECT_NEAR(n[2], 0.0, 1e-9) << grados;
    EXPECT_NEAR(area(p), 15.0, 15.0 * 1e-6) << grados;  // 8-place direction: not quite unit
  }
  // Axis directions are exact: no −0 and no 1e-17 residue.
  EXPECT_EQ(direccionMuro(180), (std::array<double, 2>{1.0, 0.0}));
  EXPECT_EQ(direccionMuro(90), (std::array<double, 2>{0.0, 1.0}));
  // The equality above cannot catch this, since -0.0 == 0.0.
  EXPECT_FALSE(std::signbit(direccionMuro(90)[0]));
}

TEST(PoligonoMuro, RunsFromTheLowerLeftCornerSeenFromOutside) {
  const Poligono sur = poligonoMuro({10, 20, 5}, direccionMuro(180), {5, 3});
  EXPECT_EQ(sur, (Poligono{{{10, 20, 5}, {15, 20, 5}, {15, 20, 8}, {10, 20, 8}}}));
  // Facing +x, the wall runs along +y from 20 to 20 + 3.5 = 23.5 while x stays exactly 10.
  const Poligono este = poligonoMuro({10, 20, 5}, direccionMuro(90), {3.5, 3});
  for (const Punto& p : este) EXPECT_EQ(p[0], 10.0);
  EXPECT_EQ(este[1][1], 23.5);
  EXPECT_EQ(este[2][1], 23.5);
}

TEST(PoligonoHorizontal, FacesUpOrDown) {
  for (const bool arriba : {true, false}) {
    const Poligono p = poligonoHorizontal({10, 20, 5}, {4.0, 2.5}, arriba);
    EXPECT_EQ(p[0], (Punto{10, 20, 5}));
    EXPECT_NEAR(area(p), 10.0, 1e-12);
    // The vertex order decides the sign: area 10 gives +20 facing up and -20 facing down.
    EXPECT_NEAR(pruebas::newell(p)[2], arriba ? 20.0 : -20.0, 1e-12);
    for (const Punto& q : p) EXPECT_EQ(q[2], 5.0);
  }
}

TEST(ColocaHuecos, ARowWhenItFits) {
  // Openings sit 0.05 from the wall's edges and from each other. The first spans 10.05 to 11.25,
  // the second 11.3 to 13.3, and the third ends at 13.35 + 0.5 = 13.85.
  const auto c = colocaHuecos({5, 3}, {{1.2, 1.0}, {2.0, 1.5}, {0.5, 0.5}}, "muro");
  const std::array<double, 2> d{1, 0};
  const Poligono primero = esquinasHueco({10, 20, 5}, d, c[0]);
  EXPECT_NEAR(primero[0][0], 10.05, 1e-12);
  EXPECT_NEAR(primero[0][2], 5.05, 1e-12);
  EXPECT_NEAR(primero[2][0], 11.25, 1e-12);
  const Poligono segundo = esquinasHueco({10, 20, 5}, d, c[1]);
  EXPECT_NEAR(segundo[0][0], 11.3, 1e-12);
  EXPECT_NEAR(segundo[2][0], 13.3, 1e-12);
  EXPECT_NEAR(segundo[2][2], 6.55, 1e-12);
  EXPECT_NEAR(esquinasHueco({10, 20, 5}, d, c[2])[1][0], 13.85, 1e-12);
}

// Every opening inside the wall, none overlapping another, each with its area.
void compruebaDentro(const Rectangulo& muro, const std::vector<Rectangulo>& huecos) {
  const auto c = colocaHuecos(muro, huecos, "muro");
  ASSERT_EQ(c.size(), huecos.size());
  for (std::size_t i = 0; i < c.size(); ++i) {
    const Colocacion& a = c[i];
    // Compares areas, not sides, because a crowded wall may reshape its openings.
    EXPECT_NEAR(a.r.longitud * a.r.altura, huecos[i].longitud * huecos[i].altura, 1e-9) << i;
    EXPECT_GE(a.u, -1e-9) << i;
    EXPECT_GE(a.v, -1e-9) << i;
    EXPECT_LE(a.u + a.r.longitud, muro.longitud + 1e-9) << i;
    EXPECT_LE(a.v + a.r.altura, muro.altura + 1e-9) << i;
    for (std::size_t j = 0; j < i; ++j) {
      const Colocacion& b = c[j];
      // Two rectangles are disjoint when one ends before the other starts on either axis; the
      // tolerance lets edges touch.
      const bool aparte = a.u >= b.u + b.r.longitud - 1e-9 || b.u >= a.u + a.r.longitud - 1e-9 ||
                          a.v >= b.v + b.r.altura - 1e-9 || b.v >= a.v + a.r.altura - 1e-9;
      EXPECT_TRUE(aparte) << i << " overlaps " << j;
    }
  }
}

TEST(ColocaHuecos, CrowdedWallsKeepEveryOpeningInside) {
  compruebaDentro({3, 3}, {{1, 1}, {1, 1}, {1, 1}, {1, 1}});                 // rows upward
  compruebaDentro({3, 2.5}, {{2.9, 0.5}, {2.5, 1.0}});                       // rows, wide ones
  compruebaDentro({3, 2}, {{4, 1}, {1, 1}});                                 // wider than the wall: strips
  compruebaDentro({3, 2}, {{1.5, 1.9}, {1.5, 1.9}});                         // strips without gaps
  const auto franjas = colocaHuecos({3, 2}, {{4, 1}, {1, 1}}, "muro");
  // A strip takes the full wall height, so the 4 x 1 opening becomes 2 wide and 2 high.
  EXPECT_DOUBLE_EQ(franjas[0].r.altura, 2.0);
}

TEST(ColocaHuecos, MoreOpeningThanWallFailsNamingIt) {
  try {
    // The openings add up to 4 + 3 = 7 against a wall of 3 x 2 = 6, so no reshaping can fit them.
    // The message must carry the wall's name and both areas.
    colocaHuecos({3, 2}, {{2, 2}, {2, 1.5}}, "FachadaExteriorConocida_12");
    FAIL();
  } catch (const comun::ErrorComplemento& e) {
    const std::string m = e.what();
    EXPECT_NE(m.find("FachadaExteriorConocida_12"), std::string::npos) << m;
    EXPECT_NE(m.find("7.0"), std::string::npos) << m;
    EXPECT_NE(m.find("6.0"), std::string::npos) << m;
  }
}

}  // namespace
}  // namespace interfazTesk::gbxml
