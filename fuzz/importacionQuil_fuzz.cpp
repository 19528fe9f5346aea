// Feeds bytes as the Quil document of an import, with the gbXML document of the dwelling sample.

#include <cstddef>
#include <cstdint>
#include <string>

#include "importacionQuil.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  static const std::string gbXML = fuzzImportacion::leer(ORVEL_GBXML_FIJO);
  fuzzImportacion::importar(gbXML, std::string(reinterpret_cast<const char*>(datos), tamano));
  return 0;
}
