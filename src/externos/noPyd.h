#pragma once
// Outside settings module noPyd: folders of the ISO 52016 data.

#include <filesystem>

namespace externos::noPyd {

// Folder of the calendar and climate fixtures: <directorioActual>/ISO52016, fixed at its first use.
const std::filesystem::path& rutaActual();

}  // namespace externos::noPyd
