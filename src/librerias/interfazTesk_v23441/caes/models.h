#pragma once
// The CAE records: actions of measure sets, their owners and representatives, the eighteen sheet kinds
// with their documents and changed windows.

#include <memory>
#include <string_view>
#include <vector>

#include "modelosBase/Clase.h"

namespace interfazTesk::caes {

// Loads the interface model and declares every class of the module, once.
void cargar();
class Ficha;

// A new sheet of the named kind (Ficha::crear); ErrorComplemento for a name that is no sheet kind.
std::shared_ptr<Ficha> crearFicha(std::string_view clase);

// The module's classes in declaration order.
const std::vector<const modelosBase::Clase*>& clasesDelModulo();

}  // namespace interfazTesk::caes
