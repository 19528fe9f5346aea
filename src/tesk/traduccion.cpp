/*
 * Gives each text back as an owned copy, unchanged.
 */
#include "tesk/traduccion.h"

namespace tesk {

std::string traducir(std::string_view texto) { return std::string(texto); }

}  // namespace tesk
