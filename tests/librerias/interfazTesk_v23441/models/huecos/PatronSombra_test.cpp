// Shadow patterns and their polygons: fields, corner limits, required links and reverse lists.

#include "librerias/interfazTesk_v23441/models/huecos/PatronSombra.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../declaracionModelos.h"
#include "../registrosModelo.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "tesk/Calculos/calculoPerdidasSombras.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using modelosBase::Clase;
using modelosBase::nuevo;
using modelosBase::TipoCampo;
using pruebas::CampoEsperado;

// Checks two linked model classes through their declared fields, their validation and their
// reverse lists, and then the call that turns a pattern's polygons into twelve shading
// percentages. Objects come from nuevo, are linked by assigning the foreign key, and are read back
// from the other end with inversos and the reverse name. The model registries and the log of
// shading calls outlive a single object, so the registries are emptied after each test and the log
// is cleared just before the call whose arguments are compared.
class Sombras : public ::testing::Test {
protected:
  // Runs even when an ASSERT ends a test early, so the objects of a failed test are not left for
  // the next one.
  void TearDown() override { pruebas::vaciarRegistrosModelo(); }
};

TEST_F(Sombras, CamposEnOrdenConSusOpciones) {
  const CampoEsperado datosOriginal{.nombre = "datosOriginalTesk", .tipo = TipoCampo::List};
  pruebas::comprobarCampos(
      PatronSombra::clase(),
      {{.nombre = "proyecto", .tipo = TipoCampo::ForeignKey, .requerido = true, .destino = &claseProyecto(),
        .inverso = "patronesSombra"},
       {.nombre = "nombre", .tipo = TipoCampo::Char, .requerido = true, .etiqueta = "Nombre"},
       datosOriginal});

  // The corners are appended after these two entries, so the expected order is link, host array,
  // then acimut1, elevacion1 and so on up to elevacion4: 2 + 4 × 2 = 10 fields.
  std::vector<CampoEsperado> poligono{{.nombre = "patronSombra", .tipo = TipoCampo::ForeignKey, .requerido = true,
                                       .destino = &PatronSombra::clase(), .inverso = "poligonosSombra"},
                                      datosOriginal};
  for (const char* n : {"1", "2", "3", "4"}) {
    poligono.push_back({.nombre = std::string("acimut") + n, .tipo = TipoCampo::Float, .requerido = true,
                        .etiqueta = std::string("Acimut") + n, .min = -180.0, .max = 180.0});
    poligono.push_back({.nombre = std::string("elevacion") + n, .tipo = TipoCampo::Float, .requerido = true,
                        .etiqueta = std::string("Elevacion") + n, .min = 0.0, .max = 90.0});
  }
  pruebas::comprobarCampos(PoligonoSombra::clase(), poligono);

  for (const Clase* c : {&PatronSombra::clase(), &PoligonoSombra::clase()}) {
    EXPECT_TRUE(c->tieneRegistroPropio()) << c->nombre();
    EXPECT_EQ(c->bases(), std::vector<const Clase*>{&modelosBase::Model::clase()}) << c->nombre();
  }
}

// A new pattern or polygon lacks its link and every corner; the host array is optional.
TEST_F(Sombras, ObligatoriosDeUnObjetoNuevo) {
  const auto patron = nuevo<PatronSombra>();
  EXPECT_EQ(pruebas::camposConErrores(*patron), (std::vector<std::string>{"proyecto", "nombre"}));
  const auto poligono = nuevo<PoligonoSombra>();
  EXPECT_EQ(pruebas::camposConErrores(*poligono),
            (std::vector<std::string>{"patronSombra", "acimut1", "elevacion1", "acimut2", "elevacion2", "acimut3",
                                      "elevacion3", "acimut4", "elevacion4"}));
  // With the link and the eight coordinates filled, datosOriginalTesk is the one thing left that
  // can change the result of the checks below.
  pruebas::rellenarObligatorios(*poligono);
  EXPECT_TRUE(poligono->esCorrecto());
  // A list may mix text and numbers; the same text outside a list is refused further down.
  poligono->datosOriginalTesk = Valor::lista({"Patrón 1", 10.0, 20.0});
  EXPECT_TRUE(poligono->esCorrecto());
  poligono->datosOriginalTesk = "Patrón 1";
  EXPECT_EQ(pruebas::camposConErrores(*poligono), std::vector<std::string>{"datosOriginalTesk"});
}

// The limits of every corner are inclusive.
TEST_F(Sombras, LimitesDeLasEsquinas) {
  // Each limit is tried exactly and 0.001 beyond it; 360.0 shows that an azimuth is not wrapped
  // round to 0.
  const struct {
    const char* coordenada;
    double valor;
    bool correcto;
  } casos[] = {
      {"acimut", -180.0, true},   {"acimut", 180.0, true},    {"acimut", 0.0, true},
      {"acimut", -180.001, false}, {"acimut", 180.001, false}, {"acimut", 360.0, false},
      {"elevacion", 0.0, true},   {"elevacion", 90.0, true},  {"elevacion", -0.001, false},
      {"elevacion", 90.001, false},
  };
  const auto poligono = nuevo<PoligonoSombra>();
  pruebas::rellenarObligatorios(*poligono);
  for (const char* esquina : {"1", "2", "3", "4"}) {
    for (const auto& caso : casos) {
      const std::string campo = std::string(caso.coordenada) + esquina;
      // Assigning an out-of-range value does not throw; the error appears only when the object is
      // checked.
      poligono->asignar(campo, caso.valor);
      EXPECT_EQ(pruebas::camposConErrores(*poligono),
                caso.correcto ? std::vector<std::string>{} : std::vector<std::string>{campo})
          << campo << " = " << caso.valor;
      // 1.0 is valid for both coordinates, so the next case can report no field but its own.
      poligono->asignar(campo, 1.0);
    }
  }
}

