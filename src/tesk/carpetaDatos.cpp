/*
 * Returns a non-empty environment setting, else the data folder compiled into the program.
 */
#include "tesk/carpetaDatos.h"

#include <cstdlib>

namespace tesk {

std::filesystem::path carpetaDatos() {
  if (const char* carpeta = std::getenv("ORVEL_DATA_DIR"); carpeta != nullptr && *carpeta != '\0') return carpeta;
  return ORVEL_DATA_DIR;
}

}  // namespace tesk
