#pragma once
// Texts inside the rich-text mark-up that the report and the justification texts share.

#include <string>
#include <string_view>

namespace comun {

// `texto` as mark-up that shows it unchanged ("&", "<" and ">" escaped).
std::string escaparMarcas(std::string_view texto);

}  // namespace comun
