// Feeds bytes to the stream reader, record after record (going on after a failed one). Each record
// read must write back, and that text (also with CR LF line ends) must read to a value that writes
// the same text again.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "comun/formatoPickle.h"

namespace {

using namespace comun::pickle;

const ClasesPermitidas kClases{{"modulo", "Clase"}, {"envolvente", "Muro"}};

void exigir(bool condicion) {
  if (!condicion) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano) {
  Lector lector(std::string_view(reinterpret_cast<const char*>(datos), tamano), kClases);
  while (!lector.alFinal()) {
    comun::Valor valor;
    try {
      valor = lector.leerRegistro();
    } catch (const ErrorFlujo&) {
      continue;
    }
    Escritor escritor;
    escritor.escribirRegistro(valor);
    const std::string& texto = escritor.datos();
    Escritor escritorCrLf(FinDeLinea::CRLF);
    escritorCrLf.escribirRegistro(valor);
    for (const std::string& forma : {texto, escritorCrLf.datos()}) {
      Lector otraVez(forma, kClases);
      Escritor escritorOtraVez;
      escritorOtraVez.escribirRegistro(otraVez.leerRegistro());
      exigir(otraVez.alFinal() && escritorOtraVez.datos() == texto);
    }
  }
  return 0;
}
