#pragma once
// The folder of the shipped data (localities, sample project, the add-on's files).

#include <filesystem>

namespace tesk {

// The environment variable ORVEL_DATA_DIR when it is set and not empty, else the build's data folder.
// Read on every call; data loaded once per process take the folder of their first load.
std::filesystem::path carpetaDatos();

}  // namespace tesk
