#pragma once
// What a Quil import passes over without failing, and the prefix map of its searches.

#include <functional>
#include <map>
#include <string>

namespace interfazTesk::importacion {

// Prefix → namespace URI; an import needs exactly "d" (Quil) and "g" (gbXML).
using EspaciosNombres = std::map<std::string, std::string, std::less<>>;

// An element of the documents left out of the imported project: its tag, its "id" (or "") and why,
// its line (0 when unknown) and its document ("gbXML" or "Quil XML").
struct AvisoImportacion {
  std::string elemento;
  std::string id;
  std::string motivo;
  long linea = 0;
  std::string documento;
  bool operator==(const AvisoImportacion&) const = default;
};

}  // namespace interfazTesk::importacion
