#pragma once
// What the catalogue records share over their SQLite tables: construction from one field map, the
// decimal reading of the host's numbers, and the whole-table read the loads check before they register
// anything.

#include <memory>
#include <string>
#include <vector>

#include "comun/Diccionario.h"
#include "comun/Valor.h"
#include "modelosBase/Model.h"

namespace interfazTesk::catalogo {

// Sets each field of the map on the record; a name that is no field of its class, or a number that is
// not finite, throws naming it (the range is the record's validation, as for any value set in code).
void asignarCampos(modelosBase::Model& registro, const comun::Diccionario& valores);

// A new registered record of T with the map's fields; a failing map leaves no record behind.
template <class T>
std::shared_ptr<T> construir(const comun::Diccionario& valores) {
  auto r = modelosBase::nuevo<T>();
  try {
    asignarCampos(*r, valores);
  } catch (...) {
    r->delete_();
    throw;
  }
  return r;
}

// A number, or a number text with "," or "." as decimal mark (a real number is read through its
// 12-significant-digit text), finite. Anything else throws naming `que`.
double lecturaDecimal(const comun::Valor& valor, const std::string& que);

// One column a load reads: its position in the row, its name in the table, whether it holds a number
// (a number text is read as decimal) or a text, and the number field whose declared range its numbers
// must keep: a field of `claseCampo`, by default the table's own class. A text column with a field keeps
// its text, which must spell a number in that range (a catalogue element's U and mass, kept as the
// host's texts, are held to a known element's).
struct ColumnaLeida {
  std::size_t posicion;
  const char* nombre;
  bool numero;
  const char* campo = nullptr;
  const modelosBase::Clase* claseCampo = nullptr;
};

// The rows of the class's table, each with the read columns converted, in table order. Throws the
// host's two messages when no path is set or the table is missing; a table without the read columns at
// their positions, or a value the column's kind cannot hold (a number that is not finite, or outside its
// field's range, included), throws naming the database file, table, row and column.
std::vector<comun::Lista> filasCatalogo(const modelosBase::Clase& clase, const std::vector<ColumnaLeida>& columnas);

}  // namespace interfazTesk::catalogo
