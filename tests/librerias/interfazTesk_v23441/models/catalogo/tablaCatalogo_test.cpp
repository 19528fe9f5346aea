// The catalogue records over a small materials database made in each test: column maps and
// constructors, the row writers and the deleter, the table loads and the fill of one material.

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <functional>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "costeCPU.h"
#include "esquemaCatalogo.h"
#include "librerias/interfazTesk_v23441/models/catalogo/CerramientoBD.h"
#include "librerias/interfazTesk_v23441/models/catalogo/Compone.h"
#include "librerias/interfazTesk_v23441/models/catalogo/GrupoMarco.h"
#include "librerias/interfazTesk_v23441/models/catalogo/GrupoMaterial.h"
#include "librerias/interfazTesk_v23441/models/catalogo/GrupoVidrio.h"
#include "librerias/interfazTesk_v23441/models/catalogo/Marco.h"
#include "librerias/interfazTesk_v23441/models/catalogo/Material.h"
#include "librerias/interfazTesk_v23441/models/catalogo/ProductoLanor.h"
#include "librerias/interfazTesk_v23441/models/catalogo/Vidrio.h"
#include "modelosBase/tablaSqlite.h"

namespace interfazTesk {
namespace {

namespace fs = std::filesystem;
using comun::Diccionario;
using comun::Lista;
using comun::Valor;

// Fails unless `f` throws an ErrorComplemento whose text holds `parte`.
template <class F>
void fallaCon(F&& f, const std::string& parte) {
  // The check is not fatal: a missing throw is recorded and the test goes on to its next case. An
  // exception of another type is not caught here and passes on to the test framework.
  try {
    f();
    ADD_FAILURE() << "no falla (se esperaba «" << parte << "»)";
  } catch (const comun::ErrorComplemento& e) {
    EXPECT_NE(std::string(e.what()).find(parte), std::string::npos) << e.what();
  }
}

// Gives each test a new file with empty tables and points the process-wide database path at it.
// Records live in registries that outlast a test, so TearDown empties those too; otherwise the
// counts in one test would include records made by another.
class TablaCatalogo : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time from sharing a file. Tests
    // within one process reuse the same name, so a leftover file has to go before the tables are
    // created.
    ruta = fs::temp_directory_path() / ("tablaCatalogo_" + std::to_string(::getpid()) + ".db");
    fs::remove(ruta);
    // This connection closes when SetUp returns. The helpers and the writers under test work on
    // the file afterwards, not on this handle.
    SQLite::Database db(ruta.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db.exec(pruebas::kEsquemaCatalogo);
    modelosBase::rutaBaseDatos() = ruta.string();
  }
  void TearDown() override {
    // The path is unset before the file goes, so no code is left pointing at a deleted database.
    modelosBase::rutaBaseDatos().reset();
    fs::remove(ruta);
    vaciarRegistros();
  }
  // Also used by the load cost test, which has to start every prepared run from empty registries.
  static void vaciarRegistros() {
    // The braced list needs one pointer type throughout, so each objects() named here must return
    // a reference to the same registry type.
    for (auto* c : {&Material::objects(), &GrupoMaterial::objects(), &Compone::objects(), &CerramientoBD::objects(),
                    &Vidrio::objects(), &GrupoVidrio::objects(), &GrupoMarco::objects(), &ProductoLanor::objects()})
      c->reset();
  }

  // Opens a connection for one call and closes it at the end of the statement, so no lock stays
  // behind for the code under test. The text may hold several statements separated by semicolons.
  // Without OPEN_CREATE a missing file throws instead of being created empty.
  void sql(const std::string& orden) const { SQLite::Database(ruta.string(), SQLite::OPEN_READWRITE).exec(orden); }

  // Rows come back as lists of values in column order, which is why the tests compare whole rows
  // or index by position.
  std::vector<Lista> filas(const modelosBase::Clase& c) const { return modelosBase::leerTablaSqlite(c); }

