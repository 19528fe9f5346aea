#pragma once
// Outside settings module noPyd: folders of the ISO 52016 data.

#include <filesystem>

namespace externos::noPyd {

// Folder of the calendar and climate fixtures: ISO52016 in the interface model's data folder
// (<data>/librerias/interfazTesk_v23441), fixed at its first use.
const std::filesystem::path& rutaActual();

// Folders of the hourly climate files and of the schedule files: "climasHorarios" and
// "calendariosHorarios" beside the fixtures, unless set (a test points them elsewhere).
std::filesystem::path rutaClimas();
std::filesystem::path rutaCalendarios();
void fijarRutasHorarias(std::filesystem::path climas, std::filesystem::path calendarios);

}  // namespace externos::noPyd
