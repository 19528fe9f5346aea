#pragma once
// Files the add-on writes for the user: whole-file replacement and private folders.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comun/ErrorComplemento.h"

namespace comun {

// A failed whole-file write: the target and what went wrong ("no se puede escribir (…)").
class ErrorEscrituraArchivo : public ErrorComplemento {
public:
  ErrorEscrituraArchivo(const std::filesystem::path& ruta, const std::string& detalle)
      : ErrorComplemento("No se puede guardar «" + ruta.string() + "»: " + detalle), detalle_(detalle) {}
  const std::string& detalle() const { return detalle_; }

private:
  std::string detalle_;
};

// The folder a file path lies in: its parent, or "." for a bare file name (whose parent path is empty).
std::filesystem::path carpetaDe(const std::filesystem::path& archivo);

// Writes `datos` to a temporary file beside `destino` and renames it over `destino`, so the target
// is either the old file or the whole new one, flushed to disk. A missing folder or any write failure
// throws ErrorEscrituraArchivo, and leaves no temporary file behind.
void escribeArchivoAtomico(const std::filesystem::path& destino, std::string_view datos);

// A file's content handed piece by piece to `escribe`, which writes each piece before it returns. What
// the content's maker throws stops the save as a write failure does.
using Volcado = std::function<void(const std::function<void(std::string_view)>& escribe)>;

// The same replacement, the content streamed into the temporary file as it is made.
void escribeArchivoAtomico(const std::filesystem::path& destino, const Volcado& volcado);

// Several files in one step: every temporary file is written and flushed first, then each is renamed
// over its target in the order given. A failure before the renames leaves every target as it was.
void escribeArchivosAtomicos(const std::vector<std::pair<std::filesystem::path, std::string>>& archivos);
void escribeArchivosAtomicos(const std::vector<std::pair<std::filesystem::path, Volcado>>& archivos);

// Whether `nombre` names a file inside its folder: not empty, no separator or NUL, not "." or "..",
// valid UTF-8.
bool esNombreArchivoPlano(std::string_view nombre);

// Whether `carpeta` is a real directory (not a link) of this user that nobody else may write. With
// `crear`, a missing folder is made (mode 0700, missing parents as usual) first.
bool carpetaPropia(const std::filesystem::path& carpeta, bool crear);

}  // namespace comun
