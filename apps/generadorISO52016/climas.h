#pragma once
// The climate fixtures: the monthly climate of the code's 32 reference climates (12 mainland, 20 Canary
// Islands), from the public data in data/clima and data/localidades.

#include <array>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "comun/Valor.h"

namespace generadorISO52016 {

// An hourly reference year of a .met file (8760 hours from 1 January 00:00).
struct AnnoMet {
  double latitud = 0, longitud = 0, altitud = 0, longitudReferencia = 0;
  std::vector<int> mes;
  std::vector<double> temperatura;         // dry bulb, °C
  std::vector<double> directaHorizontal;   // W/m²
  std::vector<double> difusaHorizontal;    // W/m²
  std::vector<double> acimutSol;           // degrees at mid-hour, 0 south, east negative
  std::vector<double> cenitSol;            // degrees at mid-hour
};
// A malformed file throws ErrorComplemento naming file and line.
AnnoMet leerMet(const std::filesystem::path& archivo);

// The 365 daily means of the temperatures and the month of each day.
struct DiasMet {
  std::vector<double> medias;
  std::vector<int> mes;
};
DiasMet diasDe(const AnnoMet& anno);

// Degree-days (base 20 °C, daily means) of the winter (October to May) or summer (June to September)
// with the temperatures shifted by `desplazamiento`.
double gradosDia(const DiasMet& dias, bool invierno, double desplazamiento = 0.0);

// Medians over the municipalities: GD_I by winter letter ('a' for alpha, 'A' … 'E') and GD_V by
// summer number.
struct MedianasGradosDia {
  std::map<char, double> invierno;
  std::map<int, double> verano;
};
MedianasGradosDia medianasGradosDia(const std::filesystem::path& municipios);

// A zone of the radiation table: "D3", "A2c", "Alfa1c".
struct ZonaClimatica {
  std::string codigo;
  char letra;  // 'a' alpha, 'A' … 'E'
  int numero;
  bool canarias;
  // "D3_peninsula", "alpha1_canarias".
  std::string municipio() const;
  // Name of its hourly climate: "D3_peninsular", "alpha1_extrapeninsular".
  std::string climaHorario() const;
};
ZonaClimatica leerZona(std::string_view codigo);

// The zones of the radiation table (data/clima/monthly_radiation_by_zone.json), mainland first, then by
// winter letter (alpha first) and summer number.
std::vector<ZonaClimatica> zonasClimaticas(const nlohmann::json& radiacion);

// The zone's record of zones_metadata.json (site of its reference climate).
const nlohmann::json& metadatosZona(const nlohmann::json& metadatos, const std::string& zona);

// The zone whose horizontal radiation row stands in for a zone without one ("A1c" → "A2c").
std::string zonaRadiacionHorizontal(const std::string& zona);

// The reference years with hourly data, in this order.
constexpr std::array<const char*, 2> archivosMet = {"zonaB4.met", "zonaD3.met"};

// Where a zone's temperatures come from: for each half year the reference year of the nearest zone
// (index into `archivosMet`, of `dias`) and the shift that scales its degree-days by the ratio of the
// municipal medians.
struct OrigenTemperaturas {
  int fuenteInvierno, fuenteVerano;
  double desplazamientoInvierno, desplazamientoVerano;
};
OrigenTemperaturas origenTemperaturas(const ZonaClimatica& zona, const std::array<DiasMet, 2>& dias,
                                      const MedianasGradosDia& medianas);

// The two fixture lists (climas, valoresMensuales) from the sources in `datos`.
std::array<comun::Valor, 2> listasClimas(const std::filesystem::path& datos);

}  // namespace generadorISO52016
