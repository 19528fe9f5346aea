// The gbXML element writers, one behaviour at a time, on hand-made objects.

#include <gtest/gtest.h>

#include "comun/ErrorComplemento.h"
#include "entornoGbXML.h"

namespace interfazTesk {
namespace {

using comun::Valor;

class EscritoresGbXML : public pruebas::EntornoQuil {};

TEST_F(EscritoresGbXML, Raiz) {
  const xml::Documento d = gbxml::getRootGbXML();
  // The relative "other" namespace has no canonical form: compared element by element.
  const xml::Documento esperado = xml::Documento::leer(std::string(R"(<gbXML xmlns="http://www.gbxml.org/schema"
      xmlns:xhtml="http://www.w3.org/1999/xhtml" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
      xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:other="other" xsi:schemaLocation=")") +
                                                  xml::kUbicacionEsquemaGbXML + R"(" temperatureUnit="C"
      lengthUnit="Meters" areaUnit="SquareMeters" volumeUnit="CubicMeters" useSIUnitsForResults="true"
      version="6.01" SurfaceReferenceLocation="Centerline"/>)");
  EXPECT_EQ(pruebas::diferencia(esperado.raiz(), xml::Documento::leer(d.serializar()).raiz()), "");
  EXPECT_EQ(d.raiz().atributo("xsi:schemaLocation"), xml::kUbicacionEsquemaGbXML);
}

}  // namespace
}  // namespace interfazTesk
