#pragma once
// Colours of the charts: web colour names and the default sequence of series without a colour.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace graficos {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

// The RGB value of a web (CSS) colour name, lower case ("limegreen" → #32CD32); nothing when unknown.
std::optional<Rgb> colorWeb(std::string_view nombre);

// The colours given in turn to the series of a panel that name none.
const std::array<Rgb, 6>& coloresPorDefecto();

}  // namespace graficos
