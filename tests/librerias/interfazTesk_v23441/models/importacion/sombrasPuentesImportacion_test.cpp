// Thermal bridges and shadow patterns from a hand-written pair: their values, their links through the
// surfaces and openings the import made, and an entry that fails leaving nothing of itself.

#include <gtest/gtest.h>

#include <string>

#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"
#include "librerias/interfazTesk_v23441/models/exportacion/quil/entornoQuil.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/huecos/PatronSombra.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "pasoImportacion.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using pruebas::ParQuil;

// Takes eight values in the order of the tags, each ended by '|': "20|0|x|5|60|5|60|0|" gives
// Acimut1 20, Elevacion1 0, Acimut2 x and Elevacion4 0. All eight are needed: once no '|' is left,
// fin is npos and i wraps to 0, so a further tag would read the first value again.
std::string poligono(const std::string& valores) {
  std::string r = "<ShadowPolygon>";
  std::size_t i = 0;
  for (const char* tag : {"Acimut1", "Elevacion1", "Acimut2", "Elevacion2", "Acimut3", "Elevacion3", "Acimut4", "Elevacion4"}) {
    const auto fin = valores.find('|', i);
    r += std::string("<") + tag + ">" + valores.substr(i, fin - i) + "</" + tag + ">";
    i = fin + 1;
  }
  return r + "</ShadowPolygon>";
}

// The tests edit copies of this valid bridge by searching for literal pieces of it, so a change
// here must keep those pieces.
const std::string kPuente =
    "<ThermalBridge id='ThermalBridge_20' type='Jamba'><Name>Jamba sur</Name><AdjacentSurfaceId surfaceIdRef='Surface_7'/>"
    "<Psi unit='WPerMeterK'>0.45</Psi><Length unit='Meters'>3.2</Length></ThermalBridge>";
// A pattern on the wall of Surface_7 and the opening Window_3; its second polygon's second azimuth is
// `acimut`.
std::string patron(const std::string& acimut = "\n") {
  return "<ShadowPattern id='ShadowPattern21'><Name>Vecino</Name><AdjacentSurfaceId surfaceIdRef='Surface_7'/>"
         "<AdjacentWindowId windowIdRef='Window_3'/>" +
         poligono("-30|10|-10|10|-10|40|-30|40|") + poligono("20|0|" + acimut + "|5|60|5|60|0|") + "</ShadowPattern>";
}
const std::string kPatron = patron();

// Runs the bridge step and the pattern step on an edited pair and keeps what they leave: objects,
// warnings and printed text. Each call of importa needs a fresh project, or the objects of the
// earlier call would still be counted.
class SombrasPuentes : public pruebas::PasoImportacion {
protected:
  // The pair with two walls' surfaces and `quil`, then the two steps, with the walls and an opening
  // registered as the earlier steps would have.
  void importa(const std::string& quil) {
    ParQuil par;
    par.cambia("@SURFACES@", "<Surface id='Surface_7' constructionIdRef='FachadaExteriorDefecto_7'/>"
                             "<Surface id='Surface_8' constructionIdRef='FachadaExteriorConocida_8'/>"
                             "<Surface id='Surface_9' constructionIdRef='CubiertaExteriorDefecto_9'/>")
        .cambia("@QUIL@", quil);
    // The context holds the ids, so it is made before anything is registered. Surface_7 leads to
    // muro through its constructionIdRef, while CubiertaExteriorDefecto_9 stays unregistered,
    // which leaves Surface_9 without an element.
    auto& c = preparar(par);
    muro = pruebas::objeto("FachadaExteriorDefecto", {{"proyecto", comoValor(proyecto)}});
    otroMuro = pruebas::objeto("FachadaExteriorConocida", {{"proyecto", comoValor(proyecto)}});
    hueco = HuecoEstimado::crear({.proyecto = comoValor(proyecto)});
    c.registrarId("FachadaExteriorDefecto_7", muro);
    c.registrarId("FachadaExteriorConocida_8", otroMuro);
    c.registrarId("Window_3", hueco);
    // Only the two steps run under the capture, so salida holds nothing printed by the
    // preparation.
    testing::internal::CaptureStdout();
    importacion::importarPuentesTermicos(c);
    importacion::importarPatronesSombra(c);
    salida = testing::internal::GetCapturedStdout();
  }
  std::shared_ptr<modelosBase::Model> muro, otroMuro;
  std::shared_ptr<Hueco> hueco;
  std::string salida;
};

