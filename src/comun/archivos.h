#pragma once
// Files the add-on writes for the user: whole-file replacement and private folders.

#include <filesystem>
#include <string_view>

namespace comun {

// Writes `datos` to a temporary file beside `destino` and renames it over `destino`, so the target
// is either the old file or the whole new one. A missing folder or any write failure throws
// ErrorComplemento naming the path, and leaves no temporary file behind.
void escribeArchivoAtomico(const std::filesystem::path& destino, std::string_view datos);

// Whether `carpeta` is a real directory (not a link) of this user that nobody else may write. With
// `crear`, a missing folder is made (mode 0700, missing parents as usual) first.
bool carpetaPropia(const std::filesystem::path& carpeta, bool crear);

}  // namespace comun
