// Whole-file replacement: all or none before the renames, no temporary file left; the replaced file
// keeps its permissions, owner and symbolic links; temporaries a killed save left are cleaned up; a
// content streamed in pieces whose maker fails leaves nothing.

#include "comun/archivos.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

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
    for (const mode_t modo : {0600, 0640, 0604, 0750, 0444}) {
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

TEST_F(ArchivosAtomicos, SoloSeBorranLosTemporalesAbandonadosDeEseArchivo) {
  enum Tipo { kArchivo, kCarpeta, kEnlace };
  struct Caso {
    const char* nombre;
    std::chrono::minutes edad;
    Tipo tipo;
    bool queda;
  };
  const std::vector<Caso> casos{
      {".casa.tesk.Ab3xZ9", std::chrono::minutes(60), kArchivo, false},  // left by a killed save
      {".casa.tesk.000000", std::chrono::minutes(11), kArchivo, false},
      {".casa.tesk.Ab3xZ8", std::chrono::minutes(1), kArchivo, true},    // maybe another save's, live
      {".casa.tesk.Ab3xZ", std::chrono::minutes(60), kArchivo, true},    // not mkstemp's pattern
      {".casa.tesk.Ab3xZ99", std::chrono::minutes(60), kArchivo, true},
      {".casa.tesk.Ab3-Z9", std::chrono::minutes(60), kArchivo, true},
      {"casa.tesk.Ab3xZ9", std::chrono::minutes(60), kArchivo, true},
      {".casa.teskAAb3xZ9", std::chrono::minutes(60), kArchivo, true},
      {".otra.tesk.Ab3xZ9", std::chrono::minutes(60), kArchivo, true},   // another file's
      {".casa.tesk.Carpet", std::chrono::minutes(60), kCarpeta, true},
      {".casa.tesk.Enlace", std::chrono::minutes(60), kEnlace, true},
  };
  const fs::path viejo = carpeta / "viejo.dat";
  escribir(viejo, "v");
  fs::last_write_time(viejo, fs::file_time_type::clock::now() - std::chrono::minutes(60));
  std::set<std::string> esperados{"casa.tesk", "viejo.dat"};
  for (const Caso& c : casos) {
    const fs::path p = carpeta / c.nombre;
    if (c.tipo == kArchivo) escribir(p, "a medias");
    if (c.tipo == kCarpeta) fs::create_directory(p);
    if (c.tipo == kEnlace) fs::create_symlink(viejo, p);
    else fs::last_write_time(p, fs::file_time_type::clock::now() - c.edad);
    if (c.queda) esperados.insert(c.nombre);
  }
  escribeArchivoAtomico(carpeta / "casa.tesk", "nuevo");
  EXPECT_EQ(nombres(), esperados);
  // Another user's temporary stays.
  if (::geteuid() == 0) {
    const fs::path ajeno = carpeta / ".casa.tesk.Ajeno1";
    escribir(ajeno, "a medias");
    ASSERT_EQ(::chown(ajeno.c_str(), 65534, 65534), 0);
    fs::last_write_time(ajeno, fs::file_time_type::clock::now() - std::chrono::minutes(60));
    escribeArchivosAtomicos({{carpeta / "casa.tesk", "otra vez"}});
    EXPECT_TRUE(fs::exists(ajeno));
  }
}

}  // namespace
}  // namespace comun
