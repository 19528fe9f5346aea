/*
 * Pins down, case by case, how doubles become text, how they are rounded and how typed or
 * host-supplied text becomes a double again. Most tests walk a table of inputs and expected
 * results, streaming the input into the failure message so that a broken row can be found. The
 * writers fall into two groups: fixed-form texts with a decimal point, and display texts whose
 * marks come from a number style, passed in or taken from the process. Two tests close the loop by
 * reading back what the writers produced. Two pieces of process-wide state are touched, the origin
 * of the display style and the C locale, and each is put back so that the other tests do not
 * depend on run order.
 */
#include "comun/formato.h"

#include "comun/ErrorComplemento.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace comun::formato {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
// Negating or copying a sign onto a NaN changes only its sign bit, which some formatters print as
// "-nan"; the tables expect plain "nan" for it. std::copysign is not constexpr in older standards,
// hence const here.
const double kNanNegativo = std::copysign(kNan, -1.0);

struct CasoTexto {
  double x;
  const char* esperado;
};

// At most twelve significant digits, with ".0" added when a positional text would look like an
// integer. The form is chosen after rounding: 999999999999.5 has twelve integer digits, but rounds
// to a thirteen-digit number and so is written 1e+12. At the small end 0.0001 is still positional
// and 1e-05 is not.
TEST(TextoFlotante, DoceCifrasYPuntoCeroEnLosEnteros) {
  const CasoTexto casos[] = {
      {1.0, "1.0"},
      {0.1, "0.1"},
      {1e16, "1e+16"},
      {-0.0, "-0.0"},
      {0.0, "0.0"},
      {100.0, "100.0"},
      {123456789012.0, "123456789012.0"},
      {1234567890123.0, "1.23456789012e+12"},
      {1e-05, "1e-05"},
      {0.0001, "0.0001"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3.0, "0.333333333333"},
      {-1234.5678, "-1234.5678"},
      {999999999999.5, "1e+12"},           // rounding carries into the exponent form
      {12345678901.25, "12345678901.2"},   // exact tie at the 12th digit: to even
      {9007199254740992.0, "9.00719925474e+15"},
      {0.00030000000000000003, "0.0003"},
      {1e22, "1e+22"},
      {5e-324, "4.94065645841e-324"},
      {1.7976931348623157e308, "1.79769313486e+308"},
      {kInf, "inf"},
      {-kInf, "-inf"},
      {kNan, "nan"},
      {kNanNegativo, "nan"},
  };
  // A failing row does not stop the loop, so one run reports every row that breaks.
  for (const auto& c : casos) EXPECT_EQ(textoFlotante(c.x), c.esperado) << "x = " << c.x;
}

// The same twelve significant digits, but the exponent is written out as zeros. Leading zeros do
// not count towards the twelve: 2/3 of 1e-10 gives ten zeros after the point and then
// 666666666667. Trailing zeros are dropped, so 4.47213595499958 rounds to 4.47213595500 and reads
// 4.472135955.
TEST(TextoDecimal, DoceCifrasSinExponente) {
  const CasoTexto casos[] = {
      {1e-05, "0.00001"},
      {-1.5e-07, "-0.00000015"},
      {1.5e12, "1500000000000.0"},
      {999999999999.5, "1000000000000.0"},  // rounding carries a digit
      {1e16, "10000000000000000.0"},
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {120.0, "120.0"},
      {85.25, "85.25"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3.0, "0.333333333333"},
      {4.47213595499958, "4.472135955"},
      {2.0 / 3.0 * 1e-10, "0.0000000000666666666667"},
  };
  for (const CasoTexto& c : casos) EXPECT_EQ(textoDecimal(c.x), c.esperado) << c.x;
  // NaN and the infinities have no decimal digits to write, so here they raise an error, whereas
  // textoFlotante gives them a text.
  for (const double x : {kNan, kInf, -kInf}) EXPECT_THROW(textoDecimal(x), ErrorComplemento) << x;
}

