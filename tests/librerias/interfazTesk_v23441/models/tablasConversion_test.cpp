/*
 * Checks the dictionaries that turn host texts into gbXML texts and back, plus a table of
 * equipment names. The tests reach them through tablasConversion() and change nothing in them, so
 * their order does not matter. Together they pin entry order and counts, the kind of text on
 * either side, the round trip of a host text, the entries where that trip loses information, the
 * integer azimuths, and that what is read back is a choice the host offers.
 */
#include "librerias/interfazTesk_v23441/models/tablasConversion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tesk/Calculos/listadosWeb.h"

namespace interfazTesk {
namespace {

using comun::Diccionario;
using comun::Valor;

// Keys in iteration order, bytes taken raw and the rest through str(), so one vector comparison
// checks content and order together. The kind of key is lost here and has to be checked apart.
std::vector<std::string> claves(const Diccionario& d) {
  std::vector<std::string> r;
  for (const auto& [k, v] : d) r.push_back(k.esBytes() ? k.bytesCrudos() : k.str());
  return r;
}

TEST(TablasConversion, EntradasEnOrdenConTextosDelHostUnicodeYTextosInglesesEnBytes) {
  const TablasConversion& t = tablasConversion();
  const struct {
    const char* nombre;
    const Diccionario& tabla;
    std::size_t entradas;
    bool clavesDelHost, valoresDelHost;
  } casos[] = {
      {"combustible a gbXML", t.diccionarioConversionCombustibleAGbgxml, 8, true, false},
      {"combustible a Tesk", t.diccionarioConversionCombustibleATesk, 6, false, true},
      {"tipo de edificio", t.diccionarioConversionTipoEdificio, 5, true, false},
      {"actividad a gbXML", t.diccionarioConversionActividadAGbxml, 9, true, false},
      {"actividad a Tesk", t.diccionarioConversionActividadATesk, 9, false, true},
      {"lámpara a gbXML", t.diccionarioConversionTipoLamaparaAGbxml, 9, true, false},
      {"lámpara a Tesk", t.diccionarioConversionTipoLamaparaATesk, 10, false, true},
      {"tipo de equipo", t.diccionarioTipoEquipo, 10, true, true},
  };
  // Both predicates are asked of each side, so a value that is neither Unicode nor bytes fails;
  // the azimuth tables, which hold integers, could not pass here. The counts of a pair need not
  // match: eight fuels are written but three share one text, leaving six to read, while nine lamps
  // become ten because induction is read in two spellings.
  for (const auto& c : casos) {
    EXPECT_EQ(c.tabla.tamano(), c.entradas) << c.nombre;
    for (const auto& [k, v] : c.tabla) {
      EXPECT_EQ(k.esTexto(), c.clavesDelHost) << c.nombre << " " << k.repr();
      EXPECT_EQ(k.esBytes(), !c.clavesDelHost) << c.nombre << " " << k.repr();
      EXPECT_EQ(v.esTexto(), c.valoresDelHost) << c.nombre << " " << v.repr();
      EXPECT_EQ(v.esBytes(), !c.valoresDelHost) << c.nombre << " " << v.repr();
    }
  }
  EXPECT_EQ(claves(t.diccionarioConversionCombustibleAGbgxml),
            (std::vector<std::string>{"Gas Natural", "Gasóleo-C", "Electricidad", "GLP", "Carbón", "Biocarburante",
                                      "Biomasa/Renovable", "BiomasaDens"}));
  EXPECT_EQ(claves(t.diccionarioConversionTipoLamaparaATesk),
            (std::vector<std::string>{"Incandescent halogen", "26mm linear fluorescence", "16mm linear fluorescence",
                                      "compact fluorescence", "White Sodium", "Mercury Vapor", "metal halides",
                                      "induction", "induction ", "LED"}));
  EXPECT_EQ(claves(t.diccionarioTipoEquipo),
            (std::vector<std::string>{"ACS", "calefaccion", "refrigeracion", "mixto2", "climatizacion", "mixto3",
                                      "iluminacion", "ventilacion", "ventiladores", "bombas"}));
  EXPECT_FALSE(t.diccionarioTipoEquipo.contiene(Valor("torresRefrigeracion")));
  EXPECT_EQ(t.diccionarioTipoEquipo.en(Valor("mixto2")), Valor("Equipo mixto de calefacción y ACS"));
}

// Host text → English → host text, for every entry of each written table.
TEST(TablasConversion, IdaYVueltaDeCadaTextoDelHost) {
  const TablasConversion& t = tablasConversion();
  const struct {
    const char* nombre;
    const Diccionario& ida;
    const Diccionario& vuelta;
  } casos[] = {
      {"combustibles", t.diccionarioConversionCombustibleAGbgxml, t.diccionarioConversionCombustibleATesk},
      {"orientaciones", t.diccAzimuth, t.diccOrientacion},
      {"actividades", t.diccionarioConversionActividadAGbxml, t.diccionarioConversionActividadATesk},
      {"lámparas", t.diccionarioConversionTipoLamaparaAGbxml, t.diccionarioConversionTipoLamaparaATesk},
  };
  // The biofuels share one gbXML text: reading it back cannot tell them apart.
  const Diccionario perdidas{{Valor("Biocarburante"), Valor("BiomasaDens")},
                             {Valor("Biomasa/Renovable"), Valor("BiomasaDens")}};
  // Worked case: "Biomasa/Renovable" is written "Biogas", which reads back as "BiomasaDens", and
  // perdidas gives that as the expected text. "BiomasaDens" needs no entry there because it
  // returns to itself.
  for (const auto& c : casos) {
    for (const auto& [tesk, escrito] : c.ida) {
      // buscar gives null for an absent key, so the assertion must come before the dereference.
      const Valor* leido = c.vuelta.buscar(escrito);
      ASSERT_NE(leido, nullptr) << c.nombre << ": " << escrito.repr();
      // Null for a host text outside perdidas, and then the text itself is expected back.
      const Valor* esperado = perdidas.buscar(tesk);
      EXPECT_EQ(*leido, esperado ? *esperado : tesk) << c.nombre << ": " << tesk.repr();
    }
  }
}

TEST(TablasConversion, LosDefectosDeLasTablasEscritasSeLeenDeFormaExplicita) {
  const TablasConversion& t = tablasConversion();
  // Every biofuel is written "Biogas"; "Biogas" reads as pellets.
  for (const char* bio : {"Biocarburante", "Biomasa/Renovable", "BiomasaDens"})
    EXPECT_EQ(t.diccionarioConversionCombustibleAGbgxml.en(Valor(bio)), Valor::bytes("Biogas")) << bio;
  EXPECT_EQ(t.diccionarioConversionCombustibleATesk.en(Valor::bytes("Biogas")), Valor("BiomasaDens"));
  // Induction is still written with its trailing blank, and read with or without it.
  EXPECT_EQ(t.diccionarioConversionTipoLamaparaAGbxml.en(Valor("Inducción")), Valor::bytes("induction "));
  for (const char* leido : {"induction", "induction "})
    EXPECT_EQ(t.diccionarioConversionTipoLamaparaATesk.en(Valor::bytes(leido)), Valor("Inducción")) << leido;
  // Two building types share "Unknown"; there is no reverse table.
  EXPECT_EQ(t.diccionarioConversionTipoEdificio.en(Valor("Vivienda Individual")), Valor::bytes("Unknown"));
  EXPECT_EQ(t.diccionarioConversionTipoEdificio.en(Valor("Local")), Valor::bytes("Unknown"));
}

TEST(TablasConversion, AzimutesEnterosQueSeBuscanComoEnElHost) {
  const TablasConversion& t = tablasConversion();
  EXPECT_EQ(t.diccAzimuth.en(Valor("SO")), Valor(225));
  // Equality takes 225 and 225.0 as the same, so the integer type needs its own check.
  EXPECT_TRUE(t.diccAzimuth.en(Valor("SO")).esEntero());
  EXPECT_EQ(t.diccOrientacion.en(Valor(90.0)), Valor("Este"));  // 90.0 == 90
  // 360 is absent rather than reduced to 0, and a text is not matched with the number it spells.
  EXPECT_EQ(t.diccOrientacion.buscar(Valor(360)), nullptr);
  EXPECT_EQ(t.diccOrientacion.buscar(Valor("90")), nullptr);
}

// The host texts the tables read back are choices of the host's own lists.
TEST(TablasConversion, LoLeidoEstaEntreLasOpcionesDelHost) {
  const TablasConversion& t = tablasConversion();
  // A dictionary used as a set: the first column of each host row becomes a key, and the stored
  // true is never read.
  const auto opciones = [](const Valor& lista) {
    Diccionario d;
    for (const Valor& fila : lista.elementos()) d.asignar(fila[0], Valor(true));
    return d;
  };
  namespace web = tesk::Calculos::listadosWeb;
  // opcionesHost is held by value because opciones returns a new dictionary; a reference member
  // would suit only vuelta, whose table outlives the loop.
  const struct {
    const char* nombre;
    const Diccionario& vuelta;
    Diccionario opcionesHost;
  } casos[] = {
      {"combustibles", t.diccionarioConversionCombustibleATesk, opciones(web::listadoCombustibles())},
      {"actividades", t.diccionarioConversionActividadATesk, opciones(web::tablaZona1())},
      {"lámparas", t.diccionarioConversionTipoLamaparaATesk, opciones(web::listaTipoEquipo())},
  };
  // One direction only: a host choice that no table yields goes unnoticed.
  for (const auto& c : casos)
    for (const auto& [ingles, tesk] : c.vuelta)
      EXPECT_TRUE(c.opcionesHost.contiene(tesk)) << c.nombre << " " << tesk.repr();
}

}  // namespace
}  // namespace interfazTesk
