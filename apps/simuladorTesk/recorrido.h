#pragma once
// The add-on's whole road on the project open in the simulator's main window: read as the add-on reads
// it (its saved state restored, each generated level among the host's measure sets read as it was
// made, the certifier's own sets kept as read, as the add-on's save keeps them), rated, summarised,
// exported, saved to a new file and read back.

#include <filesystem>
#include <ostream>

namespace interfazTesk {
class Proyecto;
}

namespace simulador {

// One line with the number of elements of each family of an interface project.
void escribirElementosPorFamilia(const interfazTesk::Proyecto& p, std::ostream& os);
// One line with the project's rating (non-renewable primary energy and emissions with their letters),
// or why its case is not valid.
void escribirCalificacion(const interfazTesk::Proyecto& p, std::ostream& os);

// Writes the summary (elements per family, rating), what the save left out and the record-by-record
// comparison of `original` with the saved file. Gives false when the files differ other than where
// the export means to.
bool recorrerProyectoAbierto(const std::filesystem::path& original, const std::filesystem::path& salida,
                             std::ostream& os);

}  // namespace simulador
