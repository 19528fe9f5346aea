#pragma once
// The results of the host's rating in words, for the refusals that name one.

#include <string>
#include <string_view>

namespace interfazTesk {

// The result `campo` of a results record in words, in the window's language: "consumo de energía
// primaria no renovable", "energía final de calefacción", "energía final de calefacción con gas
// natural", "emisiones de CO₂, límite entre las letras A y B", "electricidad generada"; a result of
// no known form, "resultado de la calificación".
std::string etiquetaResultado(std::string_view campo);

}  // namespace interfazTesk
