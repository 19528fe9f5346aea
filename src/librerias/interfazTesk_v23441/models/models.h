#pragma once
// The interface model's module: its explicit load sequence, its model classes and its module values.
//
// Module values are made on their first use; cargar() uses them all in the module's load order, so
// after it they all exist and `ahora` holds the load time. The conversion tables are in
// tablasConversion.h.

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "modelosBase/Clase.h"
#include "tesk/Calculos/listados.h"

namespace interfazTesk {

// Loads the module once per process: module values, conversion tables, the locality registry filled
// from the host's table, then the model classes in declaration order. Later calls return at once.
// A failure (the host's locality table missing or broken) throws and leaves the locality registry
// empty; the next call tries again.
void cargar();

// The module's model classes in declaration order (the reset of the registries walks it).
const std::vector<const modelosBase::Clase*>& clasesDelModulo();

// Load time of the module in "Europe/Madrid", as ISO 8601 text with offset.
const std::string& ahora();
// The instant as the host runtime's isoformat() of an aware "Europe/Madrid" time: microseconds, left
// out when they are zero, and the offset ("2024-01-15T13:00:00.250000+01:00").
std::string textoIsoMadrid(std::chrono::system_clock::time_point instante);

// Read by the gbXML surface writers.
inline constexpr bool ponCoordenadasAleatorias = true;

// The one host locality service of the module.
const tesk::Calculos::listados::Localizacion& instanciaClaseLocalizacionTesk();

// Folder of the interface library's own files: "librerias/interfazTesk_v23441" in the data folder
// (tesk::carpetaDatos()), fixed at its first use.
const std::filesystem::path& directorioActual();

}  // namespace interfazTesk
