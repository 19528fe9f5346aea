#pragma once
// The shape of a refusal a person reads: words, never code.

#include <regex>
#include <string>

namespace pruebas {

// What in `mensaje` is code, not words: an identifier joined as code is (an internal capital,
// "uConocida", "MedidaMejoraAislamiento"), a Python repr ("u'…'"), an internal id ("_8147") or a type
// name of Python or C++ as a word ("NoneType", "float"); empty when there is none. The units (kWh,
// kW, W/mK) and gbXML are words.
inline std::string codigoEnMensaje(std::string mensaje) {
  static const std::regex unidades(R"(\bk?Wh?\b|\bkW|gbXML|/m(²)?K)");
  static const std::regex codigo(
      R"([a-z][A-Z]|[A-Z][a-z]+[A-Z]|\bu'|_[0-9]|\b(NoneType|unicode|dict|float|int|str|tuple|bool|nullptr)\b)");
  mensaje = std::regex_replace(mensaje, unidades, " ");
  std::smatch m;
  return std::regex_search(mensaje, m, codigo) ? m.str() : std::string();
}

// The Spanish of a refusal that should be in English: the words that say why ("no es", "debe ser",
// "falta"), the names between « » (the user's data) aside; empty when there is none.
inline std::string espanolEnMensaje(std::string mensaje) {
  static const std::regex nombres("«[^»]*»");
  static const std::regex espanol(R"((^|[^A-Za-z])(no es|debe ser|debe estar|falta|faltan|tiene que)([^A-Za-z]|$))");
  mensaje = std::regex_replace(mensaje, nombres, "«»");
  std::smatch m;
  return std::regex_search(mensaje, m, espanol) ? m.str(2) : std::string();
}

}  // namespace pruebas
