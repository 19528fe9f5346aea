// Feeds bytes to the picture reading of the Quil export: as a picture, and as Base64 text of one.
// A picture that reads must encode again and read back at the same size. The test suite runs this
// body over the corpus fuzz/corpus_imagenes.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "comun/ErrorComplemento.h"
#include "comun/imagenes.h"

namespace {

// Small limits keep each run quick; the reading's own limits are the same code.
const comun::LimitesImagen kLimites{.maxBytes = 1u << 20, .maxLado = 1024, .maxPixeles = 1 << 18};

void probar(std::string_view datos) {
  comun::Imagen imagen;
  try {
    imagen = comun::leerImagen(datos, kLimites);
  } catch (const comun::ErrorComplemento&) {
    return;
  }
  const comun::Imagen otra = comun::leerImagen(comun::codificarImagen(imagen), kLimites);
  if (otra.ancho != imagen.ancho || otra.alto != imagen.alto || otra.formato != imagen.formato) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  const std::string_view bytes(reinterpret_cast<const char*>(datos), tamano);
  probar(bytes);
  try {
    probar(comun::decodificarBase64(bytes));
  } catch (const comun::ErrorComplemento&) {
  }
  return 0;
}
