// The host's settings the add-on reads: folders, interface language and developer-mode flag.

#include <gtest/gtest.h>

#include "comun/ErrorComplemento.h"
#include "tesk/directorios.h"
#include "tesk/modoDesarrollador.h"
#include "tesk/registro.h"
#include "variableEntorno.h"

namespace tesk {
namespace {

using pruebas::VariableEntorno;
namespace fs = std::filesystem;

// Each case sits in its own block, so its variables are destroyed before the next case sets the
// same names.
TEST(BuscaDirectorios, TomaLasCarpetasDeSusAjustesOLasPoneBajoLaCarpetaPersonal) {
  {
    VariableEntorno home("HOME", "/home/certificador");
    VariableEntorno d("TESK_DIRECTORIO", "/opt/tesk");
    VariableEntorno doc("TESK_DIRECTORIO_DOC", "");
    const directorios::BuscaDirectorios b;
    EXPECT_EQ(b.Directorio, fs::path("/opt/tesk"));
    EXPECT_EQ(b.DirectorioDoc, fs::path("/home/certificador/Documentos/Tesk"));
  }
  {
    VariableEntorno home("HOME", "/home/certificador");
    // With nullopt the setting is absent, and the folder is placed under HOME, in
    // .local/share/Tesk.
    VariableEntorno d("TESK_DIRECTORIO", std::nullopt);
    VariableEntorno doc("TESK_DIRECTORIO_DOC", "relativa");
    const directorios::BuscaDirectorios b;
    EXPECT_EQ(b.Directorio, fs::path("/home/certificador/.local/share/Tesk"));
    // A relative setting is resolved against the working directory, so the folder kept is an
    // absolute path.
    EXPECT_EQ(b.DirectorioDoc, fs::current_path() / "relativa");
  }
}

TEST(BuscaDirectorios, SinAjusteNiCarpetaPersonalEsUnErrorClaro) {
  VariableEntorno home("HOME", std::nullopt);
  VariableEntorno d("TESK_DIRECTORIO", std::nullopt);
  try {
    directorios::BuscaDirectorios b;
    // FAIL leaves the test at once; it is reached if the constructor found a folder with nothing
    // to build it from.
    FAIL() << "sin error";
  } catch (const comun::ErrorComplemento& e) {
    // The message must name the variable, which tells the user what to set.
    EXPECT_NE(std::string(e.what()).find("TESK_DIRECTORIO"), std::string::npos) << e.what();
  }
}

TEST(Registro, ElIdiomaDelProgramaEsSuAjusteOEspanol) {
  {
    VariableEntorno i("TESK_IDIOMA", std::nullopt);
    EXPECT_EQ(registro::leerIdioma(), "es");
  }
  {
    VariableEntorno i("TESK_IDIOMA", "en");
    EXPECT_EQ(registro::leerIdioma(), "en");
  }
  {
    VariableEntorno i("TESK_IDIOMA", "../otro");  // given as stored: checking it is the add-on's job
    EXPECT_EQ(registro::leerIdioma(), "../otro");
  }
}

// The flag has three outcomes: false, true, or no value at all when the setting is "ausente".
TEST(ModoDesarrollador, ElProgramaLoPublicaFalsoVerdaderoONoLoPublica) {
  struct Caso {
    std::optional<std::string> ajuste;
    // Empty when modoDesarrollador must return no value, which is not the same as returning false.
    std::optional<bool> publicado;
  };
  const Caso casos[] = {{std::nullopt, false}, {"", false}, {"0", false}, {"1", true}, {"ausente", std::nullopt}};
  for (const auto& c : casos) {
    VariableEntorno m("TESK_MODO_DESARROLLADOR", c.ajuste);
    EXPECT_EQ(modoDesarrollador(), c.publicado) << c.ajuste.value_or("(sin ajuste)");
  }
  // A setting outside the accepted ones is an error and is not taken as false.
  VariableEntorno m("TESK_MODO_DESARROLLADOR", "si");
  EXPECT_THROW(modoDesarrollador(), comun::ErrorComplemento);
}

}  // namespace
}  // namespace tesk
