/*
 * Checks the municipality model at three levels: the fields its class declares, the records loaded
 * from the host's list, and create() run on small tables. The records live in a registry shared by
 * the whole process, so cargar() comes before any use of it, and the fixture that empties it must
 * fill it again for the tests that follow.
 */
#include "librerias/interfazTesk_v23441/models/tesk/LocalidadTesk.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/models/models.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using modelosBase::TipoCampo;

std::vector<std::string> textos(const std::vector<Valor>& valores) {
  std::vector<std::string> r;
  for (const Valor& v : valores) r.push_back(v.texto());
  return r;
}

// An empty opciones in a row means the choices are not compared: nombre is plain text, and the
// choices of provincia have a test of their own.
TEST(LocalidadTesk, CamposEnOrdenConSusOpciones) {
  cargar();
  const auto& campos = LocalidadTesk::clase().campos();
  const struct {
    const char* nombre;
    TipoCampo tipo;
    const char* etiqueta;
    std::vector<std::string> opciones;
  } esperados[] = {
      {"nombre", TipoCampo::Char, "", {}},
      {"HE1",
       TipoCampo::Choice,
       "Zona HE1",
       {"alpha1", "alpha2", "alpha3", "alpha4", "A1", "A2", "A3", "A4", "B1", "B2", "B3", "B4", "C1", "C2", "C3", "C4",
        "D1", "D2", "D3", "E1"}},
      {"HE4", TipoCampo::Choice, "Zona HE4", {"I", "II", "III", "IV", "V"}},
      {"NBE", TipoCampo::Choice, "Zona NBE", {"V", "W", "X", "Y", "Z"}},
      {"provincia", TipoCampo::Choice, "Provincia", {}},
  };
  // Must stop the test on a mismatch, since the loop indexes esperados with the size of campos.
  ASSERT_EQ(campos.size(), std::size(esperados));
  for (std::size_t i = 0; i < campos.size(); ++i) {
    const auto& d = campos[i]->definicion;
    const auto& e = esperados[i];
    EXPECT_EQ(campos[i]->nombre, e.nombre);
    EXPECT_EQ(d.tipo, e.tipo) << e.nombre;
    EXPECT_TRUE(d.requerido) << e.nombre;
    EXPECT_FALSE(d.porDefecto) << e.nombre;
    EXPECT_EQ(d.etiqueta, e.etiqueta) << e.nombre;
    if (!e.opciones.empty()) {
      ASSERT_TRUE(d.opciones) << e.nombre;
      EXPECT_EQ(textos(*d.opciones), e.opciones) << e.nombre;
    }
  }
  EXPECT_TRUE(LocalidadTesk::clase().tieneRegistroPropio());
}

// The province choices are those of the host's list when the class was declared, and stay so.
TEST(LocalidadTesk, ProvinciasFijadasAlCargar) {
  cargar();
  Valor listado = instanciaClaseLocalizacionTesk().getListadoProvincias();
  // The first column is copied before the extra row goes in, so the class is compared with the 52
  // original provinces and not with the 53 that listado then holds.
  std::vector<Valor> primeras;
  for (const Valor& fila : listado.elementos()) primeras.push_back(fila[0]);
  listado.elementosLista().push_back(Valor::tupla({Valor("Atlántida"), Valor("Atlántida")}));

  const auto* provincia = LocalidadTesk::clase().buscarCampo("provincia");
  ASSERT_NE(provincia, nullptr);
  EXPECT_EQ(textos(*provincia->definicion.opciones), textos(primeras));
  EXPECT_EQ(provincia->definicion.opciones->size(), 52u);
  EXPECT_EQ(provincia->definicion.opciones->front(), Valor("A Coruña"));
}

TEST(LocalidadTesk, UnRegistroCorrectoPorMunicipioDelHost) {
  cargar();
  const auto todas = LocalidadTesk::objects().all<LocalidadTesk>();
  // Each entry of the host list is a province and its rows, so the sum of row counts is the number
  // of municipalities. Since create() skips a name repeated within a province, equal totals also
  // show that the host list has no such repeat.
  std::size_t filas = 0;
  for (const Valor& p : instanciaClaseLocalizacionTesk().listadoGeneral().elementos()) filas += p[1].tamano();
  EXPECT_EQ(todas.size(), filas);
  EXPECT_EQ(todas.size(), 8131u);
  for (const auto& l : todas) {
    // Stops at the first bad record, so one broken rule does not print thousands of failures.
    if (!l->esCorrecto()) {
      ADD_FAILURE() << l->repr() << ": " << l->getListaErrores().front();
      break;
    }
  }

  const struct {
    const char *provincia, *nombre, *he1, *he4, *nbe;
  } casos[] = {
      {"Madrid", "Alcalá de Henares", "D3", "IV", "Y"},
      {"Sevilla", "Sevilla", "B4", "V", "W"},
      {"Burgos", "Burgos", "E1", "II", "Z"},
      {"Las Palmas", "Las Palmas de Gran Canaria", "alpha3", "V", "V"},
      {"Vizcaya", "Bilbao", "C1", "I", "X"},
  };
  for (const auto& c : casos) {
    const auto l =
        LocalidadTesk::objects().get<LocalidadTesk>({{"provincia", Valor(c.provincia)}, {"nombre", Valor(c.nombre)}});
    ASSERT_NE(l, nullptr) << c.nombre;
    EXPECT_EQ(l->HE1, Valor(c.he1)) << c.nombre;
    EXPECT_EQ(l->HE4, Valor(c.he4)) << c.nombre;
    EXPECT_EQ(l->NBE, Valor(c.nbe)) << c.nombre;
  }
  // Both conditions must hold on the same record: Sevilla exists, but not under Madrid.
  EXPECT_EQ(LocalidadTesk::objects().get({{"provincia", Valor("Madrid")}, {"nombre", Valor("Sevilla")}}), nullptr);
}

