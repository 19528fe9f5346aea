/*
 * Converts paths to values and back without losing bytes, and makes a readable form for messages.
 * That form is for display only, since rutaDeValor does not undo its escapes.
 */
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
    const CaracterUtf8 c = caracterUtf8En(bytes, i);
    if (c.valido) {
      r.append(bytes, i, c.bytes);
    } else {
      char escape[5];
      // Without the cast, a byte such as 0xE9 would be sign-extended where char is signed and
      // print as ffffffe9, cut to fit the buffer.
      std::snprintf(escape, sizeof escape, "\\x%02x", static_cast<unsigned char>(bytes[i]));
      r += escape;
    }
    i += c.bytes;
  }
  return r;
}

}  // namespace comun
