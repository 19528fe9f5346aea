/*
 * Turns building data and figures into mark-up text for the report: values are cut and escaped,
 * ISO dates are written out in words. The functions for units and figures take text that is
 * already mark-up, walk it byte by byte, copy tags unchanged and insert no-break blanks and word
 * joiners where a line must not break.
 */
#include "informe/textoInforme.h"

#include "comun/codificacion.h"
#include "comun/marcado.h"
#include "comun/traduccion.h"
#include "informe/maquetacion/Marcado.h"

namespace generadorInforme {

std::string valorMostrado(const std::string& texto) {
  // Cutting comes before escaping, since escaping lengthens the text and a later cut could split
  // an entity.
  return comun::escaparMarcas(std::string(comun::primerosCaracteres(texto, 50)));
}

std::string fechaMostrada(const std::string& iso) {
  using comun::_N;
  static const char* const kMeses[] = {_N("enero"), _N("febrero"), _N("marzo"),      _N("abril"),   _N("mayo"),      _N("junio"),
                                       _N("julio"), _N("agosto"),  _N("septiembre"), _N("octubre"), _N("noviembre"), _N("diciembre")};
  // Gives -1 at the first non-digit. It does not check the length, so it may run only after the
  // size test below.
  const auto cifras = [&iso](size_t desde, size_t n) {
    int v = 0;
    for (size_t i = desde; i < desde + n; ++i) {
      if (iso[i] < '0' || iso[i] > '9') return -1;
      v = v * 10 + (iso[i] - '0');
    }
    return v;
  };
  const int anyo = iso.size() == 10 && iso[4] == '-' && iso[7] == '-' ? cifras(0, 4) : -1;
  const int mes = anyo >= 0 ? cifras(5, 2) : -1, dia = anyo >= 0 ? cifras(8, 2) : -1;
  if (anyo < 0 || mes < 1 || mes > 12 || dia < 1 || dia > 31) return comun::escaparMarcas(iso);
  // "2024-03-05" gives 2024, 3 and 5, so the month name is kMeses[2].
  return comun::traducidoCon("{} de {} de {}", {std::to_string(dia), comun::traducido(kMeses[mes - 1]), std::to_string(anyo)});
}

std::string unidadesEnteras(std::string_view marcado, bool todo) {
  static const std::string unionPalabras = "\u2060", espacioDuro = "\u00A0";
  std::string r;
  bool enEtiqueta = false;
  int corchetes = 0;
  for (const char c : marcado) {
    if (enEtiqueta) {
      r += c;
      enEtiqueta = c != '>';
      continue;
    }
    if (c == '<') {
      enEtiqueta = true;
      r += c;
      continue;
    }
    if (c == '(' || c == '[') ++corchetes;
    if ((c == ')' || c == ']') && corchetes > 0) --corchetes;
    const bool unidad = todo || corchetes > 0;
    if (unidad && (c == ' ' || c == '\n')) {
      r += espacioDuro;
      continue;
    }
    r += c;
    // A slash gets the joiner anywhere outside tags, a hyphen only within a unit.
    if (c == '/' || (unidad && c == '-')) r += unionPalabras;
  }
  return r;
}

std::string cifrasEnteras(std::string_view marcado) {
  static const std::string unionPalabras = "\u2060", espacioDuro = "\u00A0", raya = "\u2013";
  const auto digito = [](char c) { return c >= '0' && c <= '9'; };
  std::string r;
  char anterior = 0;  // the last character outside tags
  bool enEtiqueta = false;
  for (size_t i = 0; i < marcado.size(); ++i) {
    const char c = marcado[i];
    if (enEtiqueta || c == '<') {
      r += c;
      enEtiqueta = c != '>';
      continue;
    }
    const std::string_view resto = marcado.substr(i + 1);
    if (c == ' ' && digito(anterior) && (resto.starts_with("%") || resto.starts_with("€"))) {
      r += espacioDuro;
      anterior = c;
      continue;
    }
    // In "30–45 %" the dash follows a digit and gets a joiner; later the blank between 5 and %
    // becomes a no-break one.
    if (digito(anterior) && marcado.substr(i).starts_with(raya)) {
      r += raya + unionPalabras;
      // The dash has several bytes in UTF-8; the loop's own ++i steps over the last of them.
      i += raya.size() - 1;
      anterior = '-';
      continue;
    }
    r += c;
    anterior = c;
  }
  return r;
}

}  // namespace generadorInforme
