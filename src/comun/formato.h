#pragma once
// Every number text of the add-on: the host's exchange forms, display forms and user input.

#include <optional>
#include <string>
#include <string_view>

#include "comun/Valor.h"

namespace comun::formato {

// "%s" of a float on the host: 12 significant digits, ".0" on whole numbers, exponent beyond
// (1.0 → "1.0", 1e16 → "1e+16", -0.0 → "-0.0", 123456789012.0 → "123456789012.0").
std::string textoFlotante(double x);

// An xsd:decimal text: textoFlotante's 12 significant digits and ".0" on whole numbers, but never an
// exponent (1e-05 → "0.00001", 1.5e+12 → "1500000000000.0"). NaN or infinity throws ErrorComplemento.
std::string textoDecimal(double x);

// The shortest text that reads back as the same float, in the host's repr form
// (0.1 → "0.1", 1e16 → "1e+16", 1e-05 → "1e-05", 1234567890123456.0 → "1234567890123456.0").
std::string textoFlotanteExacto(double x);

// "%0.<decimales>f" on the exact binary value, ties to even (2.675 → "2.67", 2.5 at 0 → "2").
std::string conDecimales(double x, int decimales);

// "%.<cifras>g": rounded to that many significant digits, exponent form when the exponent after
// rounding is below -4 or at least `cifras`, trailing zeros dropped (3.14159 at 4 → "3.142",
// 101325 → "1.013e+05", 0.0001234 → "0.0001234").
std::string conCifras(double x, int cifras);

// The host's round(): to `decimales` places, halves of the exact value away from zero
// (2.5 → 3.0, -2.5 → -3.0, 2.675 at 2 → 2.67).
double redondear(double x, int decimales = 0);

// Display text with "." thousands and "," decimals (1234.5 at 2 → "1.234,50"); a value that rounds
// to zero has no sign (-0.04 at 1 → "0,0").
std::string paraMostrar(double x, int decimales);

// A number typed by a user, with "," or "." as the decimal mark; surrounding blanks allowed.
// Gives nothing when the text is not a number.
std::optional<double> leerNumeroUsuario(std::string_view texto);

// The same with "." as the only decimal mark: a text with a comma is no number.
std::optional<double> leerNumeroPunto(std::string_view texto);

// The one reader of the numbers of the host's data (its project file, its panels, its records), the
// host simulator's and the add-on's check of what the host's rating reads: a number, a flag
// included, as it is; a text of either kind as leerNumeroUsuario reads it ("," or "." as the decimal
// mark, as the host's panels take it; no hexadecimal form; whatever the process locale); nothing for
// anything else. The number may be one that is not finite ("inf", "nan", "1e999"): the caller
// refuses it, naming what it read.
std::optional<double> numeroHost(const Valor& v);

}  // namespace comun::formato
