#pragma once
// The catalogue records' SQLite tables: one row per record, columns named by the class's column map.
// Values are always bound as parameters; column names must be among the class's declared columns.

#include <optional>
#include <string>
#include <vector>

#include "comun/Diccionario.h"
#include "comun/Valor.h"

namespace modelosBase {

class Clase;

// Path of the database file; none until a caller sets it.
std::optional<std::string>& rutaBaseDatos();

bool existeTablaSqlite(const Clase& clase);
// Every row of the class's table, each a list of its column values in the table's column order.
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

}  // namespace modelosBase
