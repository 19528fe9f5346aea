// Pictures held as Base64: the lenient Base64 reading, PNG and JPEG told by content, limits checked on
// the header, pictures encoded again.

#include "comun/imagenes.h"

#include <gtest/gtest.h>

#include "comun/ErrorComplemento.h"

namespace comun {
namespace {

// A 3×2 RGB PNG, rows red green blue / (10,20,30) (200,100,50) white, written by hand.
constexpr const char* kPng3x2 =
    "iVBORw0KGgoAAAANSUhEUgAAAAMAAAACCAIAAAASFvFNAAAAGElEQVR4nGP4z8DAAMFcInInUoz+//8PADwZB5XvwsbYAAAAAElFTkSuQmCC";
const std::vector<unsigned char> kPixeles3x2{255, 0, 0, 0, 255, 0, 0, 0, 255, 10, 20, 30, 200, 100, 50, 255, 255, 255};

TEST(Imagenes, Base64IdaYVuelta) {
  using namespace std::string_literals;
  for (const std::string& b : {""s, "A"s, "AB"s, "ABC"s, "ABCD"s, "\xff\xfe\x00\x01"s}) {
    EXPECT_EQ(codificarBase64(b).size() % 4, 0u);
    EXPECT_EQ(decodificarBase64(codificarBase64(b)), b);
  }
  EXPECT_EQ(codificarBase64("AB"), "QUI=");
  EXPECT_EQ(codificarBase64("\xff\xfe\xfd"), "//79");
}

TEST(Imagenes, Base64Permisivo) {
  struct Caso {
    const char* texto;
    std::string bytes;
  };
  for (const Caso& c : {Caso{"QUJD", "ABC"}, Caso{"QU\r\nJD", "ABC"}, Caso{" Q U J D ", "ABC"}, Caso{"QUI=", "AB"},
                        Caso{"QQ==", "A"}, Caso{"QQ==QUJD", "A"}, Caso{"", ""}, Caso{"\n", ""}, Caso{"QUJDQQ==", "ABCA"}})
    EXPECT_EQ(decodificarBase64(c.texto), c.bytes) << c.texto;
  for (const char* incompleto : {"QUI", "Q", "QUJDQ", "Q===", "QQ="})
    EXPECT_THROW(decodificarBase64(incompleto), ErrorComplemento) << incompleto;
}

TEST(Imagenes, PngLeidoYEscritoConLosMismosPixeles) {
  const Imagen imagen = leerImagen(decodificarBase64(kPng3x2));
  EXPECT_EQ(imagen.formato, "png");
  EXPECT_EQ(imagen.ancho, 3);
  EXPECT_EQ(imagen.alto, 2);
  EXPECT_EQ(imagen.pixeles, kPixeles3x2);
  const std::string escrita = codificarImagen(imagen);
  EXPECT_EQ(codificarImagen(imagen), escrita);
  EXPECT_EQ(leerImagen(escrita).pixeles, kPixeles3x2);
}

TEST(Imagenes, JpegPorSuContenido) {
  Imagen gris{.formato = "jpeg", .ancho = 16, .alto = 8, .canales = 1, .pixeles = std::vector<unsigned char>(128, 90)};
  const std::string jpeg = codificarImagen(gris);
  const Imagen leida = leerImagen(jpeg);
  EXPECT_EQ(leida.formato, "jpeg");
  EXPECT_EQ(leida.ancho, 16);
  EXPECT_EQ(leida.alto, 8);
  EXPECT_EQ(codificarImagen(leida), codificarImagen(leerImagen(jpeg)));
}

TEST(Imagenes, RechazaLoQueNoEsUnaImagenAdmitida) {
  const std::string png = decodificarBase64(kPng3x2);
  EXPECT_THROW(leerImagen("GIF89a\x01\x00\x01\x00"), ErrorComplemento);
  EXPECT_THROW(leerImagen(""), ErrorComplemento);
  EXPECT_THROW(leerImagen(png.substr(0, 40)), ErrorComplemento);       // cut inside the data
  EXPECT_THROW(leerImagen(png.substr(0, 12)), ErrorComplemento);       // cut inside the header
  EXPECT_THROW(leerImagen(std::string("\xff\xd8\xff\xe0", 4)), ErrorComplemento);
  EXPECT_THROW(leerImagen(png, {.maxLado = 2}), ErrorComplemento);
  EXPECT_THROW(leerImagen(png, {.maxPixeles = 5}), ErrorComplemento);
  EXPECT_THROW(leerImagen(png, {.maxBytes = 10}), ErrorComplemento);
  // A header that claims 100000×100000 is refused before anything is decoded.
  std::string enorme = png;
  enorme.replace(16, 8, std::string("\x00\x01\x86\xa0\x00\x01\x86\xa0", 8));
  EXPECT_THROW(leerImagen(enorme), ErrorComplemento);
}

}  // namespace
}  // namespace comun
