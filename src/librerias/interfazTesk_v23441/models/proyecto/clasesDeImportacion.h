#pragma once
// The class of the model a host item is read into, as the project's import chooses it: what the check of
// a host building holds the item's texts to before anything is read.

#include "comun/Valor.h"

namespace modelosBase {
class Clase;
}

namespace interfazTesk {

// Of a host opaque-element array, by its kind, contact and mode; none when no class has them.
const modelosBase::Clase* claseDeCerramientoHost(const comun::Valor& array);

// Of a host opening object, by its host class and, of an estimated one, its frame share (a door is all
// frame); none for a host class of no opening.
const modelosBase::Clase* claseDeHuecoHost(const comun::Valor& objeto);

}  // namespace interfazTesk
