// The gbXML element writers, one behaviour at a time, on hand-made objects.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "comun/ErrorComplemento.h"
#include "comun/comparacionEstricta.h"
#include "comun/formato.h"
#include "formaRechazo.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "entornoGbXML.h"
#include "librerias/interfazTesk_v23441/models/exportacion/gbxml/escrituraGbXML.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EquipoGeneracion.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosAdministrativos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosCertificador.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "modelosBase/Clase.h"

namespace interfazTesk {
namespace {

using comun::Valor;

using pruebas::objeto;

// Adds nothing to EntornoQuil beyond the suite name of the tests below. GoogleTest builds a new
// fixture object for each TEST_F, so a test can't hand state to the next one through a member.
class EscritoresGbXML : public pruebas::EntornoQuil {};

// The first element `tag` at any depth, or a failure.
xml::Elemento buscar(const xml::Elemento& e, const std::string& tag) {
  // Depth first, in document order: a child is compared before its own descendants, and these
  // before its next sibling. The element passed in is not compared itself, so a search for the tag
  // of `e` finds only a nested one.
  for (const xml::Elemento& h : e.hijos()) {
    if (h.tag() == tag) return h;
    if (const xml::Elemento d = buscar(h, tag)) return d;
  }
  // A miss is not reported here. The result is an empty element that tests as false, which the
  // recursion above and the checks for absent elements rely on.
  return {};
}

// A hand-written element in the gbXML namespace.
std::string conEspacio(const std::string& elemento) {
  // The tag name ends at the first space, slash or ">", and the declaration goes in there:
  // "<Location><Zip" becomes "<Location xmlns=...><Zip". The text must start with the tag itself
  // and contain one of the three characters, since substr throws std::out_of_range when none is
  // found. Child elements inherit the default namespace and need no declaration of their own.
  const auto fin = elemento.find_first_of(" />");
  return elemento.substr(0, fin) + " xmlns=\"" + xml::kEspacioNombresGbXML + "\"" + elemento.substr(fin);
}

// What `o` writes under a bare root.
xml::Documento escritoPor(const modelosBase::Model& o) {
  // The same root is passed as the parent and as the document's root, so whatever a writer hangs
  // from either of them ends up under one element. In a whole project's document the two differ:
  // the parent is the Campus.
  return pruebas::escritoGbXML([&](const xml::Elemento& raiz, gbxml::EtGbXML& et) { gbxml::exportarAGbXML(o, raiz, et, raiz); });
}

// An opening of `clase` with its kind's text, as its kind makes it.
std::shared_ptr<modelosBase::Model> hueco(const std::string& clase, const pruebas::Campos& campos) {
  // `clase` must name a class derived from Hueco, because the static_cast below is not checked.
  // Every class other than HuecoConocido gets the text "Estimado", PuertaEstimada included.
  auto h = objeto(clase, campos);
  static_cast<Hueco&>(*h).tipoFijado = Valor(clase == "HuecoConocido" ? "Conocido" : "Estimado");
  return h;
}

// The root is serialised and read back before the comparison, so both sides come from the parser.
// An empty text from `diferencia` means that no difference was found.
TEST_F(EscritoresGbXML, Raiz) {
  const xml::Documento d = gbxml::getRootGbXML();
  // The relative "other" namespace has no canonical form: compared element by element.
  const xml::Documento esperado = xml::Documento::leer(std::string(R"(<gbXML xmlns="http://www.gbxml.org/schema"
      xmlns:xhtml="http://www.w3.org/1999/xhtml" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
      xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:other="other" xsi:schemaLocation=")") +
                                                  xml::kUbicacionEsquemaGbXML + R"(" temperatureUnit="C"
      lengthUnit="Meters" areaUnit="SquareMeters" volumeUnit="CubicMeters" useSIUnitsForResults="true"
      version="6.01" SurfaceReferenceLocation="Centerline"/>)");
  EXPECT_EQ(pruebas::diferencia(esperado.raiz(), xml::Documento::leer(d.serializar()).raiz()), "");
  // Looked up with its prefix on the document as built, before any serialising, so the attribute
  // must be reachable under that name in memory too.
  EXPECT_EQ(d.raiz().atributo("xsi:schemaLocation"), xml::kUbicacionEsquemaGbXML);
}

// Checks the two parts of a project's document that are filled from its administrative and
// certifier data, each compared as a subtree so that the rest of the document does not matter.
TEST_F(EscritoresGbXML, LugarEHistoria) {
  const auto p = pruebas::proyectoDeEjemplo();
  auto administrativos = comoModelo(*p).inversoUnico<DatosAdministrativos>("datosAdministrativos");
  // A number here, while the certifier's postal code further down is text. The document must show
  // five digits with the leading zero, 08001, in both Location and PersonInfo.
  administrativos->codigoPostal = Valor(8001.0);
  camposDe(*p).superficie = Valor(120.0);
  auto c = comoModelo(*p).inversoUnico<DatosCertificador>("datosCertificador");
  // The fields are assigned by name. The unset email must still give an empty Email1Address
  // element instead of leaving it out, and the full name goes whole into FirstName, with LastName
  // filled by "Unknown".
  for (const auto& [campo, valor] : pruebas::Campos{{"nombre", Valor("Javier Ruiz Sanz")}, {"empresa", Valor("Ruiz SL")},
                                                   {"direccion", Valor("Calle Mayor, 1")}, {"localidad", Valor("Alcalá")},
                                                   {"provincia", Valor("Madrid")}, {"codigoPostal", Valor("08001")},
                                                   {"telefono", Valor("910000000")}, {"email", Valor()}})
    c->asignar(campo, valor);
  const xml::Documento d = xml::Documento::leer(pruebas::documentoGbXML(*p));
  pruebas::compararSubarbolConFixture(buscar(d.raiz(), "Location"),
                                      conEspacio("<Location><ZipcodeOrPostalCode>08001</ZipcodeOrPostalCode></Location>"));
  // The certifier's object id forms the person's id, which must appear twice: in CreatedBy's
  // personId and as the id of PersonInfo. If only one of them changed, the reference would point
  // to nothing.
  const std::string persona = "Person" + std::to_string(c->id());
  // The date comes from kOpcionesFijas and not from the clock, which is what lets the expected
  // text hold it literally.
  pruebas::compararSubarbolConFixture(
      buscar(d.raiz(), "DocumentHistory"),
      conEspacio("<DocumentHistory><CreatedBy personId=\"" + persona +
                 "\" programId=\"tesk\" date=\"2026-01-15T13:00:00+01:00\"/>"
                 "<ProgramInfo id=\"tesk\"><ProductName>TESK</ProductName><Version>V2.3</Version>"
                 "<Platform>Windows</Platform></ProgramInfo>"
                 "<PersonInfo id=\"" + persona + "\"><FirstName>Javier Ruiz Sanz</FirstName><LastName>Unknown</LastName>"
                 "<Address1>Calle Mayor, 1</Address1><City>Alcalá</City><State>Madrid</State><ZipCode>08001</ZipCode>"
                 "<PhoneNumber>910000000</PhoneNumber><Email1Address/><CompanyName>Ruiz SL</CompanyName></PersonInfo>"
                 "</DocumentHistory>"));
}

// Covers the WindowType of a door and of openings with known values: where the frame's type comes
// from, where its name comes from, and when the glazing elements are written.
TEST_F(EscritoresGbXML, TiposDeVentana) {
  const auto muro = objeto("FachadaExteriorDefecto", {{"orientacion", Valor("Sur")}});
  struct Caso {
    const char* clase;
    pruebas::Campos campos;
    const char* esperado;  // @ stands for the opening's id
  };
  // The known openings differ in their frame's U on purpose: 1.99 gives "Insulated" and 2.0
  // already gives "Aluminum", so the limit belongs to the upper side. Without a tipoMarco the
  // frame's Name is written empty, not omitted. The glazing's U and g, 2.8 and 0.75, go through
  // unchanged.
  const Caso casos[] = {
      // A door has no glazing values: neither element (empty ones would be no decimal).
      {"PuertaEstimada", {{"tipoMarco", Valor("Madera")}},
       R"(<WindowType id="EstimatedDoor@"><Name>DefaultDefinitionWindow @</Name>
          <Frame id="Frame_@" type="Wood"><Name>Madera</Name></Frame></WindowType>)"},
      {"HuecoConocido", {{"UvidrioConocido", Valor(2.8)}, {"GvidrioConocido", Valor(0.75)}, {"UmarcoConocido", Valor(1.99)}},
       R"(<WindowType id="Window@"><Name>Window @</Name><U-value unit="WPerSquareMeterK">2.8</U-value>
          <SolarHeatGainCoeff unit="Fraction">0.75</SolarHeatGainCoeff>
          <Frame id="Frame_@" type="Insulated"><Name/></Frame></WindowType>)"},
      {"HuecoConocido", {{"UvidrioConocido", Valor(2.8)}, {"GvidrioConocido", Valor(0.75)}, {"UmarcoConocido", Valor(2.0)}},
       R"(<WindowType id="Window@"><Name>Window @</Name><U-value unit="WPerSquareMeterK">2.8</U-value>
          <SolarHeatGainCoeff unit="Fraction">0.75</SolarHeatGainCoeff>
          <Frame id="Frame_@" type="Aluminum"><Name/></Frame></WindowType>)"},
      // A frame type a document gave a known opening names its frame; the U still gives the type.
      {"HuecoConocido",
       {{"UvidrioConocido", Valor(2.8)}, {"GvidrioConocido", Valor(0.75)}, {"UmarcoConocido", Valor(2.0)}, {"tipoMarco", Valor("PVC")}},
       R"(<WindowType id="Window@"><Name>Window @</Name><U-value unit="WPerSquareMeterK">2.8</U-value>
          <SolarHeatGainCoeff unit="Fraction">0.75</SolarHeatGainCoeff>
          <Frame id="Frame_@" type="Aluminum"><Name>PVC</Name></Frame></WindowType>)"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.clase);
    auto h = hueco(c.clase, c.campos);
    // The wall is linked after the opening is built, so the table rows hold only what differs
    // between the cases.
    h->asignar("cerramiento", Valor(muro));
    const xml::Documento d = pruebas::escritoGbXML(
        [&](const xml::Elemento& raiz, gbxml::EtGbXML& et) { gbxml::exportarWindowType(static_cast<Hueco&>(*h), raiz, et); });
    std::string esperado = c.esperado;
    // The search restarts from the beginning after each replacement and still ends, because an
    // id's digits never bring in another "@".
    for (auto i = esperado.find('@'); i != std::string::npos; i = esperado.find('@'))
      esperado.replace(i, 1, std::to_string(h->id()));
    // The whole document is compared, not just the WindowType, so an extra element written next to
    // it would fail as well.
    pruebas::compararConFixture(d.serializar(), pruebas::enGbXML(esperado));
  }
}

// An estimated opening has its U-value and solar gain written before the blinds, and the frame
// comes last. The list of children below fixes that sequence.
TEST_F(EscritoresGbXML, PersianasEnOrdenYMarcoDelHuecoEstimado) {
  const auto h = hueco("HuecoEstimado", {{"tipoMarco", Valor("Metálico con RPT")}, {"tipoVidrio", Valor("Doble")}});
  // The awning is created before the overhang, yet the overhang is expected first. The order
  // therefore follows the kind of shading and not the order of creation.
  const auto toldo = objeto("Toldo", {{"hueco", Valor(h)}});
  const auto voladizo = objeto("Voladizo", {{"hueco", Valor(h)}});
  const xml::Documento d = pruebas::escritoGbXML(
      [&](const xml::Elemento& raiz, gbxml::EtGbXML& et) { gbxml::exportarWindowType(static_cast<Hueco&>(*h), raiz, et); });
  // `at` throws when nothing was written, so the test fails there instead of reading past the end.
  const xml::Elemento tipo = d.raiz().hijos().at(0);
  std::vector<std::string> hijos;
  // Tag and id are joined into one text, so "BlindOverhang_7" stands for a Blind whose id is
  // "Overhang_7", and "FrameFrame_3" for a Frame with id "Frame_3". An element without an id
  // leaves just its tag.
  for (const xml::Elemento& e : tipo.hijos()) hijos.push_back(e.tag() + e.atributo("id").value_or(""));
  const std::vector<std::string> esperados = {"Name", "U-value", "SolarHeatGainCoeff",
                                              "BlindOverhang_" + std::to_string(voladizo->id()),
                                              "BlindAwning_" + std::to_string(toldo->id()),
                                              "FrameFrame_" + std::to_string(h->id())};
  EXPECT_EQ(hijos, esperados);
  // The type is translated into the schema's word, while the Name below keeps the Spanish text of
  // the field.
  EXPECT_EQ(buscar(tipo, "Frame").atributo("type"), "AluminumWithBreak");
  EXPECT_EQ(buscar(buscar(tipo, "Frame"), "Name").texto(), "Metálico con RPT");
}

// Writes two openings of one wall, one with its dimensions and one with only an area, then repeats
// the export without coordinates and once more with a bad dimension.
TEST_F(EscritoresGbXML, HuecoEnSuMuro) {
  // The orientation "SO" must come out as Azimuth 225 in both openings, together with a Tilt of 90
  // for the vertical wall.
  const auto muro = objeto("FachadaExteriorDefecto", {{"orientacion", Valor("SO")}});
  const auto conMedidas = hueco("HuecoEstimado", {{"nombre", Valor("V1")}, {"longitud", Valor(1.2)}, {"altura", Valor(1.5)},
                                                   {"cerramiento", Valor(muro)}});
  // The returned pointer is dropped on purpose: the writer reaches the setback through the opening
  // it names. Only the first opening has one, so only that one gets a Setback element.
  objeto("Retranqueo", {{"hueco", Valor(conMedidas)}, {"profundidad", Valor(0.25)}});
  // With an area of 20.0 and no dimensions, the rectangle is written as a square with side √20,
  // that is 4.472135955 for both Width and Height.
  const auto soloArea = hueco("HuecoEstimado", {{"nombre", Valor("V2")}, {"superficie", Valor(20.0)},
                                                 {"cerramiento", Valor(muro)}});
  // Four vertices in the plane y = 0, spanning 6.25 − 5.05 = 1.2 by 1.55 − 0.05 = 1.5, the first
  // opening's size. The two 0.05 at the end are the values expected in the rectangle's own
  // CartesianPoint, which closes with 0.0.
  const gbxml::ColocacionHueco colocacion{{{{5.05, 0.0, 0.05}, {6.25, 0.0, 0.05}, {6.25, 0.0, 1.55}, {5.05, 0.0, 1.55}}}, 0.05, 0.05};
  const std::string id1 = std::to_string(conMedidas->id()), id2 = std::to_string(soloArea->id());
  // Both openings get the same placement. The second one therefore shows the 1.2 by 1.5 polygon
  // beside its 4.47 square, which proves that the polygon is taken from the placement and not
  // worked out from the dimensions.
  const auto escribe = [&](const gbxml::OpcionesGbXML& opciones) {
    return pruebas::escritoGbXML(
        [&](const xml::Elemento& raiz, gbxml::EtGbXML& et) {
          gbxml::exportarOpening(static_cast<Hueco&>(*conMedidas), raiz, et, colocacion);
          gbxml::exportarOpening(static_cast<Hueco&>(*soloArea), raiz, et, colocacion);
        },
        opciones);
  };
  // These pieces are unbalanced by design: this one closes RectangularGeometry, and the polygon's
  // text closes Opening. The opening tags are in the expected text further down, with Setback
  // falling between the two pieces for the first opening.
  const std::string punto = "<CartesianPoint><Coordinate>0.05</Coordinate><Coordinate>0.05</Coordinate>"
                            "<Coordinate>0.0</Coordinate></CartesianPoint></RectangularGeometry>";
  // The placement's vertices as written (decimal texts, whole numbers with ".0").
  std::string poligono = "<PlanarGeometry><PolyLoop>";
  for (const auto& [x, z] : {std::pair{"5.05", "0.05"}, std::pair{"6.25", "0.05"}, std::pair{"6.25", "1.55"},
                             std::pair{"5.05", "1.55"}})
    poligono += std::string("<CartesianPoint><Coordinate>") + x + "</Coordinate><Coordinate>0.0</Coordinate><Coordinate>" +
                z + "</Coordinate></CartesianPoint>";
  poligono += "</PolyLoop></PlanarGeometry></Opening>";
  // One comparison covers both openings, so their order in the document and the order of the
  // elements inside each are fixed too.
  pruebas::compararConFixture(escribe(pruebas::kOpcionesFijas).serializar(), pruebas::enGbXML(
      R"(<Opening id="Window_)" + id1 + R"(" windowTypeIdRef="EstimatedWindow)" + id1 + R"(" openingType="OperableWindow">
           <Name>V1</Name>
           <RectangularGeometry><Azimuth>225</Azimuth><Tilt>90</Tilt><Width>1.2</Width><Height>1.5</Height>)" + punto +
      "<Setback>0.25</Setback>" + poligono +
      R"(<Opening id="Window_)" + id2 + R"(" windowTypeIdRef="EstimatedWindow)" + id2 + R"(" openingType="OperableWindow">
           <Name>V2</Name>
           <RectangularGeometry><Azimuth>225</Azimuth><Tilt>90</Tilt><Width>4.472135955</Width><Height>4.472135955</Height>)" +
      punto + poligono));
  // The area-only opening keeps its dimensions unset.
  EXPECT_TRUE(static_cast<Hueco&>(*soloArea).longitud.esNada());
  EXPECT_TRUE(static_cast<Hueco&>(*soloArea).altura.esNada());
  // Without coordinates: no point, no polygon.
  const xml::Documento sin = escribe({.fecha = "x", .coordenadas = false, .semilla = 1});
  // These two checks count on `buscar` giving an element that tests as false when the tag is
  // nowhere in the document.
  EXPECT_FALSE(buscar(sin.raiz(), "CartesianPoint"));
  EXPECT_FALSE(buscar(sin.raiz(), "PlanarGeometry"));
  // A negative dimension is refused, naming the field.
  static_cast<Hueco&>(*conMedidas).longitud = Valor(-1.0);
  try {
    escribe(pruebas::kOpcionesFijas);
    // Reached only if the export did not throw. An exception of another type is not caught below,
    // and GoogleTest reports it as a failure of the test.
    ADD_FAILURE() << "sin error";
  } catch (const comun::ErrorComplemento& e) {
    // Just the beginning of the message is fixed, the part that names the object and the field.
    // The explanation that follows can be reworded without touching this test.
    EXPECT_TRUE(std::string(e.what()).starts_with(interfazTesk::lineaRechazoCampo(*conMedidas, "longitud", ""))) << e.what();
  }
}

