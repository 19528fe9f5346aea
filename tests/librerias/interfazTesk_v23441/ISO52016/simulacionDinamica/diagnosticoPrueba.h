#pragma once
// What the diagnostic tests share: a folder of their own per test and process, hand-made result rows,
// and one full run of the demonstration building per test process.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/CalculoISO52016h.h"

namespace interfazTesk::iso52016::pruebas {

namespace fs = std::filesystem;

class CarpetaDiagnostico : public ::testing::Test {
protected:
  void SetUp() override {
    carpeta = fs::path(::testing::TempDir()) /
              ("diagnostico_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
               std::to_string(::getpid()));
    fs::remove_all(carpeta);
    fs::create_directories(carpeta);
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(carpeta, fs::perms::owner_all, ec);
    fs::remove_all(carpeta);
  }
  std::vector<std::string> archivos() const {
    std::vector<std::string> r;
    for (const auto& e : fs::directory_iterator(carpeta)) r.push_back(e.path().filename().string());
    return r;
  }
  fs::path carpeta;
};

inline std::vector<std::string> lineas(const fs::path& ruta) {
  std::ifstream f(ruta);
  std::vector<std::string> r;
  for (std::string l; std::getline(f, l);) r.push_back(l);
  return r;
}

inline std::string contenido(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// A result row with the given power (a whole-number zero when `entero`) and temperatures.
inline FilaResultado fila(double potencia, double aire = 20.0, bool entero = false) {
  return {.paso = 0,
          .calculado = true,
          .potencia = {potencia, entero},
          .temperaturaOperativa = aire,
          .temperaturaAire = aire,
          .temperaturaRadiante = aire};
}

// The demonstration building, calculated once per process without the result cache.
inline const CalculoISO52016h& modeloCalculado() {
  static const CalculoISO52016h m = [] {
    CalculoISO52016h c;
    c.carpetaCache.clear();
    c.calcula();
    return c;
  }();
  return m;
}

}  // namespace interfazTesk::iso52016::pruebas
