/*
 * Builds the tables that translate the host's Spanish terms to and from the English terms of the
 * exchange documents, and orientations to and from azimuths. One builder fills a plain struct: the
 * forward maps are written out entry by entry, and a reverse map is derived from its forward map
 * where the values allow it. Where several host terms share one English term, the reverse map is
 * written by hand or left out. The accessor keeps the single finished instance, and its callers
 * share it by constant reference.
 */
#include "librerias/interfazTesk_v23441/models/tablasConversion.h"

#include <string>
#include <utility>

#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"

namespace interfazTesk {

using comun::Diccionario;
using comun::Valor;

namespace {

// English texts are byte texts (all ASCII).
Valor en(const char* texto) { return Valor::bytes(texto); }

// The exact inverse of a map whose values are all different.
Diccionario inverso(const Diccionario& d) {
  Diccionario r;
  for (const auto& [clave, valor] : d) {
    // A repeated value would give one key two readings, so the build stops. If two activities were
    // both translated as "Others", the second one would end here.
    if (r.contiene(valor)) throw comun::ErrorComplemento("Valor repetido en una tabla de conversión: " + comun::valorMostrado(valor));
    r.asignar(valor, clave);
  }
  return r;
}

TablasConversion construir() {
  TablasConversion t;

  t.diccionarioConversionCombustibleAGbgxml = {
      {Valor("Gas Natural"), en("NaturalGas")},   {Valor("Gasóleo-C"), en("Diesel")},
      {Valor("Electricidad"), en("Electricity")}, {Valor("GLP"), en("Propane")},
      {Valor("Carbón"), en("FuelOil1")},          {Valor("Biocarburante"), en("Biogas")},
      {Valor("Biomasa/Renovable"), en("Biogas")}, {Valor("BiomasaDens"), en("Biogas")},
  };
  // Not the inverse of the map above: "Biogas" stands for three host fuels and the document does not
  // say which, so it reads as one of them, pellets, as files written before expect.
  t.diccionarioConversionCombustibleATesk = {
      {en("NaturalGas"), Valor("Gas Natural")}, {en("Diesel"), Valor("Gasóleo-C")},
      {en("Electricity"), Valor("Electricidad")}, {en("Propane"), Valor("GLP")},
      {en("FuelOil1"), Valor("Carbón")},          {en("Biogas"), Valor("BiomasaDens")},
  };

  // Whole degrees clockwise from north in steps of 45, stored as integers: "SO" is 225, and 225
  // reads back as "SO".
  t.diccAzimuth = {
      {Valor("Norte"), Valor(0)}, {Valor("NE"), Valor(45)},  {Valor("Este"), Valor(90)},
      {Valor("SE"), Valor(135)},  {Valor("Sur"), Valor(180)}, {Valor("SO"), Valor(225)},
      {Valor("Oeste"), Valor(270)}, {Valor("NO"), Valor(315)},
  };
  // Derived only after diccAzimuth is filled; inverting an empty map would give an empty map
  // without any error.
  t.diccOrientacion = inverso(t.diccAzimuth);

  // This map has no reverse table: two of its types share "Unknown", so inverso would throw on it.
  t.diccionarioConversionTipoEdificio = {
      {Valor("Unifamiliar"), en("SingleFamily")}, {Valor("Bloque de Viviendas"), en("MultiFamily")},
      {Valor("Vivienda Individual"), en("Unknown")}, {Valor("Edificio completo"), en("Office")},
      {Valor("Local"), en("Unknown")},
  };

  t.diccionarioConversionActividadAGbxml = {
      {Valor("Administrativo en general"), en("General Administration")},
      {Valor("Salas de diagnóstico"), en("Diagnostic Rooms")},
      {Valor("Pabellones de exposición o ferias"), en("Exhibition or Fair Pavilions")},
      {Valor("Aulas y laboratorios"), en("Classrooms and Laboratories")},
      {Valor("Habitaciones de hospital"), en("Hospital Rooms")},
      {Valor("Zonas comunes"), en("Common Areas")},
      {Valor("Almacenes, archivos, salas técnicas y cocinas"),
       en("Warehouses, Archives, Technical Rooms, and Kitchens")},
      {Valor("Espacios deportivos"), en("Sports Spaces")},
      {Valor("Otros"), en("Others")},
  };
  // Derived, so a new activity is added once, above. Its English text must differ from the others
  // or the build throws.
  t.diccionarioConversionActividadATesk = inverso(t.diccionarioConversionActividadAGbxml);

  t.diccionarioConversionTipoLamaparaAGbxml = {
      {Valor("Incandescentes halógenas"), en("Incandescent halogen")},
      {Valor("Fluorescencia lineal de 26 mm"), en("26mm linear fluorescence")},
      {Valor("Fluorescencia lineal de 16 mm"), en("16mm linear fluorescence")},
      {Valor("Fluorescencia compacta"), en("compact fluorescence")},
      {Valor("Sodio Blanco"), en("White Sodium")},
      {Valor("Vapor de Mercurio"), en("Mercury Vapor")},
      {Valor("Halogenuros metálicos"), en("metal halides")},
      {Valor("Inducción"), en("induction ")},  // the trailing blank is what peers read and write
      {Valor("LED"), en("LED")},
  };
  // Each English text reads back without trailing blanks and, where the writer leaves one, with it.
  for (const auto& [tesk, ingles] : t.diccionarioConversionTipoLamaparaAGbxml) {
    const std::string& escrito = ingles.bytesCrudos();
    // For "induction " the last non-blank is at index 8, so the first 9 characters are kept and
    // the blank goes. "LED" comes out unchanged.
    const std::string sinBlancos = escrito.substr(0, escrito.find_last_not_of(' ') + 1);
    // This loop does not look for repeats as inverso does, so the English lamp texts must stay
    // different even without their trailing blanks.
    t.diccionarioConversionTipoLamaparaATesk.asignar(Valor::bytes(sinBlancos), tesk);
    if (sinBlancos != escrito) t.diccionarioConversionTipoLamaparaATesk.asignar(ingles, tesk);
  }

  // Keys and labels are both Unicode texts here; en() is not used because the labels are Spanish.
  t.diccionarioTipoEquipo = {
      {Valor("ACS"), Valor("Equipo ACS")},
      {Valor("calefaccion"), Valor("Equipo sólo calefacción")},
      {Valor("refrigeracion"), Valor("Equipo sólo refrigeración")},
      {Valor("mixto2"), Valor("Equipo mixto de calefacción y ACS")},
      {Valor("climatizacion"), Valor("Equipo de calefacción y refrigeración")},
      {Valor("mixto3"), Valor("Equipo mixto de calefacción, refrigeración y ACS")},
      {Valor("iluminacion"), Valor("Equipos de iluminación")},
      {Valor("ventilacion"), Valor("Equipos de aire primario")},
      {Valor("ventiladores"), Valor("Ventiladores")},
      {Valor("bombas"), Valor("Equipos de bombeo")},
  };
  return t;
}

}  // namespace

const TablasConversion& tablasConversion() {
  // The language runs this initialisation once, even with several threads calling. If construir
  // throws, the next call tries again.
  static const TablasConversion tablas = construir();
  return tablas;
}

}  // namespace interfazTesk
