#pragma once
// How a value shares its containers (a list's or tuple's items, a dictionary, a host object held in
// more than one place), and where two values share theirs otherwise. Places are written as
// comun::RutaValor writes them ("r[3][0][5][1]"); each container is walked at its first place only,
// and each walk is linear in the places it meets (comun::TablaDirecciones).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "comun/Valor.h"

namespace comun {

// For each container `v` holds in more than one place, those places in the order a walk meets them;
// the groups in the order of their first places.
std::vector<std::vector<std::string>> lugaresCompartidos(const Valor& v, std::string_view raiz = "r");

// A place whose container is shared in one value and not alike in the other: the earlier place it
// shares it with in each (none where it shares it with no earlier place).
struct CompartidoDistinto {
  std::string lugar;
  std::optional<std::string> conA, conB;
  Valor::Tipo tipo;  // the container's kind
};

// The places of `a` and `b`, walked together where both hold containers of one kind, whose sharing
// differs, and only where their values are strictly equal there and at the places shared with (a
// difference of value already says why). Below such a place nothing more is told.
std::vector<CompartidoDistinto> compartidosDistintos(const Valor& a, const Valor& b, std::string_view raiz);

}  // namespace comun
