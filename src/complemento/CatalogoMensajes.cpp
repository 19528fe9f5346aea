/*
 * Parses a .mo catalogue from bytes into a map of owned strings, then answers lookups from it.
 * Reading goes through a bounds-checked reader that settles the byte order first; after that the
 * header fields, the two text tables and each pair of texts are read in turn. Any defect throws,
 * so a half-read catalogue is never returned.
 */
#include "complemento/CatalogoMensajes.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"

namespace complemento {
namespace {

// The gettext format's magic number; read in the wrong byte order it appears as 0xde120495.
constexpr std::uint32_t kMagia = 0x950412de;

// Holds a view of the bytes and a reference to the name, so both must outlive the reader.
class Lector {
public:
  Lector(std::string_view datos, const std::string& origen) : d_(datos), origen_(origen) {}

  [[noreturn]] void error(const std::string& que) const {
    throw comun::ErrorComplemento("El catálogo de traducciones " + origen_ + " no es válido: " + que);
  }

  std::uint32_t palabra(std::uint64_t posicion) const {
    // The position is 64 bits wide, so adding 4 to an offset near the 32-bit limit cannot wrap
    // round and pass the check.
    if (posicion + 4 > d_.size()) error("acaba antes de tiempo");
    std::uint32_t b[4];
    // Going through unsigned char stops bytes from 0x80 up being sign-extended into the higher
    // bits.
    for (int i = 0; i < 4; ++i) b[i] = static_cast<unsigned char>(d_[posicion + i]);
    return invertido_ ? (b[0] << 24 | b[1] << 16 | b[2] << 8 | b[3])
                      : (b[3] << 24 | b[2] << 16 | b[1] << 8 | b[0]);
  }

  // Must run before any other field is read, because it sets the order palabra uses. It tries
  // little-endian, then flips and reads the same word again.
  void leerOrden() {
    const std::uint32_t m = palabra(0);
    if (m == kMagia) return;
    invertido_ = true;
    if (palabra(0) != kMagia) error("no empieza por la marca de los catálogos .mo");
  }

  // Text number i of the table at `tabla`: length and offset, with the terminating zero inside.
  std::string_view texto(std::uint64_t tabla, std::uint32_t i) const {
    // An entry takes 8 bytes: with the table at 28, text 3 has its length at 52 and its offset at
    // 56.
    const std::uint64_t entrada = tabla + 8ULL * i;
    const std::uint32_t longitud = palabra(entrada);
    const std::uint32_t posicion = palabra(entrada + 4);
    // The comparison is >= because the terminating zero must lie inside too: in 100 bytes, a text
    // at 90 may have length 9 but not 10.
    if (static_cast<std::uint64_t>(posicion) + longitud >= d_.size() || d_[posicion + longitud] != '\0')
      error("el texto " + std::to_string(i) + " sale del archivo");
    return d_.substr(posicion, longitud);
  }

private:
  std::string_view d_;
  const std::string& origen_;
  bool invertido_ = false;
};

// The first form of an entry: singular of a plural pair, translation of a plural entry.
std::string_view primeraForma(std::string_view s) { return s.substr(0, s.find('\0')); }

std::string minusculas(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// The charset the header declares ("" when none).
std::string juegoCaracteres(std::string_view cabecera) {
  // The header is lowered first, so "charset=UTF-8" yields "utf-8"; the 8 added below is the
  // length of "charset=".
  const std::string h = minusculas(std::string(cabecera));
  const auto p = h.find("charset=");
  if (p == std::string::npos) return "";
  const auto inicio = p + 8;
  const auto fin = h.find_first_of(" ;\n", inicio);
  return h.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio);
}

}  // namespace

CatalogoMensajes CatalogoMensajes::deBytes(std::string_view datos, const std::string& origen) {
  Lector l(datos, origen);
  l.leerOrden();
  // The upper half of the word is the major revision: 0 and 1 are accepted, with any minor one.
  if ((l.palabra(4) >> 16) > 1) l.error("revisión de formato desconocida");
  const std::uint32_t n = l.palabra(8);
  const std::uint32_t originales = l.palabra(12);
  const std::uint32_t traducciones = l.palabra(16);
  // Checked before the loop, in 64 bits, so an absurd count is refused at once. A table may end
  // exactly at the end of the data.
  if (8ULL * n + originales > datos.size() || 8ULL * n + traducciones > datos.size())
    l.error("sus tablas salen del archivo");

  CatalogoMensajes c;
  for (std::uint32_t i = 0; i < n; ++i) {
    const std::string_view original = primeraForma(l.texto(originales, i));
    const std::string_view traduccion = primeraForma(l.texto(traducciones, i));
    // The entry with an empty original is the catalogue's header: it is checked for its charset
    // and not stored, so looking up "" finds nothing.
    if (original.empty()) {
      const std::string juego = juegoCaracteres(traduccion);
      if (!juego.empty() && juego != "utf-8" && juego != "ascii")
        l.error("sus textos están en " + juego + ", no en UTF-8");
      continue;
    }
    if (!comun::esUtf8Valido(original) || !comun::esUtf8Valido(traduccion))
      l.error("el texto " + std::to_string(i) + " no es UTF-8");
    // Leaving out empty translations is what makes traducir fall back to the original text. For a
    // repeated original, emplace keeps the first.
    if (!traduccion.empty()) c.mensajes_.emplace(original, traduccion);
  }
  return c;
}

CatalogoMensajes CatalogoMensajes::leer(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  if (!f) throw comun::ErrorComplemento("No se puede abrir el catálogo de traducciones " + ruta.string());
  const std::string datos{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  if (f.bad()) throw comun::ErrorComplemento("No se puede leer el catálogo de traducciones " + ruta.string());
  // The map copies its texts, so the local buffer can go once this returns.
  return deBytes(datos, ruta.string());
}

const std::string* CatalogoMensajes::buscar(std::string_view texto) const {
  // The transparent hash and comparison let a string_view be looked up without building a string.
  const auto it = mensajes_.find(texto);
  return it == mensajes_.end() ? nullptr : &it->second;
}

std::string CatalogoMensajes::traducir(std::string_view texto) const {
  const std::string* t = buscar(texto);
  return t ? *t : std::string(texto);
}

std::string CatalogoMensajes::claveConContexto(std::string_view contexto, std::string_view texto) {
  std::string clave(contexto);
  // gettext joins context and text with the byte 0x04, so "menu" and "Open" are stored as
  // "menu\x04Open".
  clave += '\x04';
  clave += texto;
  return clave;
}

std::string CatalogoMensajes::traducir(std::string_view contexto, std::string_view texto) const {
  const std::string* t = buscar(claveConContexto(contexto, texto));
  return t ? *t : std::string(texto);
}

}  // namespace complemento
