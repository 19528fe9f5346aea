// What goes to a terminal: control characters and escape sequences shown escaped, everything else kept,
// however the text is split between writes.

#include "comun/terminal.h"

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

namespace comun {
namespace {

TEST(Terminal, LosCaracteresDeControlSeEscapan) {
  const struct {
    std::string texto, esperado;
  } casos[] = {
      {"", ""},
      {"Casa ñ 😀 €\n\tlínea", "Casa ñ 😀 €\n\tlínea"},
      {"\x1b]0;titulo\x07\x1b[2J", "\\x1b]0;titulo\\x07\\x1b[2J"},
      {"a\rb\x7f\x08", "a\\x0db\\x7f\\x08"},
      {std::string("nul\0fin", 7), "nul\\x00fin"},
      {"\xc2\x9b" "31m \xc2\x85", "\\u009b31m \\u0085"},  // C1 controls written as UTF-8
      {"caf\xe9 \x9b" "31m \xf0\x9f", "caf\\xe9 \\x9b31m \\xf0\\x9f"},  // bytes that are not UTF-8
      {"\xc2\xa0 no es control", "\xc2\xa0 no es control"},  // U+00A0 follows the C1 range
  };
  for (const auto& c : casos) EXPECT_EQ(textoParaTerminal(c.texto), c.esperado) << c.esperado;
}

// The streams of the program through the filter: a character split over writes is kept whole, and
// what was held back when the filter goes is written, escaped; afterwards the streams are as before.
TEST(Terminal, LaSalidaDelProgramaPasaPorElFiltro) {
  std::ostringstream salida, errores;
  std::streambuf* const coutAntes = std::cout.rdbuf(salida.rdbuf());
  std::streambuf* const cerrAntes = std::cerr.rdbuf(errores.rdbuf());
  {
    const SalidaEscapada filtro;
    std::cout << "Archivo: caf" << '\xc3' << '\xa9' << ".tesk \x1b[31m\n";
    std::cout << "😀"[0] << "😀"[1];
    std::cout << std::string("😀").substr(2) << '\n';
    std::cerr << "aviso \x07" << std::endl;
    std::cout << "cola \xe2\x82";  // a character left unfinished at the end
  }
  EXPECT_EQ(salida.str(), "Archivo: café.tesk \\x1b[31m\n😀\ncola \\xe2\\x82");
  EXPECT_EQ(errores.str(), "aviso \\x07\n");
  std::cout << "\x1b";
  EXPECT_EQ(salida.str().back(), '\x1b');  // the filter is gone
  std::cout.rdbuf(coutAntes);
  std::cerr.rdbuf(cerrAntes);
}

}  // namespace
}  // namespace comun
