#pragma once
// Checks of field values: the numbers a model object keeps are finite, not subnormal, and inside the
// range their field declares; and the name errors give an object.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/Valor.h"

namespace modelosBase {

class Clase;
class Model;

// "{class} {id}" and, when the object has a text field "nombre", « and its name »: how errors name an object.
std::string nombreObjeto(const Model& objeto);

// The error `mensaje` of an operation on `objeto`, led by the object's name and followed by the fields
// the object's own validation refuses, the data the operation most likely missed: "{object}: {message}
// (datos que faltan o no valen: {field} «{label}», …)". A message that already names the object is
// left as it is.
comun::ErrorComplemento errorDeObjeto(const Model& objeto, const std::string& mensaje);

// Runs `f` on behalf of `objeto`: an ErrorComplemento it throws (a host table's, a value of the wrong
// kind) comes out through errorDeObjeto, so that an error met deep in a walk over many objects names
// the one at fault and its fields. The one place an operation on an object adds that context.
template <class F>
decltype(auto) enNombreDe(const Model& objeto, F&& f) {
  try {
    return f();
  } catch (const comun::ErrorComplemento& e) {
    throw errorDeObjeto(objeto, e.what());
  }
}

// The finite number the field `campo` of `objeto` holds (`valor`, its value), read for a calculation:
// anything else (no value, a text, a number that is not finite) throws errorDeObjeto with "{field}
// «{label}» no es un número: {value}".
double numeroDeCampo(const Model& objeto, std::string_view campo, const comun::Valor& valor);

// Why a number cannot be a value of a number field: which rule it breaks and the bound broken. A
// subnormal number (not zero, below 2.2e-308 in magnitude) is the trace of an underflow or of damaged
// data, never a measure of a building, whatever the range.
struct Rechazo {
  enum class Motivo { NoFinito, Subnormal, NoEntero, Menor, NoMayor, Mayor };
  Motivo motivo;
  double limite = 0.0;  // the minimum, exclusive minimum or maximum (Menor, NoMayor, Mayor)
};

// Why `x` cannot be a value of the Float field `campo` of `objeto`: not finite, a fraction in a field
// of whole numbers, or outside the range the field declares (min, exclusive min and max as this
// object sees them); nothing when it can.
std::optional<Rechazo> rechazoParaCampo(Model& objeto, std::string_view campo, double x);
// The same with the range the class declares.
std::optional<Rechazo> rechazoParaCampoDeClase(const Clase& clase, std::string_view campo, double x);

// `x` as the new value of the Float field `campo` of `objeto`, when rechazoParaCampo finds nothing
// against it. Otherwise throws comun::ErrorComplemento naming the object, the field and the value;
// nothing is stored here.
double numeroParaCampo(Model& objeto, std::string_view campo, double x);

// The same for a value that `quien` holds until it becomes a value of the Float field `campo` of `clase`
// (an attribute that a later step writes into that field): the range is the one the class declares,
// and the error names `quien`.
double numeroParaCampoDeClase(const std::string& quien, const Clase& clase, std::string_view campo, double x);

// "{field}: {value} {reason}" for every number of the declared fields of `objeto` that is not finite
// (lists and tuples walked) or, held by a number field, lies outside the range its class declares. The
// walk of what a reader of outside data made, before it is kept.
std::vector<std::string> numerosNoValidos(const Model& objeto);
// Throws comun::ErrorComplemento naming the object and the first fault numerosNoValidos finds.
void compruebaNumeros(const Model& objeto);
// The same for numbers that are not finite only: what a constructor from a field map checks (the range
// is the validation's, as for any value set in code).
void compruebaNumerosFinitos(const Model& objeto);

}  // namespace modelosBase
