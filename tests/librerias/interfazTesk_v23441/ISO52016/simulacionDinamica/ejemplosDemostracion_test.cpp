/*
 * Runs the two demonstration examples, first as functions and then through the built program, and
 * checks their demands, printed lines and chart files. The fixture points the temporary and
 * diagnostic folders into the test's own folder through environment variables, which the child
 * program inherits. Each test therefore starts with an empty result cache, and its charts can be
 * checked at known paths. The demands are compared with a model calculated apart, without the
 * cache.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <sstream>

#include "diagnosticoPrueba.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/simulacionDinamica.h"

namespace interfazTesk::iso52016 {
namespace {

// The runs keep their result cache in the temporary folder and their charts in the diagnostic
// folder: both point inside the test's own folder.
class Ejemplos : public pruebas::CarpetaDiagnostico {
protected:
  // The base goes first because it sets carpeta, which both new values are built from. The old
  // values are copied into strings before setenv replaces them, and nullopt marks a variable that
  // was not set.
  void SetUp() override {
    CarpetaDiagnostico::SetUp();
    for (const char* v : {"TMPDIR", "TESK_DIAGNOSTICO_ISO52016"}) {
      const char* antes = std::getenv(v);
      previas.emplace_back(v, antes ? std::optional<std::string>(antes) : std::nullopt);
    }
    ::setenv("TMPDIR", carpeta.c_str(), 1);
    ::setenv("TESK_DIAGNOSTICO_ISO52016", (carpeta / "diagnostico").c_str(), 1);
  }
  // The variables are restored before the folder is deleted, so they do not go on pointing to a
  // removed path. One that was unset is removed again instead of being left empty.
  void TearDown() override {
    for (const auto& [v, antes] : previas)
      if (antes)
        ::setenv(v.c_str(), antes->c_str(), 1);
      else
        ::unsetenv(v.c_str());
    CarpetaDiagnostico::TearDown();
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> previas;
};

// A final newline adds no empty element, so the size is the number of printed lines.
std::vector<std::string> partir(const std::string& texto) {
  std::vector<std::string> r;
  std::istringstream s(texto);
  for (std::string l; std::getline(s, l);) r.push_back(l);
  return r;
}

// Skips the two characters of the separator: "dda cal: 12.5" gives 12.5. The line must contain ":
// " followed by a number.
double valorDe(const std::string& linea) { return std::stod(linea.substr(linea.find(": ") + 2)); }

TEST_F(Ejemplos, EdificioDeDemostracionDevuelveLasDemandasDelModelo) {
  std::filesystem::path grafica;
  const auto [cal, ref] = ejecutaEjemploISO_52016(&grafica);
  // The constructor's building is the run's, U_eli apart: unset, and outside the cache key.
  CalculoISO52016h m;
  EXPECT_FALSE(m.U_eli.has_value());
  const std::string clave = m.textoClave();
  m.U_eli = std::vector<comun::Valor>(11, comun::Valor("n.a."));
  EXPECT_EQ(m.textoClave(), clave);
  m.carpetaCache.clear();
  m.calcula();
  // Exact equality is intended: the same building calculated twice must give the same bits,
  // whichever way it was started.
  EXPECT_EQ(cal, *m.ddaBrutaCal);
  EXPECT_EQ(ref, *m.ddaBrutaRef);
  EXPECT_GT(cal, 0.0);
  EXPECT_LT(ref, 0.0);
  EXPECT_EQ(grafica, carpeta / "diagnostico" / "generaGrafica.png");
  EXPECT_TRUE(std::filesystem::is_regular_file(grafica));
}

TEST_F(Ejemplos, RecuperadorSieteLineasYDosCalculosDistintos) {
  std::ostringstream salida;
  std::vector<std::filesystem::path> graficas;
  ejecutaEjemploCosasRecuperadorCalor(salida, &graficas);
  const auto l = partir(salida.str());
  ASSERT_EQ(l.size(), 7u) << salida.str();
  EXPECT_EQ(l[0], "compacidad: 1.12680288462");
  const char* prefijos[] = {"compacidad: ", "dda cal: ", "dda ref: ", "dda cal: ", "dda ref: ", "ahorro cal: ",
                            "ahorro ref: "};
  // A search from the end limited to position 0 finds the prefix only at the start of the line.
  for (std::size_t k = 0; k < 7; ++k) EXPECT_EQ(l[k].rfind(prefijos[k], 0), 0u) << l[k];
  // The second run is calculated, not taken from the cache entry of the first (the key covers hVE).
  EXPECT_NE(l[3], l[1]);
  EXPECT_NE(l[4], l[2]);
  // The cache entries are in the redirected temporary folder, so the runs did use a cache and the
  // differences above mean something.
  EXPECT_FALSE(std::filesystem::is_empty(carpeta / "TESK-Iso52016h"));
  EXPECT_GT(valorDe(l[5]), 0.0);  // less ventilation, less heating
  // First minus second, to the twelve digits printed.
  EXPECT_NEAR(valorDe(l[5]), valorDe(l[1]) - valorDe(l[3]), 1e-9);
  EXPECT_NEAR(valorDe(l[6]), valorDe(l[2]) - valorDe(l[4]), 1e-9);
  ASSERT_EQ(graficas.size(), 2u);
  EXPECT_EQ(graficas[0], carpeta / "diagnostico" / "generaGraficaRecuperacionCalor-1.png");
  EXPECT_EQ(graficas[1], carpeta / "diagnostico" / "generaGraficaRecuperacionCalor-2.png");
  for (const auto& g : graficas) EXPECT_TRUE(std::filesystem::is_regular_file(g)) << g;
}

TEST_F(Ejemplos, ProgramaConSusDosOrdenes) {
  // Standard output and errors go to separate files, so messages do not change the line count. The
  // arguments are left unquoted, so an empty string passes none at all. A program ended by a
  // signal gives -1, which matches no expected code.
  const auto ejecuta = [&](const std::string& argumentos, std::string& salida) {
    const auto out = carpeta / "salida.txt";
    const std::string orden = std::string("'") + DEMOSTRACION_ISO52016 + "' " + argumentos + " >'" + out.string() +
                              "' 2>'" + (carpeta / "errores.txt").string() + "'";
    const int estado = std::system(orden.c_str());
    salida = pruebas::contenido(out);
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
  };
  std::string salida;
  ASSERT_EQ(ejecuta("iso52016", salida), 0);
  auto l = partir(salida);
  ASSERT_EQ(l.size(), 3u) << salida;
  EXPECT_EQ(l[0].rfind("ddaBrutaCal: ", 0), 0u);
  // The minus sign is part of the prefix, so this also checks that the cooling demand is negative.
  EXPECT_EQ(l[1].rfind("ddaBrutaRef: -", 0), 0u);
  EXPECT_EQ(l[2], "gráfica: " + (carpeta / "diagnostico" / "generaGrafica.png").string());

  ASSERT_EQ(ejecuta("recuperador", salida), 0);
  l = partir(salida);
  // The seven lines of the report and one path for each of the two charts.
  ASSERT_EQ(l.size(), 9u) << salida;
  EXPECT_EQ(l[0], "compacidad: 1.12680288462");
  EXPECT_EQ(l[6].rfind("ahorro ref: ", 0), 0u);
  EXPECT_EQ(l[8], "gráfica: " + (carpeta / "diagnostico" / "generaGraficaRecuperacionCalor-2.png").string());

  // An unknown order and a missing one end with the same code.
  EXPECT_EQ(ejecuta("otra", salida), 2);
  EXPECT_EQ(ejecuta("", salida), 2);
}

}  // namespace
}  // namespace interfazTesk::iso52016