// An opening's Width and Height: its dimensions, or √area both without either (a dimension 0 or
// empty counts as none); the area is the openings' total, whatever the multiplier. The writer keeps
// every value of the opening as it was, so a second write is the first.
TEST_F(EscritoresGbXML, DimensionesDelHuecoSinCambiarlo) {
  const auto muro = objeto("FachadaExteriorDefecto", {{"orientacion", Valor("Sur")}});
  // Stands for an element that must be absent, which is different from one that is present with
  // empty text.
  const std::optional<std::string> nada;
  // With both dimensions given the area is ignored: 1.2 by 1.5 stays so even beside an area of
  // 9.0. With neither, 4.0 gives 2.0 by 2.0, and a multiplier of 2 does not turn that into √2.
  // With just one, the other is not derived: 1.2 with an area of 3.0 writes no Height, not 2.5. An
  // area that is unset or 0 writes neither.
  const struct {
    Valor longitud, altura, superficie, multiplicador;
    std::optional<std::string> width, height;
  } tabla[] = {
      {Valor(1.2), Valor(1.5), Valor(), Valor(1.0), "1.2", "1.5"},
      {Valor(1.2), Valor(1.5), Valor(9.0), Valor(1.0), "1.2", "1.5"},
      {Valor(), Valor(), Valor(4.0), Valor(1.0), "2.0", "2.0"},
      {Valor(), Valor(), Valor(4.0), Valor(2.0), "2.0", "2.0"},
      {Valor(0.0), Valor(0.0), Valor(4.0), Valor(1.0), "2.0", "2.0"},
      {Valor(""), Valor(""), Valor(9.0), Valor(1.0), "3.0", "3.0"},
      {Valor(1.2), Valor(), Valor(3.0), Valor(1.0), "1.2", nada},
      {Valor(), Valor(1.5), Valor(3.0), Valor(1.0), nada, "1.5"},
      {Valor(), Valor(), Valor(), Valor(1.0), nada, nada},
      {Valor(), Valor(), Valor(0.0), Valor(1.0), nada, nada},
  };
  // Turns an absent element into nullopt, so that it can be compared with the table's `nada` and
  // is not confused with an empty text.
  const auto texto = [](const xml::Elemento& e) { return e ? std::optional(e.texto()) : std::nullopt; };
  for (const auto& c : tabla) {
    SCOPED_TRACE(c.longitud.repr() + " × " + c.altura.repr() + ", " + c.superficie.repr() + " m², ×" +
                 c.multiplicador.repr());
    const auto h = hueco("HuecoEstimado", {{"nombre", Valor("V")}, {"longitud", c.longitud}, {"altura", c.altura},
                                           {"superficie", c.superficie}, {"multiplicador", c.multiplicador},
                                           {"cerramiento", Valor(muro)}});
    const auto& o = static_cast<Hueco&>(*h);
    // Each call builds a new document and a new EtGbXML from the same fixed options. Any
    // difference between two calls can therefore come only from the opening itself.
    const auto escribe = [&] {
      return pruebas::escritoGbXML([&](const xml::Elemento& raiz, gbxml::EtGbXML& et) {
        gbxml::exportarOpening(o, raiz, et, {});
      }).serializar();
    };
    const std::string primera = escribe();
    const xml::Documento d = xml::Documento::leer(primera);
    EXPECT_EQ(texto(buscar(d.raiz(), "Width")), c.width);
    EXPECT_EQ(texto(buscar(d.raiz(), "Height")), c.height);
    // The derived side must not be stored in the opening. If √4.0 = 2.0 were left in `longitud`,
    // the opening would from then on count as one with dimensions, and a later change of its area
    // would no longer reach the document.
    EXPECT_TRUE(comun::igualesEstrictos(o.longitud, c.longitud)) << o.longitud.repr();
    EXPECT_TRUE(comun::igualesEstrictos(o.altura, c.altura)) << o.altura.repr();
    EXPECT_TRUE(comun::igualesEstrictos(o.superficie, c.superficie)) << o.superficie.repr();
    EXPECT_TRUE(comun::igualesEstrictos(o.multiplicador, c.multiplicador)) << o.multiplicador.repr();
    // Compared as raw text, which is stricter than comparing element by element.
    EXPECT_EQ(escribe(), primera);
  }
}

