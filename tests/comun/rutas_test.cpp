/*
 * Checks that a path put into a Valor comes back byte for byte, whether or not its bytes are valid
 * UTF-8, and that its shown form escapes the stray ones.
 */
#include "comun/rutas.h"

#include <gtest/gtest.h>

namespace comun {
namespace {

TEST(Rutas, UnaRutaVuelveIgualDeSuValorYSeMuestraSinBytesSueltos) {
  const struct {
    std::string bytes;
    bool unicode;       // kept as a Unicode text
    std::string texto;  // as shown
  } casos[] = {
      {"/tmp/vivienda.tesk", true, "/tmp/vivienda.tesk"},
      {"/tmp/caf\xc3\xa9.tesk", true, "/tmp/caf\xc3\xa9.tesk"},
      {"/tmp/caf\xe9.tesk", false, "/tmp/caf\\xe9.tesk"},                          // Latin-1
      {"/tmp/\x93" "comillas\x94.tesk", false, "/tmp/\\x93comillas\\x94.tesk"},    // cp1252
      {"/tmp/\xc3\xa9\xff\xc3\xa9", false, "/tmp/\xc3\xa9\\xff\xc3\xa9"},          // a stray byte among UTF-8
      {"", true, ""},
  };
  for (const auto& c : casos) {
    const std::filesystem::path ruta(c.bytes);
    const Valor v = valorDeRuta(ruta);
    EXPECT_EQ(v.esTexto(), c.unicode) << c.texto;
    // Compares the raw bytes, so a lone e9 replaced or re-encoded on the way would show.
    EXPECT_EQ(rutaDeValor(v).native(), c.bytes) << c.texto;
    EXPECT_EQ(rutaParaMostrar(ruta), c.texto);
  }
  // Values that hold no path give an empty one instead of an error.
  EXPECT_TRUE(rutaDeValor(Valor(7)).empty());
  EXPECT_TRUE(rutaDeValor(Valor()).empty());
}

}  // namespace
}  // namespace comun
