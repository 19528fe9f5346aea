#pragma once
// Helpers shared by the simulator's tests: a scratch folder, raw file access and a comparison of
// values that sees every kind (byte text against Unicode, int against float, tuple against list,
// the class and attributes of host objects).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include "comun/Valor.h"
#include "comun/jsonValor.h"

namespace tesk::pruebas {

class CarpetaTemporal {
public:
  CarpetaTemporal() {
    std::random_device azar;
    ruta_ =
        std::filesystem::temp_directory_path() / ("pruebas_tesk_" + std::to_string(azar()) + std::to_string(azar()));
    std::filesystem::create_directories(ruta_);
  }
  ~CarpetaTemporal() {
    std::error_code ec;
    std::filesystem::remove_all(ruta_, ec);
  }
  CarpetaTemporal(const CarpetaTemporal&) = delete;
  CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

  const std::filesystem::path& ruta() const { return ruta_; }
  std::filesystem::path operator/(const std::string& nombre) const { return ruta_ / nombre; }

private:
  std::filesystem::path ruta_;
};

inline std::string leerBytes(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void escribirBytes(const std::filesystem::path& ruta, const std::string& datos) {
  std::ofstream f(ruta, std::ios::binary);
  f << datos;
}

// Equal prints for values that hold the same kinds and contents.
inline std::string huella(const comun::Valor& v) { return comun::aJsonLegible(v).dump() + " | " + v.repr(); }

inline std::filesystem::path rutaMuestra() {
  return std::filesystem::path(ORVEL_DATA_DIR) / "muestra" / "vivienda_D3.tesk";
}

}  // namespace tesk::pruebas
