#pragma once
// JSON text of a value in the form the CAE server reads: four-space indentation, one item per line,
// "," after every item but the last and ": " after a key; characters outside ASCII as \uXXXX escapes
// (surrogate pairs beyond the basic plane); integers as integers and floats in their shortest
// round-trip form; "{}" and "[]" for empty containers.

#include <string>

#include "comun/Valor.h"

namespace interfazTesk::caes {

// None, truth values, numbers, Unicode texts, lists, tuples and dicts with text keys. Anything else, or
// a float that is not finite, throws ErrorComplemento naming the key that holds it.
std::string textoJson(const comun::Valor& valor);

}  // namespace interfazTesk::caes
