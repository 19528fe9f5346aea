#include "modelosBase/tablaSqlite.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>

#include "comun/codificacion.h"
#include "modelosBase/Model.h"

namespace modelosBase {

using comun::Diccionario;
using comun::ErrorComplemento;
using comun::Valor;

std::optional<std::string>& rutaBaseDatos() {
  static std::optional<std::string> ruta;
  return ruta;
}

namespace {

SQLite::Database abrir(int modo) {
  const auto& ruta = rutaBaseDatos();
  if (!ruta) throw ErrorComplemento("No se ha indicado la base de datos de materiales");
  try {
    return SQLite::Database(*ruta, modo);
  } catch (const SQLite::Exception& e) {
    throw ErrorComplemento("No se puede abrir la base de datos " + *ruta + ": " + e.what());
  }
}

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
  const std::string texto = nombre.esTexto() ? nombre.texto() : nombre.esBytes() ? nombre.bytesCrudos() : "";
  const auto& columnas = clase.columnasTabla();
  if (std::find(columnas.begin(), columnas.end(), texto) == columnas.end())
    throw ErrorComplemento("La tabla " + clase.nombreTabla() + " no tiene la columna " + nombre.repr());
  return identificador(texto);
}

void enlazar(SQLite::Statement& q, int indice, const Valor& v) {
  switch (v.tipo()) {
    case Valor::Tipo::Nada: q.bind(indice); break;
    case Valor::Tipo::Booleano:
    case Valor::Tipo::Entero: q.bind(indice, static_cast<int64_t>(v.entero())); break;
    case Valor::Tipo::Flotante: q.bind(indice, v.numero()); break;
    case Valor::Tipo::Texto: q.bind(indice, v.texto()); break;
    case Valor::Tipo::Bytes: q.bind(indice, comun::deCodigo(v.bytesCrudos())); break;
    default: throw ErrorComplemento("No se puede guardar en la base de datos el valor " + v.repr());
  }
}

Valor leerColumna(const SQLite::Column& c) {
  if (c.isInteger()) return Valor(static_cast<long long>(c.getInt64()));
  if (c.isFloat()) return Valor(c.getDouble());
  if (c.isText()) return Valor(c.getString());
  if (c.isBlob()) return Valor::bytes(c.getString());
  return Valor();
}

// "WHERE a = ? AND b = ?" for the key map, with its values in order.
std::string condicion(const Clase& clase, const Diccionario& claves, std::vector<Valor>& valores) {
  std::string sql;
  for (const auto& [k, v] : claves) {
    sql += sql.empty() ? " WHERE " : " AND ";
    sql += columna(clase, k) + " = ?";
    valores.push_back(v);
  }
  return sql;
}

}  // namespace

bool existeTablaSqlite(const Clase& clase) {
  auto db = abrir(SQLite::OPEN_READONLY);
  SQLite::Statement q(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
  q.bind(1, clase.nombreTabla());
  return q.executeStep();
}

std::vector<comun::Lista> leerTablaSqlite(const Clase& clase) {
  auto db = abrir(SQLite::OPEN_READONLY);
  SQLite::Statement q(db, "SELECT * FROM " + identificador(clase.nombreTabla()));
  std::vector<comun::Lista> filas;
  while (q.executeStep()) {
    comun::Lista fila;
    for (int i = 0; i < q.getColumnCount(); ++i) fila.push_back(leerColumna(q.getColumn(i)));
    filas.push_back(std::move(fila));
  }
  return filas;
}

bool existeInstanciaEnTablaSqlite(const Clase& clase, const std::optional<Diccionario>& diccionario,
                                  const std::optional<Diccionario>& diccAtributoABuscar) {
  const Diccionario& claves = diccAtributoABuscar ? *diccAtributoABuscar : diccionario ? *diccionario : Diccionario{};
  std::vector<Valor> valores;
  const std::string sql =
      "SELECT 1 FROM " + identificador(clase.nombreTabla()) + condicion(clase, claves, valores) + " LIMIT 1";
  auto db = abrir(SQLite::OPEN_READONLY);
  SQLite::Statement q(db, sql);
  for (std::size_t i = 0; i < valores.size(); ++i) enlazar(q, static_cast<int>(i + 1), valores[i]);
  return q.executeStep();
}

void crearInstanciaEnTablaSqlite(const Clase& clase, const std::optional<Diccionario>& diccionario) {
  if (!diccionario || diccionario->vacio())
    throw ErrorComplemento("No hay columnas que guardar en la tabla " + clase.nombreTabla());
  std::string columnas, marcas;
  for (const auto& [k, v] : *diccionario) {
    columnas += (columnas.empty() ? "" : ", ") + columna(clase, k);
    marcas += marcas.empty() ? "?" : ", ?";
  }
  auto db = abrir(SQLite::OPEN_READWRITE);
  SQLite::Statement q(db, "INSERT INTO " + identificador(clase.nombreTabla()) + " (" + columnas + ") VALUES (" +
                              marcas + ")");
  int i = 1;
  for (const auto& [k, v] : *diccionario) enlazar(q, i++, v);
  q.exec();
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
  const std::string sql = "UPDATE " + identificador(clase.nombreTabla()) + " SET " + asignaciones +
                          condicion(clase, *diccAtributoABuscar, valores);
  auto db = abrir(SQLite::OPEN_READWRITE);
  SQLite::Statement q(db, sql);
  for (std::size_t i = 0; i < valores.size(); ++i) enlazar(q, static_cast<int>(i + 1), valores[i]);
  q.exec();
}

// The record's own forms.

bool Model::existeTablaSqlite() const { return modelosBase::existeTablaSqlite(claseModelo()); }

bool Model::existeInstanciaEnTablaSqlite(const std::optional<Diccionario>& diccionario,
                                         const std::optional<Diccionario>& diccAtributoABuscar) const {
  return modelosBase::existeInstanciaEnTablaSqlite(claseModelo(), diccionario, diccAtributoABuscar);
}

void Model::crearInstanciaEnTablaSqlite(const std::optional<Diccionario>& diccionario,
                                        const std::optional<Diccionario>&) const {
  modelosBase::crearInstanciaEnTablaSqlite(claseModelo(), diccionario);
}

void Model::actualizarInstanciaEnTablaSqlite(const std::optional<Diccionario>& diccionario,
                                             const std::optional<Diccionario>& diccAtributoABuscar) const {
  modelosBase::actualizarInstanciaEnTablaSqlite(claseModelo(), diccionario, diccAtributoABuscar);
}

}  // namespace modelosBase
