#include "comun/codificacion.h"

#include <gtest/gtest.h>

#include <string>

#include "comun/ErrorComplemento.h"
#include "comun/Valor.h"

namespace comun {
namespace {

using namespace std::string_literals;

std::string utf8De(char32_t c) {
  std::string r;
  anadirUtf8(r, c);
  return r;
}

// Message of the ErrorComplemento thrown by f; fails the test when nothing is thrown.
template <class F>
std::string mensajeDeError(F&& f) {
  try {
    f();
  } catch (const ErrorComplemento& e) {
    return e.what();
  }
  ADD_FAILURE() << "no se lanzó ErrorComplemento";
  return {};
}

constexpr char32_t kIndefinido = 0xFFFFFFFF;

// Windows-1252 bytes 0x80..0x9F.
constexpr char32_t kAlto1252[32] = {
    0x20AC, kIndefinido, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030,      0x0160, 0x2039, 0x0152, kIndefinido, 0x017D, kIndefinido,
    kIndefinido, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122,      0x0161, 0x203A, 0x0153, kIndefinido, 0x017E, 0x0178};

char32_t esperado1252(unsigned b) { return b >= 0x80 && b <= 0x9F ? kAlto1252[b - 0x80] : b; }

char32_t esperado885915(unsigned b) {
  switch (b) {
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

TEST(PaginasDeCodigos, CadaByteDefinidoSeDecodificaYVuelve) {
  for (unsigned b = 0; b <= 0xFF; ++b) {
    const std::string byte(1, static_cast<char>(b));
    SCOPED_TRACE("byte " + std::to_string(b));

    if (const char32_t c = esperado1252(b); c != kIndefinido) {
      EXPECT_EQ(deCodigo(byte), utf8De(c));
      EXPECT_EQ(deCodigoParaMostrar(byte), utf8De(c));
      EXPECT_EQ(aCodigo(utf8De(c)), byte);
    } else {
      EXPECT_THROW(deCodigo(byte), ErrorComplemento);
      EXPECT_EQ(deCodigoParaMostrar(byte), utf8De(b));  // shown as the control character
      EXPECT_THROW(aCodigo(utf8De(b)), ErrorComplemento);
    }

    const char32_t c = esperado885915(b);
    EXPECT_EQ(deCodigo(byte, PaginaCodigos::Iso8859_15), utf8De(c));
    EXPECT_EQ(deCodigoParaMostrar(byte, PaginaCodigos::Iso8859_15), utf8De(c));
    EXPECT_EQ(aCodigo(utf8De(c), PaginaCodigos::Iso8859_15), byte);
  }
}

TEST(PaginasDeCodigos, EuroYLasPosicionesQueCadaPaginaNoTiene) {
  EXPECT_EQ(aCodigo("€"), "\x80");
  EXPECT_EQ(aCodigo("€", PaginaCodigos::Iso8859_15), "\xA4");
  EXPECT_EQ(aCodigo("Año: 3 €, Œuvre"), "A\xF1o: 3 \x80, \x8Cuvre");
  EXPECT_EQ(deCodigo("A\xF1o \x80"), "Año €");
  // Latin-1 characters displaced by 8859-15 exist only in 1252.
  for (const char* c : {"¤", "¦", "¨", "´", "¸", "¼", "½", "¾"}) {
    EXPECT_THROW(aCodigo(c, PaginaCodigos::Iso8859_15), ErrorComplemento) << c;
    EXPECT_EQ(deCodigo(aCodigo(c)), c);
  }
  // C1 controls exist in 8859-15 but not in 1252.
  EXPECT_EQ(aCodigo("\u0085", PaginaCodigos::Iso8859_15), "\x85");
  EXPECT_THROW(aCodigo("\u0085"), ErrorComplemento);
  EXPECT_EQ(aCodigo(""), "");
  EXPECT_EQ(aCodigo("a\0b"s), "a\0b"s);
}

TEST(PaginasDeCodigos, ErroresNombranElCaracterOElByte) {
  const std::string omega = mensajeDeError([] { aCodigo("xΩy"); });
  EXPECT_NE(omega.find("Ω"), std::string::npos) << omega;
  EXPECT_NE(omega.find("U+03A9"), std::string::npos) << omega;
  EXPECT_NE(omega.find("Windows-1252"), std::string::npos) << omega;

  const std::string euro = mensajeDeError([] { aCodigo("¤", PaginaCodigos::Iso8859_15); });
  EXPECT_NE(euro.find("U+00A4"), std::string::npos) << euro;
  EXPECT_NE(euro.find("ISO-8859-15"), std::string::npos) << euro;

  const std::string cjk = mensajeDeError([] { aCodigo("edificio 建筑"); });
  EXPECT_NE(cjk.find("建"), std::string::npos) << cjk;
  EXPECT_NE(cjk.find("U+5EFA"), std::string::npos) << cjk;

  const std::string astral = mensajeDeError([] { aCodigo("\U0001F600"); });
  EXPECT_NE(astral.find("U+1F600"), std::string::npos) << astral;

  const std::string byte = mensajeDeError([] { deCodigo("ab\x9D"); });
  EXPECT_NE(byte.find("0x9D"), std::string::npos) << byte;
  EXPECT_NE(byte.find("posición 2"), std::string::npos) << byte;

  EXPECT_THROW(aCodigo("\xC3"), ErrorComplemento);  // the UTF-8 side is checked too
}

// The host's texts: a byte text decoded strictly, a Unicode text or any other value as it is; the place
// of a refused text is made only then.
TEST(TextoDelHost, UnTextoQueNoSeLeeNombraDondeEsta) {
  const struct {
    Valor valor;
    Valor leido;        // none: refused
    const char* fallo;  // the refusal after the place
  } casos[] = {
      {Valor::bytes("C\xe1mara"), Valor("Cámara"), ""},
      {Valor::bytes("\x80 y \x9f"), Valor("€ y Ÿ"), ""},
      {Valor("Cámara"), Valor("Cámara"), ""},
      {Valor(2.5), Valor(2.5), ""},
      {Valor(), Valor(), ""},
      {Valor::bytes("a\x81z"), Valor(), "El byte 0x81 de la posición 1 no está definido en Windows-1252"},
      {Valor::bytes("\x9d"), Valor(), "El byte 0x9D de la posición 0 no está definido en Windows-1252"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.valor.repr());
    int lugares = 0;
    const auto donde = [&] {
      ++lugares;
      return std::string("Hueco «Salón», Nombre");
    };
    if (*c.fallo == '\0') {
      const Valor leido = textoDelHost(c.valor, donde);
      EXPECT_EQ(leido, c.leido);
      EXPECT_EQ(leido.esTexto(), c.leido.esTexto());
      EXPECT_EQ(lugares, 0);
      continue;
    }
    try {
      textoDelHost(c.valor, donde);
      ADD_FAILURE() << "leído";
    } catch (const ErrorComplemento& e) {
      EXPECT_EQ(std::string(e.what()), "Hueco «Salón», Nombre: " + std::string(c.fallo));
    }
    EXPECT_EQ(lugares, 1);
    EXPECT_THROW(textoDelHost(c.valor.bytesCrudos(), "Hueco «Salón»", "Nombre"), ErrorComplemento);
  }
}

TEST(Utf8, SecuenciasMalFormadasSeRechazan) {
  struct Caso {
    const char* nombre;
    std::string texto;
    bool valido;
  };
  const Caso casos[] = {
      {"vacío", "", true},
      {"ascii con NUL", "a\0b"s, true},
      {"dos bytes", "\xC3\xA9", true},
      {"tres bytes", "\xE2\x82\xAC", true},
      {"cuatro bytes", "\xF0\x9F\x98\x80", true},
      {"último antes de los sustitutos", "\xED\x9F\xBF", true},
      {"primero tras los sustitutos", "\xEE\x80\x80", true},
      {"U+FFFF", "\xEF\xBF\xBF", true},
      {"U+10FFFF", "\xF4\x8F\xBF\xBF", true},
      {"sobrelargo de 2", "\xC0\x80", false},
      {"sobrelargo de 2 (C1)", "\xC1\xBF", false},
      {"sobrelargo de 3", "\xE0\x80\x80", false},
      {"sobrelargo de 3 (U+07FF)", "\xE0\x9F\xBF", false},
      {"sobrelargo de 4", "\xF0\x80\x80\x80", false},
      {"sobrelargo de 4 (U+FFFF)", "\xF0\x8F\xBF\xBF", false},
      {"sustituto alto", "\xED\xA0\x80", false},
      {"sustituto bajo", "\xED\xBF\xBF", false},
      {"par de sustitutos", "\xED\xA0\xBD\xED\xB8\x80", false},
      {"mayor que U+10FFFF", "\xF4\x90\x80\x80", false},
      {"F5", "\xF5\x80\x80\x80", false},
      {"cinco bytes", "\xF8\x88\x80\x80\x80", false},
      {"FE", "\xFE", false},
      {"FF", "\xFF", false},
      {"continuación suelta", "a\x80", false},
      {"truncado de 2", "a\xC3", false},
      {"truncado de 3", "\xE2\x82", false},
      {"truncado de 4", "\xF0\x9F\x98", false},
      {"truncado seguido de ascii", "\xE2\x82x", false},
      {"continuación que falta", "\xC3\x28", false},
      {"latin-1 crudo", "caf\xE9", false},
      // Long ASCII runs are checked by blocks: what follows a block is still decoded.
      {"ascii largo y un byte suelto", "abcdefghijklmnopq\xFF", false},
      {"dos bytes entre bloques ascii", "abcdefgh\xC3\xA9ijklmnopqrstu", true},
      {"continuación suelta tras un bloque", "abcdefgh\x80", false},
      {"truncado tras dos bloques", "abcdefghijklmnop\xE2\x82", false},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(esUtf8Valido(c.texto), c.valido) << c.nombre;
    if (c.valido) {
      EXPECT_NO_THROW(decodificarUtf8(c.texto)) << c.nombre;
    } else {
      EXPECT_THROW(decodificarUtf8(c.texto), ErrorComplemento) << c.nombre;
    }
  }
}

TEST(Utf8, AsciiSoloSinNingunByteAlto) {
  // One byte of 0x80 or more at each position of texts that span several blocks of eight.
  for (std::size_t largo : {0u, 1u, 7u, 8u, 9u, 16u, 21u}) {
    const std::string ascii(largo, 'a');
    EXPECT_TRUE(esAscii(ascii)) << largo;
    for (std::size_t i = 0; i < largo; ++i) {
      std::string texto = ascii;
      texto[i] = '\x80';
      EXPECT_FALSE(esAscii(texto)) << largo << " " << i;
    }
  }
}

TEST(Utf8, DecodificaYCodificaCadaLongitud) {
  const std::u32string puntos = {U'a', 0x7F, 0x80, 0x7FF, 0x800, 0xFFFF, 0x10000, 0x10FFFF};
  std::string utf8;
  for (const char32_t c : puntos) anadirUtf8(utf8, c);
  EXPECT_EQ(utf8, "a\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF");
  EXPECT_EQ(decodificarUtf8(utf8), puntos);

  const std::string mensaje = mensajeDeError([] { decodificarUtf8("abc\xC3\xA9\xE2\x82"); });
  EXPECT_NE(mensaje.find("posición 5"), std::string::npos) << mensaje;  // offset of the bad sequence
}

// A text cut to a number of bytes (inicioQueCabe) or of characters (primerosCaracteres) ends between
// two characters: a well-formed sequence whole or not at all. By bytes a byte that is not UTF-8 is a
// character, an unfinished sequence at the end a byte at a time; by characters they are counted as
// caracteresUtf8 counts them: an unfinished sequence's lead byte is one with what follows it.
TEST(Utf8, UnTextoSeCortaEntreCaracteres) {
  const struct {
    std::string texto;
    std::size_t cuanto;
    std::string porBytes, porCaracteres;
  } casos[] = {
      {"casa", 10, "casa", "casa"},
      {"casa", 2, "ca", "ca"},
      {"casa", 0, "", ""},
      {"", 3, "", ""},
      {"ñañ", 2, "ñ", "ña"},
      {"ñañ", 4, "ña", "ñañ"},
      {"a😀b", 2, "a", "a😀"},
      {"a😀b", 4, "a", "a😀b"},  // the emoji's four bytes do not fit in three
      {"a😀b", 5, "a😀", "a😀b"},
      {"€€€", 1, "", "€"},
      {"caf\xe9s", 4, "caf\xe9", "caf\xe9"},
      {"\xf0\x9f\x98", 2, "\xf0\x9f", "\xf0\x9f\x98"},
      {"a\xf0\x9f\x98" "b", 2, "a\xf0", "a\xf0\x9f\x98"},
      {"\x80\x80" "a", 1, "\x80", "\x80\x80" "a"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto + " " + std::to_string(c.cuanto));
    EXPECT_EQ(inicioQueCabe(c.texto, c.cuanto), c.porBytes);
    const std::string_view inicio = primerosCaracteres(c.texto, c.cuanto);
    EXPECT_EQ(inicio, c.porCaracteres);
    EXPECT_EQ(inicio.data(), c.texto.data());
  }
  EXPECT_EQ(caracterUtf8En("a😀", 1).codigo, U'😀');
  EXPECT_EQ(caracterUtf8En("a😀", 1).bytes, 4u);
  EXPECT_FALSE(caracterUtf8En("a\x98", 1).valido);
}

}  // namespace
}  // namespace comun
