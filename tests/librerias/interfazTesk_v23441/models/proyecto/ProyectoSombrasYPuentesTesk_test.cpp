// Shadow patterns and thermal bridges to and from the host's lists: the round trips, the intended
// differences, the errors of malformed entries (nothing left behind) and the failing objects.

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/comparacionEstricta.h"
#include "comun/formatoPickle.h"
#include "librerias/interfazTesk_v23441/models/catalogo/GrupoMaterial.h"
#include "librerias/interfazTesk_v23441/models/catalogo/Material.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"
#include "librerias/interfazTesk_v23441/models/envolvente/SistemaConstructivo.h"
#include "librerias/interfazTesk_v23441/models/huecos/entornoHuecos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosGenerales.h"
#include "comun/formato.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/Calculos/calculoPerdidasSombras.h"
#include "tesk/clasesHost.h"
#include "tesk/muestra/viviendaD3.h"

namespace interfazTesk::pruebas {
namespace {

using comun::Lista;
using comun::Valor;

// Takes the list by value and moves it into the Valor, which keeps the nested host lists below
// short.
Valor L(Lista l) { return Valor::lista(std::move(l)); }

// Adds to the openings' environment what the exports work on: a fresh host object, an empty list
// of export errors, and the province, which the expected shading percentages are calculated for.
// The base SetUp must run first, since these lines already use `proyecto`.
class SombrasYPuentesTesk : public EntornoHuecos {
protected:
  void SetUp() override {
    EntornoHuecos::SetUp();
    proyecto->tesk = Tesk::crear();
    proyecto->erroresExportacion = Valor::lista();
    proyecto->provincia = "Madrid";
  }
  void TearDown() override {
    EntornoHuecos::TearDown();
  }

