#pragma once
// A small hand-written gbXML and Quil pair for the import's tests, edited case by case, and the
// project they import into.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "librerias/interfazTesk_v23441/models/exportacion/documentosXML.h"
#include "librerias/interfazTesk_v23441/models/importacion/importacionQuil.h"
#include "librerias/interfazTesk_v23441/models/importacion/lecturaImportacion.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "modelosBase/Model.h"

namespace interfazTesk::importacion {
inline void PrintTo(const AvisoImportacion& a, std::ostream* os) { *os << a.elemento << " «" << a.id << "»: " << a.motivo; }
}  // namespace interfazTesk::importacion

namespace interfazTesk::pruebas {

struct ParQuil {
  std::string gbXML =
      "<gbXML xmlns='http://www.gbxml.org/schema'>\n"
      "<Campus id='Campus'>\n"
      "<Location><ZipcodeOrPostalCode>47001</ZipcodeOrPostalCode></Location>\n"
      "<Building id='Building1'><Name>Casa</Name><StreetAddress>Calle 1</StreetAddress><Area>120.5</Area>\n"
      "@SPACES@</Building>\n"
      "@SURFACES@</Campus>\n"
      "@CONSTRUCTIONS@"
      "<DocumentHistory><PersonInfo id='Person1'><FirstName>Luis</FirstName><CompanyName>Certifica SL</CompanyName>"
      "<Address1>Plaza 2</Address1><State>Valladolid</State><City>Valladolid</City><ZipCode>47002</ZipCode>"
      "<PhoneNumber>983</PhoneNumber><Email1Address>l@c.es</Email1Address></PersonInfo></DocumentHistory>\n"
      "</gbXML>\n";
  std::string quil =
      "<Quilxml xmlns='https://www.orvel.es/esquemas/quilxml'>\n"
      "<Building><ProgramType>Residencial</ProgramType><City>Laguna</City><State>Valladolid</State>"
      "<CadastralReference>1234567VL</CadastralReference></Building>\n"
      "<GeneralData><HE1ClimaticZone>D2</HE1ClimaticZone><HE4ClimaticZone>II</HE4ClimaticZone>"
      "<Tipology>Unifamiliar</Tipology><UsageProfile></UsageProfile>"
      "<NominalFloorToCeilingHeight>2.7</NominalFloorToCeilingHeight><NumberOfStories>2</NumberOfStories>"
      "<AirChangesPerHou>0.63</AirChangesPerHou><DHWDailyDemand>112</DHWDailyDemand>"
      "<ApplicableLegislation>NBE-CT-79</ApplicableLegislation><InternalPartitionMass>Media</InternalPartitionMass>"
      "<ConstructionYear>1975</ConstructionYear><LocationImage/><BuildingImage/></GeneralData>\n"
      "<EPC><CustomerData><Name>Ana</Name><Address>Calle Mayor 1</Address><State>Madrid</State><City>Madrid</City>"
      "<ZipcodeOrPostalCode>28001</ZipcodeOrPostalCode><PhoneNumber>91</PhoneNumber><e-mail>ana@x.es</e-mail>"
      "</CustomerData><Cif>B1</Cif><Nif/><QualifyingDegree>Arquitecto</QualifyingDegree></EPC>\n"
      "@QUIL@</Quilxml>\n";

  // Replaces the first `antes` in either document (the gbXML first); a missing one fails the test.
  ParQuil& cambia(const std::string& antes, const std::string& despues) {
    for (std::string* d : {&gbXML, &quil})
      if (const auto i = d->find(antes); i != std::string::npos) {
        d->replace(i, antes.size(), despues);
        return *this;
      }
    ADD_FAILURE() << "no está: " << antes;
    return *this;
  }
  // The documents with the placeholders left empty.
  std::pair<std::string, std::string> textos() const {
    std::string g = gbXML, q = quil;
    for (const char* marca : {"@SPACES@", "@SURFACES@", "@CONSTRUCTIONS@"})
      if (const auto i = g.find(marca); i != std::string::npos) g.erase(i, std::string(marca).size());
    if (const auto i = q.find("@QUIL@"); i != std::string::npos) q.erase(i, 6);
    return {g, q};
  }
  std::vector<importacion::AvisoImportacion> importar(Proyecto& p) const;
};

// `p`'s gbXML and Quil documents as the exports write them, with a fixed date and seed.
std::pair<std::string, std::string> parExportado(const Proyecto& p);

// The two documents imported into `p`; as texts, read first.
std::vector<importacion::AvisoImportacion> importarDocumentos(Proyecto& p, const importacion::DocumentosQuil& d);
std::vector<importacion::AvisoImportacion> importarTextos(Proyecto& p, const std::string& gbXML, const std::string& quil);

// A new project of a loaded module; every object is gone after the test.
class ProyectoImportacion : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  // Every object gone and a new project in its place.
  void vaciar();
  // The folder the import reads the pictures from (the project's source folder).
  void carpetaDeImagenes(const comun::Valor& ruta);

  // The project's objects of class T under the inverse relation `nombre`.
  template <class T = modelosBase::Model>
  std::vector<std::shared_ptr<T>> inversos(std::string_view nombre) const {
    return comoModelo(*proyecto).inversos<T>(nombre);
  }

  std::shared_ptr<Proyecto> proyecto;
};

// Every field of an object as text, for before-and-after comparisons.
inline std::vector<std::pair<std::string, std::string>> camposComoTexto(const modelosBase::Model& m) {
  std::vector<std::pair<std::string, std::string>> r;
  for (const auto* c : m.claseModelo().campos()) r.emplace_back(c->nombre, m.valor(c->nombre).repr());
  return r;
}

// The project's and its records' fields, and how many objects each registry of the module lists.
std::vector<std::pair<std::string, std::string>> estadoDelModelo(const Proyecto& p);

}  // namespace interfazTesk::pruebas
