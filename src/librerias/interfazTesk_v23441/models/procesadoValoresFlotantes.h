#pragma once
// The number a text of the host's general data stands for: commas become points, then the text is
// read as the host runtime's float() reads it. A text that is no number gives the empty text, never 0;
// a number that is not finite ("inf", "nan", "1e999") counts as no number.

#include <optional>

#include "comun/Valor.h"

namespace interfazTesk {

// "12,5" → 12.5, "3" → 3.0, "abc" and "" → "", "1.234,5" → "" (two points). A value that is not a
// text throws comun::ErrorComplemento.
comun::Valor procesadoValoresFlotantes(const comun::Valor& valor = comun::Valor(""));

// The host runtime's float() of a stored value, finite only: a number as it is, a text (either kind)
// with a decimal point. Anything else, a decimal comma and "nan" included, throws comun::ErrorComplemento.
double valorFlotante(const comun::Valor& valor);
// The same, giving nothing where valorFlotante throws.
std::optional<double> valorFlotanteSiLoEs(const comun::Valor& valor);

}  // namespace interfazTesk
