/*
 * Turns a sequence into display text or into a list without repeats. Both helpers first pass their
 * argument through elementosDe, which throws, showing the value, when it is not a sequence.
 */
#include "complemento/funciones.h"

#include <unordered_set>

#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"

namespace complemento {
namespace {

// The result refers to the list inside `v`, so `v` must stay alive while it is used.
const comun::Lista& elementosDe(const comun::Valor& v) {
  if (!v.esSecuencia())
    throw comun::ErrorComplemento(comun::traducidoCon("se esperaba una lista y es {}", {comun::valorMostrado(v)}));
  return v.elementos();
}

}  // namespace

std::string getString(const comun::Valor& listado) {
  const comun::Lista& l = elementosDe(listado);
  std::string texto;
  for (std::size_t i = 0; i < l.size(); ++i) texto += " " + l[i].str() + (i + 1 < l.size() ? "," : "");
  return texto;
}

comun::Valor getListaUnica(const comun::Valor& lista) {
  std::unordered_set<comun::Valor, comun::HashValor> vistos;
  comun::Lista unicos;
  // insert reports true only for a value not seen before, so [2, 1, 2] gives [2, 1].
  for (const auto& v : elementosDe(lista))
    if (vistos.insert(v).second) unicos.push_back(v);
  return comun::Valor::lista(std::move(unicos));
}

}  // namespace complemento
