#pragma once
// The ISO 52016 fixture files, generated from the public sources in the data folder.

#include <filesystem>
#include <string>

namespace generadorISO52016 {

// The bytes of "calendarios.dump" (three values) and "clima.dump" (two values) from the sources of `datos`.
std::string volcadoCalendarios(const std::filesystem::path& datos);
std::string volcadoClima(const std::filesystem::path& datos);

// Writes both files into `destino`, the hourly climates into `destino`/climasHorarios and the hourly
// schedules into `destino`/calendariosHorarios, each through a
// temporary file renamed over it.
void escribirFixtures(const std::filesystem::path& datos, const std::filesystem::path& destino);

}  // namespace generadorISO52016
