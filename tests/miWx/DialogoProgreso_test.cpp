// Without a graphical application the progress dialog cannot be shown: a clear error, no crash.

#include "miWx/DialogoProgreso.h"

#include <gtest/gtest.h>

#include "comun/ErrorComplemento.h"

namespace complemento {
namespace {

TEST(DialogoProgreso, SinAplicacionGraficaEsUnErrorClaro) {
  try {
    DialogoProgreso d("Título", "Mensaje");
    FAIL() << "sin error";
  } catch (const comun::ErrorComplemento& e) {
    EXPECT_NE(std::string(e.what()).find("no hay aplicación gráfica"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace complemento