// The root's children of the given tags in a project's document, compared one by one with a fragment.
void compararHijos(const Proyecto& p, const std::set<std::string>& tags, const std::string& fragmento) {
  // Exports the project anew on each call, so a test that has already exported it checks a second
  // document here.
  const xml::Documento d = xml::Documento::leer(pruebas::documentoGbXML(p));
  const xml::Documento esperado = xml::Documento::leer(pruebas::enGbXML(fragmento));
  std::vector<xml::Elemento> obtenidos;
  // Looks at direct children only and keeps their order across all the tags, so the fragment has
  // to list its elements in the order of the document and not grouped freely.
  for (const xml::Elemento& h : d.raiz().hijos())
    if (tags.contains(h.tag())) obtenidos.push_back(h);
  const auto esperados = esperado.raiz().hijos();
  // Guards the indexing below. A failed ASSERT returns from this helper alone, and the calling
  // test carries on with its next line.
  ASSERT_EQ(obtenidos.size(), esperados.size());
  for (std::size_t i = 0; i < esperados.size(); ++i) EXPECT_EQ(pruebas::diferencia(esperados[i], obtenidos[i]), "");
}

// A project of the example with its floor area and mean height.
std::shared_ptr<Proyecto> proyecto(double superficie = 120.0, double altura = 2.7) {
  // The two values set here decide the figures of the spaces: the area is written as it is, and
  // the volume is the area times the mean height.
  auto p = pruebas::proyectoDeEjemplo();
  camposDe(*p).superficie = Valor(superficie);
  camposDe(*p).alturaMediaLibre = Valor(altura);
  return p;
}

