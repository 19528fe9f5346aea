#pragma once
// The host's translation function `_`, which the host puts in every module it loads. The host keeps
// its interface texts in Spanish and the simulator ships no catalogue of its own, so a text comes back
// as it is given.

#include <string>
#include <string_view>

namespace tesk {

std::string traducir(std::string_view texto);

}  // namespace tesk
