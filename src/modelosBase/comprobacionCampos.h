#pragma once
// Checks of field values: the numbers a model object keeps are finite, not subnormal, and inside the
// range their field declares; and the name errors give an object.

#include <string>
#include <string_view>
#include <vector>

namespace modelosBase {

class Clase;
class Model;

// "{class} {id}" and, when the object has a text field "nombre", « and its name »: how errors name an object.
std::string nombreObjeto(const Model& objeto);

// `x` as the new value of the Float field `campo` of `objeto`: finite and inside the range the field
// declares (min, exclusive min and max as this object sees them). Otherwise throws
// comun::ErrorComplemento naming the object, the field and the value; nothing is stored here.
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
