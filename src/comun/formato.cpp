/*
 * Turns floats into texts and texts back into floats, for exchange with the host, for display and
 * for typed input. Writing goes through std::to_chars and reading through std::from_chars, so the
 * process locale does not change the decimal mark. Display functions first build a plain text with
 * a point; enEstilo then groups it and swaps the marks, while the euro and per-cent functions add
 * their signs around the result. The readers share leerNumero, which trims blanks, checks the sign
 * and settles values beyond the float range. The one piece of shared state is the atomic origin of
 * the display style, which estiloMostrado consults on each call.
 */
#include "comun/formato.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "comun/ErrorComplemento.h"

namespace comun::formato {
namespace {

// Takes only NaN or an infinity: a finite value passed here would come out as "inf" or "-inf". The
// sign of a NaN is not shown.
std::string noFinito(double x) {
  if (std::isnan(x)) return "nan";
  return x < 0 ? "-inf" : "inf";
}

// "%.<precision>f" or "%.<precision>g" of a finite x, whatever C locale the host program has set
// (printf would write its decimal comma).
std::string imprimir(double x, std::chars_format forma, int precision) {
  // Room for the sign, the 309 integer digits of the largest float, the point and the decimals.
  std::string r(static_cast<size_t>(std::max(precision, 0)) + 320, '\0');
  const auto res = std::to_chars(r.data(), r.data() + r.size(), x, forma, precision);
  // The buffer was sized for the worst case and filled with null characters, so it must be cut
  // where to_chars stopped or those nulls would stay in the text.
  r.resize(static_cast<size_t>(res.ptr - r.data()));
  return r;
}

// Looking for 'e' as well as the point keeps ".0" off exponent forms: "100" gets it, "1e+16" must
// not.
bool pareceEntero(const std::string& s) {
  return s.find_first_of(".e") == std::string::npos;
}

// For a well-formed unsigned number text beyond the float range: whether it is too large (else too
// small), from the decimal order of its first significant digit and its exponent.
bool demasiadoGrande(std::string_view s) {
  // Without an exponent, e is the text's length, so the mantissa is the whole text. A missing
  // point likewise counts as standing at the mantissa's end.
  const size_t e = std::min(s.find_first_of("eE"), s.size());
  const std::string_view mantisa = s.substr(0, e);
  const size_t punto = std::min(mantisa.find('.'), mantisa.size());
  const size_t primera = mantisa.find_first_not_of("0.");
  // A mantissa of zeros is zero whatever its exponent, so it is never too large.
  if (primera == std::string_view::npos) return false;
  // value = 0.d… × 10^orden
  const long long orden = primera < punto ? static_cast<long long>(punto - primera)
                                          : -static_cast<long long>(primera - punto - 1);
  // Orders by example: "1234" gives 4 and "0.001" gives -2. The caller already knows that the
  // value is out of range, so the sign of the order is enough to tell which end it passed.
  if (e == s.size()) return orden > 0;
  std::string_view exponente = s.substr(e + 1);
  const bool exponenteNegativo = exponente.front() == '-';
  if (exponenteNegativo || exponente.front() == '+') exponente.remove_prefix(1);
  long long n = 0;
  // An exponent too long to read outweighs any mantissa.
  if (std::from_chars(exponente.data(), exponente.data() + exponente.size(), n).ec != std::errc())
    return !exponenteNegativo;
  // Compares the exponent with the order without adding them, which could overflow for a huge n.
  // "1e400" has order 1 and 400 > -1, so it is too large; "1e-400" has 400 < 1 false, so it is too
  // small.
  return exponenteNegativo ? n < orden : n > -orden;
}

}  // namespace

std::string textoFlotante(double x) {
  if (!std::isfinite(x)) return noFinito(x);
  std::string s = imprimir(x, std::chars_format::general, 12);
  if (pareceEntero(s)) s += ".0";
  return s;
}

std::string textoDecimal(double x) {
  if (!std::isfinite(x)) throw ErrorComplemento("Un número decimal no puede ser " + noFinito(x));
  // Zero leaves early because it has no significant digit to place; its sign is kept.
  if (x == 0) return std::signbit(x) ? "-0.0" : "0.0";
  // d.ddddddddddde±XX: the 12 digits of textoFlotante, placed without exponent.
  std::string cientifico = imprimir(x, std::chars_format::scientific, 11);
  const bool negativo = cientifico[0] == '-';
  if (negativo) cientifico.erase(0, 1);
  const size_t posE = cientifico.find('e');
  // atoi takes the exponent's sign either way, "+12" or "-05", and stops at the end of the text.
  const int exponente = std::atoi(cientifico.c_str() + posE + 1);
  std::string cifras = cientifico.substr(0, 1) + cientifico.substr(2, posE - 2);
  while (cifras.size() > 1 && cifras.back() == '0') cifras.pop_back();
  // For 1e-05 the digits reduce to "1" and the point lands at -4, giving "0." + "0000" + "1". For
  // 1.5e12 they are "15" with the point at 13, so eleven zeros and ".0" follow.
  const int puntoDecimal = exponente + 1;  // value = 0.cifras × 10^puntoDecimal
  const std::string signo = negativo ? "-" : "";
  if (puntoDecimal <= 0) return signo + "0." + std::string(static_cast<size_t>(-puntoDecimal), '0') + cifras;
  const auto ancho = static_cast<size_t>(puntoDecimal);
  if (cifras.size() <= ancho) return signo + cifras + std::string(ancho - cifras.size(), '0') + ".0";
  return signo + cifras.substr(0, ancho) + "." + cifras.substr(ancho);
}

std::string textoFlotanteExacto(double x) {
  if (!std::isfinite(x)) return noFinito(x);
  if (x == 0) return std::signbit(x) ? "-0.0" : "0.0";
  // Shortest digits in scientific form: [-]d[.ddd]e±XX, placed in one buffer.
  char cientifico[32];
  const char* const fin = std::to_chars(cientifico, cientifico + sizeof cientifico, x, std::chars_format::scientific).ptr;
  const char* p = cientifico;
  const bool negativo = *p == '-';
  if (negativo) ++p;
  const char* const posE = std::find(p, fin, 'e');
  // The shortest form of a double has at most 17 significant digits, so this array, and the 48
  // characters of the result below, have room to spare.
  char cifras[24];
  std::size_t nCifras = 0;
  for (const char* c = p; c != posE; ++c)
    if (*c != '.') cifras[nCifras++] = *c;
  int exponente = 0;
  // from_chars rejects a leading '+', so that sign is skipped, while a '-' is left in for it to
  // read.
  std::from_chars(posE + (posE[1] == '+' ? 2 : 1), fin, exponente);
  const int puntoDecimal = exponente + 1;  // value = 0.cifras × 10^puntoDecimal

  char r[48];
  std::size_t n = 0;
  const auto poner = [&](char c) { r[n++] = c; };
  const auto ponerCifras = [&](std::size_t desde, std::size_t hasta) {
    for (std::size_t i = desde; i < hasta; ++i) poner(cifras[i]);
  };
  if (negativo) poner('-');
  // Same limits as the host's repr: 0.0001 has its point at -3 and stays positional, 1e-05 at -4
  // takes an exponent; 1e15 has it at 16 and stays positional, 1e16 at 17 does not.
  if (puntoDecimal <= -4 || puntoDecimal > 16) {
    poner(cifras[0]);
    if (nCifras > 1) {
      poner('.');
      ponerCifras(1, nCifras);
    }
    poner('e');
    poner(exponente < 0 ? '-' : '+');
    const int absoluto = std::abs(exponente);
    // The exponent has at least two digits, as in "1e-05"; a three-digit one is written whole.
    if (absoluto < 10) poner('0');
    n = static_cast<std::size_t>(std::to_chars(r + n, r + sizeof r, absoluto).ptr - r);
  } else if (puntoDecimal <= 0) {
    poner('0');
    poner('.');
    for (int i = 0; i < -puntoDecimal; ++i) poner('0');
    ponerCifras(0, nCifras);
  } else if (const auto ancho = static_cast<std::size_t>(puntoDecimal); nCifras <= ancho) {
    ponerCifras(0, nCifras);
    for (std::size_t i = nCifras; i < ancho; ++i) poner('0');
    poner('.');
    poner('0');
  } else {
    ponerCifras(0, ancho);
    poner('.');
    ponerCifras(ancho, nCifras);
  }
  return std::string(r, n);
}

std::string conDecimales(double x, int decimales) {
  if (!std::isfinite(x)) return noFinito(x);
  return imprimir(x, std::chars_format::fixed, decimales);
}

std::string conCifras(double x, int cifras) {
  if (!std::isfinite(x)) return noFinito(x);
  // At least one significant digit is asked for, so a zero or negative count cannot reach to_chars
  // as a precision.
  return imprimir(x, std::chars_format::general, std::max(cifras, 1));
}

double redondear(double x, int decimales) {
  // Past 340 decimals even the smallest double keeps more than 17 significant digits, so rounding
  // there could not change x.
  if (!std::isfinite(x) || x == 0 || decimales > 340) return x;
  // Exact decimal expansion of |x|: a double m·2^e needs max(0, -e) places after the point.
  int exponente = 0;
  std::frexp(x, &exponente);
  const std::string exacto = imprimir(std::fabs(x), std::chars_format::fixed, std::max(0, 53 - exponente));
  const size_t punto = exacto.find('.');
  // A leading '0' lets a carry or a rounding at the first digit land somewhere.
  std::string cifras = "0" + exacto.substr(0, punto);
  if (punto != std::string::npos) cifras += exacto.substr(punto + 1);
  // Index in `cifras` of the last digit kept; the added leading zero shifts the digits by one. For
  // 2.675 at 2 decimals the digits are "02674999…" and the index is 3, the '7'. The next digit is
  // '4', so the result stays 2.67. Negative `decimales` move the index into the integer part.
  const long ultima = static_cast<long>(punto == std::string::npos ? exacto.size() : punto) + decimales;
  // The place asked for lies more than one position left of the first digit, so the value is under
  // half a unit there and becomes a zero with x's sign.
  if (ultima < 0) return std::copysign(0.0, x);
  // Looking at one digit is enough because the expansion is exact: a '5' or more there means half
  // or above. When the index falls past the expansion there is nothing to round and the resize
  // only pads with zeros.
  const bool subir = static_cast<size_t>(ultima + 1) < cifras.size() && cifras[ultima + 1] >= '5';
  cifras.resize(static_cast<size_t>(ultima + 1), '0');
  if (subir) {
    // The carry turns trailing nines to zeros and stops at the latest on the leading '0': 9.99 at
    // 1 decimal goes from "099" to "100", read as 100e-1.
    long i = ultima;
    while (cifras[i] == '9') cifras[i--] = '0';
    ++cifras[i];
  }
  // digits × 10^-decimales, rounded once by strtod
  const std::string texto = cifras + "e" + std::to_string(-decimales);
  // The text holds digits and an exponent but no point, so strtod reads it the same under any
  // locale. The sign, dropped by fabs above, returns here.
  return std::copysign(std::strtod(texto.c_str(), nullptr), x);
}

namespace {

// Atomic, so the origin can be set in one thread while another writes display texts; null means
// none has been set.
std::atomic<OrigenEstilo> origenEstilo{nullptr};

// A fixed-point text "[-]ddd[.ddd]" in the style: digits grouped in threes, the style's marks, no sign
// when every digit is 0. Texts of no finite number pass unchanged.
std::string enEstilo(std::string s, const EstiloNumeros& estilo) {
  // Texts such as "nan" and "inf" end in a letter and leave here, before the grouping could put
  // marks between their letters.
  if (s.empty() || (s.back() != '.' && !std::isdigit(static_cast<unsigned char>(s.back())))) return s;
  std::string signo;
  if (s[0] == '-') {
    s.erase(0, 1);
    if (s.find_first_not_of("0.") != std::string::npos) signo = "-";
  }
  const size_t punto = std::min(s.find('.'), s.size());
  std::string r = signo;
  for (size_t i = 0; i < punto; ++i) {
    // A mark goes before each digit that has a multiple of three digits from itself to the point,
    // except the first: "1234" gets one before the '2', "123" none.
    if (i > 0 && (punto - i) % 3 == 0) r += estilo.miles;
    r += s[i];
  }
  if (punto + 1 < s.size()) r += estilo.decimal + s.substr(punto + 1);
  return r;
}

}  // namespace

const EstiloNumeros& estiloDeIdioma(std::string_view idioma) {
  // The third character must be a separator, so "en" and "en_GB" are English but "eng" is not.
  const bool ingles = idioma.substr(0, 2) == "en" &&
                      (idioma.size() == 2 || std::string_view("_-.@").find(idioma[2]) != std::string_view::npos);
  return ingles ? kNumerosIngles : kNumerosEspanol;
}

void fijarOrigenEstiloMostrado(OrigenEstilo origen) { origenEstilo.store(origen); }

const EstiloNumeros& estiloMostrado() {
  const OrigenEstilo origen = origenEstilo.load();
  return origen ? origen() : kNumerosEspanol;
}

std::string paraMostrar(double x, int decimales, const EstiloNumeros& estilo) {
  return enEstilo(conDecimales(x, decimales), estilo);
}

std::string exactoParaMostrar(double x, const EstiloNumeros& estilo) {
  if (!std::isfinite(x)) return noFinito(x);
  const double magnitud = std::fabs(x);
  // Decided on x itself, before the rounding to twelve digits. Within these limits the fixed form
  // fits the 64 characters of the buffer.
  const bool exponente = magnitud >= 1e15 || (magnitud != 0.0 && magnitud < 1e-9);
  // Twelve significant digits, as the host writes a float: a bound made by arithmetic (1e-6 × 100)
  // reads as the value meant, 0.0001, not as its binary neighbour.
  char corto[64];
  double y = x;
  std::from_chars(corto, std::to_chars(corto, corto + sizeof corto, x, std::chars_format::scientific, 11).ptr, y);
  std::string s(corto, std::to_chars(corto, corto + sizeof corto, y,
                                     exponente ? std::chars_format::scientific : std::chars_format::fixed).ptr);
  // The exponent form skips enEstilo: it has a single digit before the point, so there is nothing
  // to group and only the decimal mark changes.
  if (!exponente) return enEstilo(std::move(s), estilo);
  if (const size_t punto = s.find('.'); punto != std::string::npos) s[punto] = estilo.decimal;
  return s;
}

std::string euros(double x, int decimales, const EstiloNumeros& estilo) {
  const std::string cifra = paraMostrar(x, decimales, estilo);
  if (!estilo.euroDelante) return cifra + " €";
  // The minus goes before the euro sign, so it is taken off the figure and written again in front.
  return cifra[0] == '-' ? "-€" + cifra.substr(1) : "€" + cifra;
}

std::string rangoEuros(double menor, double mayor, int decimales, const EstiloNumeros& estilo) {
  const std::string hasta = euros(mayor, decimales, estilo);
  // Compares the texts rather than the amounts, since different amounts can round to the same
  // figure.
  if (euros(menor, decimales, estilo) == hasta) return hasta;
  const std::string desde = estilo.euroDelante ? euros(menor, decimales, estilo) : paraMostrar(menor, decimales, estilo);
  return desde + "\u2013" + hasta;
}

std::string rangoPorcentaje(double menor, double mayor, const EstiloNumeros& estilo) {
  const std::string desde = porcentaje(menor, 0, estilo);
  // Cuts the first percentage at its space or sign, whichever the style writes first, so the sign
  // appears only after the upper end.
  return desde.substr(0, desde.find_first_of(" %")) + "\u2013" + porcentaje(mayor, 0, estilo);
}

std::string porcentaje(double x, int decimales, const EstiloNumeros& estilo) {
  std::string s;
  if (!std::isfinite(x)) {
    s = noFinito(x);
  } else {
    // The shortest fixed-point text that reads back as x (a subnormal needs some 340 characters).
    char corto[400];
    // Cutting must start from the shortest digits: 35.3 is held in binary slightly below that
    // value, and cutting its exact expansion would show 35.2.
    s.assign(corto, std::to_chars(corto, corto + sizeof corto, x, std::chars_format::fixed).ptr);
    const size_t punto = s.find('.');
    std::string fraccion = punto == std::string::npos ? "" : s.substr(punto + 1);
    s.resize(std::min(punto, s.size()));
    // The resize both cuts and pads: "96" at 1 decimal becomes "9", and a whole number's empty
    // fraction becomes "0". With no decimals the fraction is empty and no point is written.
    fraccion.resize(static_cast<size_t>(std::max(decimales, 0)), '0');
    if (!fraccion.empty()) s += "." + fraccion;
  }
  return enEstilo(std::move(s), estilo) + (estilo.espacioAntesPorcentaje ? " %" : "%");
}

namespace {

// The blanks the runtime's float() strips.
bool esBlanco(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

std::optional<double> leerNumero(std::string_view texto, bool admiteComa) {
  while (!texto.empty() && esBlanco(texto.front())) texto.remove_prefix(1);
  while (!texto.empty() && esBlanco(texto.back())) texto.remove_suffix(1);
  std::string s(texto);
  // Each comma becomes a point, so a text with both marks, such as "1,234.5", ends up with two
  // points and is refused rather than read as grouped.
  if (admiteComa)
    for (char& c : s)
      if (c == ',') c = '.';
  std::string_view numero = s;
  const bool negativo = !numero.empty() && numero[0] == '-';
  if (negativo || (!numero.empty() && numero[0] == '+')) numero.remove_prefix(1);
  // One sign at most, and no "nan(…)" form, which the runtime does not know.
  if (numero.empty() || numero[0] == '+' || numero[0] == '-' || numero.find('(') != std::string_view::npos)
    return std::nullopt;
  double valor = 0;
  const auto res = std::from_chars(numero.data(), numero.data() + numero.size(), valor);
  // Characters left over refuse the text. This comes before the range check because from_chars
  // also reports the end of the number when its value is out of range, so "1e999x" is refused and
  // "1e999" goes on.
  if (res.ptr != numero.data() + numero.size()) return std::nullopt;
  if (res.ec == std::errc::result_out_of_range) {
    // Beyond the float range the runtime reads infinity or zero.
    valor = demasiadoGrande(numero) ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (res.ec != std::errc()) {
    return std::nullopt;
  }
  return negativo ? -valor : valor;
}

}  // namespace

std::optional<double> leerNumeroUsuario(std::string_view texto) { return leerNumero(texto, true); }

std::optional<double> leerNumeroPunto(std::string_view texto) { return leerNumero(texto, false); }

NumeroTecleado leerNumeroTecleado(std::string_view texto, const EstiloNumeros& estilo) {
  while (!texto.empty() && esBlanco(texto.front())) texto.remove_prefix(1);
  while (!texto.empty() && esBlanco(texto.back())) texto.remove_suffix(1);
  std::string s(texto);
  const size_t decimal = s.find(estilo.decimal);
  const size_t primeraMarca = s.find(estilo.miles);
  // A text without a thousands mark skips the grouping check, so "1500" is accepted as it is.
  if (primeraMarca != std::string::npos) {
    // Digits grouped in threes up to the decimal mark or the end: "1.234.567", "-12.345,5".
    const size_t fin = std::min({decimal, s.find_first_of("eE"), s.size()});
    const size_t inicio = s.find_first_not_of("+-");
    const auto digitos = [&](size_t desde, size_t hasta) {
      return hasta > desde && std::all_of(s.begin() + static_cast<std::ptrdiff_t>(desde),
                                          s.begin() + static_cast<std::ptrdiff_t>(hasta),
                                          [](char c) { return c >= '0' && c <= '9'; });
    };
    // A first group of "0" groups nothing: "0.500" is no 500.
    bool agrupado = inicio != std::string::npos && s[inicio] != '0' && primeraMarca < fin && primeraMarca > inicio &&
                    primeraMarca - inicio <= 3 && digitos(inicio, primeraMarca) &&
                    s.find(estilo.miles, fin) == std::string::npos;
    // Each mark must be followed by exactly three digits, so the next mark, or the end, lies 4
    // places on. "1.234,5" in Spanish has its mark at 1 and the end at 5 and passes; "1.5" has 1
    // and 3 and is refused.
    for (size_t marca = primeraMarca; agrupado && marca < fin;) {
      const size_t siguiente = std::min(s.find(estilo.miles, marca + 1), fin);
      agrupado = siguiente - marca == 4 && digitos(marca + 1, siguiente);
      marca = siguiente;
    }
    if (!agrupado) return {std::nullopt, true};
    s.erase(std::remove(s.begin(), s.end(), estilo.miles), s.end());
  }
  // Runs after the thousands marks are gone: in Spanish they are points too and would be confused
  // with the decimal one.
  for (char& c : s)
    if (c == estilo.decimal) c = '.';
  return {leerNumero(s, false)};
}

namespace {

// Merges "no number" and "not finite" into an empty result, so callers cannot tell the two apart.
std::optional<double> siFinito(std::optional<double> x) { return x && std::isfinite(*x) ? x : std::nullopt; }

}  // namespace

std::optional<double> leerNumeroFinito(std::string_view texto) { return siFinito(leerNumeroUsuario(texto)); }

// Bytes are read by the same rules as text. Infinity and NaN pass through, whether they come as
// numbers or as texts; numeroHostFinito filters them out.
std::optional<double> numeroHost(const Valor& v) {
  if (v.esNumero()) return v.numero();
  if (v.esTexto()) return leerNumeroUsuario(v.texto());
  if (v.esBytes()) return leerNumeroUsuario(v.bytesCrudos());
  return std::nullopt;
}

std::optional<double> numeroHostFinito(const Valor& v) { return siFinito(numeroHost(v)); }

}  // namespace comun::formato