// Uses as many digits as are needed to get the same double back: 0.1 needs one, 0.1 + 0.2 needs
// seventeen. The exponent form starts at 1e16, not after twelve digits as in textoFlotante. The
// literal 9007199254740993.0 has no double of its own and is already 9007199254740992 when the
// function receives it.
TEST(TextoFlotanteExacto, ElTextoMasCortoQueVuelveAlMismoValor) {
  const CasoTexto casos[] = {
      {0.1, "0.1"},
      {1.0, "1.0"},
      {-0.0, "-0.0"},
      {0.0, "0.0"},
      {100.0, "100.0"},
      {-0.5, "-0.5"},
      {123.456, "123.456"},
      {1e16, "1e+16"},
      {-1e16, "-1e+16"},
      {1e15, "1000000000000000.0"},
      {1234567890123456.0, "1234567890123456.0"},   // 16 integer digits: still positional
      {12345678901234567.0, "1.2345678901234568e+16"},
      {9007199254740993.0, "9007199254740992.0"},
      {1e22, "1e+22"},
      {0.001, "0.001"},
      {0.0001, "0.0001"},  // last positional form
      {1e-05, "1e-05"},    // first exponent form
      {0.000123, "0.000123"},
      {1.5e-7, "1.5e-07"},
      {0.1 + 0.2, "0.30000000000000004"},
      {1e-4 * 3, "0.00030000000000000003"},
      {1.0 / 3.0, "0.3333333333333333"},
      {2.0 / 3.0, "0.6666666666666666"},
      {5e-324, "5e-324"},
      {2.2250738585072014e-308, "2.2250738585072014e-308"},
      {1.7976931348623157e308, "1.7976931348623157e+308"},
      {kInf, "inf"},
      {-kInf, "-inf"},
      {kNan, "nan"},
      {kNanNegativo, "nan"},
  };
  for (const auto& c : casos) EXPECT_EQ(textoFlotanteExacto(c.x), c.esperado) << "x = " << c.x;
}

struct CasoDecimales {
  double x;
  // Decimals after the point in the conDecimales table, but significant digits in the conCifras
  // one, which reuses this struct.
  int decimales;
  const char* esperado;
};

// Rounding looks at the stored binary value, not at the literal: 2.675 is stored slightly below
// the half and gives 2.67, while 999.995 is stored slightly above and gives 1000.00. Only an exact
// tie goes to the even digit, as 0.125 to 0.12 and 0.375 to 0.38. The minus sign survives a result
// of zero ("-0"), which paraMostrar does not allow.
TEST(ConDecimales, RedondeaElValorBinarioExactoConEmpateAPar) {
  const CasoDecimales casos[] = {
      {2.675, 2, "2.67"},  // binary value just below the half
      {0.5, 0, "0"},
      {1.5, 0, "2"},
      {2.5, 0, "2"},
      {-0.5, 0, "-0"},
      {1.005, 2, "1.00"},
      {0.125, 2, "0.12"},  // exact tie: to even
      {0.375, 2, "0.38"},  // exact tie: to even
      {999.995, 2, "1000.00"},  // binary value just above the half
      {-1234567.891, 1, "-1234567.9"},
      {1e-7, 3, "0.000"},
      {-1e-7, 3, "-0.000"},
      {123456789.125, 2, "123456789.12"},
      {5e-324, 0, "0"},
      {1e50, 0, "100000000000000007629769841091887003294964970946560"},
      {kInf, 2, "inf"},
      {-kInf, 2, "-inf"},
      {kNanNegativo, 2, "nan"},
  };
  for (const auto& c : casos)
    EXPECT_EQ(conDecimales(c.x, c.decimales), c.esperado) << c.x << " a " << c.decimales;
}

// Significant digits with trailing zeros removed and no ".0" added, so 1.0 is "1". The exponent
// form depends on the rounded value: 9999.5 at four digits is a tie that goes to 10000, which no
// longer fits in four digits, and becomes 1e+04, while 3600 stays positional.
TEST(ConCifras, CuatroCifrasSignificativas) {
  const CasoDecimales casos[] = {
      {0.0, 4, "0"},
      {1.0, 4, "1"},
      {-2.5, 4, "-2.5"},
      {3.14159, 4, "3.142"},
      {3600.0, 4, "3600"},
      {101325.0, 4, "1.013e+05"},
      {1500000.0, 4, "1.5e+06"},
      {99999.5, 4, "1e+05"},  // the exponent after rounding
      {9999.5, 4, "1e+04"},
      {0.0001234, 4, "0.0001234"},
      {0.00001234, 4, "1.234e-05"},
      {-0.0, 4, "-0"},
      {123456.0, 12, "123456"},
      {kInf, 4, "inf"},
  };
  for (const auto& c : casos) EXPECT_EQ(conCifras(c.x, c.decimales), c.esperado) << c.x << " a " << c.decimales;
}

struct CasoRedondeo {
  double x;
  int decimales;
  double esperado;
};

