// The catalogue records' SQLite table services on a temporary database.

#include "modelosBase/tablaSqlite.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "ClasesDePrueba.h"

namespace pruebas {
namespace {

namespace fs = std::filesystem;
using comun::Diccionario;
using modelosBase::nuevo;

// Gives each test a fresh database file holding one `material` row, and points the global path at
// it. The row counts expected below all start from that single row, so adding another insert here
// would shift them.
class TablaSqliteTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time from sharing a file. Tests
    // within one process reuse the name, which is why a leftover file is removed first.
    ruta_ = fs::temp_directory_path() / ("catalogo_" + std::to_string(::getpid()) + ".db");
    fs::remove(ruta_);
    // This connection is local, so it is closed when SetUp ends and holds no lock on the file
    // while the test runs.
    SQLite::Database db(ruta_.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // SECRETO exists in the table but is not one of the class's columns. The refusal and delete
    // tests depend on that difference.
    db.exec("CREATE TABLE material (NAME TEXT, CONDUCTIVITY REAL, SECRETO TEXT)");
    db.exec("INSERT INTO material VALUES ('Ladrillo', 0.5, 'x')");
    modelosBase::rutaBaseDatos() = ruta_.string();
  }
  void TearDown() override {
    // The path is process-wide state, so it is cleared before the file goes and nothing later can
    // follow it to a removed database.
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

  // The update names only CONDUCTIVITY and the key picks the row, so NAME must survive and the
  // Ladrillo row must keep its 0.5.
  m->actualizarInstanciaEnTablaSqlite(Diccionario{{"CONDUCTIVITY", 0.035}}, clave);
  const auto filas = modelosBase::leerTablaSqlite(MaterialPrueba::clase());
  ASSERT_EQ(filas.size(), 2u);
  // Reading returns every column in table order, so SECRETO appears here even though the class
  // does not declare it.
  EXPECT_EQ(filas[0], (comun::Lista{"Ladrillo", 0.5, "x"}));
  // SECRETO was not given when this row was created, so it is NULL in the table and reads as an
  // empty value.
  EXPECT_EQ(filas[1], (comun::Lista{"Lana mineral", 0.035, Valor()}));
}

TEST_F(TablaSqliteTest, ValuesAreBoundNeverSpliced) {
  auto m = nuevo<MaterialPrueba>();
  // Pasted into the SQL text, the quote would end the literal and DROP TABLE would run as a
  // statement of its own. Bound as a parameter, the whole string is just an odd name, which the
  // next check finds again.
  const Valor malicioso("x'); DROP TABLE material; --");
  m->crearInstanciaEnTablaSqlite(Diccionario{{"NAME", malicioso}}, std::nullopt);
  EXPECT_TRUE(m->existeInstanciaEnTablaSqlite(Diccionario{{"NAME", malicioso}}, std::nullopt));
  EXPECT_TRUE(m->existeTablaSqlite());
  // A byte text is stored as the Unicode text it stands for.
  m->crearInstanciaEnTablaSqlite(Diccionario{{"NAME", Valor::bytes("Cer\xe1mica")}}, std::nullopt);
  // The byte 0xE1 is "á" in Latin-1 but is not valid UTF-8 on its own. The search with the Unicode
  // name succeeds only if the text was converted when it was stored.
  EXPECT_TRUE(m->existeInstanciaEnTablaSqlite(Diccionario{{"NAME", "Cerámica"}}, std::nullopt));
}

TEST_F(TablaSqliteTest, RefusesWhatTheClassDoesNotDeclareOrCannotSay) {
  auto m = nuevo<MaterialPrueba>();
  // A real column of the table, but not one of the class's columns.
  EXPECT_THROW(m->crearInstanciaEnTablaSqlite(Diccionario{{"SECRETO", "y"}}, std::nullopt), comun::ErrorComplemento);
  // SQLite can bind values but not column names, so a name has to match a declared column exactly.
  // The quote in this one would otherwise close the identifier and add a condition that is true
  // for every row.
  EXPECT_THROW(m->existeInstanciaEnTablaSqlite(Diccionario{{"NAME\" OR 1=1 --", 1}}, std::nullopt),
               comun::ErrorComplemento);
  // An update without a key would write every row.
  EXPECT_THROW(m->actualizarInstanciaEnTablaSqlite(Diccionario{{"NAME", "z"}}, std::nullopt),
               comun::ErrorComplemento);
  // A list has no counterpart among SQLite's storage types, so it is refused instead of being
  // written in some text form.
  EXPECT_THROW(m->crearInstanciaEnTablaSqlite(Diccionario{{"NAME", Valor::lista()}}, std::nullopt),
               comun::ErrorComplemento);
  // With no path set the question cannot be answered, so it throws. A false result is kept for a
  // database that opens but has no such table.
  modelosBase::rutaBaseDatos().reset();
  EXPECT_THROW(m->existeTablaSqlite(), comun::ErrorComplemento);
}

TEST_F(TablaSqliteTest, AMissingTableIsReportedNotCreated) {
  // The temporary connection closes at the end of this statement, before the checks open the file
  // again.
  SQLite::Database(ruta_.string(), SQLite::OPEN_READWRITE).exec("DROP TABLE material");
  EXPECT_FALSE(modelosBase::existeTablaSqlite(MaterialPrueba::clase()));
  EXPECT_ANY_THROW(modelosBase::leerTablaSqlite(MaterialPrueba::clase()));
}

// Reads the table anew on each call, so every expectation sees the current state. The fixture's
// row comes first, and index 1 is the row a test has added.
std::vector<comun::Lista> filas() { return modelosBase::leerTablaSqlite(MaterialPrueba::clase()); }

TEST_F(TablaSqliteTest, CreateOrUpdateWritesTheRecordsOwnRow) {
  auto m = nuevo<MaterialPrueba>();
  m->nombre = "Lana mineral";
  m->conductividad = 0.04;
  // The first call finds no row for the record and inserts one. The second, after the conductivity
  // has changed, must still recognise that row and update it: two rows in all, not three.
  m->crearOActualizarInstanciaEnTablaSqlite();
  m->conductividad = 0.035;
  m->crearOActualizarInstanciaEnTablaSqlite();
  ASSERT_EQ(filas().size(), 2u);
  EXPECT_EQ(filas()[1], (comun::Lista{"Lana mineral", 0.035, Valor()}));
  // The update given only the key map writes the record's column map.
  m->conductividad = 0.032;
  m->actualizarInstanciaEnTablaSqlite(std::nullopt, Diccionario{{"NAME", "Lana mineral"}});
  EXPECT_EQ(filas()[1][1], Valor(0.032));
}

TEST_F(TablaSqliteTest, AnUnconfirmedTransactionLeavesNoRow) {
  auto m = nuevo<MaterialPrueba>();
  {
    // `t` is destroyed at the closing brace without being confirmed, which undoes both inserts:
    // the count goes 1, 3, 1. Had either insert committed by itself, its row would still be there
    // afterwards.
    modelosBase::TransaccionSqlite t;
    m->crearInstanciaEnTablaSqlite(Diccionario{{"NAME", "Yeso"}}, std::nullopt);
    m->crearInstanciaEnTablaSqlite(Diccionario{{"NAME", "Mortero"}}, std::nullopt);  // joins, commits nothing
    // SQLite hides uncommitted rows from separate connections, so seeing three here shows that the
    // read goes through the transaction's own connection.
    EXPECT_EQ(filas().size(), 3u);                                                 // seen inside
  }
  EXPECT_EQ(filas().size(), 1u);
  // A write that fails half-way (a column the class declares but the table lacks) rolls back.
  SQLite::Database(ruta_.string(), SQLite::OPEN_READWRITE).exec("ALTER TABLE material DROP COLUMN CONDUCTIVITY");
  m->nombre = "Yeso";
  m->conductividad = 0.3;
  EXPECT_THROW(m->crearOActualizarInstanciaEnTablaSqlite(), comun::ErrorComplemento);
  EXPECT_EQ(filas().size(), 1u);
}

TEST_F(TablaSqliteTest, DeleteTakesDeclaredColumnsAndBoundValuesOnly) {
  // Refills the table before each case so that deletions do not add up. The four rows are two
  // Ladrillo with different conductivities, a name containing a quote (doubled in SQL, stored as
  // it's) and a name equal to a column's name.
  const auto conFilas = [&] {
    SQLite::Database db(ruta_.string(), SQLite::OPEN_READWRITE);
    db.exec("DELETE FROM material");
    db.exec("INSERT INTO material VALUES ('Ladrillo', 0.5, 'x'), ('Ladrillo', 0.7, 'x'), ('it''s', 0.5, 'x'), "
            "('NAME', 0.5, 'x')");
  };
  // `quedan` counts the rows left out of those four. `error` is a fragment that the message must
  // contain.
  struct Caso {
    const char* que;
    Diccionario condicion;
    std::size_t quedan;
    const char* error;  // nullptr when it deletes
  };
  // Zero, empty text, an empty value and false are dropped from the condition. With CONDUCTIVITY 0
  // only the name counts, so both Ladrillo rows go and 2 stay; comparing with 0 would have left 4.
  // True is kept and matches no row. When nothing remains the call is refused, since a delete
  // without a condition would empty the table. The value NAME must be compared as text: read as
  // the column, it would match every row.
  const Caso casos[] = {
      {"por nombre, todas las filas de ese nombre", {{"NAME", "Ladrillo"}}, 2, nullptr},
      {"nombre y conductividad", {{"NAME", "Ladrillo"}, {"CONDUCTIVITY", 0.7}}, 3, nullptr},
      {"el cero se deja fuera", {{"NAME", "Ladrillo"}, {"CONDUCTIVITY", 0}}, 2, nullptr},
      {"un texto con comillas", {{"NAME", "it's"}}, 3, nullptr},
      {"un valor que es un nombre de columna", {{"NAME", "NAME"}}, 3, nullptr},
      {"un valor verdadero", {{"NAME", "Ladrillo"}, {"CONDUCTIVITY", true}}, 4, nullptr},
      {"todo vacío", {{"NAME", ""}, {"CONDUCTIVITY", Valor()}, {"NAME", false}}, 4, "ningún valor"},
      {"una columna no declarada", {{"SECRETO", "x"}}, 4, "no tiene la columna"},
      {"una columna inventada", {{"NAME = NAME OR 1", "x"}}, 4, "no tiene la columna"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    conFilas();
    try {
      modelosBase::borrarInstanciasEnTablaSqlite(MaterialPrueba::clase(), c.condicion);
      EXPECT_EQ(c.error, nullptr);
    } catch (const comun::ErrorComplemento& e) {
      // ASSERT and not EXPECT, because the next line searches for `c.error` and a null pointer
      // there would be undefined behaviour.
      ASSERT_NE(c.error, nullptr) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
    // Checked after refusals too: a refused delete must leave all four rows.
    EXPECT_EQ(filas().size(), c.quedan);
  }
}

TEST_F(TablaSqliteTest, FilesThatCannotServeAreClearErrorsNamingThem) {
  auto m = nuevo<MaterialPrueba>();
  // Locked by another connection: waited for, then refused; no row changes.
  {
    // The exclusive lock lasts as long as `otra`. Its destructor ends the open transaction at the
    // closing brace, so the count after the block can read the file.
    SQLite::Database otra(ruta_.string(), SQLite::OPEN_READWRITE);
    otra.exec("BEGIN EXCLUSIVE");
    try {
      m->crearInstanciaEnTablaSqlite(Diccionario{{"NAME", "Yeso"}}, std::nullopt);
      // Reached only if the call did not throw. Without it, a write that went through would pass
      // unnoticed.
      ADD_FAILURE() << "no falla";
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find("bloqueada"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(ruta_.string()), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(filas().size(), 1u);
  // A missing file is not created; a file that is no database says so.
  const fs::path falta = ruta_.string() + ".falta";
  const fs::path texto = ruta_.string() + ".txt";
  // The temporary stream is flushed and closed at the end of the statement, so the text is on disk
  // before anything opens it.
  std::ofstream(texto) << "no soy una base de datos, pero tengo bastantes bytes para parecerlo un rato";
  for (const fs::path& p : {falta, texto}) {
    SCOPED_TRACE(p.string());
    modelosBase::rutaBaseDatos() = p.string();
    try {
      m->existeTablaSqlite();
      ADD_FAILURE() << "no falla";
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find(p.string()), std::string::npos) << e.what();
    }
  }
  EXPECT_FALSE(fs::exists(falta));
  fs::remove(texto);
  // What is not a regular file, itself or through a link, is refused as a save refuses it, before
  // SQLite opens it (it would block on a pipe or write into a device); the node stays as it was.
  const fs::path carpeta = ruta_.string() + ".carpeta", tubo = ruta_.string() + ".fifo", enlace = ruta_.string() + ".enlace";
  fs::create_directory(carpeta);
  ASSERT_EQ(::mkfifo(tubo.c_str(), 0600), 0);
  fs::create_symlink(tubo, enlace);
  for (const auto& [p, que] : {std::pair{carpeta, "es una carpeta, no un archivo regular"},
                               std::pair{tubo, "es una tubería (FIFO), no un archivo regular"},
                               std::pair{enlace, "es una tubería (FIFO), no un archivo regular"}}) {
    SCOPED_TRACE(p.string());
    modelosBase::rutaBaseDatos() = p.string();
    // Both the reading and the writing service are tried, since each has to refuse the path by
    // itself.
    for (const bool escribe : {false, true}) {
      try {
        if (escribe) m->crearInstanciaEnTablaSqlite(Diccionario{{"NAME", "Yeso"}}, std::nullopt);
        else m->existeTablaSqlite();
        ADD_FAILURE() << "no falla";
      } catch (const comun::ErrorComplemento& e) {
        // rfind with position 0 is a "starts with" test. For the link the message names the link's
        // own path, while the reason describes the pipe it leads to.
        EXPECT_EQ(std::string(e.what()).rfind("No se puede abrir la base de datos " + p.string() + ": ", 0), 0u) << e.what();
        EXPECT_NE(std::string(e.what()).find(que), std::string::npos) << e.what();
      }
    }
  }
  EXPECT_TRUE(fs::is_directory(carpeta) && fs::is_empty(carpeta));
  EXPECT_EQ(fs::status(tubo).type(), fs::file_type::fifo);
  EXPECT_TRUE(fs::is_symlink(enlace));
  // TearDown removes only `ruta_`, so these are removed here. fs::remove acts on a link itself,
  // not on its target.
  for (const fs::path& p : {carpeta, tubo, enlace}) fs::remove(p);
}

}  // namespace
}  // namespace pruebas
