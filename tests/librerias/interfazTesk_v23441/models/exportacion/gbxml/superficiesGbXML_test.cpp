// The surfaces of the opaque elements, read back from what their writer gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "comun/ErrorComplemento.h"
#include "entornoGbXML.h"
#include "formaRechazo.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/envolvente/cubiertas.h"
#include "librerias/interfazTesk_v23441/models/envolvente/fachadas.h"
#include "librerias/interfazTesk_v23441/models/exportacion/gbxml/geometriaGbXML.h"
#include "librerias/interfazTesk_v23441/models/exportacion/gbxml/perfilesGbXML.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "modelosBase/Clase.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using gbxml::Punto;
using pruebas::objeto;

class SuperficiesGbXML : public pruebas::EntornoQuil {};

// Tags come back in document order, so comparing the result with a literal list checks the
// sequence of children as well as their presence.
std::vector<std::string> tags(const xml::Elemento& e) {
  std::vector<std::string> r;
  for (const xml::Elemento& h : e.hijos()) r.push_back(h.tag());
  return r;
}

// Finds direct children only and stops at the first match; a missing tag gives a
// default-constructed element. Where a tag repeats, as Opening does, the tests walk hijos()
// instead.
xml::Elemento hijo(const xml::Elemento& e, const std::string& tag) {
  for (const xml::Elemento& h : e.hijos())
    if (h.tag() == tag) return h;
  return {};
}

// Reads the first three children as x, y, z. Parsing drops the way the number was written ("10.0"
// and "10" become equal), so this serves checks with tolerances, while textos() serves checks of
// the exact text.
Punto punto(const xml::Elemento& cartesiano) {
  Punto p{};
  const auto c = cartesiano.hijos();
  for (std::size_t i = 0; i < 3; ++i) p[i] = std::stod(*c.at(i).texto());
  return p;
}

// Vertices keep the order in which they were written. That order carries the direction the face
// looks, so the Newell checks below depend on it not being sorted or normalised here.
std::vector<Punto> bucle(const xml::Elemento& conGeometria) {
  std::vector<Punto> r;
  for (const xml::Elemento& c : hijo(hijo(conGeometria, "PlanarGeometry"), "PolyLoop").hijos()) r.push_back(punto(c));
  return r;
}

// Exports with the context's own draws, so a test using this cannot know the origin beforehand and
// has to read it from the CartesianPoint. Use conOrigen() where coordinates are to be compared as
// literals.
xml::Documento escritoPor(const modelosBase::Model& o, const gbxml::OpcionesGbXML& opciones = pruebas::kOpcionesFijas) {
  return pruebas::escritoGbXML([&](const xml::Elemento& raiz, gbxml::EtGbXML& et) { gbxml::exportarAGbXML(o, raiz, et, raiz); },
                               opciones);
}

// Draws that come from a script, over and over.
class EtGuion : public gbxml::EtGbXML {
public:
  // The list must not be empty, because aleatorio() takes the index modulo its size.
  explicit EtGuion(std::vector<double> valores) : EtGbXML(pruebas::kOpcionesFijas), valores_(std::move(valores)) {}
  // Wraps round at the end of the script: with {10, 20, 5} the first three draws are 10, 20 and 5,
  // and a fourth gives 10 again. An element that draws more often than expected therefore gets
  // recognisable numbers instead of failing.
  double aleatorio() override { return valores_[i_++ % valores_.size()]; }

private:
  std::vector<double> valores_;
  std::size_t i_ = 0;
};

// What `o` writes with the origins drawn as (x, y, z), and the notices.
std::pair<xml::Documento, std::vector<std::string>> conOrigen(const modelosBase::Model& o, const Punto& origen) {
  // The root is given the gbXML namespace as its default one, under the empty prefix, before
  // anything is exported into it.
  xml::Documento d("gbXML", {{"", xml::kEspacioNombresGbXML}}, {});
  EtGuion et({origen[0], origen[1], origen[2]});
  gbxml::exportarAGbXML(o, d.raiz(), et, d.raiz());
  // The tree is serialised and parsed again, so the tests compare what a reader of the text would
  // get and not the tree in memory. The notices go along in the same pair because et ends with
  // this function.
  return {xml::Documento::leer(d.serializar()), et.avisos()};
}

// The Coordinate texts of a point.
std::vector<std::string> textos(const xml::Elemento& cartesiano) {
  // Keeps the raw text, which makes the number format part of what is tested: "10.0" does not
  // match "10".
  std::vector<std::string> r;
  for (const xml::Elemento& c : cartesiano.hijos()) r.push_back(*c.texto());
  return r;
}

