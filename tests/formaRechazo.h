#pragma once
// The shape of a refusal a person reads: words, never code.

#include <regex>
#include <string>

namespace pruebas {

// What in `mensaje` is code, not words: an identifier joined as code is (an internal capital,
// "uConocida", "MedidaMejoraAislamiento"), a Python repr ("u'…'") or an internal id ("_8147"); empty
// when there is none. The units (kWh, kW, W/mK) and gbXML are words.
inline std::string codigoEnMensaje(std::string mensaje) {
  static const std::regex unidades(R"(\bk?Wh?\b|\bkW|gbXML|/m(²)?K)");
  static const std::regex codigo(R"([a-z][A-Z]|[A-Z][a-z]+[A-Z]|\bu'|_[0-9])");
  mensaje = std::regex_replace(mensaje, unidades, " ");
  std::smatch m;
  return std::regex_search(mensaje, m, codigo) ? m.str() : std::string();
}

}  // namespace pruebas
