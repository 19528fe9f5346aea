#pragma once
// Module of the hourly model: the orientation keys of the hourly climate table.

#include <string>
#include <utility>
#include <vector>

namespace interfazTesk::iso52016 {

// Orientation key → column of the hourly climate table with the irradiance on that plane: "TECHO",
// the eight vertical directions, then the same eight at 45° (17 keys, columns 14 to 30).
const std::vector<std::pair<std::string, int>>& diccionarioColumnas();

// The column of a key (exact, case-sensitive), or -1.
int columnaOrientacion(const std::string& clave);

}  // namespace interfazTesk::iso52016