// Each zone gives a Space inside the Building and a Zone under the root, tied by the same
// "Tz__Floor" id. The names carry accents and an ordinal sign, which must survive writing and
// reading.
TEST_F(EscritoresGbXML, EspaciosYZonas) {
  // The project's 200.0 differs from the zones' sum of 220.5, so the Building's Area is seen to
  // come from the project and not from adding up its zones.
  const auto p = proyecto(200.0, 2.7);
  // The volume is 120.5 × 2.7 = 325.35. The next zone's area is the integer 100, written without
  // decimals as "100", while its volume, 100 × 2.7, is written as "270.0".
  const auto z = objeto("Zona", {{"proyecto", comoValor(p)}, {"nombre", Valor("Planta baja")}, {"superficie", Valor(120.5)}});
  const auto z2 = objeto("Zona", {{"proyecto", comoValor(p)}, {"nombre", Valor("Ático, 3º")}, {"superficie", Valor(100)}});
  const std::string i = std::to_string(z->id()), i2 = std::to_string(z2->id());
  const xml::Documento d = xml::Documento::leer(pruebas::documentoGbXML(*p));
  const std::string spaces = R"(<Space id="Space_)" + i + R"(" zoneIdRef="Tz__Floor)" + i +
                             R"("><Name>Planta baja</Name><Area>120.5</Area><Volume>325.35</Volume></Space>)" +
                             R"(<Space id="Space_)" + i2 + R"(" zoneIdRef="Tz__Floor)" + i2 +
                             R"("><Name>Ático, 3º</Name><Area>100</Area><Volume>270.0</Volume></Space>)";
  // The Building takes its id from the administrative data object, not from the project. The
  // spaces come before the single storey, and the unset name and address leave empty elements.
  pruebas::compararSubarbolConFixture(buscar(d.raiz(), "Building"), conEspacio(
      R"(<Building id="Building)" + std::to_string(comoModelo(*p).inversoUnico<DatosAdministrativos>("datosAdministrativos")->id()) +
      R"(" buildingType="MultiFamily"><Name/><StreetAddress/><Area>200.0</Area>)" + spaces +
      R"(<BuildingStorey id="Planta_"><Name/><Level unit="Meters">0</Level></BuildingStorey></Building>)"));
  // The Zone elements hang from the root instead of the Campus, hence the comparison of the root's
  // children.
  compararHijos(*p, {"Zone"}, R"(<Zone id="Tz__Floor)" + i + R"("><Name>TZ: Planta baja</Name></Zone>)" +
                                   R"(<Zone id="Tz__Floor)" + i2 + R"("><Name>TZ: Ático, 3º</Name></Zone>)");
}

