/*
 * Decodes PNG and JPEG bytes into rows of packed 8-bit samples, encodes such pixels back, and
 * converts bytes to and from Base64. Reading picks the decoder by the leading signature bytes, and
 * the dimensions in the header are checked against the caller's limits before the pixel buffer is
 * allocated. Encoding first checks that the pixel count fits the stated size, because the encoders
 * below trust it. The JPEG library reports failures by a long jump and the PNG library by a zero
 * return; both end as `ErrorComplemento`.
 */
#include "comun/imagenes.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

// jpeglib.h needs FILE declared first.
#include <jpeglib.h>
#include <png.h>

#include "comun/ErrorComplemento.h"
#include "comun/traduccion.h"

namespace comun {

namespace {

constexpr int kCalidadJpeg = 90;

int valorBase64(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

std::string formatoPorContenido(std::string_view d) {
  if (d.starts_with(kFirmaPNG)) return "png";
  if (d.starts_with(kFirmaJPEG)) return "jpeg";
  return "";
}

}  // namespace

ClaseArchivo claseImagenPNG() { return claseConFirma(_N("una imagen PNG"), {kFirmaPNG}); }
ClaseArchivo claseImagen() { return claseConFirma(_N("una imagen PNG o JPEG"), {kFirmaPNG, kFirmaJPEG}); }

std::string codificarBase64(std::string_view bytes) {
  static constexpr char kAlfabeto[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string r;
  r.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
    std::uint32_t grupo = 0;
    for (std::size_t j = 0; j < 3; ++j)
      grupo = (grupo << 8) | (j < n ? static_cast<unsigned char>(bytes[i + j]) : 0u);
    // A group of n bytes gives n + 1 digits and the rest is padding. The single byte 77 becomes
    // the group 0x4D0000, whose first two digits are 19 and 16, so the output is "TQ==".
    for (std::size_t j = 0; j < 4; ++j) r += j <= n ? kAlfabeto[(grupo >> (18 - 6 * j)) & 0x3F] : '=';
  }
  return r;
}

std::string decodificarBase64(std::string_view texto) {
  std::string r;
  std::array<int, 4> grupo{};
  int n = 0, relleno = 0;
  for (char c : texto) {
    if (c == '=') {
      // Padding counts once two digits of the group are in; an earlier '=' is skipped. When digits
      // and padding add up to four the text is over, and whatever follows is ignored.
      if (n >= 2 && n + ++relleno == 4) break;
      continue;
    }
    const int v = valorBase64(c);
    // Line breaks, spaces and other characters outside the alphabet are skipped, not rejected.
    if (v < 0) continue;
    grupo[static_cast<std::size_t>(n++)] = v;
    if (n == 4) {
      r += static_cast<char>((grupo[0] << 2) | (grupo[1] >> 4));
      r += static_cast<char>(((grupo[1] & 0xF) << 4) | (grupo[2] >> 2));
      r += static_cast<char>(((grupo[2] & 0x3) << 6) | grupo[3]);
      n = 0;
      relleno = 0;
    }
  }
  if (n == 0) return r;
  // Padding is required: "TQ" and "TQ=" both fail here, and so does a single leftover digit. From
  // here on n is 2 or 3, which stand for one or two bytes: digits 19 and 16 give 19 * 4 + 1 = 77.
  if (n + relleno != 4) throw ErrorComplemento(traducido("El texto Base64 está incompleto"));
  r += static_cast<char>((grupo[0] << 2) | (grupo[1] >> 4));
  if (n == 3) r += static_cast<char>(((grupo[1] & 0xF) << 4) | (grupo[2] >> 2));
  return r;
}

namespace {

void compruebaLimites(long long ancho, long long alto, const LimitesImagen& limites) {
  // The sides are tested before the product, so the multiplication is reached only with both of
  // them positive and within `maxLado`.
  if (ancho <= 0 || alto <= 0 || ancho > limites.maxLado || alto > limites.maxLado || ancho * alto > limites.maxPixeles)
    throw ErrorComplemento(
        traducidoCon("La imagen mide {}×{} píxeles, más de lo admitido", {std::to_string(ancho), std::to_string(alto)}));
}

constexpr const char* kNoSeLee = _N("La imagen no se puede leer: ");

[[noreturn]] void noSeLee(std::string_view motivo) { throw ErrorComplemento(traducido(kNoSeLee) + std::string(motivo)); }

// libjpeg reports a failure through `error_exit`, which must not return: it jumps back to the step
// that armed `salto`. A warning (corrupt or cut data that libjpeg would make up) is a failure too.
struct ErroresJpeg {
  // Must stay the first member: the handlers get a pointer to this base and cast it to the whole
  // struct.
  jpeg_error_mgr base{};
  std::jmp_buf salto{};
  char mensaje[JMSG_LENGTH_MAX] = "";
};

[[noreturn]] void saltaJpeg(j_common_ptr jpeg) {
  auto* errores = reinterpret_cast<ErroresJpeg*>(jpeg->err);
  (*jpeg->err->format_message)(jpeg, errores->mensaje);
  std::longjmp(errores->salto, 1);
}

void avisoJpeg(j_common_ptr jpeg, int nivel) {
  // libjpeg passes a negative level for warnings; levels from zero up are trace messages and are
  // dropped.
  if (nivel < 0) saltaJpeg(jpeg);
}

// A progressive JPEG may hold any number of scans, and each one passes over the whole picture again:
// a small file of many tiny scans would keep the decoder busy for long. Ordinary encoders write about
// ten.
constexpr int kMaxBarridosJpeg = 100;

// libjpeg calls this between steps of its reading; the scan count is known from the scan's header on.
void progresoJpeg(j_common_ptr jpeg) {
  const int barrido = reinterpret_cast<j_decompress_ptr>(jpeg)->input_scan_number;
  if (barrido <= kMaxBarridosJpeg) return;
  auto* errores = reinterpret_cast<ErroresJpeg*>(jpeg->err);
  std::snprintf(errores->mensaje, sizeof errores->mensaje, "más de %d barridos", kMaxBarridosJpeg);
  std::longjmp(errores->salto, 1);
}

// Runs `paso`; a libjpeg failure inside it comes back here as false. Only libjpeg's C frames and the
// step lie between the two, so no destructor is skipped.
template <class Paso>
bool protegido(std::jmp_buf& salto, Paso& paso) {
  // The jump target is valid only while this call is running, so libjpeg calls that can fail
  // belong inside a step. Each step arms the buffer again; a failure makes `setjmp` return a
  // second time, now with 1.
  if (setjmp(salto) != 0) return false;
  paso();
  return true;
}

// A libjpeg compressor or decompressor with its error handler, destroyed on every way out.
template <class Estructura>
class Jpeg {
public:
  Jpeg() {
    // The error handler has to be in place before the create call, which can already fail and
    // report through it.
    s.err = jpeg_std_error(&errores_.base);
    errores_.base.error_exit = &saltaJpeg;
    errores_.base.emit_message = &avisoJpeg;
  }
  ~Jpeg() { jpeg_destroy(reinterpret_cast<j_common_ptr>(&s)); }
  // `s.err` points into this very object, so a copy would report its errors into the original.
  Jpeg(const Jpeg&) = delete;
  Jpeg& operator=(const Jpeg&) = delete;

