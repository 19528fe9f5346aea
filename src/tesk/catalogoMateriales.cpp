/*
 * Builds the materials database from a folder of CSV tables and tells where the host's copy is
 * found. Each CSV is read whole into a Tabla, whose cells are then converted and bound into SQL
 * rows. Materials go in first and stay in memory by name, because products and constructions take
 * their figures from them. The database lives in memory until its transaction is committed; only
 * then is it turned into bytes and written to the destination, so an error in the tables leaves
 * the destination untouched.
 */
#include "tesk/catalogoMateriales.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/Valor.h"
#include "comun/archivos.h"
#include "comun/rutas.h"
#include "comun/traduccion.h"
#include "comun/formato.h"
#include "tesk/Calculos/listados.h"
#include "tesk/Envolvente/tablasValoresHueco.h"
#include "tesk/directorios.h"

namespace tesk::catalogoMateriales {

namespace fs = std::filesystem;
using comun::ErrorComplemento;
using comun::Valor;

namespace {

// Surface resistances in m²K/W. Their sum, 0.17, is the starting resistance of each construction
// before its layers are added.
constexpr double kRsi = 0.13;
constexpr double kRse = 0.04;

// One CSV file: its rows by column name, and where each row comes from for the messages.
class Tabla {
public:
  // Reads the whole file at once. Each row must have as many fields as the header, and that is
  // what lets texto index a row by the header's position without a check of its own.
  Tabla(const fs::path& carpeta, const std::string& nombre) : archivo_(nombre + ".csv") {
    std::ifstream f(carpeta / archivo_);
    if (!f) throw ErrorComplemento(comun::traducidoCon("No se puede leer «{}»", {comun::rutaParaMostrar(carpeta / archivo_)}));
    std::string linea;
    std::vector<std::string> campos;
    std::getline(f, linea);
    if (!Calculos::listados::camposCsv(linea, cabecera_)) throw error(0, comun::traducido("cabecera mal formada"));
    for (std::size_t n = 1; std::getline(f, linea); ++n) {
      // Blank lines give no row.
      if (linea.empty()) continue;
      if (!Calculos::listados::camposCsv(linea, campos) || campos.size() != cabecera_.size())
        throw error(n, comun::traducidoCon("no tiene {} campos", {std::to_string(cabecera_.size())}));
      filas_.push_back(campos);
    }
  }

  std::size_t filas() const { return filas_.size(); }

  // The column is looked up by name on each call, so columns may stand in any order in the CSV.
  // `fila` counts from 0 and must be below filas(). The reference points into the table and lasts
  // as long as it does.
  const std::string& texto(std::size_t fila, const std::string& columna) const {
    for (std::size_t i = 0; i < cabecera_.size(); ++i)
      if (cabecera_[i] == columna) return filas_[fila][i];
    throw error(fila + 1, comun::traducidoCon("falta la columna {}", {columna}));
  }

  // Throws when the cell does not read as a number, so a column that may be empty has to be tested
  // first, as numeroOVacio does.
  double numero(std::size_t fila, const std::string& columna) const {
    if (const auto x = comun::formato::leerNumeroUsuario(texto(fila, columna))) return *x;
    throw error(fila + 1, comun::traducidoCon("la columna {}: «{}» no es un número", {columna, texto(fila, columna)}));
  }

  // None when the cell is empty (no sourced value).
  Valor numeroOVacio(std::size_t fila, const std::string& columna) const {
    return texto(fila, columna).empty() ? Valor() : Valor(numero(fila, columna));
  }

