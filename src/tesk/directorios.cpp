/*
 * Finds the program's two folders from environment variables, applying the same fallback to each
 * on its own; neither folder is created or checked for existence.
 */
#include "tesk/directorios.h"

#include <cstdlib>
#include <string>

#include "comun/ErrorComplemento.h"
#include "comun/traduccion.h"

namespace tesk::directorios {
namespace {

// HOME is consulted only when the variable gives nothing, so with both variables set the program
// runs without HOME.
std::filesystem::path carpeta(const char* variable, const std::filesystem::path& bajoHome) {
  if (const char* v = std::getenv(variable); v && *v) return std::filesystem::absolute(v);
  const char* home = std::getenv("HOME");
  if (!home || !*home)
    throw comun::ErrorComplemento(
        comun::traducidoCon("No se encuentra la carpeta del programa: falta {} y HOME no está definido", {variable}));
  return std::filesystem::path(home) / bajoHome;
}

}  // namespace

BuscaDirectorios::BuscaDirectorios()
    : Directorio(carpeta("TESK_DIRECTORIO", std::filesystem::path(".local") / "share" / "Tesk")),
      DirectorioDoc(carpeta("TESK_DIRECTORIO_DOC", std::filesystem::path("Documentos") / "Tesk")) {}

}  // namespace tesk::directorios