  // Runs one step of libjpeg calls; a failure throws ErrorComplemento with `que` (a Spanish source text,
  // looked up) and libjpeg's reason.
  template <class Paso>
  void paso(const char* que, Paso&& paso) {
    if (!protegido(errores_.salto, paso)) throw ErrorComplemento(traducido(que) + errores_.mensaje);
  }

  Estructura s{};

private:
  ErroresJpeg errores_;
};

// Four-ink pixels into RGB: the light each ink leaves, times the light black leaves. Adobe's files (the
// usual ones) store the inks inverted, that is as that light.
void aRgbDesdeCmyk(Imagen& imagen, bool invertida) {
  const std::size_t n = imagen.pixeles.size() / 4;
  // The conversion runs in place: pixel i is written at 3i, never beyond its source at 4i, and its
  // three results are computed before any is stored. With inverted inks 200, 100, 50 and black
  // 128, red is 200 * 128 / 255 = 100, green 50 and blue 25.
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char* p = &imagen.pixeles[4 * i];
    const auto luz = [&](int c) { return static_cast<unsigned>(invertida ? p[c] : 255 - p[c]); };
    const unsigned k = luz(3);
    const std::array<unsigned char, 3> rgb{static_cast<unsigned char>(luz(0) * k / 255),
                                           static_cast<unsigned char>(luz(1) * k / 255),
                                           static_cast<unsigned char>(luz(2) * k / 255)};
    std::copy(rgb.begin(), rgb.end(), imagen.pixeles.begin() + static_cast<std::ptrdiff_t>(3 * i));
  }
  imagen.pixeles.resize(3 * n);
  imagen.canales = 3;
}

Imagen leerJpeg(std::string_view datos, const LimitesImagen& limites) {
  Jpeg<jpeg_decompress_struct> jpeg;
  auto& d = jpeg.s;
  jpeg_progress_mgr progreso{};
  progreso.progress_monitor = &progresoJpeg;
  jpeg.paso(kNoSeLee, [&] {
    jpeg_create_decompress(&d);
    // Set after the create call, which clears the structure except for its error handler and
    // client data.
    d.progress = &progreso;
    jpeg_mem_src(&d, reinterpret_cast<const unsigned char*>(datos.data()), static_cast<unsigned long>(datos.size()));
    jpeg_read_header(&d, TRUE);
  });
  // Only the header has been read at this point, so an oversized picture is refused before
  // decompression starts or its pixels are allocated.
  compruebaLimites(d.image_width, d.image_height, limites);
  const bool cmyk = d.jpeg_color_space == JCS_CMYK || d.jpeg_color_space == JCS_YCCK;
  // libjpeg turns YCCK into CMYK but does not go from there to RGB, so four-ink pictures are
  // decoded with four channels and converted at the end.
  d.out_color_space = d.num_components == 1 ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_RGB;
  jpeg.paso(kNoSeLee, [&] { jpeg_start_decompress(&d); });
  Imagen imagen{.formato = "jpeg",
                .ancho = static_cast<int>(d.output_width),
                .alto = static_cast<int>(d.output_height),
                .canales = d.output_components,
                .pixeles = {}};
  const std::size_t fila = static_cast<std::size_t>(imagen.ancho) * static_cast<std::size_t>(imagen.canales);
  imagen.pixeles.resize(fila * static_cast<std::size_t>(imagen.alto));
  jpeg.paso(kNoSeLee, [&] {
    // `jpeg_read_scanlines` advances `output_scanline` itself, and that counter also gives the
    // place of the next row in the buffer.
    while (d.output_scanline < d.output_height) {
      JSAMPROW p = imagen.pixeles.data() + fila * d.output_scanline;
      jpeg_read_scanlines(&d, &p, 1);
    }
    jpeg_finish_decompress(&d);
  });
  if (cmyk) aRgbDesdeCmyk(imagen, d.saw_Adobe_marker != 0);
  return imagen;
}

std::string escribeJpeg(const Imagen& imagen) {
  if (imagen.canales != 1 && imagen.canales != 3)
    throw ErrorComplemento("Un JPEG no lleva " + std::to_string(imagen.canales) + " canales");
  unsigned char* salida = nullptr;
  unsigned long largo = 0;
  // Holds the address of `salida` and not its value, because libjpeg sets the pointer later and
  // may replace the buffer as the output grows. The buffer comes from malloc, hence `free`.
  const std::unique_ptr<unsigned char*, void (*)(unsigned char**)> libera(&salida, [](unsigned char** p) { std::free(*p); });
  Jpeg<jpeg_compress_struct> jpeg;
  auto& c = jpeg.s;
  const std::size_t fila = static_cast<std::size_t>(imagen.ancho) * static_cast<std::size_t>(imagen.canales);
  jpeg.paso(_N("No se puede codificar la imagen jpeg: "), [&] {
    jpeg_create_compress(&c);
    jpeg_mem_dest(&c, &salida, &largo);
    c.image_width = static_cast<JDIMENSION>(imagen.ancho);
    c.image_height = static_cast<JDIMENSION>(imagen.alto);
    c.input_components = imagen.canales;
    c.in_color_space = imagen.canales == 1 ? JCS_GRAYSCALE : JCS_RGB;
    // The defaults depend on `in_color_space`, so it is set before them, and they include a
    // quality of their own, so ours is set after.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, kCalidadJpeg, TRUE);
    jpeg_start_compress(&c, TRUE);
    while (c.next_scanline < c.image_height) {
      auto* p = const_cast<JSAMPLE*>(imagen.pixeles.data() + fila * c.next_scanline);
      jpeg_write_scanlines(&c, &p, 1);
    }
    jpeg_finish_compress(&c);
  });
  return std::string(reinterpret_cast<const char*>(salida), largo);
}

Imagen leerPng(std::string_view datos, const LimitesImagen& limites) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, datos.data(), datos.size())) noSeLee(png.message);
  // Created once the header has been read, so that the decoder's state is released also when the
  // limits check throws.
  const std::unique_ptr<png_image, void (*)(png_imagep)> libera(&png, &png_image_free);
  compruebaLimites(png.width, png.height, limites);
  // Eight bits a sample, the file's own channels.
  png.format &= PNG_FORMAT_FLAG_COLOR | PNG_FORMAT_FLAG_ALPHA;
  // With only the colour and alpha flags left, the channels are 1 for grey, 2 for grey with alpha,
  // 3 for RGB and 4 for RGBA. A 10×4 RGBA picture takes 160 bytes.
  Imagen imagen{.formato = "png",
                .ancho = static_cast<int>(png.width),
                .alto = static_cast<int>(png.height),
                .canales = static_cast<int>(PNG_IMAGE_SAMPLE_CHANNELS(png.format)),
                .pixeles = std::vector<unsigned char>(PNG_IMAGE_SIZE(png))};
  if (!png_image_finish_read(&png, nullptr, imagen.pixeles.data(), 0, nullptr)) noSeLee(png.message);
  return imagen;
}

