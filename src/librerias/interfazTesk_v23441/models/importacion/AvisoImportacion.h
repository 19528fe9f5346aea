#pragma once
// What a Quil import passes over without failing, and the prefix map of its searches.

#include <functional>
#include <map>
#include <string>

namespace interfazTesk::importacion {

// Prefix → namespace URI; an import needs exactly "d" (Quil) and "g" (gbXML).
using EspaciosNombres = std::map<std::string, std::string, std::less<>>;

// An element of the documents left out of the imported project: its tag, its "id" (or "") and why,
// and its line (0 when unknown).
struct AvisoImportacion {
  std::string elemento;
  std::string id;
  std::string motivo;
  long linea = 0;
  bool operator==(const AvisoImportacion&) const = default;
};

}  // namespace interfazTesk::importacion
