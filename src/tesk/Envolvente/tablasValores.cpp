#include "tesk/Envolvente/tablasValores.h"

#include "comun/ErrorComplemento.h"
#include "tesk/Envolvente/tablasValoresHueco.h"

namespace tesk::Envolvente::tablasValores {

namespace {

std::string texto(const comun::Valor& v, const char* que) {
  if (!v.esTexto()) throw comun::ErrorComplemento(std::string("tablasValores: ") + que + " no es un texto: " + v.repr());
  return v.texto();
}

}  // namespace

RegistroValores tablasValores(const comun::Valor& tipo, const comun::Valor& caso, const comun::Valor& datos,
                              const comun::Valor& modo) {
  if (tipo == comun::Valor("Hueco")) {  // an opening's glazing
    const Hueco hueco(tipo, caso, datos, modo);
    return {.UCerramiento = hueco.UCerramiento(), .FSHueco = hueco.FSHueco()};
  }
  const std::string t = texto(tipo, "el tipo"), c = texto(caso, "el caso"), m = texto(modo, "el modo");
  if (t == "Fachada" || t == "Cubierta" || t == "Suelo" || t == "Particion") return tablasOpacos(t, c, datos, m);
  throw comun::ErrorComplemento("tablasValores: tipo de elemento desconocido: " + t + " (caso " + c + ", modo " + m +
                                ")");
}

}  // namespace tesk::Envolvente::tablasValores
