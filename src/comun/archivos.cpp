#include "comun/archivos.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <csignal>
#include <cstdio>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/traduccion.h"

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

std::string nombreSeguro(std::string_view texto, std::size_t bytes) {
  static constexpr std::string_view kReservados = "/\\:*?\"<>|";
  std::string r(inicioQueCabe(texto, bytes));
  for (char& c : r)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F || kReservados.find(c) != std::string_view::npos) c = '_';
  return r;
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

// The file a save replaces: `destino`, or the file its chain of symbolic links leads to, so that the
// link stays and its target gets the new content.
fs::path resuelveEnlaces(const fs::path& destino) {
  fs::path ruta = destino;
  std::error_code ec;
  for (int saltos = 0; fs::is_symlink(fs::symlink_status(ruta, ec)); ++saltos) {
    if (saltos == 40) throw ErrorEscrituraArchivo(destino, traducido("demasiados enlaces simbólicos"));  // Linux's MAXSYMLINKS
    const fs::path enlace = fs::read_symlink(ruta, ec);
    if (ec) throw ErrorEscrituraArchivo(destino, traducido("no se puede leer el enlace") + " (" + errorSistema(ec.value()) + ")");
    ruta = enlace.is_absolute() ? enlace : ruta.parent_path() / enlace;
  }
  return ruta;
}

// What a file that is not a regular one is, for the refusal to replace it.
std::string queEs(mode_t modo) {
  if (S_ISDIR(modo)) return traducido("es una carpeta, no un archivo regular");
  if (S_ISFIFO(modo)) return traducido("es una tubería (FIFO), no un archivo regular");
  if (S_ISCHR(modo) || S_ISBLK(modo)) return traducido("es un dispositivo, no un archivo regular");
  if (S_ISSOCK(modo)) return traducido("es un socket, no un archivo regular");
  if (S_ISLNK(modo)) return traducido("es un enlace simbólico, no un archivo regular");  // put there while the save wrote
  return traducido("es un archivo especial, no un archivo regular");
}

