#pragma once
// The CAE records: actions of measure sets, their owners and representatives, the eighteen sheet kinds
// with their documents and changed windows.

#include <vector>

#include "modelosBase/Clase.h"

namespace interfazTesk::caes {

// Loads the interface model and declares every class of the module, once.
void cargar();
// The module's classes in declaration order.
const std::vector<const modelosBase::Clase*>& clasesDelModulo();

}  // namespace interfazTesk::caes
