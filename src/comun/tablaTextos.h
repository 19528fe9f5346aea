#pragma once
// A closed set of values (an enumeration) with one text each, in a table of pairs: the text of a
// value, and the value a text names.

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace comun {

// The value's text; the empty text for a value the table lacks.
template <class E, std::size_t N>
constexpr const char* textoDeValor(const std::pair<E, const char*> (&tabla)[N], E valor) {
  for (const auto& [v, texto] : tabla)
    if (v == valor) return texto;
  return "";
}

// The value whose text is `texto`; none for another text.
template <class E, std::size_t N>
constexpr std::optional<E> valorDeTexto(const std::pair<E, const char*> (&tabla)[N], std::string_view texto) {
  for (const auto& [v, t] : tabla)
    if (texto == t) return v;
  return std::nullopt;
}

}  // namespace comun
