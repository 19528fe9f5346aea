// Zones and opaque elements of an import: the class each surface gives, the shared surface steps and
// the layers.

#include <gtest/gtest.h>

#include <functional>

#include "librerias/interfazTesk_v23441/models/catalogo/GrupoMaterial.h"
#include "librerias/interfazTesk_v23441/models/catalogo/Material.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/envolvente/SistemaConstructivo.h"
#include "librerias/interfazTesk_v23441/models/importacion/ErrorImportacion.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"
#include "parImportacion.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using importacion::ErrorImportacion;
using pruebas::ParQuil;

using ImportacionCerramientos = pruebas::ProyectoImportacion;

// Imports small gbXML and Quil pairs and checks the zones, enclosures, layers and notices that
// result. The struct holds the text of one surface, by default a valid exterior façade, and each
// test changes only the parts it is about. parCon wraps that text with its spaces and its
// construction, conDosCapas adds layers and a material, and importar returns the notices while the
// enclosures are read from the project's reverse list. The surface and its construction in both
// documents must share one id. One project serves a whole test, so the loops delete each enclosure
// before the next case.
struct Superficie {
  std::string tilt = "90", tipo = "ExteriorWall", expuesto = " exposedToSun='true'", id = "FachadaExteriorEstimada_3";
  std::string ancho = "<Width>4.5</Width>", alto = "<Height>2</Height>", azimut = "<Azimuth>315</Azimuth>";
  std::string espacio = "<AdjacentSpaceId spaceIdRef='Space_7'/>";
  // The exposure is a whole attribute with its leading blank, and width, height, azimuth and space
  // are whole elements, so an empty string leaves that part out of the document altogether. The
  // surface's own id never changes: surfaces differ by the construction they refer to.
  std::string texto() const {
    return "<Surface id='Surface_1' surfaceType='" + tipo + "'" + expuesto + " constructionIdRef='" + id +
           "'><Name>Muro</Name>" + espacio + "<RectangularGeometry>" + azimut + "<Tilt>" + tilt + "</Tilt>" + ancho +
           alto + "</RectangularGeometry></Surface>\n";
  }
};

// The children in construccion follow the name; by default they are a U of 0.45, the value many
// tests expect back. An empty text gives a construction with neither U nor layers. The Quil
// placeholder stays open for the caller to fill with the same construction id.
ParQuil parCon(const Superficie& s, const std::string& construccion = "<U-value>0.45</U-value>") {
  ParQuil par;
  par.cambia("@SPACES@", "<Space id='Space_7'><Name>Salón</Name><Area>20</Area></Space>"
                         "<Space id='Space_EdificioObjeto'><Name>Edificio objeto</Name><Area>1</Area></Space>");
  par.cambia("@SURFACES@", s.texto());
  par.cambia("@CONSTRUCTIONS@", "<Construction id='" + s.id + "'><Name>C</Name>" + construccion + "</Construction>\n");
  return par;
}

TEST_F(ImportacionCerramientos, ZonasPorSuSpace) {
  parCon(Superficie()).importar(*proyecto);
  const auto zonas = inversos<Zona>("zonas");
  ASSERT_EQ(zonas.size(), 1u);  // the temporary Space gives none
  EXPECT_EQ(zonas[0]->nombre, Valor("Salón"));
  EXPECT_EQ(zonas[0]->superficie, Valor(20.0));
  const auto c = inversos<Cerramiento>("cerramientos");
  ASSERT_EQ(c.size(), 1u);
  // Linked through spaceIdRef to the very object in the project's list, not to a copy.
  EXPECT_EQ(c[0]->zona.get(), zonas[0]);
}

TEST_F(ImportacionCerramientos, SoloElSpaceTemporalNoDaZona) {
  ParQuil par;
  // Just two ids are skipped, compared exactly: "edificio objeto" in lower case still gives a
  // zone. A repeated id gives a second zone, an empty name becomes an empty text, and the blanks
  // around the area are ignored.
  par.cambia("@SPACES@", "<Space id='A'><Name>Uno</Name><Area>1</Area></Space>"
                         "<Space id='Edificio objeto'><Name>x</Name><Area>1</Area></Space>"
                         "<Space id='edificio objeto'><Name>Dos</Name><Area>2</Area></Space>"
                         "<Space id='Space_EdificioObjeto'><Name>x</Name><Area>1</Area></Space>"
                         "<Space id='A'><Name/><Area> 3 </Area></Space>");
  par.importar(*proyecto);
  std::vector<std::string> zonas;
  for (const auto& z : inversos<Zona>("zonas")) zonas.push_back(z->nombre.repr() + " " + z->superficie.repr());
  EXPECT_EQ(zonas, (std::vector<std::string>{"u'Uno' 1.0", "u'Dos' 2.0", "u'' 3.0"}));
}

