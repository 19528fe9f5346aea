/*
 * Checks the text helpers that turn opening, loop and enclosure type names into fixed English
 * words, and the routine that encodes an image file in base64. The word helpers are plain calls
 * compared with literals. The encoder reads from disk, so its test writes real files into a
 * temporary folder, compares the results, tries paths that cannot be read and then removes the
 * folder.
 */
#include "librerias/interfazTesk_v23441/models/funcionesModelos.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "comun/ErrorComplemento.h"

namespace interfazTesk {
namespace {

using comun::Valor;

TEST(FuncionesModelos, PalabrasDeGbXML) {
  EXPECT_EQ(getTipoHueco(Valor("HuecoEstimado")), "EstimatedWindow");
  EXPECT_EQ(getTipoHueco(Valor("PuertaEstimada")), "EstimatedDoor");
  EXPECT_EQ(getTipoHueco(Valor("HuecoConocido")), "Window");
  EXPECT_EQ(getTipoHueco(Valor(3.0)), "Window");
  EXPECT_EQ(getLoopType(Valor("ACS")), "DomesticHotWater");
  EXPECT_EQ(getLoopType(Valor("calefaccion")), "HotWater");
  // The match is exact and case-sensitive: "acs" is not "ACS", so it falls to the same default
  // word as the empty text.
  for (const char* tipo : {"mixto2", "refrigeracion", "acs", ""}) EXPECT_EQ(getLoopType(Valor(tipo)), "CoolWater");
  // When a name holds both marks, Default wins over Estimated, as in SueloDefectoEstimado; a name
  // with neither, such as Medianera, is Known.
  const struct {
    const char* tipo;
    const char* palabra;
  } casos[] = {
      {"FachadaExteriorDefecto", "Default"},      {"SueloTerrenoEstimado", "Estimated"},
      {"ParticionHorizontalInferiorEstimada", "Estimated"}, {"FachadaExteriorConocida", "Known"},
      {"Medianera", "Known"},                     {"SueloDefectoEstimado", "Default"},
  };
  for (const auto& c : casos) EXPECT_EQ(tipoFormateado(c.tipo), c.palabra) << c.tipo;
}

TEST(FuncionesModelos, ImagenEnBase64) {
  // The process id keeps two runs at the same time from writing into one folder.
  const auto carpeta = std::filesystem::path(::testing::TempDir()) / ("imagenBase64_" + std::to_string(::getpid()));
  std::filesystem::create_directories(carpeta);
  // Lengths of 0, 1, 2, 3 and 6 bytes cover both paddings and none. The last content gives its
  // length because its first byte is a NUL, which would end a plain literal.
  const struct {
    std::string contenido, base64;
  } casos[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}, {std::string("\0\xff\x10", 3), "AP8Q"},
  };
  for (const auto& c : casos) {
    const auto ruta = carpeta / "imagen.png";
    std::ofstream(ruta, std::ios::binary) << c.contenido;
    EXPECT_EQ(codificar_imagen_base64(ruta), c.base64) << c.contenido;
  }
  const std::string largo(100, 'x');  // no line breaks however long
  std::ofstream(carpeta / "larga.png", std::ios::binary) << largo;
  EXPECT_EQ(codificar_imagen_base64(carpeta / "larga.png").find('\n'), std::string::npos);

  // A missing file and a directory must both raise, with the path in the message.
  for (const auto& ruta : {carpeta / "no_existe.png", carpeta}) {
    try {
      codificar_imagen_base64(ruta);
      ADD_FAILURE() << ruta;
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find(ruta.string()), std::string::npos) << e.what();
    }
  }
  std::filesystem::remove_all(carpeta);
}

}  // namespace
}  // namespace interfazTesk
