// Whole-file replacement: all or none before the renames, no temporary file left; the replaced file
// keeps its permissions, owner and symbolic links; only a regular file is replaced; temporaries a
// killed save left are cleaned up; a content streamed in pieces whose maker fails leaves nothing; the
// file-size limit is a failed write, not a killed process; derived names and temporaries fit the
// folder's limit in bytes.

#include "comun/archivos.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <utility>

#include "comun/codificacion.h"

namespace comun {
namespace {

namespace fs = std::filesystem;

mode_t permisos(const fs::path& p) {
  struct stat st {};
  EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
  return st.st_mode & 07777;
}

// The two ways to save, for one file.
using Guardar = std::function<void(const fs::path&, const std::string&)>;
const std::vector<std::pair<const char*, Guardar>> kGuardados{
    {"uno", [](const fs::path& p, const std::string& d) { escribeArchivoAtomico(p, d); }},
    {"varios", [](const fs::path& p, const std::string& d) { escribeArchivosAtomicos({{p, d}}); }},
};

std::string leer(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

class ArchivosAtomicos : public ::testing::Test {
protected:
  void SetUp() override {
    std::string plantilla = (fs::temp_directory_path() / "archivosAtomicos.XXXXXX").string();
    ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
    carpeta = plantilla;
  }
  void TearDown() override { fs::remove_all(carpeta); }
  void escribir(const fs::path& p, const std::string& datos) { std::ofstream(p, std::ios::binary) << datos; }
  std::set<std::string> nombres() const {
    std::set<std::string> r;
    for (const auto& e : fs::directory_iterator(carpeta)) r.insert(e.path().filename().string());
    return r;
  }
  fs::path carpeta;
};

TEST_F(ArchivosAtomicos, TodosOEnSuSitioONingunoCambia) {
  escribeArchivosAtomicos({{carpeta / "a.png", "A1"}, {carpeta / "doc.xml", "D1"}});
  EXPECT_EQ(leer(carpeta / "a.png"), "A1");
  EXPECT_EQ(leer(carpeta / "doc.xml"), "D1");

  // The last target's folder is missing: nothing is replaced and no temporary stays.
  EXPECT_THROW(escribeArchivosAtomicos({{carpeta / "a.png", "A2"}, {carpeta / "falta" / "doc.xml", "D2"}}),
               ErrorEscrituraArchivo);
  EXPECT_EQ(leer(carpeta / "a.png"), "A1");
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& e : fs::directory_iterator(carpeta)) ++n;
  EXPECT_EQ(n, 2u);
}

TEST_F(ArchivosAtomicos, UnContenidoPorTrozosLlegaEnteroOElDestinoNoCambia) {
  const auto trozos = [](bool falla) -> Volcado {
    return [falla](const std::function<void(std::string_view)>& escribe) {
      escribe("uno,");
      escribe(std::string(100000, 'x'));
      if (falla) throw ErrorComplemento("el documento no se pudo hacer");
      escribe(",dos");
    };
  };
  using GuardarPorTrozos = std::function<void(const fs::path&, const Volcado&)>;
  const std::vector<std::pair<const char*, GuardarPorTrozos>> guardados{
      {"uno", [](const fs::path& p, const Volcado& v) { escribeArchivoAtomico(p, v); }},
      {"varios", [](const fs::path& p, const Volcado& v) { escribeArchivosAtomicos({{carpetaDe(p) / "antes.png", [](const auto& e) { e("A"); }}, {p, v}}); }},
  };
  for (const auto& [nombre, guardar] : guardados) {
    const fs::path p = carpeta / "doc.xml";
    escribir(p, "viejo");
    EXPECT_THROW(guardar(p, trozos(true)), ErrorComplemento) << nombre;
    EXPECT_EQ(leer(p), "viejo") << nombre;
    EXPECT_EQ(nombres(), std::set<std::string>{"doc.xml"}) << nombre;
    guardar(p, trozos(false));
    EXPECT_EQ(leer(p), "uno," + std::string(100000, 'x') + ",dos") << nombre;
    fs::remove(carpeta / "antes.png");
  }
}

TEST_F(ArchivosAtomicos, ElArchivoSustituidoConservaPermisosYDueno) {
  const mode_t mascara = ::umask(022);
  for (const auto& [como, guardar] : kGuardados) {
    for (const mode_t modo : {0600, 0640, 0604, 0750, 0644, 0200}) {
      SCOPED_TRACE(std::string(como) + " " + std::to_string(modo));
      const fs::path p = carpeta / "casa.tesk";
      escribir(p, "viejo");
      ASSERT_EQ(::chmod(p.c_str(), modo), 0);
      guardar(p, "nuevo");
      EXPECT_EQ(leer(p), "nuevo");
      EXPECT_EQ(permisos(p), modo);
      fs::remove(p);
    }
    // A new file takes the process's mask.
    guardar(carpeta / "nuevo.tesk", "x");
    EXPECT_EQ(permisos(carpeta / "nuevo.tesk"), 0644u);
    fs::remove(carpeta / "nuevo.tesk");
  }
  ::umask(mascara);
  // Only root may keep another user's ownership.
  if (::geteuid() == 0) {
    const fs::path p = carpeta / "ajeno.tesk";
    escribir(p, "viejo");
    ASSERT_EQ(::chown(p.c_str(), 65534, 65534), 0);
    escribeArchivoAtomico(p, "nuevo");
    struct stat st {};
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    EXPECT_EQ(std::pair(st.st_uid, st.st_gid), std::pair(uid_t{65534}, gid_t{65534}));
  }
}

// What the user keeps from being replaced: a file made read-only (for every user, root included), and
// the file the running command reads, by its path, a symbolic link to it or another hard link of it.
// Each is refused naming the cause, before and after the content is written, and left as it was.
TEST_F(ArchivosAtomicos, UnArchivoDeSoloLecturaOLaEntradaDeLaOrdenNoSeSustituyen) {
  const fs::path entrada = carpeta / "entrada.tesk";
  escribir(entrada, "la entrada");
  protegeEntrada(entrada);
  protegeEntrada(carpeta / "falta.tesk");  // names no file: nothing to keep
  fs::create_symlink("entrada.tesk", carpeta / "enlace.tesk");
  fs::create_hard_link(entrada, carpeta / "otroNombre.tesk");
  const std::string esEntrada = "es el archivo que se está leyendo «" + entrada.string() + "», que no se reemplaza";
  const struct {
    const char* destino;
    mode_t modo;  // 0: as it is
    std::string motivo;
  } casos[] = {
      {"entrada.tesk", 0, esEntrada},
      {"enlace.tesk", 0, esEntrada},
      {"otroNombre.tesk", 0, esEntrada},
      {"soloLectura.tesk", 0444, "es de solo lectura y no se reemplaza (permisos 0444)"},
      {"ejecutable.tesk", 0555, "es de solo lectura y no se reemplaza (permisos 0555)"},
  };
  for (const auto& c : casos) {
    const fs::path p = carpeta / c.destino;
    if (c.modo != 0) {
      escribir(p, "la entrada");
      ASSERT_EQ(::chmod(p.c_str(), c.modo), 0);
    }
    const std::set<std::string> antes = nombres();
    for (const auto& [como, guardar] : kGuardados) {
      SCOPED_TRACE(std::string(como) + " " + c.destino);
      try {
        guardar(p, "nuevo");
        ADD_FAILURE() << "no se ha negado";
      } catch (const ErrorEscrituraArchivo& e) {
        EXPECT_EQ(std::string(e.what()), "No se puede guardar «" + p.string() + "»: " + c.motivo);
      }
      EXPECT_EQ(leer(p), "la entrada");
      EXPECT_EQ(nombres(), antes);
    }
  }
  // Made read-only while the save wrote: refused before the rename.
  const fs::path casa = carpeta / "casa.tesk";
  escribir(casa, "viejo");
  EXPECT_THROW(escribeArchivoAtomico(casa, [&](const auto& escribe) {
                 escribe("nuevo");
                 ASSERT_EQ(::chmod(casa.c_str(), 0444), 0);
               }),
               ErrorEscrituraArchivo);
  EXPECT_EQ(leer(casa), "viejo");
  // Another file, and a file that is not there yet, are saved as ever.
  escribeArchivoAtomico(carpeta / "falta.tesk", "nuevo");
  EXPECT_EQ(leer(carpeta / "falta.tesk"), "nuevo");
}

// A file the process read and another program changed since (another file renamed into its place,
// more bytes written into it, or a new file written while the save wrote) is not replaced: the save is
// refused, saying so, and the newer file stays. The same file, touched or not, or the process's own
// save of it, or a file gone since, is saved, again and again.
TEST_F(ArchivosAtomicos, UnArchivoQueCambioDesdeQueSeLeyoNoSeSustituye) {
  const fs::path casa = carpeta / "casa.tesk";
  const auto leerYRecordar = [&](const std::string& contenido) {
    escribir(casa, contenido);
    struct stat st {};
    ASSERT_EQ(::stat(casa.c_str(), &st), 0);
    recuerdaLectura(casa, st, contenido);
  };
  const std::string cambiado = "No se puede guardar «" + casa.string() +
                               "»: ha cambiado en el disco desde que se leyó, y se conserva como está ahora";
  const struct {
    const char* que;
    std::function<void()> antes;     // between the reading and the save
    std::function<void()> mientras;  // while the save writes
    bool sustituye;
  } casos[] = {
      {"sin cambios", [] {}, [] {}, true},
      {"tocado", [&] { ASSERT_EQ(::utimensat(AT_FDCWD, casa.c_str(), nullptr, 0), 0); }, [] {}, true},
      {"borrado", [&] { fs::remove(casa); }, [] {}, true},
      {"otro en su sitio",
       [&] {
         escribir(carpeta / "otro", "el de otro");
         fs::rename(carpeta / "otro", casa);
       },
       [] {}, false},
      {"alargado", [&] { std::ofstream(casa, std::ios::binary | std::ios::app) << " y más"; }, [] {}, false},
      {"cambiado mientras se guarda", [] {}, [&] { std::ofstream(casa, std::ios::binary) << "el de otro, más largo"; }, false},
  };
  for (const auto& [como, guardar] : kGuardados)
    for (const auto& c : casos) {
      SCOPED_TRACE(std::string(como) + ": " + c.que);
      leerYRecordar("leído");
      c.antes();
      const std::string antes = fs::exists(casa) ? leer(casa) : "";
      try {
        if (std::string(como) == "uno")
          escribeArchivoAtomico(casa, [&](const auto& escribe) {
            escribe("nue");
            c.mientras();
            escribe("vo");
          });
        else {
          c.mientras();
          guardar(casa, "nuevo");
        }
        EXPECT_TRUE(c.sustituye) << "sustituido";
      } catch (const ErrorEscrituraArchivo& e) {
        EXPECT_FALSE(c.sustituye) << e.what();
        EXPECT_EQ(std::string(e.what()), cambiado);
      }
      EXPECT_EQ(leer(casa), c.sustituye ? "nuevo" : (antes == "leído" ? "el de otro, más largo" : antes));
      EXPECT_EQ(nombres(), (std::set<std::string>{"casa.tesk"}));
      // What the process saved is what it knows of the file now: saved again, it is replaced.
      if (c.sustituye) {
        guardar(casa, "otra vez");
        EXPECT_EQ(leer(casa), "otra vez");
      }
    }
}

TEST_F(ArchivosAtomicos, UnEnlaceSimbolicoSeEscribeASuDestino) {
  fs::create_directory(carpeta / "datos");
  const fs::path real = carpeta / "datos" / "casa.tesk";
  struct Caso {
    const char* como;
    std::vector<std::pair<fs::path, fs::path>> enlaces;  // link, what it holds
    fs::path guardado;
  };
  for (const auto& [como, guardar] : kGuardados) {
    for (const Caso& c : {Caso{"relativo", {{carpeta / "enlace.tesk", "datos/casa.tesk"}}, carpeta / "enlace.tesk"},
                          Caso{"absoluto", {{carpeta / "enlace.tesk", real}}, carpeta / "enlace.tesk"},
                          Caso{"cadena",
                               {{carpeta / "datos" / "a.tesk", "casa.tesk"}, {carpeta / "b.tesk", "datos/a.tesk"}},
                               carpeta / "b.tesk"}}) {
      SCOPED_TRACE(std::string(como) + " " + c.como);
      escribir(real, "viejo");
      ASSERT_EQ(::chmod(real.c_str(), 0600), 0);
      for (const auto& [enlace, destino] : c.enlaces) fs::create_symlink(destino, enlace);
      guardar(c.guardado, "nuevo");
      EXPECT_EQ(leer(real), "nuevo");
      EXPECT_EQ(permisos(real), 0600u);
      for (const auto& [enlace, destino] : c.enlaces) {
        EXPECT_TRUE(fs::is_symlink(enlace));
        EXPECT_EQ(fs::read_symlink(enlace), destino);
        fs::remove(enlace);
      }
      EXPECT_EQ(nombres(), (std::set<std::string>{"datos"}));
      EXPECT_EQ(fs::directory_iterator(carpeta / "datos")->path(), real);
    }
  }
  // A link that leads to no file makes its target, as opening it would; a loop is refused.
  fs::remove(real);
  fs::create_symlink("datos/casa.tesk", carpeta / "suelto.tesk");
  escribeArchivoAtomico(carpeta / "suelto.tesk", "nuevo");
  EXPECT_TRUE(fs::is_symlink(carpeta / "suelto.tesk"));
  EXPECT_EQ(leer(real), "nuevo");
  fs::create_symlink("bucle2", carpeta / "bucle1");
  fs::create_symlink("bucle1", carpeta / "bucle2");
  EXPECT_THROW(escribeArchivoAtomico(carpeta / "bucle1", "x"), ErrorEscrituraArchivo);
  EXPECT_TRUE(fs::is_symlink(carpeta / "bucle1"));
}

TEST_F(ArchivosAtomicos, UnEnlaceDuroSeSepara) {
  // The save replaces the name it is given: the file's other names keep the old content.
  escribir(carpeta / "casa.tesk", "viejo");
  fs::create_hard_link(carpeta / "casa.tesk", carpeta / "copia.tesk");
  escribeArchivoAtomico(carpeta / "casa.tesk", "nuevo");
  EXPECT_EQ(leer(carpeta / "casa.tesk"), "nuevo");
  EXPECT_EQ(leer(carpeta / "copia.tesk"), "viejo");
  EXPECT_EQ(fs::hard_link_count(carpeta / "copia.tesk"), 1u);
}

// A save in a child process stopped inside its write, as a killed one is: it leaves its temporary.
void guardaYMuereAMedias(const fs::path& destino) {
  const pid_t hijo = ::fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    escribeArchivoAtomico(destino, [](const auto& escribe) {
      escribe("a medias");
      ::_exit(0);
    });
    ::_exit(1);
  }
  int estado = 0;
  ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
  ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
}

// The temporaries of a save are known by their maker: a dead save's are removed by the next save at
// once, whatever their age; a live save's stay (it finishes its save after ours); no file of the user's
// is taken for one, whatever its name or age, unless it bears the marker and a process id as a
// temporary of that very file does.
TEST_F(ArchivosAtomicos, SoloSeBorranLosTemporalesDeUnGuardadoMuerto) {
  enum Tipo { kArchivo, kCarpeta, kEnlace, kEnlaceDuro };
  const struct {
    std::string nombre;
    Tipo tipo;
  } delUsuario[] = {
      {".casa.tesk.backup", kArchivo},  {".casa.tesk.NOTES1", kArchivo},
      {".casa.tesk.Ab3xZ9", kArchivo},  {".casa.tesk.000000", kArchivo},
      {".casa.tesk.orvel-12-Ab3xZ", kArchivo}, {".casa.tesk.orvel-12-Ab3xZ99", kArchivo},
      {".casa.tesk.orvel--Ab3xZ9", kArchivo},  {".casa.tesk.orvel-1x-Ab3xZ9", kArchivo},
      {".casa.tesk.orvel-12-Ab3-Z9", kArchivo}, {".casa.teskAorvel-12-Ab3xZ9", kArchivo},
      {"casa.tesk.orvel-12-Ab3xZ9", kArchivo},
      {".casa.tesk.orvel-12-Carpet", kCarpeta}, {".casa.tesk.orvel-12-Enlace", kEnlace},
      // No process has these ids; a user's second name of a file is never a save's temporary.
      {".casa.tesk.orvel-0-Ab3xZ9", kArchivo},  {".casa.tesk.orvel-012-Ab3xZ9", kArchivo},
      {".casa.tesk.orvel-4194305-Ab3xZ9", kArchivo}, {".casa.tesk.orvel-12-EnDuro", kEnlaceDuro},
  };
  const fs::path casa = carpeta / "casa.tesk";
  escribir(casa, "viejo");
  const fs::path viejo = carpeta / "viejo.dat";
  escribir(viejo, "v");
  std::set<std::string> esperados{"casa.tesk", "viejo.dat"};
  for (const auto& c : delUsuario) {
    const fs::path p = carpeta / c.nombre;
    if (c.tipo == kArchivo) escribir(p, "del usuario");
    if (c.tipo == kCarpeta) fs::create_directory(p);
    if (c.tipo == kEnlaceDuro) fs::create_hard_link(viejo, p);
    if (c.tipo == kEnlace) fs::create_symlink(viejo, p);
    else fs::last_write_time(p, fs::file_time_type::clock::now() - std::chrono::hours(24));
    esperados.insert(c.nombre);
  }
  // Two dead saves of this file, the second of which removes the first one's temporary, and one of
  // another file.
  guardaYMuereAMedias(casa);
  guardaYMuereAMedias(casa);
  guardaYMuereAMedias(carpeta / "otra.tesk");
  std::set<std::string> muertos;
  for (const std::string& n : nombres())
    if (!esperados.contains(n)) muertos.insert(n);
  ASSERT_EQ(muertos.size(), 2u);
  for (const std::string& n : muertos) EXPECT_NE(n.find(".orvel-"), std::string::npos) << n;

  // A live save of the same file, stopped inside its write until told to go on.
  int listo[2], sigue[2];
  ASSERT_EQ(::pipe(listo), 0);
  ASSERT_EQ(::pipe(sigue), 0);
  const pid_t vivo = ::fork();
  ASSERT_GE(vivo, 0);
  if (vivo == 0) {
    int codigo = 0;
    try {
      escribeArchivoAtomico(casa, [&](const auto& escribe) {
        escribe("del otro");
        char c = 0;
        if (::write(listo[1], "x", 1) != 1 || ::read(sigue[0], &c, 1) != 1) ::_exit(3);
      });
    } catch (...) {
      codigo = 2;
    }
    ::_exit(codigo);
  }
  char c = 0;
  ASSERT_EQ(::read(listo[0], &c, 1), 1);
  std::set<std::string> antes = nombres();
  std::string delVivo;
  for (const std::string& n : antes)
    if (!esperados.contains(n) && !muertos.contains(n)) delVivo = n;
  ASSERT_FALSE(delVivo.empty());

  for (const auto& [como, guardar] : kGuardados) guardar(casa, como);
  EXPECT_EQ(leer(casa), "varios");
  std::set<std::string> quedan = esperados;
  quedan.insert(delVivo);
  for (const std::string& n : muertos)
    if (n.starts_with(".otra.tesk")) quedan.insert(n);
  EXPECT_EQ(nombres(), quedan);

  // The live save ends well, and takes its own temporary with it.
  ASSERT_EQ(::write(sigue[1], "x", 1), 1);
  int estado = 0;
  ASSERT_EQ(::waitpid(vivo, &estado, 0), vivo);
  EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
  for (int fd : {listo[0], listo[1], sigue[0], sigue[1]}) ::close(fd);
  EXPECT_EQ(leer(casa), "del otro");
  quedan.erase(delVivo);
  EXPECT_EQ(nombres(), quedan);
  for (const auto& u : delUsuario) {
    if (u.tipo == kArchivo) {
      EXPECT_EQ(leer(carpeta / u.nombre), "del usuario") << u.nombre;
    }
    if (u.tipo == kEnlaceDuro) {
      EXPECT_EQ(leer(carpeta / u.nombre), "v") << u.nombre;
    }
  }
  // Another user's temporary stays.
  if (::geteuid() == 0) {
    guardaYMuereAMedias(casa);
    for (const std::string& n : nombres()) {
      if (!quedan.contains(n)) {
        ASSERT_EQ(::chown((carpeta / n).c_str(), 65534, 65534), 0);
      }
    }
    escribeArchivoAtomico(casa, "otra vez");
    EXPECT_EQ(nombres().size(), quedan.size() + 1);
  }
}

// The test's own flock, which the saves call instead of the C library's: `antesDeBloquear`, when set,
// runs once just before the lock of the file it names is taken.
std::function<void()> antesDeBloquear;
std::string bloqueoDe;

}  // namespace
}  // namespace comun

