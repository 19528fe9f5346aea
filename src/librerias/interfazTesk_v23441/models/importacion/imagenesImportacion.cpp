/*
 * Turns a picture name from an imported document into Base64 text, provided the file lies inside
 * the given folder. The name is checked as text first, then resolved on disk and compared with the
 * resolved folder, and only then is the file sized, read and tested by its leading bytes. A
 * missing folder gives no value, whereas an unacceptable name or file throws.
 */
#include "librerias/interfazTesk_v23441/models/importacion/imagenesImportacion.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string_view>

#include "comun/ErrorComplemento.h"
#include "comun/imagenes.h"
#include "comun/traduccion.h"

namespace interfazTesk::importacion {

namespace fs = std::filesystem;

namespace {

bool esPngOJpeg(std::string_view datos) { return datos.starts_with(comun::kFirmaPNG) || datos.starts_with(comun::kFirmaJPEG); }

[[noreturn]] void rechaza(const std::string& nombre, const std::string& motivo) {
  throw comun::ErrorComplemento(comun::traducidoCon("Imagen «{}» no admitida: {}", {nombre, comun::traducido(motivo)}));
}

}  // namespace

std::optional<std::string> imagenEnCarpeta(const fs::path& carpeta, const std::string& nombre) {
  std::error_code error;
  if (carpeta.empty() || !fs::is_directory(carpeta, error)) return std::nullopt;
  const fs::path relativa(nombre);
  if (nombre.empty() || relativa.is_absolute() || relativa.has_root_name() || relativa.has_root_directory())
    rechaza(nombre, comun::_N("la ruta debe ser relativa a la carpeta de imágenes"));
  // Any ".." is refused, even in "a/../b.png", which would stay inside.
  for (const fs::path& parte : relativa)
    if (parte == "..") rechaza(nombre, comun::_N("la ruta sale de la carpeta de imágenes"));
  const fs::path base = fs::canonical(carpeta, error);
  if (error) return std::nullopt;
  const fs::path ruta = fs::weakly_canonical(base / relativa, error);
  if (error) rechaza(nombre, comun::_N("no se puede resolver la ruta"));
  // Compared part by part, not as text: "/img2/a.png" does not pass for folder "/img". A path that
  // ends where the base does is the folder itself.
  const auto [finBase, finRuta] = std::mismatch(base.begin(), base.end(), ruta.begin(), ruta.end());
  if (finBase != base.end() || finRuta == ruta.end()) rechaza(nombre, comun::_N("la ruta sale de la carpeta de imágenes"));
  if (!fs::is_regular_file(ruta, error)) rechaza(nombre, comun::_N("no es un archivo"));
  const auto tamano = fs::file_size(ruta, error);
  if (error || tamano > kMaximoBytesImagen) rechaza(nombre, comun::_N("archivo ilegible o demasiado grande"));
  std::ifstream entrada(ruta, std::ios::binary);
  const std::string datos((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
  if (!entrada.good() && !entrada.eof()) rechaza(nombre, comun::_N("no se puede leer"));
  // Checked again on the bytes read, since the file may have grown after it was sized.
  if (datos.size() > kMaximoBytesImagen) rechaza(nombre, comun::_N("archivo demasiado grande"));
  if (!esPngOJpeg(datos)) rechaza(nombre, comun::_N("no es una imagen PNG o JPEG"));
  return comun::codificarBase64(datos);
}

}  // namespace interfazTesk::importacion
