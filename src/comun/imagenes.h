#pragma once
// Pictures carried as Base64 text (the host's plan and photo of a building): the lenient Base64
// reading, and PNG / JPEG pictures decoded from memory and encoded again.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "comun/archivos.h"

namespace comun {

// The formats' signatures, the first bytes of every file of theirs.
inline constexpr std::string_view kFirmaPNG("\x89PNG\r\n\x1a\n", 8);
inline constexpr std::string_view kFirmaJPEG("\xFF\xD8\xFF", 3);

// The pictures a command writes, as kinds of file: PNG pictures; pictures of either format.
ClaseArchivo claseImagenPNG();
ClaseArchivo claseImagen();

// Base64 of `bytes`, padded, without line breaks.
std::string codificarBase64(std::string_view bytes);

// Bytes of a Base64 text. Characters outside the alphabet (line breaks among them) are skipped; a
// padded group ends the data. Base64 characters that do not end on a complete group throw
// ErrorComplemento.
std::string decodificarBase64(std::string_view texto);

// A decoded picture: its format by content ("png" or "jpeg") and its 8-bit pixels, row by row.
struct Imagen {
  std::string formato;
  int ancho = 0, alto = 0, canales = 0;
  std::vector<unsigned char> pixeles;
};

// Limits checked on the header before anything is decoded.
struct LimitesImagen {
  std::size_t maxBytes = 64u << 20;
  int maxLado = 16384;
  long long maxPixeles = 50'000'000;
};

// The picture in `datos`: PNG or JPEG by content. Another format, a header beyond the limits or data
// that do not decode throw ErrorComplemento.
Imagen leerImagen(std::string_view datos, const LimitesImagen& limites = {});

// The picture encoded in its own format (JPEG at a fixed quality); the same picture gives the same bytes.
std::string codificarImagen(const Imagen& imagen);

}  // namespace comun
