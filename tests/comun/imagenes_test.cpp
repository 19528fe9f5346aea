// Pictures held as Base64: the lenient Base64 reading, PNG and JPEG told by content, limits checked on
// the header, pictures encoded again.

#include "comun/imagenes.h"

#include <gtest/gtest.h>

// jpeglib.h needs FILE declared first.
#include <cstdio>
#include <jpeglib.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "comun/ErrorComplemento.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamano);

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

// Each channel count of a PNG, and both JPEG ones, written and read back; the same picture gives the
// same bytes.
TEST(Imagenes, CadaFormaDeImagenIdaYVuelta) {
  struct Caso {
    const char* formato;
    int canales;
    bool exacta;  // JPEG loses detail
  };
  for (const Caso& c : {Caso{"png", 1, true}, Caso{"png", 2, true}, Caso{"png", 3, true}, Caso{"png", 4, true},
                        Caso{"jpeg", 1, false}, Caso{"jpeg", 3, false}}) {
    SCOPED_TRACE(std::string(c.formato) + " " + std::to_string(c.canales));
    Imagen imagen{.formato = c.formato, .ancho = 17, .alto = 9, .canales = c.canales, .pixeles = {}};
    for (int i = 0; i < 17 * 9 * c.canales; ++i) imagen.pixeles.push_back(static_cast<unsigned char>(i * 7 / c.canales));
    const std::string bytes = codificarImagen(imagen);
    EXPECT_EQ(codificarImagen(imagen), bytes);
    const Imagen leida = leerImagen(bytes);
    EXPECT_EQ(leida.formato, c.formato);
    EXPECT_EQ(std::tuple(leida.ancho, leida.alto, leida.canales), std::tuple(17, 9, c.canales));
    if (c.exacta) {
      EXPECT_EQ(leida.pixeles, imagen.pixeles);
    }
  }
  // Pixels that do not fill the picture, or a JPEG with alpha, are not written.
  EXPECT_THROW(codificarImagen({.formato = "png", .ancho = 4, .alto = 4, .canales = 3, .pixeles = std::vector<unsigned char>(47)}),
               ErrorComplemento);
  EXPECT_THROW(codificarImagen({.formato = "jpeg", .ancho = 1, .alto = 1, .canales = 4, .pixeles = std::vector<unsigned char>(4)}),
               ErrorComplemento);
  EXPECT_THROW(codificarImagen({.formato = "gif", .ancho = 1, .alto = 1, .canales = 1, .pixeles = {0}}), ErrorComplemento);
}