extern "C" int flock(int fd, int operacion) {
  if (comun::antesDeBloquear) {
    char destino[4096] = {};
    const std::string enlace = "/proc/self/fd/" + std::to_string(fd);
    if (::readlink(enlace.c_str(), destino, sizeof destino - 1) > 0 && comun::bloqueoDe == destino)
      std::exchange(comun::antesDeBloquear, nullptr)();
  }
  return static_cast<int>(::syscall(SYS_flock, fd, operacion));
}

namespace comun {
namespace {

// A dead save's temporary that another save replaces with its own, live one between the moment this
// save opens it and the moment it takes its lock (the same name, another file): the lock is taken on
// the old file, and the name, looked at again, is no longer it, so the new file stays.
TEST_F(ArchivosAtomicos, UnTemporalCambiadoEntreAbrirloYBloquearloNoSeBorra) {
  const fs::path casa = carpeta / "casa.tesk";
  escribir(casa, "viejo");
  guardaYMuereAMedias(casa);
  fs::path muerto;
  for (const std::string& n : nombres())
    if (n != "casa.tesk") muerto = carpeta / n;
  ASSERT_FALSE(muerto.empty());
  bloqueoDe = muerto.string();
  antesDeBloquear = [&] {
    escribir(carpeta / "otro", "del otro guardado");
    fs::rename(carpeta / "otro", muerto);
  };
  escribeArchivoAtomico(casa, "nuevo");
  EXPECT_FALSE(antesDeBloquear) << "the lock of the dead temporary was asked for";
  EXPECT_EQ(leer(casa), "nuevo");
  EXPECT_EQ(leer(muerto), "del otro guardado");
  // Untouched, the next save takes it for abandoned (nobody holds its lock) and removes it.
  escribeArchivoAtomico(casa, "otra vez");
  EXPECT_FALSE(fs::exists(muerto));
}

// A target that turns into something else while the save writes (checked before the rename, which
// would put a plain file in its place): a pipe, or a link, which the rename would replace instead of
// writing through. The save is refused, naming what it has become, the node and the link's target are
// left as they are, and in a save of several files the one before it is not replaced either.
TEST_F(ArchivosAtomicos, UnDestinoQueCambiaMientrasSeEscribeNoSeSustituye) {
  const fs::path casa = carpeta / "casa.tesk";
  const fs::path otro = carpeta / "otro.tesk";
  const struct {
    const char* que;
    std::function<void()> cambia;
    const char* mensaje;
  } casos[] = {
      {"tubería", [&] { fs::remove(casa); ASSERT_EQ(::mkfifo(casa.c_str(), 0600), 0); }, "es una tubería (FIFO), no un archivo regular"},
      {"enlace", [&] { fs::remove(casa); fs::create_symlink("otro.tesk", casa); }, "es un enlace simbólico, no un archivo regular"},
      {"carpeta", [&] { fs::remove(casa); fs::create_directory(casa); }, "es una carpeta, no un archivo regular"},
  };
  for (const bool varios : {false, true}) {
    for (const auto& c : casos) {
      SCOPED_TRACE(std::string(c.que) + (varios ? " varios" : " uno"));
      escribir(casa, "viejo");
      escribir(otro, "el otro");
      escribir(carpeta / "antes.xml", "viejo");
      const Volcado volcado = [&](const auto& escribe) {
        escribe("nue");
        c.cambia();
        escribe("vo");
      };
      try {
        if (varios) escribeArchivosAtomicos({{carpeta / "antes.xml", [](const auto& e) { e("nuevo"); }}, {casa, volcado}});
        else escribeArchivoAtomico(casa, volcado);
        ADD_FAILURE() << "no se ha negado";
      } catch (const ErrorEscrituraArchivo& e) {
        EXPECT_EQ(std::string(e.what()), "No se puede guardar «" + casa.string() + "»: " + c.mensaje);
      }
      struct stat st {};
      ASSERT_EQ(::lstat(casa.c_str(), &st), 0);
      EXPECT_FALSE(S_ISREG(st.st_mode));
      EXPECT_EQ(leer(otro), "el otro");
      EXPECT_EQ(leer(carpeta / "antes.xml"), "viejo");
      EXPECT_EQ(nombres(), (std::set<std::string>{"antes.xml", "casa.tesk", "otro.tesk"}));
      fs::remove(casa);
    }
  }
}

// What a save may not replace, made in the scratch folder (never under /dev): each kind itself and
// through a symbolic link, by both ways to save. It is refused, naming what it is, and nothing changes:
// the node keeps its kind and mode, the link stays, no temporary is left, and in a save of several
// files the one before it is not replaced either.
enum class Nodo { Tuberia, Dispositivo, Carpeta, Socket };

class NoRegulares : public ArchivosAtomicos, public ::testing::WithParamInterface<Nodo> {
protected:
  // Makes the node; false when this system does not let us (a device needs root and the right to make
  // one here).
  bool crear(const fs::path& p) {
    switch (GetParam()) {
      case Nodo::Tuberia: return ::mkfifo(p.c_str(), 0666) == 0;
      case Nodo::Dispositivo: return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
      case Nodo::Carpeta: return fs::create_directory(p);
      case Nodo::Socket: {
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un direccion{};
        direccion.sun_family = AF_UNIX;
        std::strncpy(direccion.sun_path, p.c_str(), sizeof direccion.sun_path - 1);
        const bool hecho = s >= 0 && ::bind(s, reinterpret_cast<const sockaddr*>(&direccion), sizeof direccion) == 0;
        if (s >= 0) ::close(s);
        return hecho;
      }
    }
    return false;
  }
  static const char* queEs() {
    switch (GetParam()) {
      case Nodo::Tuberia: return "es una tubería (FIFO), no un archivo regular";
      case Nodo::Dispositivo: return "es un dispositivo, no un archivo regular";
      case Nodo::Carpeta: return "es una carpeta, no un archivo regular";
      case Nodo::Socket: return "es un socket, no un archivo regular";
    }
    return "";
  }
};

TEST_P(NoRegulares, NoSeSustituyenNiDirectamenteNiPorUnEnlace) {
  const fs::path nodo = carpeta / "nodo.tesk";
  if (!crear(nodo)) GTEST_SKIP() << "este sistema no deja crear el nodo (" << std::strerror(errno) << ")";
  struct stat antes {};
  ASSERT_EQ(::lstat(nodo.c_str(), &antes), 0);
  fs::create_symlink("nodo.tesk", carpeta / "enlace.tesk");
  escribir(carpeta / "antes.xml", "viejo");
  const std::set<std::string> todos = nombres();
  for (const auto& [como, guardar] : kGuardados) {
    for (const char* destino : {"nodo.tesk", "enlace.tesk"}) {
      SCOPED_TRACE(std::string(como) + " " + destino);
      const fs::path ruta = carpeta / destino;
      try {
        guardar(ruta, "nuevo");
        ADD_FAILURE() << "no se ha negado";
      } catch (const ErrorEscrituraArchivo& e) {
        const std::string mensaje = e.what();
        EXPECT_NE(mensaje.find("«" + ruta.string() + "»"), std::string::npos) << mensaje;
        EXPECT_NE(mensaje.find(queEs()), std::string::npos) << mensaje;
        if (ruta != nodo) {
          EXPECT_NE(mensaje.find("su destino «" + nodo.string() + "»"), std::string::npos) << mensaje;
        }
      }
      // Several files: the refusal comes before the first one is replaced.
      EXPECT_THROW(escribeArchivosAtomicos({{carpeta / "antes.xml", "nuevo"}, {ruta, "nuevo"}}), ErrorEscrituraArchivo);
      struct stat despues {};
      ASSERT_EQ(::lstat(nodo.c_str(), &despues), 0);
      EXPECT_EQ(despues.st_mode, antes.st_mode);
      EXPECT_EQ(despues.st_rdev, antes.st_rdev);
      EXPECT_TRUE(fs::is_symlink(carpeta / "enlace.tesk"));
      EXPECT_EQ(leer(carpeta / "antes.xml"), "viejo");
      EXPECT_EQ(nombres(), todos);
    }
  }
  // A link to a regular file is still written through.
  fs::remove(carpeta / "enlace.tesk");
  fs::create_symlink("antes.xml", carpeta / "enlace.tesk");
  escribeArchivoAtomico(carpeta / "enlace.tesk", "nuevo");
  EXPECT_EQ(leer(carpeta / "antes.xml"), "nuevo");
}

INSTANTIATE_TEST_SUITE_P(Nodos, NoRegulares,
                         ::testing::Values(Nodo::Tuberia, Nodo::Dispositivo, Nodo::Carpeta, Nodo::Socket),
                         [](const auto& info) {
                           switch (info.param) {
                             case Nodo::Tuberia: return "Tuberia";
                             case Nodo::Dispositivo: return "Dispositivo";
                             case Nodo::Carpeta: return "Carpeta";
                             case Nodo::Socket: return "Socket";
                           }
                           return "";
                         });

// What a save run in a child process refuses: `guardar` runs there; its ErrorEscrituraArchivo's
// message comes back, and the child's status: `tras` (run after the refusal) gives its exit code, 1 when
// nothing was refused.
struct Negativa {
  std::string mensaje;
  int estado = 0;
};
Negativa fallaEnUnHijo(const std::function<void()>& guardar, const std::function<int()>& tras = [] { return 0; }) {
  int tubo[2];
  if (::pipe(tubo) != 0) {
    ADD_FAILURE() << "pipe: " << std::strerror(errno);
    return {};
  }
  const pid_t hijo = ::fork();
  if (hijo == 0) {
    ::close(tubo[0]);
    int codigo = 1;
    try {
      guardar();
    } catch (const ErrorEscrituraArchivo& e) {
      const std::string mensaje = e.what();
      [[maybe_unused]] const ssize_t n = ::write(tubo[1], mensaje.data(), mensaje.size());
      codigo = tras();
    }
    ::_exit(codigo);
  }
  ::close(tubo[1]);
  Negativa r;
  char trozo[512];
  for (ssize_t n; (n = ::read(tubo[0], trozo, sizeof trozo)) > 0;) r.mensaje.append(trozo, static_cast<std::size_t>(n));
  ::close(tubo[0]);
  EXPECT_GE(hijo, 0) << "fork: " << std::strerror(errno);
  if (hijo > 0) {
    EXPECT_EQ(::waitpid(hijo, &r.estado, 0), hijo);
  }
  return r;
}

// A save past the file-size limit (ulimit -f) is refused as a full disk is: the write fails with
// EFBIG, the old file stays, no temporary is left, and the process lives on with SIGXFSZ as it was.
// Run in a child, whose limit is its own.
TEST_F(ArchivosAtomicos, ElLimiteDeTamanoEsUnaEscrituraFallida) {
  const fs::path p = carpeta / "casa.tesk";
  escribir(p, "viejo");
  for (const auto& [como, guardar] : kGuardados) {
    SCOPED_TRACE(como);
    const auto [mensaje, estado] = fallaEnUnHijo([&] {
      const rlimit limite{4096, RLIM_INFINITY};
      if (::setrlimit(RLIMIT_FSIZE, &limite) != 0) ::_exit(3);
      guardar(p, std::string(100000, 'x'));
    }, [] {
      struct sigaction actual {};
      ::sigaction(SIGXFSZ, nullptr, &actual);
      return actual.sa_handler == SIG_DFL ? 0 : 2;
    });
    ASSERT_FALSE(WIFSIGNALED(estado)) << "señal " << WTERMSIG(estado);
    EXPECT_EQ(WEXITSTATUS(estado), 0) << "1: no falló; 2: SIGXFSZ no volvió a su acción";
    EXPECT_EQ(mensaje, "No se puede guardar «" + p.string() + "»: no se puede escribir (" + std::strerror(EFBIG) + ")");
    EXPECT_EQ(leer(p), "viejo");
    EXPECT_EQ(nombres(), std::set<std::string>{"casa.tesk"});
  }
}

// A folder the user may not write in: the save is refused naming the file and the cause, the old file
// stays and nothing is left. Run in a child, which as root takes another user's identity (root writes
// anywhere).
TEST_F(ArchivosAtomicos, UnaCarpetaDeSoloLecturaDejaElArchivoViejo) {
  const fs::path sub = carpeta / "soloLectura";
  fs::create_directory(sub);
  const fs::path p = sub / "casa.tesk";
  escribir(p, "viejo");
  ASSERT_EQ(::chmod(carpeta.c_str(), 0755), 0);
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(sub.c_str(), 65534, 65534), 0);
  }
  ASSERT_EQ(::chmod(sub.c_str(), 0555), 0);
  const auto [mensaje, estado] = fallaEnUnHijo([&] {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    escribeArchivoAtomico(p, "nuevo");
  });
  EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "1: no falló";
  EXPECT_EQ(mensaje, "No se puede guardar «" + p.string() + "»: no se puede crear el archivo temporal (" +
                         std::strerror(EACCES) + ")");
  EXPECT_EQ(leer(p), "viejo");
  EXPECT_EQ(std::distance(fs::directory_iterator(sub), fs::directory_iterator()), 1);
  ::chmod(sub.c_str(), 0755);
}

