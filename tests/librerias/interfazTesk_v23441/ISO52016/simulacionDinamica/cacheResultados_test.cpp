/*
 * Checks the store of results on disk: what goes into the key, and how files are written, read
 * back, refused and cleared away. calcula returns true when it could take the result from the
 * folder and false when it had to compute it, and most tests turn on that answer. The fixture
 * gives each test its own folder, and modelo builds equal inputs on every call, so two models
 * share a key until a test changes one of them.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "comun/ErrorComplemento.h"
#include "horarioPrueba.h"
#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/CalculoISO52016h.h"

namespace interfazTesk::iso52016 {
namespace {

namespace fs = std::filesystem;
using C = CalculoISO52016h;

// The key is a hash of a text made from the inputs. Its opening is pinned here because a change in
// how numbers or lists are written would change the keys and leave stored results unfound.
TEST(ClaveCache, TextoYEntradasQueLaCambian) {
  CalculoISO52016h m;
  pruebas::llenaHorario(m);
  EXPECT_EQ(m.textoClave().rfind("1.9['GR', 'OP', 'AD', 'OP', 'AD', 'W', 'W', 'W', 'OP', 'OP', 'OP']"
                                 "['I', 'I', 'D', 'D', 'D', 'F', 'F', 'F', 'I', 'I', 'I'][6.45, 4.373, 0.2224",
                                 0),
            0u)
      << m.textoClave().substr(0, 200);
  const auto clave = m.getHash();
  CalculoISO52016h otro;
  pruebas::llenaHorario(otro);
  EXPECT_EQ(otro.getHash(), clave);

  struct Caso {
    const char* nombre;
    std::function<void(C&)> cambia;
    bool cambiaLaClave;
  };
  const Caso casos[] = {
      {"A_use 150.5", [](C& c) { c.A_use = 150.5; }, true},
      {"A_use + 1e-13", [](C& c) { c.A_use += 1e-13; }, false},
      {"A_eli, cifra 15", [](C& c) { c.A_eli[3] *= 1 + 1e-14; }, true},
      {"hVE", [](C& c) { c.hVE[100] *= 2; }, true},
      {"controlTermostato", [](C& c) { c.controlTermostato = "Temperatura ambiente"; }, true},
      {"f_int_c", [](C& c) { c.f_int_c = 0.5; }, true},
      {"f_sol_c", [](C& c) { c.f_sol_c = 0.5; }, true},
      {"f_H_c", [](C& c) { c.f_H_c = 0.5; }, true},
      {"f_C_c", [](C& c) { c.f_C_c = 0.5; }, true},
      {"Delta_Theta_er", [](C& c) { c.Delta_Theta_er = 10.0; }, true},
      {"Theta_gr_ve", [](C& c) { c.Theta_gr_ve[11] = 9.0; }, true},
      {"Dtime", [](C& c) { c.Dtime = 1800.0; }, true},
      {"humedad", [](C& c) { c.humedadRelativaMaxima = 70.0; }, true},
      {"presion", [](C& c) { c.presionAtmosferica = 90000.0; }, true},
      {"dias", [](C& c) { c.numeroDiasInicializacion = 30; }, true},
      {"termostatos", [](C& c) { c.termostatos[9000][0] = 21.0; }, true},
      {"cargasInternas", [](C& c) { c.cargasInternas[5] += 1.0; }, true},
      {"clima", [](C& c) {
         auto t = TablaClima(c.tablaClimData.columnas());
         for (std::size_t i = 0; i < c.tablaClimData.filas(); ++i) {
           std::vector<CeldaClima> fila(c.tablaClimData.columnas());
           for (std::size_t k = 0; k < fila.size(); ++k) fila[k] = c.tablaClimData.celda(i, k);
           // No value changes, only the mark that the cell is an integer, so the key must tell an
           // integer from an equal real.
           if (i == 7) fila[5].entero = true;
           t.anadirFila(fila);
         }
         c.tablaClimData = t;
       }, true},
      {"radiacion", [](C& c) { c.tablaRadiacionIncidente[2][3000] += 1.0; }, true},
      {"modificacionTauSol", [](C& c) { c.modificacionTauSol[6][3000] = 0.5; }, true},
      {"nombres", [](C& c) {
         c.clima += "x";
         c.tipoCalendarioHoras = c.tipoCalendarioHoras.substr(1);
       }, true},
      {"Name_eli", [](C& c) { c.Name_eli[0] = "suelo"; }, false},
  };
  for (const auto& c : casos) {
    // A fresh model for each case, so that the changes do not pile up.
    CalculoISO52016h cambiado;
    pruebas::llenaHorario(cambiado);
    c.cambia(cambiado);
    EXPECT_EQ(cambiado.getHash() != clave, c.cambiaLaClave) << c.nombre;
  }
  // Names are delimited: moving a character between two of them is another key.
  CalculoISO52016h a, b;
  // Joined without a separator, both pairs would read "abc".
  a.clima = "ab";
  a.tipoCalendarioHoras = "c";
  b.clima = "a";
  b.tipoCalendarioHoras = "bc";
  EXPECT_NE(a.textoClave(), b.textoClave());
}

class CacheTest : public ::testing::Test {
protected:
  void SetUp() override {
    // One folder per test and process: two runs of the suite at once must not share it.
    carpeta = fs::path(::testing::TempDir()) /
              ("cache_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()));
    fs::remove_all(carpeta);
  }
  // The owner's permissions are restored first, so that the folder can be emptied whatever a test
  // did to it. The error code absorbs the case where the folder no longer exists.
  void TearDown() override {
    std::error_code ec;
    fs::permissions(carpeta, fs::perms::owner_all, ec);
    fs::remove_all(carpeta);
  }
  CalculoISO52016h modelo() {
    CalculoISO52016h m;
    pruebas::llenaHorario(m);
    // 31 warm-up days and 60 more make 2184 steps instead of 9504. The hourly tables are filled
    // again after the change, because they belong to the key and to the calculation.
    m.ultimoPaso = 744 + 24 * 60;
    pruebas::llenaHorario(m);
    m.carpetaCache = carpeta;
    return m;
  }
  // Comparing the bit patterns is stricter than ==: it tells 0.0 from -0.0 and lets a NaN equal
  // itself.
  static std::uint64_t bits(double d) {
    std::uint64_t w;
    std::memcpy(&w, &d, sizeof w);
    return w;
  }
  fs::path archivoDe(const C& m) const {
    const std::int64_t k = m.getHash();
    // The file is named after the absolute value, so the keys k and -k share a name. The name
    // alone therefore cannot prove whose result a file holds.
    return carpeta / std::to_string(k < 0 ? -k : k);
  }
  fs::path carpeta;
};

TEST_F(CacheTest, IdaYVueltaExactaConSusTipos) {
  auto primero = modelo();
  EXPECT_FALSE(primero.calcula());
  EXPECT_TRUE(fs::exists(archivoDe(primero)));
  // The folder was created by calcula itself, and only its owner may enter it.
  EXPECT_EQ(fs::status(carpeta).permissions() & fs::perms::all, fs::perms::owner_all);

  auto segundo = modelo();
  EXPECT_TRUE(segundo.calcula());
  ASSERT_EQ(segundo.salidaCalculo.size(), primero.salidaCalculo.size());
  // The power of each hour may be an integer or a real, and the reading must bring back which.
  // Both kinds have to occur in the run, or the comparison of types would prove little.
  bool hayEntero = false, hayReal = false;
  for (std::size_t i = 0; i < primero.salidaCalculo.size(); ++i) {
    const auto& a = primero.salidaCalculo[i];
    const auto& b = segundo.salidaCalculo[i];
    ASSERT_EQ(a.paso, b.paso);
    ASSERT_EQ(a.potencia.entero, b.potencia.entero);
    hayEntero = hayEntero || a.potencia.entero;
    hayReal = hayReal || !a.potencia.entero;
    for (const auto& [x, y] : {std::pair{a.potencia.valor, b.potencia.valor},
                               {a.temperaturaOperativa, b.temperaturaOperativa}, {a.temperaturaAire, b.temperaturaAire},
                               {a.temperaturaRadiante, b.temperaturaRadiante}, {a.presionSaturacion, b.presionSaturacion},
                               {a.humedadMinima, b.humedadMinima}, {a.humedadMaxima, b.humedadMaxima}})
      ASSERT_EQ(bits(x), bits(y)) << i;
  }
  EXPECT_TRUE(hayEntero && hayReal);
  EXPECT_EQ(bits(*segundo.ddaBrutaCal), bits(*primero.ddaBrutaCal));
  EXPECT_EQ(bits(*segundo.ddaBrutaRef), bits(*primero.ddaBrutaRef));

  auto otraVentilacion = modelo();
  // The folder already holds a result, but other ventilation means another key, so nothing is
  // found and the demand differs.
  for (double& h : otraVentilacion.hVE) h *= 1.5;
  EXPECT_FALSE(otraVentilacion.calcula());
  EXPECT_NE(*otraVentilacion.ddaBrutaCal, *primero.ddaBrutaCal);
}

TEST_F(CacheTest, ArchivoAjenoDanadoOConOtraClaveEsUnFallo) {
  auto m = modelo();
  m.calcula();
  const fs::path archivo = archivoDe(m);
  const auto lee = [](const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  const std::string original = lee(archivo);
  // A whole file of another key under this key's name (as -k's would be), a cut file, a foreign stream.
  auto otro = modelo();
  otro.A_use = 151.0;
  otro.calcula();
  const std::string contenidos[] = {lee(archivoDe(otro)), original.substr(0, original.size() / 2), "no es un flujo"};
  for (const auto& contenido : contenidos) {
    std::ofstream(archivo, std::ios::binary | std::ios::trunc) << contenido;
    auto igual = modelo();
    // A marker value: a refused file must leave the object as it was, with no half-read results.
    igual.ddaBrutaCal = -1.0;
    EXPECT_FALSE(igual.recuperaCache());
    EXPECT_TRUE(igual.salidaCalculo.empty());
    EXPECT_EQ(*igual.ddaBrutaCal, -1.0);
    EXPECT_FALSE(igual.calcula());  // computed again and rewritten
    // A new model finds the entry again, which shows that the calculation replaced the bad file.
    EXPECT_TRUE(modelo().recuperaCache());
  }
}

TEST_F(CacheTest, LimpiezaDeJaCincoPropiasYNoTocaLoAjeno) {
  fs::create_directories(carpeta);
  // create_directories follows the process umask, so the mode is set to the one calcula gives its
  // own folder.
  fs::permissions(carpeta, fs::perms::owner_all);
  const auto ahora = fs::file_time_type::clock::now();
  for (int i = 0; i < 7; ++i) {
    const fs::path p = carpeta / std::to_string(1000 + i);
    std::ofstream(p) << "x";
    // Ages fall from 10 hours for file 1000 to 4 hours for file 1006, so 1000 and 1001 are the
    // oldest.
    fs::last_write_time(p, ahora - std::chrono::hours(10 - i));
  }
  std::ofstream(carpeta / "ajeno.txt") << "x";
  fs::last_write_time(carpeta / "ajeno.txt", ahora - std::chrono::hours(100));
  // An entry is cleared only if it is a regular file with a numeric name. This directory has such
  // a name, and ajeno.txt is older than all the numbered files, yet both must stay.
  fs::create_directory(carpeta / "123");
  fs::last_write_time(carpeta / "123", ahora - std::chrono::hours(100));

  auto m = modelo();
  m.calcula();
  // Five of the seven survive, i = 2 to 6, beside the newly written result.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(fs::exists(carpeta / std::to_string(1000 + i)), i >= 2) << i;
  EXPECT_TRUE(fs::exists(carpeta / "ajeno.txt"));
  EXPECT_TRUE(fs::is_directory(carpeta / "123"));
  EXPECT_TRUE(fs::exists(archivoDe(m)));
  int temporales = 0;
  // Names that begin with a dot would be temporary files of an unfinished write.
  for (const auto& e : fs::directory_iterator(carpeta)) temporales += e.path().filename().string().starts_with(".");
  EXPECT_EQ(temporales, 0);
}

// With a folder that others can write to, a link or a plain file in its place, the calculation
// still works but runs without the store. A direct call to generaCache reports the problem by
// throwing, while recuperaCache just finds nothing.
TEST_F(CacheTest, CarpetaInseguraNoSeUsa) {
  struct Caso {
    const char* nombre;
    std::function<void(const fs::path&)> prepara;
  };
  const Caso casos[] = {
      {"escribible por otros", [](const fs::path& c) { fs::create_directories(c); fs::permissions(c, fs::perms::all); }},
      {"enlace", [](const fs::path& c) {
         // The real directory lies beside carpeta, where TearDown does not reach, so the loop
         // removes it itself. Deleting the link leaves its target in place.
         fs::create_directories(c.string() + "_real");
         fs::permissions(c.string() + "_real", fs::perms::owner_all);
         fs::create_directory_symlink(c.string() + "_real", c);
       }},
      {"archivo", [](const fs::path& c) { std::ofstream(c) << "x"; }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    fs::remove_all(carpeta);
    fs::remove_all(carpeta.string() + "_real");
    c.prepara(carpeta);
    auto m = modelo();
    EXPECT_FALSE(m.calcula());
    EXPECT_THROW(m.generaCache(), comun::ErrorComplemento);
    EXPECT_FALSE(modelo().recuperaCache());
    fs::remove_all(carpeta.string() + "_real");
  }
  // The last case leaves a plain file under the folder's name.
  fs::remove(carpeta);
}

}  // namespace
}  // namespace interfazTesk::iso52016
