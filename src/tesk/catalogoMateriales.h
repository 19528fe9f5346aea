#pragma once
// The host's materials database: where the host keeps it, and the generator of the simulator's own
// database from the CSV tables of data/catalogo (their sources in data/catalogo/README.md).

#include <filesystem>

namespace tesk::catalogoMateriales {

// Path of the materials database the host publishes: the setting TESK_BD_MATERIALES, else
// BD/materiales.db in the installation folder (directorios). An empty setting counts as unset.
std::filesystem::path rutaBaseDatosMateriales();

// Writes the nine catalogue tables from the CSV files of `carpeta` into a new database at `destino`
// (replacing it whole, written under a temporary name first): values bound, one transaction. Glazing
// and frame values come from the simulator's glazing and frame table, an air layer's conductivity is
// its thickness over its resistance, a product's density and conductivity are its material's, and a
// construction's U (EN ISO 6946, Rsi 0.13, Rse 0.04) and mass per m² are computed from its layers,
// written as 2-decimal texts. A missing file or column, a number that does not read, or a name that
// refers to nothing throws ErrorComplemento naming file and row.
void escribirCatalogo(const std::filesystem::path& carpeta, const std::filesystem::path& destino);

}  // namespace tesk::catalogoMateriales
