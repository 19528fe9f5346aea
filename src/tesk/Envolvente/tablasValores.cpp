/*
 * Picks the source of an element's envelope values by its kind: an opening is built as a Hueco
 * record and its two glazing values become the result, while the four opaque kinds go on to
 * tablasOpacos(). Case and mode are checked to be texts only on the opaque path; for an opening
 * all four values go to the Hueco constructor, which does its own checks.
 */
#include "tesk/Envolvente/tablasValores.h"

#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "tesk/Envolvente/tablasValoresHueco.h"

namespace tesk::Envolvente::tablasValores {

namespace {

// "Tablas de valores, <label>: <reason>".
comun::ErrorComplemento error(const char* etiqueta, const std::string& motivo) {
  return comun::ErrorComplemento(comun::traducidoCon("Tablas de valores, {}: {}", {comun::traducido(etiqueta), motivo}));
}

std::string texto(const comun::Valor& v, const char* etiqueta) {
  if (!v.esTexto()) throw error(etiqueta, comun::traducidoCon("no es un texto sino {}", {comun::valorMostrado(v)}));
  return v.texto();
}

}  // namespace

RegistroValores tablasValores(const comun::Valor& tipo, const comun::Valor& caso, const comun::Valor& datos,
                              const comun::Valor& modo) {
  // Stands before the texto() calls because they throw on a case or mode that is not a text, and
  // an opening has neither.
  if (tipo == comun::Valor("Hueco")) {  // an opening's glazing
    const Hueco hueco(tipo, caso, datos, modo);
    // The glazing type is looked up only here, so an unknown one throws at this point and not in
    // the constructor.
    return {.UCerramiento = hueco.UCerramiento(), .FSHueco = hueco.FSHueco()};
  }
  const std::string t = texto(tipo, comun::_N("tipo de elemento")), c = texto(caso, comun::_N("caso")),
                    m = texto(modo, comun::_N("modo"));
  if (t == "Fachada" || t == "Cubierta" || t == "Suelo" || t == "Particion") return tablasOpacos(t, c, datos, m);
  throw error(comun::_N("tipo de elemento"),
              comun::traducidoCon("«{}» no es un tipo conocido (caso «{}», modo «{}»)", {t, c, m}));
}

}  // namespace tesk::Envolvente::tablasValores
