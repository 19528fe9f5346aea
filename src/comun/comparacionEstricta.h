#pragma once
// Strict comparison of two values, as the host runtime's text forms tell them apart: the same kinds all
// the way down (1, 1.0 and True differ; a byte text is not its Unicode twin; a list is not a tuple),
// sequences item by item, dictionaries key by key (keys matched as the runtime's dictionaries match
// them), host objects by module and class, then their attributes as a dictionary; model objects by
// identity; other leaves by value (0.0 is not -0.0, two NaNs are alike).

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "comun/Valor.h"

namespace comun {

// Where a difference stands below the compared values: the root (no parent), an item of a sequence,
// a dictionary's key or a host object's attributes (`clase`).
struct RutaValor {
  const RutaValor* padre = nullptr;
  const Valor* clave = nullptr;
  std::size_t indice = 0;
  const std::string* clase = nullptr;

  // "<raiz>[i][key].Clase…", keys cut as messages cut them.
  std::string texto(std::string_view raiz) const;
};

// Called at each difference with both sides: null on the side that lacks an item or key, two host
// objects when their module or class differ. Returns whether the walk goes on.
using AvisoDiferencia = std::function<bool(const RutaValor& ruta, const Valor* a, const Valor* b)>;

// Walks both values together (a dictionary's keys in a's order, then those only b holds) and tells
// `aviso` every difference; false when `aviso` stopped it.
bool recorrerDiferencias(const Valor& a, const Valor& b, const AvisoDiferencia& aviso);

// No difference at all; stops at the first.
bool igualesEstrictos(const Valor& a, const Valor& b);

}  // namespace comun
