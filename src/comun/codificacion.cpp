/*
 * Converts text between UTF-8 and two single-byte code pages, with Unicode code points as the
 * common form between them. Bytes become UTF-8 through aUnicode and then anadirUtf8; the way back
 * decodes the whole text first and looks each code point up in an inverse table. One mark,
 * kIndefinido, stands for both an undefined byte and a malformed sequence, and each caller decides
 * whether that throws, substitutes or counts as a single stray byte. The checks and cuts on UTF-8
 * text skip ASCII runs with finAscii and leave the rest to siguienteUtf8, the single place that
 * judges whether a sequence is well formed.
 */
#include "comun/codificacion.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "comun/ErrorComplemento.h"
#include "comun/Valor.h"
#include "comun/traduccion.h"

namespace comun {
namespace {

// Lies above 0x10FFFF, the last Unicode code point, so it cannot be mistaken for a decoded
// character.
constexpr char32_t kIndefinido = 0xFFFFFFFF;

// Windows-1252 bytes 0x80..0x9F; 0xA0..0xFF are Latin-1.
constexpr std::array<char32_t, 32> kWindows1252Alto = {
    0x20AC, kIndefinido, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030,      0x0160, 0x2039, 0x0152, kIndefinido, 0x017D, kIndefinido,
    kIndefinido, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122,      0x0161, 0x203A, 0x0153, kIndefinido, 0x017E, 0x0178};

// Only Windows-1252 can yield kIndefinido, for the five gaps in its table; in ISO-8859-15 every
// byte has a character, 0x80..0x9F mapping to the control codes of the same number.
char32_t aUnicode(unsigned char b, PaginaCodigos pagina) {
  if (pagina == PaginaCodigos::Windows1252) {
    if (b >= 0x80 && b <= 0x9F) return kWindows1252Alto[b - 0x80];
    return b;
  }
  switch (b) {  // ISO-8859-15 differs from Latin-1 in eight places
    case 0xA4: return 0x20AC;
    case 0xA6: return 0x0160;
    case 0xA8: return 0x0161;
    case 0xB4: return 0x017D;
    case 0xB8: return 0x017E;
    case 0xBC: return 0x0152;
    case 0xBD: return 0x0153;
    case 0xBE: return 0x0178;
    default: return b;
  }
}

const char* nombrePagina(PaginaCodigos pagina) {
  return pagina == PaginaCodigos::Windows1252 ? "Windows-1252" : "ISO-8859-15";
}

// `cifras` is a minimum width filled with zeros, not a limit: with 4, 0xE9 gives "00E9" and
// 0x1F600 gives "1F600".
std::string hex(unsigned valor, int cifras) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%0*X", cifras, valor);
  return buf;
}

}  // namespace

// Expects a code point up to 0x10FFFF, so kIndefinido has to be filtered out before the call. For
// example 0x20AC takes the three-byte branch and appends E2 82 AC.
void anadirUtf8(std::string& d, char32_t c) {
  if (c < 0x80) {
    d += static_cast<char>(c);
  } else if (c < 0x800) {
    d += static_cast<char>(0xC0 | (c >> 6));
    d += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    d += static_cast<char>(0xE0 | (c >> 12));
    d += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    d += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    d += static_cast<char>(0xF0 | (c >> 18));
    d += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    d += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    d += static_cast<char>(0x80 | (c & 0x3F));
  }
}