TEST_F(ImportacionCerramientos, ClaseDeCadaSuperficie) {
  struct Caso {
    std::string tilt, tipo, expuesto, id, clase;  // "" when nothing is made
  };
  const std::string sol = " exposedToSun='true'";
  // Tilt, type and exposure choose the kind of element; words in the id choose how it is defined.
  // An exterior wall takes "Estimada" but not "Estimado", which leaves it by default, and
  // "Estimada" wins over "Conocida" when both appear. The tilt is compared as text, so "90.0"
  // matches nothing. An empty exposure counts as none, but 'false' fits no kind.
  const Caso casos[] = {
      {"90", "ExteriorWall", sol, "FachadaExteriorEstimada_3", "FachadaExteriorEstimada"},
      {"90", "ExteriorWall", sol, "FachadaExteriorDefecto_3", "FachadaExteriorDefecto"},
      {"90", "ExteriorWall", sol, "X_Estimado_3", "FachadaExteriorDefecto"},
      {"90", "ExteriorWall", sol, "EstimadaConocida_3", "FachadaExteriorEstimada"},
      {"0", "Roof", sol, "CubiertaExteriorEstimada_3", "CubiertaExteriorEstimada"},
      {"0", "Roof", "", "CubiertaTerrenoEstimada_3", "CubiertaTerrenoEstimada"},
      {"0", "Roof", " exposedToSun=''", "CubiertaTerrenoEstimada_3", "CubiertaTerrenoEstimada"},
      {"0", "Roof", " exposedToSun='false'", "CubiertaTerrenoEstimada_3", ""},
      {"90", "UndergroundWall", "", "FachadaTerrenoDefecto_3", "FachadaTerrenoDefecto"},
      {"0", "SlabOnGrade", "", "SueloTerrenoEstimado_3", "SueloTerrenoEstimado"},
      {"0", "SlabOnGrade", "", "SueloTerrenoDefecto_3", "SueloTerrenoDefecto"},
      {"0", "SlabOnGrade", "", "SueloTerrenoConocido_3", "SueloTerrenoConocido"},  // "Conocido" counts
      {"90", "InteriorWall", "", "ParticionInteriorVerticalEstimada_3", "ParticionInteriorVerticalEstimada"},
      {"90", "InteriorFloor", "", "ParticionHorizontalInferiorEstimada_3", "ParticionHorizontalInferiorEstimada"},
      {"90.0", "ExteriorWall", sol, "FachadaExteriorEstimada_3", ""},
      {"0", "Ceiling", "", "ParticionHorizontalSuperiorEstimada_3", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tilt + " " + c.tipo + c.expuesto + " " + c.id);
    Superficie s;
    s.tilt = c.tilt;
    s.tipo = c.tipo;
    s.expuesto = c.expuesto;
    s.id = c.id;
    const auto avisos = parCon(s).importar(*proyecto);
    const auto hechos = inversos<Cerramiento>("cerramientos");
    if (c.clase.empty()) {
      EXPECT_TRUE(hechos.empty());
      // A surface that gives no element must leave at least one notice behind.
      EXPECT_FALSE(avisos.empty());
    } else {
      ASSERT_EQ(hechos.size(), 1u);
      EXPECT_EQ(hechos[0]->nombreClase(), c.clase);
    }
    // The project is kept between cases, so without this the next case would count the element
    // made here.
    for (const auto& h : hechos) h->delete_();
  }
}

TEST_F(ImportacionCerramientos, LoQueSeOmiteEsUnAviso) {
  Superficie otraZona;
  // No Space with this id is defined in the pair.
  otraZona.espacio = "<AdjacentSpaceId spaceIdRef='Space_99'/>";
  Superficie huerfana;
  huerfana.id = "FachadaExteriorEstimada_8";
  ParQuil par = parCon(Superficie());
  // Adds three surfaces after the first: an identical one, one whose Space is unknown and one
  // whose construction does not exist. The second gives only the notice of a repeated
  // construction, so it is dropped before its zone matters.
  par.cambia("</Campus>", Superficie().texto() + otraZona.texto() + huerfana.texto() + "</Campus>");
  std::vector<std::pair<std::string, std::string>> avisos;
  for (const auto& a : par.importar(*proyecto)) avisos.emplace_back(a.elemento, a.motivo);
  EXPECT_EQ(avisos, (std::vector<std::pair<std::string, std::string>>{
                        {"Surface", "otra superficie de la misma construcción: se omite"},
                        {"Surface", "otra superficie de la misma construcción: se omite"},
                        {"Surface", "no hay g:Construction «FachadaExteriorEstimada_8»"}}));
  EXPECT_EQ(inversos<Cerramiento>("cerramientos").size(), 1u);

  // A Space that names no zone leaves the element without one.
  ParQuil sinZona = parCon(otraZona);
  avisos.clear();
  for (const auto& a : sinZona.importar(*proyecto)) avisos.emplace_back(a.elemento, a.motivo);
  EXPECT_EQ(avisos, (std::vector<std::pair<std::string, std::string>>{{"Surface", "no hay zona para el Space «Space_99»"}}));
  // The last element is taken because the one from the first import is still in the project.
  EXPECT_EQ(inversos<Cerramiento>("cerramientos").back()->zona.get(), nullptr);
}

