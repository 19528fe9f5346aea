/*
 * Checks which translation catalogue is opened for a language and how the process then translates
 * its texts. The first tests call abrirTraduccion directly, on the prepared folder or on a
 * temporary installation filled with copied .mo files, and look at the language chosen, the
 * warnings and the errors. The TraduccionDelProceso tests go through _C and the number formats
 * instead, which share one translation per process. That translation depends on the English
 * environment being prepared before a test runs, so those tests first assert that the preparation
 * succeeded.
 */
#include "complemento/traduccionTextos.h"

#include <gtest/gtest.h>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "entornoPruebas.h"
#include "tesk/ayudaPruebas.h"

namespace complemento {
namespace {

namespace fs = std::filesystem;

// Set while the program's globals are initialised, so the environment is already English when a
// test first asks for a text. A failed preparation shows up in the ASSERT_TRUE of the process
// tests.
const bool preparado = pruebas::prepararEntorno("en");

// The folder name appears twice, as a directory and as the start of the file name: "Plugins" with
// "es" gives Plugins/Orvel_Brivant/Locale/es/LC_MESSAGES/Plugins.Orvel_Brivant.mo under the test
// folder.
fs::path catalogoConstruido(const std::string& carpeta, const std::string& idioma) {
  return pruebas::directorioTesk / carpeta / "Orvel_Brivant" / "Locale" / idioma / "LC_MESSAGES" /
         (carpeta + ".Orvel_Brivant.mo");
}

// A host installation folder of its own, with the catalogues given: (plug-in folder, language, file).
class InstalacionPropia : public ::testing::Test {
protected:
  tesk::pruebas::CarpetaTemporal carpeta;

