#pragma once
// Free helpers of the model module: the gbXML words for the model's kinds, an image
// file as Base64 text and the escaping of names for the report's mark-up.

#include <filesystem>
#include <string>
#include <string_view>

#include "comun/Valor.h"

namespace interfazTesk {

// "EstimatedWindow" for "HuecoEstimado", "EstimatedDoor" for "PuertaEstimada", else "Window".
std::string getTipoHueco(const comun::Valor& tipo);
// "DomesticHotWater" for "ACS", "HotWater" for "calefaccion", else "CoolWater".
std::string getLoopType(const comun::Valor& tipo);
// "Default" when the kind name holds "Defecto", "Estimated" for "Estimado"/"Estimada", else "Known".
std::string tipoFormateado(std::string_view tipo);
// The whole file in Base64 (with padding, no line breaks). A missing or unreadable file throws
// ErrorComplemento naming it.
std::string codificar_imagen_base64(const std::filesystem::path& ruta);

}  // namespace interfazTesk
