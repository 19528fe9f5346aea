#pragma once
// What the two import targets share: one document from the fuzzer, its twin fixed, imported into a
// fresh project. A fault of the documents must leave the model as it was; what an import keeps is finite.

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace fuzzImportacion {

inline std::string leer(const char* ruta) {
  std::ifstream f(ruta, std::ios::binary);
  if (!f) std::abort();
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The pair imported into a fresh project, which is gone afterwards; aborts on a broken rule.
void importar(const std::string& gbXML, const std::string& quil);

}  // namespace fuzzImportacion