TEST_F(ImportacionCerramientos, PasosComunesDeLaSuperficie) {
  parCon(Superficie()).importar(*proyecto);
  const auto c = inversos<Cerramiento>("cerramientos").at(0);
  EXPECT_EQ(c->nombre, Valor("Muro"));
  EXPECT_EQ(c->longitud, Valor(4.5));
  EXPECT_EQ(c->altura, Valor(2.0));
  // 4.5 × 2 = 9.0, from the default width and height.
  EXPECT_EQ(c->superficie, Valor(9.0));
  // The default azimuth of 315 degrees reads as north-west.
  EXPECT_EQ(c->orientacion, Valor("NO"));
  // The construction gives a U and no layers.
  EXPECT_EQ(c->definidoPorCapas, Valor(false));

  struct Caso {
    const char* nombre;
    Superficie s;
  };
  Superficie sinZona;
  sinZona.espacio = "";  // a surface without zone in a zoned project
  Superficie azimutRaro;
  azimutRaro.azimut = "<Azimuth>22</Azimuth>";
  Superficie azimutDecimal;
  azimutDecimal.azimut = "<Azimuth>90.0</Azimuth>";
  // Leaves the project without enclosures before the next import.
  inversos<Cerramiento>("cerramientos").at(0)->delete_();
  EXPECT_NO_THROW(parCon(sinZona).importar(*proyecto));
  EXPECT_EQ(inversos<Cerramiento>("cerramientos").back()->zona.get(), nullptr);
  // Taken after the successful import, so the comparison in the loop also shows that the element
  // made there survives a later failure.
  const auto antes = pruebas::estadoDelModelo(*proyecto);
  for (const Superficie& s : {azimutRaro, azimutDecimal}) {
    // Both 22 and 90.0 must stop the import with an error, and a stopped import has to leave the
    // model exactly as it was.
    EXPECT_THROW(parCon(s).importar(*proyecto), ErrorImportacion);
    EXPECT_EQ(pruebas::estadoDelModelo(*proyecto), antes);
  }
}

TEST_F(ImportacionCerramientos, AreaRedondeadaDeUnaParticionConocida) {
  Superficie s;
  s.tipo = "InteriorWall";
  s.expuesto = "";
  s.id = "ParticionInteriorVerticalConocida_4";
  s.ancho = "<Width>1.234</Width>";
  s.alto = "<Height>1.111</Height>";
  parCon(s).importar(*proyecto);
  const auto c = inversos<Cerramiento>("cerramientos").at(0);
  EXPECT_EQ(c->nombreClase(), "ParticionInteriorVerticalConocida");
  // 1.234 × 1.111 = 1.370974, kept with two decimals as 1.37; the bare product would not compare
  // equal.
  EXPECT_EQ(c->superficie, Valor(1.37));
  // The U that parCon writes by default.
  EXPECT_EQ(c->valor("uConocida"), Valor(0.45));
}

