// The project's section of the Quil document: root, general data, certifier, client with the walk,
// and the results of the rating.

#include <gtest/gtest.h>

#include "entornoQuil.h"
#include "librerias/interfazTesk_v23441/models/catalogo/Material.h"
#include "librerias/interfazTesk_v23441/models/envolvente/SistemaConstructivo.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosAdministrativos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosCertificador.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosGenerales.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using pruebas::calificar;
using pruebas::Campos;
using pruebas::objeto;
using EntornoProyectoQuil = pruebas::EntornoQuil;

// Looks only at direct children and returns the first with that tag. When there is none it records
// a failure without throwing and returns a default element, so nested calls go on and the trace
// names the missing tag and its parent.
xml::Elemento hijo(const xml::Elemento& e, const std::string& tag) {
  for (const xml::Elemento& h : e.hijos())
    if (h.tag() == tag) return h;
  ADD_FAILURE() << "sin " << tag << " en " << e.tag();
  return {};
}

TEST_F(EntornoProyectoQuil, ProyectoSinElementosNiCalificacion) {
  const auto p = pruebas::proyectoDeEjemplo();
  // Ids are handed out while the tests run, so the fixture holds the marks @P@ and @C@ and
  // receives the ids of the project and its certifier just before the comparison.
  const std::string esperado = pruebas::fixture(
      "proyectoSinElementos.xml",
      {{"@P@", std::to_string(comoModelo(*p).id())},
       {"@C@", std::to_string(comoModelo(*p).inversoUnico<DatosCertificador>("datosCertificador")->id())}});
  xml::Documento d = quil::getRootXML();
  quil::EtQuil et;
  // Exports by hand instead of through exportado because the state in et is needed afterwards, to
  // check that a project without elements collects no images.
  quil::exportarAXML(comoModelo(*p), d.raiz(), et);
  pruebas::compararConFixture(d.serializar(), esperado);
  EXPECT_TRUE(et.imagenes().empty());
  // Every project gets the same root.
  EXPECT_EQ(quil::getRootXML().serializar(), quil::getRootXML().serializar());
  // Asked for after d has been filled, so it also shows that exporting into one root leaves the
  // next one empty.
  EXPECT_TRUE(quil::getRootXML().raiz().hijos().empty());
}

TEST_F(EntornoProyectoQuil, ResultadosDeLaCalificacion) {
  struct Caso {
    const char* fixture;
    Campos campos;
  };
  // Mixes the kinds of value a result can hold: decimals, an integer, zero as 0 and as 0.0, no
  // value, a number small enough for an exponent, one with a long expansion, and letters for the
  // notes.
  Campos mezcla{{"ddaBrutaCal", Valor(55.5)}, {"ddaBrutaRef", Valor()},   {"ddaBrutaACS", Valor(0)},
                {"enFinalCal", Valor(0.0)},   {"enFinalVentiladores", Valor(1e-05)}, {"enPrimNoRen", Valor(1.0 / 3.0)},
                {"emisiones", Valor(25)},     {"enPrimNoRen_limiteCD", Valor()},    {"ddaBrutaCal_nota", Valor("B")},
                {"enPrimNoRen_nota", Valor("C")}, {"emisionesIlum_nota", Valor()},
                // Fields the document does not carry change nothing.
                {"ddaNetaCal", Valor(1.0)}};
  // Adds the six limits between neighbouring letters: i = 1 gives "ddaBrutaCal_limiteAB" with 10.0
  // and i = 6 gives "ddaBrutaCal_limiteFG" with 60.0. The text must start as a std::string so that
  // the single characters are appended to it.
  for (int i = 1; i <= 6; ++i)
    mezcla.emplace_back(std::string("ddaBrutaCal_limite") + "ABCDEFG"[i - 1] + "ABCDEFG"[i], Valor(10.0 * i));
  for (const Caso& c : {Caso{"resultadosMezclados.xml", mezcla}, Caso{"resultadosSinCampos.xml", {}}}) {
    SCOPED_TRACE(c.fixture);
    const auto p = pruebas::proyectoDeEjemplo();
    calificar(*p, c.campos);
    const xml::Documento d = pruebas::exportado(*p);
    // Only the "Resultados" subtree is compared, so a change in the rest of the document does not
    // disturb these two fixtures.
    pruebas::compararSubarbolConFixture(hijo(hijo(d.raiz(), "EPC"), "Resultados"), pruebas::fixture(c.fixture));
  }
}

