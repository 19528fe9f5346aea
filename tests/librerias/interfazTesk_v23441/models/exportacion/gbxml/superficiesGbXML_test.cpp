// The surfaces of the opaque elements, read back from what their writer gives.

#include <gtest/gtest.h>

#include <cmath>

#include "comun/ErrorComplemento.h"
#include "entornoGbXML.h"
#include "librerias/interfazTesk_v23441/models/exportacion/gbxml/geometriaGbXML.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using gbxml::Punto;
using pruebas::objeto;

class SuperficiesGbXML : public pruebas::EntornoQuil {};

std::vector<std::string> tags(const xml::Elemento& e) {
  std::vector<std::string> r;
  for (const xml::Elemento& h : e.hijos()) r.push_back(h.tag());
  return r;
}

xml::Elemento hijo(const xml::Elemento& e, const std::string& tag) {
  for (const xml::Elemento& h : e.hijos())
    if (h.tag() == tag) return h;
  return {};
}

Punto punto(const xml::Elemento& cartesiano) {
  Punto p{};
  const auto c = cartesiano.hijos();
  for (std::size_t i = 0; i < 3; ++i) p[i] = std::stod(*c.at(i).texto());
  return p;
}

std::vector<Punto> bucle(const xml::Elemento& conGeometria) {
  std::vector<Punto> r;
  for (const xml::Elemento& c : hijo(hijo(conGeometria, "PlanarGeometry"), "PolyLoop").hijos()) r.push_back(punto(c));
  return r;
}

xml::Documento escritoPor(const modelosBase::Model& o, const gbxml::OpcionesGbXML& opciones = pruebas::kOpcionesFijas) {
  return pruebas::escritoGbXML([&](const xml::Elemento& raiz, gbxml::EtGbXML& et) { gbxml::exportarAGbXML(o, raiz, et, raiz); },
                               opciones);
}

TEST_F(SuperficiesGbXML, MuroExteriorConSusHuecos) {
  const auto zona = objeto("Zona", {{"nombre", Valor("Planta baja")}});
  const auto muro = objeto("FachadaExteriorConocida", {{"nombre", Valor("Sur")}, {"orientacion", Valor("Sur")}, {"longitud", Valor(5.0)},
                                                       {"altura", Valor(3.0)}, {"superficie", Valor(15.0)}, {"zona", Valor(zona)}});
  objeto("HuecoEstimado", {{"longitud", Valor(1.2)}, {"altura", Valor(1.0)}, {"cerramiento", Valor(muro)}});
  objeto("HuecoEstimado", {{"longitud", Valor(1.0)}, {"altura", Valor(0.5)}, {"multiplicador", Valor(4.0)}, {"cerramiento", Valor(muro)}});
  const xml::Documento d = escritoPor(*muro);
  const xml::Elemento s = d.raiz().hijos().at(0);
  const std::string id = std::to_string(muro->id());
  EXPECT_EQ(s.atributos(), (xml::Atributos{{"surfaceType", "ExteriorWall"}, {"id", "Surface_" + id},
                                          {"constructionIdRef", "FachadaExteriorConocida_" + id}, {"exposedToSun", "true"}}));
  EXPECT_EQ(tags(s), (std::vector<std::string>{"Name", "AdjacentSpaceId", "RectangularGeometry", "Opening", "Opening", "PlanarGeometry"}));
  EXPECT_EQ(hijo(s, "AdjacentSpaceId").atributo("spaceIdRef"), "Space_" + std::to_string(zona->id()));
  const xml::Elemento rect = hijo(s, "RectangularGeometry");
  EXPECT_EQ(tags(rect), (std::vector<std::string>{"Azimuth", "Tilt", "Width", "Height", "CartesianPoint"}));
  EXPECT_EQ(hijo(rect, "Azimuth").texto(), "180");
  EXPECT_EQ(hijo(rect, "Width").texto(), "5.0");
  EXPECT_EQ(hijo(rect, "Height").texto(), "3.0");
  // The wall runs east from its lower-left corner and faces south.
  const std::vector<Punto> p = bucle(s);
  ASSERT_EQ(p.size(), 4u);
  const Punto o = punto(hijo(rect, "CartesianPoint"));
  EXPECT_EQ(p[0], o);
  EXPECT_NEAR(p[1][0], o[0] + 5.0, 1e-9);
  const Punto n = pruebas::newell(p);
  EXPECT_NEAR(n[1], -30.0, 1e-6);
  EXPECT_NEAR(n[0], 0.0, 1e-9);
  // Openings in the wall's plane, inside it, side by side; the scaled one 2.0 × 1.0.
  const auto openings = s.hijos();
  const std::vector<Punto> v1 = bucle(openings.at(3)), v2 = bucle(openings.at(4));
  for (const auto& v : {v1, v2})
    for (const Punto& q : v) {
      EXPECT_NEAR(q[1], o[1], 1e-9);
      EXPECT_GE(q[0], o[0] - 1e-9);
      EXPECT_LE(q[0], o[0] + 5.0 + 1e-9);
      EXPECT_GE(q[2], o[2] - 1e-9);
      EXPECT_LE(q[2], o[2] + 3.0 + 1e-9);
    }
  EXPECT_NEAR(v1[0][0], o[0] + 0.05, 1e-9);
  EXPECT_NEAR(v2[0][0], o[0] + 1.3, 1e-9);
  EXPECT_NEAR(v2[1][0] - v2[0][0], 2.0, 1e-9);
  EXPECT_NEAR(v2[2][2] - v2[1][2], 1.0, 1e-9);
  EXPECT_NEAR(-pruebas::newell(v2)[1] / 2, 2.0, 1e-9);
  // Nothing stored on the model.
  EXPECT_EQ(static_cast<Cerramiento&>(*muro).longitud, Valor(5.0));
}

