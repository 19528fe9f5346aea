/*
 * Escapes text for mark-up in a single pass over the input, so the ampersands it writes are not
 * escaped again.
 */
#include "comun/marcado.h"

namespace comun {

std::string escaparMarcas(std::string_view texto) {
  std::string r;
  r.reserve(texto.size());
  for (const char c : texto) {
    switch (c) {
      case '&': r += "&amp;"; break;
      case '<': r += "&lt;"; break;
      case '>': r += "&gt;"; break;
      default: r += c;
    }
  }
  return r;
}

}  // namespace comun
