#pragma once
// Module of the hourly model: the orientation keys of the hourly climate table and the two
// demonstration runs.

#include <filesystem>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

namespace interfazTesk::iso52016 {

// Orientation key → column of the hourly climate table with the irradiance on that plane: "TECHO",
// the eight vertical directions, then the same eight at 45° (17 keys, columns 14 to 30).
const std::vector<std::pair<std::string, int>>& diccionarioColumnas();

// The column of a key (exact, case-sensitive), or -1.
int columnaOrientacion(const std::string& clave);

// The demonstration building with its own climate and schedules: calculated, its result chart drawn
// (the path in `grafica` when given). Returns (ddaBrutaCal, ddaBrutaRef).
std::pair<double, double> ejecutaEjemploISO_52016(std::filesystem::path* grafica = nullptr);

// The demonstration building in "D3_peninsular" with the residential schedules, at 0.63 and then 0.315
// air changes per hour: writes its compactness, both demand pairs and the savings (first minus second)
// to `salida`, and draws the ventilation and degree-hour chart after each run, as
// "generaGraficaRecuperacionCalor-1.png" and "-2.png" in the diagnostic folder (paths in `graficas`).
void ejecutaEjemploCosasRecuperadorCalor(std::ostream& salida = std::cout,
                                         std::vector<std::filesystem::path>* graficas = nullptr);

}  // namespace interfazTesk::iso52016
