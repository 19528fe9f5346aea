#pragma once
// Record-by-record comparison of two host project files' records, strictly (comun::recorrerDiferencias):
// structure walked (lists, tuples, dictionaries, host objects with their class), 1 and 1.0, or a byte
// text and its Unicode twin, differ; and so do a container written once and referenced twice and two
// equal ones.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "comun/Valor.h"

namespace tesk {

// One line per difference, "<record>[i][j]…: <a> ≠ <b>", in file order, long values and keys cut as
// messages cut them; after a record's, one per place of equal value that shares a container with an
// earlier place in one file only (comun::compartidosDistintos), "<record>[i]…: comparte la lista de
// <record>[k]… en el original, no en la copia" (or "en la copia, no en el original"); empty when
// equal. Records past the end of the shorter list are differences too.
std::vector<std::string> diferenciasRegistros(const std::vector<comun::Valor>& a, const std::vector<comun::Valor>& b);

// The same for two files, the first (`original`) completed as the host reads an older file, its
// missing records at their defaults (completarRegistros). Each pair of records is read, compared and
// dropped before the next, and a record of the same bytes in both is equal without being read, so
// the cost is that of the records that differ.
struct ComparacionArchivos {
  std::vector<std::string> diferencias;
  std::size_t registrosOriginal = 0;  // records the original file holds
};
ComparacionArchivos compararArchivosTesk(const std::filesystem::path& original, const std::filesystem::path& copia);

}  // namespace tesk