TEST_F(Sombras, ListasInversasDesdeAmbosLados) {
  const auto proyecto = nuevoProyecto();
  auto patron = nuevo<PatronSombra>();
  const auto otroPatron = nuevo<PatronSombra>();
  const auto edificio = nuevo<PoligonoSombra>();
  const auto arbol = nuevo<PoligonoSombra>();

  // One pattern is linked through the typed field and the other by field name; both ways must feed
  // the same reverse list, in the order of linking.
  enlazar(patron->proyecto, proyecto);
  otroPatron->asignar("proyecto", comoValor(proyecto));
  edificio->patronSombra = patron;
  arbol->asignar("patronSombra", Valor(patron));
  EXPECT_EQ(comoModelo(*proyecto).inversos<PatronSombra>("patronesSombra"),
            (std::vector<std::shared_ptr<PatronSombra>>{patron, otroPatron}));
  EXPECT_EQ(patron->inversos<PoligonoSombra>("poligonosSombra"),
            (std::vector<std::shared_ptr<PoligonoSombra>>{edificio, arbol}));
  EXPECT_EQ(arbol->patronSombra.get(), patron);

  // Assigning the new pattern is enough: the polygon leaves the old reverse list and joins the new
  // one without a separate unlinking step.
  arbol->patronSombra = otroPatron;
  EXPECT_EQ(patron->inversos<PoligonoSombra>("poligonosSombra"), std::vector<std::shared_ptr<PoligonoSombra>>{edificio});
  EXPECT_EQ(otroPatron->inversos<PoligonoSombra>("poligonosSombra"), std::vector<std::shared_ptr<PoligonoSombra>>{arbol});

  // A pattern gone leaves its polygons without one: they fail their required link.
  pruebas::rellenarObligatorios(*edificio);
  // Valid before the deletion, so the failure found afterwards can only come from the lost link.
  EXPECT_TRUE(edificio->esCorrecto());
  patron->delete_();
  // Drops this test's own pointer as well, so it cannot be what keeps the pattern reachable when
  // the link is read.
  patron.reset();
  EXPECT_EQ(edificio->patronSombra.get(), nullptr);
  EXPECT_EQ(pruebas::camposConErrores(*edificio), std::vector<std::string>{"patronSombra"});
  EXPECT_EQ(comoModelo(*proyecto).inversos<PatronSombra>("patronesSombra"),
            std::vector<std::shared_ptr<PatronSombra>>{otroPatron});
}

// The coordinate list follows the polygons and their corners; the percentages are the host's answer
// for that list and the project's province.
TEST_F(Sombras, CoordenadasYPorcentajes) {
  const auto proyecto = nuevoProyecto();
  camposDe(*proyecto).provincia = "Madrid";
  const auto patron = nuevo<PatronSombra>();
  enlazar(patron->proyecto, proyecto);
  // Without polygons the list is empty and the answer is twelve zeros.
  EXPECT_EQ(patron->listadoCoordenadasPoligonos(), Valor::lista());
  EXPECT_EQ(patron->arrayPorcentajesSombra(), std::vector<double>(12, 0.0));
  // Two rectangles 100 degrees wide and 90 high: azimuths -180 to -80, then -80 to 20. Each local
  // pointer ends with its turn of the loop, yet the pattern must still list both polygons.
  for (double desplazamiento : {0.0, 100.0}) {
    const auto p = nuevo<PoligonoSombra>();
    p->patronSombra = patron;
    p->acimut1 = -180.0 + desplazamiento, p->elevacion1 = 0.0, p->acimut2 = -80.0 + desplazamiento;
    p->elevacion2 = 0.0, p->acimut3 = -80.0 + desplazamiento, p->elevacion3 = 90.0;
    p->acimut4 = -180.0 + desplazamiento, p->elevacion4 = 90.0;
  }
  const Valor listado = patron->listadoCoordenadasPoligonos();
  ASSERT_EQ(listado.tamano(), 2u);
  // Each polygon is one flat list of eight numbers, azimuth before elevation, from corner 1 to
  // corner 4.
  EXPECT_EQ(listado[1], Valor::lista({-80.0, 0.0, 20.0, 0.0, 20.0, 90.0, -80.0, 90.0}));
  // The earlier request without polygons may have left an entry, and at(0) below must be the call
  // made next.
  tesk::Calculos::calculoPerdidasSombras::llamadas().vaciar();
  const auto porcentajes = patron->arrayPorcentajesSombra();
  ASSERT_EQ(porcentajes.size(), 12u);
  EXPECT_GT(porcentajes[0], 0.0);
  const auto& llamada = tesk::Calculos::calculoPerdidasSombras::llamadas().llamadas().at(0);
  EXPECT_EQ(llamada.argumentos.at(0), listado);
  EXPECT_EQ(llamada.argumentos.at(1), Valor("Madrid"));
}

}  // namespace
}  // namespace interfazTesk