// A derived name fits its folder: the base cut to the longest start of whole characters that fits
// (a byte that is not UTF-8 counting as one), the prefix and suffix kept.
TEST(NombresDerivados, CabenEnLaCarpetaCortadosEntreCaracteresConSuSufijo) {
  const fs::path carpeta = fs::temp_directory_path();
  const std::size_t maximo = bytesNombreMaximo(carpeta);
  ASSERT_GE(maximo, 14u);
  std::string emojis;
  for (int i = 0; i < 70; ++i) emojis += "😀";
  const struct {
    const char* que;
    std::string base;
    std::string sufijo;
  } casos[] = {
      {"corto", "casa", ".xml"},
      {"300 letras", std::string(300, 'a'), ".xml"},
      {"70 emojis", emojis, "_Orvel.pdf"},
      {"eñes", "ñ" + std::string(maximo, 'n') + "ññññññññ", ".pdf"},
      {"todo eñes", [] { std::string s; for (int i = 0; i < 200; ++i) s += "ñ"; return s; }(), ".XXXXXX"},
      {"bytes que no son UTF-8", "caf\xe9" + std::string(300, '\xe9'), ".pdf"},
      {"16 MB", std::string(16 << 20, 'x'), ".xml"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    const std::string nombre = nombreQueCabe(carpeta, c.base, c.sufijo, ".");
    EXPECT_LE(nombre.size(), maximo);
    ASSERT_TRUE(nombre.starts_with(".") && nombre.ends_with(c.sufijo));
    const std::string_view cortado = std::string_view(nombre).substr(1, nombre.size() - 1 - c.sufijo.size());
    EXPECT_TRUE(std::string_view(c.base).starts_with(cortado));
    if (esUtf8Valido(c.base)) {
      EXPECT_TRUE(esUtf8Valido(cortado));
    }
    // Nothing longer would fit, or the next character would be cut.
    if (cortado.size() < c.base.size()) {
      EXPECT_GT(cortado.size() + caracterUtf8En(c.base, cortado.size()).bytes, maximo - 1 - c.sufijo.size());
    }
  }
  EXPECT_THROW(nombreQueCabe(carpeta, "x", std::string(maximo + 1, 's')), ErrorComplemento);
  // A folder not made yet is asked through the nearest one that is.
  EXPECT_EQ(bytesNombreMaximo(carpeta / "no" / "existe"), maximo);
}

// A text made a file name: control characters, DEL and the reserved characters become "_", anything
// else stays (blanks and dots too: trimming is the caller's), and a cut falls between characters.
TEST(NombresDerivados, UnNombreSeguroNoTieneCaracteresQueUnArchivoNoAdmita) {
  constexpr std::size_t kTodo = std::string_view::npos;
  const struct {
    std::string texto;
    std::size_t bytes;
    std::string esperado;
  } casos[] = {
      {"Casa ñ 3ºB", kTodo, "Casa ñ 3ºB"},
      {"a/b\\c:d*e?f\"g<h>i|j", kTodo, "a_b_c_d_e_f_g_h_i_j"},
      {std::string("\0\x01\t\n\x1f ~\x7f", 8), kTodo, "_____ ~_"},
      {" .oculto. ", kTodo, " .oculto. "},
      {"caf\xe9\x80", kTodo, "caf\xe9\x80"},  // bytes above ASCII are left to the caller
      {"ñññ", 3, "ñ"},  // a two-byte character not split at the cut
      {"a/😀", 5, "a_"},
      {"a:b", 2, "a_"},
      {"abc", 0, ""},
  };
  for (const auto& c : casos) EXPECT_EQ(nombreSeguro(c.texto, c.bytes), c.esperado) << c.texto << " " << c.bytes;
}

// A project named with as many bytes as the folder takes (the temporary adds eight) is saved, its
// temporaries cut to fit and cleaned up when a killed save left one; a longer name is refused plainly.
TEST_F(ArchivosAtomicos, UnNombreLargoSeGuardaYSuTemporalCabe) {
  const std::size_t maximo = bytesNombreMaximo(carpeta);
  for (const std::size_t largo : {maximo - 8, maximo - 7, maximo - 1, maximo}) {
    for (const std::string& relleno : {std::string("a"), std::string("ñ")}) {
      std::string nombre;
      while (nombre.size() + relleno.size() <= largo - 5) nombre += relleno;
      nombre += std::string(largo - 5 - nombre.size(), 'z') + ".tesk";
      ASSERT_EQ(nombre.size(), largo);
      SCOPED_TRACE(std::to_string(largo) + " " + relleno);
      guardaYMuereAMedias(carpeta / nombre);
      ASSERT_EQ(nombres().size(), 1u);
      for (const auto& [como, guardar] : kGuardados) {
        guardar(carpeta / nombre, como);
        EXPECT_EQ(leer(carpeta / nombre), como);
      }
      EXPECT_EQ(nombres(), std::set<std::string>{nombre});
      fs::remove(carpeta / nombre);
    }
  }
  const std::string demasiado(maximo + 1, 'a');
  try {
    escribeArchivoAtomico(carpeta / demasiado, "x");
    ADD_FAILURE() << "no se ha negado";
  } catch (const ErrorEscrituraArchivo& e) {
    EXPECT_EQ(e.detalle(), "el nombre tiene " + std::to_string(maximo + 1) + " bytes y la carpeta admite " + std::to_string(maximo));
  }
  EXPECT_TRUE(nombres().empty());
}

}  // namespace
}  // namespace comun