TEST_F(SombrasPuentes, PuenteYPatronEnSusElementos) {
  importa(kPuente + kPatron);
  const auto puentes = inversos<PuenteTermico>("puentesTermicos");
  ASSERT_EQ(puentes.size(), 1u);
  EXPECT_EQ(puentes[0]->cerramiento.get(), muro);
  EXPECT_EQ(puentes[0]->nombre, Valor("Jamba sur"));
  EXPECT_EQ(puentes[0]->tipo, Valor("Jamba"));
  EXPECT_EQ(puentes[0]->transmitanciaTermicaLineal, Valor(0.45));
  EXPECT_EQ(puentes[0]->longitud, Valor(3.2));

  const auto patrones = inversos<PatronSombra>("patronesSombra");
  ASSERT_EQ(patrones.size(), 1u);
  EXPECT_EQ(patrones[0]->nombre, Valor("Vecino"));
  EXPECT_EQ(muro->valor("patronSombra").objeto(), patrones[0]);
  EXPECT_EQ(hueco->patronSombra.get(), patrones[0]);
  EXPECT_TRUE(otroMuro->valor("patronSombra").esNada());
  const auto poligonos = patrones[0]->inversos<PoligonoSombra>("poligonosSombra");
  ASSERT_EQ(poligonos.size(), 2u);
  // These are the first and the last of the eight values, so a shift between tags and fields would
  // show.
  EXPECT_EQ(poligonos[0]->acimut1, Valor(-30.0));
  EXPECT_EQ(poligonos[0]->elevacion4, Valor(40.0));
  // A value of one line feed is left unset; the rest of the polygon is read.
  EXPECT_TRUE(poligonos[1]->acimut2.esNada());
  EXPECT_EQ(poligonos[1]->elevacion2, Valor(5.0));
  EXPECT_EQ(salida, "");
  EXPECT_TRUE(contexto->avisos().empty());
}

TEST_F(SombrasPuentes, ValoresDelPuente) {
  struct Caso {
    std::string antes, despues;
    const char* campo;
    Valor esperado;
  };
  // Blanks around a number are dropped, 1e-1 reads as 0.1 and this step keeps a negative length.
  // Type and name stay as written, blanks and case included. An absent type leaves no value,
  // whereas an empty Name gives "", and of two names the first counts.
  const Caso casos[] = {
      {"<Psi unit='WPerMeterK'>0.45", "<Psi unit='WPerMeterK'>\n 0.45 ", "transmitanciaTermicaLineal", Valor(0.45)},
      {"<Psi unit='WPerMeterK'>0.45", "<Psi unit='WPerMeterK'>1e-1", "transmitanciaTermicaLineal", Valor(0.1)},
      {"<Length unit='Meters'>3.2", "<Length unit='Meters'>-3.2", "longitud", Valor(-3.2)},
      {"type='Jamba'", "type='jamba'", "tipo", Valor("jamba")},
      {" type='Jamba'", "", "tipo", Valor()},
      {"<Name>Jamba sur</Name>", "<Name/>", "nombre", Valor("")},
      {"<Name>Jamba sur</Name>", "<Name> Jamba </Name><Name>Otra</Name>", "nombre", Valor(" Jamba ")},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.despues);
    std::string quil = kPuente;
    quil.replace(quil.find(caso.antes), caso.antes.size(), caso.despues);
    importa(quil);
    const auto puentes = inversos<PuenteTermico>("puentesTermicos");
    ASSERT_EQ(puentes.size(), 1u);
    EXPECT_EQ(puentes[0]->valor(caso.campo).repr(), caso.esperado.repr());
    // Each case needs its own project, or the bridges of earlier cases would break the count of
    // one.
    TearDown();
    SetUp();
  }
}

