// The simulator's materials database generated from data/catalogo: its tables, rows against their
// cited sources, constructions recomputed from their layers, and the generator's errors.

#include "tesk/catalogoMateriales.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ayudaPruebas.h"
#include "comun/ErrorComplemento.h"
#include "comun/Valor.h"
#include "comun/formato.h"
#include "tesk/Envolvente/tablasValoresHueco.h"

namespace tesk {
namespace {

namespace fs = std::filesystem;

// The shipped CSV folder, only read here: a test that needs bad data works on a copy of it.
const fs::path kCsv = fs::path(ORVEL_DATA_DIR) / "catalogo";

// Each test gets its own scratch folder and a database freshly generated from the CSV tables, so
// none sees another's state. Generation runs while the members are initialised, so an error in the
// tables stops a test before its body starts.
class CatalogoMateriales : public ::testing::Test {
protected:
  // Hands the path back so that one expression can write the file and then open it in the
  // initialiser of `db`.
  static fs::path generado(const fs::path& ruta) {
    catalogoMateriales::escribirCatalogo(kCsv, ruta);
    return ruta;
  }

  // The first row of `sql` with one bound text.
  std::vector<SQLite::Column> fila(const std::string& sql, const std::string& clave) {
    SQLite::Statement q(db, sql);
    q.bind(1, clave);
    EXPECT_TRUE(q.executeStep()) << clave;
    std::vector<SQLite::Column> r;
    for (int i = 0; i < q.getColumnCount(); ++i) r.push_back(q.getColumn(i));
    return r;
  }

