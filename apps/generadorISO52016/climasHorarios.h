#pragma once
// Hourly climate files of the hourly model: one row per simulated hour (December first as warm-up,
// then the year), month in column 2, outdoor temperature in column 5, irradiance on the 17 planes in
// columns 14 to 30.

#include <array>
#include <filesystem>
#include <string>

#include "climas.h"

namespace generadorISO52016 {

constexpr double albedo = 0.2;

// Irradiance (W/m²) on the roof plane, the eight vertical directions and the same at 45° (north, NE,
// east, SE, south, SW, west, NW) from the horizontal beam and diffuse irradiance and the sun's
// position (degrees; azimuth 0 south, east negative): beam by the angle of incidence, isotropic sky
// diffuse, ground reflection with `albedo`; no beam for a sun below 2°.
std::array<double, 17> irradianciaPlanos(double directaHorizontal, double difusaHorizontal, double acimutSol,
                                         double cenitSol);

// The JSON text of one climate's hourly table (9504 rows).
std::string climaHorario(const AnnoMet& anno);

// The zones with an hourly reference year in data/clima ("zona<zone>.met"), written as
// "<zone>_peninsular.json".
constexpr std::array<const char*, 2> zonasHorarias = {"B4", "D3"};

}  // namespace generadorISO52016
