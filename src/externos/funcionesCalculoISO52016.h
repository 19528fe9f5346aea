#pragma once
// Outside formula module of the ISO 52016-1 calculations (the functions built so far).

#include <span>

namespace externos::funcionesCalculoISO52016 {

// Arithmetic mean; 0.0 for an empty list.
double media(std::span<const double> valores);

}  // namespace externos::funcionesCalculoISO52016