  fs::path ruta;
};

// --- Records ---------------------------------------------------------------------------------------------

TEST_F(TablaCatalogo, MapasDeColumnasNuevosEnCadaLectura) {
  // Only the name is given; the image and the type checked below are the defaults of the record.
  auto yesos = GrupoMaterial::crear({{"nombre", "Yesos"}});
  EXPECT_EQ(yesos->imagen, Valor("defecto.bmp"));
  EXPECT_EQ(yesos->tipo, Valor("C"));
  // The group is given as text but stored as the record made above. The column map turns it back
  // into the group's name.
  auto m = Material::crear({{"nombre", "Enlucido"}, {"espesor", 0.015}, {"grupo", "Yesos"}});
  const Diccionario d = m->diccionarioTablaSqlite();
  // One entry for each of the nine columns of the material table.
  EXPECT_EQ(d.tamano(), 9u);
  EXPECT_EQ(d.en("GRUPO"), Valor("Yesos"));
  EXPECT_EQ(d.en("THICKNESS"), Valor(0.015));
  EXPECT_EQ(d.en("TYPE"), Valor("C"));
  // The next map must show the cleared group, so the map is built from the current fields at each
  // call and a group that is not set gives an empty value.
  m->grupo = nullptr;
  EXPECT_TRUE(m->diccionarioTablaSqlite().en("GRUPO").esNada());
  // The returned map belongs to the caller: changing NAME in it must leave the record as it was.
  Diccionario copia = m->diccionarioTablaSqlite();
  copia.asignar("NAME", "Otro");
  EXPECT_EQ(m->nombre, Valor("Enlucido"));

  // The map of a glass group has just NAME and TYPE, although the grupo table also has an IMAGE
  // column.
  auto v = modelosBase::nuevo<GrupoVidrio>();
  EXPECT_EQ(v->diccionarioTablaSqlite(), (Diccionario{{"NAME", "Grupo"}, {"TYPE", "C"}}));
  EXPECT_EQ(modelosBase::nuevo<GrupoMarco>()->diccionarioTablaSqlite().tamano(), 2u);
  auto p = modelosBase::nuevo<ProductoLanor>();
  p->DENSIDAD = 30.0;
  p->CONDUCTIVIDAD = 0.035;
  p->ESPESOR = 0.05;
  const Diccionario dp = p->diccionarioTablaSqlite();
  EXPECT_EQ(dp.en("DENSIDAD"), Valor(30.0));
  EXPECT_EQ(dp.en("CONDUCTIVIDAD"), Valor(0.035));
  EXPECT_EQ(dp.en("ESPESOR"), Valor(0.05));
  // One value is a text and the other a number, and the map must hold both as they were given,
  // without converting either.
  auto c = CerramientoBD::crear({{"nombre", "Muro"}, {"transmitanciaTermica", "1.08"}, {"peso", 372.8}});
  EXPECT_EQ(c->diccionarioTablaSqlite(),
            (Diccionario{{"NAME", "Muro"}, {"TRANS_TERMICA", "1.08"}, {"PESOM2", 372.8}}));
}

TEST_F(TablaCatalogo, ConstructoresDeUnMapaDeCampos) {
  // Both groups have to exist before the materials below, since a name is looked up among the
  // groups already registered.
  auto yesos = GrupoMaterial::crear({{"nombre", "Yesos"}});
  auto euro = GrupoMaterial::crear({{"nombre", "Grupo €"}});
  struct Caso {
    const char* que;
    Valor grupo;
    std::shared_ptr<GrupoMaterial> esperado;
  };
  // Byte 0x80 is the euro sign in cp1252, so the second case matches «Grupo €» only once the bytes
  // are decoded. An unknown name gives a material without a group; it neither fails nor creates
  // one.
  const Caso casos[] = {
      {"por nombre", Valor("Yesos"), yesos},
      {"por nombre en bytes cp1252", Valor::bytes("Grupo \x80"), euro},
      {"el propio grupo", Valor(yesos), yesos},
      {"nombre desconocido", Valor("Nadie"), nullptr},
      {"sin grupo", Valor(), nullptr},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    auto m = Material::crear({{"nombre", "M"}, {"grupo", c.grupo}});
    EXPECT_EQ(m->grupo.get(), c.esperado);
  }
  // Two of the five cases end in this group: by its name and by the record itself. Each loop
  // variable is gone by now, so the count also needs the materials to outlive the pointer that
  // crear returned.
  EXPECT_EQ(yesos->inversos<Material>("materiales").size(), 2u);
  EXPECT_EQ(Material::crear()->nombre, Valor("Material"));

  // A layer keeps its construction's name as encoded bytes, not as text; the ½ makes the
  // difference visible. With no name given the field stays empty, and nothing is encoded.
  auto capa = Compone::crear({{"name_cerr", "Muro ½ pie"}, {"name_mat", "Ladrillo"}, {"orden", 1.0}});
  EXPECT_TRUE(capa->name_cerr.esBytes());
  EXPECT_EQ(capa->name_cerr.bytesCrudos(), comun::aCodigo("Muro ½ pie"));
  EXPECT_TRUE(Compone::crear()->name_cerr.esNada());

  // Taken before the failing calls, so that the comparison at the end shows that a layer whose
  // constructor throws is not left in the registry.
  const std::size_t antes = Compone::objects().count();
  // The check mark cannot be encoded, and the error must name the field that held it. A name_mat
  // left out while other fields are given is an error too, unlike the call with no fields at all.
  fallaCon([] { Compone::crear({{"name_cerr", "Muro ✓"}, {"name_mat", "Ladrillo"}}); }, "name_cerr");
  fallaCon([] { Compone::crear({{"name_cerr", "Muro"}}); }, "Capa, name_mat: falta el nombre");
  fallaCon([] { Material::crear({{"nombre", "M"}, {"color", "rojo"}}); }, "Material «M»: no tiene el campo «color»");
  EXPECT_EQ(Compone::objects().count(), antes);
}

// --- Writers -------------------------------------------------------------------------------------------

TEST_F(TablaCatalogo, CrearOActualizarUnaFilaPorRegistro) {
  // Seeded with a GRUPO and other figures, so that the update can be told apart from the row it
  // replaces.
  sql("INSERT INTO vidrio VALUES ('Doble', 'Dobles', 0.7, 2.7, 'C')");
  auto v = modelosBase::nuevo<Vidrio>();
  v->NAME = "Doble";
  v->FACTORSOLAR = 0.65;
  v->UVIDRIO = 2.6;
  v->crearOActualizarInstanciaEnTablaSqlite();  // existing: updated
  // The row is looked up by the record's current NAME. Changing it and saving again therefore adds
  // a row and leaves «Doble» in the table.
  v->NAME = "Simple";
  v->crearOActualizarInstanciaEnTablaSqlite();  // new: created
  ASSERT_EQ(filas(Vidrio::clase()).size(), 2u);
  // The seeded 'Dobles' is gone: the update writes the whole column map, so the unset group
  // overwrites the stored one.
  EXPECT_EQ(filas(Vidrio::clase())[0], (Lista{"Doble", Valor(), 0.65, 2.6, "C"}));
  EXPECT_EQ(filas(Vidrio::clase())[1][0], Valor("Simple"));
  // Only the column map given: it serves as the key, so a new row is made.
  v->UVIDRIO = 5.7;
  for (int vez = 0; vez < 2; ++vez)  // the second finds the row equal to the map: nothing to write
    v->crearOActualizarInstanciaEnTablaSqlite({.diccionario = v->diccionarioTablaSqlite(), .diccAtributoABuscar = {}});
  // There were two rows. The first pass finds none with a UVIDRIO of 5.7 and adds one, and the
  // second adds nothing, which leaves three.
  EXPECT_EQ(filas(Vidrio::clase()).size(), 3u);

  // Two layers of one material in one construction are two rows.
  for (const double orden : {1.0, 3.0})
    Compone::crear({{"name_cerr", "Muro"}, {"name_mat", "Mortero"}, {"orden", orden}, {"espesor", 0.01 * orden}})
        ->crearOActualizarInstanciaEnTablaSqlite();
  // Both layers share construction and material and differ in ORDEN, 1 and 3. If the key left
  // ORDEN out, the second save would overwrite the first and one row would remain.
  const auto capas = filas(Compone::clase());
  ASSERT_EQ(capas.size(), 2u);
  EXPECT_EQ(capas[1], (Lista{"Muro", "Mortero", 3.0, 0.03}));
  // A failing create reaches the caller.
  sql("DROP TABLE compone; CREATE TABLE compone (NAME_CERR TEXT, NAME_MAT TEXT, ORDEN REAL)");
  // The layer's map still holds THICKNESS, which the rebuilt table lacks, so the error must name
  // that column.
  auto sinColumna = Compone::crear({{"name_cerr", "M"}, {"name_mat", "X"}, {"orden", 1.0}});
  fallaCon([&] { sinColumna->crearOActualizarInstanciaEnTablaSqlite(); }, "THICKNESS");
}

TEST_F(TablaCatalogo, ElPasoDeActualizacionDelMaterial) {
  sql("INSERT INTO material VALUES ('Yeso', 0.01, 0.5, 1000, 1000, 6, '', 'C', 'Yesos')");
  // No group is given, so the update below replaces the stored 'Yesos' with an empty value, as the
  // last element of the expected row shows.
  auto m = Material::crear({{"nombre", "Yeso"}, {"espesor", 0.015}, {"conductividad", 0.57}, {"densidad", 1150.0},
                            {"calorEspecifico", 1000.0}, {"factorDifusionVaporAgua", 6.0}, {"imagen", ""}});
  m->actualizarInstanciaEnTablaSqlite();  // by NAME, its column map
  EXPECT_EQ(filas(Material::clase())[0], (Lista{"Yeso", 0.015, 0.57, 1150.0, 1000.0, 6.0, "", "C", Valor()}));
  // The first map holds the values to write and the second the condition that picks the row.
  // Swapping them would search by conductivity and rewrite the name.
  m->actualizarInstanciaEnTablaSqlite(Diccionario{{"CONDUCTIVITY", 0.4}}, Diccionario{{"NAME", "Yeso"}});
  EXPECT_EQ(filas(Material::clase())[0][2], Valor(0.4));
}

TEST_F(TablaCatalogo, BorrarFilasDeMaterial) {
  // Each case deletes rows, so all four are put back first: two named Yeso with different
  // thicknesses, one with a quote in its name and one named like a column.
  const auto conFilas = [&] {
    sql("DELETE FROM material; INSERT INTO material VALUES "
        "('Yeso', 0.015, 0.57, 1150, 1000, 6, '', 'C', NULL), ('Yeso', 0.02, 0.57, 1150, 1000, 6, '', 'C', NULL), "
        "('it''s', 0.015, 0.57, 1150, 1000, 6, '', 'C', NULL), ('NAME', 0.015, 0.57, 1150, 1000, 6, '', 'C', NULL)");
  };
  // The zero thickness is left out of the delete condition. That is why the full map matches both
  // Yeso rows, with 0.015 and 0.02, and two of the four remain; a comparison with 0 would match
  // neither.
  auto m = Material::crear({{"nombre", "Yeso"}, {"espesor", 0.0}, {"conductividad", 0.57}, {"densidad", 1150.0},
                            {"calorEspecifico", 1000.0}, {"factorDifusionVaporAgua", 6.0}, {"imagen", ""}});
  // No condition means that the record's own column map is used. A null error means that the call
  // must succeed, and quedan is the number of rows left in either case.
  struct Caso {
    const char* que;
    std::optional<Diccionario> condicion;
    std::size_t quedan;
    const char* error;
  };
  // The quote and the column name must be compared as plain values: NAME read as a column would
  // equal itself in every row and empty the table. A condition with only empty or zero values is
  // refused for a similar reason, since nothing would limit the delete, and all four rows stay.
  const Caso casos[] = {
      {"el mapa entero, sin el espesor 0", std::nullopt, 2, nullptr},
      {"por NAME", Diccionario{{"NAME", "Yeso"}}, 2, nullptr},
      {"un texto con comillas", Diccionario{{"NAME", "it's"}}, 3, nullptr},
      {"un nombre de columna como valor", Diccionario{{"NAME", "NAME"}}, 3, nullptr},
      {"todo vacío", Diccionario{{"NAME", ""}, {"THICKNESS", 0}}, 4, "ningún valor"},
      {"columna desconocida", Diccionario{{"COLOR", "rojo"}}, 4, "no tiene la columna"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    conFilas();
    if (c.error)
      fallaCon([&] { m->borrarInstanciaEnTablaSqlite(c.condicion); }, c.error);
    else
      m->borrarInstanciaEnTablaSqlite(c.condicion);
    EXPECT_EQ(filas(Material::clase()).size(), c.quedan);
  }
  sql("DROP TABLE material");
  EXPECT_NO_THROW(m->borrarInstanciaEnTablaSqlite());  // no table: nothing to do
}

// --- Loads ---------------------------------------------------------------------------------------------

TEST_F(TablaCatalogo, CargasQueSoloAnaden) {
  Material::cargaTablaDesdeBBDD();  // empty table
  EXPECT_EQ(Material::objects().count(), 0u);
  // The comma keeps '0,02' from becoming a number in the REAL column, so SQLite stores it as text
  // and the load has to turn it into 0.02. The NULL must stay empty, not become zero.
  sql("INSERT INTO material VALUES ('Yeso', 0.015, 0.57, 1150, 1000, 6, '', 'X', 'Yesos'), "
      "('Escayola', '0,02', 0.25, 800, 1000, 6, '', 'X', 'Yesos'), ('XPS', 0.04, 0.034, 30, 1450, NULL, '', 'X', "
      "'Aislantes')");
  sql("INSERT INTO grupo VALUES ('Yesos', 'yesos.bmp', 'C')");
  // Materials are loaded before the groups on purpose: Yesos is not registered yet, so the load
  // has to make a group with just a name and defaults.
  Material::cargaTablaDesdeBBDD();
  const auto materiales = Material::objects().filter<Material>(modelosBase::Criterios{});
  ASSERT_EQ(materiales.size(), 3u);
  EXPECT_EQ(materiales[0]->tipo, Valor("C"));  // position 7 is not read
  EXPECT_EQ(materiales[1]->espesor, Valor(0.02));
  EXPECT_TRUE(materiales[2]->factorDifusionVaporAgua.esNada());
  EXPECT_EQ(materiales[0]->grupo.get(), materiales[1]->grupo.get());  // one bare group for both
  EXPECT_EQ(materiales[0]->grupo->imagen, Valor("defecto.bmp"));
  // The groups' table afterwards adds a second group of that name; the materials keep theirs.
  GrupoMaterial::cargaTablaDesdeBBDD();
  // One is the bare group made by the materials' load and the other comes from the table. Loading
  // groups first avoids the pair, as the cost test below does.
  EXPECT_EQ(GrupoMaterial::objects().filter({{"nombre", Valor("Yesos")}}).size(), 2u);
  EXPECT_EQ(materiales[0]->grupo->imagen, Valor("defecto.bmp"));
  // A repeated load does not replace or merge: the same three rows are added again, 3 + 3 = 6.
  Material::cargaTablaDesdeBBDD();
  EXPECT_EQ(Material::objects().count(), 6u);

  sql("INSERT INTO compone VALUES ('Muro', 'Yeso', 1, 0.015);"
      "INSERT INTO cerramiento VALUES ('Muro', '1.08', '372.80')");
  Compone::cargaTablaDesdeBBDD();
  CerramientoBD::cargaTablaDesdeBBDD();
  EXPECT_EQ(Compone::objects().get<Compone>(modelosBase::Criterios{})->name_mat, Valor("Yeso"));
  EXPECT_EQ(CerramientoBD::objects().get<CerramientoBD>(modelosBase::Criterios{})->transmitanciaTermica, Valor("1.08"));

  // An element's U and mass, kept as texts, hold a known element's ranges; a layer is a micrometre thick
  // at least.
  const struct {
    const char* que;
    const char* fila;
    std::function<void()> carga;
    const char* error;
  } malas[] = {
      {"U nan", "INSERT INTO cerramiento VALUES ('Malo', 'nan', '372.80')",
       [] { CerramientoBD::cargaTablaDesdeBBDD(); },
       "La tabla cerramiento, fila 1, columna TRANS_TERMICA: no es un número finito"},
      {"U de mil", "INSERT INTO cerramiento VALUES ('Malo', '1000', '372.80')",
       [] { CerramientoBD::cargaTablaDesdeBBDD(); },
       "fila 1, columna TRANS_TERMICA, Transmitancia térmica de la fachada [W/m²K]: debe ser menor o igual que 6"},
      {"peso negativo", "INSERT INTO cerramiento VALUES ('Malo', '1.08', '-3')",
       [] { CerramientoBD::cargaTablaDesdeBBDD(); }, "fila 1, columna PESOM2"},
      {"capa subnormal", "INSERT INTO compone VALUES ('Muro', 'Yeso', 2, 5e-324)",
       [] { Compone::cargaTablaDesdeBBDD(); }, "fila 1, columna THICKNESS"},
  };
  for (const auto& c : malas) {
    SCOPED_TRACE(c.que);
    // The good rows were registered by the loads above. Clearing them lets the zero count below
    // show that a failed load does not keep even the valid row before the bad one.
    CerramientoBD::objects().reset();
    Compone::objects().reset();
    sql(c.fila);
    fallaCon(c.carga, c.error);
    EXPECT_EQ(CerramientoBD::objects().count() + Compone::objects().count(), 0u);
    // Removes only the row of this case, so that the next bad row is again row 1. The good layer
    // has ORDEN 1 and stays.
    sql("DELETE FROM cerramiento WHERE NAME = 'Malo'; DELETE FROM compone WHERE ORDEN = 2");
  }
}

// Each material finds its group through an index built once: the load grows with the rows, not with
// rows times groups. 20 000 materials, each in a group of its own, against 2 500 (a walk of the groups
// per material multiplies the cost by 64, not 8).
TEST_F(TablaCatalogo, MuchasFilasSeCarganEnCosteLineal) {
  // The first function prepares an empty registry and a filled file, and the second does the two
  // loads whose cost is wanted.
  const auto carga = [this](int n) {
    return ::pruebas::costeMinimo(
        [&] {
          // Loads only add, so records left from an earlier run would make the next one larger.
          // The file is rebuilt at the same path, which keeps the path set in SetUp valid.
          vaciarRegistros();
          fs::remove(ruta);
          SQLite::Database db(ruta.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
          db.exec(pruebas::kEsquemaCatalogo);
          pruebas::llenaCatalogo(db, n);
        },
        [] {
          // The groups go first so that each material finds its own. In the other order the
          // materials' load would make bare groups, and the count checked below would double.
          GrupoMaterial::cargaTablaDesdeBBDD();
          Material::cargaTablaDesdeBBDD();
        },
        ::pruebas::segundosCPU, 2);
  };
  // The larger size is an exact multiple, 20000 / 2500 = 8, so the integer division below loses
  // nothing. Being constants also lets muchas convert to size_t inside braces.
  constexpr int pocas = 2500, muchas = 20000;
  // The small load is measured first, so the registries still hold the large one when the checks
  // after the ratio look for 20000 groups and the last material.
  const double base = carga(pocas);
  EXPECT_LT(carga(muchas) / base, ::pruebas::limiteLineal(muchas / pocas));
  EXPECT_EQ(GrupoMaterial::objects().count(), std::size_t{muchas});  // no material made a group of its own
  const auto ultimo = Material::objects().get<Material>({{"nombre", Valor("M" + std::to_string(muchas - 1))}});
  EXPECT_EQ(ultimo->grupo->nombre, Valor("G" + std::to_string(muchas - 1)));
}

TEST_F(TablaCatalogo, UnaCargaFallidaNoRegistraNada) {
  // Each case spoils the table or the path in its own way. The row it adds follows a valid one, so
  // the messages speak of row 1, counting from 0; column positions start at 0 too, which puts
  // GRUPO, the ninth, at 8.
  struct Caso {
    const char* que;
    const char* preparacion;
    std::optional<std::string> ruta;  // none: the path unset
    const char* error;
  };
  const std::string r = ruta.string();
  // The first case has two things wrong, and the missing path must be the one reported. Further
  // down, 1e999 is beyond the range of a double and SQLite stores it as infinity, while 5e-7 is
  // finite but under the smallest thickness, 0.000001.
  const Caso casos[] = {
      {"sin ruta, aunque falte la tabla", "DROP TABLE material", std::nullopt,
       "No se ha indicado la ruta a la base de datos."},
      {"sin tabla", "DROP TABLE material", r, "No existe la tabla en la base de datos: material en «"},
      {"ocho columnas",
       "DROP TABLE material; CREATE TABLE material (NAME TEXT, THICKNESS REAL, CONDUCTIVITY REAL, DENSITY REAL, "
       "SPECIFIC_HEAT REAL, VAPOUR_DF REAL, IMAGE TEXT, TYPE TEXT)",
       r, "no tiene la columna GRUPO en la posición 8"},
      {"un texto que no es un número",
       "INSERT INTO material VALUES ('Yeso', 0.015, 'mucha', 1150, 1000, 6, '', 'C', 'Yesos')", r,
       "La tabla material, fila 1, columna CONDUCTIVITY"},
      {"un dato binario", "INSERT INTO material VALUES ('Yeso', 0.015, 0.57, 1150, 1000, 6, X'00', 'C', 'Yesos')", r,
       "fila 1, columna IMAGE"},
      // Numbers that are not finite, stored as such or as text.
      {"un número infinito", "INSERT INTO material VALUES ('Yeso', 0.015, 1e999, 1150, 1000, 6, '', 'C', 'Yesos')", r,
       "fila 1, columna CONDUCTIVITY: no es un número finito"},
      {"un texto infinito", "INSERT INTO material VALUES ('Yeso', 'inf', 0.57, 1150, 1000, 6, '', 'C', 'Yesos')", r,
       "fila 1, columna THICKNESS: no es un número finito"},
      // Finite numbers outside the range of the record's field: the record and the field named.
      {"un espesor nulo", "INSERT INTO material VALUES ('Yeso', 0, 0.57, 1150, 1000, 6, '', 'C', 'Yesos')", r,
       "La tabla material, fila 1, columna THICKNESS, Espesor por defecto para la creación del sistema "
       "constructivo(m): "
       "debe ser mayor o igual que 0,000001"},
      {"una densidad negativa", "INSERT INTO material VALUES ('Yeso', 0.015, 0.57, '-1150', 1000, 6, '', 'C', 'Yesos')",
       r, "La tabla material, fila 1, columna DENSITY, Densidad kg/m3: debe ser mayor o igual que 0"},
      // Past the physical range of the quantity, with the database file named.
      {"la densidad de una estrella",
       "INSERT INTO material VALUES ('Yeso', 0.015, 0.57, 9.2e18, 1000, 6, '', 'C', 'Yesos')", r,
       "»: La tabla material, fila 1, columna DENSITY, Densidad kg/m3: debe ser menor o igual que 23.000"},
      {"menos de un micrómetro", "INSERT INTO material VALUES ('Yeso', 5e-7, 0.57, 1150, 1000, 6, '', 'C', 'Yesos')", r,
       "fila 1, columna THICKNESS, Espesor por defecto para la creación del sistema constructivo(m): debe ser "
       "mayor o igual que 0,000001"},
      {"un espesor subnormal", "INSERT INTO material VALUES ('Yeso', 5e-324, 0.57, 1150, 1000, 6, '', 'C', 'Yesos')", r,
       "fila 1, columna THICKNESS"},
      {"una conductividad mayor que la del diamante",
       "INSERT INTO material VALUES ('Yeso', 0.015, 1e5, 1150, 1000, 6, '', 'C', 'Yesos')", r,
       "fila 1, columna CONDUCTIVITY, Conductividad (W/mK): debe ser menor o igual que 2.500"},
      {"un texto que no es UTF-8",
       "INSERT INTO material VALUES (CAST(X'59657365E1' AS TEXT), 0.015, 0.57, 1150, 1000, 6, '', 'C', 'Yesos')", r,
       "fila 1, columna NAME"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // Rebuilt for every case, because some drop the table or change its columns. The valid first
    // row names a new group, Nuevos, so the load has both a material and a group to hold back when
    // a later row fails.
    sql("DROP TABLE IF EXISTS material; CREATE TABLE material (NAME TEXT, THICKNESS REAL, CONDUCTIVITY REAL, "
        "DENSITY REAL, SPECIFIC_HEAT REAL, VAPOUR_DF REAL, IMAGE TEXT, TYPE TEXT, GRUPO TEXT);"
        "INSERT INTO material VALUES ('Enlucido', 0.015, 0.57, 1150, 1000, 6, '', 'C', 'Nuevos')");
    sql(c.preparacion);
    // Set after the SQL has run and put back right after the load. The sql helper uses the
    // fixture's own path, so it works even in the case that unsets this one.
    modelosBase::rutaBaseDatos() = c.ruta;
    fallaCon([] { Material::cargaTablaDesdeBBDD(); }, c.error);
    modelosBase::rutaBaseDatos() = r;
    EXPECT_EQ(Material::objects().count(), 0u);
    // A bare group registered while the first row was read would show up here, even with no
    // material registered.
    EXPECT_EQ(GrupoMaterial::objects().count(), 0u);
  }
}

// --- Fill of one material --------------------------------------------------------------------------------

TEST_F(TablaCatalogo, RellenoDeUnMaterialDesdeUnaFila) {
  // A row in the order of the table's nine columns, with the thickness as a text with a decimal
  // comma. Conductivity, vapour factor and group are what the cases vary, at positions 2, 5 and 8.
  const auto fila = [](Valor conductividad, Valor mu, Valor grupo) {
    return Valor::lista({"Lana", "0,04", conductividad, 30, 1000, mu, "lana.bmp", "X", grupo});
  };
  struct Caso {
    const char* que;
    Valor datos;
    Valor conductividad, factor, grupo;
  };
  // The tenth element changes how the row is read: its factor of 9 is ignored and the material
  // keeps 7, while the other fields are still filled.
  Valor diez = fila("0,035", "9", "Aislantes");
  diez.elementosLista().push_back("extra");
  // Byte 0xA4 is the euro sign in ISO-8859-15, so this group has to come out as «Grupo €». An
  // empty factor keeps the earlier one, but an empty group name is still taken as a name.
  const Caso casos[] = {
      {"coma decimal", fila("0,035", "1", "Aislantes"), 0.035, 1.0, "Aislantes"},
      {"número", fila(0.035, 1, "Aislantes"), 0.035, 1.0, "Aislantes"},
      {"diez posiciones: el factor queda", diez, 0.035, 7.0, "Aislantes"},
      {"factor vacío: queda", fila("0,035", "", "Aislantes"), 0.035, 7.0, "Aislantes"},
      {"grupo vacío: se lee el factor", fila("0,035", "2", ""), 0.035, 2.0, ""},
      {"grupo en ISO-8859-15", fila("0,035", "2", Valor::bytes("Grupo \xa4")), 0.035, 2.0, "Grupo €"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    // The factor starts at 7, a value that no row holds, so a factor left alone can be told from
    // one that was read.
    auto m = Material::crear({{"factorDifusionVaporAgua", 7.0}});
    m->importarDatosBBDD(c.datos);
    EXPECT_EQ(m->nombre, Valor("Lana"));
    EXPECT_EQ(m->espesor, Valor(0.04));
    EXPECT_EQ(m->conductividad, c.conductividad);
    EXPECT_EQ(m->factorDifusionVaporAgua, c.factor);
    // The group is dereferenced in every case, so even the empty name must yield a group record
    // and not a null pointer.
    EXPECT_EQ(m->grupo->nombre, c.grupo);
    EXPECT_EQ(m->imagen, Valor("lana.bmp"));
  }
  // A value that does not read, or a short row, changes nothing.
  auto m = Material::crear({{"nombre", "Antes"}, {"factorDifusionVaporAgua", 7.0}});
  // The error names the position that did not read, counted from 0. A row of two elements fails at
  // 2, the first one missing, and a call without data fails at 0.
  fallaCon([&] { m->importarDatosBBDD(fila("0,035", "mucho", "Aislantes")); }, "posición 5");
  fallaCon([&] { m->importarDatosBBDD(fila("nada", "1", "Aislantes")); }, "posición 2");
  fallaCon([&] { m->importarDatosBBDD(Valor::lista({"Lana", "0,04"})); }, "posición 2");
  fallaCon([&] { m->importarDatosBBDD(); }, "posición 0");
  // The name comes before the positions that failed, so its old value shows that the whole row is
  // read before the first field is assigned. The group must not have been set either.
  EXPECT_EQ(m->nombre, Valor("Antes"));
  EXPECT_EQ(m->factorDifusionVaporAgua, Valor(7.0));
  EXPECT_FALSE(m->grupo);
}

}  // namespace
}  // namespace interfazTesk
