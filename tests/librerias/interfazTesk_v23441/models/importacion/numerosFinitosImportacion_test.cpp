// What an import keeps is finite and in its field's range: after every document pair of the fuzz corpora
// that imports, and the hand-written pair, no field of any registered object holds a number that is not
// finite or lies outside the range its field declares; products of finite texts that overflow and values
// out of range fail at the import, naming the object and the field, and change nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/models/objetosDelModulo.h"
#include "parImportacion.h"

namespace interfazTesk {
namespace {

namespace fs = std::filesystem;

std::string leer(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  EXPECT_TRUE(f) << ruta;
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

const fs::path kCorpusGbXML = fs::path(ORVEL_FUZZ_DIR) / "corpus_importacionGbXML";
const fs::path kCorpusQuil = fs::path(ORVEL_FUZZ_DIR) / "corpus_importacionQuil";

using NumerosFinitos = pruebas::ProyectoImportacion;

TEST_F(NumerosFinitos, TodoLoQueUnaImportacionGuardaEsFinito) {
  pruebas::ParQuil().importar(*proyecto);
  EXPECT_EQ(numerosNoValidosRegistrados(), std::vector<std::string>{}) << "par escrito a mano";

  // Each corpus entry with the dwelling sample's twin (what the fuzz targets feed), and each pair of
  // one name, which must import.
  struct Par {
    fs::path gbXML, quil;
    bool debeImportar;
  };
  std::vector<Par> pares;
  for (const auto& e : fs::directory_iterator(kCorpusGbXML)) {
    pares.push_back({e.path(), kCorpusQuil / "vivienda_D3.xml", false});
    const fs::path gemelo = kCorpusQuil / e.path().stem().concat(".xml");
    if (fs::exists(gemelo)) pares.push_back({e.path(), gemelo, true});
  }
  for (const auto& e : fs::directory_iterator(kCorpusQuil))
    pares.push_back({kCorpusGbXML / "vivienda_D3.gbxml", e.path(), false});
  ASSERT_FALSE(pares.empty());

  for (const Par& par : pares) {
    SCOPED_TRACE(par.gbXML.filename().string() + " + " + par.quil.filename().string());
    vaciar();
    try {
      pruebas::importarTextos(*proyecto, leer(par.gbXML), leer(par.quil));
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_FALSE(par.debeImportar) << e.what();
      continue;
    }
    EXPECT_EQ(numerosNoValidosRegistrados(), std::vector<std::string>{});
  }
}

TEST_F(NumerosFinitos, ProductosQueDesbordanYValoresFueraDeRangoFallanEnLaImportacion) {
  const std::string gbXML = leer(kCorpusGbXML / "vivienda_D3.gbxml"), quil = leer(kCorpusQuil / "vivienda_D3.xml");
  const struct {
    const char* nombre;
    bool enGbXML;
    std::vector<std::pair<std::string, std::string>> cambios;
    std::string objeto, campo, motivo;
  } casos[] = {
      {"anchura por altura de un muro",
       true,
       {{"<Width>8.0</Width>", "<Width>1e200</Width>"}, {"<Height>2.7</Height>", "<Height>1e200</Height>"}},
       "Fachada «Fachada Norte PB»",
       "Superficie bruta [m²]",
       "no es un número finito"},
      // Refused as itself, before its product with the area overflows.
      {"multiplicador de un hueco", false, {{"<Multiplier>2.0</Multiplier>", "<Multiplier>1e308</Multiplier>"}},
       "Hueco «Ventanas salón»", "Multiplicador", "debe ser menor o igual que 1.000.000"},
      // A subnormal width is the trace of an underflow or of damaged data, never a measure.
      {"anchura subnormal de un hueco", true, {{"<Width>1.0</Width>", "<Width>5e-324</Width>"}}, "Hueco «Ventana cocina»",
       "Longitud", "es demasiado pequeño para ser una medida"},
      {"anchura negativa de un hueco", true, {{"<Width>1.0</Width>", "<Width>-1.0</Width>"}}, "Hueco «Ventana cocina»",
       "Longitud", "debe ser mayor o igual que 0"},
      {"porcentaje de marco sobre 100", false, {{">25.0</FrameRate>", ">150.0</FrameRate>"}}, "Hueco «Ventanas salón»",
       "Porcentaje ocupado por el marco[%]", "debe ser menor o igual que 100"},
      {"permeabilidad negativa", false, {{"<WindowAirPermeability>27.0<", "<WindowAirPermeability>-3<"}},
       "Hueco «Ventanas salón»", "Valor permeabilidad huecos [m³/h - m²- 100 Pa]", "debe ser mayor o igual que 0"},
      {"ninguna planta", false, {{"<NumberOfStories>2.0<", "<NumberOfStories>0<"}}, "Proyecto", "Número de plantas",
       "debe ser mayor que 0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    vaciar();
    std::string g = gbXML, q = quil;
    for (const auto& [antes, despues] : c.cambios) {
      std::string& d = c.enGbXML ? g : q;
      const auto i = d.find(antes);
      ASSERT_NE(i, std::string::npos) << antes;
      d.replace(i, antes.size(), despues);
    }
    const auto antes = pruebas::estadoDelModelo(*proyecto);
    try {
      pruebas::importarTextos(*proyecto, g, q);
      ADD_FAILURE() << "se ha importado";
    } catch (const comun::ErrorComplemento& e) {
      const std::string mensaje = e.what();
      // "<object>, <label>: <reason>", as a window names them.
      EXPECT_NE(mensaje.find(c.objeto + ", " + c.campo + ": " + c.motivo), std::string::npos) << mensaje;
    }
    EXPECT_EQ(pruebas::estadoDelModelo(*proyecto), antes);
    EXPECT_EQ(numerosNoValidosRegistrados(), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace interfazTesk
