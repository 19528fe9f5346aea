// The reasons the import gives for refusing a pair of documents, in the window's language: the program
// runs once in each language, and each case spoils the sample pair in one place.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "complemento/traduccionTextos.h"
#include "librerias/interfazTesk_v23441/models/importacion/ErrorImportacion.h"
#include "proyectoHojas.h"

namespace paneles {
namespace {

using namespace pruebas;

std::string leerMuestra(const char* archivo) {
  std::ifstream f(std::filesystem::path(ORVEL_FUZZ_DIR) / archivo, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

TEST(MotivosImportacion, LosMotivosDeUnaImportacionRechazadaVanEnElIdiomaDeLaVentana) {
  const std::string gbXML = leerMuestra("corpus_importacionGbXML/vivienda_D3.gbxml");
  const std::string quil = leerMuestra("corpus_importacionQuil/vivienda_D3.xml");
  ASSERT_FALSE(gbXML.empty() || quil.empty());
  ProyectoHojas datos;
  const bool ingles = complemento::idioma().starts_with("en");
  const struct {
    bool enQuil;  // the text changed is the Quil document's, else the gbXML one's
    const char *antes, *despues, *motivo, *enMotivo;
  } casos[] = {
      {true, "<Quilxml xmlns=\"https://www.orvel.es/esquemas/quilxml\"", "<Quilxml xmlns=\"urn:otro\"",
       "la raíz debe ser «Quilxml» en el espacio de nombres «https://www.orvel.es/esquemas/quilxml»",
       "the root must be «Quilxml» in the namespace «https://www.orvel.es/esquemas/quilxml»"},
      {true, "<ProgramType>Residencial<", "<ProgramType>Chalet<", "tipo de edificio desconocido",
       "unknown building type"},
      {false, "layerIdRef=\"Layer8154\"", "layerIdRef=\"Ninguna\"", "no hay g:Layer con ese id",
       "there is no g:Layer with that id"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.despues);
    std::string g = gbXML, q = quil;
    std::string& texto = c.enQuil ? q : g;
    const auto donde = texto.find(c.antes);
    ASSERT_NE(donde, std::string::npos);
    texto.replace(donde, std::string(c.antes).size(), c.despues);
    try {
      importarPar(*datos.proyecto, g, q);
      ADD_FAILURE() << "se ha importado";
    } catch (const interfazTesk::importacion::ErrorImportacion& e) {
      EXPECT_EQ(e.motivo(), ingles ? c.enMotivo : c.motivo) << e.what();
    }
  }
}

}  // namespace
}  // namespace paneles
