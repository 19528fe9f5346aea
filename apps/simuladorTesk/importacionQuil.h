#pragma once
// A gbXML document and its Quil twin imported into a new interface-model project, which is then rated.

#include <filesystem>
#include <ostream>

namespace simulador {

// Imports the two documents (the pictures they name from `carpetaImagenes`) into a new project and
// writes its elements per family, what the import passed over (each with its line) and its rating.
// Gives false when the imported building is no valid case, so it has no rating.
bool importarDocumentosQuil(const std::filesystem::path& gbXML, const std::filesystem::path& quil,
                            const std::filesystem::path& carpetaImagenes, std::ostream& os);

}  // namespace simulador
