/*
 * Sets the simulator's environment variables for a test program and supplies its documents folder,
 * whose path holds the process id so that programs running at once do not share it.
 */
#include "entornoPruebas.h"

#include <unistd.h>

#include <cstdlib>

namespace complemento::pruebas {
namespace {

struct Carpeta {
  std::filesystem::path ruta =
      std::filesystem::temp_directory_path() / ("pruebas_complemento_" + std::to_string(::getpid())) / "Documentos";
  // Removes the parent too; the error code keeps the destructor from throwing.
  ~Carpeta() {
    std::error_code ec;
    std::filesystem::remove_all(ruta.parent_path(), ec);
  }
};

}  // namespace

const std::filesystem::path& carpetaDocumentos() {
  static const Carpeta c;
  return c.ruta;
}

bool prepararEntorno(const std::string& idioma) {
  ::setenv("TESK_DIRECTORIO", ORVEL_DIRECTORIO_TESK, 1);
  ::setenv("TESK_DIRECTORIO_DOC", carpetaDocumentos().c_str(), 1);
  ::setenv("TESK_IDIOMA", idioma.c_str(), 1);
  ::unsetenv("TESK_MODO_DESARROLLADOR");
  return true;
}

}  // namespace complemento::pruebas
