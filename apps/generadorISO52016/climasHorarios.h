#pragma once
// Hourly climate files of the hourly model: one row per simulated hour (December first as warm-up,
// then the year), month in column 2, outdoor temperature in column 5, irradiance on the 17 planes in
// columns 14 to 30.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "climas.h"

namespace generadorISO52016 {

constexpr double albedo = 0.2;

// Irradiance (W/m²) on the roof plane, the eight vertical directions and the same at 45° (north, NE,
// east, SE, south, SW, west, NW) from the horizontal beam and diffuse irradiance and the sun's
// position (degrees; azimuth 0 south, east negative): beam by the angle of incidence, isotropic sky
// diffuse, ground reflection with `albedo`; no beam for a sun below 2°.
std::array<double, 17> irradianciaPlanos(double directaHorizontal, double difusaHorizontal, double acimutSol,
                                         double cenitSol);

// The sun's position (degrees; azimuth 0 south, east negative) at the middle of hour `hora` (0–23) of
// day `dia` (1–365) at latitude `latitud`, the way the reference years give it: the clock hour taken as
// solar time, the declination by Spencer's Fourier series, no equation of time.
struct PosicionSolar {
  double acimut, cenit;
};
PosicionSolar posicionSolar(double latitud, int dia, int hora);

// The JSON text of one climate's hourly table (9504 rows).
std::string climaHorario(const AnnoMet& anno);

// The hourly year of a zone without a reference year of its own: each hour from the reference year of
// its half year (`origen`), the temperature shifted (rounded to 0.001 °C), the horizontal beam and
// diffuse irradiance scaled month by month to the zone's monthly totals `directa` and `difusa`
// (kWh/m²), the sun's position kept. With `latitud` (a site away from the reference years'), the sun's
// position is the site's and each hour's beam keeps the normal irradiance of its reference hour
// (horizontal / cos zenith; none for a sun below 2° at either site) before the monthly scaling.
AnnoMet annoSintetico(const std::array<AnnoMet, 2>& met, const OrigenTemperaturas& origen,
                      const std::array<double, 12>& directa, const std::array<double, 12>& difusa,
                      std::optional<double> latitud = std::nullopt);

// The zone's monthly horizontal beam and diffuse irradiation (kWh/m²) of the radiation table.
std::array<std::array<double, 12>, 2> radiacionHorizontal(const nlohmann::json& radiacion, const std::string& zona);

// The zones with an hourly reference year in data/clima (the files of `archivosMet`, same order), written as
// "<zone>_peninsular.json"; every other zone gets `annoSintetico` under its `ZonaClimatica::climaHorario`
// name, the Canary zones with the sun at their site.
constexpr std::array<const char*, 2> zonasHorarias = {"B4", "D3"};

// Stand-ins for the hourly data of the demonstration building, which are not public: the climate is
// zone D3's table; the schedules hold every hour 20 / 26 °C, 3 W/m² of gains without lighting, and
// the nominal ventilation. Names of the files (without ".json") and their JSON texts.
constexpr const char* climaDemostracion = "climaEjemploDemoISO_52016";
std::array<std::pair<std::string, std::string>, 3> calendariosDemostracion();

}  // namespace generadorISO52016
