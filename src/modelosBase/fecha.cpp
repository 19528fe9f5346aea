/*
 * Turns a day/month/year text into a date-only value. The text is cut at its two slashes, each
 * part is read as plain digits, and the three numbers are then checked together against the
 * calendar. A wrong shape and an impossible date end in the same error.
 */
#include "modelosBase/fecha.h"

#include <string>

#include "comun/ErrorComplemento.h"

namespace modelosBase {

namespace {

// The digits of one part, or -1 when the part is not 1..`maximo` digits.
int leerParte(std::string_view parte, std::size_t minimo, std::size_t maximo) {
  // The length limit also keeps `n` from overflowing, as no caller asks for more than four digits.
  if (parte.size() < minimo || parte.size() > maximo) return -1;
  int n = 0;
  for (char c : parte) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

bool esBisiesto(int anno) { return (anno % 4 == 0 && anno % 100 != 0) || anno % 400 == 0; }

int diasDelMes(int mes, int anno) {
  static const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return mes == 2 && esBisiesto(anno) ? 29 : dias[mes - 1];
}

}  // namespace

comun::Valor fechaDeTexto(std::string_view texto) {
  const auto error = [&] {
    return comun::ErrorComplemento("«" + std::string(texto) + "» no es una fecha día/mes/año");
  };
  const std::size_t b1 = texto.find('/');
  const std::size_t b2 = b1 == std::string_view::npos ? b1 : texto.find('/', b1 + 1);
  if (b2 == std::string_view::npos || texto.find('/', b2 + 1) != std::string_view::npos) throw error();
  const int dia = leerParte(texto.substr(0, b1), 1, 2);
  const int mes = leerParte(texto.substr(b1 + 1, b2 - b1 - 1), 1, 2);
  const int anno = leerParte(texto.substr(b2 + 1), 4, 4);
  // The month is checked before diasDelMes, which indexes its table with mes - 1. A part that
  // could not be read is -1 and is refused here too. 29/2/2023 fails (29 > 28), 29/2/2024 passes.
  if (dia < 1 || mes < 1 || mes > 12 || anno < 1 || dia > diasDelMes(mes, anno)) throw error();
  comun::FechaHora f;
  f.anno = anno;
  f.mes = mes;
  f.dia = dia;
  f.soloFecha = true;
  return comun::Valor(f);
}

}  // namespace modelosBase
