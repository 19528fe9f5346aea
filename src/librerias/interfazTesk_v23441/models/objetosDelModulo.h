#pragma once
// The objects of the module's registries, for the operations that undo what a run made.

#include <cstdint>
#include <memory>
#include <vector>

#include "modelosBase/Model.h"

namespace interfazTesk {

// Every object of the module's registries, each once.
std::vector<std::shared_ptr<modelosBase::Model>> objetosRegistrados();
// Deletes every registered object made since the object of identifier `marca` (that one included).
void borrarCreadosDesde(std::int64_t marca);

}  // namespace interfazTesk