// A project without zones is exported as one space for the whole building, with the fixed word
// "EdificioObjeto" in the ids where a zone's number would go. The volume is 33.3 × 3.0, written as
// 99.9.
TEST_F(EscritoresGbXML, SinZonasElEdificioEsUnaSolaSinCrearla) {
  const auto p = proyecto(33.3, 3.0);
  // Counted after the project is made and before the first export, so that a zone created by the
  // export would show as a difference.
  const auto zonasAntes = Zona::objects().all().size();
  const xml::Documento d = xml::Documento::leer(pruebas::documentoGbXML(*p));
  pruebas::compararSubarbolConFixture(buscar(d.raiz(), "Space"), conEspacio(
      R"(<Space id="Space_EdificioObjeto" zoneIdRef="Tz__FloorEdificioObjeto"><Name>Edificio objeto</Name>
         <Area>33.3</Area><Volume>99.9</Volume></Space>)"));
  compararHijos(*p, {"Zone"}, R"(<Zone id="Tz__FloorEdificioObjeto"><Name>TZ: Edificio objeto</Name></Zone>)");
  // Checked after two exports, the second inside `compararHijos`. The count covers all zones, and
  // the next line covers those linked to this project.
  EXPECT_EQ(Zona::objects().all().size(), zonasAntes);
  EXPECT_TRUE(comoModelo(*p).inversos("zonas").empty());
}

// Builds six walls in one project and compares every Construction, Layer and Material of the
// document, in order, with a text put together from the same objects.
TEST_F(EscritoresGbXML, ConstruccionesCapasYMateriales) {
  const auto p = proyecto();
  // Density and specific heat are given as a decimal and an integer, and the document must keep
  // the difference: "850.0" but "900".
  auto material = [&](double espesor, const char* nombre) {
    return objeto("Material", {{"nombre", Valor(nombre)}, {"espesor", Valor(espesor)}, {"conductividad", Valor(0.25)},
                               {"densidad", Valor(850.0)}, {"calorEspecifico", Valor(900)}});
  };
  const auto yeso = material(0.015, "Yeso"), ladrillo = material(0.115, "Ladrillo"), lana = material(0.04, "Lana");
  // The materials fill the fields material1, material2 and so on in the order given. With
  // `delProyecto` false the system has no link to the project and can only be reached through a
  // wall that uses it.
  auto sistema = [&](const char* nombre, const std::vector<std::shared_ptr<modelosBase::Model>>& materiales, bool delProyecto) {
    auto s = objeto("SistemaConstructivo", {{"nombre", Valor(nombre)}});
    if (delProyecto) s->asignar("proyecto", comoValor(p));
    for (std::size_t i = 0; i < materiales.size(); ++i) s->asignar("material" + std::to_string(i + 1), Valor(materiales[i]));
    return s;
  };
  // Yeso fills two slots and two systems; the second system is used but not listed.
  const auto listado = sistema("Muro de una hoja", {yeso, ladrillo, yeso}, true);
  const auto noListado = sistema("Trasdosado", {lana, yeso}, false);
  struct Caso {
    const char* clase;
    pruebas::Campos campos;
    std::string esperado;  // inside Construction
  };
  // Shows which description of a wall wins. A mass other than zero gives "Defined by U and Mass",
  // even when there is a constructive system, as in the first row. With the mass 0 or unset, the
  // system's name and layers are written and the U is left out. With neither mass nor system, the
  // name becomes "Known ... construction for TESK" followed by the wall's id, with its U.
  const Caso casos[] = {
      {"FachadaExteriorConocida", {{"uConocida", Valor(0.574)}, {"masaM2Conocida", Valor(250)}, {"sistemaConstructivo", Valor(listado)}},
       "<Name>Defined by U and Mass @</Name><U-value unit=\"WPerSquareMeterK\">0.57</U-value>"},
      {"FachadaExteriorConocida", {{"uConocida", Valor(0.5)}, {"masaM2Conocida", Valor(0)}, {"sistemaConstructivo", Valor(listado)}},
       "<Name>Muro de una hoja</Name><LayerId layerIdRef=\"Layer" + std::to_string(yeso->id()) + "\"/><LayerId layerIdRef=\"Layer" +
           std::to_string(ladrillo->id()) + "\"/><LayerId layerIdRef=\"Layer" + std::to_string(yeso->id()) + "\"/>"},
      {"FachadaExteriorConocida", {{"uConocida", Valor(0.5)}, {"sistemaConstructivo", Valor(noListado)}},
       "<Name>Trasdosado</Name><LayerId layerIdRef=\"Layer" + std::to_string(lana->id()) + "\"/><LayerId layerIdRef=\"Layer" +
           std::to_string(yeso->id()) + "\"/>"},
      {"FachadaExteriorConocida", {{"nombre", Valor("Muro norte")}, {"uConocida", Valor(0.125)}},
       "<Name>Known Muro norte construction for TESK @</Name><U-value unit=\"WPerSquareMeterK\">0.13</U-value>"},
      {"FachadaExteriorConocida", {{"nombre", Valor("M")}, {"uConocida", Valor(2.675)}, {"masaM2Conocida", Valor(100.0)}},
       "<Name>Defined by U and Mass @</Name><U-value unit=\"WPerSquareMeterK\">2.67</U-value>"},
      {"FachadaExteriorConocida", {{"nombre", Valor("M")}, {"uConocida", Valor(1)}, {"masaM2Conocida", Valor(100.0)}},
       "<Name>Defined by U and Mass @</Name><U-value unit=\"WPerSquareMeterK\">1.0</U-value>"},
  };
  std::string esperado;
  // U-values are written with two decimals. 0.125 is an exact tie in binary and goes up to 0.13,
  // whereas the double nearest to 2.675 lies slightly below it and gives 2.67. The integer 1 comes
  // out as "1.0".
  for (const Caso& c : casos) {
    // All the walls join the same project, so the expected text must follow the order in which
    // they are created here.
    auto e = objeto(c.clase, c.campos);
    e->asignar("proyecto", comoValor(p));
    std::string interior = c.esperado;
    for (auto i = interior.find('@'); i != std::string::npos; i = interior.find('@')) interior.replace(i, 1, std::to_string(e->id()));
    esperado += "<Construction id=\"" + std::string(c.clase) + "_" + std::to_string(e->id()) + "\">" + interior + "</Construction>";
  }
  // One Layer per material, in order of first use: plaster appears in three slots of two systems
  // and is still written once. The wool belongs only to the system that is not listed, so its
  // layer proves that systems are also collected through the walls.
  for (const auto& m : {yeso, ladrillo, lana})
    esperado += "<Layer id=\"Layer" + std::to_string(m->id()) + "\"><Name>" + m->buscarValor("nombre")->texto() +
                "</Name><MaterialId materialIdRef=\"Material" + std::to_string(m->id()) + "\"/></Layer>";
  // A Material's Name is "material" and its id, unlike the Layer's, which shows the material's own
  // name. All the Material elements follow all the Layer elements.
  for (const auto& [m, espesor] : {std::pair{yeso, "0.015"}, std::pair{ladrillo, "0.115"}, std::pair{lana, "0.04"}}) {
    const std::string i = std::to_string(m->id());
    esperado += "<Material id=\"Material" + i + "\"><Name>material " + i + R"(</Name><Roughness value="Smooth"/>
        <Thickness unit="Meters">)" + espesor + R"(</Thickness>
        <Conductivity unit="WPerMeterK">0.25</Conductivity><Density unit="KgPerCubicM">850.0</Density>
        <SpecificHeat unit="JPerKgK">900</SpecificHeat>
        <Absorptance unit="Fraction" type="ExtSolar">0.6</Absorptance><Absorptance unit="Fraction" type="IntSolar">0.6</Absorptance>
        <Absorptance unit="Fraction" type="ExtVisible">0.6</Absorptance><Absorptance unit="Fraction" type="IntVisible">0.6</Absorptance>
        </Material>)";
  }
  compararHijos(*p, {"Construction", "Layer", "Material"}, esperado);
}

