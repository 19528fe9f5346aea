#pragma once
// The ISO 52016 data files: several values written one after another in the host's serialisation stream.

#include <cstddef>
#include <filesystem>
#include <vector>

#include "comun/Valor.h"

namespace interfazTesk::iso52016 {

// The first `n` values of the file; anything after them is not read. A missing file, or one that ends
// or breaks before the n-th value, throws ErrorComplemento naming the file (and the stream's record and
// byte offset).
std::vector<comun::Valor> leerVolcado(const std::filesystem::path& archivo, std::size_t n);

}  // namespace interfazTesk::iso52016
