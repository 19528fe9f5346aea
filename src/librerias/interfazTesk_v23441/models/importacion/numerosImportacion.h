#pragma once
// Number texts of the imported documents: blanks around the number allowed, nothing else.

#include <cstdint>
#include <optional>
#include <string_view>

namespace interfazTesk::importacion {

// The writers' text for a number field without value.
inline constexpr std::string_view kSinValor = "None";

// A decimal number with an optional sign, point and exponent ("3", " 3.5 ", "-1e-3", ".5"): its
// value when finite; none for anything else ("2,5", "inf", "nan", "0x1", "", "1e999").
std::optional<double> aFlotante(std::string_view texto);
// Digits with an optional sign and blanks around ("90", " -3 "); none for anything else ("90.0").
std::optional<std::int64_t> aEntero(std::string_view texto);

}  // namespace interfazTesk::importacion
