#pragma once
// Text encodings at the host boundary: UTF-8 inside the add-on, single-byte code pages at the host.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace comun {

class Valor;

enum class PaginaCodigos { Windows1252, Iso8859_15 };

// Decodes UTF-8 strictly; an invalid sequence throws ErrorComplemento naming its byte offset.
std::u32string decodificarUtf8(std::string_view utf8);
void anadirUtf8(std::string& destino, char32_t c);
bool esUtf8Valido(std::string_view texto);
// Whether every byte is below 0x80.
bool esAscii(std::string_view texto);
// Whether the byte `c` continues a UTF-8 character (10xxxxxx) rather than starting one.
constexpr bool esContinuacionUtf8(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
// The bytes of the character the byte `c` starts, as its high bits announce them: 1 below 0x80, 2 to 4
// for a lead byte; 0 for a continuation byte and for a byte that starts no sequence (0xF8 and above).
constexpr std::size_t bytesAnunciadosUtf8(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
}
// The characters of UTF-8 text, counted by the bytes that start one (a stray byte that is no
// continuation counts as one).
std::size_t caracteresUtf8(std::string_view texto);
// The start of `texto` that holds its first `caracteres` characters, counted as caracteresUtf8 counts
// them; the whole text when it has no more.
std::string_view primerosCaracteres(std::string_view texto, std::size_t caracteres);

// The character that starts at byte `i` of `texto`: a well-formed UTF-8 sequence (its code and its
// length, 1 to 4 bytes), or, for a byte that starts none, that byte alone (`valido` false, `codigo`
// the byte).
struct CaracterUtf8 {
  char32_t codigo;
  std::size_t bytes;
  bool valido;
};
CaracterUtf8 caracterUtf8En(std::string_view texto, std::size_t i);
// The longest start of `texto` of at most `bytes` bytes that ends between two characters: a
// well-formed sequence is never split; a byte that is not UTF-8 counts as one character.
std::string_view inicioQueCabe(std::string_view texto, std::size_t bytes);

// The text with every character outside ASCII dropped (no replacement).
std::string soloAscii(std::string_view utf8);

// Single-byte text → UTF-8. Strict: a byte the code page leaves undefined throws.
std::string deCodigo(std::string_view bytes, PaginaCodigos pagina = PaginaCodigos::Windows1252);
// UTF-8 → single-byte text. Strict: a character the code page cannot hold throws, naming it.
std::string aCodigo(std::string_view utf8, PaginaCodigos pagina = PaginaCodigos::Windows1252);
// The one decoder of the host's texts: a byte text of the host's code page (Windows-1252) as UTF-8,
// strictly. A byte the code page leaves undefined throws ErrorComplemento naming where the text was
// read from, in the window's language: "<registro>, <campo>: El byte 0x81 de la posición 7 no está
// definido en Windows-1252". The host file's check refuses such a text when the file is opened; this
// is what every later reader of a host text goes through.
std::string textoDelHost(std::string_view bytes, std::string_view registro, std::string_view campo);
// The same for a host value: a byte text decoded into a Unicode text, any other value as it is.
// `donde` makes "<registro>, <campo>" only when a text is refused.
Valor textoDelHost(const Valor& valor, const std::function<std::string()>& donde);
// Single-byte text → UTF-8 for display only: undefined bytes become the control character of the
// same number, as the host platform shows them. Never throws.
std::string deCodigoParaMostrar(std::string_view bytes,
                                PaginaCodigos pagina = PaginaCodigos::Windows1252);

}  // namespace comun
