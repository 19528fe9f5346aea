#include "informe/textoInforme.h"

#include "comun/codificacion.h"
#include "comun/formato.h"
#include "comun/marcado.h"
#include "informe/maquetacion/Marcado.h"

namespace generadorInforme {

std::string primerosCaracteres(std::string_view utf8, size_t n) {
  const std::u32string c = comun::decodificarUtf8(utf8);
  std::string r;
  for (size_t i = 0; i < c.size() && i < n; ++i) comun::anadirUtf8(r, c[i]);
  return r;
}

std::string textoDeValor(const comun::Valor& v, bool entero) {
  if (v.esNada()) return "";
  if (v.esTexto()) return v.texto();
  if (v.esBytes()) return comun::deCodigoParaMostrar(v.bytesCrudos());
  if (entero && v.esFlotante()) return comun::formato::conDecimales(v.numero(), 0);
  return v.str();
}

std::string valorMostrado(const std::string& texto) { return comun::escaparMarcas(primerosCaracteres(texto)); }

}  // namespace generadorInforme
