#pragma once
// Copies of installations for installations measures: one installation with the same values, zone
// shared, and the generator's storage tank copied with it.

#include <memory>

#include "librerias/interfazTesk_v23441/models/instalaciones/Instalacion.h"
#include "modelosBase/Manager.h"

namespace interfazTesk {

// A new registered installation of the same class and values (the plain attributes the class declares
// included), with the fields in `campos` set as given; a generator's tank is copied and tied to the copy.
std::shared_ptr<Instalacion> copiaDeInstalacion(const Instalacion& original, const modelosBase::Criterios& campos);

// The same copy detached (Model::copiaAislada), for comparisons: it keeps the original's owner links,
// so it writes the same host array, but no registry and no owner lists it. Its tank lives with it.
std::shared_ptr<Instalacion> copiaDeComparacion(const Instalacion& original);

}  // namespace interfazTesk
