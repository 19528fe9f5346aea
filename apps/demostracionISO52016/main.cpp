// demostracionISO52016 iso52016 | recuperador: the two demonstration runs of the hourly model.
// The charts go to the diagnostic folder ($TESK_DIAGNOSTICO_ISO52016, else
// <temporary folder>/TESK-Iso52016h-diagnostico).

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "comun/formato.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/simulacionDinamica.h"

namespace iso52016 = interfazTesk::iso52016;

// Exit codes keep the outcomes apart for a calling script: 0 for a finished run, 1 for an
// exception during it, 2 for a wrong command line.
int main(int argc, char** argv) {
  // argv[1] is read only when exactly one argument was given.
  const std::string orden = argc == 2 ? argv[1] : "";
  if (orden != "iso52016" && orden != "recuperador") {
    std::cerr << "uso: demostracionISO52016 iso52016 | recuperador\n";
    return 2;
  }
  try {
    if (orden == "iso52016") {
      // Filled by the run through the pointer, so it is printed only after the call has returned.
      std::filesystem::path grafica;
      const auto [cal, ref] = iso52016::ejecutaEjemploISO_52016(&grafica);
      std::cout << "ddaBrutaCal: " << comun::formato::textoFlotante(cal) << '\n'
                << "ddaBrutaRef: " << comun::formato::textoFlotante(ref) << '\n'
                << "gráfica: " << grafica.string() << '\n';
    } else {
      std::vector<std::filesystem::path> graficas;
      iso52016::ejecutaEjemploCosasRecuperadorCalor(std::cout, &graficas);
      for (const auto& g : graficas) std::cout << "gráfica: " << g.string() << '\n';
    }
  } catch (const std::exception& e) {
    // Output already sent to std::cout stays there; only the message goes to std::cerr.
    std::cerr << e.what() << '\n';
    return 1;
  }
  return 0;
}