namespace {

// Decodes one UTF-8 sequence at i; returns kIndefinido when it is not well formed.
char32_t siguienteUtf8(std::string_view s, size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  if (b0 < 0x80) {
    ++i;
    return b0;
  }
  const std::size_t largo = bytesAnunciadosUtf8(s[i]);
  // The length is checked before the loop reads ahead, so a sequence cut off by the end of the
  // text is malformed rather than read past it.
  if (largo < 2 || i + largo > s.size()) return kIndefinido;
  // Smallest code point that needs each length, indexed by `largo`. It rejects overlong forms: C0
  // 80 decodes to 0, below the 0x80 that two bytes require.
  static constexpr char32_t kMinimo[] = {0, 0, 0x80, 0x800, 0x10000};
  // Clears the length bits of the lead byte: for three bytes 0x7F >> 3 is 0x0F, which keeps its
  // four data bits.
  char32_t c = b0 & (0x7F >> largo);
  for (std::size_t k = 1; k < largo; ++k) {
    if (!esContinuacionUtf8(s[i + k])) return kIndefinido;
    c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  }
  if (c < kMinimo[largo] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kIndefinido;
  // `i` moves only on success; after a failure it still points at the offending byte.
  i += largo;
  return c;
}

}  // namespace

std::u32string decodificarUtf8(std::string_view s) {
  std::u32string r;
  r.reserve(s.size());
  for (size_t i = 0; i < s.size();) {
    const size_t inicio = i;
    const char32_t c = siguienteUtf8(s, i);
    if (c == kIndefinido)
      throw ErrorComplemento("Texto UTF-8 no válido en la posición " + std::to_string(inicio));
    r += c;
  }
  return r;
}

namespace {

// Bytes below 0x80 from `desde` on, eight at a time.
std::size_t finAscii(std::string_view texto, std::size_t desde) {
  constexpr std::uint64_t kAltos = 0x8080808080808080u;
  std::size_t i = desde;
  for (std::uint64_t bloque; i + 8 <= texto.size(); i += 8) {
    // memcpy reads the block without needing the text to be aligned. Byte order does not matter,
    // since the test only asks whether some high bit is set.
    std::memcpy(&bloque, texto.data() + i, 8);
    // The block holds a non-ASCII byte somewhere; the bytewise loop below finds exactly where.
    if (bloque & kAltos) break;
  }
  while (i < texto.size() && static_cast<unsigned char>(texto[i]) < 0x80) ++i;
  return i;
}

}  // namespace

bool esUtf8Valido(std::string_view s) {
  for (size_t i = finAscii(s, 0); i < s.size(); i = finAscii(s, i))
    if (siguienteUtf8(s, i) == kIndefinido) return false;
  return true;
}

CaracterUtf8 caracterUtf8En(std::string_view texto, std::size_t i) {
  // Works on a copy so that fin - i is the length. Malformed input reports one byte, so a caller
  // that advances by `bytes` always makes progress. `i` must be inside the text.
  std::size_t fin = i;
  const char32_t c = siguienteUtf8(texto, fin);
  if (c == kIndefinido) return {static_cast<unsigned char>(texto[i]), 1, false};
  return {c, fin - i, true};
}

std::string_view inicioQueCabe(std::string_view texto, std::size_t bytes) {
  if (texto.size() <= bytes) return texto;
  // The three extra bytes let a character starting at the last allowed byte be seen whole, so it
  // is recognised as too long instead of being taken for stray bytes. With "añb" and 2 bytes, ñ
  // would end at 3, so the result is "a".
  const std::string_view visto = texto.substr(0, bytes + 3);  // a character has at most four bytes
  std::size_t i = finAscii(visto, 0);
  while (i < bytes) {
    const std::size_t siguiente = i + caracterUtf8En(visto, i).bytes;
    if (siguiente > bytes) break;
    i = finAscii(visto, siguiente);
  }
  // finAscii may have run into the extra bytes, hence the min.
  return texto.substr(0, std::min(i, bytes));
}

bool esAscii(std::string_view texto) { return finAscii(texto, 0) == texto.size(); }

std::size_t caracteresUtf8(std::string_view texto) {
  return static_cast<std::size_t>(std::count_if(texto.begin(), texto.end(), [](char c) { return !esContinuacionUtf8(c); }));
}

std::string_view primerosCaracteres(std::string_view texto, std::size_t caracteres) {
  // The cut falls where the next character starts, not where the last one begins, so its
  // continuation bytes stay: "ñab" with 1 gives the two bytes of ñ.
  std::size_t vistos = 0;
  for (std::size_t i = 0; i < texto.size(); ++i)
    if (!esContinuacionUtf8(texto[i]) && vistos++ == caracteres) return texto.substr(0, i);
  return texto;
}

std::string soloAscii(std::string_view utf8) {
  // Every byte of a multi-byte UTF-8 sequence is >= 0x80, so dropping those drops whole characters.
  std::string r;
  for (const char c : utf8)
    if (static_cast<unsigned char>(c) < 0x80) r += c;
  return r;
}

std::string deCodigo(std::string_view bytes, PaginaCodigos pagina) {
  std::string r;
  r.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    const char32_t c = aUnicode(b, pagina);
    if (c == kIndefinido)
      throw ErrorComplemento(traducidoCon("El byte 0x{} de la posición {} no está definido en {}",
                                          {hex(b, 2), std::to_string(i), nombrePagina(pagina)}));
    anadirUtf8(r, c);
  }
  return r;
}

