#pragma once
// The objects of the module's registries, for the operations that undo what a run made and the walks
// that check them.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "modelosBase/Model.h"

namespace interfazTesk {

// Every object of the module's registries, each once; with `desde`, those made since the object of that
// identifier (that one included).
std::vector<std::shared_ptr<modelosBase::Model>> objetosRegistrados(
    std::int64_t desde = std::numeric_limits<std::int64_t>::min());
// Deletes every registered object made since the object of identifier `marca` (that one included).
void borrarCreadosDesde(std::int64_t marca);
// Deletes `raices` and every registered object that reaches one of them through its relations (a
// project excepted): what an import replaces, with what hangs from it.
void borrarConDescendientes(std::vector<std::shared_ptr<modelosBase::Model>> raices);
// "{object}, {field}: {value} {reason}" for every number of the registered objects' fields that is not
// finite or lies outside its field's declared range: the walk the tests and fuzz targets run after an
// import.
std::vector<std::string> numerosNoValidosRegistrados();

}  // namespace interfazTesk