// A wall with a U and no mass must still have no mass after an export. A mass left behind would
// move the wall to the "Defined by U and Mass" description, and the second document would differ
// from the first.
TEST_F(EscritoresGbXML, LaUNoDejaMasaEnElElemento) {
  const auto p = proyecto();
  const auto e = objeto("FachadaExteriorConocida", {{"proyecto", comoValor(p)}, {"nombre", Valor("M")}, {"uConocida", Valor(0.5)}});
  const std::string primero = pruebas::documentoGbXML(*p);
  EXPECT_TRUE(e->buscarValor("masaM2Conocida")->esNada());
  EXPECT_EQ(pruebas::documentoGbXML(*p), primero);
}

// Each row gives one generator and the loop, equipment and contents expected of it. The loops are
// written on their own, without a project's document around them.
TEST_F(EscritoresGbXML, Generadores) {
  struct Caso {
    const char* clase;
    pruebas::Campos campos;
    const char* bucle;   // HydronicLoop id, loopType; @ stands for the id
    const char* equipo;  // HydronicLoopEquipment id, equipmentType
    const char* hojas;   // after Name
  };
  // The Joule heater's efficiency is rated through its project.
  const Valor proyecto = comoValor(pruebas::proyectoDeEjemplo());
  const char* kCaldera = R"(id="KnownBoiler_@" loopType="HotWater")";
  const char* kEquipo = R"(id="KnownBoilerEquipment_@" equipmentType="Boiler")";
  // A boiler for hot water alone gives a DomesticHotWater loop; with heating, or with no service
  // set, it is HotWater. Percentages are divided by 100, so 92.0 becomes 0.92. The hot-water
  // efficiency comes before the heating one (90 over 85 gives 0.9), the cooling one serves when it
  // is the only one (250 gives 2.5), and 0.0 writes no Efficiency. Electricity adds an
  // EnergyFactor of 1.
  const Caso casos[] = {
      {"CalderaConocida",
       {{"servicioACS", Valor(true)}, {"combustible", Valor("Gas Natural")}, {"rendACSConocido", Valor(92.0)}},
       R"(id="KnownBoilerDHW_@" loopType="DomesticHotWater")", R"(id="KnownBoilerEquipment_@" equipmentType="HotWaterHeater")",
       R"(<Description>NaturalGas</Description><Efficiency efficiencyType="HSPF">0.92</Efficiency>)"},
      {"CalderaConocida",
       {{"servicioACS", Valor(true)}, {"servicioCal", Valor(true)}, {"combustible", Valor("Electricidad")},
        {"rendACSConocido", Valor(90.0)}, {"rendCalConocido", Valor(85.0)}},
       kCaldera, kEquipo,
       R"(<Description>Electricity</Description><Efficiency efficiencyType="HSPF">0.9</Efficiency>
          <Efficiency efficiencyType="EnergyFactor">1</Efficiency>)"},
      {"CalderaConocida",
       {{"servicioCal", Valor(true)}, {"combustible", Valor("BiomasaDens")}, {"rendCalConocido", Valor(85.0)},
        {"rendRefConocido", Valor(85.0)}},
       kCaldera, kEquipo, R"(<Description>Biogas</Description><Efficiency efficiencyType="HSPF">0.85</Efficiency>)"},
      {"CalderaConocida", {{"servicioCal", Valor(true)}, {"combustible", Valor("GLP")}, {"rendRefConocido", Valor(250.0)}},
       kCaldera, kEquipo, R"(<Description>Propane</Description><Efficiency efficiencyType="HSPF">2.5</Efficiency>)"},
      {"CalderaConocida", {{"servicioCal", Valor(true)}, {"combustible", Valor("Carbón")}, {"rendACSConocido", Valor(0.0)}},
       kCaldera, kEquipo, "<Description>FuelOil1</Description>"},
      {"CalderaEstimada", {{"combustible", Valor("Gasóleo-C")}, {"potencia", Valor(24.0)}},
       R"(id="ApproximatedBoiler_@" loopType="HotWater")", R"(id="ApproximatedBoilerEquipment_@" equipmentType="Boiler")",
       R"(<Power unit="Kilowatt" powerType="Diesel" useType="Heating">24.0</Power>)"},
      // The Joule heater's efficiency is its hot-water one, in percent; heating alone writes none.
      {"EfectoJouleEstimada", {{"proyecto", proyecto}, {"modoDefinicion", Valor("Estimado según Instalación")}, {"tipo", Valor("Efecto Joule")}, {"servicioACS", Valor(true)}, {"rendNominal", Valor(95.0)}},
       R"(id="JouleDHW_@" loopType="DomesticHotWater")", R"(id="JouleDHWEquiment_@" equipmentType="HotWaterHeater")",
       R"(<Description>Electricity</Description><Efficiency efficiencyType="HSPF">%</Efficiency>
          <Efficiency efficiencyType="EnergyFactor">1</Efficiency>)"},
      {"EfectoJouleEstimada", {{"proyecto", proyecto}, {"modoDefinicion", Valor("Estimado según Instalación")}, {"tipo", Valor("Efecto Joule")}, {"servicioCal", Valor(true)}, {"rendNominal", Valor(95.0)}},
       R"(id="Joule_@" loopType="HotWater")", R"(id="JouleDHWEquiment_@" equipmentType="Boiler")",
       R"(<Description>Electricity</Description><Efficiency efficiencyType="EnergyFactor">1</Efficiency>)"},
  };
  for (const Caso& c : casos) {
    // Several rows share a class, so the expected contents identify the failing one better than
    // the class name would.
    SCOPED_TRACE(c.hojas);
    const auto e = objeto(c.clase, c.campos);
    e->asignar("nombre", Valor("G"));
    std::string esperado = std::string("<HydronicLoop ") + c.bucle + R"( fluidType="Water"><HydronicLoopEquipment )" + c.equipo +
                           "><Name>G</Name>" + c.hojas + "</HydronicLoopEquipment></HydronicLoop>";
    for (auto i = esperado.find('@'); i != std::string::npos; i = esperado.find('@')) esperado.replace(i, 1, std::to_string(e->id()));
    // Only the Joule row for hot water has a "%". Its figure is asked of the object itself, so the
    // test fixes that the writer uses `rendEstACS` and its decimal text, not what that efficiency
    // is worth.
    if (const auto i = esperado.find('%'); i != std::string::npos)
      esperado.replace(i, 1, comun::formato::textoDecimal(dynamic_cast<const EquipoGeneracion&>(*e).rendEstACS().numero()));
    pruebas::compararConFixture(escritoPor(*e).serializar(), pruebas::enGbXML(esperado));
  }
}

