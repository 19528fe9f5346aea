/*
 * Checks what CalculoISO52016h writes or sums after a run: the hourly CSV, the matrix dump and the
 * monthly demands. Most tests fill salidaCalculo and tablaClimData by hand, putting 744 warm-up
 * rows before the hours of interest, and compare the text read back with exact strings. The last
 * test uses the demonstration building that the test process calculates once and shares. Each file
 * test works in its own empty folder, so listing that folder also shows whether a call left
 * anything else behind.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "diagnosticoPrueba.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/MatA.h"

namespace interfazTesk::iso52016 {
namespace {

namespace fs = std::filesystem;
using comun::ErrorComplemento;
using Filas = std::vector<std::vector<double>>;
using pruebas::fila;
using pruebas::lineas;
using Diagnostico = pruebas::CarpetaDiagnostico;

constexpr const char* cabecera =
    "temperaturaOperativa,temperaturaAmbiente,temperaturaParedes,temperaturaExterior,calefaccion,refrigeracion";

// Every cell is the whole number 1 except column 5, the outdoor temperature, so a value taken from
// a wrong column would show up as 1. With five columns or fewer there is no outdoor column, and
// the given values only set how many rows there are.
TablaClima climaDe(const std::vector<CeldaClima>& exteriores, std::size_t columnas = 6) {
  TablaClima t(columnas);
  for (const auto& c : exteriores) {
    std::vector<CeldaClima> f(columnas, {1.0, true});
    if (columnas > 5) f[5] = c;
    t.anadirFila(f);
  }
  return t;
}

// 744 warm-up rows (with a power that must not show), then the given rows.
struct Hora {
  FilaResultado resultado;
  CeldaClima exterior;
  // The exact line expected in the CSV, in the column order of the header; the air temperature
  // comes second and the radiant one third.
  const char* linea;
};

// The row count filasClima includes the warm-up. The final resize cuts the climate list or pads it
// with 9.0, which makes the table shorter or longer than the results as a test needs.
void llena(CalculoISO52016h& m, const std::vector<Hora>& horas, std::size_t filasClima) {
  m.salidaCalculo.assign(744, fila(5.0, 19.0));
  std::vector<CeldaClima> exteriores(744, {7.0, false});
  for (const auto& h : horas) {
    m.salidaCalculo.push_back(h.resultado);
    exteriores.push_back(h.exterior);
  }
  exteriores.resize(filasClima, {9.0, false});
  m.tablaClimData = climaDe(exteriores);
}

TEST_F(Diagnostico, CSVNumerosEnterosYRealesPorColumna) {
  // The helper row gives all three temperatures the same value, so the operative and radiant ones
  // are overwritten here; otherwise swapped columns would go unnoticed.
  const auto temps = [](double op, double aire, double rad, double p, bool entero = false) {
    FilaResultado f = fila(p, aire, entero);
    f.temperaturaOperativa = op;
    f.temperaturaRadiante = rad;
    return f;
  };
  // A whole number prints bare (12) and a real keeps its decimal (12.0, and -0.0 with its sign).
  // The sign of the power picks the column: 950.5 gives "950.5,0", -800.25 gives "0,-800.25", and
  // a zero of either kind gives "0,0".
  const std::vector<Hora> horas = {
      {temps(20.0, 21.5, 19.0, 950.5), {12.0, true}, "20.0,21.5,19.0,12,950.5,0"},
      {temps(-800.25, 0.5, 1.0, -800.25), {12.0, false}, "-800.25,0.5,1.0,12.0,0,-800.25"},
      {temps(1e-05, 2.5e13, 1.0 / 3.0, 0.0, true), {-3.5, false}, "1e-05,2.5e+13,0.333333333333,-3.5,0,0"},
      {temps(20.0, 20.0, 20.0, 12000.0), {0.0, true}, "20.0,20.0,20.0,0,12000.0,0"},
      {temps(20.0, 20.0, 20.0, 0.0), {-0.0, false}, "20.0,20.0,20.0,-0.0,0,0"},
  };
  CalculoISO52016h m;
  llena(m, horas, 744 + horas.size());
  const auto ruta = carpeta / "horas.csv";
  m.generaCSV(ruta);
  const auto l = lineas(ruta);
  ASSERT_EQ(l.size(), horas.size() + 1);
  EXPECT_EQ(l[0], cabecera);
  for (std::size_t k = 0; k < horas.size(); ++k) EXPECT_EQ(l[k + 1], horas[k].linea) << k;
  EXPECT_EQ(pruebas::contenido(ruta).back(), '\n');

  // The shorter list bounds the lines, whichever it is; a second call replaces the file.
  llena(m, horas, 744 + 2);
  m.generaCSV(ruta);
  // Five result hours against two climate hours after the warm-up: two lines and the header.
  EXPECT_EQ(lineas(ruta).size(), 3u);
  llena(m, horas, 744 + horas.size() + 100);
  m.salidaCalculo.resize(744 + 4);
  m.generaCSV(ruta);
  // Now the results are the shorter list, with four hours after the warm-up against 105 in the
  // climate: four lines and the header.
  EXPECT_EQ(lineas(ruta).size(), 5u);
  EXPECT_EQ(archivos(), std::vector<std::string>{"horas.csv"});
}

TEST_F(Diagnostico, CSVAntesDeCalcularYErrores) {
  CalculoISO52016h m;
  // This subfolder does not exist yet, so the call without a path has to create it.
  m.carpetaDiagnostico = carpeta / "diagnostico";
  // Before a run: the header alone, at the default name in a folder made private.
  m.generaCSV();
  const auto ruta = m.carpetaDiagnostico / "resultados.csv";
  EXPECT_EQ(pruebas::contenido(ruta), std::string(cabecera) + "\n");
  struct stat st {};
  ASSERT_EQ(::stat(m.carpetaDiagnostico.c_str(), &st), 0);
  // The mask drops the file type bits and leaves the permissions: all for the owner, none for
  // group or others.
  EXPECT_EQ(st.st_mode & 0777, 0700u);

  // A missing folder fails and leaves nothing.
  EXPECT_THROW(m.generaCSV(carpeta / "no" / "r.csv"), ErrorComplemento);
  EXPECT_FALSE(fs::exists(carpeta / "no"));

  // A climate table without the outdoor column: an error naming it, the file left as it was.
  m.tablaClimData = climaDe({{1.0, false}, {2.0, false}}, 5);
  // Five columns end at index 4. The model still has no results, so the missing column must be
  // reported even when there is no hour to write.
  try {
    m.generaCSV(ruta);
    ADD_FAILURE();
  } catch (const ErrorComplemento& e) {
    EXPECT_NE(std::string(e.what()).find("Tabla climática horaria, fila 0"), std::string::npos) << e.what();
  }
  EXPECT_EQ(pruebas::contenido(ruta), std::string(cabecera) + "\n");

  // A folder others may write is not used.
  fs::permissions(m.carpetaDiagnostico, fs::perms::group_write, fs::perm_options::add);
  // An empty table removes the missing-column error of the previous step, which leaves the folder
  // permissions as the cause of the failure.
  m.tablaClimData = climaDe({});
  EXPECT_THROW(m.generaCSV(), ErrorComplemento);
}

TEST_F(Diagnostico, MatrizConCuatroCifrasYNombresRechazados) {
  CalculoISO52016h m;
  m.carpetaDiagnostico = carpeta;
  // Four significant digits, not four decimals: 3.14159 becomes 3.142 and 101325 becomes
  // 1.013e+05. An empty row still takes a line, so the row positions are kept.
  m.generaMatrizParaLlevarAExcel(Filas{{1.0, 0.5, -2.0}, {}, {3.14159}, {101325, 1500000.0, 0.00001234}}, "m.csv");
  EXPECT_EQ(pruebas::contenido(carpeta / "m.csv"), "1,0.5,-2\n\n3.142\n1.013e+05,1.5e+06,1.234e-05\n");
  m.generaMatrizParaLlevarAExcel(Filas{}, "m.csv");
  EXPECT_EQ(pruebas::contenido(carpeta / "m.csv"), "");

  // The matrix of the node balance, as Eigen holds it.
  std::tie(m.Rn, m.PlnSum) = CalculoISO52016h::getRango(m.Pln);
  // No run has been made here, so the node count Rn and the running sums PlnSum are set by hand
  // before the matrix is asked for.
  const auto matA = m.getMatA(50.0);
  m.generaMatrizParaLlevarAExcel(matA->matA, "matA.csv");
  const auto l = lineas(carpeta / "matA.csv");
  ASSERT_EQ(l.size(), static_cast<std::size_t>(m.Rn));
  EXPECT_EQ(std::count(l[0].begin(), l[0].end(), ','), m.Rn - 1);

  // Only a bare file name is accepted. Separators of both kinds, a drive colon, the dot names and
  // an empty name are refused on every platform, and the final count shows that just the two good
  // files exist.
  for (const std::string nombre : {"", ".", "..", "a/b.csv", "../m.csv", "sub\\m.csv", "c:m.csv", "C:\\temp\\m.csv",
                                   "/tmp/m.csv", "\\m.csv"}) {
    EXPECT_THROW(m.generaMatrizParaLlevarAExcel(Filas{{1.0}}, nombre), ErrorComplemento) << nombre;
  }
  EXPECT_EQ(archivos().size(), 2u);
}

TEST(ValoresMensuales, SumasPorMesDelAnoSinCalentamiento) {
  CalculoISO52016h m;
  // Nothing calculated: twelve zeros each, A_use 0 included.
  m.A_use = 0.0;
  const auto [calVacio, refVacio] = m.getValoresMensuales();
  EXPECT_EQ(calVacio, std::vector<double>(12, 0.0));
  EXPECT_EQ(refVacio, std::vector<double>(12, 0.0));

  // 1000 W in each January hour on 100 m²: 7.44 kWh/m²; the warm-up heats and cools too.
  m.A_use = 100.0;
  // Each resize keeps the rows already there and appends, so these calls build the warm-up, then
  // January, then ten days of February.
  m.salidaCalculo.assign(744, fila(-3000.0));
  m.salidaCalculo.resize(744 + 744, fila(1000.0));
  m.salidaCalculo.resize(744 + 31 * 24 + 10 * 24, fila(0.0, 20.0, true));
  const auto [cal, ref] = m.getValoresMensuales();
  EXPECT_DOUBLE_EQ(cal[0], 7.44);
  for (std::size_t mes = 1; mes < 12; ++mes) EXPECT_EQ(cal[mes], 0.0) << mes;
  for (const double r : ref) {
    EXPECT_EQ(r, 0.0);
    // Needed besides the equality, because -0.0 compares equal to 0.0.
    EXPECT_FALSE(std::signbit(r));
  }

  // A year cut in mid-February: the part present counts, later months are zero.
  m.salidaCalculo.resize(744 + 31 * 24 + 10 * 24 + 5, fila(-500.0));
  const auto [cal2, ref2] = m.getValoresMensuales();
  // The resize added five hours of -500 W to the ten February days: -2500 Wh over 100 m² is -0.025
  // kWh/m².
  EXPECT_DOUBLE_EQ(ref2[1], -500.0 * 5 / 100.0 / 1000.0);
  EXPECT_EQ(ref2[2], 0.0);

  // With rows present a zero area is an error, unlike the empty model at the start, which returns
  // zeros.
  m.A_use = 0.0;
  try {
    m.getValoresMensuales();
    ADD_FAILURE();
  } catch (const ErrorComplemento& e) {
    EXPECT_NE(std::string(e.what()).find("A_use"), std::string::npos);
  }
}

TEST_F(Diagnostico, AnoCompletoMesesYCSV) {
  const CalculoISO52016h& m = pruebas::modeloCalculado();
  const auto [cal, ref] = m.getValoresMensuales();
  double sumaCal = 0.0, sumaRef = 0.0;
  for (std::size_t mes = 0; mes < 12; ++mes) {
    sumaCal += cal[mes];
    sumaRef += ref[mes];
    EXPECT_GE(cal[mes], 0.0);
    EXPECT_LE(ref[mes], 0.0);
  }
  // The tolerance is relative because adding month by month rounds differently from one sum over
  // the year.
  EXPECT_NEAR(sumaCal, *m.ddaBrutaCal, 1e-9 * std::abs(*m.ddaBrutaCal));
  EXPECT_NEAR(sumaRef, *m.ddaBrutaRef, 1e-9 * std::abs(*m.ddaBrutaRef));
  EXPECT_GT(cal[0], cal[6]);  // heating in January, cooling in July
  EXPECT_LT(ref[6], ref[0]);

  m.generaCSV(carpeta / "ano.csv");
  const auto l = lineas(carpeta / "ano.csv");
  // The 8760 hours of the year and the header; row 744, the first after the warm-up, must be the
  // first data line.
  ASSERT_EQ(l.size(), 8761u);
  const FilaResultado& primera = m.salidaCalculo[744];
  EXPECT_EQ(l[1].substr(0, l[1].find(',')), comun::formato::textoFlotante(primera.temperaturaOperativa));
}

}  // namespace
}  // namespace interfazTesk::iso52016