// Unlike the text writers, ties go away from zero: 2.5 gives 3 and -2.5 gives -3. It is still the
// stored value that decides, so 2.675 gives 2.67. Negative decimals round to tens, hundreds and so
// on: 150 at -2 gives 200, 149.5 gives 100. The extreme rows rule out simply scaling by a power of
// ten: 1e308 at -309 needs a unit of 1e309, which no double holds, and must still give 0.
TEST(Redondear, MitadesDelValorExactoLejosDeCero) {
  const CasoRedondeo casos[] = {
      {2.5, 0, 3.0},
      {-2.5, 0, -3.0},
      {0.5, 0, 1.0},
      {-0.5, 0, -1.0},
      {1.5, 0, 2.0},
      {999.5, 0, 1000.0},
      {-0.4, 0, -0.0},
      {0.125, 2, 0.13},    // exact tie
      {-0.125, 2, -0.13},
      {2.675, 2, 2.67},    // binary value below the half
      {0.285, 2, 0.28},
      {1.005, 2, 1.0},
      {0.045, 2, 0.04},
      {9.995, 2, 9.99},
      {0.0005, 3, 0.001},
      {2.5e-7, 7, 2e-07},
      {0.1 + 0.2, 16, 0.3},
      {0.1 + 0.2, 17, 0.30000000000000004},
      {1.23456789e-10, 12, 1.23e-10},
      {1250.0, -2, 1300.0},
      {-1250.0, -2, -1300.0},
      {149.5, -2, 100.0},
      {150.0, -2, 200.0},
      {-150.0, -2, -200.0},
      {5.0, -1, 10.0},
      {4.9, -1, 0.0},
      {123456.789, -3, 123000.0},
      {2251799813685248.5, 0, 2251799813685249.0},    // half at the last fractional bit
      {-2251799813685248.5, 0, -2251799813685249.0},
      {4503599627370495.5, 0, 4503599627370496.0},
      {1e300, 2, 1e300},
      {1.5e300, -299, 1.5e300},
      {9e307, -308, 1e308},
      {1e308, -309, 0.0},
      {1e22, -22, 1e22},
      {5e22, -23, 0.0},    // 5e22 is not exact in binary: below the half
      {4.5e15, -16, 0.0},
      {1e-300, 300, 1e-300},
      {1e-320, 322, 1e-320},
      {5e-324, 323, 0.0},
      {-5e-324, 323, -0.0},
      {5e-324, 324, 5e-324},
      {0.1, 400, 0.1},
      {-0.0, 0, -0.0},
      {kInf, 2, kInf},
      {-kInf, 0, -kInf},
  };
  for (const auto& c : casos) {
    const double r = redondear(c.x, c.decimales);
    EXPECT_EQ(r, c.esperado) << c.x << " a " << c.decimales;
    // 0.0 and -0.0 compare equal, so the check above cannot tell them apart; -0.4 must round to
    // -0.0, keeping its sign.
    EXPECT_EQ(std::signbit(r), std::signbit(c.esperado)) << c.x << " a " << c.decimales;
  }
  // Without a second argument the rounding is to an integer.
  EXPECT_EQ(redondear(2.5), 3.0);
  // NaN equals nothing, itself included, so it cannot be a row of the table.
  EXPECT_TRUE(std::isnan(redondear(kNan, 2)));
}

// A display text in Spanish and in English.
struct CasoMostrado {
  double x;
  int decimales;
  const char* espanol;
  const char* ingles;
};

TEST(ParaMostrar, MillaresYDecimalesDelIdioma) {
  const CasoMostrado casos[] = {
      {1234.5, 2, "1.234,50", "1,234.50"},
      {-1234567.891, 1, "-1.234.567,9", "-1,234,567.9"},
      {0.0, 0, "0", "0"},
      {999.995, 2, "1.000,00", "1,000.00"},  // the binary value is above the half
      {999.5, 0, "1.000", "1,000"},          // an exact half: to the even digit
      {0.125, 2, "0,12", "0.12"},
      {2.5, 0, "2", "2"},
      {12.0, 3, "12,000", "12.000"},
      {100.0, 0, "100", "100"},
      {1000.0, 0, "1.000", "1,000"},
      {-999.0, 0, "-999", "-999"},
      {100000.0, 1, "100.000,0", "100,000.0"},
      {1e21, 0, "1.000.000.000.000.000.000.000", "1,000,000,000,000,000,000,000"},
      {kInf, 2, "inf", "inf"},
      {-kInf, 2, "-inf", "-inf"},
      {-0.5, 1, "-0,5", "-0.5"},
      {-0.04, 1, "0,0", "0.0"},
      {-0.0, 0, "0", "0"},
      {-0.4, 0, "0", "0"},
  };
  // The style is passed explicitly, so these rows do not depend on the style set for the process.
  for (const auto& c : casos) {
    EXPECT_EQ(paraMostrar(c.x, c.decimales, kNumerosEspanol), c.espanol) << c.x << " a " << c.decimales;
    EXPECT_EQ(paraMostrar(c.x, c.decimales, kNumerosIngles), c.ingles) << c.x << " a " << c.decimales;
  }
}

