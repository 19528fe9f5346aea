#pragma once
// The one reader of the numbers the host hands over as texts or numbers. A text that spells no number
// is no number (the caller decides what that means); a number that is not finite ("inf", "nan",
// "1e999", or a float that is one) is refused as an error, as a number outside its range is, so it
// never passes for a missing value.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "comun/Valor.h"

namespace interfazTesk {

// The number a text of the host's general data stands for: commas become points, then the text is
// read as the host runtime's float() reads it. "12,5" → 12.5, "3" → 3.0, "abc" and "" → "", "1.234,5" →
// "" (two points); "inf" and "1e999" throw, and so does a value that is not a text: comun::ErrorComplemento
// "{que}: {reason}" in the session's language, `que` naming the datum in words (just the reason when
// it is empty), the value in words, never its repr.
comun::Valor procesadoValoresFlotantes(const comun::Valor& valor = comun::Valor(""), std::string_view que = {});

// The host runtime's float() of a stored value: a number as it is, a text (either kind) with a
// decimal point; nothing for anything else, a decimal comma included. A number that is not finite
// throws comun::ErrorComplemento "{que}: no es un número finito".
std::optional<double> valorFlotanteSiLoEs(const comun::Valor& valor, std::string_view que = {});
// The same, `que()` asked only for a refusal (most values are numbers).
std::optional<double> valorFlotanteSiLoEs(const comun::Valor& valor, const std::function<std::string()>& que);
// The same, throwing "{que}: {why it is no number}" (comun::motivoNoNumero) where valorFlotanteSiLoEs
// gives nothing.
double valorFlotante(const comun::Valor& valor, std::string_view que = {});

}  // namespace interfazTesk
