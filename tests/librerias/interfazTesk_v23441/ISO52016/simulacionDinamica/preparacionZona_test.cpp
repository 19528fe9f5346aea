/*
 * Checks how the inputs of the hourly zone calculation are prepared: built-in thermostat and
 * ventilation patterns, climate tables, and schedules read from JSON files. Tests that need files
 * write them into a temporary folder, point the readers at it and then call the static loaders,
 * comparing either the values or the text of the error. Rows are counted from a warm-up of 744
 * hours followed by the 8760 hours of the year, so 744 + 24 * day + hour locates an hour and a
 * full series has 9504 entries. The last test joins the pieces: it chooses the files by name,
 * fills one calculation object and runs it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "comun/ErrorComplemento.h"
#include "sustitutoCalculo/noPyd.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/CalculoISO52016h.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/simulacionDinamica.h"

namespace interfazTesk::iso52016 {
namespace {

using comun::ErrorComplemento;
using nlohmann::json;
namespace fs = std::filesystem;
using Par = std::array<double, 2>;
using C = CalculoISO52016h;

// Gives each test its own folder with the two subfolders the readers look in. The folder path is
// global state of the readers, so it is set before each test and cleared after it.
class PreparacionZonaTest : public ::testing::Test {
protected:
  void SetUp() override {
    carpeta = fs::path(::testing::TempDir()) /
              ("zona_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()));  // two suites run at once never share it
    // Removes what an earlier process with the same test name and process id may have left, so a
    // test that expects a missing file does not find an old one.
    fs::remove_all(carpeta);
    fs::create_directories(carpeta / "climas");
    fs::create_directories(carpeta / "calendarios");
    externos::noPyd::fijarRutasHorarias(carpeta / "climas", carpeta / "calendarios");
  }
  void TearDown() override {
    // Without this reset the readers would keep pointing at the folder deleted on the next line,
    // also for tests outside the fixture.
    externos::noPyd::fijarRutasHorarias({}, {});
    fs::remove_all(carpeta);
  }
  void escribe(const std::string& sub, const std::string& nombre, const std::string& texto) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // text is on disk before a loader is called. Writing the same name again replaces the content.
    std::ofstream(carpeta / sub / (nombre + ".json")) << texto;
  }
  // 9504 rows: month in column 2 (whole), the temperature of the month in column 5, column 14 + k = k.
  void escribeClima(const std::string& nombre, int filas = 9504) {
    constexpr int diasMes[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    json doc = json::array();
    for (int i = 0; i < filas; ++i) {
      // Warm-up rows have a negative offset, and the added 365 brings the day back into the year:
      // row 0 gives -744 / 24 = -31, then 334, which is 1 December.
      const int dia = ((i - 744) / 24 % 365 + 365) % 365;
      int mes = 0;
      for (int d = dia; d >= diasMes[mes]; d -= diasMes[mes]) ++mes;
      json fila = json::array();
      // Only January rows after the warm-up hold 5.0 degrees. Warm-up rows hold 15.0 whatever
      // their month, so a mean that counted them could not give exactly 5.0 for January. The month
      // is written as an integer and the other cells as floating-point numbers, which is what the
      // whole-number flag is tested on.
      for (int c = 0; c < 31; ++c) fila.push_back(c == 2 ? json(mes + 1) : c == 5 ? json(mes == 0 && i >= 744 ? 5.0 : 15.0) : json(c >= 14 ? c - 14.0 : 0.0));
      doc.push_back(fila);
    }
    escribe("climas", nombre, doc.dump());
  }
  CalculoISO52016h m;  // built from the shipped demonstration files, before SetUp
  fs::path carpeta;
};

TEST(TermostatosIncorporados, EntradasDelAno) {
  struct Caso {
    const char* nombre;
    int entrada;
    Par esperado;
  };
  // Entry 4368 is 744 + 151 * 24, hour 0 of 1 June, and 7296 is hour 0 of 1 October, the two ends
  // of the residential summer. For the use patterns, 864 starts day 5, which has morning use only,
  // and 888 starts day 6, which has none. Warm-up entry 0 belongs to 1 December, day 334; 334 % 7
  // is 5, so it follows the same half-day rule as entry 864. A limit of 0 or 999 stands for no
  // heating or no cooling.
  const Caso casos[] = {
      {"Residencial", 0, {17, 999}},     {"Residencial", 744, {17, 999}},  {"Residencial", 751, {20, 999}},
      {"Residencial", 4368, {0, 27}},    {"Residencial", 4375, {0, 999}},  {"Residencial", 4383, {0, 25}},
      {"Residencial", 7296, {17, 999}},  {"Residencial", 9503, {17, 999}}, {"12h", 750, {20, 25}},
      {"12h", 760, {20, 25}},            {"12h", 758, {0, 999}},           {"12h", 764, {0, 999}},
      {"12h", 864 + 6, {20, 25}},        {"12h", 864 + 16, {0, 999}},      {"12h", 888 + 10, {0, 999}},
      {"24h", 744 + 4 * 24 + 2, {20, 25}}, {"24h", 864 + 2, {0, 999}},     {"8h", 864 + 6, {20, 25}},
      {"8h", 9503, {0, 999}},            {"8h", 9493, {20, 25}},           {"12h", 0, {0, 999}},
      {"12h", 6, {20, 25}},              {"12h", 16, {0, 999}},            {"8h", 6, {20, 25}},
      {"Intensidad Media - 16h", 744 + 20, {20, 25}}, {"18h", 744 + 15, {0, 999}},
  };
  for (const auto& c : casos) {
    const auto t = C::getTemostato(c.nombre);
    // The size is asserted first because the next line indexes up to entry 9503.
    ASSERT_EQ(t.size(), 9504u);
    EXPECT_EQ(t[c.entrada], c.esperado) << c.nombre << " " << c.entrada;
  }
}

TEST(VentilacionIncorporada, FactoresPorPatron) {
  // Air density times specific heat, divided by 3600, times the air changes per hour and the
  // volume: 0.33645 * 0.484 * 375 is about 61.07 W/K.
  const double nominal = 1.204 * 1006 / 3600.0 * 0.484 * 375;
  EXPECT_NEAR(nominal, 61.07, 0.005);
  struct Caso {
    const char* nombre;
    bool nocturna;
    int posicion;
    double factor;
  };
  // With the night flag, a summer night in a residence has 4 air changes per hour in place of
  // 0.484, hence the factor 4.0 / 0.484. By hour 9 of the same day, from 1 October and during the
  // warm-up, the factor is 1 again. The other patterns ventilate during hours of use and give 0
  // outside them: 8h still has air at hour 13 and none at hour 14.
  const Caso casos[] = {
      {"Residencial", false, 744 + 151 * 24, 1.0},  {"Residencial", true, 744 + 151 * 24, 4.0 / 0.484},
      {"Residencial", true, 744 + 151 * 24 + 9, 1.0}, {"Residencial", true, 744 + 273 * 24, 1.0},
      {"Residencial", true, 100, 1.0},             {"8h", false, 744 + 6, 1.0},
      {"8h", false, 744 + 13, 1.0},                {"8h", false, 744 + 14, 0.0},
      {"8h", false, 744 + 6 * 24 + 10, 0.0},       {"8h", false, 744 + 5 * 24 + 10, 1.0},
      {"12h", false, 744 + 5 * 24 + 17, 0.0},      {"12h", false, 744 + 17, 1.0},
      {"16h", false, 744 + 364 * 24 + 20, 1.0},    {"24h", false, 744 + 6 * 24 + 10, 0.0},
      {"24h", false, 2, 0.0},                      {"24h", false, 10, 1.0},
  };
  for (const auto& c : casos) {
    const auto h = C::getCoeficienteAcoplamientoVentilacion(1.204, 1006, 0.484, c.nombre, c.nocturna, 375);
    ASSERT_EQ(h.size(), 9504u);
    EXPECT_NEAR(h[c.posicion], c.factor * nominal, 1e-9) << c.nombre << " " << c.posicion;
  }
  // The same night hour as an absolute figure: 61.07 * 4 / 0.484 is about 504.68.
  EXPECT_NEAR(C::getCoeficienteAcoplamientoVentilacion(1.204, 1006, 0.484, "Residencial", true, 375)[744 + 151 * 24],
              504.68, 0.005);
  try {
    // The night factor 4.0 divided by the rate has no value for a rate of 0, so this combination
    // must be refused with a message.
    C::getCoeficienteAcoplamientoVentilacion(1.204, 1006, 0.0, "Residencial", true, 375);
    ADD_FAILURE();
  } catch (const ErrorComplemento& e) {
    EXPECT_NE(std::string(e.what()).find("La tasa de ventilación es 0"), std::string::npos) << e.what();
  }
  // Without night ventilation a rate of 0 is a valid input and gives a coefficient of 0 even in an
  // hour of use.
  EXPECT_EQ(C::getCoeficienteAcoplamientoVentilacion(1.204, 1006, 0.0, "8h", false, 375)[750], 0.0);
}

TEST_F(PreparacionZonaTest, ClimaConEnterosRadiacionYMedias) {
  escribeClima("D3_peninsular");
  m.tablaClimData = C::generaTablaClimData("D3_peninsular");
  ASSERT_EQ(m.tablaClimData.filas(), 9504u);
  EXPECT_TRUE(m.tablaClimData.celda(0, 2).entero);
  EXPECT_FALSE(m.tablaClimData.celda(0, 5).entero);
  // The means come from the table loaded just above, one per month, with January at index 0.
  const auto medias = m.getTemperaturasMedias();
  ASSERT_EQ(medias.size(), 12u);
  EXPECT_EQ(medias[0], 5.0);
  for (int mes = 1; mes < 12; ++mes) EXPECT_EQ(medias[mes], 15.0);

  // Asks for one series per name, in the order given and with the full length of the table, also
  // for names that have no irradiance column.
  const auto r = C::getTablaRadiacionIndidente(m.tablaClimData, {"SUR", "Sur", "TECHO", "NO45", "Suelo"});
  ASSERT_EQ(r.size(), 5u);
  for (const auto& serie : r) EXPECT_EQ(serie.size(), 9504u);
  // Column 14 + k holds k in each row, so the value tells which column was read: 5.0 is column 19
  // for SUR and 16.0 is column 30 for NO45. Names are matched with their case, so "Sur" gets
  // zeros.
  EXPECT_EQ(r[0][9000], 5.0);
  EXPECT_EQ(r[1][9000], 0.0);
  EXPECT_EQ(r[2][9000], 0.0);
  EXPECT_EQ(r[3][9000], 16.0);
  EXPECT_EQ(r[4][9000], 0.0);
  EXPECT_TRUE(C::getTablaRadiacionIndidente(m.tablaClimData, {}).empty());
  // Seventeen names, as many as the columns from 14 to 30.
  EXPECT_EQ(diccionarioColumnas().size(), 17u);

  // After the 744 warm-up rows, 8760 rows leave 8016 hours, or 334 days, so the data end on 30
  // November. The warm-up rows marked as December do not stand in for the missing month, and the
  // error names month 12.
  escribeClima("corto", 8760);
  m.tablaClimData = C::generaTablaClimData("corto");
  try {
    m.getTemperaturasMedias();
    ADD_FAILURE();
  } catch (const ErrorComplemento& e) {
    EXPECT_NE(std::string(e.what()).find("mes 12"), std::string::npos) << e.what();
  }
}

TEST_F(PreparacionZonaTest, ArchivosMalosNombranArchivoFilaYPosicion) {
  // Six values here and 25 zeros from the loop make the 31 columns of a valid row. Placed as row
  // 0, it shows that the reported index is that of the bad row, counted from 0.
  std::string filaBuena = "[0,0,1,0,0,10.5";
  for (int c = 6; c < 31; ++c) filaBuena += ",0";
  filaBuena += "]";
  escribe("climas", "noJson", "[[1,2,");
  // The bad row is also too short, yet the text at position 5 must be reported before the missing
  // position 6.
  escribe("climas", "texto", "[" + filaBuena + ",[0,0,1,0,0,\"x\"]]");
  // The row has positions 0 to 5, so the first missing one, 6, is the position named.
  escribe("climas", "corta", "[" + filaBuena + ",[0,0,1,0,0,1]]");
  escribe("calendarios", "cargas", "[[5.0,0.5],[1.0]]");
  escribe("calendarios", "termostato", "[[20,25],[20,\"a\"]]");
  escribe("calendarios", "ventilacion", "[1, 0.5, null]");
  struct Caso {
    std::function<void()> llamada;
    std::vector<std::string> textos;
  };
  // Names containing a path are refused as names, even "../climas/corta", which would lead to an
  // existing file. The lower-case "residencial" is not the built-in pattern and is therefore
  // looked up as a file that does not exist. Ventilation files are a flat list, so their errors
  // name a row only.
  const Caso casos[] = {
      {[] { C::generaTablaClimData("noJson"); }, {"noJson.json", "JSON"}},
      {[] { C::generaTablaClimData("texto"); }, {"texto.json", "fila 1", "posición 5"}},
      {[] { C::generaTablaClimData("corta"); }, {"corta.json", "fila 1", "posición 6"}},
      {[] { C::generaTablaClimData("falta"); }, {"falta.json"}},
      {[] { C::generaTablaClimData("../climas/corta"); }, {"no válido"}},
      {[] { C::getTemostato("a/b"); }, {"no válido"}},
      {[] { C::getCargasInternas("cargas", 1.0, 0.0); }, {"cargas.json", "fila 1", "posición 1"}},
      {[] { C::getTemostato("termostato"); }, {"termostato.json", "fila 1", "posición 1"}},
      {[] { C::getCoeficienteAcoplamientoVentilacion(1.2, 1000, 1, "ventilacion"); }, {"ventilacion.json", "fila 2"}},
      {[] { C::getTemostato("residencial"); }, {"residencial.json"}},
  };
  for (const auto& c : casos) {
    try {
      c.llamada();
      // Reached only when the call did not throw.
      ADD_FAILURE() << c.textos[0];
    } catch (const ErrorComplemento& e) {
      for (const auto& t : c.textos) EXPECT_NE(std::string(e.what()).find(t), std::string::npos) << e.what();
    }
  }
  // The third value of a row is ignored. With 100.0 and 4.4 the first row gives (5.0 + 0.5 * 4.4)
  // * 100 = 720 and the second 1.0 * 100 = 100; with the default arguments both products are 0.
  escribe("calendarios", "cargasBuenas", "[[5.0,0.5,99],[1.0,0.0]]");
  EXPECT_EQ(C::getCargasInternas("cargasBuenas", 100.0, 4.4), (std::vector<double>{720.0, 100.0}));
  EXPECT_EQ(C::getCargasInternas("cargasBuenas"), (std::vector<double>{0.0, 0.0}));
}

// Values past their physical range are refused where the file is read, naming file, row and position:
// an outdoor temperature of a million degrees would otherwise lower the heating need, one of −1e300 °C
// pass the building-code check.
TEST_F(PreparacionZonaTest, ValoresFueraDeSuRangoFisicoNombranArchivoFilaYPosicion) {
  // Two rows, the second with `valor` in column `columna`.
  const auto fila = [](int columna, const std::string& valor) {
    // Row 0 is valid in full and only row 1 receives the value, so an error must name row 1.
    std::string r = "[";
    for (int i = 0; i < 2; ++i) {
      r += i ? ",[" : "[";
      for (int c = 0; c < 31; ++c)
        r += (c ? "," : "") + (i == 1 && c == columna ? valor : c == 2 ? std::string("1") : c == 5 ? std::string("10.5") : std::string("0"));
      r += "]";
    }
    return r + "]";
  };
  escribe("climas", "caliente", fila(5, "1e6"));
  escribe("climas", "helado", fila(5, "-1e300"));
  escribe("climas", "solNegativo", fila(20, "-5"));
  escribe("climas", "solEnorme", fila(30, "1e9"));
  escribe("calendarios", "termostato", "[[20,25],[20,1e9]]");
  escribe("calendarios", "cargas", "[[5.0,0.5],[-3.0,0.5]]");
  escribe("calendarios", "luces", "[[5.0,0.5],[3.0,1.5]]");
  escribe("calendarios", "ventilacion", "[1, -0.5]");
  // The values are well-formed numbers, so these errors come from the range check and not from the
  // parser. The message also says which quantity failed and shows its value, 1e6 appearing as
  // 1000000.0.
  const struct {
    std::function<void()> llamada;
    std::vector<std::string> textos;
  } casos[] = {
      {[] { C::generaTablaClimData("caliente"); }, {"caliente.json", "fila 1", "posición 5", "temperatura del aire", "1000000.0"}},
      {[] { C::generaTablaClimData("helado"); }, {"helado.json", "fila 1", "posición 5", "-1e+300"}},
      {[] { C::generaTablaClimData("solNegativo"); }, {"solNegativo.json", "fila 1", "posición 20", "irradiancia"}},
      {[] { C::generaTablaClimData("solEnorme"); }, {"solEnorme.json", "fila 1", "posición 30", "irradiancia"}},
      {[] { C::getTemostato("termostato"); }, {"termostato.json", "fila 1", "posición 1", "consigna"}},
      {[] { C::getCargasInternas("cargas", 1.0, 0.0); }, {"cargas.json", "fila 1", "posición 0", "ganancias"}},
      {[] { C::getCargasInternas("luces", 1.0, 0.0); }, {"luces.json", "fila 1", "posición 1", "iluminación"}},
      {[] { C::getCoeficienteAcoplamientoVentilacion(1.2, 1000, 1, "ventilacion"); }, {"ventilacion.json", "fila 1"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.textos[0]);
    try {
      c.llamada();
      ADD_FAILURE() << "leído";
    } catch (const ErrorComplemento& e) {
      for (const auto& t : c.textos) EXPECT_NE(std::string(e.what()).find(t), std::string::npos) << e.what();
    }
  }
}

// Each number text as a JSON parser reads it: its value to the bit and whether it is a whole number;
// texts outside JSON's number grammar are refused.
TEST_F(PreparacionZonaTest, NumerosComoLosLeeJson) {
  // Chosen for edge cases: "-0" is an integer and "-0.0" is not, "1e2" is not a whole number
  // despite its value, 9007199254740993 is 2^53 + 1 and must be rounded to fit a double, and two
  // texts lie at the limits of normal doubles.
  const char* numeros[] = {"0", "-0", "-0.0", "12", "-7", "3.50", "1e2", "1E-2", "2.5e+3", "0.1", "-1.7976931348623157e308",
                           "2.2250738585072014e-308", "123456789012345678", "9007199254740993", "22.199999999999999"};
  // Every number in the columns that hold no physical quantity (the temperature, column 5, and the
  // irradiances, from 14, are held to their ranges), over two rows.
  std::string filas = "[";
  std::size_t n = 0;
  for (int f = 0; f < 2; ++f) {
    filas += f ? ",[" : "[";
    // Thirteen free columns in each of two rows give 26 places for the 15 texts, so each one is
    // used at least once; the assertion on n below guards that if the list grows.
    for (std::size_t c = 0; c < 31; ++c)
      filas += std::string(c ? "," : "") + (c == 5 || c >= 14 ? "0" : numeros[n++ % std::size(numeros)]);
    filas += "]";
  }
  filas += "]";
  ASSERT_GE(n, std::size(numeros));
  escribe("climas", "numeros", filas);
  const TablaClima t = C::generaTablaClimData("numeros");
  // The same text read by the JSON library is the reference for both the value and the kind of
  // number.
  const json esperado = json::parse(filas);
  ASSERT_EQ(t.filas(), 2u);
  for (std::size_t f = 0; f < 2; ++f)
    for (std::size_t c = 0; c < 31; ++c) {
      SCOPED_TRACE(esperado[f][c].dump());
      const double v = esperado[f][c].get<double>();
      // Compares bytes because == treats 0.0 and -0.0 as equal.
      EXPECT_EQ(std::memcmp(&t.celda(f, c).valor, &v, sizeof v), 0) << t.celda(f, c).valor << " " << v;
      EXPECT_EQ(t.celda(f, c).entero, esperado[f][c].is_number_integer());
    }

  // 1e999 follows the grammar but exceeds the range of a double, and it is refused with the same
  // kind of message as the malformed texts.
  for (const char* malo : {"01", "1.", ".5", "+1", "-", "1e", "0x10", "inf", "NaN", "1e999", "--1", "1.5.2"}) {
    SCOPED_TRACE(malo);
    // The row has a single cell, so the message must speak of JSON and not of a missing position.
    escribe("climas", "malo", std::string("[[") + malo + "]]");
    try {
      C::generaTablaClimData("malo");
      ADD_FAILURE();
    } catch (const ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find("JSON"), std::string::npos) << e.what();
    }
  }
}

// A climate is read once while its file stays the same: later tables share its cells, a change to one
// copy leaves the others, and a rewritten file is read again.
TEST_F(PreparacionZonaTest, ClimaLeidoUnaVezMientrasNoCambia) {
  escribeClima("clima");
  const TablaClima a = C::generaTablaClimData("clima");
  const TablaClima b = C::generaTablaClimData("clima");
  // Equal addresses prove that both tables share one set of cells; equal values would also pass
  // after a second read.
  EXPECT_EQ(&a.celda(0, 0), &b.celda(0, 0));

  TablaClima c = b;
  // Adding a row to a table that shares its cells must first give it cells of its own, or a and b
  // would grow to 9505 rows too.
  c.anadirFila(std::vector<CeldaClima>(31));
  EXPECT_EQ(c.filas(), 9505u);
  EXPECT_EQ(a.filas(), 9504u);
  EXPECT_EQ(&a.celda(0, 0), &b.celda(0, 0));

  // The earlier tables are still alive here, and the new content must be returned all the same.
  escribeClima("clima", 9000);
  EXPECT_EQ(C::generaTablaClimData("clima").filas(), 9000u);
}

// A schedule kept from an earlier read gives the same values; a rewritten file is read again.
TEST_F(PreparacionZonaTest, CalendarioReescritoSeLeeOtraVez) {
  escribe("calendarios", "cargas", "[[5.0,0.5],[1.0,0.0]]");
  // (5.0 + 0.5 * 2.0) * 10 = 60 and 1.0 * 10 = 10. The repeated call must not apply the factors a
  // second time to a kept schedule.
  EXPECT_EQ(C::getCargasInternas("cargas", 10.0, 2.0), (std::vector<double>{60.0, 10.0}));
  EXPECT_EQ(C::getCargasInternas("cargas", 10.0, 2.0), (std::vector<double>{60.0, 10.0}));
  escribe("calendarios", "cargas", "[[5.0,0.5],[1.0,0.0],[2.0,1.0]]");
  EXPECT_EQ(C::getCargasInternas("cargas", 10.0, 2.0), (std::vector<double>{60.0, 10.0, 40.0}));
}

// The digest of the files a zone's names read follows their bytes: the same bytes written again give
// the same digest, a rewritten climate or schedule another; a built-in pattern reads no file.
TEST_F(PreparacionZonaTest, ResumenDeLosArchivosQueLeeLaZona) {
  escribeClima("clima");
  escribe("calendarios", "cargasInternasIntensidad Media - 12h", "[[5.0,0.5]]");
  escribe("calendarios", "cargasInternasResidencial", "[[5.0,0.5]]");
  const auto resumen = [] { return C::resumenArchivos("clima", "12h", "media"); };
  const std::uint64_t inicial = resumen();
  EXPECT_EQ(resumen(), inicial);
  // Writes identical bytes, so only the file's time can change and the digest must stay the same.
  escribe("calendarios", "cargasInternasIntensidad Media - 12h", "[[5.0,0.5]]");
  EXPECT_EQ(resumen(), inicial);
  escribe("calendarios", "cargasInternasIntensidad Media - 12h", "[[5.0,0.75]]");  // another size: a new read
  const std::uint64_t otrasCargas = resumen();
  EXPECT_NE(otrasCargas, inicial);
  escribeClima("clima", 9000);
  EXPECT_NE(resumen(), otrasCargas);
  EXPECT_NE(C::resumenArchivos("clima", "Residencial", ""), resumen());  // other loads file, no thermostat file

  // A thermostat that is not built in is a file, read for the set points and the ventilation.
  escribe("calendarios", "propio", "[[20.0,25.0]]");
  escribe("calendarios", "cargasInternasIntensidad Media - propio", "[[5.0,0.5]]");
  const std::uint64_t propio = C::resumenArchivos("clima", "propio", "media");
  // The new text has the same length as the old one, so the change cannot be noticed by size
  // alone.
  escribe("calendarios", "propio", "[[21.5,25.0]]");
  EXPECT_NE(C::resumenArchivos("clima", "propio", "media"), propio);
  EXPECT_THROW(C::resumenArchivos("clima", "16h", "media"), ErrorComplemento);  // no loads file
  EXPECT_THROW(C::resumenArchivos("otro", "12h", "media"), ErrorComplemento);   // no climate file
}

TEST_F(PreparacionZonaTest, EleccionDeArchivosYCalculoDesdeArchivos) {
  escribeClima("clima");
  json cargas = json::array();
  for (int i = 0; i < 9504; ++i) cargas.push_back({2.0, 0.5});
  // The loads file is chosen from the intensity and the pattern. An empty intensity leaves two
  // spaces in the name, and Residencial uses a name without intensity.
  escribe("calendarios", "cargasInternasIntensidad Media - 12h", cargas.dump());
  escribe("calendarios", "cargasInternasIntensidad  - 16h", cargas.dump());
  escribe("calendarios", "cargasInternasResidencial", cargas.dump());

  // The intensity is accepted in any mix of case: "mEDIA" must find the file written with "Media".
  m.inicializaEdificioClimaEspacio("clima", "12h", "mEDIA", 2.0);
  // Each row holds 2.0 and 0.5, so the load is (2.0 + 0.5 * 2.0) * 150 = 450, with 150 as the
  // floor area of the demonstration zone.
  EXPECT_EQ(m.cargasInternas[0], (2.0 + 0.5 * 2.0) * 150.0);
  EXPECT_EQ(m.termostatos, C::getTemostato("12h"));
  EXPECT_EQ(m.hVE, C::getCoeficienteAcoplamientoVentilacion(m.densidadAire, m.cpAire, m.tasaVentilacion, "12h",
                                                             false, m.volumen));
  // One series for each of the 11 elements, with a factor of 1.0 that leaves the solar gain
  // unchanged.
  ASSERT_EQ(m.modificacionTauSol.size(), 11u);
  EXPECT_EQ(m.modificacionTauSol[10], std::vector<double>(9504, 1.0));
  EXPECT_EQ(m.tablaRadiacionIncidente[0][800], 5.0);  // "SUR"

  EXPECT_NO_THROW(m.inicializaEdificioClimaEspacio("clima", "16h", "", 0.0));
  m.inicializaEdificioClimaEspacio("clima", "Residencial", "", 0.0);
  // Hour 0 of 1 June is a summer night, so equality with the flag set to true shows that
  // Residencial turns on night ventilation by itself.
  EXPECT_EQ(m.hVE[744 + 151 * 24], C::getCoeficienteAcoplamientoVentilacion(m.densidadAire, m.cpAire,
                                                                            m.tasaVentilacion, "Residencial", true,
                                                                            m.volumen)[744 + 151 * 24]);
  // Ground temperatures are taken from the climate just loaded, so this must follow the
  // initialisation and precede the run.
  m.Theta_gr_ve = m.getTemperaturasMedias();
  m.carpetaCache.clear();
  m.calcula();
  EXPECT_EQ(m.salidaCalculo.size(), 9504u);
  EXPECT_GT(*m.ddaBrutaCal, 0.0);
}

}  // namespace
}  // namespace interfazTesk::iso52016
