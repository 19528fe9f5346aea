#include "comun/archivos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <string>
#include <system_error>

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"

namespace comun {

namespace fs = std::filesystem;

fs::path carpetaDe(const fs::path& archivo) { return archivo.has_parent_path() ? archivo.parent_path() : fs::path("."); }

namespace {

std::string errorSistema(int numero) { return std::generic_category().message(numero); }

// A temporary of ours untouched this long is taken as left by a killed save: a live one is written,
// flushed and renamed in seconds.
constexpr auto kTemporalAbandonado = std::chrono::minutes(10);

// The file a save replaces: `destino`, or the file its chain of symbolic links leads to, so that the
// link stays and its target gets the new content.
fs::path resuelveEnlaces(const fs::path& destino) {
  fs::path ruta = destino;
  std::error_code ec;
  for (int saltos = 0; fs::is_symlink(fs::symlink_status(ruta, ec)); ++saltos) {
    if (saltos == 40) throw ErrorEscrituraArchivo(destino, "demasiados enlaces simbólicos");  // Linux's MAXSYMLINKS
    const fs::path enlace = fs::read_symlink(ruta, ec);
    if (ec) throw ErrorEscrituraArchivo(destino, "no se puede leer el enlace (" + errorSistema(ec.value()) + ")");
    ruta = enlace.is_absolute() ? enlace : ruta.parent_path() / enlace;
  }
  return ruta;
}

// Whether `nombre` is one of the temporaries ".{archivo}.XXXXXX" that mkstemp makes for `archivo`.
bool esTemporalDe(std::string_view nombre, std::string_view archivo) {
  const std::size_t prefijo = archivo.size() + 2;
  if (nombre.size() != prefijo + 6 || nombre[0] != '.' || nombre.substr(1, archivo.size()) != archivo ||
      nombre[prefijo - 1] != '.')
    return false;
  return std::all_of(nombre.begin() + static_cast<std::ptrdiff_t>(prefijo), nombre.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Removes the temporaries of `archivo` in `carpeta` that a killed save left: plain files of this user,
// not modified for kTemporalAbandonado before `ahora` (the file system's clock, read off a file just made).
void borraTemporalesAbandonados(const fs::path& carpeta, const std::string& archivo, fs::file_time_type ahora) {
  std::error_code ec;
  for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
    const fs::path ruta = it->path();
    struct stat st {};
    if (!esTemporalDe(ruta.filename().string(), archivo) || ::lstat(ruta.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != ::geteuid())
      continue;
    std::error_code ignorado;
    const fs::file_time_type modificado = fs::last_write_time(ruta, ignorado);
    if (!ignorado && modificado + kTemporalAbandonado < ahora) fs::remove(ruta, ignorado);
  }
}

// A flushed temporary file beside `destino` (already resolved) holding what `volcado` hands over; its
// path. It takes the permissions and, where allowed, the owner of the file it replaces. Whatever fails,
// the temporary file is gone before the error leaves.
std::string escribeTemporal(const fs::path& destino, const Volcado& volcado) {
  const fs::path carpeta = carpetaDe(destino);
  const std::string archivo = destino.filename().string();
  std::string plantilla = (carpeta / ("." + archivo + ".XXXXXX")).string();
  int fd = ::mkstemp(plantilla.data());
  if (fd < 0) throw ErrorEscrituraArchivo(destino, "no se puede crear el archivo temporal (" + errorSistema(errno) + ")");
  const auto falla = [&](const std::string& que, int numero) {
    throw ErrorEscrituraArchivo(destino, que + " (" + errorSistema(numero) + ")");
  };
  try {
    std::error_code ec;
    const fs::file_time_type ahora = fs::last_write_time(plantilla, ec);
    if (!ec) borraTemporalesAbandonados(carpeta, archivo, ahora);
    struct stat anterior {};
    if (::stat(destino.c_str(), &anterior) == 0) {
      // Owner first: a change of owner clears the set-id bits. Only root may give a file away; another
      // user keeps the group if they belong to it, else the file is theirs as any file they make.
      [[maybe_unused]] const bool conservado =
          ::fchown(fd, anterior.st_uid, anterior.st_gid) == 0 || ::fchown(fd, static_cast<uid_t>(-1), anterior.st_gid) == 0;
      if (::fchmod(fd, anterior.st_mode & 07777) != 0) falla("no se pueden copiar los permisos", errno);
    } else {
      const mode_t mascara = ::umask(0);
      ::umask(mascara);
      ::fchmod(fd, 0666 & ~mascara);
    }
    volcado([&](std::string_view datos) {
      while (!datos.empty()) {
        const ssize_t n = ::write(fd, datos.data(), datos.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) falla("no se puede escribir", n < 0 ? errno : EIO);
        datos.remove_prefix(static_cast<std::size_t>(n));
      }
    });
    if (::fsync(fd) != 0) falla("no se puede escribir", errno);
    const int cerrado = ::close(fd);
    fd = -1;
    if (cerrado != 0) falla("no se puede escribir", errno);
  } catch (...) {
    if (fd >= 0) ::close(fd);
    std::error_code ec;
    fs::remove(plantilla, ec);
    throw;
  }
  return plantilla;
}

Volcado volcadoDe(std::string_view datos) {
  return [datos](const std::function<void(std::string_view)>& escribe) { escribe(datos); };
}

}  // namespace

void escribeArchivoAtomico(const fs::path& destino, std::string_view datos) { escribeArchivoAtomico(destino, volcadoDe(datos)); }

void escribeArchivoAtomico(const fs::path& destino, const Volcado& volcado) {
  const fs::path real = resuelveEnlaces(destino);
  const std::string temporal = escribeTemporal(real, volcado);
  std::error_code ec;
  fs::rename(temporal, real, ec);
  if (ec) {
    std::error_code ignorado;
    fs::remove(temporal, ignorado);
    throw ErrorEscrituraArchivo(destino, "no se puede sustituir (" + errorSistema(ec.value()) + ")");
  }
}

void escribeArchivosAtomicos(const std::vector<std::pair<fs::path, std::string>>& archivos) {
  std::vector<std::pair<fs::path, Volcado>> volcados;
  volcados.reserve(archivos.size());
  for (const auto& [destino, datos] : archivos) volcados.emplace_back(destino, volcadoDe(datos));
  escribeArchivosAtomicos(volcados);
}

void escribeArchivosAtomicos(const std::vector<std::pair<fs::path, Volcado>>& archivos) {
  std::vector<fs::path> reales;
  std::vector<std::string> temporales;
  const auto borraDesde = [&](std::size_t i) {
    std::error_code ec;
    for (; i < temporales.size(); ++i) fs::remove(temporales[i], ec);
  };
  try {
    for (const auto& [destino, volcado] : archivos) {
      reales.push_back(resuelveEnlaces(destino));
      temporales.push_back(escribeTemporal(reales.back(), volcado));
    }
  } catch (...) {
    borraDesde(0);
    throw;
  }
  for (std::size_t i = 0; i < archivos.size(); ++i) {
    std::error_code ec;
    fs::rename(temporales[i], reales[i], ec);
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
