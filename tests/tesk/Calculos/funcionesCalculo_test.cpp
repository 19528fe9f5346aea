// The building's mean internal load: by use, lighting power and floor area, against the code's
// usage profiles, and its refusals.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "comun/ErrorComplemento.h"
#include "tesk/Calculos/funcionesCalculo.h"

namespace tesk::Calculos::funcionesCalculo {
namespace {

using comun::Valor;

// Only the use is wrapped here; power and area arrive as Valor so a caller can choose their stored
// type, double or integer, and test that both give the same load.
double carga(const char* uso, Valor potencia, Valor area) {
  return calculoCargasEdificio({.tipoUso = Valor(uso), .potenciaIluminacion = potencia, .area = area});
}

// Expected loads are in W/m². The two low-intensity rows show the arithmetic: 1400 W over 100 m²
// adds 14 W/m² and raises the mean from 1.0 to 5.0, so the week has 4 × 168 / 14 = 48 hours of use
// and the other loads sum to 1.0 × 168 / 48 = 3.5 W/m².
TEST(CargasEdificio, MediaSemanalPorUsoIluminacionYSuperficie) {
  const struct {
    const char* uso;
    double potencia, area, esperada;
  } casos[] = {
      // (occupancy + equipment + lighting W/m²) × hours of use in the week / 168.
      {"Intensidad Baja - 8h", 0.0, 100.0, 1.0},
      {"Intensidad Baja - 8h", 1400.0, 100.0, 5.0},
      {"Intensidad Media - 12h", 0.0, 50.0, 10.5 * 68.0 / 168.0},
      {"Intensidad Media - 16h", 800.0, 200.0, 14.5 * 88.0 / 168.0},
      {"Intensidad Alta - 24h", 2000.0, 200.0, 27.5 * 128.0 / 168.0},
      {"Intensidad Alta - 8h", 0.0, 10.0, 17.5 * 48.0 / 168.0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.uso) + " " + std::to_string(c.potencia) + " W " + std::to_string(c.area) + " m²");
    EXPECT_DOUBLE_EQ(carga(c.uso, Valor(c.potencia), Valor(c.area)), c.esperada);
  }
  // Whole numbers are numbers.
  EXPECT_EQ(carga("Intensidad Baja - 8h", Valor(std::int64_t{1400}), Valor(std::int64_t{100})), 5.0);
}

// Each row spoils one input and leaves the other two valid, so the message can only come from that
// one. Zero is accepted as power but refused as area, which is the divisor.
TEST(CargasEdificio, DatosQueNoSirvenSonUnErrorQueLosNombra) {
  const struct {
    Valor uso, potencia, area;
    // A fragment that must appear in the message, not the whole of it; some rows give just the
    // quoted value.
    const char* nombrado;
  } casos[] = {
      {Valor(""), Valor(0.0), Valor(100.0), "Cargas del edificio, perfil de uso: «» no es un perfil de uso conocido"},
      {Valor("Residencial"), Valor(0.0), Valor(100.0), "«Residencial»"},
      {Valor("Intensidad Media - 10h"), Valor(0.0), Valor(100.0), "«Intensidad Media - 10h»"},
      {Valor("Intensidad Media"), Valor(0.0), Valor(100.0), "«Intensidad Media»"},
      {Valor(12), Valor(0.0), Valor(100.0), "Cargas del edificio, perfil de uso: 12 no es un perfil de uso conocido"},
      {Valor("Intensidad Baja - 8h"), Valor("100"), Valor(100.0),
       "Cargas del edificio, potencia de iluminación: «100» no es un número"},
      {Valor("Intensidad Baja - 8h"), Valor(std::nan("")), Valor(100.0),
       "Cargas del edificio, potencia de iluminación: no es un número finito"},
      {Valor("Intensidad Baja - 8h"), Valor(-1.0), Valor(100.0),
       "Cargas del edificio, potencia de iluminación: -1.0 debe ser mayor o igual que 0"},
      {Valor("Intensidad Baja - 8h"), Valor(0.0), Valor(), "Cargas del edificio, superficie: falta el número"},
      {Valor("Intensidad Baja - 8h"), Valor(0.0), Valor(true), "Cargas del edificio, superficie: no es un número"},
      {Valor("Intensidad Baja - 8h"), Valor(0.0), Valor(0.0),
       "Cargas del edificio, superficie: 0.0 debe ser mayor que 0"},
  };
  for (const auto& c : casos) {
    try {
      calculoCargasEdificio({.tipoUso = c.uso, .potenciaIluminacion = c.potencia, .area = c.area});
      // Reached only when the call returns, so a bad value that is silently accepted fails the
      // test under the text it should have produced.
      ADD_FAILURE() << c.nombrado;
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find(c.nombrado), std::string::npos) << e.what();
    }
  }
}

// Hours of use and the low-intensity loads as the code's profiles publish them.
TEST(CargasEdificio, HorasYCargasDeLosPerfilesDelCodigo) {
  std::ifstream archivo(std::string(ORVEL_DATA_DIR) + "/perfiles/cte_tertiary_profiles.json");
  ASSERT_TRUE(archivo);
  // Kept in a named variable because baja and fracciones are references into it.
  const auto perfiles = nlohmann::json::parse(archivo);
  const auto& baja = perfiles.at("intensity_loads").at("low_8h");
  // The low_8h densities serve for all four schedules below: the length of the day changes the
  // hours of use, not the W/m².
  const double cargasBaja = baja.at("occupancy_sensible_W_per_m2").get<double>() + baja.at("equipment_W_per_m2").get<double>();
  for (const char* horas : {"8h", "12h", "16h", "24h"}) {
    SCOPED_TRACE(horas);
    const auto& fracciones = perfiles.at("usage_schedule_fraction").at(horas);
    // Equivalent full-load hours: the fractions of a day are summed and weighted by how often that
    // day comes in a week, 5 + 1 + 1 = 7 days, with Sunday counted as a holiday.
    double horasSemana = 0.0;
    const std::pair<const char*, double> semana[] = {{"weekday", 5.0}, {"saturday", 1.0}, {"holiday", 1.0}};
    for (const auto& [dia, veces] : semana)
      for (const auto& f : fracciones.at(dia)) horasSemana += veces * f.get<double>();
    // 300 W over 120 m² gives 2.5 W/m² of lighting, a part that would drop out if the power were
    // zero.
    const double iluminacion = 300.0, area = 120.0;
    EXPECT_DOUBLE_EQ(carga(("Intensidad Baja - " + std::string(horas)).c_str(), Valor(iluminacion), Valor(area)),
                     (cargasBaja + iluminacion / area) * horasSemana / 168.0);
  }
}

}  // namespace
}  // namespace tesk::Calculos::funcionesCalculo
