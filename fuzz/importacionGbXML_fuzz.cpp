// Feeds bytes as the gbXML document of an import, with the Quil document of the dwelling sample.

#include <cstddef>
#include <cstdint>
#include <string>

#include "importacionQuil.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  static const std::string quil = fuzzImportacion::leer(ORVEL_QUIL_FIJO);
  fuzzImportacion::importar(std::string(reinterpret_cast<const char*>(datos), tamano), quil);
  return 0;
}
