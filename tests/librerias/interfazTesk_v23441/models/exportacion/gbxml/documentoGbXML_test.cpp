// Whole gbXML documents: the samples valid against the schema, the body's order, the same bytes on
// every export, and the file written in one step.

#include <gtest/gtest.h>
#include <stdlib.h>

#include "comun/ErrorComplemento.h"
#include "entornoGbXML.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"
#include "modelosBase/Clase.h"

namespace interfazTesk {
namespace {

namespace fs = std::filesystem;
using comun::Valor;

class DocumentoGbXML : public pruebas::EntornoQuil {
protected:
  void SetUp() override {
    EntornoQuil::SetUp();
    std::string plantilla = (fs::temp_directory_path() / "documentoGbXML.XXXXXX").string();
    ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
    carpeta = plantilla;
  }
  void TearDown() override {
    fs::remove_all(carpeta);
    EntornoQuil::TearDown();
  }
  static std::shared_ptr<Proyecto> muestra(const char* archivo) {
    auto p = Proyecto::crear();
    p->importarDeArchivoTesk(fs::path(ORVEL_DATA_DIR) / "muestra" / archivo);
    return p;
  }
  fs::path carpeta;
};

// Every field of every object of the module, as text: what an export must leave as it was.
std::string estadoModelo() {
  std::string r;
  for (const modelosBase::Clase* c : clasesDelModulo()) {
    std::vector<std::shared_ptr<modelosBase::Model>> objetos;
    try {
      objetos = c->objects().all();
    } catch (const comun::ErrorComplemento&) {
      continue;  // a class without objects of its own
    }
    for (const auto& o : objetos)
      if (&o->claseModelo() == c) {
        r += c->nombre() + "_" + std::to_string(o->id()) + ":";
        for (const auto* campo : c->campos()) r += " " + o->buscarValor(campo->nombre).value_or(Valor()).repr();
        r += "\n";
      }
  }
  return r;
}

TEST_F(DocumentoGbXML, LasMuestrasSonValidasYSiempreIguales) {
  for (const char* archivo : {"vivienda_D3.tesk", "oficina_B4.tesk"}) {
    SCOPED_TRACE(archivo);
    const auto p = muestra(archivo);
    const std::string antes = estadoModelo();
    const std::string texto = pruebas::documentoGbXML(*p);
    EXPECT_EQ(pruebas::erroresEsquema(texto), "");
    const xml::Documento d = xml::Documento::leer(texto);
    EXPECT_EQ(pruebas::referenciasRotas(d.raiz()), std::set<std::string>{});
    EXPECT_EQ(pruebas::documentoGbXML(*p), texto);
    EXPECT_EQ(estadoModelo(), antes);
  }
}

// The dwelling with one installation of every class added, silent ones included, and a fixed date.
TEST_F(DocumentoGbXML, TodasLasInstalacionesValidasYEnOrden) {
  const auto p = muestra("vivienda_D3.tesk");
  const char* generadores[] = {"CalderaConocida", "CalderaEstimada", "BombaDeCalorEstimada", "EfectoJouleEstimada",
                               "CalderaElectricaEstimada", "CalderaEstimadaPorCurva", "BombaDeCalorConocida",
                               "BombaDeCalorEstimadaPorCurva", "EfectoJouleConocida", "CalderaElectricaConocida"};
  for (const char* clase : generadores) {
    const auto g = pruebas::objeto(clase, {{"proyecto", Valor(p)}, {"nombre", Valor(clase)}, {"combustible", Valor("Electricidad")}});
    if (g->buscarValor("potencia")) g->asignar("potencia", Valor(12.5));
  }
  for (const char* clase : {"BombaConocida", "VentiladorEstimado", "AirePrimario", "TorreRefrigeracionConocida",
                            "EquipoElectricoGranTerciarioConocido", "ContribucionEnergetica"})
    pruebas::objeto(clase, {{"proyecto", Valor(p)}, {"nombre", Valor(clase)}});
  pruebas::objeto("IluminacionEstimada", {{"proyecto", Valor(p)}, {"nombre", Valor("Luz")}, {"tipoLampara", Valor("Inducción")},
                                          {"iluminanciaMediaHorizontal", Valor(300.0)}, {"superficie", Valor(40.0)}});
  const std::string texto = pruebas::documentoGbXML(*p);
  EXPECT_EQ(pruebas::erroresEsquema(texto), "");
  const xml::Documento d = xml::Documento::leer(texto);
  EXPECT_EQ(pruebas::referenciasRotas(d.raiz()), std::set<std::string>{});
  // The root's children in runs: campus, window types, installations, constructions, layers,
  // materials, zones, history.
  std::vector<std::string> tramos;
  for (const xml::Elemento& h : d.raiz().hijos()) {
    const std::string tag = h.tag() == "LightingSystem" ? "HydronicLoop" : h.tag();
    if (tramos.empty() || tramos.back() != tag) tramos.push_back(tag);
  }
  EXPECT_EQ(tramos, (std::vector<std::string>{"Campus", "WindowType", "HydronicLoop", "Construction", "Layer", "Material", "Zone",
                                              "DocumentHistory"}));
  int bucles = 0;
  for (const xml::Elemento& h : d.raiz().hijos()) bucles += h.tag() == "HydronicLoop" || h.tag() == "LightingSystem";
  EXPECT_EQ(bucles, 2 + 5 + 1);  // the sample's two, the five estimated or known writers, the lamp
  // Under the campus: the location, the building, then the surfaces.
  std::vector<std::string> campus;
  for (const xml::Elemento& h : d.raiz().hijos().at(0).hijos()) campus.push_back(h.tag());
  ASSERT_GT(campus.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(campus.begin(), campus.begin() + 2), (std::vector<std::string>{"Location", "Building"}));
  for (std::size_t i = 2; i < campus.size(); ++i) EXPECT_EQ(campus[i], "Surface") << i;
}

TEST_F(DocumentoGbXML, ArchivoEnUnPaso) {
  const auto p = muestra("oficina_B4.tesk");
  const fs::path escrito = gbxml::exportarDocumentoGbXML(*p, carpeta, "oficina.xml", pruebas::kOpcionesFijas).archivo;
  EXPECT_EQ(escrito, carpeta / "oficina.xml");
  const std::string texto = pruebas::leerArchivo(escrito);
  EXPECT_EQ(texto, pruebas::documentoGbXML(*p));
  EXPECT_EQ(texto.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", 0), 0u);
  // A failed export leaves the earlier file as it was, and no other file.
  p->tipoEdificio = Valor("Chalé");
  EXPECT_THROW(gbxml::exportarDocumentoGbXML(*p, carpeta, "oficina.xml", pruebas::kOpcionesFijas), comun::ErrorComplemento);
  EXPECT_EQ(pruebas::leerArchivo(escrito), texto);
  EXPECT_EQ(std::distance(fs::directory_iterator(carpeta), fs::directory_iterator()), 1);
  // Names and folders that are refused.
  for (const std::string& nombre : std::vector<std::string>{"", ".", "..", "a/b.xml", "a\\b.xml", std::string("a\0b", 3), "\xff.xml"})
    EXPECT_THROW(gbxml::exportarDocumentoGbXML(*p, carpeta, nombre), comun::ErrorComplemento) << nombre;
  EXPECT_THROW(gbxml::exportarDocumentoGbXML(*p, carpeta / "no", "a.xml"), comun::ErrorComplemento);
}

TEST_F(DocumentoGbXML, SuperficiesEnUnTramoDeAlMenosCuatro) {
  const auto p = muestra("oficina_B4.tesk");
  // Only the first four elements keep an area, and so a surface.
  const auto elementos = p->inversos<Cerramiento>("cerramientos");
  ASSERT_GT(elementos.size(), 4u);
  for (std::size_t i = 4; i < elementos.size(); ++i) elementos[i]->superficie = Valor(0.0);
  const std::string cuatro = pruebas::documentoGbXML(*p);
  EXPECT_EQ(pruebas::erroresEsquema(cuatro), "");
  elementos[3]->superficie = Valor(0.0);
  try {
    pruebas::documentoGbXML(*p);
    ADD_FAILURE();
  } catch (const comun::ErrorComplemento& e) {
    EXPECT_NE(std::string(e.what()).find("3"), std::string::npos) << e.what();
  }
}

TEST_F(DocumentoGbXML, LaFechaDelDocumento) {
  const auto p = muestra("oficina_B4.tesk");
  const xml::Documento d = xml::Documento::leer(pruebas::documentoGbXML(*p, {}));
  for (const xml::Elemento& h : d.raiz().hijos())
    if (h.tag() == "DocumentHistory") {
      EXPECT_EQ(h.hijos().at(0).atributo("date"), ahora());
    }
}

// The sample's heat pump under every service kind: its loop and equipment types.
TEST_F(DocumentoGbXML, TiposDeBucleDeLaBombaDeCalor) {
  const auto p = muestra("vivienda_D3.tesk");
  std::shared_ptr<modelosBase::Model> bomba;
  for (const auto& i : p->inversos("instalaciones"))
    if (i->nombreClase() == "BombaDeCalorEstimada") bomba = i;
  ASSERT_TRUE(bomba);
  // Nominal efficiencies for the services the sample's pump does not cover.
  for (const char* campo : {"rendNominalACS", "rendNominalCal", "rendNominalRef"})
    if (const auto v = bomba->buscarValor(campo); v && v->esNada()) bomba->asignar(campo, Valor(300.0));
  struct Caso {
    bool acs, cal, ref;
    const char* loopType;
    const char* equipmentType;
  };
  const Caso casos[] = {
      {true, false, false, "DomesticHotWater", "HotWaterHeater"}, {false, true, false, "HotWater", "Boiler"},
      {true, true, false, "HotWater", "Boiler"},                  {false, false, false, "HotWater", "Boiler"},
      {false, false, true, "PrimaryChilledWater", "Chiller"},     {false, true, true, "TwoPipe", "Chiller"},
      {true, true, true, "TwoPipe", "Chiller"},
  };
  const std::string id = std::to_string(bomba->id());
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.loopType);
    bomba->asignar("servicioACS", Valor(c.acs));
    bomba->asignar("servicioCal", Valor(c.cal));
    bomba->asignar("servicioRef", Valor(c.ref));
    const std::string texto = pruebas::documentoGbXML(*p);
    EXPECT_EQ(pruebas::erroresEsquema(texto), "");
    const xml::Documento d = xml::Documento::leer(texto);
    int bucles = 0;
    for (const xml::Elemento& h : d.raiz().hijos())
      if (h.atributo("id") == "HydronicLoop_" + id) {
        ++bucles;
        EXPECT_EQ(h.atributo("loopType"), c.loopType);
        EXPECT_EQ(h.hijos().at(0).atributo("id"), "HydronicLoopEquiment_" + id);
        EXPECT_EQ(h.hijos().at(0).atributo("equipmentType"), c.equipmentType);
      }
    EXPECT_EQ(bucles, 1);
  }
}

}  // namespace
}  // namespace interfazTesk
