/*
 * Checks how twelve monthly values are read into a record, and how a climate picks or derives the
 * radiation series for an orientation. The fixture builds a climate with its series empty and
 * attaches just those a test names, so a missing series can be told from one that is replaced by
 * another. Records go into global registries, which are emptied around each test.
 */
#include <gtest/gtest.h>

#include "registrosPrueba.h"

namespace interfazTesk::iso52016 {
namespace {

using comun::Valor;
using namespace pruebas;

class ClimaTest : public ::testing::Test {
protected:
  void SetUp() override { vaciarRegistros(); }
  void TearDown() override { vaciarRegistros(); }

  // Twelve equal months let a whole series be compared with one number.
  static Valor constante(double v) { return Valor::lista(comun::Lista(12, Valor(v))); }

  // A climate whose given series hold the record made from each value list.
  std::shared_ptr<Clima> clima(std::initializer_list<std::pair<const char*, Valor>> series) {
    // Every field is given, if only as an empty value, because creation needs the keys to be
    // present. The series are attached afterwards through serie, which gives access to the field
    // itself, with keys from 101 upwards.
    comun::Diccionario campos;
    for (const char* n : {"municipio", "codigoPais", "zona"}) campos.asignar(Valor(n), Valor(n));
    for (const auto nombre : Clima::nombresSeries()) campos.asignar(Valor(nombre), Valor());
    for (const char* n : {"nombreArchivoEPW", "regionMundo", "estado", "estadoEPW", "origenDatosEPW",
                          "codigoEstacionMeteorologicaEPW", "latitud", "longitud", "zonaHoraria", "altitud"})
      campos.asignar(Valor(n), Valor());
    auto c = Clima::crear(12, Valor::diccionario(campos));
    long pk = 100;
    for (const auto& [nombre, valores] : series) c->serie(nombre) = ValoresMensuales::crear(++pk, valores);
    return c;
  }
};

TEST_F(ClimaTest, ValoresMensualesDeListaODiccionario) {
  comun::Lista doce;
  for (int i = 1; i <= 12; ++i) doce.push_back(i);
  comun::Lista trece = doce;
  trece.push_back(13);
  const std::vector<double> uno_a_doce{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  EXPECT_EQ(ValoresMensuales::crear(7, Valor::lista(doce))->array(), uno_a_doce);
  // A list longer than twelve is accepted and the surplus ignored, while the list of eleven
  // further down is refused.
  EXPECT_EQ(ValoresMensuales::crear(8, Valor::lista(trece))->array(), uno_a_doce);
  auto porNombre = ValoresMensuales::crear(9, dicc({{"enero", 1}, {"febrero", 2}, {"marzo", 3}, {"abril", 4}, {"mayo", 5},
                                                    {"junio", 6}, {"julio", 7}, {"agosto", 8}, {"septiembre", 9},
                                                    {"octubre", 10}, {"noviembre", 11}, {"diciembre", 12}}));
  // The array is a fresh copy: changing marzo later shows in the next call but not in the one
  // already taken.
  auto primera = porNombre->array();
  porNombre->marzo = 30;
  EXPECT_EQ(primera, uno_a_doce);
  EXPECT_EQ(porNombre->array()[2], 30.0);

  // A tuple is not read as a list. The record is created with its months empty, and the failure
  // comes only when the array is requested.
  auto tupla = ValoresMensuales::crear(10, Valor::tupla(doce));
  EXPECT_TRUE(tupla->enero.esNada());
  EXPECT_THROW(tupla->array(), comun::ErrorComplemento);

  // Counted beforehand so that the two failed creations can be shown to leave no record behind.
  const auto registrados = ValoresMensuales::objects().count();
  EXPECT_THROW(ValoresMensuales::crear(11, Valor::lista(comun::Lista(11, Valor(1)))), comun::ErrorComplemento);
  EXPECT_THROW(ValoresMensuales::crear(12, dicc({{"enero", 1}})), comun::ErrorComplemento);
  EXPECT_EQ(ValoresMensuales::objects().count(), registrados);
}

TEST_F(ClimaTest, TextoDelClima) {
  auto c = clima({});
  c->codigoPais = "ES";
  c->municipio = "D3_peninsula";
  EXPECT_EQ(c->repr(), "Clima:12 - ES - D3_peninsula");
}

TEST_F(ClimaTest, RadiacionPorOrientacion) {
  auto c = clima({{"northSolarRadiation", constante(20)},
                  {"westSolarRadiation", constante(60)},
                  {"horizontalSolarRadiation", constante(150)},
                  {"southSolarRadiation", constante(90)}});
  // Both roof names use the horizontal series. East has no series here and takes the western 60,
  // and NE becomes the mean of north and west, (20 + 60) / 2 = 40.
  struct Caso {
    const char* orientacion;
    double esperado;
  } casos[] = {{"Techo", 150}, {"Cubierta", 150}, {"Oeste", 60}, {"Este", 60}, {"NE", 40}, {"Norte", 20}, {"Sur", 90}};
  for (const auto& caso : casos)
    EXPECT_EQ(c->radiacionPorOrientacion(caso.orientacion), std::vector<double>(12, caso.esperado)) << caso.orientacion;

  // Names must match exactly, including case, and an unknown one raises an error instead of
  // choosing a default series.
  for (const char* desconocida : {"sur", "S", "Sudeste", ""}) {
    try {
      c->radiacionPorOrientacion(desconocida);
      ADD_FAILURE() << desconocida;
    } catch (const comun::ErrorComplemento& e) {
      // Quoted, so that an empty orientation shows as «».
      EXPECT_NE(std::string(e.what()).find(std::string("Orientación desconocida: «") + desconocida + "»"), std::string::npos)
          << e.what();
    }
  }
  // No stand-in for these: an error naming climate and series.
  c->municipio = "D3_peninsula";
  for (const auto& [orientacion, serie] : {std::pair{"SE", "southEastSolarRadiation"}, {"SO", "southWestSolarRadiation"}}) {
    try {
      c->radiacionPorOrientacion(orientacion);
      ADD_FAILURE() << orientacion;
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_EQ(std::string(e.what()), std::string("El clima D3_peninsula no tiene la serie ") + serie);
    }
  }
  // East and NE both relied on the western series, so without it neither can be derived, although
  // north is still present.
  c->westSolarRadiation = Valor();
  EXPECT_THROW(c->radiacionPorOrientacion("Este"), comun::ErrorComplemento);
  EXPECT_THROW(c->radiacionPorOrientacion("NE"), comun::ErrorComplemento);
}

}  // namespace
}  // namespace interfazTesk::iso52016
