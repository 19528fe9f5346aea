#pragma once
// Valor ↔ JSON: the interchange form, and a display form for raw host data.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "comun/Valor.h"

namespace comun {

// A data file of the program read as JSON. A file that cannot be opened or is no JSON throws
// ErrorComplemento naming `que` (what the file is: "Tabla de radiación"), its path and, for a parse
// error, the line it is on: "Tabla de radiación «…/x.json», línea 20756: no es un JSON válido (…)".
nlohmann::json leerArchivoJson(const std::filesystem::path& ruta, const std::string& que);

// Interchange form: none → null, bool, int, float (shortest text that reads back the same),
// Unicode text → string, byte text decoded from cp1252, list and tuple → array, dict with text keys →
// object in insertion order. A non-text key, a float that is not finite, a model-object reference, a
// host object, a date or a cyclic structure throws ErrorComplemento.
nlohmann::ordered_json aJson(const Valor& v);

// JSON → Valor: object → insertion-ordered dict with Unicode keys, array → list, string → Unicode
// text, integer → int, float → float, true/false → bool, null → none. An unsigned integer beyond the
// int range throws ErrorComplemento.
Valor deJson(const nlohmann::ordered_json& j);

// Display form of raw host data, never lossy about kinds: as aJson, but a byte text becomes
// {"__bytes__": text}, a host object {"__clase__": "modulo.Clase", attribute: value…}, a date its ISO
// text, a model-object reference {"__objeto__": repr}, a float that is not finite {"__flotante__": text};
// a key that is not Unicode text is shown by its repr. Only a cyclic structure throws.
nlohmann::ordered_json aJsonLegible(const Valor& v);

}  // namespace comun
