/*
 * Builds the ISO52016 folder's path under the interface library's directory, once, on first use.
 */
#include "externos/noPyd.h"

#include "librerias/interfazTesk_v23441/models/models.h"

namespace externos::noPyd {

const std::filesystem::path& rutaActual() {
  static const std::filesystem::path carpeta = interfazTesk::directorioActual() / "ISO52016";
  return carpeta;
}

}  // namespace externos::noPyd
