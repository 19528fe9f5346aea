#include "comun/rutas.h"

#include <cstdio>

#include "comun/codificacion.h"

namespace comun {

Valor valorDeRuta(const std::filesystem::path& ruta) {
  const std::string& bytes = ruta.native();
  return esUtf8Valido(bytes) ? Valor(bytes) : Valor::bytes(bytes);
}

std::filesystem::path rutaDeValor(const Valor& v) {
  if (v.esTexto()) return std::string(v.texto());
  if (v.esBytes()) return std::string(v.bytesCrudos());
  return {};
}

std::string rutaParaMostrar(const std::filesystem::path& ruta) {
  const std::string& bytes = ruta.native();
  if (esUtf8Valido(bytes)) return bytes;
  std::string r;
  for (std::size_t i = 0; i < bytes.size();) {
    // The longest valid UTF-8 sequence starting here (1 to 4 bytes), else one escaped byte.
    std::size_t n = 4;
    while (n > 0 && (i + n > bytes.size() || !esUtf8Valido(std::string_view(bytes).substr(i, n)))) --n;
    if (n > 0) {
      r.append(bytes, i, n);
      i += n;
    } else {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(bytes[i]));
      r += escape;
      ++i;
    }
  }
  return r;
}

}  // namespace comun