  // Must stay declared before `db`: the database is created inside this folder, and the reverse
  // order of destruction closes it before the folder is removed.
  pruebas::CarpetaTemporal carpeta;
  SQLite::Database db{generado(carpeta / "materiales.db").string()};
};

TEST_F(CatalogoMateriales, NueveTablasConSusColumnas) {
  const std::map<std::string, std::vector<std::string>> tablas{
      {"material",
       {"NAME", "THICKNESS", "CONDUCTIVITY", "DENSITY", "SPECIFIC_HEAT", "VAPOUR_DF", "IMAGE", "TYPE", "GRUPO"}},
      {"grupo", {"NAME", "IMAGE", "TYPE"}},
      {"compone", {"NAME_CERR", "NAME_MAT", "ORDEN", "THICKNESS"}},
      {"cerramiento", {"NAME", "TRANS_TERMICA", "PESOM2"}},
      {"grupoVidrio", {"NAME", "TYPE"}},
      {"grupoMarco", {"NAME", "TYPE"}},
      {"vidrio", {"NAME", "GRUPO", "FACTORSOLAR", "UVIDRIO", "TYPE"}},
      {"marco", {"NAME", "GRUPO", "ABSORTIVIDAD", "UMARCO", "TYPE"}},
      {"productosLanor", {"NAME", "DESCRIPCION", "DENSIDAD", "CONDUCTIVIDAD", "ESPESOR", "TYPE"}},
  };
  // Nine tables in all, together with the nine names looked up below, means that no further table
  // exists.
  SQLite::Statement todas(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table'");
  todas.executeStep();
  EXPECT_EQ(todas.getColumn(0).getInt(), 9);
  for (const auto& [tabla, columnas] : tablas) {
    SCOPED_TRACE(tabla);
    SQLite::Statement q(db, "SELECT name FROM pragma_table_info(?) ORDER BY cid");
    q.bind(1, tabla);
    std::vector<std::string> leidas;
    while (q.executeStep()) leidas.push_back(q.getColumn(0).getString());
    EXPECT_EQ(leidas, columnas);
    // A table name cannot be bound in FROM, so it is quoted into the text; it comes only from the
    // map above.
    SQLite::Statement n(db, "SELECT count(*) FROM \"" + tabla + "\"");
    n.executeStep();
    EXPECT_GT(n.getColumn(0).getInt(), 0);
  }
}

// λ, ρ, c, μ as DIN EN 12524:2000 Table 1 and the μ sources give them (data/catalogo/README.md);
// an air layer's λ is e / R of EN ISO 6946.
TEST_F(CatalogoMateriales, FilasComoSusFuentes) {
  struct Caso {
    const char* nombre;
    double lambda, rho, c;
    // Without a value the column must be NULL, not zero.
    std::optional<double> mu;
  };
  const Caso casos[] = {
      {"Poliestireno expandido (EPS) 20 kg/m3", 0.0355, 20, 1470, 20},
      {"Lana mineral 32 kg/m3", 0.04, 32, 840, 1},
      {"Enlucido de yeso 1000 kg/m3", 0.4, 1000, 1000, 10},
      {"Chapa de acero", 50.0, 7800, 450, std::nullopt},
      {"Cámara de aire sin ventilar 5 cm flujo horizontal", 0.05 / 0.18, 1.23, 1008, 1},
      {"Cámara de aire sin ventilar 5 cm flujo descendente", 0.05 / 0.21, 1.23, 1008, 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    const auto f =
        fila("SELECT CONDUCTIVITY, DENSITY, SPECIFIC_HEAT, VAPOUR_DF FROM material WHERE NAME = ?", c.nombre);
    EXPECT_DOUBLE_EQ(f[0].getDouble(), c.lambda);
    EXPECT_DOUBLE_EQ(f[1].getDouble(), c.rho);
    EXPECT_DOUBLE_EQ(f[2].getDouble(), c.c);
    if (c.mu) EXPECT_DOUBLE_EQ(f[3].getDouble(), *c.mu);
    else EXPECT_TRUE(f[3].isNull());
  }
  // Glazings and frames are the simulator's table itself.
  const auto doble = fila("SELECT FACTORSOLAR, UVIDRIO FROM vidrio WHERE NAME = ?",
                          "Doble acristalamiento 6/13/6 cámara de aire");
  // One opening of double glass with a PVC frame supplies the expected values for both the glazing
  // row and the frame row.
  const Envolvente::tablasValores::Hueco t(comun::Valor("Hueco"), comun::Valor(),
                                           comun::Valor::lista({comun::Valor("Doble"), comun::Valor("PVC")}),
                                           comun::Valor());
  EXPECT_EQ(doble[0].getDouble(), t.FSHueco());
  EXPECT_EQ(doble[1].getDouble(), t.UCerramiento());
  const auto pvc = fila("SELECT ABSORTIVIDAD, UMARCO FROM marco WHERE NAME = ?", "PVC de dos cámaras");
  EXPECT_TRUE(pvc[0].isNull());
  EXPECT_EQ(pvc[1].getDouble(), t.UMarco());
}

TEST_F(CatalogoMateriales, CadaCerramientoSeRecalculaDeSusCapas) {
  SQLite::Statement q(db, "SELECT NAME, TRANS_TERMICA, PESOM2 FROM cerramiento");
  int n = 0;
  while (q.executeStep()) {
    const std::string nombre = q.getColumn(0).getString();
    SCOPED_TRACE(nombre);
    // THICKNESS is in both tables and needs its prefix; the layer's own is the one wanted. The
    // inner join drops a layer whose material is missing, which would show as a wrong total below.
    SQLite::Statement capas(db,
                            "SELECT compone.THICKNESS, CONDUCTIVITY, DENSITY FROM compone JOIN material ON NAME = "
                            "NAME_MAT WHERE NAME_CERR = ? ORDER BY ORDEN");
    capas.bind(1, nombre);
    // Resistance starts from the two fixed terms, 0.17 m²K/W together, and each layer adds
    // thickness / conductivity; mass per m² adds thickness × density.
    double r = 0.13 + 0.04, masa = 0.0;
    int k = 0;
    while (capas.executeStep()) {
      const double e = capas.getColumn(0).getDouble();
      r += e / capas.getColumn(1).getDouble();
      masa += e * capas.getColumn(2).getDouble();
      ++k;
    }
    EXPECT_GE(k, 2);
    // Both results are stored as text with two decimals, so the comparison is of strings: 1 / 1.42
    // = 0.704 must read "0.70", final zero included.
    EXPECT_EQ(q.getColumn(1).getString(), comun::formato::conDecimales(1.0 / r, 2));
    EXPECT_EQ(q.getColumn(2).getString(), comun::formato::conDecimales(masa, 2));
    ++n;
  }
  // Keeps the loop from passing on an empty table.
  EXPECT_GE(n, 3);
  // By hand: 0.13 + 0.0125/0.25·2 + 0.046/0.04 + 0.04 = 1.42 m²K/W.
  const auto tabique =
      fila("SELECT TRANS_TERMICA FROM cerramiento WHERE NAME = ?", "Tabique de placa de yeso con lana mineral");
  EXPECT_EQ(tabique[0].getString(), "0.70");
}

// Each case spoils one table of a copied catalogue with one extra row, then expects an error that
// names file, row and cause, and a folder without output.
TEST_F(CatalogoMateriales, UnaTablaMalaEsUnErrorYNoDejaArchivo) {
  struct Caso {
    const char* que;
    const char* archivo;
    const char* linea;
    const char* error;
  };
  // The row numbers in the messages depend on the length of the shipped tables: adding rows to
  // compone.csv or material.csv means updating them here.
  const Caso casos[] = {
      {"capa de un material que no existe", "compone.csv", "Panel de chapa con lana mineral,Corcho,4,0.01",
       "compone.csv, fila 23: el material «Corcho»"},
      {"número que no se lee", "material.csv", "Corcho,0.02,mucha,120,1560,10,,C,Aislantes,,x",
       "material.csv, fila 19: la columna CONDUCTIVITY: «mucha» no es un número"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const pruebas::CarpetaTemporal copia;
    fs::copy(kCsv, copia.ruta());
    // The temporary stream closes at the end of this statement, so the row is on disk before the
    // generator reads it. The shipped file must end in a newline, or the new row would join its
    // last one.
    std::ofstream(copia / c.archivo, std::ios::app) << c.linea << '\n';
    // Placed among the copied tables so that the count of entries below also notices a partial
    // file under another name.
    const fs::path destino = copia / "malo.db";
    try {
      catalogoMateriales::escribirCatalogo(copia.ruta(), destino);
      ADD_FAILURE() << "no falla";
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(destino));
    EXPECT_EQ(std::distance(fs::directory_iterator(copia.ruta()), fs::directory_iterator()),
              std::distance(fs::directory_iterator(kCsv), fs::directory_iterator()));  // nothing left beside it
  }
}

}  // namespace
}  // namespace tesk
