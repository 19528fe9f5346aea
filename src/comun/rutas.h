#pragma once
// File paths as values and in messages. Paths are bytes on this platform: a name that is not UTF-8
// (a Latin-1 "é") is still a name the user may open.

#include <filesystem>
#include <string>

#include "comun/Valor.h"

namespace comun {

// A path as a value: its Unicode text when its bytes are UTF-8, otherwise a byte text holding the
// bytes unchanged, so that the path opens again as given.
Valor valorDeRuta(const std::filesystem::path& ruta);
// The path a value names: a Unicode text's UTF-8 bytes, a byte text's bytes as they are; any other
// value names no path (empty).
std::filesystem::path rutaDeValor(const Valor& v);
// A path for messages: its UTF-8 as it is, every byte that is not UTF-8 as \xNN.
std::string rutaParaMostrar(const std::filesystem::path& ruta);

}  // namespace comun
