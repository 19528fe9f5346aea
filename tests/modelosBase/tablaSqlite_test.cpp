// The catalogue records' SQLite table services on a temporary database.

#include "modelosBase/tablaSqlite.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "ClasesDePrueba.h"

namespace pruebas {
namespace {

namespace fs = std::filesystem;
using comun::Diccionario;
using modelosBase::nuevo;

class TablaSqliteTest : public ::testing::Test {
protected:
  void SetUp() override {
    ruta_ = fs::temp_directory_path() / ("catalogo_" + std::to_string(::getpid()) + ".db");
    fs::remove(ruta_);
    SQLite::Database db(ruta_.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec("CREATE TABLE material (NAME TEXT, CONDUCTIVITY REAL, SECRETO TEXT)");
    db.exec("INSERT INTO material VALUES ('Ladrillo', 0.5, 'x')");
    modelosBase::rutaBaseDatos() = ruta_.string();
  }
  void TearDown() override {
    modelosBase::rutaBaseDatos().reset();
    fs::remove(ruta_);
    vaciarRegistros();
  }
  fs::path ruta_;
};

TEST_F(TablaSqliteTest, CreateFindUpdateAndReadRows) {
  auto m = nuevo<MaterialPrueba>();
  EXPECT_EQ(m->nombreTablaSqlite(), "material");
  EXPECT_TRUE(m->existeTablaSqlite());

  const Diccionario fila{{"NAME", "Lana mineral"}, {"CONDUCTIVITY", 0.04}};
  const Diccionario clave{{"NAME", "Lana mineral"}};
  EXPECT_FALSE(m->existeInstanciaEnTablaSqlite(fila, clave));
  m->crearInstanciaEnTablaSqlite(fila, clave);
  EXPECT_TRUE(m->existeInstanciaEnTablaSqlite(fila, clave));
  EXPECT_TRUE(m->existeInstanciaEnTablaSqlite(fila, std::nullopt));  // the column map as the key

  m->actualizarInstanciaEnTablaSqlite(Diccionario{{"CONDUCTIVITY", 0.035}}, clave);
  const auto filas = modelosBase::leerTablaSqlite(MaterialPrueba::clase());
  ASSERT_EQ(filas.size(), 2u);
  EXPECT_EQ(filas[0], (comun::Lista{"Ladrillo", 0.5, "x"}));
  EXPECT_EQ(filas[1], (comun::Lista{"Lana mineral", 0.035, Valor()}));
}

TEST_F(TablaSqliteTest, ValuesAreBoundNeverSpliced) {
  auto m = nuevo<MaterialPrueba>();
  const Valor malicioso("x'); DROP TABLE material; --");
  m->crearInstanciaEnTablaSqlite(Diccionario{{"NAME", malicioso}}, std::nullopt);
  EXPECT_TRUE(m->existeInstanciaEnTablaSqlite(Diccionario{{"NAME", malicioso}}, std::nullopt));
  EXPECT_TRUE(m->existeTablaSqlite());
  // A byte text is stored as the Unicode text it stands for.
  m->crearInstanciaEnTablaSqlite(Diccionario{{"NAME", Valor::bytes("Cer\xe1mica")}}, std::nullopt);
  EXPECT_TRUE(m->existeInstanciaEnTablaSqlite(Diccionario{{"NAME", "Cerámica"}}, std::nullopt));
}

TEST_F(TablaSqliteTest, RefusesWhatTheClassDoesNotDeclareOrCannotSay) {
  auto m = nuevo<MaterialPrueba>();
  // A real column of the table, but not one of the class's columns.
  EXPECT_THROW(m->crearInstanciaEnTablaSqlite(Diccionario{{"SECRETO", "y"}}, std::nullopt), comun::ErrorComplemento);
  EXPECT_THROW(m->existeInstanciaEnTablaSqlite(Diccionario{{"NAME\" OR 1=1 --", 1}}, std::nullopt),
               comun::ErrorComplemento);
  // An update without a key would write every row.
  EXPECT_THROW(m->actualizarInstanciaEnTablaSqlite(Diccionario{{"NAME", "z"}}, std::nullopt),
               comun::ErrorComplemento);
  EXPECT_THROW(m->crearInstanciaEnTablaSqlite(Diccionario{{"NAME", Valor::lista()}}, std::nullopt),
               comun::ErrorComplemento);
  modelosBase::rutaBaseDatos().reset();
  EXPECT_THROW(m->existeTablaSqlite(), comun::ErrorComplemento);
}

TEST_F(TablaSqliteTest, AMissingTableIsReportedNotCreated) {
  SQLite::Database(ruta_.string(), SQLite::OPEN_READWRITE).exec("DROP TABLE material");
  EXPECT_FALSE(modelosBase::existeTablaSqlite(MaterialPrueba::clase()));
  EXPECT_ANY_THROW(modelosBase::leerTablaSqlite(MaterialPrueba::clase()));
}

}  // namespace
}  // namespace pruebas