std::string escribePng(const Imagen& imagen) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(imagen.ancho);
  png.height = static_cast<png_uint_32>(imagen.alto);
  // The inverse of the reader's channel count: three or more means colour, an even count means
  // alpha, so 2 is grey with alpha and 4 is RGBA.
  png.format = (imagen.canales >= 3 ? PNG_FORMAT_FLAG_COLOR : 0u) | (imagen.canales % 2 == 0 ? PNG_FORMAT_FLAG_ALPHA : 0u);
  png_alloc_size_t largo = 0;
  std::string r;
  // The first call measures, the second writes.
  for (int vez = 0; vez < 2; ++vez) {
    // A null destination makes libpng store the needed size in `largo`; the resize below then
    // provides that room for the second pass. A row stride of 0 means rows without gaps.
    if (!png_image_write_to_memory(&png, vez == 0 ? nullptr : r.data(), &largo, 0, imagen.pixeles.data(), 0, nullptr))
      throw ErrorComplemento("No se puede codificar la imagen png: " + std::string(png.message));
    r.resize(largo);
  }
  return r;
}

}  // namespace

Imagen leerImagen(std::string_view datos, const LimitesImagen& limites) {
  const std::string formato = formatoPorContenido(datos);
  if (formato.empty()) throw ErrorComplemento(traducido("La imagen no es PNG ni JPEG"));
  if (datos.size() > limites.maxBytes)
    throw ErrorComplemento(traducidoCon("La imagen ocupa más de {} bytes", {std::to_string(limites.maxBytes)}));
  return formato == "png" ? leerPng(datos, limites) : leerJpeg(datos, limites);
}

std::string codificarImagen(const Imagen& imagen) {
  if (imagen.formato != "png" && imagen.formato != "jpeg")
    throw ErrorComplemento("No se sabe escribir imágenes «" + imagen.formato + "»");
  // The encoders walk the buffer by width, height and channels without looking at its length, so a
  // shorter one would be read past its end. The sides are known to be positive before they are
  // cast to unsigned.
  if (imagen.ancho <= 0 || imagen.alto <= 0 || imagen.canales < 1 || imagen.canales > 4 ||
      imagen.pixeles.size() != static_cast<std::size_t>(imagen.ancho) * static_cast<std::size_t>(imagen.alto) *
                                   static_cast<std::size_t>(imagen.canales))
    throw ErrorComplemento("No se puede codificar la imagen " + imagen.formato + ": sus píxeles no cuadran con su tamaño");
  return imagen.formato == "png" ? escribePng(imagen) : escribeJpeg(imagen);
}

}  // namespace comun