// A lamp without a name keeps an empty Luminaire element, and a power of 0.0 is a valid value that
// gets written. Only a missing power is refused, as the test of missing data shows.
TEST_F(EscritoresGbXML, Iluminacion) {
  const auto conocida = objeto("IluminacionConocida", {{"nombre", Valor("Alumbrado")}, {"potenciaInstalada", Valor(150.25)}});
  const auto sinNombre = objeto("IluminacionConocida", {{"potenciaInstalada", Valor(0.0)}});
  pruebas::compararConFixture(
      pruebas::escritoGbXML([&](const xml::Elemento& raiz, gbxml::EtGbXML& et) {
        gbxml::exportarAGbXML(*conocida, raiz, et, raiz);
        gbxml::exportarAGbXML(*sinNombre, raiz, et, raiz);
      }).serializar(),
      pruebas::enGbXML("<LightingSystem id=\"LightingSystem_" + std::to_string(conocida->id()) +
                       R"("><Luminaire>Alumbrado</Luminaire><InputWatts unit="Watt">150.25</InputWatts></LightingSystem>)"
                       "<LightingSystem id=\"LightingSystem_" + std::to_string(sinNombre->id()) +
                       R"("><Luminaire/><InputWatts unit="Watt">0.0</InputWatts></LightingSystem>)"));
}

