/*
 * Passes each message through mensajeAcotado before std::runtime_error stores it, so what() gives
 * the resulting text.
 */
#include "comun/ErrorComplemento.h"

#include "comun/recorte.h"

namespace comun {

ErrorComplemento::ErrorComplemento(const std::string& mensaje) : std::runtime_error(mensajeAcotado(mensaje)) {}

ErrorComplemento::ErrorComplemento(const char* mensaje) : std::runtime_error(mensajeAcotado(mensaje)) {}

}  // namespace comun
