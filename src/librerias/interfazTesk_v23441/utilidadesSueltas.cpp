/*
 * Looks up one measure's costs in a table of loosely typed rows, and reduces a set of named values
 * to yes, no or no answer. The lookup stops at the first matching row and passes three of its
 * items through aFlotante, which turns numbers and number texts into doubles and anything else
 * into nothing. Neither function keeps state between calls.
 */
#include "librerias/interfazTesk_v23441/utilidadesSueltas.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string_view>

#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "tesk/filas/analisisEconomico.h"

namespace interfazTesk {
namespace {

// The host runtime's float(x) of a number or a number text; nothing where it would fail.
std::optional<double> aFlotante(const comun::Valor& v) {
  if (v.esNumero()) return v.numero();
  if (!v.esCadena()) return std::nullopt;
  std::string_view s = v.esTexto() ? v.texto() : v.bytesCrudos();
  const auto blanco = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!s.empty() && blanco(s.front())) s.remove_prefix(1);
  while (!s.empty() && blanco(s.back())) s.remove_suffix(1);
  // from_chars accepts no leading plus, so one is dropped: "+2.5" reads as 2.5, while "+-3" keeps
  // its plus and is refused below.
  if (s.size() > 1 && s[0] == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
  // No "nan(…)" forms: the host's runtime does not read them.
  if (s.empty() || s.find('(') != std::string_view::npos) return std::nullopt;
  double x = 0.0;
  const auto [fin, error] = std::from_chars(s.data(), s.data() + s.size(), x);
  // The whole text must be consumed: "12,5" stops at the comma and gives nothing, as does a value
  // beyond a double's range such as "1e999".
  if (error != std::errc() || fin != s.data() + s.size()) return std::nullopt;
  return x;
}

}  // namespace

DatosEconomicosMedida getDatosEconomicosMedidas(const OpcionesDatosEconomicos& o) {
  const comun::Valor& filas = o.datosEconomicosMMTesk;
  if (!filas.esSecuencia())
    throw comun::ErrorComplemento(
        comun::traducidoCon("Los datos económicos de las medidas deben ser una lista y son {}", {comun::valorMostrado(filas)}));
  for (const comun::Valor& fila : filas.elementos()) {
    using F = tesk::filas::FilaCoste;
    const bool elegida = o.esMedidaMejoraEdificioCompleto
                             ? fila[F::kConjunto] == o.nombreMedida
                             : fila[F::kMedida] == o.nombreMedida && fila[F::kConjunto] == o.nombreConjunto;
    if (elegida) return {aFlotante(fila[F::kVidaUtil]), aFlotante(fila[F::kInversion]), aFlotante(fila[F::kMantenimiento])};
  }
  return {};
}

std::optional<bool> comprobacionArgumentosBoolean(const ArgumentosConNombre& kwargs) {
  const auto iguala = [&](bool b) {
    return std::any_of(kwargs.begin(), kwargs.end(), [b](const auto& a) { return a.second == comun::Valor(b); });
  };
  // Testing for false first is what lets one false outweigh the trues around it: {1, 0} gives
  // false.
  if (iguala(false)) return false;
  if (iguala(true)) return true;
  return std::nullopt;
}

}  // namespace interfazTesk
