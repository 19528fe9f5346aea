/*
 * Reads the language from TESK_IDIOMA, giving "es" when unset or empty.
 */
#include "tesk/registro.h"

#include <cstdlib>

namespace tesk::registro {

std::string leerIdioma() {
  const char* v = std::getenv("TESK_IDIOMA");
  return v && *v ? std::string(v) : std::string("es");
}

}  // namespace tesk::registro
