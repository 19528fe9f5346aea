/*
 * Reads the environment variable anew on each call and maps its text to true, false or nothing,
 * treating a null pointer from getenv as empty text.
 */
#include "tesk/modoDesarrollador.h"

#include <cstdlib>
#include <string>

#include "comun/ErrorComplemento.h"
#include "comun/traduccion.h"

namespace tesk {

std::optional<bool> modoDesarrollador() {
  const char* v = std::getenv("TESK_MODO_DESARROLLADOR");
  const std::string ajuste = v ? v : "";
  if (ajuste.empty() || ajuste == "0") return false;
  if (ajuste == "1") return true;
  if (ajuste == "ausente") return std::nullopt;
  throw comun::ErrorComplemento(comun::traducidoCon("TESK_MODO_DESARROLLADOR debe ser 1, 0 o ausente, no «{}»", {ajuste}));
}

}  // namespace tesk
