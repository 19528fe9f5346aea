#pragma once
// The condensation check's monthly outdoor climate of the 52 capitals.

#include <array>
#include <functional>
#include <map>
#include <string>

namespace interfazTesk {

// One capital's monthly means, January first: temperatures in °C and relative humidities in percent.
struct ClimaMensualCapital {
  std::array<double, 12> T;
  std::array<int, 12> HR;
};

// Keyed by the capital's name as the table spells it ("Madrid " and "Ourense " end in a blank,
// "Avila" has no accent). One constant, shared by every caller.
const std::map<std::string, ClimaMensualCapital, std::less<>>& datosClimaticosMensualesCondensaciones();

}  // namespace interfazTesk
