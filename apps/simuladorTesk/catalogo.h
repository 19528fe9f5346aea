#pragma once
// The host's materials catalogue as the add-on loads it.

#include <filesystem>
#include <ostream>

namespace simulador {

// Names the database for the add-on's catalogue records, loads its groups, materials, constructions
// and layers, and writes them: each group with its materials (λ, ρ, c, μ), each construction with its
// U, mass and layers in order.
void listarCatalogo(const std::filesystem::path& baseDatos, std::ostream& os);

}  // namespace simulador
