/*
 * Copies a dictionary into a form ready for JSON. encoded_dict and codificado call each other, so
 * nested dictionaries, lists and tuples are rebuilt to the bottom, and the input is left
 * unchanged.
 */
#include "modelosBase/encoded_dict.h"

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/traduccion.h"

namespace modelosBase {
namespace {

// Keys pass through here as well as values, so a byte key is also decoded; an object at any depth
// aborts the whole conversion.
comun::Valor codificado(const comun::Valor& v) {
  using T = comun::Valor::Tipo;
  switch (v.tipo()) {
    case T::Bytes: return comun::Valor(comun::deCodigo(v.bytesCrudos()));
    case T::Lista:
    case T::Tupla: {
      comun::Lista r;
      for (const auto& e : v.elementos()) r.push_back(codificado(e));
      return v.esLista() ? comun::Valor::lista(std::move(r)) : comun::Valor::tupla(std::move(r));
    }
    case T::Diccionario: return comun::Valor::diccionario(encoded_dict(v.dicc()));
    case T::Objeto:
    case T::ObjetoHost:
      throw comun::ErrorComplemento(comun::traducido("Un objeto no se puede escribir en JSON"));
    default: return v;
  }
}

}  // namespace

comun::Diccionario encoded_dict(const comun::Diccionario& d) {
  comun::Diccionario r;
  for (const auto& [k, v] : d) r.asignar(codificado(k), codificado(v));
  return r;
}

}  // namespace modelosBase