TEST(LocalidadTesk, TextoConSoloCaracteresAscii) {
  cargar();
  const auto alcala = LocalidadTesk::objects().get<LocalidadTesk>({{"nombre", Valor("Alcalá de Henares")}});
  ASSERT_NE(alcala, nullptr);
  // The accented letter is dropped, not replaced by a plain one.
  EXPECT_EQ(alcala->repr(), "Municipio: Alcal de Henares");
  const auto ceuta = LocalidadTesk::objects().get<LocalidadTesk>({{"nombre", Valor("Ceuta")}});
  ASSERT_NE(ceuta, nullptr);
  EXPECT_EQ(ceuta->repr(), "Municipio: Ceuta");
}

// create() from a table of our own; the registry is filled again from the host afterwards.
class CreacionDesdeTabla : public ::testing::Test {
protected:
  // cargar() has to come first, because it fills the registry that the reset then empties.
  void SetUp() override {
    cargar();
    LocalidadTesk::objects().reset();
  }
  // The reset removes the test's own records before create() without a table loads the host's
  // again; without it both sets would be left for later tests.
  void TearDown() override {
    LocalidadTesk::objects().reset();
    LocalidadTesk::create();
  }
  // A row in the order create() reads it: name, HE1, NBE, HE4. The class declares HE4 before NBE,
  // so swapping the last two is an easy mistake.
  static Valor fila(const char* nombre, const char* he1, const char* nbe, const char* he4) {
    return Valor::lista({Valor(nombre), Valor(he1), Valor(nbe), Valor(he4)});
  }
};

// Four rows give three records. Madrid's second Villanueva (E1) is skipped, so the first keeps D3,
// while Toledo's is kept because names are compared within a province.
TEST_F(CreacionDesdeTabla, ElPrimerNombreDeCadaProvinciaGanaYElOrdenEsNbeAntesQueHe4) {
  const Valor tabla = Valor::lista({
      Valor::lista({Valor("Madrid"), Valor::lista({fila("Villanueva", "D3", "Y", "IV"), fila("Getafe", "D3", "Y", "IV"),
                                                   fila("Villanueva", "E1", "Z", "II")})}),
      Valor::lista({Valor("Toledo"), Valor::lista({fila("Villanueva", "C4", "X", "V")})}),
  });
  LocalidadTesk::create(tabla);
  const auto todas = LocalidadTesk::objects().all<LocalidadTesk>();
  ASSERT_EQ(todas.size(), 3u);
  EXPECT_EQ(todas[0]->provincia, Valor("Madrid"));
  EXPECT_EQ(todas[0]->nombre, Valor("Villanueva"));
  EXPECT_EQ(todas[0]->HE1, Valor("D3"));
  EXPECT_EQ(todas[0]->NBE, Valor("Y"));
  EXPECT_EQ(todas[0]->HE4, Valor("IV"));
  EXPECT_EQ(todas[1]->nombre, Valor("Getafe"));
  EXPECT_EQ(todas[2]->provincia, Valor("Toledo"));
  EXPECT_EQ(todas[2]->HE1, Valor("C4"));
}

// create() does not validate: F9, Q and VI are outside the choices yet are stored, and only
// esCorrecto() reports them. The second row lacks its fourth item, HE4, so create() throws, and
// nothing is rolled back: both records stay in the registry.
TEST_F(CreacionDesdeTabla, LosValoresSeTomanComoVienenYUnaFilaCortaFalla) {
  const Valor tabla = Valor::lista({
      Valor::lista({Valor("Madrid"), Valor::lista({fila("Marte", "F9", "Q", "VI"),
                                                   Valor::lista({Valor("Corta"), Valor("D3"), Valor("Y")})})}),
  });
  EXPECT_THROW(LocalidadTesk::create(tabla), comun::ErrorComplemento);
  const auto todas = LocalidadTesk::objects().all<LocalidadTesk>();
  ASSERT_EQ(todas.size(), 2u);  // the short row's record was made before the failure
  EXPECT_EQ(todas[0]->HE1, Valor("F9"));
  EXPECT_FALSE(todas[0]->esCorrecto());
}

}  // namespace
}  // namespace interfazTesk