// Inputs the document cannot carry: the export stops naming the object's field.
TEST_F(EscritoresGbXML, DatosQueFaltan) {
  struct Caso {
    const char* clase;
    pruebas::Campos campos;
    const char* campo;
  };
  // Two kinds of bad input: a fuel or lamp type that has no translation, and a number that is
  // unset or is text such as "-". In the Material rows the other field is valid, so the message
  // can only be about the one named.
  const Caso casos[] = {
      {"CalderaConocida", {{"combustible", Valor("Leña")}}, "combustible"},
      {"IluminacionConocida", {}, "potenciaInstalada"},
      {"IluminacionEstimada", {{"tipoLampara", Valor("Bombilla")}}, "tipoLampara"},
      {"Material", {{"espesor", Valor()}, {"conductividad", Valor(1.0)}}, "espesor"},
      {"Material", {{"espesor", Valor(0.1)}, {"conductividad", Valor("-")}}, "conductividad"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.campo);
    const auto o = objeto(c.clase, c.campos);
    try {
      escritoPor(*o);
      ADD_FAILURE() << "sin error";
    } catch (const comun::ErrorComplemento& e) {
      const std::string mensaje = e.what();
      // The object as the window names it and the field by its label, in words.
      EXPECT_TRUE(mensaje.starts_with(interfazTesk::lineaRechazoCampo(*o, c.campo, ""))) << mensaje;
      // An empty result means that no code was found in the message. The leading :: is needed
      // because inside this namespace a plain `pruebas` would resolve to interfazTesk::pruebas.
      EXPECT_EQ(::pruebas::codigoEnMensaje(mensaje), "") << mensaje;
    }
  }
}

// Every installation class of the module, with whether it writes an element: a class missing here fails.
TEST_F(EscritoresGbXML, CadaClaseDeInstalacion) {
  const std::map<std::string, bool> escribe = {
      {"CalderaConocida", true}, {"CalderaEstimada", true}, {"BombaDeCalorEstimada", true},
      {"EfectoJouleEstimada", true}, {"CalderaElectricaEstimada", true}, {"IluminacionConocida", true},
      {"IluminacionEstimada", true}, {"Iluminacion", true},
  };
  // These classes must have a writer entry that is null: they are known to the export and write
  // nothing. That is not the same as having no entry at all, which stops the test below.
  const std::set<std::string> callan = {
      "Instalacion", "EquipoRendimientoConstante", "CalderaEstimadaPorCurva", "BombaDeCalorConocida",
      "BombaDeCalorEstimadaPorCurva", "EfectoJouleConocida", "CalderaElectricaConocida", "AirePrimario",
      "EquipoElectricoGranTerciario", "EquipoElectricoGranTerciarioConocido", "EquipoElectricoGranTerciarioEstimado",
      "EquipoElectricoGranTerciarioEstimadoPorEscalones", "EquipoElectricoGranTerciarioEstimadoPorCurva", "Ventilador",
      "VentiladorConocido", "VentiladorEstimado", "VentiladorEstimadoPorEscalones", "VentiladorEstimadoPorCurva", "Bomba",
      "BombaConocida", "BombaEstimada", "BombaEstimadaPorEscalones", "BombaEstimadaPorCurva", "TorreRefrigeracion",
      "TorreRefrigeracionConocida", "TorreRefrigeracionEstimada", "TorreRefrigeracionEstimadaPorEscalones",
      "TorreRefrigeracionEstimadaPorCurva", "ContribucionEnergetica"};
  std::vector<std::string> faltan;
  for (const modelosBase::Clase* c : clasesDelModulo()) {
    bool instalacion = false;
    // The linearization is searched by name, so classes that derive from Instalacion at any
    // distance are taken, and the rest of the module is skipped.
    for (const modelosBase::Clase* b : c->linearizacion()) instalacion |= b->nombre() == "Instalacion";
    if (!instalacion) continue;
    // Two levels of absence: an empty optional means that this class has no entry, and the search
    // goes on to the next base; an optional holding a null writer is an entry and ends the search.
    // The condition below tests the optional, not the writer inside it.
    std::optional<gbxml::Escritor> escritor;
    for (const modelosBase::Clase* b : c->linearizacion())
      if ((escritor = gbxml::escritorDeClase(b->nombre()))) break;
    // Has to come before `*escritor` is read, since dereferencing an empty optional is undefined
    // behaviour.
    ASSERT_TRUE(escritor) << c->nombre();
    const auto e = escribe.find(c->nombre());
    // A class in neither list is collected instead of failing at once. For the others the writer
    // must be non-null exactly when the class is among those that write.
    if (e == escribe.end() && !callan.contains(c->nombre())) faltan.push_back(c->nombre());
    else EXPECT_EQ(*escritor != nullptr, e != escribe.end()) << c->nombre();
  }
  // Comparing with an empty list makes the failure print the names of all the unlisted classes
  // together.
  EXPECT_EQ(faltan, std::vector<std::string>{});
}

}  // namespace
}  // namespace interfazTesk
