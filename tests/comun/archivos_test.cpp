// Several files replaced in one step: all or none before the renames, no temporary file left.

#include "comun/archivos.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

namespace comun {
namespace {

namespace fs = std::filesystem;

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

}  // namespace
}  // namespace comun
