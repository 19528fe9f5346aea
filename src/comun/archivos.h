#pragma once
// Files the add-on writes for the user: whole-file replacement and private folders.

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/rutas.h"
#include "comun/traduccion.h"

namespace comun {

// A failed whole-file write: the target and what went wrong ("no se puede escribir (…)"), in the
// window's language (comun/traduccion).
class ErrorEscrituraArchivo : public ErrorComplemento {
public:
  ErrorEscrituraArchivo(const std::filesystem::path& ruta, const std::string& detalle)
      : ErrorComplemento(traducido("No se puede guardar") + " «" + rutaParaMostrar(ruta) + "»: " + detalle),
        detalle_(detalle) {}
  const std::string& detalle() const { return detalle_; }

private:
  std::string detalle_;
};

// The folder a file path lies in: its parent, or "." for a bare file name (whose parent path is empty).
std::filesystem::path carpetaDe(const std::filesystem::path& archivo);

// The longest file name `carpeta` takes, in bytes: the file system's limit there (of the nearest
// folder above that exists, when it does not yet), or 255 when the system names none.
std::size_t bytesNombreMaximo(const std::filesystem::path& carpeta);

// A text made fit to be a file name or part of one: every control character (below 0x20, and DEL)
// and every character a file system reserves (/ \ : * ? " < > |) becomes "_", and the text is cut
// between two characters (inicioQueCabe) to at most `bytes` bytes.
std::string nombreSeguro(std::string_view texto, std::size_t bytes = std::string_view::npos);

// A file name the program derives (from a building or project name) for a file of `carpeta`:
// `prefijo + base + sufijo`, `base` cut between two characters (inicioQueCabe) so that the whole fits
// the folder's limit in bytes; the prefix and suffix are kept. Throws ErrorComplemento when they
// alone do not fit.
std::string nombreQueCabe(const std::filesystem::path& carpeta, std::string_view base, std::string_view sufijo,
                          std::string_view prefijo = {});

// The file a save of `destino` writes: `destino`, or the end of its chain of symbolic links. Throws
// ErrorEscrituraArchivo, naming what it is, when that is there and is not a regular file (a folder, a
// device, a pipe, a socket), or when its name does not fit its folder. For a file written in place
// (the materials database), the same check as a whole-file save's.
std::filesystem::path destinoDeGuardado(const std::filesystem::path& destino);

// A kind of file a command writes: its name for messages, marked for translation ("una imagen PNG"),
// and the test that tells a file of that kind from any other by what it holds.
struct ClaseArchivo {
  const char* nombre;
  std::function<bool(const std::filesystem::path&)> es;
};
// The kind of the files that start with one of `firmas` (a picture format's signature, say).
ClaseArchivo claseConFirma(const char* nombre, std::vector<std::string_view> firmas);

// A command replaces only a file of its own kind, never one it did not write: a regular file already
// at `destino` (itself or at the end of its links) that is not of `clase` throws ErrorComplemento
// naming the file and the kind. What the save refuses in any case (an input of the running command, a
// read-only file, a folder, a pipe...) is refused first, in the save's words; a missing file passes.
void compruebaDeSuClase(const std::filesystem::path& destino, const ClaseArchivo& clase);

// Writes `datos` to a temporary file beside `destino` and renames it over `destino`, so the target
// is either the old file or the whole new one, flushed to disk. Only a regular file is replaced: a
// target that is a folder, a device, a pipe or a socket (itself or at the end of its links) is
// refused before anything is written. A missing folder, a name too long for it, or any write
// failure (a full disk, the file-size limit) throws ErrorEscrituraArchivo, and leaves no temporary
// file behind.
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

// Why `carpeta` is no folder to read from or write into, in the window's language ("no existe", "es
// una tubería (FIFO), no una carpeta", "es un archivo, no una carpeta", the system's error); empty when
// it is one, itself or at the end of its links.
std::string porQueNoEsCarpeta(const std::filesystem::path& carpeta);

// Files the running command reads as its input: no save replaces one, by its path, a symbolic link to
// it or another hard link of it (the same device and inode), so that a command whose output is named
// like its input refuses instead of writing over what it read. A path that names no file is ignored.
void protegeEntrada(const std::filesystem::path& entrada);

// A file the running process has read, `leido` its state when it was opened and `contenido` what was
// read: no save replaces it once it has changed on disk since (another program wrote it, or put a file
// in its place), so that the newer file is kept; a save that replaces it itself takes the place of
// that reading. A file whose identity and size and time of change are the same is taken for the same;
// one whose bytes are the same is too.
void recuerdaLectura(const std::filesystem::path& ruta, const struct stat& leido, std::string_view contenido);

// Whether `nombre` names a file inside its folder: not empty, no separator or NUL, not "." or "..",
// valid UTF-8.
bool esNombreArchivoPlano(std::string_view nombre);

// Whether `carpeta` is a real directory (not a link) of this user that nobody else may write. With
// `crear`, a missing folder is made (mode 0700, missing parents as usual) first.
bool carpetaPropia(const std::filesystem::path& carpeta, bool crear);

}  // namespace comun
