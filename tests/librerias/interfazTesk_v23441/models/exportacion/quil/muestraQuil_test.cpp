// The two sample projects exported: every element of the model the document carries, by kind.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "entornoQuil.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"
#include "librerias/interfazTesk_v23441/models/envolvente/SistemaConstructivo.h"
#include "librerias/interfazTesk_v23441/models/huecos/PatronSombra.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "tesk/muestra/oficinaB4.h"
#include "tesk/muestra/viviendaD3.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using MuestrasQuil = pruebas::EntornoQuil;

// Whether an opaque element of this class and data has a "Construction" element.
bool escribeConstruccion(const Cerramiento& c) {
  // A known exterior façade counts only when both its known U and its known mass per square metre
  // are set; with either one empty no construction is expected.
  const std::string clase = c.nombreClase();
  if (clase == "FachadaExteriorConocida")
    return !c.valor("uConocida").esNada() && !c.valor("masaM2Conocida").esNada();
  // The limit is strict: a depth of 0.5 gives no construction, 0.51 does. The number check comes
  // first, so an empty depth answers false without being read as a number.
  if (clase == "SueloTerrenoDefecto") return c.valor("profundidad").esNumero() && c.valor("profundidad").numero() > 0.5;
  // A class missing from this set is taken to write a construction, so a new class that writes
  // none must be added here or the id comparison in comprobarMuestra fails.
  static const std::set<std::string> sinConstruccion{
      "FachadaExteriorDefecto", "CubiertaExteriorDefecto", "SueloExteriorDefecto", "ParticionInteriorVerticalDefecto",
      "ParticionInteriorVerticalConocida", "FachadaTerrenoDefecto", "FachadaTerrenoConocida", "CubiertaTerrenoDefecto",
      "CubiertaTerrenoConocida", "SueloExteriorConocida", "SueloTerrenoConocido", "Medianera",
      "ParticionHorizontalInferiorDefecto"};
  return !sinConstruccion.contains(clase);
}

