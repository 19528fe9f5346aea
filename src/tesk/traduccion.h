#pragma once
// The host's translation function, which the host publishes under the global name `_`.

#include <string>
#include <string_view>

namespace tesk {

// The host runs in Spanish, the language of its source texts: every text comes back unchanged.
std::string traducir(std::string_view texto);

}  // namespace tesk