TEST_F(EntornoProyectoQuil, UnResultadoQueNoEsNumeroNiTextoDetieneLaExportacion) {
  // A list and a bytes value, both to be refused. Bytes are not refused as such: the general data
  // test expects "A\xf1o 1975" to be written as text.
  for (const Valor& malo : {Valor::lista({Valor(1.0)}), Valor::bytes("\x81")}) {
    const auto p = pruebas::proyectoDeEjemplo();
    calificar(*p, {{"enFinalRef", malo}});
    xml::Documento d = quil::getRootXML();
    quil::EtQuil et;
    try {
      // Reaching the next line means the value was accepted. An exception of another type is not
      // caught here and fails the test as well.
      quil::exportarAXML(comoModelo(*p), d.raiz(), et);
      ADD_FAILURE() << "sin error para " << malo.repr();
    } catch (const comun::ErrorComplemento& e) {
      // The result named in words, never by its key.
      EXPECT_TRUE(std::string(e.what()).starts_with("Resultados del edificio, energía final de refrigeración: ")) << e.what();
    }
  }
}

TEST_F(EntornoProyectoQuil, DatosGeneralesSinValorOConValor) {
  struct Caso {
    const char* descripcion;
    void (*prepara)(Proyecto&);
    const char* hoja;
    std::optional<std::string> texto;
  };
  // The cases keep their preparation as a plain function pointer, and only lambdas that capture
  // nothing convert to one. The static copy g below can be used inside them without a capture,
  // which this local could not be relied on for.
  const auto generales = [](Proyecto& p) { return comoModelo(p).inversoUnico<DatosGenerales>("datosGenerales"); };
  static decltype(generales) g = generales;
  // Each case changes one value of the sample project and names the leaf it shows up in. Missing
  // values are not uniform: a missing locality leaves an empty leaf, a missing height is written
  // as "None", and a q50 of 0.0 is treated like a missing one.
  const Caso casos[] = {
      {"localidad sin valor", [](Proyecto& p) { camposDe(p).localidad = Valor(); }, "City", std::nullopt},
      {"altura sin valor", [](Proyecto& p) { comoModelo(p).asignar("alturaMediaLibre", Valor()); }, "NominalFloorToCeilingHeight",
       "None"},
      {"plantas entero", [](Proyecto& p) { comoModelo(p).asignar("numeroPlantas", Valor(3)); }, "NumberOfStories", "3"},
      {"ensayo hecho", [](Proyecto& p) { g(p)->blowerDoorTestCheck = Valor(true); }, "AirtightnessTest", "True"},
      {"q50 cero", [](Proyecto& p) { g(p)->blowerDoorTestQ50 = Valor(0.0); }, "BloowerDoorTestQ50", std::nullopt},
      {"q50", [](Proyecto& p) { g(p)->blowerDoorTestQ50 = Valor(5.5); }, "BloowerDoorTestQ50", "5.5"},
      {"n", [](Proyecto& p) { g(p)->blowerDoorTestN = Valor(3.2); }, "BloowerDoorTestN", "3.2"},
      {"año en bytes del host", [](Proyecto& p) { g(p)->anyoConstruccion = Valor::bytes("A\xf1o 1975"); },
       "ConstructionYear", "Año 1975"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.descripcion);
    const auto p = pruebas::proyectoDeEjemplo();
    c.prepara(*p);
    const xml::Documento d = pruebas::exportado(*p);
    const xml::Elemento building = hijo(d.raiz(), "Building");
    // The count is the same for every case: a value that is missing empties its leaf but never
    // removes it. A new leaf under "Building" means changing this number.
    ASSERT_EQ(building.hijos().size(), 19u);
    EXPECT_EQ(hijo(building, c.hoja).texto(), c.texto);
  }
}

// A building without a cadastral reference (an empty list, or none) stops the export at the first leaf
// of its general data, which stays empty: the document needs one.
TEST_F(EntornoProyectoQuil, SinReferenciaCatastralLaExportacionSeDetiene) {
  for (const Valor& referencias : {Valor::lista(), Valor()}) {
    SCOPED_TRACE(referencias.repr());
    const auto p = pruebas::proyectoDeEjemplo();
    const auto administrativos = comoModelo(*p).inversoUnico<DatosAdministrativos>("datosAdministrativos");
    // Replaces the two references the sample project comes with, so that nothing else about the
    // project differs from one that exports.
    administrativos->listadoReferenciasCatastrales = referencias;
    xml::Documento d = quil::getRootXML();
    quil::EtQuil et;
    try {
      quil::exportarAXML(comoModelo(*p), d.raiz(), et);
      ADD_FAILURE() << "sin error";
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_EQ(std::string(e.what()), lineaRechazoCampo(*administrativos, "listadoReferenciasCatastrales",
                                                         "no hay ninguna, y el documento Quil necesita al menos una"));
      EXPECT_NE(std::string(e.what()).find("Referencia catastral: "), std::string::npos) << e.what();
    }
    // The export writes directly into d, so what was appended before the error is still there to
    // inspect: one leaf, created but never given its text.
    const xml::Elemento building = hijo(d.raiz(), "Building");
    ASSERT_EQ(building.hijos().size(), 1u);
    EXPECT_EQ(building.hijos()[0].tag(), "CadastralReference");
    EXPECT_EQ(building.hijos()[0].texto(), std::nullopt);
  }
}

