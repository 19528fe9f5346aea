/*
 * Checks the font registry: which file a name is bound to, when the pango context is made again,
 * what a failed registration leaves behind, and which face a family gives for bold and italic.
 * Registered names and search folders outlive a single test, so the fixture forgets the fonts
 * before and after each one and clears the folders at the end. Folders are set before a font is
 * registered by bare file name, and a context is asked for once the names are in place.
 */
#include "informe/maquetacion/Fuentes.h"

#include <gtest/gtest.h>

#include <fstream>

#include "ayudaMaquetacion.h"
#include "informe/maquetacion/ErrorMaquetacion.h"

using namespace maquetacion;
namespace fs = std::filesystem;

namespace {

class Fuentes : public testing::Test {
protected:
  void SetUp() override { olvidarFuentes(); }
  void TearDown() override {
    olvidarFuentes();
    setRutasBusquedaFuentes({});
  }
};

TEST_F(Fuentes, RegistroPorRutaYPorNombreEnLasCarpetas) {
  const fs::path dir = pruebasMaquetacion::carpetaTemporal();
  fs::copy_file(fs::path(ORVEL_FUENTES_LIBERATION) / "LiberationSans-Regular.ttf", dir / "Propia.ttf");
  // The first folder does not exist, so the search has to pass over it and go on to the next.
  setRutasBusquedaFuentes({dir / "no-existe", dir});
  registrarFuente("A", "Propia.ttf");
  registrarFuente("B", "propia.TTF");  // any letter case
  EXPECT_EQ(archivoFuente("A"), dir / "Propia.ttf");
  EXPECT_EQ(archivoFuente("B"), dir / "Propia.ttf");
  // Registering again replaces the file.
  registrarFuente("A", fs::path(ORVEL_FUENTES_DEJAVU) / "DejaVuSans.ttf");
  EXPECT_EQ(archivoFuente("A"), fs::path(ORVEL_FUENTES_DEJAVU) / "DejaVuSans.ttf");
}

TEST_F(Fuentes, ElContextoSeHaceDeNuevoSoloConOtrosArchivos) {
  const fs::path liberation = ORVEL_FUENTES_LIBERATION, dejavu = ORVEL_FUENTES_DEJAVU;
  auto registrar = [&](const fs::path& segunda) {
    registrarFuente("A", liberation / "LiberationSans-Regular.ttf");
    registrarFuente("B", dejavu / "DejaVuSans.ttf");
    registrarFuente("B", segunda);  // a name given a second file in the same round
  };
  registrar(liberation / "LiberationSans-Bold.ttf");
  PangoContext* primero = detalle::contexto();
  const std::size_t hechos = detalle::contextosHechos();
  // The same faces registered again, also after being forgotten: the same context.
  registrar(liberation / "LiberationSans-Bold.ttf");
  EXPECT_EQ(detalle::contexto(), primero);
  olvidarFuentes();
  registrar(liberation / "LiberationSans-Bold.ttf");
  EXPECT_EQ(detalle::contexto(), primero);
  EXPECT_EQ(detalle::contextosHechos(), hechos);
  // Another file: a new context, which lays out with it.
  registrar(dejavu / "DejaVuSans-Bold.ttf");
  // Called for its effect: the count is read only after a context has been asked for. B went
  // through DejaVuSans.ttf before its bold file, yet the whole round adds one context, not two.
  detalle::contexto();
  EXPECT_EQ(detalle::contextosHechos(), hechos + 1);
  EXPECT_EQ(archivoFuente("B"), dejavu / "DejaVuSans-Bold.ttf");
}

TEST_F(Fuentes, ArchivoAusenteONoTrueTypeFalla) {
  const fs::path dir = pruebasMaquetacion::carpetaTemporal();
  std::ofstream(dir / "falsa.ttf") << "no soy una fuente";
  setRutasBusquedaFuentes({dir});
  // A name found in no folder, a full path to nothing, and a file that is there but holds plain
  // text.
  for (const fs::path& archivo : {fs::path("Ausente.ttf"), dir / "ausente.ttf", fs::path("falsa.ttf")}) {
    EXPECT_THROW(registrarFuente("X", archivo), ErrorMaquetacion) << archivo;
    EXPECT_FALSE(estaRegistrada("X"));
  }
}

// A flag adds to what the named face already has: SansB asked for italic gives SansBI. Mono asked
// for bold comes back as Mono.
TEST_F(Fuentes, FamiliasResuelvenNegritaYCursiva) {
  pruebasMaquetacion::registrarFuentesPrueba();
  struct Caso {
    const char* nombre;
    bool b, i;
    const char* cara;
  } casos[] = {
      {"Sans", false, false, "Sans"}, {"Sans", true, false, "SansB"},  {"Sans", false, true, "SansI"},
      {"Sans", true, true, "SansBI"}, {"Mono", true, false, "Mono"},
      // A family's face keeps its own weight and slant.
      {"SansB", false, false, "SansB"}, {"SansB", false, true, "SansBI"}, {"SansI", true, false, "SansBI"},
      {"SansBI", false, false, "SansBI"},
  };
  for (const auto& c : casos) EXPECT_EQ(resolverFuente(c.nombre, c.b, c.i), c.cara) << c.nombre;
}

}  // namespace
