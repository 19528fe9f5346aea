/*
 * Converts number texts with from_chars, whose result does not depend on the locale, after
 * removing the outer blanks and one leading plus. Both conversions demand that the parse reach the
 * end of the text, and report every failure as no value, leaving it to the caller to throw.
 */
#include "librerias/interfazTesk_v23441/models/importacion/numerosImportacion.h"

#include <charconv>
#include <cmath>

namespace interfazTesk::importacion {

namespace {

bool esBlanco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view sinBlancos(std::string_view t) {
  while (!t.empty() && esBlanco(t.front())) t.remove_prefix(1);
  while (!t.empty() && esBlanco(t.back())) t.remove_suffix(1);
  return t;
}

// from_chars takes a minus but no plus.
std::string_view sinMas(std::string_view t) {
  if (t.empty() || t.front() != '+') return t;
  t.remove_prefix(1);
  // Otherwise "+-3" would lose its plus and be read as -3; the empty result makes both callers
  // give no value.
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) return {};
  return t;
}

bool esDigito(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::optional<double> aFlotante(std::string_view texto) {
  const std::string_view t = sinMas(sinBlancos(texto));
  // Only digits, a point, a sign and an exponent: from_chars also reads "inf", "nan" and "infinity".
  for (const char c : t)
    if (!esDigito(c) && c != '.' && c != '-' && c != '+' && c != 'e' && c != 'E') return std::nullopt;
  if (t.empty()) return std::nullopt;
  double valor = 0;
  const auto [fin, error] = std::from_chars(t.data(), t.data() + t.size(), valor, std::chars_format::general);
  // The character filter lets "1-2" through, but the parse stops after "1", so the end check
  // refuses it. "1e999" fails as out of range.
  if (error != std::errc() || fin != t.data() + t.size() || !std::isfinite(valor)) return std::nullopt;
  return valor;
}

std::optional<std::int64_t> aEntero(std::string_view texto) {
  const std::string_view t = sinMas(sinBlancos(texto));
  // Just the digit check skips the minus; from_chars gets the signed text, so the lowest 64-bit
  // value still fits, while 9223372036854775808 gives none.
  const std::string_view digitos = !t.empty() && t.front() == '-' ? t.substr(1) : t;
  if (digitos.empty()) return std::nullopt;
  for (const char c : digitos)
    if (!esDigito(c)) return std::nullopt;
  std::int64_t valor = 0;
  const auto [fin, error] = std::from_chars(t.data(), t.data() + t.size(), valor);
  if (error != std::errc() || fin != t.data() + t.size()) return std::nullopt;
  return valor;
}

}  // namespace interfazTesk::importacion