// Checks the order of the walk under "TESK". Objects are made in a different order from the one
// expected, so the result shows that elements are grouped by kind: the window is made last yet
// comes right after the walls, and the thermal bridge precedes the shadow pattern made before it.
TEST_F(EntornoProyectoQuil, RecorridoEnSuOrden) {
  const auto p = pruebas::proyectoDeEjemplo();
  const auto muro = [&](const char* nombre) {
    return objeto("FachadaExteriorEstimada", {{"proyecto", comoValor(p)}, {"nombre", Valor(nombre)}});
  };
  const auto muro1 = muro("M1"), muro2 = muro("M2");
  // A wall whose class writes nothing leaves no trace.
  objeto("FachadaExteriorDefecto", {{"proyecto", comoValor(p)}});
  const auto grupo = objeto("GrupoMaterial", {{"nombre", Valor("Fábricas")}});
  // The materials are not given the project. The document gets them through the constructive
  // system that uses them, and they come last.
  const auto ladrillo = objeto("Material", {{"grupo", Valor(grupo)}, {"factorDifusionVaporAgua", Valor(10.0)}});
  const auto yeso = objeto("Material", {{"grupo", Valor(grupo)}});
  auto sistema = std::static_pointer_cast<SistemaConstructivo>(objeto("SistemaConstructivo", {{"proyecto", comoValor(p)}}));
  // Slots 1 and 3 are filled and slot 2 stays empty, so a gap must neither stop the walk over the
  // slots nor produce an element.
  sistema->asignar("material1", Valor(ladrillo));
  sistema->asignar("material3", Valor(yeso));
  objeto("SistemaConstructivo", {{"proyecto", comoValor(p)}});  // all slots empty
  const auto patron = objeto("PatronSombra", {{"proyecto", comoValor(p)}, {"nombre", Valor("Sombra")}});
  const auto puente = objeto("PuenteTermico", {{"proyecto", comoValor(p)}, {"cerramiento", Valor(muro2)}});
  const auto ventana = HuecoEstimado::crear({.proyecto = comoValor(p), .tipoVidrio = Valor("Doble"), .tipoMarco = Valor("PVC")});

  const xml::Documento d = pruebas::exportado(*p);
  const xml::Elemento tesk = hijo(hijo(d.raiz(), "EPC"), "TESK");
  EXPECT_EQ(tesk.atributos(), (xml::Atributos{{"order", "0"}}));
  std::vector<std::string> obtenido;
  // An element without an id still gets the separating space, which is why the client is expected
  // as "CustomerData " with a blank at the end.
  for (const xml::Elemento& e : tesk.hijos()) obtenido.push_back(e.tag() + " " + e.atributo("id").value_or(""));
  const auto id = [](const auto& o) { return std::to_string(o->id()); };
  // A single window gives three elements, with "WindowType" and "Opening" sharing one id. The ids
  // of shadow patterns and materials have no underscore before the number, unlike the others.
  EXPECT_EQ(obtenido, (std::vector<std::string>{"CustomerData ", "Construction FachadaExteriorEstimada_" + id(muro1),
                                                "Construction FachadaExteriorEstimada_" + id(muro2),
                                                "WindowType Window_" + id(ventana), "Opening Window_" + id(ventana),
                                                "Frame Frame_" + id(ventana),
                                                "ThermalBridge ThermalBridge_" + id(puente),
                                                "ShadowPattern ShadowPattern" + id(patron), "Material Material" + id(ladrillo),
                                                "Material Material" + id(yeso)}));
}

TEST_F(EntornoProyectoQuil, UnFalloEnElRecorridoLlegaAlLlamanteSinResultados) {
  const auto p = pruebas::proyectoDeEjemplo();
  // The project is rated so that there are results to write. Without this, their absence at the
  // end would prove nothing about the failure.
  calificar(*p, {{"ddaBrutaCal", Valor(1.0)}});
  objeto("PuenteTermico", {{"proyecto", comoValor(p)}, {"nombre", Valor("Sin cerramiento")}});
  xml::Documento d = quil::getRootXML();
  quil::EtQuil et;
  EXPECT_THROW(quil::exportarAXML(comoModelo(*p), d.raiz(), et), comun::ErrorComplemento);
  // The document keeps what was written before the error. "TESK" is already attached to "EPC" when
  // the walk fails on the bridge without a wall, while "Resultados", which comes later, is never
  // reached.
  const xml::Elemento epc = hijo(d.raiz(), "EPC");
  std::vector<std::string> hijos;
  for (const xml::Elemento& e : epc.hijos()) hijos.push_back(e.tag());
  EXPECT_EQ(hijos, (std::vector<std::string>{"ProgramType", "PersonInfo", "TESK"}));
}

}  // namespace
}  // namespace interfazTesk
