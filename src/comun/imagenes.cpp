#include "comun/imagenes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "comun/ErrorComplemento.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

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
  static constexpr std::string_view kPng("\x89PNG\r\n\x1a\n", 8);
  if (d.substr(0, kPng.size()) == kPng) return "png";
  if (d.size() >= 3 && d.substr(0, 3) == std::string_view("\xff\xd8\xff", 3)) return "jpeg";
  return "";
}

void anadir(void* contexto, void* datos, int n) {
  static_cast<std::string*>(contexto)->append(static_cast<const char*>(datos), static_cast<std::size_t>(n));
}

}  // namespace

std::string codificarBase64(std::string_view bytes) {
  static constexpr char kAlfabeto[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string r;
  r.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
    std::uint32_t grupo = 0;
    for (std::size_t j = 0; j < 3; ++j)
      grupo = (grupo << 8) | (j < n ? static_cast<unsigned char>(bytes[i + j]) : 0u);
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
      if (n >= 2 && n + ++relleno == 4) break;
      continue;
    }
    const int v = valorBase64(c);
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
  if (n + relleno != 4) throw ErrorComplemento("El texto Base64 está incompleto");
  r += static_cast<char>((grupo[0] << 2) | (grupo[1] >> 4));
  if (n == 3) r += static_cast<char>(((grupo[1] & 0xF) << 4) | (grupo[2] >> 2));
  return r;
}

Imagen leerImagen(std::string_view datos, const LimitesImagen& limites) {
  Imagen imagen;
  imagen.formato = formatoPorContenido(datos);
  if (imagen.formato.empty()) throw ErrorComplemento("La imagen no es PNG ni JPEG");
  if (datos.size() > limites.maxBytes)
    throw ErrorComplemento("La imagen ocupa más de " + std::to_string(limites.maxBytes) + " bytes");
  const auto* p = reinterpret_cast<const stbi_uc*>(datos.data());
  const int n = static_cast<int>(datos.size());
  int ancho = 0, alto = 0, canales = 0;
  if (!stbi_info_from_memory(p, n, &ancho, &alto, &canales))
    throw ErrorComplemento("La imagen no se puede leer: " + std::string(stbi_failure_reason()));
  if (ancho <= 0 || alto <= 0 || ancho > limites.maxLado || alto > limites.maxLado ||
      static_cast<long long>(ancho) * alto > limites.maxPixeles)
    throw ErrorComplemento("La imagen mide " + std::to_string(ancho) + "×" + std::to_string(alto) +
                           " píxeles, más de lo admitido");
  std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixeles(
      stbi_load_from_memory(p, n, &imagen.ancho, &imagen.alto, &imagen.canales, 0), &stbi_image_free);
  if (!pixeles) throw ErrorComplemento("La imagen no se puede leer: " + std::string(stbi_failure_reason()));
  if (imagen.ancho != ancho || imagen.alto != alto)
    throw ErrorComplemento("La imagen no se puede leer: su cabecera no es coherente");
  imagen.pixeles.assign(pixeles.get(), pixeles.get() + static_cast<std::size_t>(imagen.ancho) * imagen.alto * imagen.canales);
  return imagen;
}

std::string codificarImagen(const Imagen& imagen) {
  std::string r;
  const bool bien =
      imagen.formato == "png"
          ? stbi_write_png_to_func(&anadir, &r, imagen.ancho, imagen.alto, imagen.canales, imagen.pixeles.data(),
                                   imagen.ancho * imagen.canales) != 0
      : imagen.formato == "jpeg"
          ? stbi_write_jpg_to_func(&anadir, &r, imagen.ancho, imagen.alto, imagen.canales, imagen.pixeles.data(),
                                   kCalidadJpeg) != 0
          : throw ErrorComplemento("No se sabe escribir imágenes «" + imagen.formato + "»");
  if (!bien) throw ErrorComplemento("No se puede codificar la imagen " + imagen.formato);
  return r;
}

}  // namespace comun
