/*
 * Checks how the folders, colours and names of the add-on are worked out, first through
 * calcularConstantesEntorno with explicit arguments and then through the process-wide
 * constantesEntorno(). The second depends on the environment that prepararEntorno sets, so that
 * call must come before the constants are first asked for.
 */
#include "complemento/constantesEntorno.h"

#include <gtest/gtest.h>

#include "entornoPruebas.h"

namespace complemento {
namespace {

namespace fs = std::filesystem;

// Initialised at namespace scope so that the environment is set before the tests run; the test of
// the process-wide constants asserts it first.
const bool preparado = pruebas::prepararEntorno("en");

TEST(ConstantesEntorno, LaBanderaDelProgramaEligeLaCarpetaDeComplementos) {
  struct Caso {
    std::optional<bool> bandera;
    bool modo;
    std::string carpeta;
  };
  // With no flag the result is the same as with true: developer mode and the suffixed folder. Only
  // an explicit false gives "Plugins".
  const Caso casos[] = {{std::nullopt, true, "Plugins_Orvel_Brivant"},
                        {false, false, "Plugins"},
                        {true, true, "Plugins_Orvel_Brivant"}};
  for (const auto& c : casos) {
    const auto k = calcularConstantesEntorno("/tesk", "/docs", c.bandera);
    EXPECT_EQ(k.modoDesarrollador, c.modo);
    EXPECT_EQ(k.nombreCarpetaPlugins, c.carpeta);
    EXPECT_EQ(k.directorioPaqueteComplemento, fs::path("/tesk") / c.carpeta / "Orvel_Brivant");
    EXPECT_EQ(k.DirectorioImagenes, fs::path("/tesk") / c.carpeta / "Orvel_Brivant" / "imagenes");
    // Under the documents folder, by the maker's name whatever the plug-in folder.
    EXPECT_EQ(k.DirectorioImagenesDoc, fs::path("/docs/Orvel_Brivant/imagenes"));
  }
}

TEST(ConstantesEntorno, ColoresYTextosFijos) {
  const auto k = calcularConstantesEntorno("/tesk", "/docs", false);
  EXPECT_EQ(k.colorGrisClaro, wxColour(230, 230, 230));
  EXPECT_EQ(k.colorGrisOscuro, wxColour(115, 115, 115));
  EXPECT_EQ(k.colorGrisMedioOscuro, wxColour(200, 200, 200));
  EXPECT_EQ(k.white, wxColour(255, 255, 255));
  EXPECT_EQ(fabricante, "Orvel_Brivant");
  EXPECT_EQ(tipoLetra, "Verdana");
}

TEST(ConstantesEntorno, LasDelProcesoSalenDelProgramaAnfitrion) {
  ASSERT_TRUE(preparado);
  const ConstantesEntorno& k = constantesEntorno();
  // Both calls must return the same object, not equal copies.
  EXPECT_EQ(&k, &constantesEntorno());
  EXPECT_FALSE(k.modoDesarrollador);  // the simulator publishes false by default
  EXPECT_EQ(k.nombreCarpetaPlugins, "Plugins");
  EXPECT_EQ(k.Directorio, pruebas::directorioTesk);
  EXPECT_EQ(k.DirectorioDoc, pruebas::carpetaDocumentos());
  EXPECT_TRUE(fs::is_directory(k.DirectorioImagenes));
}

}  // namespace
}  // namespace complemento
