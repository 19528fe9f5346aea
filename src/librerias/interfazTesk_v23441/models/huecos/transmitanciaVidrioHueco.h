#pragma once
// An opening's glass U held to the bounds of its kind (comun/transmitanciaVidrio.h), in the words of a
// refused field: the reader of the host's balance and the openings the imports make say it alike.

#include <optional>
#include <string>

namespace interfazTesk {

// Why `u` W/m²K cannot be the glass U of an opening whose frame takes `porcentajeMarco` % of it (none:
// not known), in the session's language; empty when it can. `u` is finite.
std::string motivoUVidrio(double u, std::optional<double> porcentajeMarco);

}  // namespace interfazTesk