// A JPEG written by libjpeg, every row the same; `ajuste` changes the settings after the defaults.
std::string jpegDeFilas(int ancho, int alto, int componentes, J_COLOR_SPACE espacio, const std::vector<unsigned char>& fila,
                        const std::function<void(jpeg_compress_struct&)>& ajuste = {}) {
  jpeg_compress_struct c{};
  jpeg_error_mgr errores{};
  c.err = jpeg_std_error(&errores);
  jpeg_create_compress(&c);
  unsigned char* salida = nullptr;
  unsigned long largo = 0;
  jpeg_mem_dest(&c, &salida, &largo);
  c.image_width = static_cast<JDIMENSION>(ancho);
  c.image_height = static_cast<JDIMENSION>(alto);
  c.input_components = componentes;
  c.in_color_space = espacio;
  jpeg_set_defaults(&c);
  if (ajuste) ajuste(c);
  jpeg_start_compress(&c, TRUE);
  while (c.next_scanline < c.image_height) {
    auto* p = const_cast<JSAMPLE*>(fila.data());
    jpeg_write_scanlines(&c, &p, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  std::string r(reinterpret_cast<const char*>(salida), largo);
  std::free(salida);
  return r;
}

// An 8×8 JPEG of one four-ink colour, as print programs write them (libjpeg adds Adobe's marker).
std::string jpegCmyk(const std::array<unsigned char, 4>& tintas) {
  std::vector<unsigned char> fila;
  for (int x = 0; x < 8; ++x) fila.insert(fila.end(), tintas.begin(), tintas.end());
  return jpegDeFilas(8, 8, 4, JCS_CMYK, fila);
}

TEST(Imagenes, JpegDeCuatroTintasLeidoEnRgb) {
  struct Caso {
    std::array<unsigned char, 4> guardado;  // inverted, as Adobe stores them
    std::array<int, 3> rgb;
  };
  for (const Caso& c : {Caso{{0, 255, 255, 255}, {0, 255, 255}}, Caso{{255, 255, 255, 0}, {0, 0, 0}},
                        Caso{{255, 128, 255, 255}, {255, 128, 255}}}) {
    const Imagen imagen = leerImagen(jpegCmyk(c.guardado));
    ASSERT_EQ(std::tuple(imagen.formato, imagen.canales, imagen.pixeles.size()), std::tuple("jpeg", 3, 8u * 8u * 3u));
    for (std::size_t i = 0; i < imagen.pixeles.size(); ++i)
      EXPECT_NEAR(imagen.pixeles[i], c.rgb[i % 3], 4) << i;
  }
}

// A progressive JPEG passes over the whole picture once a scan, and a valid file may hold hundreds:
// more than 100 scans are refused, naming the cause. A grey 16×16 picture.
TEST(Imagenes, JpegProgresivoDeDemasiadosBarridosRechazado) {
  std::vector<unsigned char> fila;
  for (int x = 0; x < 16; ++x) fila.push_back(static_cast<unsigned char>(x * 16));
  // Each of the 64 coefficients in a scan of its own, in `pasos` steps of precision.
  std::vector<jpeg_scan_info> barridos;
  const auto porCoeficiente = [&](int pasos) {
    return [&barridos, pasos](jpeg_compress_struct& c) {
      barridos.clear();
      for (int ah = 0; ah < pasos; ++ah)
        for (int k = 0; k < 64; ++k) barridos.push_back({1, {0}, k, k, ah, pasos - 1 - ah});
      c.scan_info = barridos.data();
      c.num_scans = static_cast<int>(barridos.size());
    };
  };
  struct Caso {
    const char* que;
    std::function<void(jpeg_compress_struct&)> ajuste;
    bool leida;
  };
  const Caso casos[] = {
      {"the encoder's own progression", [](jpeg_compress_struct& c) { jpeg_simple_progression(&c); }, true},
      {"64 scans", porCoeficiente(1), true},
      {"128 scans", porCoeficiente(2), false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const std::string jpeg = jpegDeFilas(16, 16, 1, JCS_GRAYSCALE, fila, c.ajuste);
    if (c.leida) {
      const Imagen imagen = leerImagen(jpeg);
      EXPECT_EQ(std::tuple(imagen.ancho, imagen.alto, imagen.canales), std::tuple(16, 16, 1));
      continue;
    }
    try {
      leerImagen(jpeg);
      ADD_FAILURE() << "leída";
    } catch (const ErrorComplemento& e) {
      EXPECT_STREQ(e.what(), "La imagen no se puede leer: más de 100 barridos");
    }
  }
}

// Pictures cut, corrupted or lying in their header: each is refused with a short message, never read
// past its end nor filled in.
TEST(Imagenes, ImagenesHostilesRechazadas) {
  const std::string png = decodificarBase64(kPng3x2);
  Imagen gris{.formato = "jpeg", .ancho = 16, .alto = 16, .canales = 1, .pixeles = {}};
  for (int i = 0; i < 256; ++i) gris.pixeles.push_back(static_cast<unsigned char>(i));
  const std::string jpeg = codificarImagen(gris);
  const std::size_t sof = jpeg.find("\xff\xc0");
  ASSERT_NE(sof, std::string::npos);
  const auto cambia = [](std::string s, std::size_t donde, std::string_view por) { return s.replace(donde, por.size(), por); };
  const auto voltea = [](std::string s, std::size_t donde) {
    s[donde] = static_cast<char>(~s[donde]);
    return s;
  };
  struct Caso {
    const char* que;
    std::string datos;
  };
  const std::vector<Caso> casos{
      {"JPEG of 9 bytes, a Huffman table cut short", decodificarBase64("/9j/xP0hEPfv")},
      {"JPEG without its end marker", jpeg.substr(0, jpeg.size() - 2)},
      {"JPEG cut inside its data", jpeg.substr(0, jpeg.size() - 40)},
      {"JPEG cut inside its header", jpeg.substr(0, sof + 6)},
      {"JPEG of 0 pixels a side", cambia(jpeg, sof + 5, std::string("\x00\x00", 2))},
      {"JPEG header of 65000×65000", cambia(jpeg, sof + 5, "\xfd\xe8\xfd\xe8")},
      {"JPEG with data rubbed out", cambia(jpeg, jpeg.size() - 60, std::string(40, '\xff'))},
      {"PNG with a bad header checksum", voltea(png, 29)},
      {"PNG with a bad data checksum", voltea(png, png.size() - 16)},
      {"PNG without its data", png.substr(0, 33) + png.substr(png.size() - 12)},
      {"PNG of 0 pixels a side", cambia(png, 16, std::string("\x00\x00\x00\x00", 4))},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    try {
      leerImagen(c.datos);
      ADD_FAILURE() << "leída";
    } catch (const ErrorComplemento& e) {
      EXPECT_EQ(std::string_view(e.what()).substr(0, 9), "La imagen");
      EXPECT_LT(std::string_view(e.what()).size(), 200u) << e.what();
    }
  }
}

// Every input of the picture fuzzer's corpus (its findings among them) through the fuzzer's own body:
// under the sanitizers, a regression is a report or an abort.
TEST(Imagenes, CorpusDelFuzzer) {
  std::size_t n = 0;
  for (const auto& e : std::filesystem::directory_iterator(ORVEL_CORPUS_IMAGENES)) {
    SCOPED_TRACE(e.path().filename().string());
    std::ifstream f(e.path(), std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    const std::string bytes = s.str();
    EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), 0);
    ++n;
  }
  EXPECT_GT(n, 0u);
}

}  // namespace
}  // namespace comun