// Where the documents' own readings were mended: no invented values, no failure on data a known
// partition cannot hold, what a garage floor's U says.
TEST_F(ImportacionCerramientos, LecturasSinValoresInventados) {
  // comprobar receives the single enclosure made, and avisos holds the complete list of reasons in
  // their order.
  struct Caso {
    const char* nombre;
    Superficie superficie;
    std::string construccion, quil;
    std::function<void(const Cerramiento&)> comprobar;
    std::vector<std::string> avisos;
  };
  Superficie cubierta;
  cubierta.tilt = "0";
  cubierta.tipo = "Roof";
  cubierta.id = "CubiertaExteriorDefecto_3";
  // Only the width goes; the height of 2 stays, so the area has one factor and cannot be worked
  // out.
  cubierta.ancho = "";
  Superficie particion;
  particion.tipo = "InteriorWall";
  particion.expuesto = "";
  particion.id = "ParticionInteriorVerticalConocida_4";
  // The same gap as in the roof, but a known partition is left without an area instead of getting
  // 0.0.
  particion.ancho = "";
  Superficie garaje;
  garaje.tipo = "InteriorFloor";
  garaje.expuesto = "";
  garaje.id = "ParticionHorizontalInferiorEstimada_5";
  // The first two constructions are passed empty, so they carry no U. The garage floor has one U
  // in each document, 1.2 in the gbXML and 0.9 in the Quil, to show which of them reaches the
  // partition.
  const std::vector<Caso> casos = {
      {"un lado de menos", cubierta, "", "",
       [](const Cerramiento& c) {
         EXPECT_TRUE(c.longitud.esNada());
         EXPECT_EQ(c.superficie, Valor(0.0));  // not 1.0
       },
       {"sin longitud o altura: superficie 0.0"}},
      {"partición sin datos", particion, "", "<Construction id='ParticionInteriorVerticalConocida_4'>"
       "<PartitionConstruction>Tabique</PartitionConstruction></Construction>",
       [](const Cerramiento& c) {
         EXPECT_TRUE(c.superficie.esNada());  // no 0.01 placeholders
         EXPECT_TRUE(c.valor("uConocida").esNada());
       },
       {"una partición conocida no tiene sistema constructivo de partición: se omite", "partición sin superficie",
        "partición sin transmitancia conocida"}},
      {"suelo de garaje", garaje, "<U-value>1.2</U-value>", "<Construction id='ParticionHorizontalInferiorEstimada_5'>"
       "<NonHabitableSpaceType>Garaje/espacio enterrado</NonHabitableSpaceType><PartitionU-value>0.9</PartitionU-value>"
       "<NonHabitableSpaceVolume>None</NonHabitableSpaceVolume></Construction>",
       [](const Cerramiento& c) {
         // The Quil figure is used, not the 1.2 of the gbXML construction.
         EXPECT_EQ(c.valor("UParticionConocida"), Valor(0.9));
         // Set although the document has no element for this flag: the partition's own U is
         // enough.
         EXPECT_EQ(c.valor("UparticionConocidaDefinidaPorTransmitanciaTermica"), Valor(true));
         // The word "None" in the document means no value; it is not read as a number or kept as
         // text.
         EXPECT_TRUE(c.valor("volumenEspacioNoHabitable").esNada());
         EXPECT_EQ(c.superficie, Valor(9.0));
       },
       {}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    ParQuil par = parCon(caso.superficie, caso.construccion);
    par.cambia("@QUIL@", caso.quil);
    std::vector<std::string> motivos;
    for (const auto& a : par.importar(*proyecto)) motivos.push_back(a.motivo);
    // Compared whole, so an extra notice fails the case as much as a missing one.
    EXPECT_EQ(motivos, caso.avisos);
    const auto hechos = inversos<Cerramiento>("cerramientos");
    ASSERT_EQ(hechos.size(), 1u);
    caso.comprobar(*hechos[0]);
    hechos[0]->delete_();
  }
}

// Without sun the attribute is left out rather than written as 'false', which would match no kind
// of element. Everything else keeps its default: 4.5 by 2, azimuth 315 and Space_7.
Superficie superficieDe(std::string tilt, std::string tipo, bool alSol, std::string id) {
  Superficie s;
  s.tilt = std::move(tilt);
  s.tipo = std::move(tipo);
  s.expuesto = alSol ? " exposedToSun='true'" : "";
  s.id = std::move(id);
  return s;
}

// The children of each kind's Quil construction, with the tests each row makes.
TEST_F(ImportacionCerramientos, FilasDeLaConstruccionQuil) {
  struct Caso {
    const char* nombre;
    Superficie superficie;
    // "-" leaves the construction out of the Quil document, which is not the same as a
    // construction without children.
    std::string hijos;  // of the Quil construction; none when "-"
    std::vector<std::pair<std::string, std::string>> esperado;  // field, repr; a failing case names the child
  };
  // Three readings at once: a type holding only a line break gives no value, the blanks around
  // 0.05 are ignored, and an empty resistance gives no value.
  const std::string aislamiento =
      "<InsulationIsPresent>True</InsulationIsPresent><InsulationType>\n</InsulationType>"
      "<Thickness> 0.05 </Thickness><R-value/>";
  const Superficie fachada = superficieDe("90", "ExteriorWall", true, "FachadaExteriorEstimada_3");
  const Superficie solera = superficieDe("0", "SlabOnGrade", false, "SueloTerrenoEstimado_3");
  const Superficie cubierta = superficieDe("0", "Roof", true, "CubiertaExteriorDefecto_3");
  // How an empty child or a lone line break reads depends on the field. A wall composition or roof
  // type keeps the line break as text, while an insulation location falls back to "Continuo". An
  // empty slab depth is 0.0, but one with a line break is an error, and so is an empty mass. An
  // absent insulation type stops the import, while an empty thickness does not. A roof without a
  // Quil construction gets "Cubierta plana".
  const std::vector<Caso> casos = {
      {"fachada estimada", fachada,
       "<ConstructionType>Una hoja</ConstructionType><WallComposition>\n</WallComposition><AirCavityType/>" + aislamiento,
       {{"tipoFachada", "u'Una hoja'"}, {"composicionMuro", "u'\\n'"}, {"tipoCamaraAire", "None"},
        {"tieneAislamiento", "True"}, {"tipoAislamiento", "None"}, {"espesorAislamiento", "0.05"},
        {"resistenciaAislamiento", "None"}}},
      {"fachada estimada sin tipo de aislamiento", fachada,
       "<ConstructionType/><WallComposition/><AirCavityType/><InsulationIsPresent/><Thickness/><R-value/>",
       {{"falla", "d:InsulationType"}}},
      {"masa sin texto", superficieDe("90", "ExteriorWall", true, "FachadaExteriorConocida_3"), "<Mass/>",
       {{"falla", "d:Mass"}}},
      {"solera", solera,
       "<SlabDepth/><Perimeter>18</Perimeter><InsulationIsPresent>True</InsulationIsPresent>"
       "<InsulationLocation>\n</InsulationLocation><Thickness>0.04</Thickness>"
       "<R-valueWithoutSurfaceResistances>1.5</R-valueWithoutSurfaceResistances>",
       {{"profundidad", "0.0"}, {"perimetro", "18.0"}, {"tieneAislamiento", "True"},
        {"tipoInstalacionAislamiento", "u'Continuo'"}, {"modoDefinirResistencia", "u'No conocida'"},
        {"definidoPorEspesorAislamiento", "True"}, {"espesorAislamiento", "0.04"}, {"resistenciaForjado", "1.5"}}},
      {"solera con profundidad de salto", solera, "<SlabDepth>\n</SlabDepth><InsulationIsPresent/><Thickness/>",
       {{"falla", "d:SlabDepth"}}},
      {"cubierta por defecto", cubierta, "<ConstructionType>\n</ConstructionType>", {{"tipoCubierta", "u'\\n'"}}},
      {"cubierta por defecto sin Quil", cubierta, "-", {{"tipoCubierta", "u'Cubierta plana'"}}},
      {"solera por defecto", superficieDe("0", "SlabOnGrade", false, "SueloTerrenoDefecto_3"),
       "<SlabDepth>0.8</SlabDepth>", {{"profundidad", "0.8"}}},
      {"techo hacia un espacio no habitable", superficieDe("90", "Ceiling", false, "ParticionHorizontalSuperiorDefecto_3"),
       "<NonHabitableSpaceType>Espacio bajo cubierta inclinada</NonHabitableSpaceType>",
       {{"tipoEspacioNoHabitable", "u'Espacio bajo cubierta inclinada'"}}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    ParQuil par = parCon(caso.superficie);
    if (caso.hijos != "-") par.cambia("@QUIL@", "<Construction id='" + caso.superficie.id + "'>" + caso.hijos + "</Construction>");
    // A first entry named "falla" marks a case that must stop the import; its second text is the
    // part the error has to name. The call to front needs every case to expect something.
    if (caso.esperado.front().first == "falla") {
      try {
        par.importar(*proyecto);
        ADD_FAILURE() << "se ha importado";
      } catch (const ErrorImportacion& e) {
        EXPECT_EQ(e.lugar().parte, caso.esperado.front().second) << e.what();
      }
      // The failed import leaves no enclosure, so there is nothing to check or delete before the
      // next case.
      EXPECT_TRUE(inversos("cerramientos").empty());
      continue;
    }
    par.importar(*proyecto);
    const auto hechos = inversos<Cerramiento>("cerramientos");
    ASSERT_EQ(hechos.size(), 1u);
    // Comparing the printed form keeps None, an empty text and 0.0 apart.
    for (const auto& [campo, repr] : caso.esperado) EXPECT_EQ(hechos[0]->valor(campo).repr(), repr) << campo;
    hechos[0]->delete_();
  }
}

// Which side of a partition its Quil construction says is insulated: an estimated partition reads
// any text but the two names as both, a known one only "Ambos"; no text sets nothing.
TEST_F(ImportacionCerramientos, LadoAisladoDeCadaParticion) {
  struct Texto {
    const char* nombre;
    std::string hijo;  // the d:ThermalInsulatedSurface element
    // The first of each pair is the flag of the partition, the second that of the enclosure.
    std::pair<bool, bool> estimada, conocida;  // partition's flag, enclosure's flag
  };
  const auto lado = [](const std::string& t) { return "<ThermalInsulatedSurface>" + t + "</ThermalInsulatedSurface>"; };
  // For a known partition, a text that is neither of the two names nor "Ambos" marks the enclosure
  // alone, so a missing accent, a lower-case letter or a trailing blank changes the insulated
  // side. An estimated one marks both sides for the same texts. An empty element or a line break
  // marks neither side in both groups.
  const std::vector<Texto> textos = {
      {"la partición", lado("La partición"), {true, false}, {true, false}},
      {"el cerramiento", lado("El cerramiento"), {false, true}, {false, true}},
      {"ambos", lado("Ambos"), {true, true}, {true, true}},
      {"sin acento", lado("La particion"), {true, true}, {false, true}},
      {"en minúsculas", lado("la partición"), {true, true}, {false, true}},
      {"con un espacio detrás", lado("La partición "), {true, true}, {false, true}},
      {"ambos en minúsculas", lado("ambos"), {true, true}, {false, true}},
      {"otro texto", lado("Ninguno"), {true, true}, {false, true}},
      {"sin texto", "<ThermalInsulatedSurface/>", {false, false}, {false, false}},
      {"un salto de línea", lado("\n"), {false, false}, {false, false}},
  };
  // Two estimated and two known partitions, one vertical and one horizontal of each: with ten
  // texts, forty imports.
  const Superficie particiones[] = {
      superficieDe("90", "InteriorWall", false, "ParticionInteriorVerticalEstimada_3"),
      superficieDe("90", "Ceiling", false, "ParticionHorizontalSuperiorEstimada_3"),
      superficieDe("90", "InteriorWall", false, "ParticionInteriorVerticalConocida_3"),
      superficieDe("90", "Ceiling", false, "ParticionHorizontalSuperiorConocida_3"),
  };
  for (const Superficie& s : particiones)
    for (const Texto& t : textos) {
      SCOPED_TRACE(s.id + ", " + t.nombre);
      ParQuil par = parCon(s);
      par.cambia("@QUIL@", "<Construction id='" + s.id + "'><InsulationIsPresent>True</InsulationIsPresent>" + t.hijo +
                               "</Construction>");
      par.importar(*proyecto);
      const auto hechos = inversos<Cerramiento>("cerramientos");
      ASSERT_EQ(hechos.size(), 1u);
      // The id decides which column applies; an id without "Conocida" is one of the estimated
      // ones.
      const auto [particion, cerramiento] = s.id.find("Conocida") != std::string::npos ? t.conocida : t.estimada;
      // Comparing with true treats an unset flag and a false one alike, which matters because a
      // side that is not insulated may simply hold no value.
      EXPECT_EQ(hechos[0]->valor("tieneAislamientoLaParticion") == Valor(true), particion);
      EXPECT_EQ(hechos[0]->valor("tieneAislamientoElCerramiento") == Valor(true), cerramiento);
      hechos[0]->delete_();
    }
}

// The same text from a document in the host's single-byte code page.
TEST_F(ImportacionCerramientos, LadoAisladoDeUnDocumentoEnWindows1252) {
  const Superficie s = superficieDe("90", "InteriorWall", false, "ParticionInteriorVerticalEstimada_3");
  ParQuil par = parCon(s);
  // The XML declaration has to be the very first thing in the document, so it goes in front of the
  // whole text.
  par.quil = "<?xml version='1.0' encoding='windows-1252'?>\n" + par.quil;
  // The byte F3 is "ó" in this code page, and the escape ends there because "n" is not a
  // hexadecimal digit. Once decoded, the text equals "La partición".
  par.cambia("@QUIL@", "<Construction id='" + s.id + "'><InsulationIsPresent>True</InsulationIsPresent>"
                       "<ThermalInsulatedSurface>La partici\xF3n</ThermalInsulatedSurface></Construction>");
  par.importar(*proyecto);
  const auto hechos = inversos<Cerramiento>("cerramientos");
  ASSERT_EQ(hechos.size(), 1u);
  EXPECT_EQ(hechos[0]->valor("tieneAislamientoLaParticion"), Valor(true));
  // If the accent were misread, the text would count as any other one and an estimated partition
  // would have both flags set.
  EXPECT_EQ(hechos[0]->valor("tieneAislamientoElCerramiento"), Valor(false));
}

// Refers n times to the same layer, so a construction can be given any number of layers with a
// single material.
std::string capas(int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += "<LayerId layerIdRef='Ladrillo ñ'/>";
  return r;
}

// A pair whose construction has two layers of one material, and whose Quil construction holds `hijos`.
ParQuil conDosCapas(const Superficie& s, const std::string& hijos = "<Mass>180</Mass>") {
  // The layers take the place of the default U, so the gbXML construction of this pair has none.
  ParQuil par = parCon(s, capas(2));
  // The figures of the material come from the gbXML; its group, diffusion factor and image come
  // from the Quil material with the same id.
  par.cambia("<DocumentHistory>",
             "<Layer id='Ladrillo ñ'><Name>Ladrillo ñ</Name><MaterialId materialIdRef='Material9'/></Layer>"
             "<Material id='Material9'><Name>x</Name><Thickness unit='Meters'>0.15</Thickness>"
             "<Conductivity>0.5</Conductivity><Density>1200</Density><SpecificHeat>None</SpecificHeat></Material>"
             "<DocumentHistory>");
  par.cambia("@QUIL@", "<Material id='Material9'><DifussionResistanceFactor/><Group>Fábricas</Group><Image/></Material>"
                       "<Construction id='" + s.id + "'>" + hijos + "</Construction>");
  return par;
}

TEST_F(ImportacionCerramientos, CubiertaEnterradaPorCapasSinCalculo) {
  // Its calculation would need an earth thickness the documents never carry.
  const auto avisos = conDosCapas(superficieDe("0", "Roof", false, "CubiertaTerrenoConocida_7")).importar(*proyecto);
  // The case is a notice and not an error: the enclosure is made all the same and keeps the mass
  // of its Quil construction.
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_EQ(avisos[0].motivo, "cubierta enterrada por capas: sin espesor de tierra, no se calculan sus propiedades");
  const auto c = inversos<Cerramiento>("cerramientos").at(0);
  EXPECT_EQ(c->nombreClase(), "CubiertaTerrenoConocida");
  EXPECT_EQ(c->definidoPorCapas, Valor(true));
  EXPECT_EQ(c->valor("masaM2Conocida"), Valor(180.0));
}

TEST_F(ImportacionCerramientos, CapasYMateriales) {
  Superficie s;
  s.id = "FachadaExteriorConocida_5";
  conDosCapas(s).importar(*proyecto);
  const auto c = inversos<Cerramiento>("cerramientos").at(0);
  EXPECT_EQ(c->definidoPorCapas, Valor(true));
  EXPECT_EQ(c->valor("masaM2Conocida"), Valor(180.0));
  // The value holds a general object, so the cast gives null when there is none or it is of
  // another class, and the next line stops the test before it is used.
  const auto sistema = std::dynamic_pointer_cast<SistemaConstructivo>(c->valor("sistemaConstructivo").objeto());
  ASSERT_TRUE(sistema);
  EXPECT_EQ(sistema->nombre, Valor("C"));
  const auto materiales = sistema->materiales();
  // Two layers of one material give two material objects.
  ASSERT_EQ(materiales.size(), 2u);
  for (const auto& m : materiales) {
    EXPECT_EQ(m->nombre, Valor("Ladrillo ñ"));
    EXPECT_EQ(m->espesor, Valor(0.15));
    // The density is a number but the specific heat is the word "None", which gives no value.
    EXPECT_TRUE(m->calorEspecifico.esNada());
    EXPECT_TRUE(m->factorDifusionVaporAgua.esNada());  // empty: no value, not 0.1
    // An empty image becomes a single blank instead of staying unset.
    EXPECT_EQ(m->imagen, Valor(" "));
    ASSERT_TRUE(m->grupo.get());
    EXPECT_EQ(m->grupo.get()->nombre, Valor("Fábricas"));
  }
  // Both groups are called "Fábricas", yet each layer has built its own.
  EXPECT_NE(materiales[0]->grupo.get(), materiales[1]->grupo.get());
  // The system numbers these values by layer, so the second layer's thickness is found under 2.
  EXPECT_EQ(sistema->espesorMaterial2, Valor(0.15));

  // Fifteen layers do not fit: an error, and nothing of this import stays.
  Superficie otra;
  // A new id keeps this construction apart from the one already imported into the same project.
  otra.id = "FachadaExteriorConocida_6";
  // The references alone exceed the room there is; the first fourteen are accepted and the error
  // is raised at the fifteenth.
  ParQuil demasiadas = parCon(otra, capas(15));
  demasiadas.cambia("<DocumentHistory>",
                    "<Layer id='Ladrillo ñ'><Name>L</Name><MaterialId materialIdRef='Material9'/></Layer>"
                    "<Material id='Material9'><Thickness>0.1</Thickness><Conductivity>0.5</Conductivity>"
                    "<Density>1</Density><SpecificHeat>1</SpecificHeat></Material><DocumentHistory>");
  demasiadas.cambia("@QUIL@", "<Material id='Material9'><DifussionResistanceFactor>25</DifussionResistanceFactor>"
                              "<Group/><Image>a.bmp</Image></Material>");
  // Includes the façade and materials of the first import, which must come through the failure
  // untouched.
  const auto antes = pruebas::estadoDelModelo(*proyecto);
  try {
    demasiadas.importar(*proyecto);
    ADD_FAILURE() << "se ha importado";
  } catch (const ErrorImportacion& e) {
    // The error names the construction, by its id, and the layer that does not fit.
    EXPECT_EQ(e.lugar().elemento, "Construction") << e.what();
    EXPECT_EQ(e.lugar().id, std::optional<std::string>("FachadaExteriorConocida_6")) << e.what();
    EXPECT_EQ(e.lugar().parte, "g:LayerId");
    EXPECT_NE(std::string(e.what()).find("la capa 15 en la línea"), std::string::npos) << e.what();
  }
  EXPECT_EQ(pruebas::estadoDelModelo(*proyecto), antes);
}

// Values an element keeps though its class declares no field for them: plain attributes of that class.
TEST_F(ImportacionCerramientos, ValoresSinCampoSonAtributos) {
  struct Caso {
    const char* nombre;
    Superficie superficie;
    // Also decides which helper builds the pair in the loop below.
    bool porCapas;     // the gbXML construction has two layers, else a U of 0.45
    std::string hijos;  // of the Quil construction
    std::vector<std::pair<std::string, std::string>> esperado;  // attribute, repr (a construction system by its class)
  };
  const std::string aislamiento =
      "<InsulationIsPresent>True</InsulationIsPresent><InsulationType>XPS</InsulationType>"
      "<Thickness>0.05</Thickness><R-value/>";
  // Each row gives values that the resulting class does not declare. Where the document lacks the
  // source element the attribute reads None, as with the position and mass of the estimated roof.
  // The 0.45 comes from the default gbXML construction, so it is expected only in rows without
  // layers. The known ceiling names one insulated side, and the other flag stays None instead of
  // becoming false.
  const std::vector<Caso> casos = {
      {"muro enterrado estimado", superficieDe("90", "UndergroundWall", false, "FachadaTerrenoEstimada_3"), false,
       "<Mass>250</Mass><BurialDepth>2</BurialDepth><InsulationPosition>Por el interior</InsulationPosition>" +
           aislamiento,
       {{"posicionAislamiento", "u'Por el interior'"}, {"masaM2Conocida", "250.0"}, {"uConocida", "0.45"}}},
      {"cubierta estimada sin posición", superficieDe("0", "Roof", true, "CubiertaExteriorEstimada_3"), false,
       "<ConstructionType>Cubierta plana</ConstructionType><SlabType>Losa</SlabType><AirCavityType/>" + aislamiento,
       {{"posicionAislamiento", "None"}, {"masaM2Conocida", "None"}, {"uConocida", "0.45"}}},
      {"fachada por defecto", superficieDe("90", "ExteriorWall", true, "FachadaExteriorDefecto_3"), false,
       "<Mass>120</Mass>", {{"uConocida", "0.45"}, {"masaM2Conocida", "120.0"}}},
      {"suelo exterior por defecto por capas", superficieDe("180", "ExposedFloor", false, "SueloExteriorDefecto_3"), true,
       "<Mass>180</Mass>", {{"sistemaConstructivo", "SistemaConstructivo"}, {"masaM2Conocida", "180.0"}}},
      {"solera estimada", superficieDe("0", "SlabOnGrade", false, "SueloTerrenoEstimado_3"), false,
       "<Mass>300</Mass><InsulationIsPresent/><Thickness/>", {{"masaM2Conocida", "300.0"}, {"uConocida", "0.45"}}},
      {"partición vertical conocida", superficieDe("90", "InteriorWall", false, "ParticionInteriorVerticalConocida_3"),
       false,
       "<NonHabitableSpaceType>Garaje</NonHabitableSpaceType>"
       "<NonHabitableExteriorEnvelopeArea>12.5</NonHabitableExteriorEnvelopeArea>"
       "<NonHabitableSpaceVentilationGrade>Ventilado</NonHabitableSpaceVentilationGrade>"
       "<InsulationIsPresent>True</InsulationIsPresent><ThermalInsulatedSurface>Ambos</ThermalInsulatedSurface>"
       "<HowDefineInsulationResistance>Conocida</HowDefineInsulationResistance>"
       "<PartitionThermalTrasmitanceDefinition>True</PartitionThermalTrasmitanceDefinition>"
       "<PartitionU-value>0.8</PartitionU-value>",
       {{"tipoEspacioNoHabitable", "u'Garaje'"}, {"superficieCerramiento", "12.5"}, {"gradoVentilacion", "u'Ventilado'"},
        {"tieneAislamiento", "True"}, {"tieneAislamientoElCerramiento", "True"}, {"tieneAislamientoLaParticion", "True"},
        {"modoDefinicionUparticion", "u'Conocida'"}, {"UparticionConocidaDefinidaPorTransmitanciaTermica", "True"},
        {"UParticionConocida", "0.8"}}},
      {"techo conocido", superficieDe("90", "Ceiling", false, "ParticionHorizontalSuperiorConocida_3"), false,
       "<ThermalInsulatedSurface>La partición</ThermalInsulatedSurface>",
       {{"tieneAislamientoLaParticion", "True"}, {"tieneAislamientoElCerramiento", "None"}}},
      {"partición vertical estimada por capas",
       superficieDe("90", "InteriorWall", false, "ParticionInteriorVerticalEstimada_3"), true,
       "<Mass>180</Mass><NonHabitableSpaceType>Otro</NonHabitableSpaceType><InsulationIsPresent/>",
       {{"sistemaConstructivo", "SistemaConstructivo"}, {"masaM2Conocida", "180.0"}, {"tipoEspacioNoHabitable", "u'Otro'"}}},
      {"suelo sobre un garaje", superficieDe("90", "InteriorFloor", false, "ParticionHorizontalInferiorEstimada_3"), false,
       "<Mass>90</Mass>", {{"masaM2Conocida", "90.0"}, {"uConocida", "0.45"}}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    // conDosCapas fills the Quil placeholder itself, with the material beside the construction, so
    // the next line does it only for the pairs without layers.
    ParQuil par = caso.porCapas ? conDosCapas(caso.superficie, caso.hijos) : parCon(caso.superficie);
    if (!caso.porCapas) par.cambia("@QUIL@", "<Construction id='" + caso.superficie.id + "'>" + caso.hijos + "</Construction>");
    // Keeping a value that has no field is normal and must not produce a notice.
    EXPECT_EQ(par.importar(*proyecto), std::vector<importacion::AvisoImportacion>{});
    const auto hechos = inversos<Cerramiento>("cerramientos");
    ASSERT_EQ(hechos.size(), 1u);
    const Cerramiento& c = *hechos[0];
    // Each id in the table is the expected class followed by "_3", so it also serves as the
    // expected class name.
    EXPECT_EQ(c.nombreClase() + "_3", caso.superficie.id);
    for (const auto& [nombre, repr] : caso.esperado) {
      // This makes the case meaningful: if the class came to declare a field with that name, the
      // value would no longer be a plain attribute and the row should fail.
      EXPECT_EQ(c.claseModelo().buscarCampo(nombre), nullptr) << nombre << " es un campo";
      const Valor v = c.valor(nombre);
      // An object is compared by its class name and any other value by its printed form. The test
      // for a null object comes before the cast, which relies on the objects stored here being
      // models.
      EXPECT_EQ(v.esObjeto() && v.objeto() ? static_cast<const modelosBase::Model&>(*v.objeto()).nombreClase() : v.repr(),
                repr)
          << nombre;
    }
    // The next row expects to find exactly one enclosure in the same project.
    hechos[0]->delete_();
  }
}

}  // namespace
}  // namespace interfazTesk
