#pragma once
// What the two XML documents of an export share: namespaces, schema location and unit attributes.

#include "librerias/interfazTesk_v23441/models/exportacion/arbolXML.h"

namespace interfazTesk::xml {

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

}  // namespace interfazTesk::xml
