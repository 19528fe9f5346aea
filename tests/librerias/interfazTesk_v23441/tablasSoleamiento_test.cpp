// July solar irradiation by climate zone and orientation.

#include "librerias/interfazTesk_v23441/tablasSoleamiento.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <string>

#include <nlohmann/json.hpp>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"

namespace interfazTesk::tablasSoleamiento {
namespace {

using comun::Valor;

// The zone is looked up first and the orientation in the row it gives. Nothing is caught here, so
// a key missing at either level leaves as the ErrorComplemento that the test of absent keys
// expects.
double irradiacion(const char* zona, const char* orientacion) {
  return diccionarioIrradiacionJulio().dicc().en(Valor(zona)).dicc().en(Valor(orientacion)).numero();
}

TEST(IrradiacionJulio, CeldasDeLaTabla) {
  const struct {
    const char *zona, *orientacion;
    double valor;
  } casos[] = {{"A1", "Norte", 60.70}, {"D3", "Sur", 89.15}, {"alpha4", "Techo", 235.08}, {"E1c", "Este", 106.12}};
  // Exact equality, with no tolerance: the cells are stored as written, so even a change in the
  // last decimal fails.
  for (const auto& c : casos) EXPECT_EQ(irradiacion(c.zona, c.orientacion), c.valor) << c.zona << " " << c.orientacion;
}

TEST(IrradiacionJulio, TreintaYTresZonasConLasNueveOrientacionesYB2IgualAB2c) {
  const auto& zonas = diccionarioIrradiacionJulio().dicc();
  ASSERT_EQ(zonas.tamano(), 33u);
  // The orientations are compared as a sequence, so each row must hold the nine names, no more,
  // and yield them in this order when walked.
  for (const auto& [zona, fila] : zonas) {
    std::vector<std::string> orientaciones;
    for (const auto& entrada : fila.dicc()) orientaciones.push_back(entrada.first.texto());
    EXPECT_EQ(orientaciones, (std::vector<std::string>{"Este", "NE", "NO", "Norte", "Oeste", "SE", "SO", "Sur", "Techo"}))
        << zona.texto();
  }
  // Whole rows are compared: both spellings of the zone must stay in the table, and a cell changed
  // in one has to change in the other.
  EXPECT_EQ(zonas.en(Valor("B2")), zonas.en(Valor("B2c")));
}

// Keys match exactly, without trimming or case folding: "D3 " fails though "D3" exists, and so
// does "Alpha1" with its capital.
TEST(IrradiacionJulio, ZonaUOrientacionQueNoEstaFalla) {
  for (const char* zona : {"B1", "Alpha1", "D3 "}) EXPECT_THROW(irradiacion(zona, "Sur"), comun::ErrorComplemento) << zona;
  EXPECT_THROW(irradiacion("D3", "Suelo"), comun::ErrorComplemento);
}

// Each cell against July direct + diffuse irradiation of the code's reference climates (data/clima).
// The reference spells some zones as their island twins ("A1c", "Alfa1c") and has no horizontal
// surface for "A1c".
TEST(IrradiacionJulio, CoincideConElClimaDeReferenciaAlUnoPorCiento) {
  std::ifstream archivo(std::string(ORVEL_DATA_DIR) + "/clima/monthly_radiation_by_zone.json");
  // Stops here when the file cannot be opened, before the parser meets an empty stream and throws
  // a less telling error.
  ASSERT_TRUE(archivo);
  const auto referencia = nlohmann::json::parse(archivo);
  const std::map<std::string, std::string> orientacion = {{"Este", "E"},  {"NE", "NE"}, {"NO", "NW"},
                                                          {"Norte", "N"}, {"Oeste", "W"}, {"SE", "SE"},
                                                          {"SO", "SW"},  {"Sur", "S"},  {"Techo", "HZ"}};
  std::map<std::pair<std::string, std::string>, double> julio;
  // Months count from 0, so index 6 is July. Direct and diffuse parts are added because the table
  // holds only their sum.
  for (const auto& fila : referencia)
    julio[{fila["zone"], fila["orientation"]}] = fila["dir"][6].get<double>() + fila["dif"][6].get<double>();
  int comparadas = 0;
  for (const auto& [zona, fila] : diccionarioIrradiacionJulio().dicc()) {
    // "alpha4" becomes "Alfa4c". The anchors make the pattern match whole names only, so a zone
    // such as "D3" passes unchanged.
    std::string zonaReferencia = std::regex_replace(std::string(zona.texto()), std::regex("^alpha(\\d)$"), "Alfa$1c");
    // These three have no entry of their own under the short name. "B2" and "B2c" therefore both
    // end up compared with the reference's "B2c".
    if (zonaReferencia == "A1" || zonaReferencia == "A2" || zonaReferencia == "B2") zonaReferencia += "c";
    for (const auto& [o, valor] : fila.dicc()) {
      const auto it = julio.find({zonaReferencia, orientacion.at(o.texto())});
      // A missing pair is skipped rather than failed; the count after the loops keeps a misspelt
      // zone from being skipped unnoticed.
      if (it == julio.end()) continue;
      ++comparadas;
      // The tolerance is relative to the reference: around 2.35 for a cell near 235, around 0.6
      // for one near 60.
      EXPECT_NEAR(valor.numero(), it->second, 0.01 * it->second) << zona.texto() << " " << o.texto();
    }
  }
  // 33 zones by 9 orientations are 297 cells, less the one without a reference: 296.
  EXPECT_EQ(comparadas, 33 * 9 - 1);  // every cell but "A1" "Techo"
}

// The class limits are 5, 2.5 and 1.8, and a U exactly on one falls in the class below: white
// gives 0.06 at 5.01 but 0.05 at 5.0. The lowest class has no floor, so 0 and -1 are accepted too.
TEST(Persianas, ClaseDeVidrioPorUConLosLimitesEnLaClaseInferior) {
  const struct {
    double U;
    const char* color;
    double g;
  } casos[] = {
      {5.01, "blanco", 0.06}, {5.0, "blanco", 0.05}, {2.51, "negro", 0.14}, {2.5, "negro", 0.11},
      {1.81, "pastel", 0.06}, {1.8, "pastel", 0.05}, {0.0, "blanco", 0.03}, {-1.0, "oscuro", 0.08},
      {7.0, "oscuro", 0.15},  {3.0, "pastel", 0.08}, {2.0, "oscuro", 0.09}, {1.0, "negro", 0.10},
  };
  for (const auto& c : casos)
    EXPECT_EQ(transmitanciaTotalDeEnergiaSolarAcristalamientosConPersianas(c.U, c.color), c.g) << c.U << " " << c.color;
  EXPECT_EQ(transmitanciaTotalDeEnergiaSolarAcristalamientosConPersianas(2.0), 0.04);  // white by default
}

// Colours are matched by exact spelling, so "Blanco" is refused although "blanco" is known. The
// message must carry the refused text between single quotes, as in 'gris'.
TEST(Persianas, ColorDesconocidoFallaNombrandolo) {
  for (const char* color : {"Blanco", "", "gris"}) {
    try {
      transmitanciaTotalDeEnergiaSolarAcristalamientosConPersianas(2.0, color);
      ADD_FAILURE() << color;
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find("'" + std::string(color) + "'"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace interfazTesk::tablasSoleamiento
