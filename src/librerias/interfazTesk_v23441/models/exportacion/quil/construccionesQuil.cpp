// The "Construction" element of each opaque element: a table per class of its calculation-type label,
// the condition under which it writes and its leaves.

#include <vector>

#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/models/exportacion/quil/escrituraQuil.h"

namespace interfazTesk::quil {

using comun::Valor;
using modelosBase::Model;

namespace {

// When a leaf gets its text ("given" and "true" are the field's truth value).
enum class Cuando {
  // The condition holds for every element, yet the leaf still gets no text when its path goes
  // through a relation without a target.
  Siempre,
  // Because the truth value decides, a field that is set to false counts as not given:
  // `tieneAislamiento` under this rule gets its text only when it is true.
  Dado,                   // the leaf's field is given
  Aislado,                // tieneAislamiento is true
  // For a path such as "sistemaConstructivoParticion.nombre" the relation itself is what must be
  // given, not the field behind it.
  AisladoYDado,           // tieneAislamiento is true and the leaf's field is given
  AisladoYTransmitancia,  // tieneAislamiento and UparticionConocidaDefinidaPorTransmitanciaTermica are true
  // Tests that the field exists, not what it holds, so a field that exists with an empty or false
  // value still passes. It serves leaves whose field some elements of the class lack.
  TieneCampo,             // the element has the leaf's field at all
};

// `Valor` passes the value through `valorDe` and `Texto` through `textoDe`; see the end of
// `escribe`.
enum class Forma { Valor, Texto };  // the value unchanged, or its text form

// One child element of the Construction. `cuando` and `forma` govern its text only: the element
// itself is created whenever its variant is written.
struct Hoja {
  const char* tag;
  const char* unidad;  // the `unit` attribute, or none
  // A field, "relation.field" (a missing target gives no text) or "@superficieAislada".
  const char* campo;
  // Checked by `textoDebido` before the value is read.
  Cuando cuando;
  Forma forma;
};

// One possible Construction for a class. Variants are tried in order and the first match ends the
// search, so one without a condition has to come last: whatever follows it would never be reached.
struct Variante {
  bool (*aplica)(const Model&);  // none: always
  const char* etiqueta;          // calculationType
  std::vector<Hoja> hojas;
};

// A class's writer: the first variant that applies is written; no variant writes nothing.
struct Construccion {
  // The key under which the writer is registered. An empty list of variants still registers a
  // writer for the class, one that adds nothing to the document.
  const char* clase;
  std::vector<Variante> variantes;
};

// "sistemaConstructivo.nombre" gives "sistemaConstructivo". Without a dot `find` returns npos and
// `substr` keeps the whole text.
std::string_view primerCampo(std::string_view campo) { return campo.substr(0, campo.find('.')); }

bool verdad(const Model& e, std::string_view nombre) { return campo(e, nombre).verdad(); }

// "Ambos", "La partición" or "El cerramiento": where the partition's insulation lies.
Valor superficieAislada(const Model& e) {
  // With both flags the result is "Ambos", with the partition's alone "La partición". Every other
  // case, neither flag included, gives "El cerramiento".
  const bool particion = verdad(e, "tieneAislamientoLaParticion");
  if (particion && verdad(e, "tieneAislamientoElCerramiento")) return Valor("Ambos");
  return Valor(particion ? "La partición" : "El cerramiento");
}

// Decides whether a leaf gets text, looking at the element alone and never past a relation. The
// computed "@superficieAislada" is no field, so its rows use `Aislado`, which does not consult the
// leaf's own field.
bool textoDebido(const Model& e, const Hoja& h) {
  const std::string_view propio = primerCampo(h.campo);
  switch (h.cuando) {
    case Cuando::Siempre: return true;
    case Cuando::Dado: return verdad(e, propio);
    case Cuando::Aislado: return verdad(e, "tieneAislamiento");
    case Cuando::AisladoYDado: return verdad(e, "tieneAislamiento") && verdad(e, propio);
    case Cuando::AisladoYTransmitancia:
      return verdad(e, "tieneAislamiento") && verdad(e, "UparticionConocidaDefinidaPorTransmitanciaTermica");
    case Cuando::TieneCampo: return e.buscarValor(propio).has_value();
  }
  return false;
}

// The leaf's value; none when it reads through a relation that has no target.
std::optional<Valor> leer(const Model& e, std::string_view ruta) {
  // Computed from two flags of the element, so it has to be caught before the path is treated as a
  // field name.
  if (ruta == "@superficieAislada") return superficieAislada(e);
  const auto punto = ruta.find('.');
  // The recursion ends at a path without a dot, which is read directly from the current object.
  if (punto == std::string_view::npos) return campo(e, ruta);
  const auto destino = campo(e, ruta.substr(0, punto)).objeto();
  if (!destino) return std::nullopt;
  // Follows one relation per call: "sistemaConstructivo.nombre" takes the object behind
  // `sistemaConstructivo`, then reads `nombre` from it. The cast assumes that whatever a relation
  // points to is a `Model`.
  return leer(static_cast<const Model&>(*destino), ruta.substr(punto + 1));
}

// Writes at most one Construction. When no variant applies, or the class has none, the parent is
// left untouched.
void escribe(const Construccion& c, const Model& e, const xml::Elemento& padre, EtQuil& et) {
  for (const Variante& v : c.variantes) {
    // The null test comes first because a variant without a condition has no function to call.
    if (v.aplica && !v.aplica(e)) continue;
    const xml::Elemento construccion = et.SubElement(
        padre, "Construction", {{"id", idEnDocumento(e)}, {"calculationType", v.etiqueta}});
    // Leaves are written in table order, so reordering a row's leaves reorders the document.
    for (const Hoja& h : v.hojas) {
      // The element is added, with its unit, before its text is decided. A buried wall without
      // insulation therefore still has its Thickness in "Meters", with no text from here.
      const xml::Elemento hoja =
          et.SubElement(construccion, h.tag, h.unidad ? xml::Atributos{{"unit", h.unidad}} : xml::Atributos{});
      ponerTextoDe(hoja, e, h.campo, [&]() -> std::optional<std::string> {
        // Has to precede the reading: under `TieneCampo` the element may lack the field
        // altogether, and `leer` is then not called for it.
        if (!textoDebido(e, h)) return std::nullopt;
        const std::optional<Valor> valor = leer(e, h.campo);
        // A relation without a target ends as a leaf without text, not as an error.
        if (!valor) return std::nullopt;
        return h.forma == Forma::Valor ? valorDe(*valor) : std::optional<std::string>(textoDe(*valor));
      });
    }
    // Stops at the first variant written, so a buried `SueloTerrenoEstimado` does not also get its
    // unconditional second variant.
    return;
  }
}

// The texts of the `unit` attribute, written as they stand; a leaf with nullptr in their place has
// no such attribute.
constexpr const char* kMetros = "Meters";
constexpr const char* kMetros2 = "SquareMeters";
constexpr const char* kMetros3 = "CubicMeters";
constexpr const char* kMasa = "KgPerSquareMeter";
constexpr const char* kResistencia = "SquareMeterKPerW";
constexpr const char* kTransmitancia = "WPerSquareMeterK";
constexpr Forma V = Forma::Valor;
constexpr Forma T = Forma::Texto;

// Both values must be set, although only the mass becomes a leaf. If either is absent,
// `FachadaExteriorConocida` writes no Construction at all.
bool conocidaCompleta(const Model& e) {
  return !campo(e, "uConocida").esNada() && !campo(e, "masaM2Conocida").esNada();
}

// A depth set, as a number, compared with 0.5 m.
bool masProfundoQueMedioMetro(const Model& e) {
  // `numero` is called only once the value is known to be a number; a depth that is missing or not
  // numeric counts as not deep. The limit is strict: at exactly 0.5 `SueloTerrenoDefecto` writes
  // nothing, at 0.6 it writes "SueloEnterradoEstimado".
  const Valor p = campo(e, "profundidad");
  return p.esNumero() && p.numero() > 0.5;
}
// Unlike the test above, this one includes the limit: at exactly 0.5 `SueloTerrenoEstimado` is
// written as "SueloEnterradoEstimado". At 0.4, or without a numeric depth, it falls through to
// "SueloConTerrenoEstimado".
bool enterrado(const Model& e) {
  const Valor p = campo(e, "profundidad");
  return p.esNumero() && p.numero() >= 0.5;
}

// Returns a reference to the one table, and the writers registered below keep references to its
// entries. Returning it by value would leave them dangling.
const std::vector<Construccion>& construcciones() {
  // Built on the first call and kept, unchanged, until the program ends. The label of a variant is
  // independent of its class name: `FachadaTerrenoEstimada` is written as
  // "FachadaEnterradaEstimada", so neither can be derived from the other. Field names are plain
  // texts looked up at run time, so a misspelt one still compiles.
  static const std::vector<Construccion> tabla{
      // Walls.
      {"FachadaExteriorDefecto", {}},
      {"FachadaExteriorConocida", {{conocidaCompleta, "CerramientoConocido", {{"Mass", kMasa, "masaM2Conocida", Cuando::Siempre, T}}}}},
      {"FachadaExteriorEstimada",
       {{nullptr,
         "FachadaExteriorEstimada",
         {{"ConstructionType", nullptr, "tipoFachada", Cuando::Siempre, V},
          {"WallComposition", nullptr, "composicionMuro", Cuando::Siempre, V},
          {"AirCavityType", nullptr, "tipoCamaraAire", Cuando::Siempre, T},
          {"InsulationIsPresent", nullptr, "tieneAislamiento", Cuando::Dado, T},
          {"InsulationPosition", nullptr, "posicionAislamiento", Cuando::Dado, T},
          {"InsulationType", nullptr, "tipoAislamiento", Cuando::Dado, T},
          {"Thickness", kMetros, "espesorAislamiento", Cuando::Dado, T},
          {"R-value", kResistencia, "resistenciaAislamiento", Cuando::Dado, T}}}}},
      // A buried wall has a position (a plain attribute) only when a document gave it one.
      {"FachadaTerrenoEstimada",
       {{nullptr,
         "FachadaEnterradaEstimada",
         {{"BurialDepth", nullptr, "profundidad", Cuando::Siempre, T},
          {"InsulationIsPresent", nullptr, "tieneAislamiento", Cuando::Aislado, T},
          {"InsulationPosition", nullptr, "posicionAislamiento", Cuando::AisladoYDado, T},
          {"InsulationType", nullptr, "tipoAislamiento", Cuando::Aislado, T},
          {"Thickness", kMetros, "espesorAislamiento", Cuando::Aislado, T},
          {"R-value", kResistencia, "resistenciaAislamiento", Cuando::Aislado, T}}}}},
      // Roofs.
      {"CubiertaExteriorDefecto", {}},
      {"CubiertaExteriorConocida",
       {{nullptr,
         "CubiertaExteriorDefecto",
         {{"ConstructionType", nullptr, "tipo", Cuando::Siempre, T},
          {"WallComposition", nullptr, "sistemaConstructivo.nombre", Cuando::Siempre, T}}}}},
      {"CubiertaExteriorEstimada",
       {{nullptr,
         "CubiertaExteriorEstimada",
         {{"ConstructionType", nullptr, "tipoCubierta", Cuando::Siempre, T},
          {"WallComposition", nullptr, "composicionMuro", Cuando::TieneCampo, T},
          {"SlabType", nullptr, "tipoForjado", Cuando::Siempre, T},
          {"AirCavityType", nullptr, "tipoCamaraAire", Cuando::TieneCampo, T},
          {"InsulationIsPresent", nullptr, "tieneAislamiento", Cuando::Siempre, T},
          {"InsulationType", nullptr, "tipoAislamiento", Cuando::Aislado, T},
          {"Thickness", kMetros, "espesorAislamiento", Cuando::Aislado, T},
          {"R-value", kResistencia, "resistenciaAislamiento", Cuando::Aislado, T}}}}},
      {"CubiertaTerrenoEstimada",
       {{nullptr,
         "CubiertaExteriorEstimada",
         {{"BurialDepth", nullptr, "espesorCapaProteccionTierra", Cuando::Siempre, T},
          {"InsulationIsPresent", nullptr, "tieneAislamiento", Cuando::Siempre, T},
          {"InsulationType", nullptr, "tipoAislamiento", Cuando::AisladoYDado, T},
          {"Thickness", kMetros, "espesorAislamiento", Cuando::AisladoYDado, T},
          {"R-value", kResistencia, "resistenciaAislamiento", Cuando::AisladoYDado, T}}}}},
      // Floors.
      {"SueloExteriorDefecto", {}},
      {"SueloExteriorEstimada",
       {{nullptr,
         "SueloExteriorEstimado",
         {{"SlabType", nullptr, "tipoForjado", Cuando::Siempre, T},
          {"SlabHollowBlockType", nullptr, "piezasDeEntrevigado", Cuando::Siempre, T},
          {"InsulationIsPresent", nullptr, "tieneAislamiento", Cuando::Siempre, T},
          {"InsulationType", nullptr, "tipoAislamiento", Cuando::Aislado, T},
          {"Thickness", kMetros, "espesorAislamiento", Cuando::Aislado, T},
          {"R-value", kResistencia, "resistenciaAislamiento", Cuando::Aislado, T}}}}},
      {"SueloTerrenoDefecto",
       {{masProfundoQueMedioMetro, "SueloEnterradoEstimado", {{"SlabDepth", nullptr, "profundidad", Cuando::Siempre, T}}}}},
      {"SueloTerrenoEstimado",
       {{enterrado,
         "SueloEnterradoEstimado",
         {{"SlabDepth", nullptr, "profundidad", Cuando::Siempre, T},
          {"Perimeter", kMetros, "perimetro", Cuando::Siempre, T},
          {"InsulationIsPresent", nullptr, "tieneAislamiento", Cuando::Siempre, T},
          {"HowDefineInsulationResistance", nullptr, "modoDefinirResistencia", Cuando::Aislado, T},
          {"Thickness", kMetros, "espesorAislamiento", Cuando::AisladoYDado, T},
          {"R-valueWithoutSurfaceResistances", kResistencia, "resistenciaForjado", Cuando::AisladoYDado, T}}},
        {nullptr,
         "SueloConTerrenoEstimado",
         {{"Perimeter", kMetros, "perimetro", Cuando::Siempre, T},
          {"InsulationIsPresent", nullptr, "tieneAislamiento", Cuando::Siempre, T},
          {"InsulationLocation", nullptr, "tipoInstalacionAislamiento", Cuando::Aislado, T},
          {"HowDefineInsulationResistance", nullptr, "modoDefinirResistencia", Cuando::Aislado, T},
          {"Thickness", kMetros, "espesorAislamiento", Cuando::AisladoYDado, T},
          {"R-value", kResistencia, "resistenciaAislamiento", Cuando::AisladoYDado, T}}}}},
      // Horizontal partitions.
      {"ParticionHorizontalSuperiorDefecto",
       {{nullptr,
         "ParticionInteriorHorizontalConNHSuperiorDefecto",
         {{"NonHabitableSpaceType", nullptr, "tipoEspacioNoHabitable", Cuando::Siempre, T}}}}},
      {"ParticionHorizontalSuperiorConocida",
       {{nullptr,
         "ParticionInteriorHorizontalConNHSuperiorConocida",
         {{"NonHabitableSpaceType", kMetros2, "tipoEspacioNoHabitable", Cuando::Siempre, T}}}}},
      {"ParticionHorizontalInferiorConocida",
       {{nullptr,
         "ParticionInteriorHorizontalConNHInferiorConocida",
         {{"NonHabitableSpaceType", kMetros2, "tipoEspacioNoHabitable", Cuando::Siempre, T}}}}},
      {"ParticionHorizontalInferiorEstimada",
       {{nullptr,
         "ParticionInteriorHorizontalConNHInferiorEstimada",
         {{"NonHabitableSpaceType", kMetros2, "tipoEspacioNoHabitable", Cuando::Siempre, T},
          {"Perimeter", kMetros, "perimetro", Cuando::Siempre, T},
          {"NonHabitableExteriorEnvelopeArea", kMetros2, "superficieCerramiento", Cuando::Dado, T},
          {"NonHabitableSpaceVentilationGrade", nullptr, "gradoVentilacion", Cuando::Dado, T},
          {"NonHabitableSpaceVolume", kMetros3, "volumenEspacioNoHabitable", Cuando::Dado, T},
          {"PartitionThermalTrasmitanceDefinition", nullptr, "modoDefinicionUparticion", Cuando::Siempre, T}}}}},
      {"ParticionHorizontalSuperiorEstimada",
       {{nullptr,
         "ParticionInteriorHorizontalConNHSuperiorEstimada",
         {{"NonHabitableSpaceType", nullptr, "tipoEspacioNoHabitable", Cuando::Siempre, T},
          {"NonHabitableExteriorEnvelopeArea", kMetros2, "superficieCerramiento", Cuando::Siempre, T},
          {"NonHabitableSpaceVentilationGrade", nullptr, "gradoVentilacion", Cuando::Siempre, T},
          {"InsulationIsPresent", nullptr, "tieneAislamiento", Cuando::Siempre, T},
          {"ThermalInsulatedSurface", nullptr, "@superficieAislada", Cuando::Aislado, T},
          {"HowDefineInsulationResistance", nullptr, "modoDefinicionUparticion", Cuando::AisladoYTransmitancia, T},
          {"PartitionThermalTrasmitanceDefinition", nullptr, "UparticionConocidaDefinidaPorTransmitanciaTermica",
           Cuando::AisladoYTransmitancia, T},
          {"PartitionU-value", kTransmitancia, "UParticionConocida", Cuando::AisladoYDado, T},
          {"PartitionConstruction", nullptr, "sistemaConstructivoParticion.nombre", Cuando::AisladoYDado, V}}}}},
      // Vertical partitions; the known one inherits the empty writer of ParticionInteriorConocida.
      {"ParticionInteriorConocida", {}},
      {"ParticionInteriorVerticalDefecto", {}},
      {"ParticionInteriorVerticalEstimada",
       {{nullptr,
         "ParticionInteriorVerticalEstimada",
         {{"NonHabitableExteriorEnvelopeArea", kMetros2, "superficieCerramiento", Cuando::Siempre, T},
          {"NonHabitableSpaceVentilationGrade", nullptr, "gradoVentilacion", Cuando::Siempre, T},
          {"InsulationIsPresent", nullptr, "tieneAislamiento", Cuando::Siempre, T},
          {"ThermalInsulatedSurface", nullptr, "@superficieAislada", Cuando::Aislado, T},
          {"HowDefineInsulationResistance", nullptr, "modoDefinicionUparticion", Cuando::Aislado, T},
          {"PartitionThermalTrasmitanceDefinition", nullptr, "UparticionConocidaDefinidaPorTransmitanciaTermica",
           Cuando::Aislado, T},
          {"PartitionU-value", kTransmitancia, "UParticionConocida", Cuando::AisladoYDado, T},
          {"PartitionConstruction", nullptr, "sistemaConstructivoParticion.nombre", Cuando::AisladoYDado, T}}}}},
  };
  return tabla;
}

}  // namespace

// Registers one writer per entry of the table, under its class name. Each lambda captures a
// reference to its entry and not a copy, which holds because the table is static and const, so its
// entries neither move nor die before the program ends. Supporting another class takes only a new
// entry in `construcciones`.
void anadirEscritoresConstrucciones(TablaEscritores& tabla) {
  for (const Construccion& c : construcciones())
    tabla.anadir(c.clase, [&c](const Model& e, const xml::Elemento& padre, EtQuil& et) { escribe(c, e, padre, et); });
}

}  // namespace interfazTesk::quil
