#pragma once
// The catalogue records' SQLite tables: one row per record, columns named by the class's column map.
// Values are always bound as parameters; column names must be among the class's declared columns.
// The file is never created; a busy database is waited for a moment, then reported as locked. Every
// failure is an ErrorComplemento naming the file.

#include <optional>
#include <string>
#include <vector>

#include "comun/Diccionario.h"
#include "comun/Valor.h"

namespace SQLite {
class Database;
}

namespace modelosBase {

class Clase;

// Path of the database file; none until a caller sets it.
std::optional<std::string>& rutaBaseDatos();

// A write transaction (BEGIN IMMEDIATE) on the database: the services called on this thread while it
// lives use its connection. It commits on confirmar() and rolls back when destroyed unconfirmed. A
// transaction begun while another lives on the thread joins it.
class TransaccionSqlite {
public:
  TransaccionSqlite();
  ~TransaccionSqlite();
  TransaccionSqlite(const TransaccionSqlite&) = delete;
  TransaccionSqlite& operator=(const TransaccionSqlite&) = delete;
  void confirmar();

private:
  SQLite::Database* propia_ = nullptr;  // null when joining an outer transaction
  bool confirmada_ = false;
};

bool existeTablaSqlite(const Clase& clase);
// The table's column names in order; empty when the table does not exist.
std::vector<std::string> columnasTablaSqlite(const Clase& clase);
// Every row of the class's table, each a list of its column values in the table's column order
// (a blob as a byte text). A text that is not UTF-8 throws naming table, row and column.
std::vector<comun::Lista> leerTablaSqlite(const Clase& clase);
// `diccionario`: column → value; `diccAtributoABuscar`: key column → value. Without a key map the
// column map serves as the key.
bool existeInstanciaEnTablaSqlite(const Clase& clase, const std::optional<comun::Diccionario>& diccionario,
                                  const std::optional<comun::Diccionario>& diccAtributoABuscar);
void crearInstanciaEnTablaSqlite(const Clase& clase, const std::optional<comun::Diccionario>& diccionario);
// Writes the column map into the rows the key map names; without a column map nothing is written,
// without a key map it refuses (it would write every row).
void actualizarInstanciaEnTablaSqlite(const Clase& clase, const std::optional<comun::Diccionario>& diccionario,
                                      const std::optional<comun::Diccionario>& diccAtributoABuscar);
// Deletes every row whose columns hold the condition's values. Entries without a value (none, the
// empty text, 0, false) are left out; a condition left empty throws before any SQL is run.
void borrarInstanciasEnTablaSqlite(const Clase& clase, const comun::Diccionario& condicion);

}  // namespace modelosBase
