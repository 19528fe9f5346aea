#include "comun/archivos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"

namespace comun {

namespace fs = std::filesystem;

namespace {

std::string errorSistema(int numero) { return std::generic_category().message(numero); }

}  // namespace

fs::path carpetaDe(const fs::path& archivo) { return archivo.has_parent_path() ? archivo.parent_path() : fs::path("."); }

namespace {

// A flushed temporary file beside `destino` holding `datos`; its path.
std::string escribeTemporal(const fs::path& destino, std::string_view datos) {
  std::string plantilla = (carpetaDe(destino) / ("." + destino.filename().string() + ".XXXXXX")).string();
  int fd = ::mkstemp(plantilla.data());
  if (fd < 0) throw ErrorEscrituraArchivo(destino, "no se puede crear el archivo temporal (" + errorSistema(errno) + ")");
  const auto falla = [&](const std::string& que, int numero) {
    if (fd >= 0) ::close(fd);
    std::error_code ec;
    fs::remove(plantilla, ec);
    throw ErrorEscrituraArchivo(destino, que + " (" + errorSistema(numero) + ")");
  };
  const mode_t mascara = ::umask(0);
  ::umask(mascara);
  ::fchmod(fd, 0666 & ~mascara);
  while (!datos.empty()) {
    const ssize_t n = ::write(fd, datos.data(), datos.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) falla("no se puede escribir", n < 0 ? errno : EIO);
    datos.remove_prefix(static_cast<std::size_t>(n));
  }
  if (::fsync(fd) != 0) falla("no se puede escribir", errno);
  const int cerrado = ::close(fd);
  fd = -1;
  if (cerrado != 0) falla("no se puede escribir", errno);
  return plantilla;
}

}  // namespace

void escribeArchivoAtomico(const fs::path& destino, std::string_view datos) {
  const std::string temporal = escribeTemporal(destino, datos);
  std::error_code ec;
  fs::rename(temporal, destino, ec);
  if (ec) {
    std::error_code ignorado;
    fs::remove(temporal, ignorado);
    throw ErrorEscrituraArchivo(destino, "no se puede sustituir (" + errorSistema(ec.value()) + ")");
  }
}

void escribeArchivosAtomicos(const std::vector<std::pair<fs::path, std::string>>& archivos) {
  std::vector<std::string> temporales;
  const auto borraDesde = [&](std::size_t i) {
    std::error_code ec;
    for (; i < temporales.size(); ++i) fs::remove(temporales[i], ec);
  };
  try {
    for (const auto& [destino, datos] : archivos) temporales.push_back(escribeTemporal(destino, datos));
  } catch (...) {
    borraDesde(0);
    throw;
  }
  for (std::size_t i = 0; i < archivos.size(); ++i) {
    std::error_code ec;
    fs::rename(temporales[i], archivos[i].first, ec);
    if (ec) {
      borraDesde(i);
      throw ErrorEscrituraArchivo(archivos[i].first, "no se puede sustituir (" + errorSistema(ec.value()) + ")");
    }
  }
}

bool esNombreArchivoPlano(std::string_view nombre) {
  return !nombre.empty() && nombre != "." && nombre != ".." &&
         nombre.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos && esUtf8Valido(nombre);
}

bool carpetaPropia(const fs::path& carpeta, bool crear) {
  if (carpeta.empty()) return false;
  struct stat st {};
  if (::lstat(carpeta.c_str(), &st) != 0) {
    if (errno != ENOENT || !crear) return false;
    std::error_code ec;
    if (carpeta.has_parent_path()) fs::create_directories(carpeta.parent_path(), ec);
    if (::mkdir(carpeta.c_str(), 0700) != 0 || ::lstat(carpeta.c_str(), &st) != 0) return false;
  }
  return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

}  // namespace comun
