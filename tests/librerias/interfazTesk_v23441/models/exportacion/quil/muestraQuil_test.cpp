// The two sample projects exported: every element of the model the document carries, by kind.

#include <gtest/gtest.h>

#include <map>

#include "entornoQuil.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"
#include "librerias/interfazTesk_v23441/models/envolvente/SistemaConstructivo.h"
#include "librerias/interfazTesk_v23441/models/huecos/PatronSombra.h"
#include "tesk/muestra/oficinaB4.h"
#include "tesk/muestra/viviendaD3.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using MuestrasQuil = pruebas::EntornoQuil;

// The interface project of a sample's records: rated, its base case imported.
std::shared_ptr<Proyecto> proyectoDeMuestra(const std::vector<Valor>& registros) {
  auto p = Proyecto::crear();
  p->tesk->importarDeFormatoPickle(registros, "muestra");
  p->calculoCalificacion();
  p->importarDeTeskCasoBase();
  return p;
}

// Whether an opaque element of this class and data has a "Construction" element.
bool escribeConstruccion(const Cerramiento& c) {
  const std::string clase = c.nombreClase();
  if (clase == "FachadaExteriorConocida")
    return !c.valor("uConocida").esNada() && !c.valor("masaM2Conocida").esNada();
  if (clase == "SueloTerrenoDefecto") return c.valor("profundidad").esNumero() && c.valor("profundidad").numero() > 0.5;
  static const std::set<std::string> sinConstruccion{
      "FachadaExteriorDefecto", "CubiertaExteriorDefecto", "SueloExteriorDefecto", "ParticionInteriorVerticalDefecto",
      "ParticionInteriorVerticalConocida", "FachadaTerrenoDefecto", "FachadaTerrenoConocida", "CubiertaTerrenoDefecto",
      "CubiertaTerrenoConocida", "SueloExteriorConocida", "SueloTerrenoConocido", "Medianera",
      "ParticionHorizontalInferiorDefecto"};
  return !sinConstruccion.contains(clase);
}

void comprobarMuestra(const Proyecto& p, std::size_t imagenesEsperadas) {
  xml::Documento d = quil::getRootXML();
  quil::EtQuil et;
  quil::exportarAXML(p, d.raiz(), et);
  const xml::Documento leido = xml::Documento::leer(d.serializar());
  const xml::Elemento epc = leido.raiz().hijos().at(2);
  const xml::Elemento tesk = epc.hijos().at(2);

  std::map<std::string, std::size_t> obtenido;
  std::multiset<std::string> construcciones;
  std::size_t poligonos = 0;
  for (const xml::Elemento& e : tesk.hijos()) {
    ++obtenido[e.tag()];
    if (e.tag() == "Construction") construcciones.insert(*e.atributo("id"));
    if (e.tag() == "ShadowPattern")
      for (const xml::Elemento& h : e.hijos()) poligonos += h.tag() == "ShadowPolygon";
  }

  std::multiset<std::string> esperadas;
  for (const auto& c : p.inversos<Cerramiento>("cerramientos"))
    if (escribeConstruccion(*c)) esperadas.insert(c->nombreClase() + "_" + std::to_string(c->id()));
  std::size_t materiales = 0, poligonosModelo = 0;
  for (const auto& s : p.inversos<SistemaConstructivo>("sistemasConstructivos")) materiales += s->materiales().size();
  for (const auto& patron : p.inversos<PatronSombra>("patronesSombra"))
    poligonosModelo += patron->inversos("poligonosSombra").size();

  EXPECT_EQ(construcciones, esperadas);
  EXPECT_FALSE(esperadas.empty());
  EXPECT_EQ(obtenido["ThermalBridge"], p.inversos("puentesTermicos").size());
  EXPECT_EQ(obtenido["ShadowPattern"], p.inversos("patronesSombra").size());
  EXPECT_EQ(poligonos, poligonosModelo);
  EXPECT_EQ(obtenido["Material"], materiales);
  const auto huecos = p.inversos("huecos");
  std::size_t tiposVentana = 0, persianas = 0;
  for (const auto& h : huecos) {
    tiposVentana += h->nombreClase() == "HuecoEstimado" || h->nombreClase() == "PuertaEstimada";
    for (const char* d : {"voladizo", "lamasHorizontales", "lamasVerticales", "toldo"}) persianas += h->inversoUnico(d) != nullptr;
  }
  EXPECT_EQ(obtenido["Opening"], huecos.size());
  EXPECT_EQ(obtenido["Frame"], huecos.size());
  EXPECT_EQ(obtenido["WindowType"], tiposVentana);
  EXPECT_EQ(obtenido["Blind"], persianas);
  // Installations of the kinds written so far, by the class that writes them.
  std::map<std::string, std::size_t> instalaciones;
  for (const auto& i : p.inversos("instalaciones"))
    for (const modelosBase::Clase* c : i->claseModelo().linearizacion())
      for (const auto& [clase, tag] : {std::pair{"Ventilador", "VentilationFan"}, std::pair{"Bomba", "Pump"},
                                       std::pair{"Iluminacion", "LightingSystem"}, std::pair{"AirePrimario", "AirPrimaryEquipment"}})
        if (c->nombre() == clase) ++instalaciones[tag];
  static const std::set<std::string> generadoresEscritos{"CalderaConocida", "CalderaEstimadaPorCurva", "BombaDeCalorConocida",
                                                         "BombaDeCalorEstimadaPorCurva"};
  for (const auto& i : p.inversos("instalaciones")) instalaciones["HydronicLoopEquipment"] += generadoresEscritos.contains(i->nombreClase());
  for (const char* tag : {"VentilationFan", "Pump", "LightingSystem", "AirPrimaryEquipment", "HydronicLoopEquipment"})
    EXPECT_EQ(obtenido[tag], instalaciones[tag]) << tag;
  EXPECT_EQ(obtenido["CustomerData"], 1u);
  // The rated building fills every part of the results.
  const xml::Elemento resultados = epc.hijos().at(3);
  ASSERT_EQ(resultados.hijos().size(), 5u);
  const xml::Elemento nota = resultados.hijos().at(4).hijos().at(0).hijos().at(0);
  EXPECT_EQ(nota.tag(), "Cal");
  EXPECT_TRUE(nota.texto() && nota.texto()->size() == 1) << nota.texto().value_or("");
  EXPECT_EQ(et.imagenes().size(), imagenesEsperadas);
}

TEST_F(MuestrasQuil, Vivienda) {
  const auto p = proyectoDeMuestra(tesk::muestra::registrosViviendaD3());
  // The north façade is defined by layers.
  ASSERT_FALSE(p->inversos<SistemaConstructivo>("sistemasConstructivos").empty());
  ASSERT_FALSE(p->inversos("huecos").empty());
  comprobarMuestra(*p, 2);
}

TEST_F(MuestrasQuil, Oficina) {
  const auto p = proyectoDeMuestra(tesk::muestra::registrosOficinaB4());
  // Fans, pumps, lighting and primary air are among its installations.
  ASSERT_GE(p->inversos("instalaciones").size(), 12u);
  comprobarMuestra(*p, 0);
}

}  // namespace
}  // namespace interfazTesk
