/*
 * Reads and writes catalogue rows in the SQLite table that a Clase names. Each service runs its
 * SQL through conConexion, which uses the thread's open transaction or else a connection opened
 * for that one call. Writes go through enTransaccion, so those made under an outer
 * TransaccionSqlite are committed or rolled back together. The path in rutaBaseDatos must be set
 * before the database is used. The Model methods at the end hand the record's own class, and where
 * needed its column map, to these services.
 */
#include "modelosBase/tablaSqlite.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <sqlite3.h>

#include <algorithm>
#include <memory>

#include "comun/archivos.h"
#include "comun/codificacion.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "modelosBase/Model.h"

namespace modelosBase {

using comun::Diccionario;
using comun::ErrorComplemento;
using comun::Valor;

// Returned by reference so that the path is set by assigning to it. The one static is shared by
// all threads, unlike the current transaction, which is kept per thread.
std::optional<std::string>& rutaBaseDatos() {
  static std::optional<std::string> ruta;
  return ruta;
}

namespace {

constexpr int kEsperaMs = 1000;  // how long a busy database is waited for

// Connection of the transaction open on this thread, null when there is none. The
// TransaccionSqlite that began it owns it. Uncommitted rows are visible on their own connection,
// so services must go through this one to see them.
thread_local SQLite::Database* transaccionActual = nullptr;

const std::string& ruta() {
  const auto& r = rutaBaseDatos();
  if (!r) throw ErrorComplemento("No se ha indicado la base de datos de materiales");
  return *r;
}

// An SQLite failure as our error, naming the file.
[[noreturn]] void fallo(const SQLite::Exception& e) {
  // The low byte is SQLite's primary result code. Extended codes carry more above it: 517
  // (SQLITE_BUSY_SNAPSHOT) masks to 5, SQLITE_BUSY, and is reported as locked.
  const int codigo = e.getErrorCode() & 0xff;
  if (codigo == SQLITE_BUSY || codigo == SQLITE_LOCKED)
    throw ErrorComplemento("La base de datos " + ruta() + " está bloqueada: " + e.what());
  throw ErrorComplemento("Error en la base de datos " + ruta() + ": " + e.what());
}

// Only a regular file (or the one its links lead to) is opened: SQLite would write into a device or
// block on a pipe.
SQLite::Database abrir(int modo) {
  try {
    // Called only for its check; the path it returns is not used.
    comun::destinoDeGuardado(ruta());
  } catch (const comun::ErrorEscrituraArchivo& e) {
    throw ErrorComplemento("No se puede abrir la base de datos " + ruta() + ": " + e.detalle());
  }
  try {
    // Neither mode passed to this function includes OPEN_CREATE, so a missing file fails to open
    // instead of being created empty.
    SQLite::Database db(ruta(), modo, kEsperaMs);
    return db;
  } catch (const SQLite::Exception& e) {
    throw ErrorComplemento("No se puede abrir la base de datos " + ruta() + ": " + e.what());
  }
}

// Runs `f` on the thread's transaction, or on a connection of its own opened in `modo`.
template <class F>
auto conConexion(int modo, F&& f) {
  // With a transaction on the thread `modo` is ignored: reads run on its write connection and see
  // its uncommitted rows. Otherwise the connection closes when `f` returns, so `f` must give back
  // plain values and not a statement or column tied to it. fallo never returns, so the catch needs
  // no result.
  try {
    if (transaccionActual) return f(*transaccionActual);
    auto db = abrir(modo);
    return f(db);
  } catch (const SQLite::Exception& e) {
    fallo(e);
  }
}

// Runs `f` inside a transaction: the thread's, or one of its own committed at the end.
template <class F>
void enTransaccion(F&& f) {
  // Under an outer transaction `t` only joins, and its confirmar does nothing: the commit is left
  // to the outer one. If `f` throws, confirmar is never reached, and a transaction owned by `t` is
  // rolled back.
  TransaccionSqlite t;
  conConexion(SQLite::OPEN_READWRITE, [&](SQLite::Database& db) {
    f(db);
    return 0;
  });
  t.confirmar();
}

// Names cannot be bound as parameters, so they go into the SQL quoted, with inner quotes doubled:
// a"b becomes "a""b".
std::string identificador(const std::string& nombre) {
  std::string r = "\"";
  for (const char c : nombre) {
    if (c == '"') r += '"';
    r += c;
  }
  return r + "\"";
}

// A column named by a caller: only the class's own columns are accepted.
std::string columna(const Clase& clase, const Valor& nombre) {
  // The match with the declared columns is exact, letter case included, although SQLite itself
  // ignores ASCII case in column names.
  const std::string texto = nombre.esTexto() ? std::string(nombre.texto()) : nombre.esBytes() ? std::string(nombre.bytesCrudos()) : "";
  const auto& columnas = clase.columnasTabla();
  if (std::find(columnas.begin(), columnas.end(), texto) == columnas.end())
    throw ErrorComplemento("La tabla " + clase.nombreTabla() + " no tiene la columna " + comun::valorMostrado(nombre));
  return identificador(texto);
}

// `indice` counts from 1, as SQLite numbers its parameters. None is bound as NULL, and booleans go
// in as integers since SQLite has no boolean type. Kinds without a case here are refused by
// throwing, which inside a write also undoes it.
void enlazar(SQLite::Statement& q, int indice, const Valor& v) {
  switch (v.tipo()) {
    case Valor::Tipo::Nada: q.bind(indice); break;
    case Valor::Tipo::Booleano:
    case Valor::Tipo::Entero: q.bind(indice, static_cast<int64_t>(v.entero())); break;
    case Valor::Tipo::Flotante: q.bind(indice, v.numero()); break;
    case Valor::Tipo::Texto: q.bind(indice, v.texto()); break;
    case Valor::Tipo::Bytes: q.bind(indice, comun::deCodigo(v.bytesCrudos())); break;
    default:
      throw ErrorComplemento(comun::traducidoCon("No se puede guardar en la base de datos {}", {comun::claseMostrada(v)}));
  }
}

// In SQLite the type belongs to each stored value, not to the column, so one column can give an
// integer in one row and a text in the next. NULL matches none of the tests and becomes an empty
// Valor.
Valor leerColumna(const SQLite::Column& c) {
  if (c.isInteger()) return Valor(static_cast<long long>(c.getInt64()));
  if (c.isFloat()) return Valor(c.getDouble());
  if (c.isText()) return Valor(c.getString());
  if (c.isBlob()) return Valor::bytes(c.getString());
  return Valor();
}

// "WHERE a IS ? AND b IS ?" for the key map, with its values in order (IS: none matches none).
std::string condicion(const Clase& clase, const Diccionario& claves, std::vector<Valor>& valores) {
  // An empty map gives no WHERE at all, which means the whole table, so the update and the delete
  // refuse an empty condition before calling this. Values are appended to `valores`, after any
  // already there.
  std::string sql;
  for (const auto& [k, v] : claves) {
    sql += sql.empty() ? " WHERE " : " AND ";
    sql += columna(clase, k) + " IS ?";
    valores.push_back(v);
  }
  return sql;
}

}  // namespace

TransaccionSqlite::TransaccionSqlite() {
  // Joining leaves `propia_` null, which turns both confirmar and the destructor into no-ops for
  // this object.
  if (transaccionActual) return;
  // The unique_ptr holds the connection until BEGIN has succeeded. A constructor that throws never
  // runs its destructor, so a raw pointer would leak here.
  auto db = std::make_unique<SQLite::Database>(abrir(SQLite::OPEN_READWRITE));
  try {
    // IMMEDIATE takes the write lock now, not at the first write. A busy database is therefore
    // reported here, and no other connection can write between a later check and the write that
    // depends on it.
    db->exec("BEGIN IMMEDIATE");
  } catch (const SQLite::Exception& e) {
    fallo(e);
  }
  propia_ = db.release();
  transaccionActual = propia_;
}

TransaccionSqlite::~TransaccionSqlite() {
  if (!propia_) return;
  if (!confirmada_) {
    // An exception must not leave a destructor, so a failed ROLLBACK is swallowed.
    try {
      propia_->exec("ROLLBACK");
    } catch (const SQLite::Exception&) {
      // the connection's close rolls back what is left
    }
  }
  // Cleared before the delete, so that no later call on this thread finds a closed connection.
  transaccionActual = nullptr;
  delete propia_;
}

void TransaccionSqlite::confirmar() {
  // Call it as the last step: the connection stays the thread's current one until this object is
  // destroyed, but after COMMIT its transaction is over.
  if (!propia_ || confirmada_) return;
  try {
    propia_->exec("COMMIT");
  } catch (const SQLite::Exception& e) {
    fallo(e);
  }
  // Set only after COMMIT has succeeded; when it fails, the destructor still tries the ROLLBACK.
  confirmada_ = true;
}

bool existeTablaSqlite(const Clase& clase) {
  return conConexion(SQLite::OPEN_READONLY, [&](SQLite::Database& db) {
    // The type test leaves out views and indexes. This comparison is case-sensitive, while SQL
    // statements find a table whatever its ASCII case.
    SQLite::Statement q(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    q.bind(1, clase.nombreTabla());
    return q.executeStep();
  });
}

std::vector<std::string> columnasTablaSqlite(const Clase& clase) {
  return conConexion(SQLite::OPEN_READONLY, [&](SQLite::Database& db) {
    SQLite::Statement q(db, "SELECT name FROM pragma_table_info(?) ORDER BY cid");
    q.bind(1, clase.nombreTabla());
    std::vector<std::string> nombres;
    while (q.executeStep()) nombres.push_back(q.getColumn(0).getString());
    return nombres;
  });
}

std::vector<comun::Lista> leerTablaSqlite(const Clase& clase) {
  return conConexion(SQLite::OPEN_READONLY, [&](SQLite::Database& db) {
    SQLite::Statement q(db, "SELECT * FROM " + identificador(clase.nombreTabla()));
    std::vector<comun::Lista> filas;
    while (q.executeStep()) {
      comun::Lista fila;
      for (int i = 0; i < q.getColumnCount(); ++i) {
        const SQLite::Column c = q.getColumn(i);
        // `filas` grows only once a row is complete, so its size is the index of the row being
        // read, counted from 0: a bad third row is reported as fila 2. One bad text stops the
        // whole read.
        if (c.isText() && !comun::esUtf8Valido(c.getString()))
          throw ErrorComplemento("La tabla " + clase.nombreTabla() + ", fila " + std::to_string(filas.size()) +
                                 ", columna " + q.getColumnName(i) + ": el texto no es UTF-8");
        fila.push_back(leerColumna(c));
      }
      filas.push_back(std::move(fila));
    }
    return filas;
  });
}

bool existeInstanciaEnTablaSqlite(const Clase& clase, const std::optional<Diccionario>& diccionario,
                                  const std::optional<Diccionario>& diccAtributoABuscar) {
  // The key map wins over the column map. With neither there is no WHERE, and the question becomes
  // whether the table has any row. The conditional yields a temporary copy, which the const
  // reference keeps alive to the end of the function.
  const Diccionario& claves = diccAtributoABuscar ? *diccAtributoABuscar : diccionario ? *diccionario : Diccionario{};
  std::vector<Valor> valores;
  const std::string sql =
      "SELECT 1 FROM " + identificador(clase.nombreTabla()) + condicion(clase, claves, valores) + " LIMIT 1";
  return conConexion(SQLite::OPEN_READONLY, [&](SQLite::Database& db) {
    SQLite::Statement q(db, sql);
    for (std::size_t i = 0; i < valores.size(); ++i) enlazar(q, static_cast<int>(i + 1), valores[i]);
    return q.executeStep();
  });
}

void crearInstanciaEnTablaSqlite(const Clase& clase, const std::optional<Diccionario>& diccionario) {
  if (!diccionario || diccionario->vacio())
    throw ErrorComplemento("No hay columnas que guardar en la tabla " + clase.nombreTabla());
  // Names and marks grow together, one mark per column: keys a and b give ("a", "b") VALUES (?,
  // ?). The binding loop below walks the same map, so the values fall in the same order.
  std::string columnas, marcas;
  for (const auto& [k, v] : *diccionario) {
    columnas += (columnas.empty() ? "" : ", ") + columna(clase, k);
    marcas += marcas.empty() ? "?" : ", ?";
  }
  const std::string sql =
      "INSERT INTO " + identificador(clase.nombreTabla()) + " (" + columnas + ") VALUES (" + marcas + ")";
  enTransaccion([&](SQLite::Database& db) {
    SQLite::Statement q(db, sql);
    int i = 1;
    for (const auto& [k, v] : *diccionario) enlazar(q, i++, v);
    q.exec();
  });
}

void actualizarInstanciaEnTablaSqlite(const Clase& clase, const std::optional<Diccionario>& diccionario,
                                      const std::optional<Diccionario>& diccAtributoABuscar) {
  if (!diccionario || diccionario->vacio()) return;
  if (!diccAtributoABuscar || diccAtributoABuscar->vacio())
    throw ErrorComplemento("Falta la clave de las filas que actualizar en la tabla " + clase.nombreTabla());
  std::string asignaciones;
  std::vector<Valor> valores;
  for (const auto& [k, v] : *diccionario) {
    asignaciones += (asignaciones.empty() ? "" : ", ") + columna(clase, k) + " = ?";
    valores.push_back(v);
  }
  // `valores` already holds the SET values and condicion appends the key values, which is the
  // order of the marks in the text. With two columns and one key, the key is parameter 3. A key
  // that matches no row changes nothing and raises no error.
  const std::string sql = "UPDATE " + identificador(clase.nombreTabla()) + " SET " + asignaciones +
                          condicion(clase, *diccAtributoABuscar, valores);
  enTransaccion([&](SQLite::Database& db) {
    SQLite::Statement q(db, sql);
    for (std::size_t i = 0; i < valores.size(); ++i) enlazar(q, static_cast<int>(i + 1), valores[i]);
    q.exec();
  });
}

void borrarInstanciasEnTablaSqlite(const Clase& clase, const Diccionario& condicionDada) {
  Diccionario presentes;
  for (const auto& [k, v] : condicionDada) {
    columna(clase, k);  // an unknown column is refused even when its value is empty
    const bool vacio = v.esNada() || (v.esCadena() && v.tamano() == 0) || (v.esNumero() && v.numero() == 0.0);
    // A dropped entry widens the deletion: {a: 5, b: 0} runs as WHERE a IS 5 and removes those
    // rows whatever their b holds.
    if (!vacio) presentes.asignar(k, v);
  }
  // Without this stop the DELETE would have no WHERE and would empty the table.
  if (presentes.vacio())
    throw ErrorComplemento("No se borra ninguna fila de la tabla " + clase.nombreTabla() +
                           ": la condición no tiene ningún valor");
  std::vector<Valor> valores;
  const std::string sql = "DELETE FROM " + identificador(clase.nombreTabla()) + condicion(clase, presentes, valores);
  enTransaccion([&](SQLite::Database& db) {
    SQLite::Statement q(db, sql);
    for (std::size_t i = 0; i < valores.size(); ++i) enlazar(q, static_cast<int>(i + 1), valores[i]);
    q.exec();
  });
}

// The record's own forms.

bool Model::existeTablaSqlite() const { return modelosBase::existeTablaSqlite(claseModelo()); }

comun::Diccionario Model::diccionarioTablaSqlite() const {
  Diccionario d;
  // Each column is read from the record under the column's own name, so the names in columnasTabla
  // must be ones that valor accepts.
  for (const std::string& c : claseModelo().columnasTabla()) d.asignar(Valor(c), valor(c));
  return d;
}

// With no key, crearOActualizarInstanciaEnTablaSqlite called without maps throws instead of
// writing.
std::optional<comun::Diccionario> Model::claveTablaSqlite() const { return std::nullopt; }

bool Model::existeInstanciaEnTablaSqlite(const std::optional<Diccionario>& diccionario,
                                         const std::optional<Diccionario>& diccAtributoABuscar) const {
  return modelosBase::existeInstanciaEnTablaSqlite(claseModelo(), diccionario, diccAtributoABuscar);
}

void Model::crearInstanciaEnTablaSqlite(const std::optional<Diccionario>& diccionario,
                                        const std::optional<Diccionario>&) const {
  // The key map takes no part in an insert: key columns are stored only if the column map holds
  // them too.
  modelosBase::crearInstanciaEnTablaSqlite(claseModelo(), diccionario);
}

void Model::actualizarInstanciaEnTablaSqlite(const std::optional<Diccionario>& diccionario,
                                             const std::optional<Diccionario>& diccAtributoABuscar) const {
  // Without a column map the whole record is written, whereas the free function would write
  // nothing.
  modelosBase::actualizarInstanciaEnTablaSqlite(claseModelo(), diccionario ? diccionario : diccionarioTablaSqlite(),
                                                diccAtributoABuscar);
}

void Model::crearOActualizarInstanciaEnTablaSqlite(const ArgumentosTablaSqlite& argumentos) const {
  ArgumentosTablaSqlite a = argumentos;
  // The record's own maps are used only when both are missing; if either is given, the arguments
  // are taken as they are.
  if (!a.diccionario && !a.diccAtributoABuscar) {
    const auto clave = claveTablaSqlite();
    if (!clave) throw ErrorComplemento("La clase " + nombreClase() + " no escribe filas en su tabla");
    a = {diccionarioTablaSqlite(), *clave};
  }
  TransaccionSqlite t;  // the check and the write see the same rows
  // The calls below join `t`, so the inner write does not commit by itself; a failure before the
  // final confirmar leaves the table as it was.
  if (!existeInstanciaEnTablaSqlite(a.diccionario, a.diccAtributoABuscar))
    crearInstanciaEnTablaSqlite(a.diccionario, a.diccAtributoABuscar);
  else if (a.diccAtributoABuscar)
    actualizarInstanciaEnTablaSqlite(a.diccionario, a.diccAtributoABuscar);
  // Found by the column map alone: that row already holds every value.
  t.confirmar();
}

}  // namespace modelosBase
