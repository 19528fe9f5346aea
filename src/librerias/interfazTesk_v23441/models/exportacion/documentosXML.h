#pragma once
// What the two XML documents of an export share: namespaces, schema location and unit attributes.

#include <filesystem>
#include <string>
#include <string_view>

#include "librerias/interfazTesk_v23441/models/exportacion/arbolXML.h"

namespace interfazTesk {
class Proyecto;
}

namespace interfazTesk::xml {

// The roots' names, which an export and the import tell the two documents by.
inline constexpr const char* kRaizGbXML = "gbXML";
inline constexpr const char* kRaizQuil = "Quilxml";

// The Quil document's namespace: the root's default namespace, and the one its reader looks in.
inline constexpr const char* kEspacioNombresQuil = "https://www.orvel.es/esquemas/quilxml";
// The gbXML 6.01 schema's targetNamespace.
inline constexpr const char* kEspacioNombresGbXML = "http://www.gbxml.org/schema";
// The gbXML namespace and the schema file as gbXML.org publishes it.
inline constexpr const char* kUbicacionEsquemaGbXML =
    "http://www.gbxml.org/schema https://www.gbxml.org/schema/6-01/GreenBuildingXML_Ver6.01.xsd";
inline constexpr const char* kEspacioNombresXhtml = "http://www.w3.org/1999/xhtml";
inline constexpr const char* kEspacioNombresXsi = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr const char* kEspacioNombresXsd = "http://www.w3.org/2001/XMLSchema";

// xsi:schemaLocation, then the units and the version, as both roots carry them.
inline const Atributos& atributosRaiz() {
  static const Atributos atributos{{"xsi:schemaLocation", kUbicacionEsquemaGbXML},
                                   {"temperatureUnit", "C"},
                                   {"lengthUnit", "Meters"},
                                   {"areaUnit", "SquareMeters"},
                                   {"volumeUnit", "CubicMeters"},
                                   {"useSIUnitsForResults", "true"},
                                   {"version", "6.01"}};
  return atributos;
}

// "{name}{extension}" from the project's administrative name, made safe for a file system (dots and
// blanks trimmed at both ends, "proyecto" when nothing is left) and cut to fit the limit of
// `carpeta`, the folder it goes to (comun::nombreQueCabe).
std::string nombreDocumento(const Proyecto& proyecto, const std::filesystem::path& carpeta, std::string_view extension);

// The file an export of a `tipo` document ("gbXML", "Quil") writes: `carpeta/nombreArchivo`. Refused,
// naming the path and the cause, when the name is no plain file name, the folder is none (missing, a
// file, a pipe) or a regular file already there is not a document whose root is `raiz`: an export
// replaces only a document of its own kind, never a file it did not write.
std::filesystem::path destinoDocumento(const std::filesystem::path& carpeta, const std::string& nombreArchivo,
                                       std::string_view raiz, std::string_view tipo);

}  // namespace interfazTesk::xml