// A value given exactly (a bound): its digits to twelve significant ones, none it lacks, in the
// reader's marks.
TEST(ExactoParaMostrar, ElTextoMasCortoEnLasMarcasDelIdioma) {
  // No count of decimals here, since the function derives the digits from the value. Very small
  // and very large values take the exponent form, without grouping but still with the language's
  // decimal mark: 1e-9 is written out, 2.5e-12 is "2,5e-12" and 1e15 is "1e+15".
  const struct {
    double x;
    const char* espanol;
    const char* ingles;
  } casos[] = {
      {1e-06, "0,000001", "0.000001"},
      {1500.0, "1.500", "1,500"},
      {1e7, "10.000.000", "10,000,000"},
      {0.1, "0,1", "0.1"},
      {-273.15, "-273,15", "-273.15"},
      {0.0, "0", "0"},
      {-0.0, "0", "0"},
      {1e-9, "0,000000001", "0.000000001"},
      {1e-10, "1e-10", "1e-10"},
      {2.5e-12, "2,5e-12", "2.5e-12"},
      {1e15, "1e+15", "1e+15"},
      {1e-6 * 100.0, "0,0001", "0.0001"},  // twelve digits: the value meant, not its binary neighbour
      {123456789.123456, "123.456.789,123", "123,456,789.123"},
      {kInf, "inf", "inf"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(exactoParaMostrar(c.x, kNumerosEspanol), c.espanol) << c.x;
    EXPECT_EQ(exactoParaMostrar(c.x, kNumerosIngles), c.ingles) << c.x;
  }
}

// Spanish puts the sign after the figure; English puts it before the digits but after the minus,
// as in "-€5.00". The figure follows the rounding of paraMostrar: 1234567.5 without decimals is a
// tie that goes to 1234568, 0.5 goes to 0, and -0.001 loses its minus.
TEST(Euros, SignoDelEuroDondeLoPoneElIdioma) {
  const CasoMostrado casos[] = {
      {9800.0, 2, "9.800,00 €", "€9,800.00"},
      {-5.0, 2, "-5,00 €", "-€5.00"},
      {-0.001, 2, "0,00 €", "€0.00"},
      {1234567.5, 0, "1.234.568 €", "€1,234,568"},
      {0.5, 0, "0 €", "€0"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(euros(c.x, c.decimales, kNumerosEspanol), c.espanol) << c.x;
    EXPECT_EQ(euros(c.x, c.decimales, kNumerosIngles), c.ingles) << c.x;
  }
  // A range whose ends show one figure shows it once.
  const struct {
    double menor, mayor;
    const char *espanol, *ingles;
  } rangos[] = {
      {1000.0, 2000.0, "1.000–2.000 €", "€1,000–€2,000"},
      {7139.99, 7140.0, "7.140 €", "€7,140"},
      {7140.0, 7140.0, "7.140 €", "€7,140"},
      {7139.49, 7140.0, "7.139–7.140 €", "€7,139–€7,140"},
  };
  // What counts is the rounded figure, not the value: 7139.99 and 7140 both show 7.140 and
  // collapse into one, while 7139.49 shows 7.139 and keeps the range. Spanish writes the euro sign
  // once, at the end; English repeats it on both ends.
  for (const auto& r : rangos) {
    EXPECT_EQ(rangoEuros(r.menor, r.mayor, 0, kNumerosEspanol), r.espanol) << r.menor;
    EXPECT_EQ(rangoEuros(r.menor, r.mayor, 0, kNumerosIngles), r.ingles) << r.menor;
  }
  EXPECT_EQ(rangoPorcentaje(30, 45, kNumerosEspanol), "30–45 %");
  EXPECT_EQ(rangoPorcentaje(30, 45, kNumerosIngles), "30–45%");
}

// Digits beyond the requested decimals are cut, not rounded, so 59.96 shows 59.9. The cut is made
// on the shortest text that gives the value back: 35.3 is stored slightly below 35.3, and cutting
// its binary expansion would show 35.2. A value such as 1e-300, whose shortest text has an
// exponent, must still come out as 0.0. Missing decimals are filled with zeros, as 7.5 at three
// gives 7.500.
TEST(Porcentaje, UnDecimalCortadoDelTextoMasCorto) {
  const CasoMostrado casos[] = {
      {35.55, 1, "35,5 %", "35.5%"},
      {35.57, 1, "35,5 %", "35.5%"},
      {35.3, 1, "35,3 %", "35.3%"},  // the float just under 35.3 still reads 35.3
      {0.1 + 0.2, 1, "0,3 %", "0.3%"},
      {35.25, 1, "35,2 %", "35.2%"},
      {59.6, 1, "59,6 %", "59.6%"},
      {59.96, 1, "59,9 %", "59.9%"},
      {60.0, 1, "60,0 %", "60.0%"},
      {12.0, 1, "12,0 %", "12.0%"},
      {-3.27, 1, "-3,2 %", "-3.2%"},
      {-0.04, 1, "0,0 %", "0.0%"},
      {-0.0, 1, "0,0 %", "0.0%"},
      {1e-300, 1, "0,0 %", "0.0%"},
      {5e-324, 2, "0,00 %", "0.00%"},
      {1234.56, 1, "1.234,5 %", "1,234.5%"},
      {30.0, 0, "30 %", "30%"},
      {45.9, 0, "45 %", "45%"},
      {7.5, 3, "7,500 %", "7.500%"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(porcentaje(c.x, c.decimales, kNumerosEspanol), c.espanol) << c.x << " a " << c.decimales;
    EXPECT_EQ(porcentaje(c.x, c.decimales, kNumerosIngles), c.ingles) << c.x << " a " << c.decimales;
  }
}

// A percentage shown is never farther from zero than the value and lies within a tenth of it, so no
// value reads as a band's bound it does not reach: a walk over every hundredth from -10 to 100 and
// the floats around each band's bounds.
TEST(Porcentaje, NuncaPasaDelValor) {
  std::vector<double> valores;
  // Dividing an integer gives the double nearest to each hundredth; adding 0.01 repeatedly would
  // accumulate error.
  for (int i = -1000; i <= 10000; ++i) valores.push_back(i / 100.0);
  // From each bound, x steps down one double at a time and y steps up in parallel, until x is
  // 1e-12 below it. Near 30 neighbouring doubles are about 3.6e-15 apart, which makes some 280
  // steps each way; near 45 and 60 they are twice as far apart, so about half as many.
  for (double limite : {30.0, 45.0, 60.0})
    for (double x = limite, y = limite; x > limite - 1e-12; x = std::nextafter(x, 0.0), y = std::nextafter(y, 100.0)) {
      valores.push_back(x);
      valores.push_back(y);
    }
  for (const double x : valores) {
    // The English style writes a decimal point and puts "%" directly after the digits, so removing
    // one character leaves text that leerNumeroPunto accepts. Values up to 100 have no thousands
    // mark to get in the way.
    std::string texto = porcentaje(x, 1, kNumerosIngles);
    ASSERT_EQ(texto.back(), '%') << x;
    texto.pop_back();
    const auto leido = leerNumeroPunto(texto);
    // Must be fatal: the checks below dereference the result, which would be undefined behaviour
    // on an empty optional.
    ASSERT_TRUE(leido) << x << " → " << texto;
    EXPECT_LE(std::fabs(*leido), std::fabs(x)) << x << " → " << texto;
    // The small margin absorbs the error of the subtraction when the part cut off is almost a
    // whole tenth, as with the doubles just below 30, which show 29.9.
    EXPECT_LT(std::fabs(x - *leido), 0.1 + 1e-9) << x << " → " << texto;
    // The shown figure falls on the same side of each bound as the value. Rounding would break
    // this: 29.99 would show 30.0.
    for (double limite : {30.0, 45.0, 60.0}) EXPECT_EQ(x >= limite, *leido >= limite) << x << " → " << texto;
  }
}

// English is recognised from "en" alone or followed by a separator such as "_", "-" or "."; "eng"
// does not count. The other names tried, the empty one included, give Spanish.
TEST(EstiloNumeros, DelIdiomaYDelProceso) {
  const std::pair<const char*, const EstiloNumeros*> idiomas[] = {
      {"en", &kNumerosIngles}, {"en_GB", &kNumerosIngles}, {"en-US", &kNumerosIngles}, {"en.UTF-8", &kNumerosIngles},
      {"es", &kNumerosEspanol}, {"es_ES", &kNumerosEspanol}, {"fr", &kNumerosEspanol},  {"eng", &kNumerosEspanol},
      {"", &kNumerosEspanol},  {"e", &kNumerosEspanol}};
  // Compares addresses, so the function has to return one of the two shared constants by
  // reference, not an equal copy.
  for (const auto& [idioma, estilo] : idiomas) EXPECT_EQ(&estiloDeIdioma(idioma), estilo) << idioma;

  // Without an origin, Spanish; with one, its style for every display text.
  EXPECT_EQ(&estiloMostrado(), &kNumerosEspanol);
  EXPECT_EQ(paraMostrar(1234.5, 2), "1.234,50");
  // The explicit return type matters: a deduced one would drop the reference and return a copy of
  // the style. Once the origin is set, the calls below follow it without being given a style.
  fijarOrigenEstiloMostrado([]() -> const EstiloNumeros& { return kNumerosIngles; });
  EXPECT_EQ(paraMostrar(1234.5, 2), "1,234.50");
  EXPECT_EQ(euros(9800.0, 2), "€9,800.00");
  EXPECT_EQ(porcentaje(35.55), "35.5%");
  // The origin outlives the test, so it has to be removed here; left in place, later calls without
  // a style, such as the one in LosTextosNoCambian, would show English marks. The checks above are
  // non-fatal, so a failure in them still reaches this line.
  fijarOrigenEstiloMostrado(nullptr);
  EXPECT_EQ(porcentaje(35.55), "35,5 %");
}

struct CasoLectura {
  const char* texto;
  // Empty means the text is refused; infinity is an accepted result, not a failure.
  std::optional<double> esperado;
};

// Accepts a single decimal mark, comma or point, and no thousands marks, so "1.234,5" is refused
// rather than interpreted. Blanks are allowed around the number but not inside it or after its
// sign. Out-of-range exponents are not errors: "1e400" gives infinity and "-1e-400" gives a zero
// that keeps its sign.
TEST(LeerNumeroUsuario, ComaOPuntoYBlancosAlrededor) {
  const CasoLectura casos[] = {
      {"1,5", 1.5},
      {"1.5", 1.5},
      {" 3 ", 3.0},
      {"\t7\r\n", 7.0},
      {"\v\f8 ", 8.0},
      {"-2,25", -2.25},
      {"+4", 4.0},
      {"1e3", 1000.0},
      {"1E-2", 0.01},
      {",5", 0.5},
      {"5.", 5.0},
      {"-0", -0.0},
      {"1e-400", 0.0},   // below the smallest float: zero, as the runtime reads it
      {"-1e-400", -0.0},
      {"1e400", kInf},   // beyond the largest float: infinity, as the runtime reads it
      {"-1e400", -kInf},
      {"1e99999999999999999999999", kInf},
      {"0.0000000000001e-99999999999999999999", 0.0},
      {"inf", kInf},
      {"-Infinity", -kInf},
      {"", std::nullopt},
      {"   ", std::nullopt},
      {"abc", std::nullopt},
      {"1,2,3", std::nullopt},
      {"1.234,5", std::nullopt},
      {"1.5x", std::nullopt},
      {"1 000", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
      {"1e", std::nullopt},
      {"+-4", std::nullopt},
      {"-+4", std::nullopt},
      {"++4", std::nullopt},
      {"+ 4", std::nullopt},
      {"0x10", std::nullopt},
      {"1_000", std::nullopt},
      {"nan(1)", std::nullopt},
  };
  for (const auto& c : casos) {
    const auto r = leerNumeroUsuario(c.texto);
    // Fatal on a mismatch, so that past this point and the next line both optionals are known to
    // hold a value before they are dereferenced.
    ASSERT_EQ(r.has_value(), c.esperado.has_value()) << "«" << c.texto << "»";
    if (!r) continue;
    EXPECT_EQ(*r, *c.esperado) << "«" << c.texto << "»";
    EXPECT_EQ(std::signbit(*r), std::signbit(*c.esperado)) << "«" << c.texto << "»";
  }
  // Checked apart from the table because a NaN never equals the expected value; the mixed case and
  // the blanks must be accepted too.
  const auto nan = leerNumeroUsuario(" NaN ");
  ASSERT_TRUE(nan.has_value());
  EXPECT_TRUE(std::isnan(*nan));
}

TEST(LeerNumeroPunto, SoloElPuntoSeparaLosDecimales) {
  struct Caso {
    const char* texto;
    std::optional<double> esperado;
  };
  const Caso casos[] = {{"2.5", 2.5},          {" 4 ", 4.0},          {"-1e3", -1000.0}, {"12", 12.0},
                        {"2,5", std::nullopt}, {"", std::nullopt},    {"   ", std::nullopt},
                        {"1.5x", std::nullopt}, {"1,2,3", std::nullopt}};
  // Comparing the optionals directly works here because two empty ones are equal and no row
  // expects NaN.
  for (const auto& c : casos) EXPECT_EQ(leerNumeroPunto(c.texto), c.esperado) << "«" << c.texto << "»";
}

// What a person types, in each language: its decimal mark, its thousands mark only between groups of
// three; the other reading of a mark is refused, saying why, never taken.
TEST(LeerNumeroTecleado, ComoEscribeElIdiomaDeLaSesion) {
  struct Caso {
    const char* texto;
    std::optional<double> espanol, ingles;
    // True when the text is refused because of its thousands marks, as opposed to not being a
    // number at all. Rows leave these out when false. In "1,5,5" Spanish sees a second decimal
    // mark, so its flag stays false, while English sees badly placed thousands marks and sets it.
    bool milesMalEspanol = false, milesMalIngles = false;
  };
  const Caso casos[] = {
      {"1.500", 1500.0, 1.5},
      {"1,500", 1.5, 1500.0},
      {"1.5", std::nullopt, 1.5, true},
      {"1,5", 1.5, std::nullopt, false, true},
      {"1.234.567,25", 1234567.25, std::nullopt, false, true},
      {"1,234,567.25", std::nullopt, 1234567.25, true},
      {" -12.345 ", -12345.0, -12.345},
      {"+999.999", 999999.0, 999.999},
      {"1.500e3", 1500e3, 1.5e3},
      {"1,5e-10", 1.5e-10, std::nullopt, false, true},
      {"0.500", std::nullopt, 0.5, true},           // a first group of 0 groups nothing
      {"1234.567", std::nullopt, 1234.567, true},   // four digits before a thousands mark
      {"1.23", std::nullopt, 1.23, true},
      {"1.2345", std::nullopt, 1.2345, true},
      {"1..500", std::nullopt, std::nullopt, true},
      {".500", std::nullopt, 0.5, true},
      {"1.500.", std::nullopt, std::nullopt, true},
      {"1,5.300", std::nullopt, std::nullopt, true, true},  // a thousands mark after the decimals
      {"1,5,5", std::nullopt, std::nullopt, false, true},
      {"2", 2.0, 2.0},
      {"1e400", kInf, kInf},
      {"inf", kInf, kInf},
      {"", std::nullopt, std::nullopt},
      {"abc", std::nullopt, std::nullopt},
      {"0x10", std::nullopt, std::nullopt},
      {"1 500", std::nullopt, std::nullopt},
  };
  for (const auto& c : casos) {
    // Each text is read in both languages because the same characters can be valid in both with
    // different values: "1.500" is 1500 in Spanish and 1.5 in English.
    const NumeroTecleado es = leerNumeroTecleado(c.texto, kNumerosEspanol);
    const NumeroTecleado en = leerNumeroTecleado(c.texto, kNumerosIngles);
    EXPECT_EQ(es.valor, c.espanol) << "«" << c.texto << "» en español";
    EXPECT_EQ(en.valor, c.ingles) << "«" << c.texto << "» en inglés";
    EXPECT_EQ(es.milesMalAgrupados, c.milesMalEspanol) << "«" << c.texto << "» en español";
    EXPECT_EQ(en.milesMalAgrupados, c.milesMalIngles) << "«" << c.texto << "» en inglés";
  }
}

// Whatever a window writes of a number reads back, typed in the same language, as the number shown.
TEST(LeerNumeroTecleado, LoQueSeMuestraVuelveAlMismoNumero) {
  const double valores[] = {0.0,     1.5,      1500.0,     1500.5,    -1500.0, 0.1,     0.001,  1234567.891,
                            1e-06,   1e-12,    999.999,    1000.0,    1e15,    2.5e20,  -0.25,  123456789012.0,
                            100000., 0.000123, 9007199254740992.0, 12.125, 1.125,   59.96};
  for (const EstiloNumeros* estilo : {&kNumerosEspanol, &kNumerosIngles})
    for (double x : valores) {
      const std::string exacto = exactoParaMostrar(x, *estilo);
      // The display text carries at most twelve significant digits, so the number expected back is
      // x rounded to twelve, not x itself: 9007199254740992 comes back as 9.00719925474e+15.
      const double doce = std::stod(conCifras(x, 12));
      EXPECT_EQ(leerNumeroTecleado(exacto, *estilo).valor, doce) << "«" << exacto << "»";
      for (int decimales : {0, 2, 3}) {
        const std::string mostrado = paraMostrar(x, decimales, *estilo);
        // Relies on paraMostrar and conDecimales rounding alike: 12.125 at two decimals is 12.12
        // in both. They may differ in the sign of a zero, as -0.25 without decimals is "0" in one
        // and "-0" in the other, but 0.0 and -0.0 compare equal.
        EXPECT_EQ(leerNumeroTecleado(mostrado, *estilo).valor, std::stod(conDecimales(x, decimales)))
            << "«" << mostrado << "»";
      }
    }
}

// The one reader of host numbers: numbers as they are, texts with either decimal mark; the forms a C
// library reader would also take (hexadecimal) are no number.
TEST(NumeroHost, NumerosTalCualYTextosComoLosLeeElHost) {
  // A boolean counts as a number, and bytes are read like text, blanks around them included. Text
  // follows the same rule as leerNumeroUsuario: one mark of either kind, so "1,5" is read and
  // "1.234,5" is not. A trailing unit, an empty text, an empty value and a list give no number.
  const struct {
    Valor valor;
    std::optional<double> esperado;
  } casos[] = {
      {Valor(2.5), 2.5},
      {Valor(3), 3.0},
      {Valor(true), 1.0},
      {Valor("0.25"), 0.25},
      {Valor::bytes(" 7.5 "), 7.5},
      {Valor("1e3"), 1000.0},
      {Valor("1e999"), kInf},
      {Valor("-inf"), -kInf},
      {Valor("0x1p-2"), std::nullopt},
      {Valor("0X10"), std::nullopt},
      {Valor("1,5"), 1.5},
      {Valor("1.234,5"), std::nullopt},
      {Valor("0.25 m"), std::nullopt},
      {Valor(""), std::nullopt},
      {Valor(), std::nullopt},
      {Valor::lista({Valor(1.0)}), std::nullopt},
  };
  for (const auto& c : casos) EXPECT_EQ(numeroHost(c.valor), c.esperado) << c.valor.repr();
  const auto nan = numeroHost(Valor::bytes("nan"));
  ASSERT_TRUE(nan.has_value());
  EXPECT_TRUE(std::isnan(*nan));
}

// Puts the process under a C locale with a decimal comma, as a host program may do, while the test
// runs; skips when the machine has none.
class ConComaDecimal : public ::testing::Test {
protected:
  void SetUp() override {
    // A null name only queries the current locale. The result is copied because later setlocale
    // calls may overwrite the storage it points to.
    anterior_ = std::setlocale(LC_ALL, nullptr);
    for (const char* nombre : {"es_ES.UTF-8", "es_ES.utf8", "es_ES", "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8",
                               "fr_FR.utf8"}) {
      // Being able to set the locale is not enough; its decimal mark is checked as well. On
      // success the function returns with that locale active for the test body.
      if (std::setlocale(LC_ALL, nombre) && std::localeconv()->decimal_point == std::string(",")) return;
    }
    // An attempt may have set a locale whose mark is not a comma, so the earlier one is restored
    // before skipping.
    std::setlocale(LC_ALL, anterior_.c_str());
    GTEST_SKIP() << "no hay ninguna configuración regional con coma decimal";
  }
  // The C locale belongs to the whole process; left changed, it would alter std::stod in other
  // tests, which would stop reading at a decimal point. This also runs after a skip, where
  // restoring again changes nothing.
  void TearDown() override { std::setlocale(LC_ALL, anterior_.c_str()); }

private:
  std::string anterior_;
};

// Under this locale printf would write 0.1 as "0,1" and strtod would read "1.5" as 1, so these
// checks fail if a writer, a reader or redondear relies on such calls without compensating for the
// locale.
TEST_F(ConComaDecimal, LosTextosNoCambian) {
  EXPECT_EQ(textoFlotante(0.1), "0.1");
  EXPECT_EQ(textoFlotante(100.0), "100.0");
  EXPECT_EQ(textoFlotante(1234567890123.0), "1.23456789012e+12");
  EXPECT_EQ(textoFlotanteExacto(2.5), "2.5");
  EXPECT_EQ(conDecimales(2.675, 2), "2.67");
  EXPECT_EQ(redondear(2.675, 2), 2.67);
  EXPECT_EQ(redondear(1250.0, -2), 1300.0);
  // The comma here comes from the Spanish style used when no origin is set, not from the C locale.
  EXPECT_EQ(paraMostrar(1234.5, 2), "1.234,50");
  EXPECT_EQ(leerNumeroUsuario("1.5"), 1.5);
  EXPECT_EQ(leerNumeroUsuario("1,5"), 1.5);
  // Both marks must still be read; a reader that followed the locale would lose the decimals of
  // the text with a point.
  EXPECT_EQ(numeroHost(Valor("0.25")), 0.25);
  EXPECT_EQ(numeroHost(Valor("0,25")), 0.25);
}

}  // namespace
}  // namespace comun::formato