// The same walk as bucle(), but with texts in place of numbers, so a whole polygon can be compared
// at once with a Bucle literal.
std::vector<std::vector<std::string>> textosBucle(const xml::Elemento& conGeometria) {
  std::vector<std::vector<std::string>> r;
  for (const xml::Elemento& c : hijo(hijo(conGeometria, "PlanarGeometry"), "PolyLoop").hijos()) r.push_back(textos(c));
  return r;
}

using Bucle = std::vector<std::vector<std::string>>;

// Every class of opaque element, from one origin (10, 20, 5), 4 m long and 2.5 m high: what a reader
// keys on, the children in order, and the polygon.
TEST_F(SuperficiesGbXML, TablaDePerfiles) {
  // Starts at the origin, runs 4 m towards +x (10 to 14), then rises 2.5 m (5 to 7.5). Base first
  // and then up makes the normal point to -y, which is south.
  const Bucle muroSur = {{"10.0", "20.0", "5.0"}, {"14.0", "20.0", "5.0"}, {"14.0", "20.0", "7.5"}, {"10.0", "20.0", "7.5"}};
  // The same wall turned round: it runs towards -x (10 to 6), so the same base-then-up order gives
  // a normal towards +y, north.
  const Bucle muroNorte = {{"10.0", "20.0", "5.0"}, {"6.0", "20.0", "5.0"}, {"6.0", "20.0", "7.5"}, {"10.0", "20.0", "7.5"}};
  // Lies flat at z = 5: x first (10 to 14), then y (20 to 22.5), which turns the normal upwards.
  const Bucle techo = {{"10.0", "20.0", "5.0"}, {"14.0", "20.0", "5.0"}, {"14.0", "22.5", "5.0"}, {"10.0", "22.5", "5.0"}};
  // The same four corners as techo in the opposite order, y before x, so the normal points down.
  // Only the order tells the two apart.
  const Bucle suelo = {{"10.0", "20.0", "5.0"}, {"10.0", "22.5", "5.0"}, {"14.0", "22.5", "5.0"}, {"14.0", "20.0", "5.0"}};
  struct Caso {
    const char* clase;
    const char* surfaceType;  // nullptr: no Surface
    // False means that the exposedToSun attribute must be absent, not that it reads "false", since
    // the full attribute list is compared below.
    bool alSol;
    const char* azimuth;  // nullptr: none
    const char* tilt;
    // Points at one of the four local polygons above, which many rows share. It is null only in
    // the row without a Surface, and that row leaves the loop before the pointer is read.
    const Bucle* bucle;
  };
  const Caso casos[] = {
      {"FachadaExteriorConocida", "ExteriorWall", true, "180", "90", &muroSur},
      {"FachadaExteriorEstimada", "ExteriorWall", true, "180", "90", &muroSur},
      {"FachadaExteriorDefecto", "ExteriorWall", true, "180", "90", &muroSur},
      {"FachadaTerrenoConocida", "UndergroundWall", false, "0", "90", &muroNorte},
      {"FachadaTerrenoEstimada", "UndergroundWall", false, "0", "90", &muroNorte},
      {"FachadaTerrenoDefecto", "UndergroundWall", false, "0", "90", &muroNorte},
      {"CubiertaExteriorConocida", "Roof", true, nullptr, "0", &techo},
      {"CubiertaExteriorEstimada", "Roof", true, nullptr, "0", &techo},
      {"CubiertaExteriorDefecto", "Roof", true, nullptr, "0", &techo},
      {"CubiertaTerrenoConocida", "Roof", false, nullptr, "0", &techo},
      {"CubiertaTerrenoEstimada", "Roof", false, nullptr, "0", &techo},
      {"CubiertaTerrenoDefecto", "Roof", false, nullptr, "0", &techo},
      {"SueloExteriorConocida", "ExposedFloor", false, nullptr, "180", &suelo},
      {"SueloExteriorEstimada", "ExposedFloor", false, nullptr, "180", &suelo},
      {"SueloExteriorDefecto", "ExposedFloor", false, nullptr, "180", &suelo},
      {"SueloTerrenoConocido", "SlabOnGrade", false, nullptr, "0", &suelo},
      {"SueloTerrenoEstimado", "SlabOnGrade", false, nullptr, "0", &suelo},
      {"SueloTerrenoDefecto", "SlabOnGrade", false, nullptr, "0", &suelo},
      {"ParticionInteriorVerticalConocida", "InteriorWall", false, nullptr, "90", &muroSur},
      {"ParticionInteriorVerticalEstimada", "InteriorWall", false, nullptr, "90", &muroSur},
      {"ParticionInteriorVerticalDefecto", "InteriorWall", false, nullptr, "90", &muroSur},
      {"ParticionHorizontalSuperiorConocida", "Ceiling", false, "90", "90", &techo},
      {"ParticionHorizontalSuperiorEstimada", "Ceiling", false, "90", "90", &techo},
      {"ParticionHorizontalSuperiorDefecto", "Ceiling", false, "90", "90", &techo},
      {"ParticionHorizontalInferiorConocida", "InteriorFloor", false, "90", "90", &suelo},
      {"ParticionHorizontalInferiorEstimada", "InteriorFloor", false, "90", "90", &suelo},
      {"ParticionHorizontalInferiorDefecto", "InteriorFloor", false, "90", "90", &suelo},
      {"Medianera", nullptr, false, nullptr, nullptr, nullptr},
  };
  const auto zona = objeto("Zona", {{"nombre", Valor("Planta baja")}});
  // Collects the class names as the rows run; the last loop of the test uses it to find classes
  // that have no row.
  std::set<std::string> cubiertas;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.clase);
    cubiertas.insert(c.clase);
    // 4.0 × 2.5 equals the given area of 10.0, so the expected Width and Height are the stored
    // values, with no correction involved.
    pruebas::Campos campos{{"nombre", Valor("Elemento")}, {"longitud", Valor(4.0)}, {"altura", Valor(2.5)},
                           {"superficie", Valor(10.0)}, {"zona", Valor(zona)}};
    // Only the exterior façades are given an orientation, and "Sur" is what their azimuth of 180
    // comes from. The buried walls get none, and their rows still expect an azimuth of 0.
    if (std::string(c.clase).starts_with("FachadaExterior")) campos.emplace_back("orientacion", Valor("Sur"));
    const auto e = objeto(c.clase, campos);
    const std::string id = std::to_string(e->id());
    const auto [d, avisos] = conOrigen(*e, {10, 20, 5});
    // A class without a Surface must leave the root empty, give exactly one notice naming the
    // element as class_id, and have no profile. The continue is needed: the checks below read the
    // surface type and the polygon, both null here.
    if (!c.surfaceType) {
      EXPECT_TRUE(d.raiz().hijos().empty());
      ASSERT_EQ(avisos.size(), 1u);
      EXPECT_NE(avisos[0].find(std::string(c.clase) + "_" + id), std::string::npos) << avisos[0];
      EXPECT_EQ(gbxml::perfilSuperficie(c.clase), nullptr);
      continue;
    }
    EXPECT_TRUE(avisos.empty());
    // An ASSERT and not an EXPECT, because the next line takes the first child.
    ASSERT_EQ(d.raiz().hijos().size(), 1u);
    const xml::Elemento s = d.raiz().hijos().at(0);
    // The attributes are compared as a list, so their order counts too, with exposedToSun last
    // when it is there.
    xml::Atributos atributos{{"surfaceType", c.surfaceType}, {"id", "Surface_" + id}, {"constructionIdRef", std::string(c.clase) + "_" + id}};
    if (c.alSol) atributos.emplace_back("exposedToSun", "true");
    EXPECT_EQ(s.atributos(), atributos);
    EXPECT_EQ(tags(s), (std::vector<std::string>{"Name", "AdjacentSpaceId", "RectangularGeometry", "PlanarGeometry"}));
    EXPECT_EQ(hijo(s, "Name").texto(), "Elemento");
    EXPECT_EQ(hijo(s, "AdjacentSpaceId").atributo("spaceIdRef"), "Space_" + std::to_string(zona->id()));
    const xml::Elemento rect = hijo(s, "RectangularGeometry");
    // Azimuth, when expected, comes before Tilt. When it is not, the comparison of tags below also
    // proves that none was written.
    std::vector<std::string> hijosRect{"Tilt", "Width", "Height", "CartesianPoint"};
    if (c.azimuth) {
      hijosRect.insert(hijosRect.begin(), "Azimuth");
      EXPECT_EQ(hijo(rect, "Azimuth").texto(), c.azimuth);
    }
    EXPECT_EQ(tags(rect), hijosRect);
    EXPECT_EQ(hijo(rect, "Tilt").texto(), c.tilt);
    EXPECT_EQ(hijo(rect, "Width").texto(), "4.0");
    EXPECT_EQ(hijo(rect, "Height").texto(), "2.5");
    // The reference point is the drawn origin itself, which is also the first corner of each of
    // the four polygons.
    EXPECT_EQ(textos(hijo(rect, "CartesianPoint")), (std::vector<std::string>{"10.0", "20.0", "5.0"}));
    EXPECT_EQ(textosBucle(s), *c.bucle);
  }
  // The classes that name their own surface type agree with the table.
  EXPECT_EQ(FachadaExteriorConocida::crear()->tipoSurface(), Valor(gbxml::perfilSuperficie("FachadaExteriorConocida")->surfaceType));
  EXPECT_EQ(FachadaExteriorEstimada::crear()->tipoSurface(), Valor(gbxml::perfilSuperficie("FachadaExteriorEstimada")->surfaceType));
  EXPECT_EQ(FachadaExteriorDefecto::crear()->tipoFachada(), Valor(gbxml::perfilSuperficie("FachadaExteriorDefecto")->surfaceType));
  EXPECT_EQ(CubiertaExteriorConocida::crear()->tipoSurface(), Valor(gbxml::perfilSuperficie("CubiertaExteriorConocida")->surfaceType));
  // Every class of opaque element that no other class derives from is in the table.
  for (const modelosBase::Clase* c : clasesDelModulo()) {
    // Abstract classes and classes outside the Cerramiento hierarchy need no row in the table.
    if (!c->esSubclaseDe(Cerramiento::clase()) || !c->esConcreta()) continue;
    // A class counts as a base as soon as some other class of the module derives from it. Leaving
    // out o == c keeps a class from being taken as its own base.
    bool esBase = false;
    for (const modelosBase::Clase* o : clasesDelModulo()) esBase = esBase || (o != c && o->esSubclaseDe(*c));
    if (!esBase) {
      // A new concrete class at the end of the hierarchy makes this fail, by name, until it has a
      // row in casos. EXPECT lets one run list all those that are missing.
      EXPECT_TRUE(cubiertas.contains(c->nombre())) << c->nombre();
    }
  }
}