namespace {

// `donde` is called only once decoding has failed, so a text that decodes never pays for building
// its location.
std::string decodificadoEn(std::string_view bytes, const std::function<std::string()>& donde) {
  try {
    return deCodigo(bytes);
  } catch (const ErrorComplemento& e) {
    throw ErrorComplemento(donde() + ": " + e.what());
  }
}

}  // namespace

std::string textoDelHost(std::string_view bytes, std::string_view registro, std::string_view campo) {
  return decodificadoEn(bytes, [&] { return std::string(registro) + ", " + std::string(campo); });
}

Valor textoDelHost(const Valor& valor, const std::function<std::string()>& donde) {
  if (!valor.esBytes()) return valor;
  return Valor(decodificadoEn(valor.bytesCrudos(), donde));
}

std::string deCodigoParaMostrar(std::string_view bytes, PaginaCodigos pagina) {
  std::string r;
  r.reserve(bytes.size());
  for (const char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    const char32_t c = aUnicode(b, pagina);
    anadirUtf8(r, c == kIndefinido ? char32_t{b} : c);
  }
  return r;
}

std::string aCodigo(std::string_view utf8, PaginaCodigos pagina) {
  // Inverse table built once per code page.
  static const auto inversa = [](PaginaCodigos p) {
    std::vector<std::pair<char32_t, unsigned char>> t;
    // ASCII is left out because the loop below copies it without a lookup.
    for (unsigned b = 0x80; b <= 0xFF; ++b) {
      const char32_t c = aUnicode(static_cast<unsigned char>(b), p);
      // Undefined bytes get no entry, so U+0081, which deCodigoParaMostrar can produce from byte
      // 0x81, is refused by aCodigo for Windows-1252.
      if (c != kIndefinido) t.emplace_back(c, static_cast<unsigned char>(b));
    }
    return t;
  };
  static const auto inversa1252 = inversa(PaginaCodigos::Windows1252);
  static const auto inversa885915 = inversa(PaginaCodigos::Iso8859_15);
  const auto& tabla = pagina == PaginaCodigos::Windows1252 ? inversa1252 : inversa885915;

  std::string r;
  r.reserve(utf8.size());
  // The whole text is decoded before the first character is converted, so malformed UTF-8 throws
  // ahead of an unrepresentable character.
  for (const char32_t c : decodificarUtf8(utf8)) {
    if (c < 0x80) {
      r += static_cast<char>(c);
      continue;
    }
    bool hallado = false;
    for (const auto& [u, b] : tabla) {
      if (u == c) {
        r += static_cast<char>(b);
        hallado = true;
        break;
      }
    }
    if (!hallado) {
      std::string caracter;
      anadirUtf8(caracter, c);
      throw ErrorComplemento("El carácter «" + caracter + "» (U+" + hex(c, 4) +
                             ") no se puede representar en " + nombrePagina(pagina));
    }
  }
  return r;
}

}  // namespace comun
