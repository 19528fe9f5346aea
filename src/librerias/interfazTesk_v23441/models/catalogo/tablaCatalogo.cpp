/*
 * Gives the catalogue classes their common way in: filling an object from a map, reading a decimal
 * and reading a whole table. filasCatalogo checks the table's layout, then each requested value,
 * and returns only when the last row has passed, so callers can create objects without meeting a
 * bad row halfway. Errors name the place where the value stood.
 */
#include "librerias/interfazTesk_v23441/models/catalogo/tablaCatalogo.h"

#include <cmath>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "modelosBase/comprobacionCampos.h"
#include "modelosBase/tablaSqlite.h"

namespace interfazTesk::catalogo {

using comun::ErrorComplemento;
using comun::Valor;

void asignarCampos(modelosBase::Model& registro, const comun::Diccionario& valores) {
  for (const auto& [nombre, valor] : valores) {
    // A key that is no string becomes an empty name and is refused like an unknown field.
    const std::string campo = nombre.esCadena() ? nombre.str() : std::string();
    if (campo.empty() || !registro.claseModelo().buscarCampo(campo))
      throw ErrorComplemento(
          comun::traducidoCon("{}: no tiene el campo {}", {nombreMostrado(registro), comun::valorMostrado(nombre)}));
    registro.asignar(campo, valor);
  }
  // Runs after the loop so that it sees the object with all the map's values in place.
  modelosBase::compruebaNumerosFinitos(registro);
}

// Brings texts, bytes and numbers to one text form and parses that, so a single reader decides
// what counts as a finite number. Any other kind of value throws, with the caller's description in
// front.
double lecturaDecimal(const Valor& valor, const std::string& que) {
  std::string texto;
  if (valor.esTexto()) texto = valor.texto();
  else if (valor.esBytes()) texto = valor.bytesCrudos();
  else if (valor.esFlotante()) texto = comun::formato::textoFlotante(valor.numero());
  else if (valor.esEnteroOFlotante()) texto = valor.str();
  else
    throw ErrorComplemento(que + ": " + comun::motivoNoNumero(valor));
  if (const auto x = comun::formato::leerNumeroFinito(texto)) return *x;
  throw ErrorComplemento(que + ": " + comun::motivoNoNumero(valor));
}

std::vector<comun::Lista> filasCatalogo(const modelosBase::Clase& clase, const std::vector<ColumnaLeida>& columnas) {
  if (!modelosBase::rutaBaseDatos()) throw ErrorComplemento("No se ha indicado la ruta a la base de datos.");
  if (!modelosBase::existeTablaSqlite(clase))
    throw ErrorComplemento("No existe la tabla en la base de datos: " + clase.nombreTabla() + " en «" +
                           *modelosBase::rutaBaseDatos() + "»");
  const std::string tabla = clase.nombreTabla();
  const auto nombres = modelosBase::columnasTablaSqlite(clase);
  // Rows are read by index, so each name must stand at its exact position; a table with the right
  // columns in another order is refused.
  for (const ColumnaLeida& c : columnas)
    if (c.posicion >= nombres.size() || nombres[c.posicion] != c.nombre)
      throw ErrorComplemento("La tabla " + tabla + " no tiene la columna " + c.nombre + " en la posición " +
                             std::to_string(c.posicion));
  std::vector<comun::Lista> filas;
  const std::string archivo = *modelosBase::rutaBaseDatos();
  for (const comun::Lista& fila : modelosBase::leerTablaSqlite(clase)) {
    // The rows accepted so far give the row number, which therefore starts at 0: the third row is
    // reported as "fila 2".
    const std::string donde =
        "«" + archivo + "»: La tabla " + tabla + ", fila " + std::to_string(filas.size()) + ", columna ";
    // As wide as the table's row, so callers index by table position; columns not requested stay
    // empty.
    comun::Lista leida(fila.size());
    for (const ColumnaLeida& c : columnas) {
      if (c.posicion >= fila.size()) throw ErrorComplemento(donde + c.nombre + ": la fila es corta");
      const Valor& v = fila[c.posicion];
      if (v.esBytes()) throw ErrorComplemento(donde + c.nombre + ": un dato binario no es un valor del campo");
      if (v.esFlotante() && !std::isfinite(v.numero()))
        throw ErrorComplemento(donde + c.nombre + ": " + comun::motivoNoNumero(v));
      // Only texts in number columns are converted: "0,04" becomes 0.04. Other values stay as the
      // table holds them, nulls included.
      leida[c.posicion] = c.numero && v.esTexto() ? Valor(lecturaDecimal(v, donde + c.nombre)) : v;
      const Valor& l = leida[c.posicion];
      // A column without a field has no limits to test, and a null has no number to test.
      if (!c.campo || l.esNada()) continue;
      const double x = l.esEnteroOFlotante() ? l.numero() : lecturaDecimal(l, donde + c.nombre);
      // Called only for its check; the result is dropped and the row keeps the value from above.
      // The limits come from the column's own class if it names one, otherwise from the table's
      // class.
      modelosBase::numeroParaCampoDeClase(donde + c.nombre, c.claseCampo ? *c.claseCampo : clase, c.campo, x);
    }
    filas.push_back(std::move(leida));
  }
  return filas;
}

}  // namespace interfazTesk::catalogo