// Exports the project, reads the text back and compares counts of written elements with counts
// taken from the model's own relations, so the samples can change without editing numbers here.
// Only the image count comes from the caller.
void comprobarMuestra(const modelosBase::Model& p, std::size_t imagenesEsperadas) {
  xml::Documento d = quil::getRootXML();
  quil::EtQuil et;
  quil::exportarAXML(p, d.raiz(), et);
  // A second export of the same project gives the same bytes.
  xml::Documento otra = quil::getRootXML();
  // A fresh context keeps whatever the first export gathered, such as its images, from influencing
  // the second one.
  quil::EtQuil otroEt;
  quil::exportarAXML(p, otra.raiz(), otroEt);
  EXPECT_EQ(otra.serializar(), d.serializar());
  // The checks run on the reparsed text, so they cover what a reader of the document gets and not
  // just the tree in memory.
  const xml::Documento leido = xml::Documento::leer(d.serializar());
  // Sections are reached by position, not by tag: the third child of the root, then its third
  // child. Reordering the sections in the exporter means changing these indexes and the one for
  // the results.
  const xml::Elemento epc = leido.raiz().hijos().at(2);
  const xml::Elemento tesk = epc.hijos().at(2);

  // Indexing a tag that was not written yields zero, so the comparisons below also work for kinds
  // the project lacks.
  std::map<std::string, std::size_t> obtenido;
  std::multiset<std::string> construcciones;
  std::size_t poligonos = 0;
  for (const xml::Elemento& e : tesk.hijos()) {
    ++obtenido[e.tag()];
    if (e.tag() == "Construction") construcciones.insert(*e.atributo("id"));
    if (e.tag() == "ShadowPattern")
      for (const xml::Elemento& h : e.hijos()) poligonos += h.tag() == "ShadowPolygon";
  }

  // A multiset keeps repeats, so a construction written twice fails too. Ids join class name and
  // object id: an element of class SueloTerrenoDefecto with id 7 is expected as
  // "SueloTerrenoDefecto_7".
  std::multiset<std::string> esperadas;
  for (const auto& c : p.inversos<Cerramiento>("cerramientos"))
    if (escribeConstruccion(*c)) esperadas.insert(c->nombreClase() + "_" + std::to_string(c->id()));
  // Materials are summed system by system without removing repeats, so one listed by two systems
  // is expected twice.
  std::size_t materiales = 0, poligonosModelo = 0;
  for (const auto& s : p.inversos<SistemaConstructivo>("sistemasConstructivos")) materiales += s->materiales().size();
  for (const auto& patron : p.inversos<PatronSombra>("patronesSombra"))
    poligonosModelo += patron->inversos("poligonosSombra").size();

  EXPECT_EQ(construcciones, esperadas);
  // Two empty sets would compare equal, so this makes sure the sample really exercises
  // constructions.
  EXPECT_FALSE(esperadas.empty());
  EXPECT_EQ(obtenido["ThermalBridge"], p.inversos("puentesTermicos").size());
  EXPECT_EQ(obtenido["ShadowPattern"], p.inversos("patronesSombra").size());
  EXPECT_EQ(poligonos, poligonosModelo);
  EXPECT_EQ(obtenido["Material"], materiales);
  const auto huecos = p.inversos("huecos");
  std::size_t tiposVentana = 0;
  // Shading devices by kind, as the "calculationType" of their "Blind".
  std::map<std::string, std::size_t> persianas, persianasEscritas;
  for (const auto& h : huecos) {
    // The comparison is on the exact class name; other kinds of opening still need an Opening and
    // a Frame, but no WindowType.
    tiposVentana += h->nombreClase() == "HuecoEstimado" || h->nombreClase() == "PuertaEstimada";
    // Each device relation adds 0 or 1, so an opening with both an overhang and an awning counts
    // under two types. Adding 0 still creates the key, which keeps all four types in the
    // comparison below.
    for (const auto& [d, tipo] : {std::pair{"voladizo", "DA1Table12Overhang"}, std::pair{"lamasHorizontales", "DA1Table14HorizontalBlinds"},
                                  std::pair{"lamasVerticales", "DA1Table14VerticalBlinds"}, std::pair{"toldo", "DA1Table15Awning"}})
      persianas[tipo] += h->inversoUnico(d) != nullptr;
  }
  for (const xml::Elemento& e : tesk.hijos())
    if (e.tag() == "Blind") ++persianasEscritas[e.atributo("calculationType").value_or("")];
  EXPECT_EQ(obtenido["Opening"], huecos.size());
  EXPECT_EQ(obtenido["Frame"], huecos.size());
  EXPECT_EQ(obtenido["WindowType"], tiposVentana);
  std::size_t totalPersianas = 0;
  for (const auto& [tipo, n] : persianas) {
    EXPECT_EQ(persianasEscritas[tipo], n) << tipo;
    totalPersianas += n;
  }
  // The loop looks only at the four expected types; the total catches a Blind written with another
  // calculationType or with none.
  EXPECT_EQ(obtenido["Blind"], totalPersianas);
  // Installations by the class that writes them; generators by the id form of their writer.
  static const std::vector<std::pair<std::string, std::string>> escritores{
      {"Ventilador", "VentilationFan"}, {"Bomba", "Pump"}, {"Iluminacion", "LightingSystem"},
      {"AirePrimario", "AirPrimaryEquipment"}, {"CalderaEstimada", "ApproximatedBoilerEquipment_"},
      {"CalderaConocida", "KnownBoilerEquipment_"}, {"CalderaEstimadaPorCurva", "curva"},
      {"EfectoJouleEstimada", "JouleDHWEquiment_"}, {"BombaDeCalorEstimada", "HydronicLoopEquiment_"},
      {"BombaDeCalorConocida", "HydronicLoopEquiment_"}, {"BombaDeCalorEstimadaPorCurva", "HydronicLoopEquiment_"}};
  std::map<std::string, std::size_t> instalaciones, escritas;
  // The first class in the linearization that has an entry decides the form, and the break keeps
  // an installation from being counted again through a base class. Installations with no entry at
  // all are left out.
  for (const auto& i : p.inversos("instalaciones"))
    for (const modelosBase::Clase* c : i->claseModelo().linearizacion()) {
      const auto e = std::find_if(escritores.begin(), escritores.end(), [&](const auto& par) { return par.first == c->nombre(); });
      if (e == escritores.end()) continue;
      ++instalaciones[e->second];
      break;
    }
  for (const xml::Elemento& e : tesk.hijos()) {
    if (e.tag() != "HydronicLoopEquipment") {
      ++escritas[e.tag()];
      continue;
    }
    const std::string id = e.atributo("id").value_or("");
    // Generators share one tag, so the id prefix tells them apart: "KnownBoilerEquipment_12"
    // counts as "KnownBoilerEquipment_", and an id with none of the four prefixes counts as
    // "curva". No prefix begins another, so their order is irrelevant.
    std::string forma = "curva";
    for (const char* prefijo : {"ApproximatedBoilerEquipment_", "KnownBoilerEquipment_", "JouleDHWEquiment_", "HydronicLoopEquiment_"})
      if (id.starts_with(prefijo)) forma = prefijo;
    ++escritas[forma];
  }
  // The three heat pump classes share a form, so their counts are added together and that total is
  // compared once per entry.
  for (const auto& [_, forma] : escritores) EXPECT_EQ(escritas[forma], instalaciones[forma]) << forma;
  EXPECT_EQ(obtenido["CustomerData"], 1u);
  // The rated building fills every part of the results.
  const xml::Elemento resultados = epc.hijos().at(3);
  // An assertion rather than an expectation, because the next line reads the fifth part.
  ASSERT_EQ(resultados.hijos().size(), 5u);
  const xml::Elemento nota = resultados.hijos().at(4).hijos().at(0).hijos().at(0);
  EXPECT_EQ(nota.tag(), "Cal");
  // The grade must be exactly one byte long; a missing text fails here and prints as empty.
  EXPECT_TRUE(nota.texto() && nota.texto()->size() == 1) << nota.texto().value_or("");
  EXPECT_EQ(et.imagenes().size(), imagenesEsperadas);
}

TEST_F(MuestrasQuil, Vivienda) {
  const auto proyecto = pruebas::proyectoDeRegistros(tesk::muestra::registrosViviendaD3());
  const modelosBase::Model& p = comoModelo(*proyecto);
  // The north façade is defined by layers.
  ASSERT_FALSE(p.inversos<SistemaConstructivo>("sistemasConstructivos").empty());
  // Without layered systems or openings, many of the counts would just compare zero with zero.
  ASSERT_FALSE(p.inversos("huecos").empty());
  comprobarMuestra(p, 2);
}

TEST_F(MuestrasQuil, Oficina) {
  const auto proyecto = pruebas::proyectoDeRegistros(tesk::muestra::registrosOficinaB4());
  const modelosBase::Model& p = comoModelo(*proyecto);
  // Fans, pumps, lighting and primary air are among its installations.
  ASSERT_GE(p.inversos("instalaciones").size(), 12u);
  // This sample is expected to gather no images, against two for the dwelling.
  comprobarMuestra(p, 0);
}

}  // namespace
}  // namespace interfazTesk
