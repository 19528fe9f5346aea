#pragma once
// Reading and writing the host's positional records of the envelope: items by position with errors
// that name them, number texts, the host's code page at the boundary and the three truth rules of the
// host's flags.

#include <string>
#include <string_view>

#include "comun/Valor.h"
#include "tesk/filas/cerramiento.h"

namespace interfazTesk::intercambio {

// Item `indice` of a host list or tuple (negative counts from the end). A value that is no list, or a
// list too short, throws comun::ErrorComplemento naming `que` and the position. `que` is a Spanish
// source text (marked comun::_N where it is written), shown in the window's language.
const comun::Valor& item(const comun::Valor& lista, long indice, std::string_view que);
// A number or a number text read as the host runtime's float(); anything else throws naming `que`.
double numero(const comun::Valor& valor, std::string_view que);

// A host text in the model's form: a byte text decoded strictly from cp1252 (an undefined byte throws
// naming `que`); any other value unchanged.
comun::Valor unicode(const comun::Valor& valor, std::string_view que);
// A model text in the host's code page cp1252 as a byte text; a character cp1252 lacks throws naming
// `que`. A byte text passes unchanged.
comun::Valor cp1252(const comun::Valor& texto, std::string_view que);

// The value, or the empty text when it is none.
comun::Valor oVacio(const comun::Valor& valor);
// "%s" of a number; the empty text when the value is none (or no number).
comun::Valor textoOVacio(const comun::Valor& valor);
// "%0.2f" of a number; a value that is no number throws naming `que`.
comun::Valor dosDecimales(const comun::Valor& valor, std::string_view que);

// Known-values flag: a true boolean, a non-empty text or a non-zero number.
bool verdaderoEnHost(const comun::Valor& valor);
// Only the boolean true.
bool esBooleanoVerdadero(const comun::Valor& valor);
// Nothing to read: the empty text (either kind), none, or the number 0.
bool vacioEnHost(const comun::Valor& valor);

// Shorthands of the families' readers: item of the array, the concrete-data list at `indice` of the
// array, and position `i` of that list as it comes (byte texts decoded) or as a number.
const comun::Valor& delArray(const comun::Valor& array, long indice);
const comun::Valor& datosConcretos(const comun::Valor& array, long indice = tesk::filas::Cerramiento::kDatosConcretos);
comun::Valor posicion(const comun::Valor& lista, long i);
double posicionNumero(const comun::Valor& lista, long i);
// Sets item `indice` of an array built by an export.
void poner(comun::Valor& array, long indice, comun::Valor valor);

// Neither none nor an empty list: an argument that replaces the stored host record.
bool esArgumentoDatos(const comun::Valor& valor);

}  // namespace interfazTesk::intercambio