// A reference that leads nowhere gives a warning and prints nothing, unlike an entry that fails. A
// bridge without its element is not made, but a pattern is kept with the links that resolve. The
// three warnings come from Surface_5, Surface_9 and Window_4.
TEST_F(SombrasPuentes, ReferenciasSinDestinoSonAvisos) {
  std::string quil = kPuente;
  quil.replace(quil.find("Surface_7"), 9, "Surface_5");  // no such surface
  std::string sinElemento = kPuente;
  sinElemento.replace(sinElemento.find("Surface_7"), 9, "Surface_9");  // a surface whose element was not made
  std::string patron = kPatron;
  patron.replace(patron.find("Window_3"), 8, "Window_4");
  importa(quil + sinElemento + patron);
  EXPECT_TRUE(inversos("puentesTermicos").empty());
  // The pattern stays, linked to what it finds.
  ASSERT_EQ(inversos("patronesSombra").size(), 1u);
  EXPECT_TRUE(hueco->patronSombra.get() == nullptr);
  EXPECT_FALSE(muro->valor("patronSombra").esNada());
  EXPECT_EQ(contexto->avisos().size(), 3u);
  EXPECT_EQ(salida, "");
}

TEST_F(SombrasPuentes, UnaEntradaQueFallaNoDejaNadaYSeSigue) {
  // A first pattern on the wall, a failing one over it, a good bridge after a failing one.
  std::string malPuente = kPuente;
  // A decimal comma is not a number, so this bridge fails, and the good one after it shows that
  // the step goes on.
  malPuente.replace(malPuente.find("0.45"), 4, "0,45");
  std::string primerPatron = kPatron;
  // With no window reference the first pattern leaves the opening free, so a link left behind by
  // the failing pattern would show there. The 42 is the length of the removed element.
  primerPatron.replace(primerPatron.find("<AdjacentWindowId windowIdRef='Window_3'/>"), 42, "");
  // A line feed alone counts as no value, but followed by blanks it passes the presence test and
  // then fails as a number.
  const std::string malPatron = patron("\n    ");
  importa(malPuente + kPuente + primerPatron + malPatron);
  ASSERT_EQ(inversos("puentesTermicos").size(), 1u);
  // The registry is counted besides the project's inverse relation, so an object left registered
  // but unlinked would show. The two polygons expected below are those of the first pattern.
  EXPECT_EQ(PuenteTermico::objects().count(), 1u);
  const auto patrones = inversos<PatronSombra>("patronesSombra");
  ASSERT_EQ(patrones.size(), 1u);
  EXPECT_EQ(PatronSombra::objects().count(), 1u);
  EXPECT_EQ(PoligonoSombra::objects().count(), 2u);
  // The failing pattern's links are undone: the wall keeps the first one, the opening none.
  EXPECT_EQ(muro->valor("patronSombra").objeto(), patrones[0]);
  EXPECT_TRUE(hueco->patronSombra.get() == nullptr);
  // The output is compared whole, spelling and line ends included. The bridge's line comes first
  // because its step runs first.
  EXPECT_EQ(salida,
            "Error no se ha podido asignar el puente termico al cerrmaiento correspondiente.\n"
            "Error no se ha podido crear el patron sombra.\n");
  ASSERT_EQ(contexto->avisos().size(), 2u);
  EXPECT_EQ(contexto->avisos()[0].elemento, "ThermalBridge");
  EXPECT_EQ(contexto->avisos()[1].elemento, "ShadowPattern");
}

// Both patterns name the same wall and opening, and the later entry takes both links. The earlier
// pattern is not removed: it stays in the project.
TEST_F(SombrasPuentes, ElUltimoPatronDeUnElementoQueda) {
  std::string otro = kPatron;
  otro.replace(otro.find("<Name>Vecino"), 12, "<Name>Torre");
  importa(kPatron + otro);
  const auto patrones = inversos<PatronSombra>("patronesSombra");
  ASSERT_EQ(patrones.size(), 2u);
  EXPECT_EQ(muro->valor("patronSombra").objeto(), patrones[1]);
  EXPECT_EQ(hueco->patronSombra.get(), patrones[1]);
}

}  // namespace
}  // namespace interfazTesk