  // The file name is given apart from the folder, so a test can place a catalogue under a name
  // that does not match its folder. copy_file without options throws when the destination exists,
  // so a test can place each file once.
  fs::path poner(const std::string& plugins, const std::string& idioma, const std::string& archivo,
                 const fs::path& desde) {
    const auto destino = carpeta.ruta() / plugins / "Orvel_Brivant" / "Locale" / idioma / "LC_MESSAGES";
    fs::create_directories(destino);
    fs::copy_file(desde, destino / archivo);
    return destino / archivo;
  }
};

TEST(AbrirTraduccion, AbreElCatalogoDelIdiomaDelProgramaOElEspanol) {
  struct Caso {
    std::string idiomaHost, idioma, catalogo, texto;
    bool aviso;
  };
  // A regional name such as en_GB.UTF-8 stays the language but opens the "en" catalogue. A
  // well-formed language without a catalogue (fr) takes the Spanish one with no warning. A name
  // with path parts, or an empty one, is replaced by "es" and leaves a warning, so it never
  // becomes part of a path.
  const Caso casos[] = {
      {"es", "es", "es", "Aislamiento patios", false},
      {"en", "en", "en", "Courtyard insulation", false},
      {"en_GB.UTF-8", "en_GB.UTF-8", "en", "Courtyard insulation", false},
      {"fr", "fr", "es", "Aislamiento patios", false},
      {"../en", "es", "es", "Aislamiento patios", true},
      {"en/../../x", "es", "es", "Aislamiento patios", true},
      {"", "es", "es", "Aislamiento patios", true},
  };
  for (const auto& c : casos) {
    const Traduccion t = abrirTraduccion(pruebas::directorioTesk, "Plugins", c.idiomaHost);
    EXPECT_EQ(t.idioma, c.idioma) << c.idiomaHost;
    EXPECT_EQ(t.idiomaCatalogo, c.catalogo) << c.idiomaHost;
    EXPECT_EQ(t.t.traducir("Aislamiento patios"), c.texto) << c.idiomaHost;
    // A text without an entry comes back as it was given, whichever catalogue is open.
    EXPECT_EQ(t.t.traducir("Texto sin entrada"), "Texto sin entrada") << c.idiomaHost;
    EXPECT_EQ(!t.avisos.empty(), c.aviso) << c.idiomaHost;
    EXPECT_EQ(t.dominio, "Plugins.Orvel_Brivant");
    EXPECT_EQ(t.DirectorioTraduccionPlugins, pruebas::directorioTesk / "Plugins" / "Orvel_Brivant" / "Locale");
  }
}

TEST_F(InstalacionPropia, LaCarpetaDeDesarrolloNoEncuentraLosCatalogosDeLaDeProduccion) {
  poner("Plugins", "es", "Plugins.Orvel_Brivant.mo", catalogoConstruido("Plugins", "es"));
  poner("Plugins", "en", "Plugins.Orvel_Brivant.mo", catalogoConstruido("Plugins", "en"));
  // The developer folder with a catalogue of the other domain's name.
  poner("Plugins_Orvel_Brivant", "es", "Plugins.Orvel_Brivant.mo", catalogoConstruido("Plugins", "es"));

  EXPECT_EQ(abrirTraduccion(carpeta.ruta(), "Plugins", "en").t.traducir("Aislamiento patios"),
            "Courtyard insulation");
  // The Spanish file is in the right folder but under the other domain's name, so it must not
  // count as a fallback. The error has to name both the language and the file that was looked for.
  try {
    abrirTraduccion(carpeta.ruta(), "Plugins_Orvel_Brivant", "en");
    FAIL() << "sin error";
  } catch (const comun::ErrorComplemento& e) {
    const std::string m = e.what();
    EXPECT_NE(m.find("español"), std::string::npos) << m;
    EXPECT_NE(m.find("Plugins_Orvel_Brivant.Orvel_Brivant.mo"), std::string::npos) << m;
  }
}

TEST_F(InstalacionPropia, UnCatalogoRotoPasaAlEspanolYSinEspanolNoHayTraduccion) {
  poner("Plugins", "es", "Plugins.Orvel_Brivant.mo", catalogoConstruido("Plugins", "es"));
  const auto roto = poner("Plugins", "en", "Plugins.Orvel_Brivant.mo", catalogoConstruido("Plugins", "en"));
  // Ten bytes are fewer than the header of a .mo file, so the English catalogue exists but cannot
  // be read. That gives a warning, unlike the silent fallback for a language that has no
  // catalogue.
  fs::resize_file(roto, 10);
  const Traduccion t = abrirTraduccion(carpeta.ruta(), "Plugins", "en");
  EXPECT_EQ(t.idiomaCatalogo, "es");
  ASSERT_EQ(t.avisos.size(), 1u);
  EXPECT_NE(t.avisos[0].find("no es válido"), std::string::npos) << t.avisos[0];

  // With the Spanish catalogue gone there is nothing left to fall back to, so opening throws
  // instead of returning an empty translation.
  fs::remove(carpeta.ruta() / "Plugins" / "Orvel_Brivant" / "Locale" / "es" / "LC_MESSAGES" /
             "Plugins.Orvel_Brivant.mo");
  EXPECT_THROW(abrirTraduccion(carpeta.ruta(), "Plugins", "es"), comun::ErrorComplemento);
  EXPECT_THROW(abrirTraduccion(carpeta.ruta() / "no_existe", "Plugins", "es"), comun::ErrorComplemento);
}

TEST(TraduccionDelProceso, UsaElIdiomaDelProgramaYLaCarpetaDeProduccion) {
  ASSERT_TRUE(preparado);
  EXPECT_EQ(idioma(), "en");
  EXPECT_EQ(_C("Aislamiento patios"), "Courtyard insulation");
  EXPECT_EQ(_C("Cargando datos del archivo..."), "Loading file data...");
  EXPECT_EQ(_C("Un texto que el catálogo no tiene"), "Un texto que el catálogo no tiene");
  EXPECT_EQ(traduccionTextos().dominio, "Plugins.Orvel_Brivant");
}

// The numbers a person reads follow the catalogue's language, also when a number is the first thing
// the process shows (each case runs in a process of its own).
TEST(TraduccionDelProceso, LosNumerosSiguenAlIdioma) {
  ASSERT_TRUE(preparado);
  EXPECT_EQ(comun::formato::euros(9800.0, 2), "€9,800.00");
  // Compares addresses: the style in use must be the shared English constant itself, not an equal
  // copy.
  EXPECT_EQ(&comun::formato::estiloMostrado(), &comun::formato::kNumerosIngles);
  EXPECT_EQ(comun::formato::paraMostrar(247.568, 3), "247.568");
  // The double nearest to 35.55 lies slightly below it, so one decimal gives 35.5 and not 35.6.
  EXPECT_EQ(comun::formato::porcentaje(35.55), "35.5%");
}

// A text shown in English is noted when the English catalogue lacks it, with its context if any;
// the texts it has, and the empty text, are not.
TEST(TraduccionDelProceso, AnotaLosTextosQueElCatalogoNoTiene) {
  ASSERT_TRUE(preparado);
  EXPECT_EQ(_C("normativa vigente", "Ninguna (anterior a la NBE-CT-79)"), "None (before NBE-CT-79)");
  EXPECT_EQ(_C("Anterior"), "Previous");
  // "Anterior" has an entry without context, but a lookup with another context does not borrow it:
  // the source text comes back and the miss is noted.
  EXPECT_EQ(_C("otro contexto", "Anterior"), "Anterior");
  EXPECT_EQ(_C(""), "");
  EXPECT_EQ(_C("Texto que falta"), "Texto que falta");
  // Read after the lookups above, since they fill it. A miss with a context is kept as
  // "context|text", and one without as the bare text.
  const std::set<std::string> ausentes = textosSinTraduccion();
  EXPECT_TRUE(ausentes.count("Texto que falta"));
  EXPECT_TRUE(ausentes.count("otro contexto|Anterior"));
  for (const char* hallado : {"Anterior", "normativa vigente|Ninguna (anterior a la NBE-CT-79)", ""})
    EXPECT_FALSE(ausentes.count(hallado)) << hallado;
}

}  // namespace
}  // namespace complemento
