#pragma once
// Names of the members that the saved-state restore may write on objects of a class.

#include <functional>
#include <set>
#include <string>

namespace externos {

using Restaurables = std::set<std::string, std::less<>>;

}  // namespace externos
