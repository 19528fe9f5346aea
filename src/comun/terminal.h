#pragma once
// What the program writes for a terminal: names and values from files may hold control characters and
// escape sequences, which a terminal would obey (move the cursor, change colours, set its title);
// they are shown escaped instead.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace comun {

// `texto` as a terminal may show it: every C0 control but the line feed and the tab, DEL and every
// byte that is not UTF-8 become "\xNN"; every C1 control (U+0080 to U+009F) "\u00NN". Anything else,
// Unicode included, is kept.
std::string textoParaTerminal(std::string_view texto);

// For its life, everything written to std::cout, std::cerr and std::clog goes through
// textoParaTerminal on its way out, as soon as it is written (a character split between two writes
// waits for its end). The program's one place where its outputs and messages leave for a terminal.
class SalidaEscapada {
public:
  SalidaEscapada();
  ~SalidaEscapada();
  SalidaEscapada(const SalidaEscapada&) = delete;
  SalidaEscapada& operator=(const SalidaEscapada&) = delete;

  class Filtro;

private:
  std::vector<std::unique_ptr<Filtro>> filtros_;
};

}  // namespace comun
