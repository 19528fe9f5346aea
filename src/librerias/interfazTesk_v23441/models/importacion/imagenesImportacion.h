#pragma once
// Pictures named by an imported document, read only from inside their folder.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace interfazTesk::importacion {

inline constexpr std::size_t kMaximoBytesImagen = std::size_t{16} << 20;

// The Base64 text of the picture `nombre` in `carpeta`. None when `carpeta` is empty or names no
// folder. Throws ErrorComplemento when `nombre` is absolute, holds "..", leads (through a symbolic
// link or otherwise) outside the folder, is not a regular file, is larger than the limit or is not a
// PNG or JPEG picture.
std::optional<std::string> imagenEnCarpeta(const std::filesystem::path& carpeta, const std::string& nombre);

}  // namespace interfazTesk::importacion