bool mismoArchivo(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

struct Entrada {
  struct stat st;
  fs::path ruta;
};

// Guards the files protected and the files read.
std::mutex& mutexArchivos() {
  static std::mutex m;
  return m;
}

std::vector<Entrada>& entradasProtegidas() {
  static std::vector<Entrada> entradas;
  return entradas;
}

// The protected input that `st` is, if any: one still at its path, so that an input deleted since, whose
// inode the system gave to a new file, protects nothing.
std::optional<fs::path> entradaQueEs(const struct stat& st) {
  const std::lock_guard<std::mutex> bloqueo(mutexArchivos());
  for (const Entrada& e : entradasProtegidas()) {
    struct stat ahora {};
    if (mismoArchivo(e.st, st) && ::stat(e.ruta.c_str(), &ahora) == 0 && mismoArchivo(ahora, st)) return e.ruta;
  }
  return std::nullopt;
}

// A 64-bit fingerprint of bytes (FNV-1a), the same whatever pieces they come in.
constexpr std::uint64_t kHuellaVacia = 0xcbf29ce484222325ull;
std::uint64_t huellaBytes(std::uint64_t h, std::string_view bytes) {
  for (const char c : bytes) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
  return h;
}

// A file read: the state found when it was opened and the fingerprint of what was read, by its path
// (absolute, links resolved).
struct Lectura {
  struct stat st;
  std::uint64_t huella;
};

std::map<fs::path, Lectura>& lecturas() {
  static std::map<fs::path, Lectura> l;
  return l;
}

fs::path claveLectura(const fs::path& real) { return fs::absolute(real).lexically_normal(); }

bool mismoEstado(const struct stat& a, const struct stat& b) {
  return mismoArchivo(a, b) && a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
         a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// The fingerprint of the bytes of the regular file `real`; none when it cannot be read.
std::optional<std::uint64_t> huellaDeArchivo(const fs::path& real) {
  std::FILE* f = std::fopen(real.c_str(), "rb");
  if (!f) return std::nullopt;
  std::uint64_t h = kHuellaVacia;
  char bloque[1 << 16];
  for (std::size_t n; (n = std::fread(bloque, 1, sizeof bloque, f)) > 0;) h = huellaBytes(h, std::string_view(bloque, n));
  const bool error = std::ferror(f) != 0;
  std::fclose(f);
  return error ? std::nullopt : std::optional(h);
}

// Whether the regular file `real`, now in state `st`, is no longer what the process read of it.
bool cambiadoDesdeSuLectura(const fs::path& real, const struct stat& st) {
  std::optional<Lectura> leida;
  {
    const std::lock_guard<std::mutex> bloqueo(mutexArchivos());
    const auto l = lecturas().find(claveLectura(real));
    if (l == lecturas().end()) return false;
    leida = l->second;
  }
  return !mismoEstado(leida->st, st) && huellaDeArchivo(real) != leida->huella;
}

// `real` was just replaced by a save whose bytes have fingerprint `huella`: what the process knows of it.
void recuerdaEscrito(const fs::path& real, std::uint64_t huella) {
  struct stat st {};
  if (::stat(real.c_str(), &st) != 0) return;
  const std::lock_guard<std::mutex> bloqueo(mutexArchivos());
  if (const auto l = lecturas().find(claveLectura(real)); l != lecturas().end()) l->second = {st, huella};
}

bool hayLectura(const fs::path& real) {
  const std::lock_guard<std::mutex> bloqueo(mutexArchivos());
  return lecturas().count(claveLectura(real)) > 0;
}

// `real` (the resolved `destino`) may be replaced: missing or a regular file, whose name fits its folder,
// that is no input of the command, that its owner has not made read-only and that has not changed since
// the process read it. Renaming over anything else would put a plain file in its place (a device, a
// pipe), fail late, or lose what another program wrote.
void compruebaSustituible(const fs::path& destino, const fs::path& real) {
  const std::string nombre = real.filename().string();
  const std::size_t maximo = bytesNombreMaximo(carpetaDe(real));
  if (nombre.size() > maximo)
    throw ErrorEscrituraArchivo(destino, traducido("el nombre tiene") + " " + std::to_string(nombre.size()) + " " +
                                             traducido("bytes y la carpeta admite") + " " + std::to_string(maximo));
  struct stat st {};
  if (::lstat(real.c_str(), &st) != 0) return;
  if (S_ISREG(st.st_mode)) {
    if (const auto entrada = entradaQueEs(st))
      throw ErrorEscrituraArchivo(destino, traducido("es el archivo que se está leyendo") + " «" +
                                               rutaParaMostrar(*entrada) + "», " + traducido("que no se reemplaza"));
    // The mode bits, not access(2): they tell a file made read-only also to root, who may write anything.
    if ((st.st_mode & 0222) == 0) {
      char modo[8];
      std::snprintf(modo, sizeof modo, "%04o", static_cast<unsigned>(st.st_mode & 07777));
      throw ErrorEscrituraArchivo(destino, traducido("es de solo lectura y no se reemplaza") + " (" +
                                               traducido("permisos") + " " + modo + ")");
    }
    if (cambiadoDesdeSuLectura(real, st))
      throw ErrorEscrituraArchivo(destino,
                                  traducido("ha cambiado en el disco desde que se leyó, y se conserva como está ahora"));
    return;
  }
  const std::string donde = real == destino ? "" : traducido("su destino") + " «" + rutaParaMostrar(real) + "» ";
  throw ErrorEscrituraArchivo(destino, donde + queEs(st.st_mode));
}


}  // namespace

ClaseArchivo claseConFirma(const char* nombre, std::vector<std::string_view> firmas) {
  return {nombre, [firmas = std::move(firmas)](const fs::path& ruta) {
            std::size_t largo = 0;
            for (const std::string_view f : firmas) largo = std::max(largo, f.size());
            std::string inicio(largo, '\0');
            std::FILE* f = std::fopen(ruta.c_str(), "rb");
            if (!f) return false;
            inicio.resize(std::fread(inicio.data(), 1, largo, f));
            std::fclose(f);
            return std::any_of(firmas.begin(), firmas.end(), [&](std::string_view firma) { return inicio.starts_with(firma); });
          }};
}

void compruebaDeSuClase(const fs::path& destino, const ClaseArchivo& clase) {
  // What the save itself refuses (an input of the command, a read-only file, a folder...) in its words.
  const fs::path real = destinoDeGuardado(destino);
  struct stat st {};
  if (::lstat(real.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || clase.es(real)) return;
  throw ErrorComplemento(traducidoCon("«{}» ya existe y no es {}: no se reemplaza un archivo de otro tipo",
                                      {rutaParaMostrar(destino), traducido(clase.nombre)}));
}

namespace {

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

// A save's temporary is ".{name}.orvel-{pid}-XXXXXX" beside its target: the marker and the maker's
// process tell it from any file of the user's, and its maker holds an exclusive lock (flock) on it
// from before anything is written until it is renamed or removed. A temporary of that form that
// nobody holds locked was left by a save that died, and the next save of the target removes it.
constexpr std::string_view kMarcaTemporal = ".orvel-";
constexpr std::size_t kCifrasProceso = 10;  // the most a process id takes

// The start ".{name}.orvel-" of the temporaries of `destino`: its name cut, the same for every
// process, so that a temporary with any process id fits the folder.
std::string prefijoTemporales(const fs::path& destino) {
  const std::string sufijo = std::string(kMarcaTemporal) + std::string(kCifrasProceso, '0') + "-XXXXXX";
  const std::string nombre = nombreQueCabe(carpetaDe(destino), destino.filename().string(), sufijo, ".");
  return nombre.substr(0, nombre.size() - sufijo.size()) + std::string(kMarcaTemporal);
}

// The largest process id Linux gives (PID_MAX_LIMIT on 64-bit systems).
constexpr unsigned long kProcesoMaximo = 4194304;

// Whether `cifras` is a process id as `std::to_string` writes one: digits without a leading zero,
// from 1 to the largest id.
bool esIdProceso(std::string_view cifras) {
  if (cifras.empty() || cifras.size() > kCifrasProceso || cifras.front() == '0' ||
      !std::all_of(cifras.begin(), cifras.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return false;
  return std::stoul(std::string(cifras)) <= kProcesoMaximo;
}

// Whether `nombre` is a temporary "{prefijo}{pid}-XXXXXX".
bool esTemporalDe(std::string_view nombre, std::string_view prefijo) {
  if (!nombre.starts_with(prefijo)) return false;
  nombre.remove_prefix(prefijo.size());
  const std::size_t guion = nombre.find('-');
  const auto cifras = nombre.substr(0, guion);
  const auto azar = guion == std::string_view::npos ? std::string_view() : nombre.substr(guion + 1);
  return esIdProceso(cifras) && azar.size() == 6 &&
         std::all_of(azar.begin(), azar.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// Takes the lock of the temporary `fd`; `bloquea`: waits for it.
bool bloqueaTemporal(int fd, bool bloquea) {
  int r;
  while ((r = ::flock(fd, LOCK_EX | (bloquea ? 0 : LOCK_NB))) != 0 && errno == EINTR) {
  }
  return r == 0;
}

// Removes the temporaries of `prefijo` in `carpeta` whose maker is gone: plain files of this user
// with no other name (a link is never followed, a hard link never taken for one) whose lock can be
// taken. Where the file system has no locks, none is.
void borraTemporalesAbandonados(const fs::path& carpeta, const std::string& prefijo) {
  std::error_code ec;
  for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
    const fs::path ruta = it->path();
    struct stat st {}, abierto {}, ahora {};
    if (!esTemporalDe(ruta.filename().string(), prefijo) || ::lstat(ruta.c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_nlink != 1 || st.st_uid != ::geteuid())
      continue;
    const int fd = ::open(ruta.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    if (::fstat(fd, &abierto) == 0 && mismoArchivo(st, abierto) && bloqueaTemporal(fd, false) &&
        ::lstat(ruta.c_str(), &ahora) == 0 && mismoArchivo(ahora, abierto))
      ::unlink(ruta.c_str());
    ::close(fd);
  }
}

// A save's temporary file, locked while it lives; removed unless it has replaced its target.
class Temporal {
public:
  // Makes and locks the temporary of `destino` (resolved), then removes those of dead saves.
  explicit Temporal(const fs::path& destino) {
    const fs::path carpeta = carpetaDe(destino);
    const std::string prefijo = prefijoTemporales(destino);
    for (;;) {
      ruta_ = (carpeta / (prefijo + std::to_string(::getpid()) + "-XXXXXX")).string();
      fd_ = ::mkostemp(ruta_.data(), O_CLOEXEC);
      if (fd_ < 0) {
        const int numero = errno;
        ruta_.clear();
        throw ErrorEscrituraArchivo(destino, traducido("no se puede crear el archivo temporal") + " (" + errorSistema(numero) + ")");
      }
      // Another save may have opened it for abandoned just before the lock was taken, and removed it.
      struct stat abierto {}, ahora {};
      if (!bloqueaTemporal(fd_, true) || (::fstat(fd_, &abierto) == 0 && ::lstat(ruta_.c_str(), &ahora) == 0 &&
                                          mismoArchivo(abierto, ahora)))
        break;
      ::close(fd_);
    }
    borraTemporalesAbandonados(carpeta, prefijo);
  }
  ~Temporal() {
    if (fd_ >= 0) ::close(fd_);
    if (!ruta_.empty()) ::unlink(ruta_.c_str());
  }
  Temporal(Temporal&& otro) noexcept
      : huella(otro.huella), ruta_(std::exchange(otro.ruta_, {})), fd_(std::exchange(otro.fd_, -1)) {}
  Temporal& operator=(Temporal&&) = delete;

  int fd() const { return fd_; }

  // The fingerprint of what it holds, of a target the process has read (recuerdaLectura).
  std::optional<std::uint64_t> huella;

  // Renames it over its target (`real`, named `destino` in a failure). Its lock is let go after.
  void sustituye(const fs::path& real, const fs::path& destino) {
    std::error_code ec;
    fs::rename(ruta_, real, ec);
    if (ec) throw ErrorEscrituraArchivo(destino, traducido("no se puede sustituir") + " (" + errorSistema(ec.value()) + ")");
    ruta_.clear();
    ::close(std::exchange(fd_, -1));
  }

private:
  std::string ruta_;
  int fd_ = -1;
};

// A flushed temporary file beside `destino` (already resolved) holding what `volcado` hands over. It
// takes the permissions and, where allowed, the owner of the file it replaces. Whatever fails, the
// temporary file is gone before the error leaves.
Temporal escribeTemporal(const fs::path& destino, const Volcado& volcado) {
  Temporal temporal(destino);
  const int fd = temporal.fd();
  const auto falla = [&](const std::string& que, int numero) {
    throw ErrorEscrituraArchivo(destino, que + " (" + errorSistema(numero) + ")");
  };
  struct stat anterior {};
  if (::stat(destino.c_str(), &anterior) == 0) {
    // Owner first: a change of owner clears the set-id bits. Only root may give a file away; another
    // user keeps the group if they belong to it, else the file is theirs as any file they make.
    [[maybe_unused]] const bool conservado =
        ::fchown(fd, anterior.st_uid, anterior.st_gid) == 0 || ::fchown(fd, static_cast<uid_t>(-1), anterior.st_gid) == 0;
    if (::fchmod(fd, anterior.st_mode & 07777) != 0) falla(traducido("no se pueden copiar los permisos"), errno);
  } else {
    const mode_t mascara = ::umask(0);
    ::umask(mascara);
    ::fchmod(fd, 0666 & ~mascara);
  }
  const SinSenalDeTamano sinSenal;
  if (hayLectura(destino)) temporal.huella = kHuellaVacia;
  volcado([&](std::string_view datos) {
    if (temporal.huella) temporal.huella = huellaBytes(*temporal.huella, datos);
    while (!datos.empty()) {
      const ssize_t n = ::write(fd, datos.data(), datos.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) falla(traducido("no se puede escribir"), n < 0 ? errno : EIO);
      datos.remove_prefix(static_cast<std::size_t>(n));
    }
  });
  if (::fsync(fd) != 0) falla(traducido("no se puede escribir"), errno);
  return temporal;
}

// Renames each temporary over its target, in order. The targets are checked once more first (one may
// have become a device, a pipe or a link while the temporaries were written); a failure removes the
// temporaries not yet renamed.
void sustituye(std::vector<Temporal>& temporales, const std::vector<fs::path>& reales, const std::vector<fs::path>& destinos) {
  for (std::size_t i = 0; i < reales.size(); ++i) compruebaSustituible(destinos[i], reales[i]);
  for (std::size_t i = 0; i < temporales.size(); ++i) {
    temporales[i].sustituye(reales[i], destinos[i]);
    if (temporales[i].huella) recuerdaEscrito(reales[i], *temporales[i].huella);
  }
}

Volcado volcadoDe(std::string_view datos) {
  return [datos](const std::function<void(std::string_view)>& escribe) { escribe(datos); };
}

}  // namespace

fs::path destinoDeGuardado(const fs::path& destino) {
  fs::path real = resuelveEnlaces(destino);
  compruebaSustituible(destino, real);
  return real;
}

void escribeArchivoAtomico(const fs::path& destino, std::string_view datos) { escribeArchivoAtomico(destino, volcadoDe(datos)); }

void escribeArchivoAtomico(const fs::path& destino, const Volcado& volcado) {
  escribeArchivosAtomicos(std::vector<std::pair<fs::path, Volcado>>{{destino, volcado}});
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
    reales.push_back(destinoDeGuardado(destino));
  }
  std::vector<Temporal> temporales;
  temporales.reserve(archivos.size());
  for (std::size_t i = 0; i < archivos.size(); ++i) temporales.push_back(escribeTemporal(reales[i], archivos[i].second));
  sustituye(temporales, reales, destinos);
}

std::string porQueNoEsCarpeta(const fs::path& carpeta) {
  struct stat st {};
  if (::stat(carpeta.c_str(), &st) != 0) {
    const int numero = errno;
    return numero == ENOENT ? traducido("no existe") : traducido("no se puede abrir") + " (" + causaDelSistema(numero) + ")";
  }
  if (S_ISDIR(st.st_mode)) return {};
  if (S_ISREG(st.st_mode)) return traducido("es un archivo, no una carpeta");
  if (S_ISFIFO(st.st_mode)) return traducido("es una tubería (FIFO), no una carpeta");
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return traducido("es un dispositivo, no una carpeta");
  if (S_ISSOCK(st.st_mode)) return traducido("es un socket, no una carpeta");
  return traducido("es un archivo especial, no una carpeta");
}

void recuerdaLectura(const fs::path& ruta, const struct stat& leido, std::string_view contenido) {
  const fs::path real = resuelveEnlaces(ruta);
  const std::lock_guard<std::mutex> bloqueo(mutexArchivos());
  lecturas()[claveLectura(real)] = {leido, huellaBytes(kHuellaVacia, contenido)};
}

void protegeEntrada(const fs::path& entrada) {
  struct stat st {};
  if (::stat(entrada.c_str(), &st) != 0) return;
  const std::lock_guard<std::mutex> bloqueo(mutexArchivos());
  entradasProtegidas().push_back({st, entrada});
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