TEST_F(SuperficiesGbXML, DimensionesSinZonaNiCoordenadas) {
  const auto muro = objeto("FachadaExteriorEstimada", {{"orientacion", Valor("Este")}, {"superficie", Valor(12.25)}});
  const xml::Documento d = escritoPor(*muro, {.fecha = "x", .coordenadas = false, .semilla = 1});
  const xml::Elemento s = d.raiz().hijos().at(0);
  EXPECT_EQ(tags(s), (std::vector<std::string>{"Name", "RectangularGeometry"}));
  const xml::Elemento rect = hijo(s, "RectangularGeometry");
  EXPECT_EQ(tags(rect), (std::vector<std::string>{"Azimuth", "Tilt", "Width", "Height"}));
  EXPECT_EQ(hijo(rect, "Width").texto(), "3.5");
  EXPECT_EQ(hijo(rect, "Height").texto(), "3.5");
  EXPECT_TRUE(static_cast<Cerramiento&>(*muro).longitud.esNada());
  EXPECT_TRUE(static_cast<Cerramiento&>(*muro).altura.esNada());
}

TEST_F(SuperficiesGbXML, MuroEnterradoMiraAlNorteSinSol) {
  const auto muro = objeto("FachadaTerrenoConocida", {{"longitud", Valor(4.0)}, {"altura", Valor(2.5)}, {"superficie", Valor(10.0)}});
  const xml::Documento d = escritoPor(*muro);
  const xml::Elemento s = d.raiz().hijos().at(0);
  EXPECT_EQ(s.atributo("surfaceType"), "UndergroundWall");
  EXPECT_FALSE(s.atributo("exposedToSun"));
  const xml::Elemento rect = hijo(s, "RectangularGeometry");
  EXPECT_EQ(hijo(rect, "Azimuth").texto(), "0");
  EXPECT_EQ(hijo(rect, "Tilt").texto(), "90");
  const Punto n = pruebas::newell(bucle(s));
  EXPECT_NEAR(n[1], 20.0, 1e-9);  // faces north, area 10
  EXPECT_NEAR(n[0], 0.0, 1e-9);
}

TEST_F(SuperficiesGbXML, EntradasQueNoSeEscriben) {
  // No area: no Surface, and a notice.
  const auto sinArea = objeto("FachadaExteriorDefecto", {{"orientacion", Valor("Sur")}});
  pruebas::escritoGbXML([&](const xml::Elemento& raiz, gbxml::EtGbXML& et) {
    gbxml::exportarAGbXML(*sinArea, raiz, et, raiz);
    EXPECT_TRUE(raiz.hijos().empty());
    ASSERT_EQ(et.avisos().size(), 1u);
    EXPECT_NE(et.avisos()[0].find("FachadaExteriorDefecto_" + std::to_string(sinArea->id())), std::string::npos);
  });
  // Bad values fail naming the element and the field.
  struct Caso {
    pruebas::Campos campos;
    const char* campo;
  };
  const Caso casos[] = {
      {{{"orientacion", Valor("Arriba")}, {"superficie", Valor(10.0)}}, "orientacion"},
      {{{"orientacion", Valor("Sur")}, {"superficie", Valor(-1.0)}}, "superficie"},
      {{{"orientacion", Valor("Sur")}, {"superficie", Valor(10.0)}, {"altura", Valor(std::nan(""))}}, "altura"},
  };
  for (const Caso& c : casos) {
    const auto muro = objeto("FachadaExteriorConocida", c.campos);
    try {
      escritoPor(*muro);
      ADD_FAILURE() << c.campo;
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find(c.campo), std::string::npos) << e.what();
    }
  }
  // Openings adding up to more than their wall.
  const auto lleno = objeto("FachadaExteriorConocida", {{"orientacion", Valor("Sur")}, {"superficie", Valor(4.0)}});
  objeto("HuecoEstimado", {{"superficie", Valor(5.0)}, {"cerramiento", Valor(lleno)}});
  EXPECT_THROW(escritoPor(*lleno), comun::ErrorComplemento);
}

}  // namespace
}  // namespace interfazTesk
