#include "comun/archivos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <mutex>
#include <string>
#include <system_error>

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"

namespace comun {

namespace fs = std::filesystem;

fs::path carpetaDe(const fs::path& archivo) { return archivo.has_parent_path() ? archivo.parent_path() : fs::path("."); }

std::size_t bytesNombreMaximo(const fs::path& carpeta) {
  fs::path ruta = carpeta.empty() ? fs::path(".") : carpeta;
  for (;;) {
    errno = 0;
    const long maximo = ::pathconf(ruta.c_str(), _PC_NAME_MAX);
    if (maximo > 0) return static_cast<std::size_t>(maximo);
    if (errno != ENOENT || !ruta.has_relative_path()) return NAME_MAX;
    ruta = ruta.has_parent_path() ? ruta.parent_path() : fs::path(".");
  }
}

std::string nombreQueCabe(const fs::path& carpeta, std::string_view base, std::string_view sufijo,
                          std::string_view prefijo) {
  const std::size_t maximo = bytesNombreMaximo(carpeta);
  if (prefijo.size() + sufijo.size() > maximo)
    throw ErrorComplemento("Un nombre de archivo acabado en «" + rutaParaMostrar(std::string(sufijo)) +
                           "» no cabe en la carpeta «" + rutaParaMostrar(carpeta) + "»");
  std::string nombre(prefijo);
  nombre += inicioQueCabe(base, maximo - prefijo.size() - sufijo.size());
  nombre += sufijo;
  return nombre;
}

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

// What a file that is not a regular one is, for the refusal to replace it.
std::string queEs(mode_t modo) {
  if (S_ISDIR(modo)) return "una carpeta";
  if (S_ISFIFO(modo)) return "una tubería (FIFO)";
  if (S_ISCHR(modo) || S_ISBLK(modo)) return "un dispositivo";
  if (S_ISSOCK(modo)) return "un socket";
  return "un archivo especial";
}

// `real` (the resolved `destino`) may be replaced: missing or a regular file, whose name fits its folder.
// Renaming over anything else would put a plain file in its place (a device, a pipe) or fail late.
void compruebaSustituible(const fs::path& destino, const fs::path& real) {
  const std::string nombre = real.filename().string();
  const std::size_t maximo = bytesNombreMaximo(carpetaDe(real));
  if (nombre.size() > maximo)
    throw ErrorEscrituraArchivo(destino, "el nombre tiene " + std::to_string(nombre.size()) +
                                             " bytes y la carpeta admite " + std::to_string(maximo));
  struct stat st {};
  if (::lstat(real.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return;
  const std::string donde = real == destino ? "" : "su destino «" + rutaParaMostrar(real) + "» ";
  throw ErrorEscrituraArchivo(destino, donde + "es " + queEs(st.st_mode) + ", no un archivo regular");
}

// The file a save replaces, checked (above).
fs::path destinoReal(const fs::path& destino) {
  fs::path real = resuelveEnlaces(destino);
  compruebaSustituible(destino, real);
  return real;
}

// While a save writes, SIGXFSZ is ignored, so that a file grown past the size limit (ulimit -f) makes
// the write fail with EFBIG, reported as any failed write, instead of ending the process without a
// word. The disposition it found comes back when the last save in progress ends.
class SinSenalDeTamano {
public:
  SinSenalDeTamano() {
    const std::lock_guard<std::mutex> bloqueo(mutex());
    if (activas()++ > 0) return;
    struct sigaction ignorar {};
    ignorar.sa_handler = SIG_IGN;
    sigemptyset(&ignorar.sa_mask);
    ::sigaction(SIGXFSZ, &ignorar, &anterior());
  }
  ~SinSenalDeTamano() {
    const std::lock_guard<std::mutex> bloqueo(mutex());
    if (--activas() == 0) ::sigaction(SIGXFSZ, &anterior(), nullptr);
  }
  SinSenalDeTamano(const SinSenalDeTamano&) = delete;
  SinSenalDeTamano& operator=(const SinSenalDeTamano&) = delete;

private:
  static std::mutex& mutex() {
    static std::mutex m;
    return m;
  }
  static int& activas() {
    static int n = 0;
    return n;
  }
  static struct sigaction& anterior() {
    static struct sigaction a {};
    return a;
  }
};

// Whether `nombre` is one of the temporaries "{prefijo}XXXXXX" that mkstemp makes from `prefijo`.
bool esTemporalDe(std::string_view nombre, std::string_view prefijo) {
  return nombre.size() == prefijo.size() + 6 && nombre.starts_with(prefijo) &&
         std::all_of(nombre.begin() + static_cast<std::ptrdiff_t>(prefijo.size()), nombre.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Removes the temporaries of `prefijo` in `carpeta` that a killed save left: plain files of this user,
// not modified for kTemporalAbandonado before `ahora` (the file system's clock, read off a file just made).
void borraTemporalesAbandonados(const fs::path& carpeta, const std::string& prefijo, fs::file_time_type ahora) {
  std::error_code ec;
  for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
    const fs::path ruta = it->path();
    struct stat st {};
    if (!esTemporalDe(ruta.filename().string(), prefijo) || ::lstat(ruta.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != ::geteuid())
      continue;
    std::error_code ignorado;
    const fs::file_time_type modificado = fs::last_write_time(ruta, ignorado);
    if (!ignorado && modificado + kTemporalAbandonado < ahora) fs::remove(ruta, ignorado);
  }
}

// A flushed temporary file beside `destino` (already resolved) holding what `volcado` hands over; its
// path. Its name ".{archivo}.XXXXXX" fits the folder whatever the target's name (a long one is cut).
// It takes the permissions and, where allowed, the owner of the file it replaces. Whatever fails,
// the temporary file is gone before the error leaves.
std::string escribeTemporal(const fs::path& destino, const Volcado& volcado) {
  const fs::path carpeta = carpetaDe(destino);
  const std::string nombre = nombreQueCabe(carpeta, destino.filename().string(), ".XXXXXX", ".");
  const std::string prefijo = nombre.substr(0, nombre.size() - 6);
  std::string plantilla = (carpeta / nombre).string();
  int fd = ::mkstemp(plantilla.data());
  if (fd < 0) throw ErrorEscrituraArchivo(destino, "no se puede crear el archivo temporal (" + errorSistema(errno) + ")");
  const auto falla = [&](const std::string& que, int numero) {
    throw ErrorEscrituraArchivo(destino, que + " (" + errorSistema(numero) + ")");
  };
  try {
    std::error_code ec;
    const fs::file_time_type ahora = fs::last_write_time(plantilla, ec);
    if (!ec) borraTemporalesAbandonados(carpeta, prefijo, ahora);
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
    const SinSenalDeTamano sinSenal;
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

void borra(const std::vector<std::string>& temporales, std::size_t desde) {
  std::error_code ec;
  for (std::size_t i = desde; i < temporales.size(); ++i) fs::remove(temporales[i], ec);
}

// Renames each temporary over its target, in order. The targets are checked once more first (one may
// have become a device or a pipe while the temporaries were written); a failure removes the
// temporaries not yet renamed.
void sustituye(const std::vector<std::string>& temporales, const std::vector<fs::path>& reales,
               const std::vector<fs::path>& destinos) {
  try {
    for (std::size_t i = 0; i < reales.size(); ++i) compruebaSustituible(destinos[i], reales[i]);
  } catch (...) {
    borra(temporales, 0);
    throw;
  }
  for (std::size_t i = 0; i < temporales.size(); ++i) {
    std::error_code ec;
    fs::rename(temporales[i], reales[i], ec);
    if (ec) {
      borra(temporales, i);
      throw ErrorEscrituraArchivo(destinos[i], "no se puede sustituir (" + errorSistema(ec.value()) + ")");
    }
  }
}

Volcado volcadoDe(std::string_view datos) {
  return [datos](const std::function<void(std::string_view)>& escribe) { escribe(datos); };
}

}  // namespace

void escribeArchivoAtomico(const fs::path& destino, std::string_view datos) { escribeArchivoAtomico(destino, volcadoDe(datos)); }

void escribeArchivoAtomico(const fs::path& destino, const Volcado& volcado) {
  const fs::path real = destinoReal(destino);
  const std::string temporal = escribeTemporal(real, volcado);
  sustituye({temporal}, {real}, {destino});
}

void escribeArchivosAtomicos(const std::vector<std::pair<fs::path, std::string>>& archivos) {
  std::vector<std::pair<fs::path, Volcado>> volcados;
  volcados.reserve(archivos.size());
  for (const auto& [destino, datos] : archivos) volcados.emplace_back(destino, volcadoDe(datos));
  escribeArchivosAtomicos(volcados);
}

void escribeArchivosAtomicos(const std::vector<std::pair<fs::path, Volcado>>& archivos) {
  std::vector<fs::path> destinos, reales;
  for (const auto& [destino, volcado] : archivos) {
    destinos.push_back(destino);
    reales.push_back(destinoReal(destino));
  }
  std::vector<std::string> temporales;
  try {
    for (std::size_t i = 0; i < archivos.size(); ++i) temporales.push_back(escribeTemporal(reales[i], archivos[i].second));
  } catch (...) {
    borra(temporales, 0);
    throw;
  }
  sustituye(temporales, reales, destinos);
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
