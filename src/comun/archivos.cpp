#include "comun/archivos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "comun/ErrorComplemento.h"

namespace comun {

namespace fs = std::filesystem;

namespace {

std::string errorSistema(int numero) { return std::generic_category().message(numero); }

}  // namespace

void escribeArchivoAtomico(const fs::path& destino, std::string_view datos) {
  const fs::path carpeta = destino.has_parent_path() ? destino.parent_path() : fs::path(".");
  std::string plantilla = (carpeta / ("." + destino.filename().string() + ".XXXXXX")).string();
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
  std::error_code ec;
  fs::rename(plantilla, destino, ec);
  if (ec) falla("no se puede sustituir", ec.value());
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
