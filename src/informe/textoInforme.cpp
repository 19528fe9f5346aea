#include "informe/textoInforme.h"

#include "comun/codificacion.h"
#include "comun/formato.h"
#include "comun/marcado.h"
#include "informe/maquetacion/Marcado.h"

namespace generadorInforme {

std::string textoDeValor(const comun::Valor& v, bool entero) {
  if (v.esNada()) return "";
  if (v.esCadena()) return v.str();
  if (entero && v.esFlotante()) return comun::formato::conDecimales(v.numero(), 0);
  return v.str();
}

std::string valorMostrado(const std::string& texto) {
  return comun::escaparMarcas(std::string(comun::primerosCaracteres(texto, 50)));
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
    if (c == '/' || (unidad && c == '-')) r += unionPalabras;
  }
  return r;
}

}  // namespace generadorInforme