  // A polygon is one flat list of eight numbers, two per corner: 10, 20, 30, 20, 30, 45, 10, 45 is
  // the rectangle from 10 to 30 one way and from 20 to 45 the other.
  static Valor poligono(Lista numeros) { return L(std::move(numeros)); }
};

TEST_F(SombrasYPuentesTesk, PatronIdaYVuelta) {
  const Valor textos = poligono({Valor("10"), Valor("20"), Valor("30"), Valor("20"), Valor("30"), Valor("45"),
                                 Valor("10"), Valor("45")});
  // The two entries have four items and two, so the reader must accept entries both longer and
  // shorter than the three items the writer produces.
  proyecto->tesk->datosSombras = L({L({Valor("Edificio vecino"), L({textos}), L({}), Valor("cuarto")}),
                                    L({Valor("Sin polígonos"), L({})})});
  // The import turns the host's entries into pattern objects, and the export then rebuilds both
  // datosSombras and nuevoListadoSombras from those objects.
  proyecto->importarDeTeskPatronesSombra();
  proyecto->exportarAAplicacionTeskPatronesSombra();
  const Valor& datos = proyecto->tesk->datosSombras;
  ASSERT_EQ(datos.tamano(), 2u);
  EXPECT_EQ(datos[0].tamano(), 3u);  // the fourth item is not written back
  EXPECT_EQ(datos[0][0], Valor("Edificio vecino"));
  const Valor& numeros = datos[0][1][0];
  const double esperados[] = {10, 20, 30, 20, 30, 45, 10, 45};
  for (long i = 0; i < 8; ++i) {
    // The coordinates went in as text and must come out as floats, so the kind is checked apart
    // from the value.
    EXPECT_TRUE(numeros[i].esFlotante());
    EXPECT_EQ(numeros[i], Valor(esperados[i]));
  }
  // The third item went in as an empty list, so what is found there now was calculated by the
  // export. The expected values come from the same function applied to the polygons as written.
  const auto porcentajes = tesk::Calculos::calculoPerdidasSombras::calculoPorcentajesSombras(datos[0][1], Valor("Madrid"));
  ASSERT_EQ(datos[0][2].tamano(), porcentajes.size());
  for (std::size_t i = 0; i < porcentajes.size(); ++i) EXPECT_EQ(datos[0][2][static_cast<long>(i)], Valor(porcentajes[i]));
  EXPECT_EQ(datos[1][1].tamano(), 0u);
  const Valor& nombres = proyecto->tesk->nuevoListadoSombras;
  // Two patterns give three names, because the list opens with the "Sin patrón" choice. Each entry
  // is a tuple holding the same text twice.
  ASSERT_EQ(nombres.tamano(), 3u);
  EXPECT_TRUE(nombres[0].esTupla());
  EXPECT_EQ(nombres[0], Valor::tupla({Valor("Sin patrón"), Valor("Sin patrón")}));
  EXPECT_EQ(nombres[2], Valor::tupla({Valor("Sin polígonos"), Valor("Sin polígonos")}));
}

// The first of two patterns fails its check: left out of both lists and reported.
TEST_F(SombrasYPuentesTesk, UnPatronIncorrectoVaAErrores) {
  auto malo = modelosBase::nuevo<PatronSombra>();
  malo->proyecto = proyecto;  // no name
  auto bueno = modelosBase::nuevo<PatronSombra>();
  bueno->proyecto = proyecto;
  bueno->nombre = "Bueno";
  proyecto->exportarAAplicacionTeskPatronesSombra();
  EXPECT_EQ(proyecto->tesk->datosSombras.tamano(), 1u);
  // One name more than there are patterns: "Sin patrón" followed by "Bueno".
  EXPECT_EQ(proyecto->tesk->nuevoListadoSombras.tamano(), 2u);
  ASSERT_EQ(proyecto->erroresExportacion.tamano(), 1u);
  // The error list holds the failing object itself, not a message about it.
  EXPECT_EQ(proyecto->erroresExportacion[0], Valor(std::shared_ptr<PatronSombra>(malo)));
}

TEST_F(SombrasYPuentesTesk, UnaEntradaMalFormadaNoDejaPatrones) {
  // This valid pattern goes ahead of the bad one, so a pattern has already been read when the
  // error comes and the import has something to undo.
  const Valor bueno = L({Valor("Bueno"), L({poligono({0.0, 10.0, 20.0, 10.0, 20.0, 30.0, 0.0, 30.0})})});
  // The fragments name positions counted from zero: the bad entry is pattern 1, after the good
  // one, and its only polygon is number 0. Seven coordinates are one short of four corners, and
  // "1,5" fails because decimals are read with a point.
  const struct {
    const char* nombre;
    Valor entrada;
    const char* mensaje;
  } casos[] = {
      {"un elemento", L({Valor("Corto")}), "Patrón de sombras 1"},
      {"polígono de siete", L({Valor("P"), L({poligono({1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0})})}), "Polígono 0"},
      {"coma decimal", L({Valor("P"), L({poligono({Valor("1,5"), 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0})})}),
       "Polígono 0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    proyecto->tesk->datosSombras = L({bueno, c.entrada});
    try {
      proyecto->importarDeTeskPatronesSombra();
      ADD_FAILURE() << "no falla";
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find(c.mensaje), std::string::npos) << e.what();
    }
    // Both classes are counted, since a pattern could be removed and its polygons stay registered.
    EXPECT_EQ(PatronSombra::objects().count(), 0u);
    EXPECT_EQ(PoligonoSombra::objects().count(), 0u);
  }
}

TEST_F(SombrasYPuentesTesk, PuenteIdaYVuelta) {
  // The bridge refers to its element by name, in item 7 of the array, so the façade must carry
  // exactly this text for the import to link them.
  fachada->nombre = "Fachada NorOeste P1";
  const Valor A = L({Valor("Puente termico"), Valor("PT"), Valor("Pilar integrado en fachada"), Valor("1.05"),
                     Valor("10"), Valor::bytes("usuario_fi"), Valor::bytes("usuario"), Valor("Fachada NorOeste P1"),
                     Valor("Edificio Objeto")});
  // The list gets a deep copy so that `A` remains an independent expected value, whatever the
  // import and export do to the host's array.
  proyecto->tesk->datosEnvolvente.elementosLista().at(2) = L({A.copiaProfunda()});
  const auto puentes = proyecto->importarDeTeskPuentesTermicos();
  ASSERT_EQ(puentes.size(), 1u);
  EXPECT_EQ(puentes[0]->transmitanciaTermicaLineal, Valor(1.05));
  EXPECT_EQ(puentes[0]->cerramiento.get(), fachada);
  proyecto->exportarAAplicacionTeskPuentesTermicos();
  const Valor& escrito = proyecto->tesk->datosEnvolvente[2][0];
  for (long i = 0; i < 9; ++i) {
    // The length is read as a number and written back as a float's text, so "10" returns as "10.0"
    // while "1.05" is unchanged. The kind is compared too, because items 5 and 6 must remain byte
    // text and the others Unicode.
    const Valor esperado = i == 4 ? Valor("10.0") : A[i];  // "10" → "10.0"
    EXPECT_TRUE(escrito[i] == esperado && escrito[i].tipo() == esperado.tipo()) << i << ": " << escrito[i].repr();
  }
}

// A linear transmittance takes either sign: EN ISO 14683's tables hold negative ones (an outer corner
// measured on external dimensions), so a bridge of −0.1 W/mK is read and kept (its range is held on
// the rating's road).
TEST_F(SombrasYPuentesTesk, LaTransmitanciaLinealTomaAmbosSignos) {
  fachada->nombre = "Fachada sur";
  for (const char* psi : {"-0.1", "-10", "0", "10"}) {
    SCOPED_TRACE(psi);
    proyecto->tesk->datosEnvolvente.elementosLista().at(2) =
        L({L({Valor("Esquina"), Valor("PT"), Valor("Esquina saliente"), Valor(psi), Valor("3.0"),
              Valor::bytes("usuario_fi"), Valor::bytes("usuario"), Valor("Fachada sur"), Valor("Edificio Objeto")})});
    const auto puentes = proyecto->importarDeTeskPuentesTermicos();
    ASSERT_EQ(puentes.size(), 1u);
    // The expected number comes from the project's own reader applied to the same text, so the
    // comparison is exact and needs no tolerance.
    EXPECT_EQ(puentes[0]->transmitanciaTermicaLineal.numero(), *comun::formato::leerNumeroPunto(psi));
    // Empties the bridges' registry, so the next value does not start with this one's bridge still
    // registered.
    PuenteTermico::objects().reset();
  }
}

TEST_F(SombrasYPuentesTesk, UnPuenteMalFormadoNoDejaPuentes) {
  // Builds a bridge that is valid when the element exists and the transmittance is readable, which
  // lets a case break one of the two.
  const auto array = [](const char* elemento, const char* psi) {
    return L({Valor("PT"), Valor("PT"), Valor("Jamba"), Valor(psi), Valor("2.0"), Valor::bytes("usuario_fi"),
              Valor::bytes("usuario"), Valor(elemento), Valor("Edificio Objeto")});
  };
  // "elemento 3" is the position of the transmittance, counted from zero. The last case builds its
  // list with parentheses, which give seven copies of an empty text; braces would make a list of
  // two items.
  const struct {
    const char* nombre;
    Valor malo;
    const char* mensaje;
  } casos[] = {
      {"sin elemento", array("Otra", "0.5"), "Puente térmico «PT», cerramiento: no hay ningún cerramiento «Otra» en el proyecto"},
      {"coma decimal", array("Fachada sur", "1,05"), "elemento 3"},
      {"siete elementos", L(Lista(7, Valor(""))), "ocho elementos"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The good bridge is in position 0 and the bad one in position 1, which is why the errors must
    // speak of "Puente térmico 1".
    proyecto->tesk->datosEnvolvente.elementosLista().at(2) = L({array("Fachada sur", "0.5"), c.malo});
    try {
      proyecto->importarDeTeskPuentesTermicos();
      ADD_FAILURE() << "no falla";
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find("Puente térmico 1"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.mensaje), std::string::npos) << e.what();
    }
    // Zero also covers the good bridge: one bad entry cancels the whole import, not just its own
    // bridge.
    EXPECT_EQ(PuenteTermico::objects().count(), 0u);
  }
}

TEST_F(SombrasYPuentesTesk, UnPuenteIncorrectoVaAErrores) {
  // The incomplete bridge is created first, so the export must carry on after a failure to reach
  // the good one.
  auto malo = PuenteTermico::crear(fachada);  // no name, kind or values
  auto bueno = PuenteTermico::crear(fachada);
  bueno->nombre = "Bueno";
  bueno->tipo = "Dintel";
  bueno->transmitanciaTermicaLineal = 0.3;
  bueno->longitud = 4.0;
  proyecto->exportarAAplicacionTeskPuentesTermicos();
  // The failing bridge takes no place in the host's list, so "Bueno" moves up to position 0.
  ASSERT_EQ(proyecto->tesk->datosEnvolvente[2].tamano(), 1u);
  EXPECT_EQ(proyecto->tesk->datosEnvolvente[2][0][0], Valor("Bueno"));
  ASSERT_EQ(proyecto->erroresExportacion.tamano(), 1u);
  EXPECT_EQ(proyecto->erroresExportacion[0], Valor(std::shared_ptr<PuenteTermico>(malo)));
}

// The writer's 0 for "no diffusion factor" reads back as none.
TEST_F(SombrasYPuentesTesk, UnFactorDeDifusionCeroSeLeeComoAusente) {
  // Item 8, the last of the nine, is the diffusion factor. It goes from 0 to no value on reading
  // and back to 0 on writing, so the round trip leaves the host's array as it was.
  const Valor R = L({Valor::bytes("Ladrillo"), 0.1, 0.5, 900, 1000, Valor(""), Valor("C"), Valor::bytes("Fabricas"), 0});
  auto m = modelosBase::nuevo<Material>();
  m->importarDeTesk(R);
  EXPECT_TRUE(m->factorDifusionVaporAgua.esNada());
  EXPECT_EQ(m->exportarAAplicacionTesk()[8], Valor(0));
}

// The sample read into a new project and written back untouched: openings, bridges, patterns,
// compositions and their names come back exactly, text kinds and number kinds included.
TEST_F(SombrasYPuentesTesk, LaMuestraIdaYVueltaSinCambios) {
  const auto registros = tesk::muestra::registrosViviendaD3();
  auto p = Proyecto::crear();
  p->provincia = "Madrid";
  p->HE1 = "D3";
  p->NBE = "Y";
  p->inversoUnico<DatosGenerales>("datosGenerales")->normativaVigente = "Anterior";
  // This has to be a list before the exports run: they add failing objects to it, and the test
  // later checks that it is still empty.
  p->erroresExportacion = Valor::lista();
  p->tesk->importarDeFormatoPickle(registros, "muestra");
  // Deep copies, taken before the import, keep the original contents for the comparison by value
  // even if the export changes the host's arrays in place.
  const Valor huecos = p->tesk->datosEnvolvente[1].copiaProfunda();
  const Valor puentes = p->tesk->datosEnvolvente[2].copiaProfunda();
  // These are new outer lists around the same elements, not deep copies. The checks at the end ask
  // whether the host's own arrays are still in place, and a copied array would fail them.
  const Valor elementosLeidos = Valor::lista(p->tesk->datosEnvolvente[0].elementos());
  const Valor puentesLeidos = Valor::lista(p->tesk->datosEnvolvente[2].elementos());
  // One solar-control list per opening, in the openings' order, kept for the same check of
  // identity.
  std::vector<Valor> protecciones;
  for (const Valor& h : p->tesk->datosEnvolvente[1].elementos())
    protecciones.push_back(tesk::atributo(h, "elementosProteccionSolar"));
  const Valor sombras = p->tesk->datosSombras.copiaProfunda();
  const Valor nombresSombras = p->tesk->nuevoListadoSombras.copiaProfunda();
  const Valor composiciones = p->tesk->listadoComposicionesCerramientos.copiaProfunda();
  const Valor nombres = p->tesk->listadoNombresSistemasConstrutivos.copiaProfunda();
  ASSERT_EQ(sombras.tamano(), 1u);

  // Zones are created first and attached to the project before reading, so the project already has
  // them when the other lists are imported.
  for (const Valor& z : p->tesk->listadoZonas().elementos()) {
    auto zona = modelosBase::nuevo<Zona>();
    zona->proyecto = p;
    zona->importarDeTesk(z);
  }
  // The order follows the references: elements and openings end up linked to a pattern, and a
  // bridge looks its element up by name, so what is referred to is read first.
  p->importarDeTeskPatronesSombra();
  p->importarDeTeskCerramientos();
  p->importarDeTeskHuecos();
  p->importarDeTeskPuentesTermicos();
  const auto patron = p->inversos<PatronSombra>("patronesSombra").at(0);
  // The sample's single pattern shades one opening and one element; both links must survive the
  // import for the export to write them back.
  EXPECT_EQ(patron->inversos<Hueco>("huecos").size(), 1u);
  EXPECT_EQ(patron->inversos<Cerramiento>("cerramientos").size(), 1u);

  p->exportarAAplicacionTeskPatronesSombra();
  p->exportarAAplicacionTeskCerramientos();
  p->exportarAAplicacionTeskHuecos();
  p->exportarAAplicacionTeskPuentesTermicos();
  // An object that failed its check would be left out of its list and reported here, so this comes
  // before the comparison of contents.
  EXPECT_EQ(p->erroresExportacion.tamano(), 0u);
  const struct {
    const char* que;
    Valor antes, despues;
  } listas[] = {
      {"huecos", huecos, p->tesk->datosEnvolvente[1]},
      {"puentes", puentes, p->tesk->datosEnvolvente[2]},
      {"datosSombras", sombras, p->tesk->datosSombras},
      {"nuevoListadoSombras", nombresSombras, p->tesk->nuevoListadoSombras},
      {"composiciones", composiciones, p->tesk->listadoComposicionesCerramientos},
      {"nombres", nombres, p->tesk->listadoNombresSistemasConstrutivos},
  };
  // The host's stream tells byte from Unicode text, int from float, tuple from list, and writes every
  // attribute of a host object in order.
  const auto flujo = [](const Valor& v) {
    comun::pickle::Escritor e;
    e.escribirRegistro(v);
    return e.datos();
  };
  // Comparing the written bytes is stricter than comparing values, as it also catches a change of
  // kind.
  for (const auto& l : listas) EXPECT_EQ(flujo(l.despues), flujo(l.antes)) << l.que;
  // Nothing changed, so the host keeps its own arrays and its openings' solar-control lists.
  for (const auto& [que, actuales, leidos] :
       {std::tuple{"cerramientos", p->tesk->datosEnvolvente[0], elementosLeidos},
        std::tuple{"puentes", p->tesk->datosEnvolvente[2], puentesLeidos}}) {
    // Fatal, because the loop below indexes both lists by the same position.
    ASSERT_EQ(actuales.tamano(), leidos.tamano()) << que;
    for (std::size_t i = 0; i < leidos.tamano(); ++i) EXPECT_TRUE(actuales[i].mismoObjeto(leidos[i])) << que << i;
  }
  // Openings are compared through their solar-control lists: the contents were checked above, and
  // here the list must be the very object read at the start.
  for (std::size_t i = 0; i < protecciones.size(); ++i)
    EXPECT_TRUE(tesk::atributo(p->tesk->datosEnvolvente[1][i], "elementosProteccionSolar").mismoObjeto(protecciones[i]));
}

// A bridge's new array exactly equal to the one it was read from gives way to that one; one that
// differs, even only in a text's kind, is written; an array two bridges were read from is given back
// once, so the host's list never holds one array twice.
TEST_F(SombrasYPuentesTesk, ElArraySinCambiosEsElDelHost) {
  const auto array = [](Valor longitud) {
    return L({Valor("PT"), Valor("PT"), Valor("Jamba"), Valor("0.5"), std::move(longitud), Valor::bytes("usuario_fi"),
              Valor::bytes("usuario"), Valor("Fachada sur"), Valor("Edificio Objeto")});
  };
  // The export writes the length 2 as the Unicode text "2.0". An array that already holds that is
  // kept; "2" and the bytes "2.0" stand for the same number but differ from what is written, so
  // the new array takes their place.
  const struct {
    const char* nombre;
    Valor longitud;
    bool conservado;
  } casos[] = {
      {"igual", Valor("2.0"), true},
      {"otro texto del número", Valor("2"), false},
      {"bytes por Unicode", Valor::bytes("2.0"), false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    const Valor A = array(c.longitud);
    // The same array appears twice, so two bridges are read from one host object.
    proyecto->tesk->datosEnvolvente.elementosLista().at(2) = L({A, A});
    const auto puentes = proyecto->importarDeTeskPuentesTermicos();
    ASSERT_EQ(puentes.size(), 2u);
    proyecto->exportarAAplicacionTeskPuentesTermicos();
    const Valor& lista = proyecto->tesk->datosEnvolvente[2];
    ASSERT_EQ(lista.tamano(), 2u);
    // The first bridge gets the host's array back when nothing changed. The second gets a separate
    // array in the three cases, even when its contents are equal, so a later edit of one bridge
    // cannot alter the other.
    EXPECT_EQ(lista[0].mismoObjeto(A), c.conservado);
    EXPECT_FALSE(lista[1].mismoObjeto(A));
    // Whichever array was kept, the contents must be the same, with the length as the Unicode text
    // "2.0".
    for (const Valor& escrito : lista.elementos()) EXPECT_TRUE(comun::igualesEstrictos(escrito, array(Valor("2.0"))));
    // Removes this case's bridges from the project; otherwise the next export would write them as
    // well and its list would hold more than two.
    for (const auto& b : puentes) b->delete_();
  }
}

}  // namespace
}  // namespace interfazTesk::pruebas
