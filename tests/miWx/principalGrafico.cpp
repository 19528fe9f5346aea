// main() of the widget tests that open windows: the host's settings with the interface language of
// TESK_IDIOMA ("es" when unset), then the graphical application around the tests.

#include <gtest/gtest.h>

#include <cstdlib>

#include "complemento/entornoPruebas.h"
#include "conAplicacionGrafica.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const char* idioma = std::getenv("TESK_IDIOMA");
  complemento::pruebas::prepararEntorno(idioma && *idioma ? idioma : "es");
  return pruebas::ejecutarConAplicacionGrafica(argc, argv);
}