// A class derived from a roof, to see that it writes with its base's profile.
class CubiertaDerivada : public CubiertaExteriorDefecto {
  DECLARAR_MODELO(CubiertaExteriorDefecto)
};

const modelosBase::Clase& CubiertaDerivada::clase() {
  // The static is built on the first call and shared afterwards, so the class has a single
  // descriptor with a stable address. The base listed here is what links it to
  // CubiertaExteriorDefecto.
  static const modelosBase::Clase c(modelosBase::Clase::Tipo<CubiertaDerivada>{}, "CubiertaDerivada",
                                    {&CubiertaExteriorDefecto::clase()}, nullptr);
  return c;
}

// The surface type comes from the base, while constructionIdRef keeps the element's own class
// name. Only the area is given, so both sides are √16 = 4, and the corner opposite the origin
// stands at (10 + 4, 20 + 4, 5).
TEST_F(SuperficiesGbXML, ClaseDerivadaConElPerfilDeSuBase) {
  const auto e = modelosBase::nuevo<CubiertaDerivada>();
  e->superficie = Valor(16.0);
  const auto [d, avisos] = conOrigen(*e, {10, 20, 5});
  const xml::Elemento s = d.raiz().hijos().at(0);
  EXPECT_EQ(s.atributo("surfaceType"), "Roof");
  EXPECT_EQ(s.atributo("constructionIdRef"), "CubiertaDerivada_" + std::to_string(e->id()));
  EXPECT_EQ(textosBucle(s).at(2), (std::vector<std::string>{"14.0", "24.0", "5.0"}));
}