  // Only builds the error; the caller throws it. Rows are numbered from 1 in messages, so callers
  // with an index add 1, and 0 stands for the header.
  ErrorComplemento error(std::size_t fila, const std::string& que) const {
    return ErrorComplemento(comun::traducidoCon("{}, fila {}: {}", {archivo_, std::to_string(fila), que}));
  }

private:
  std::string archivo_;
  std::vector<std::string> cabecera_;
  std::vector<std::vector<std::string>> filas_;
};

// Figures of a material kept by name, so that products and constructions are computed with the
// very conductivity written to the material table, whether given or derived.
struct Material {
  double espesor, conductividad, densidad;
};

// The INSERT names no columns, so `valores` must hold one value for each column, in the order of
// CREATE TABLE. The table name cannot be bound as a parameter and is joined into the text; callers
// pass literals.
void insertar(SQLite::Database& db, const std::string& tabla, const std::vector<Valor>& valores) {
  std::string marcas;
  for (std::size_t i = 0; i < valores.size(); ++i) marcas += i ? ", ?" : "?";
  SQLite::Statement q(db, "INSERT INTO \"" + tabla + "\" VALUES (" + marcas + ")");
  for (std::size_t i = 0; i < valores.size(); ++i) {
    const Valor& v = valores[i];
    // SQLite numbers its parameters from 1. A None is bound as NULL, a number as a double and the
    // rest as text.
    const int k = static_cast<int>(i + 1);
    if (v.esNada()) q.bind(k);
    else if (v.esNumero()) q.bind(k, v.numero());
    else q.bind(k, v.texto());
  }
  q.exec();
}

// A throwaway opening for looking up table values. Glazing rows fill in only the glazing and frame
// rows only the frame, and each then asks only for the values of its own side.
Envolvente::tablasValores::Hueco tablaHueco(const std::string& vidrio, const std::string& marco) {
  return {Valor("Hueco"), Valor(), Valor::lista({Valor(vidrio), Valor(marco)}), Valor()};
}

// Fills the tables in order of dependence. The schema declares no foreign keys, so the checks that
// a name exists in another table are made here, and the first that fails throws.
void escribirTablas(SQLite::Database& db, const fs::path& carpeta) {
  // The column order here is the one the insertar calls below rely on; change both together.
  db.exec(
      "CREATE TABLE grupo (NAME TEXT, IMAGE TEXT, TYPE TEXT);"
      "CREATE TABLE material (NAME TEXT, THICKNESS REAL, CONDUCTIVITY REAL, DENSITY REAL, SPECIFIC_HEAT REAL, "
      "VAPOUR_DF REAL, IMAGE TEXT, TYPE TEXT, GRUPO TEXT);"
      "CREATE TABLE grupoVidrio (NAME TEXT, TYPE TEXT);"
      "CREATE TABLE vidrio (NAME TEXT, GRUPO TEXT, FACTORSOLAR REAL, UVIDRIO REAL, TYPE TEXT);"
      "CREATE TABLE grupoMarco (NAME TEXT, TYPE TEXT);"
      "CREATE TABLE marco (NAME TEXT, GRUPO TEXT, ABSORTIVIDAD REAL, UMARCO REAL, TYPE TEXT);"
      "CREATE TABLE productosLanor (NAME TEXT, DESCRIPCION TEXT, DENSIDAD REAL, CONDUCTIVIDAD REAL, ESPESOR REAL, "
      "TYPE TEXT);"
      "CREATE TABLE cerramiento (NAME TEXT, TRANS_TERMICA TEXT, PESOM2 TEXT);"
      "CREATE TABLE compone (NAME_CERR TEXT, NAME_MAT TEXT, ORDEN REAL, THICKNESS REAL);");

  const Tabla grupos(carpeta, "grupo");
  for (std::size_t i = 0; i < grupos.filas(); ++i)
    insertar(db, "grupo", {grupos.texto(i, "NAME"), grupos.texto(i, "IMAGE"), grupos.texto(i, "TYPE")});

  const Tabla materiales(carpeta, "material");
  std::map<std::string, Material> porNombre;
  for (std::size_t i = 0; i < materiales.filas(); ++i) {
    // With an empty CONDUCTIVITY the R column is read instead: 0.05 m with R 0.18 gives 0.05 /
    // 0.18 = 0.278 W/mK. A construction that uses the layer at that same thickness gets back 0.18;
    // at half the thickness it gets half.
    const double e = materiales.numero(i, "THICKNESS");
    // An air layer is given by its resistance: λ = e / R.
    const double k = materiales.texto(i, "CONDUCTIVITY").empty() ? e / materiales.numero(i, "R")
                                                                  : materiales.numero(i, "CONDUCTIVITY");
    const double d = materiales.numero(i, "DENSITY");
    const std::string& nombre = materiales.texto(i, "NAME");
    porNombre[nombre] = {e, k, d};
    insertar(db, "material",
             {nombre, e, k, d, materiales.numero(i, "SPECIFIC_HEAT"), materiales.numeroOVacio(i, "VAPOUR_DF"),
              materiales.texto(i, "IMAGE"), materiales.texto(i, "TYPE"), materiales.texto(i, "GRUPO")});
  }
  // Finds a material by name for a row of another table. The error names the row that refers to
  // it, which is the one to correct.
  const auto material = [&](const Tabla& t, std::size_t i, const std::string& nombre) {
    const auto m = porNombre.find(nombre);
    if (m == porNombre.end()) throw t.error(i + 1, comun::traducidoCon("el material «{}» no está en material.csv", {nombre}));
    return m->second;
  };

  const Tabla gruposVidrio(carpeta, "grupoVidrio");
  for (std::size_t i = 0; i < gruposVidrio.filas(); ++i)
    insertar(db, "grupoVidrio", {gruposVidrio.texto(i, "NAME"), gruposVidrio.texto(i, "TYPE")});
  const Tabla vidrios(carpeta, "vidrio");
  for (std::size_t i = 0; i < vidrios.filas(); ++i) {
    const auto t = tablaHueco(vidrios.texto(i, "TIPO_TABLA"), "");
    insertar(db, "vidrio", {vidrios.texto(i, "NAME"), vidrios.texto(i, "GRUPO"), t.FSHueco(), t.UCerramiento(),
                            vidrios.texto(i, "TYPE")});
  }
  const Tabla gruposMarco(carpeta, "grupoMarco");
  for (std::size_t i = 0; i < gruposMarco.filas(); ++i)
    insertar(db, "grupoMarco", {gruposMarco.texto(i, "NAME"), gruposMarco.texto(i, "TYPE")});
  const Tabla marcos(carpeta, "marco");
  for (std::size_t i = 0; i < marcos.filas(); ++i) {
    // No public table of frame absorptance by colour was found: no value.
    insertar(db, "marco", {marcos.texto(i, "NAME"), marcos.texto(i, "GRUPO"), Valor(),
                           tablaHueco("", marcos.texto(i, "TIPO_TABLA")).UMarco(), marcos.texto(i, "TYPE")});
  }

  const Tabla productos(carpeta, "productosLanor");
  for (std::size_t i = 0; i < productos.filas(); ++i) {
    // The thickness is the product's own, from ESPESOR, not the material's.
    const Material m = material(productos, i, productos.texto(i, "MATERIAL"));
    insertar(db, "productosLanor", {productos.texto(i, "NAME"), productos.texto(i, "DESCRIPCION"), m.densidad,
                                    m.conductividad, productos.numero(i, "ESPESOR"), productos.texto(i, "TYPE")});
  }

  const Tabla capas(carpeta, "compone");
  const Tabla cerramientos(carpeta, "cerramiento");
  for (std::size_t c = 0; c < cerramientos.filas(); ++c) {
    const std::string& nombre = cerramientos.texto(c, "NAME");
    // One layer of 0.10 m with conductivity 0.5 and density 1000 adds 0.2 to 0.17, so U is 1 /
    // 0.37, written "2.70", and the mass is 100 kg/m², written "100.00".
    double resistencia = kRsi + kRse, masa = 0.0;
    bool conCapas = false;
    // All layer rows are scanned for each construction, so they need not be grouped in the CSV.
    // ORDEN plays no part in the sums, which do not depend on the order of layers.
    for (std::size_t i = 0; i < capas.filas(); ++i) {
      if (capas.texto(i, "NAME_CERR") != nombre) continue;
      const Material m = material(capas, i, capas.texto(i, "NAME_MAT"));
      const double e = capas.numero(i, "THICKNESS");
      resistencia += e / m.conductividad;
      masa += e * m.densidad;
      conCapas = true;
    }
    // Without this check a construction with no layers would be stored with the surface
    // resistances alone: U 5.88 and mass 0.00.
    if (!conCapas) throw cerramientos.error(c + 1, comun::traducidoCon("«{}» no tiene capas en compone.csv", {nombre}));
    insertar(db, "cerramiento", {nombre, comun::formato::conDecimales(1.0 / resistencia, 2),
                                 comun::formato::conDecimales(masa, 2)});
  }
  for (std::size_t i = 0; i < capas.filas(); ++i) {
    // Called only for its check; the result is dropped.
    material(capas, i, capas.texto(i, "NAME_MAT"));
    // The loop above goes from constructions to layers and would pass over a layer whose
    // construction does not exist, so the opposite direction is checked here.
    bool conocido = false;
    for (std::size_t c = 0; c < cerramientos.filas(); ++c)
      conocido = conocido || cerramientos.texto(c, "NAME") == capas.texto(i, "NAME_CERR");
    if (!conocido) throw capas.error(i + 1, comun::traducidoCon("«{}» no está en cerramiento.csv", {capas.texto(i, "NAME_CERR")}));
    insertar(db, "compone", {capas.texto(i, "NAME_CERR"), capas.texto(i, "NAME_MAT"), capas.numero(i, "ORDEN"),
                             capas.numero(i, "THICKNESS")});
  }
}

}  // namespace

fs::path rutaBaseDatosMateriales() {
  // A relative setting is resolved against the current working directory.
  if (const char* v = std::getenv("TESK_BD_MATERIALES"); v && *v) return fs::absolute(v);
  return directorios::BuscaDirectorios().Directorio / "BD" / "materiales.db";
}

// The database is made in memory and saved as any file the program writes (comun/archivos): whole or
// not at all, and never over something that is not a regular file.
void escribirCatalogo(const fs::path& carpeta, const fs::path& destino) {
  // Declared outside the try so that the database is already closed when the file is written, and
  // the handler covers only the work with SQLite.
  std::string bytes;
  try {
    SQLite::Database db(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // One transaction for all the inserts. If a table throws, it is rolled back as the exception
    // leaves the block.
    SQLite::Transaction t(db);
    escribirTablas(db, carpeta);
    t.commit();
    sqlite3_int64 tamano = 0;
    // The image is memory allocated by SQLite, so it must be released with sqlite3_free; the smart
    // pointer does so on every way out. It contains zero bytes, hence the copy by length.
    const std::unique_ptr<unsigned char, decltype(&sqlite3_free)> datos(
        sqlite3_serialize(db.getHandle(), "main", &tamano, 0), &sqlite3_free);
    if (!datos)
      throw ErrorComplemento(
          comun::traducidoCon("No se puede escribir el catálogo «{}»: sin memoria", {comun::rutaParaMostrar(destino)}));
    bytes.assign(reinterpret_cast<const char*>(datos.get()), static_cast<std::size_t>(tamano));
  } catch (const SQLite::Exception& e) {
    throw ErrorComplemento(
        comun::traducidoCon("No se puede escribir el catálogo «{}»: {}", {comun::rutaParaMostrar(destino), e.what()}));
  }
  // The signature is 16 bytes because it includes the closing zero; the length is given since a
  // view made from the bare literal would stop at 15. This check has to come before the write that
  // replaces the destination.
  comun::compruebaDeSuClase(destino, comun::claseConFirma(comun::_N("una base de datos SQLite"),
                                                         {std::string_view("SQLite format 3\0", 16)}));
  comun::escribeArchivoAtomico(destino, bytes);
}

}  // namespace tesk::catalogoMateriales
