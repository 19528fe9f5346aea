/*
 * Generates the fixture files from the data folder and writes them to the destination. The two
 * dumps are serialised in memory first; the hourly climates then go from the reference years,
 * through their daily means and the municipal medians, to one table per zone. Zones with a year of
 * their own use it directly, and the others get a synthetic one. Missing or malformed sources
 * surface as exceptions, which nothing here catches.
 */
#include "generadorISO52016.h"

#include <algorithm>
#include <fstream>

#include "calendarios.h"
#include "climas.h"
#include "climasHorarios.h"
#include "comun/ErrorComplemento.h"
#include "comun/archivos.h"
#include "comun/formatoPickle.h"

namespace generadorISO52016 {

namespace {

// One writer takes all the values in array order, so the result is a single run of consecutive
// records.
template <std::size_t N>
std::string volcado(const std::array<comun::Valor, N>& valores) {
  comun::pickle::Escritor escritor;
  for (const auto& v : valores) escritor.escribirRegistro(v);
  return escritor.datos();
}

}  // namespace

std::string volcadoCalendarios(const std::filesystem::path& datos) {
  return volcado(listasCalendarios(definirCalendarios(datos)));
}

std::string volcadoClima(const std::filesystem::path& datos) { return volcado(listasClimas(datos)); }

void escribirFixtures(const std::filesystem::path& datos, const std::filesystem::path& destino) {
  // Both dumps are built before the destination is touched, so a source that fails here leaves it
  // as it was.
  const std::string calendarios = volcadoCalendarios(datos);
  const std::string clima = volcadoClima(datos);
  std::filesystem::create_directories(destino);
  comun::escribeArchivoAtomico(destino / "calendarios.dump", calendarios);
  comun::escribeArchivoAtomico(destino / "clima.dump", clima);
  std::filesystem::create_directories(destino / "climasHorarios");
  const auto carpeta = datos / "clima";
  // Index i of met, archivosMet and zonasHorarias means the same zone; reordering one list alone
  // would put a climate under another zone's name.
  const std::array<AnnoMet, 2> met = {leerMet(carpeta / archivosMet[0]), leerMet(carpeta / archivosMet[1])};
  const auto nombreHorario = [&](const ZonaClimatica& zona) { return destino / "climasHorarios" / (zona.climaHorario() + ".json"); };
  for (std::size_t i = 0; i < zonasHorarias.size(); ++i) {
    const std::string tabla = climaHorario(met[i]);
    comun::escribeArchivoAtomico(nombreHorario(leerZona(zonasHorarias[i])), tabla);
    // The demonstration climate reuses the text just made for D3, so the two files are identical.
    if (std::string(zonasHorarias[i]) == "D3") comun::escribeArchivoAtomico(destino / "climasHorarios" / (std::string(climaDemostracion) + ".json"), tabla);
  }
  const std::array<DiasMet, 2> dias = {diasDe(met[0]), diasDe(met[1])};
  const MedianasGradosDia medianas = medianasGradosDia(datos / "localidades" / "municipios_zonas_cte2019.csv");
  std::ifstream archivoRadiacion(carpeta / "monthly_radiation_by_zone.json");
  if (!archivoRadiacion) throw comun::ErrorComplemento("No se puede abrir monthly_radiation_by_zone.json");
  const nlohmann::json radiacion = nlohmann::json::parse(archivoRadiacion);
  std::ifstream archivoMetadatos(carpeta / "zones_metadata.json");
  if (!archivoMetadatos) throw comun::ErrorComplemento("No se puede abrir zones_metadata.json");
  const nlohmann::json metadatos = nlohmann::json::parse(archivoMetadatos);
  for (const ZonaClimatica& zona : zonasClimaticas(radiacion)) {
    // These zones were written above from their own year. The comparison is by text, as codigo is
    // a std::string.
    if (!zona.canarias && std::find(zonasHorarias.begin(), zonasHorarias.end(), zona.codigo) != zonasHorarias.end()) continue;
    const auto [directa, difusa] = radiacionHorizontal(radiacion, zonaRadiacionHorizontal(zona.codigo));
    const OrigenTemperaturas origen = origenTemperaturas(zona, dias, medianas);
    // The reference years' sun stands at the mainland site; a Canary year takes its own site's.
    const std::optional<double> latitud =
        zona.canarias ? std::optional(metadatosZona(metadatos, zona.codigo).at("latitude").get<double>()) : std::nullopt;
    // Files are replaced one at a time: an exception in a later zone leaves the earlier ones
    // already written.
    comun::escribeArchivoAtomico(nombreHorario(zona), climaHorario(annoSintetico(met, origen, directa, difusa, latitud)));
  }
  std::filesystem::create_directories(destino / "calendariosHorarios");
  for (const auto& [nombre, texto] : calendariosDemostracion())
    comun::escribeArchivoAtomico(destino / "calendariosHorarios" / (nombre + ".json"), texto);
  for (const auto& [nombre, texto] : cargasInternasHorarias(datos))
    comun::escribeArchivoAtomico(destino / "calendariosHorarios" / (nombre + ".json"), texto);
}

}  // namespace generadorISO52016
