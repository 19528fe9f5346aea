#pragma once
// How the messages of the model base name an object of the interface model: as a window shows it.

#include <string>
#include <string_view>

namespace modelosBase {
class Model;
}

namespace interfazTesk {

// "<kind> «<name>»" in the window's language ("Hueco «Ventanas salón»", "Window «Ventanas salón»"): the
// kind of the element the host shows (an estimated or known façade is a façade), the name when it has
// one; a class of another module by its class name. What cargar() hands to modelosBase::nombreObjeto.
std::string nombreMostrado(const modelosBase::Model& objeto);

// "<object as shown>, <label of its field `campo` as the window shows it>: <motivo>", the field's name
// only for one the class does not declare: a refusal of a field of `objeto` as a person reads it.
std::string lineaRechazoCampo(const modelosBase::Model& objeto, std::string_view campo, const std::string& motivo);

}  // namespace interfazTesk