// Examples with a given origin: coordinate texts of the polygons and the opening corners.
TEST_F(SuperficiesGbXML, EjemplosConOrigenDado) {
  struct Caso {
    const char* nombre;
    const char* clase;
    pruebas::Campos campos;
    Punto origen;
    Bucle bucle;
  };
  // The "este" row gives no dimensions: both sides are √12.25 = 3.5, so y goes from 20 to 23.5 and
  // z from 5 to 8.5. The "tabique" row passes its length as an integer, and 12.5 + 4 must still be
  // written as "16.5".
  const std::vector<Caso> casos = {
      // An interior wall runs along x.
      {"tabique", "ParticionInteriorVerticalConocida", {{"longitud", Valor(4)}, {"altura", Valor(2.5)}, {"superficie", Valor(10.0)}},
       {12.5, 40.25, 3.75},
       {{"12.5", "40.25", "3.75"}, {"16.5", "40.25", "3.75"}, {"16.5", "40.25", "6.25"}, {"12.5", "40.25", "6.25"}}},
      // A floor runs along y first: clockwise from above.
      {"suelo", "SueloExteriorDefecto", {{"longitud", Valor(4.0)}, {"altura", Valor(2.5)}, {"superficie", Valor(10.0)}},
       {10, 20, 5},
       {{"10.0", "20.0", "5.0"}, {"10.0", "22.5", "5.0"}, {"14.0", "22.5", "5.0"}, {"14.0", "20.0", "5.0"}}},
      // A ceiling along x first: counter-clockwise from above.
      {"techo", "ParticionHorizontalSuperiorEstimada", {{"longitud", Valor(5.0)}, {"altura", Valor(3.0)}, {"superficie", Valor(15.0)}},
       {10, 20, 5},
       {{"10.0", "20.0", "5.0"}, {"15.0", "20.0", "5.0"}, {"15.0", "23.0", "5.0"}, {"10.0", "23.0", "5.0"}}},
      // A wall facing south runs east, one facing east runs north.
      {"sur", "FachadaExteriorDefecto",
       {{"orientacion", Valor("Sur")}, {"longitud", Valor(5.0)}, {"altura", Valor(3.0)}, {"superficie", Valor(15.0)}},
       {10, 20, 5},
       {{"10.0", "20.0", "5.0"}, {"15.0", "20.0", "5.0"}, {"15.0", "20.0", "8.0"}, {"10.0", "20.0", "8.0"}}},
      {"este", "FachadaExteriorDefecto", {{"orientacion", Valor("Este")}, {"superficie", Valor(12.25)}},
       {10, 20, 5},
       {{"10.0", "20.0", "5.0"}, {"10.0", "23.5", "5.0"}, {"10.0", "23.5", "8.5"}, {"10.0", "20.0", "8.5"}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto e = objeto(c.clase, c.campos);
    const auto [d, avisos] = conOrigen(*e, c.origen);
    const xml::Elemento s = d.raiz().hijos().at(0);
    // The reference point of the rectangle must match the first corner of the polygon; if the two
    // were drawn separately, they would differ.
    EXPECT_EQ(textos(hijo(hijo(s, "RectangularGeometry"), "CartesianPoint")), c.bucle[0]);
    EXPECT_EQ(textosBucle(s), c.bucle);
  }
}

// Openings along a south wall from (10, 20, 5): a row 0.05 m from its corner with 0.05 m gaps; an
// opening with a multiplier drawn √m larger each way. Each opening's reference point is its offset in
// its wall (along it, up it, 0), where its first corner stands, never a draw of its own.
TEST_F(SuperficiesGbXML, HuecosEnFilaConSusEsquinas) {
  // l is the length, h the height and m the multiplier of one opening, as the loop below passes
  // them on.
  struct Medidas {
    double l, h, m;
  };
  struct Caso {
    std::vector<Medidas> huecos;
    std::vector<Bucle> esquinas;
    Bucle referencias;
  };
  // In the first wall the openings start at 0.05, then 0.05 + 1.2 + 0.05 = 1.3, then 1.3 + 2.0 +
  // 0.05 = 3.35; adding the wall's x of 10 gives 10.05, 11.3 and 13.35. In the second, a
  // multiplier of 4 doubles each side, so 1.0 × 0.5 is drawn 2.0 × 1.0 and ends at x = 12.05, z =
  // 6.05.
  const Caso casos[] = {
      {{{1.2, 1.0, 1}, {2.0, 1.5, 1}, {0.5, 0.5, 1}},
       {{{"10.05", "20.0", "5.05"}, {"11.25", "20.0", "5.05"}, {"11.25", "20.0", "6.05"}, {"10.05", "20.0", "6.05"}},
        {{"11.3", "20.0", "5.05"}, {"13.3", "20.0", "5.05"}, {"13.3", "20.0", "6.55"}, {"11.3", "20.0", "6.55"}},
        {{"13.35", "20.0", "5.05"}, {"13.85", "20.0", "5.05"}, {"13.85", "20.0", "5.55"}, {"13.35", "20.0", "5.55"}}},
       {{"0.05", "0.05", "0.0"}, {"1.3", "0.05", "0.0"}, {"3.35", "0.05", "0.0"}}},
      {{{1.0, 0.5, 4}},
       {{{"10.05", "20.0", "5.05"}, {"12.05", "20.0", "5.05"}, {"12.05", "20.0", "6.05"}, {"10.05", "20.0", "6.05"}}},
       {{"0.05", "0.05", "0.0"}}},
  };
  for (const Caso& c : casos) {
    const auto muro = objeto("FachadaExteriorDefecto",
                             {{"orientacion", Valor("Sur")}, {"longitud", Valor(5.0)}, {"altura", Valor(3.0)}, {"superficie", Valor(15.0)}});
    // The returned handles are dropped: exporting the wall finds the openings through their
    // cerramiento field, in the order in which they were created here.
    for (const Medidas& h : c.huecos)
      objeto("HuecoEstimado", {{"longitud", Valor(h.l)}, {"altura", Valor(h.h)}, {"multiplicador", Valor(h.m)}, {"cerramiento", Valor(muro)}});
    const auto [d, avisos] = conOrigen(*muro, {10, 20, 5});
    std::vector<Bucle> esquinas;
    Bucle referencias;
    for (const xml::Elemento& o : d.raiz().hijos().at(0).hijos())
      if (o.tag() == "Opening") {
        esquinas.push_back(textosBucle(o));
        referencias.push_back(textos(hijo(hijo(o, "RectangularGeometry"), "CartesianPoint")));
      }
    EXPECT_EQ(esquinas, c.esquinas);
    // These offsets are relative to the wall, whereas the corners are absolute. An opening that
    // drew its own point would show values from the wrapped script, such as 10.0, instead of 0.05.
    EXPECT_EQ(referencias, c.referencias);
  }
}

// An opening needs a rectangle to take its place in its wall: one with a single dimension (and an
// area it does not use) is left out of the wall and named; the others keep their places in the row.
TEST_F(SuperficiesGbXML, UnHuecoDeUnaSolaDimensionQuedaFueraDeSuMuro) {
  const auto muro = objeto("FachadaExteriorDefecto",
                           {{"orientacion", Valor("Sur")}, {"longitud", Valor(5.0)}, {"altura", Valor(3.0)}, {"superficie", Valor(15.0)}});
  const auto entero = objeto("HuecoEstimado", {{"nombre", Valor("entero")}, {"longitud", Valor(1.2)}, {"altura", Valor(1.0)}, {"cerramiento", Valor(muro)}});
  const auto ancho = objeto("HuecoEstimado", {{"nombre", Valor("ancho")}, {"longitud", Valor(1.2)}, {"superficie", Valor(3.0)}, {"cerramiento", Valor(muro)}});
  const auto alto = objeto("HuecoEstimado", {{"nombre", Valor("alto")}, {"altura", Valor(1.5)}, {"superficie", Valor(3.0)}, {"cerramiento", Valor(muro)}});
  // Having neither dimension is accepted, unlike having just one: this opening must be written
  // from its area alone.
  const auto area = objeto("HuecoEstimado", {{"nombre", Valor("area")}, {"superficie", Valor(0.25)}, {"cerramiento", Valor(muro)}});
  const auto [d, avisos] = conOrigen(*muro, {10, 20, 5});
  std::vector<std::string> escritos;
  for (const xml::Elemento& o : d.raiz().hijos().at(0).hijos())
    if (o.tag() == "Opening") escritos.push_back(hijo(o, "Name").texto().value_or(""));
  EXPECT_EQ(escritos, (std::vector<std::string>{"entero", "area"}));
  ASSERT_EQ(avisos.size(), 2u);
  // The loop goes over pointers to the two handles, hence the double dereference. Each id is
  // searched for in all the notices, so their order does not matter.
  for (const auto* h : {&ancho, &alto}) {
    const std::string id = "HuecoEstimado_" + std::to_string((*h)->id());
    EXPECT_TRUE(std::any_of(avisos.begin(), avisos.end(), [&](const std::string& a) { return a.find(id) != std::string::npos; }))
        << id;
  }
}

// Width and Height always multiply to the area; nothing is stored on the element.
TEST_F(SuperficiesGbXML, DimensionesDeCadaClase) {
  struct Caso {
    std::optional<double> l, h;
    double s;
    const char* ancho;  // nullptr: no Surface
    const char* alto;
  };
  // In the mismatch row 5 × 3 is not 12, so the height of 3 stays and the width becomes 12 / 3 =
  // 4. With one dimension the other is the area divided by it: 10 / 4 = 2.5. With none both are
  // the square root, √20 being written with nine decimals. A zero area drops the surface even when
  // both dimensions are given.
  const Caso casos[] = {
      {5.0, 3.0, 15.0, "5.0", "3.0"},          // both
      {5.0, 3.0, 12.0, "4.0", "3.0"},          // product mismatch: height kept
      {4.0, std::nullopt, 10.0, "4.0", "2.5"},  // one
      {std::nullopt, 2.5, 10.0, "4.0", "2.5"},
      {std::nullopt, std::nullopt, 12.25, "3.5", "3.5"},  // none
      {std::nullopt, std::nullopt, 20.0, "4.472135955", "4.472135955"},
      {std::nullopt, std::nullopt, 0.0, nullptr, nullptr},  // zero: left out
      {4.0, 2.5, 0.0, nullptr, nullptr},
  };
  for (const char* clase : {"ParticionHorizontalInferiorEstimada", "CubiertaExteriorConocida", "ParticionInteriorVerticalConocida"})
    for (const Caso& c : casos) {
      SCOPED_TRACE(std::string(clase) + " " + std::to_string(c.s));
      pruebas::Campos campos{{"superficie", Valor(c.s)}};
      if (c.l) campos.emplace_back("longitud", Valor(*c.l));
      if (c.h) campos.emplace_back("altura", Valor(*c.h));
      const auto e = objeto(clase, campos);
      const auto [d, avisos] = conOrigen(*e, {1, 2, 3});
      // The cast is valid because each class in the list derives from Cerramiento, which is where
      // longitud and altura live.
      const auto& cerramiento = static_cast<Cerramiento&>(*e);
      // Read after the export: a dimension worked out for the document must not end up in the
      // element, so a missing one is still an empty Valor.
      EXPECT_EQ(cerramiento.longitud, c.l ? Valor(*c.l) : Valor());
      EXPECT_EQ(cerramiento.altura, c.h ? Valor(*c.h) : Valor());
      if (!c.ancho) {
        EXPECT_TRUE(d.raiz().hijos().empty());
        EXPECT_EQ(avisos.size(), 1u);
        continue;
      }
      const xml::Elemento rect = hijo(d.raiz().hijos().at(0), "RectangularGeometry");
      EXPECT_EQ(hijo(rect, "Width").texto(), c.ancho);
      EXPECT_EQ(hijo(rect, "Height").texto(), c.alto);
    }
}

// Elements other than exterior walls do not carry openings: each one is left out and reported.
TEST_F(SuperficiesGbXML, HuecosFueraDeUnMuroExterior) {
  const auto cubierta = objeto("CubiertaExteriorDefecto", {{"superficie", Valor(20.0)}});
  const auto lucernario = objeto("HuecoEstimado", {{"superficie", Valor(1.0)}, {"cerramiento", Valor(cubierta)}});
  const auto [d, avisos] = conOrigen(*cubierta, {0, 0, 0});
  // No Opening appears among the children, and no AdjacentSpaceId either, since the roof was given
  // no zone. The roof itself is still written in full.
  EXPECT_EQ(tags(d.raiz().hijos().at(0)), (std::vector<std::string>{"Name", "RectangularGeometry", "PlanarGeometry"}));
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_NE(avisos[0].find("HuecoEstimado_" + std::to_string(lucernario->id())), std::string::npos) << avisos[0];
}

TEST_F(SuperficiesGbXML, MuroExteriorConSusHuecos) {
  const auto zona = objeto("Zona", {{"nombre", Valor("Planta baja")}});
  const auto muro = objeto("FachadaExteriorConocida", {{"nombre", Valor("Sur")}, {"orientacion", Valor("Sur")}, {"longitud", Valor(5.0)},
                                                       {"altura", Valor(3.0)}, {"superficie", Valor(15.0)}, {"zona", Valor(zona)}});
  objeto("HuecoEstimado", {{"longitud", Valor(1.2)}, {"altura", Valor(1.0)}, {"cerramiento", Valor(muro)}});
  objeto("HuecoEstimado", {{"longitud", Valor(1.0)}, {"altura", Valor(0.5)}, {"multiplicador", Valor(4.0)}, {"cerramiento", Valor(muro)}});
  // The origin is not scripted here, so the position checks below are relative to the point read
  // back from the document.
  const xml::Documento d = escritoPor(*muro);
  const xml::Elemento s = d.raiz().hijos().at(0);
  const std::string id = std::to_string(muro->id());
  EXPECT_EQ(s.atributos(), (xml::Atributos{{"surfaceType", "ExteriorWall"}, {"id", "Surface_" + id},
                                          {"constructionIdRef", "FachadaExteriorConocida_" + id}, {"exposedToSun", "true"}}));
  // The openings stand between the two geometries. The positions 3 and 4 used further down rely on
  // this order.
  EXPECT_EQ(tags(s), (std::vector<std::string>{"Name", "AdjacentSpaceId", "RectangularGeometry", "Opening", "Opening", "PlanarGeometry"}));
  EXPECT_EQ(hijo(s, "AdjacentSpaceId").atributo("spaceIdRef"), "Space_" + std::to_string(zona->id()));
  const xml::Elemento rect = hijo(s, "RectangularGeometry");
  EXPECT_EQ(tags(rect), (std::vector<std::string>{"Azimuth", "Tilt", "Width", "Height", "CartesianPoint"}));
  EXPECT_EQ(hijo(rect, "Azimuth").texto(), "180");
  EXPECT_EQ(hijo(rect, "Width").texto(), "5.0");
  EXPECT_EQ(hijo(rect, "Height").texto(), "3.0");
  // The wall runs east from its lower-left corner and faces south.
  const std::vector<Punto> p = bucle(s);
  // The corners are taken by index below, so a polygon of another size has to stop the test here.
  ASSERT_EQ(p.size(), 4u);
  const Punto o = punto(hijo(rect, "CartesianPoint"));
  EXPECT_EQ(p[0], o);
  EXPECT_NEAR(p[1][0], o[0] + 5.0, 1e-9);
  // The Newell vector is twice as long as the area of the polygon: 2 × 15 = 30, negative in y
  // because the wall faces south.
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
  // 0.05 of margin + 1.2 of the first opening + 0.05 of gap = 1.3.
  EXPECT_NEAR(v2[0][0], o[0] + 1.3, 1e-9);
  EXPECT_NEAR(v2[1][0] - v2[0][0], 2.0, 1e-9);
  EXPECT_NEAR(v2[2][2] - v2[1][2], 1.0, 1e-9);
  // Half the Newell length is the drawn area: 2.0, the same as 1.0 × 0.5 × 4, so enlarging both
  // sides by √4 keeps the total area of the openings.
  EXPECT_NEAR(-pruebas::newell(v2)[1] / 2, 2.0, 1e-9);
  // Nothing stored on the model.
  EXPECT_EQ(static_cast<Cerramiento&>(*muro).longitud, Valor(5.0));
}

// With coordenadas off, both the CartesianPoint and the whole PlanarGeometry disappear, while the
// sizes and angles stay. The 3.5 is √12.25, and the element must still have no dimensions
// afterwards.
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

// No orientation is set, yet the azimuth must be 0 and the polygon must agree with it: a Newell y
// of +20, twice the area of 10.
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
  // The checks run inside the callback because the context with the notices is at hand there. A
  // failed ASSERT leaves only the lambda, not the test.
  pruebas::escritoGbXML([&](const xml::Elemento& raiz, gbxml::EtGbXML& et) {
    gbxml::exportarAGbXML(*sinArea, raiz, et, raiz);
    EXPECT_TRUE(raiz.hijos().empty());
    ASSERT_EQ(et.avisos().size(), 1u);
    EXPECT_NE(et.avisos()[0].find("FachadaExteriorDefecto_" + std::to_string(sinArea->id())), std::string::npos);
  });
  // Bad values fail naming the element and the field.
  struct Caso {
    const char* clase;
    pruebas::Campos campos;
    const char* campo;
    // Only the row about "multiplicador" changes it. That wall is valid in itself, so the error
    // has to come from its opening.
    double multiplicador = 1.0;  // of an opening in it
  };
  const Caso casos[] = {
      {"FachadaExteriorConocida", {{"orientacion", Valor("Arriba")}, {"superficie", Valor(10.0)}}, "orientacion"},
      {"FachadaExteriorConocida", {{"orientacion", Valor("Sur")}, {"superficie", Valor(-1.0)}}, "superficie"},
      {"FachadaExteriorConocida", {{"orientacion", Valor("Sur")}, {"superficie", Valor(10.0)}, {"altura", Valor(std::nan(""))}}, "altura"},
      {"FachadaExteriorConocida", {{"orientacion", Valor("Sur")}, {"superficie", Valor(10.0)}}, "multiplicador", -1.0},
      {"CubiertaExteriorEstimada", {{"superficie", Valor(10.0)}, {"longitud", Valor("4 m")}}, "longitud"},
      {"SueloTerrenoDefecto", {{"superficie", Valor("diez")}}, "superficie"},
  };
  for (const Caso& c : casos) {
    const auto e = objeto(c.clase, c.campos);
    // Each element gets an opening, whatever its class, and the handle is kept because one row
    // expects the message to name the opening and not the element.
    const auto h = objeto("HuecoEstimado", {{"superficie", Valor(1.0)}, {"multiplicador", Valor(c.multiplicador)}, {"cerramiento", Valor(e)}});
    try {
      escritoPor(*e);
      // Reached only if nothing was thrown. It records the field that was accepted and lets the
      // remaining rows run.
      ADD_FAILURE() << c.campo;
    } catch (const comun::ErrorComplemento& error) {
      // The element as the window names it, the field by its label, the value in words.
      const std::string mensaje = error.what();
      // Picks the object that the message must name: the opening for a bad multiplier, the element
      // for any other field. Only the start of the message is compared, so the wording of the
      // reason after it is free.
      const auto& conCampo = std::string_view(c.campo) == "multiplicador" ? *h : *e;
      EXPECT_TRUE(mensaje.starts_with(interfazTesk::lineaRechazoCampo(conCampo, c.campo, ""))) << mensaje;
      EXPECT_EQ(::pruebas::codigoEnMensaje(mensaje), "") << mensaje;
    }
  }
  // Openings adding up to more than their wall.
  const auto lleno = objeto("FachadaExteriorConocida", {{"orientacion", Valor("Sur")}, {"superficie", Valor(4.0)}});
  // 5.0 of opening in a wall of 4.0: each area is valid alone, and only the comparison between
  // them can fail.
  objeto("HuecoEstimado", {{"superficie", Valor(5.0)}, {"cerramiento", Valor(lleno)}});
  EXPECT_THROW(escritoPor(*lleno), comun::ErrorComplemento);
}

}  // namespace
}  // namespace interfazTesk
