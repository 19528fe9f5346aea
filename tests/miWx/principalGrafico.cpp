// main() of the widget tests that open windows: the host's settings with the interface language of
// TESK_IDIOMA ("es" when unset), then the graphical application around the tests.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

#include "complemento/entornoPruebas.h"
#include "tesk/aplicacionGrafica.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const char* idioma = std::getenv("TESK_IDIOMA");
  complemento::pruebas::prepararEntorno(idioma && *idioma ? idioma : "es");
  try {
    tesk::AplicacionGrafica aplicacion(argc, argv);
    return RUN_ALL_TESTS();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}
