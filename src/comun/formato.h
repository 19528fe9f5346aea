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

// How the numbers a person reads are written, by the reader's language: the marks between thousands
// and before the decimals, and where the euro and per-cent signs stand.
struct EstiloNumeros {
  char miles;
  char decimal;
  bool euroDelante;              // "€9,800.00", else "9.800,00 €"
  bool espacioAntesPorcentaje;   // "35,5 %", else "35.5%"
};
inline constexpr EstiloNumeros kNumerosEspanol{'.', ',', false, true};
inline constexpr EstiloNumeros kNumerosIngles{',', '.', true, false};

// The style of a language code: English for "en" and its regional forms ("en_GB", "en-US"), Spanish
// for any other.
const EstiloNumeros& estiloDeIdioma(std::string_view idioma);

// The style of this process's display texts. comun knows no language: the add-on's translation sets
// the origin when it loads (complemento/traduccionTextos: the style of the language whose catalogue
// it opened), asked at every display text; with none set, Spanish.
using OrigenEstilo = const EstiloNumeros& (*)();
void fijarOrigenEstiloMostrado(OrigenEstilo origen);
const EstiloNumeros& estiloMostrado();

// Display text: `decimales` decimals rounded as conDecimales does, digits grouped in threes
// (1234.5 at 2 → "1.234,50" in Spanish, "1,234.50" in English); a value that rounds to zero has no
// sign (-0.04 at 1 → "0,0").
std::string paraMostrar(double x, int decimales, const EstiloNumeros& estilo = estiloMostrado());

// Display text of a value given exactly, such as a bound: the shortest text of `x` to twelve
// significant digits, grouped and marked as paraMostrar does (1e-06 → "0,000001", 10000000 → "10.000.000", 0.1 → "0.1" in
// English); beyond 1e15 or below 1e-9 in magnitude, the exponent form with the style's decimal mark.
std::string exactoParaMostrar(double x, const EstiloNumeros& estilo = estiloMostrado());

// An amount in euros: "9.800,00 €" in Spanish, "€9,800.00" ("-€5.00") in English.
std::string euros(double x, int decimales, const EstiloNumeros& estilo = estiloMostrado());

// A range of amounts, the lower first, joined by an en dash: "1.000–2.000 €", "€1,000–€2,000"; ends
// that show the same figure, once ("7.140 €" of 7139.99 and 7140).
std::string rangoEuros(double menor, double mayor, int decimales, const EstiloNumeros& estilo = estiloMostrado());

// A range of whole percentages, the lower first, joined by an en dash: "30–45 %", "30–45%".
std::string rangoPorcentaje(double menor, double mayor, const EstiloNumeros& estilo = estiloMostrado());

// A percentage: "35,5 %" in Spanish, "35.5%" in English. The shortest decimal text of the value is
// cut, not rounded, after `decimales` decimals, so a value never reads as a bound it does not reach
// (59.96 → "59.9", under a band's 60) and one that reads 35.3 shows 35.3; no "-0.0".
std::string porcentaje(double x, int decimales = 1, const EstiloNumeros& estilo = estiloMostrado());

// A number typed by a user, with "," or "." as the decimal mark; surrounding blanks allowed.
// Gives nothing when the text is not a number.
std::optional<double> leerNumeroUsuario(std::string_view texto);
// The same, for a reader that takes only a finite number: nothing also for "inf", "nan", "1e999".
std::optional<double> leerNumeroFinito(std::string_view texto);

// The same with "." as the only decimal mark: a text with a comma is no number.
std::optional<double> leerNumeroPunto(std::string_view texto);

// A number a person types into a window, read as their language writes it: the style's decimal mark
// and, before it, its thousands mark between groups of three digits ("1.500" is 1500 in Spanish,
// "1,500" in English; "1.234,5"), so whatever paraMostrar and exactoParaMostrar write reads back as
// the number shown. The other mark never stands for the decimals: a thousands mark that groups no
// three digits ("1.5" in Spanish, "1,5" in English) is refused, saying so, rather than read as a
// number it might not mean. Surrounding blanks allowed; no hexadecimal form.
struct NumeroTecleado {
  std::optional<double> valor;  // none: not a number
  bool milesMalAgrupados = false;  // refused for a thousands mark out of place
};
NumeroTecleado leerNumeroTecleado(std::string_view texto, const EstiloNumeros& estilo = estiloMostrado());

// The one reader of the numbers of the host's data (its project file, its panels, its records), the
// host simulator's and the add-on's check of what the host's rating reads: a number, a flag
// included, as it is; a text of either kind as leerNumeroUsuario reads it ("," or "." as the decimal
// mark, as the host's panels take it; no hexadecimal form; whatever the process locale); nothing for
// anything else. The number may be one that is not finite ("inf", "nan", "1e999"): the caller
// refuses it, naming what it read.
std::optional<double> numeroHost(const Valor& v);
// The same, for a reader that takes only a finite number.
std::optional<double> numeroHostFinito(const Valor& v);

}  // namespace comun::formato
