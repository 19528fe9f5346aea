#pragma once
// Checks of field values: the numbers a model object keeps are finite, and inside the range a field
// declares when a reader of outside data stores them; and the name errors give an object.

#include <string>
#include <string_view>
#include <vector>

namespace modelosBase {

class Model;

// "{class} {id}" and, when the object has a text field "nombre", « and its name »: how errors name an object.
std::string nombreObjeto(const Model& objeto);

// `x` as the new value of the Float field `campo` of `objeto`: finite and inside the range the field
// declares (min, exclusive min and max as this object sees them). Otherwise throws
// comun::ErrorComplemento naming the object, the field and the value; nothing is stored here.
double numeroParaCampo(Model& objeto, std::string_view campo, double x);

// "{field}: {value}" for every number that is not finite in the declared fields of `objeto` (lists and
// tuples walked).
std::vector<std::string> numerosNoFinitos(const Model& objeto);
// Throws comun::ErrorComplemento naming the object and the first field numerosNoFinitos finds.
void compruebaNumerosFinitos(const Model& objeto);

}  // namespace modelosBase
