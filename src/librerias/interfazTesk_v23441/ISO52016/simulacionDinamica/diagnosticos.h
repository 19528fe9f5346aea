#pragma once
// What the diagnostic operations of CalculoISO52016h share.

#include <filesystem>
#include <string>

#include "librerias/interfazTesk_v23441/ISO52016/simulacionDinamica/CalculoISO52016h.h"

namespace interfazTesk::iso52016 {

// `nombre` inside the model's diagnostic folder, which is made when missing. Throws ErrorComplemento
// for a name that is empty, "." or "..", has a separator or a drive (before touching the folder), or
// for an unusable folder.
std::filesystem::path rutaEnCarpetaDiagnostico(const CalculoISO52016h& modelo, const std::string& nombre);

// Column 5 of a climate row; a table without that column throws naming the table and row.
double temperaturaExteriorDe(const TablaClima& tabla, std::size_t fila);

}  // namespace interfazTesk::iso52016
