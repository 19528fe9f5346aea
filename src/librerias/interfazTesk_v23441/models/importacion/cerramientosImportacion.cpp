// The opaque elements: the family of each gbXML Surface, the class of its definition mode, and the
// importers that fill each class from its Surface, its gbXML Construction and its Quil twin.

#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <span>

#include "comun/formato.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/envolvente/SistemaConstructivo.h"
#include "librerias/interfazTesk_v23441/models/envolvente/cubiertas.h"
#include "librerias/interfazTesk_v23441/models/envolvente/fachadas.h"
#include "librerias/interfazTesk_v23441/models/envolvente/particiones.h"
#include "librerias/interfazTesk_v23441/models/envolvente/particionesHorizontales.h"
#include "librerias/interfazTesk_v23441/models/envolvente/suelos.h"
#include "librerias/interfazTesk_v23441/models/exportacion/gbxml/identificadoresGbXML.h"
#include "librerias/interfazTesk_v23441/models/exportacion/gbxml/perfilesGbXML.h"
#include "librerias/interfazTesk_v23441/models/importacion/capasImportacion.h"
#include "librerias/interfazTesk_v23441/models/importacion/importadores.h"
#include "librerias/interfazTesk_v23441/models/importacion/numerosImportacion.h"
#include "librerias/interfazTesk_v23441/models/importacion/pasosImportacion.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/models/tablasConversion.h"

namespace interfazTesk::importacion {

using comun::Valor;
using modelosBase::Model;

namespace {

using Fabrica = std::shared_ptr<Cerramiento> (*)();
// Gives the concrete classes one common pointer type so that a single map can hold them. The
// object is not recorded here; importarCerramientos does that.
template <class T>
std::shared_ptr<Cerramiento> fabrica() {
  return T::crear();
}

// The keys must match the names in kFamilias letter for letter, endings included
// (SueloTerrenoEstimado but SueloExteriorEstimada): importarCerramientos looks them up with at(),
// which throws std::out_of_range for a name that is not here.
const std::map<std::string_view, Fabrica>& fabricas() {
  static const std::map<std::string_view, Fabrica> t = {
      {"FachadaExteriorEstimada", fabrica<FachadaExteriorEstimada>},
      {"FachadaExteriorConocida", fabrica<FachadaExteriorConocida>},
      {"FachadaExteriorDefecto", fabrica<FachadaExteriorDefecto>},
      {"CubiertaExteriorEstimada", fabrica<CubiertaExteriorEstimada>},
      {"CubiertaExteriorConocida", fabrica<CubiertaExteriorConocida>},
      {"CubiertaExteriorDefecto", fabrica<CubiertaExteriorDefecto>},
      {"CubiertaTerrenoEstimada", fabrica<CubiertaTerrenoEstimada>},
      {"CubiertaTerrenoConocida", fabrica<CubiertaTerrenoConocida>},
      {"CubiertaTerrenoDefecto", fabrica<CubiertaTerrenoDefecto>},
      {"FachadaTerrenoEstimada", fabrica<FachadaTerrenoEstimada>},
      {"FachadaTerrenoConocida", fabrica<FachadaTerrenoConocida>},
      {"FachadaTerrenoDefecto", fabrica<FachadaTerrenoDefecto>},
      {"SueloExteriorEstimada", fabrica<SueloExteriorEstimada>},
      {"SueloExteriorConocida", fabrica<SueloExteriorConocida>},
      {"SueloExteriorDefecto", fabrica<SueloExteriorDefecto>},
      {"SueloTerrenoEstimado", fabrica<SueloTerrenoEstimado>},
      {"SueloTerrenoConocido", fabrica<SueloTerrenoConocido>},
      {"SueloTerrenoDefecto", fabrica<SueloTerrenoDefecto>},
      {"ParticionInteriorVerticalEstimada", fabrica<ParticionInteriorVerticalEstimada>},
      {"ParticionInteriorVerticalConocida", fabrica<ParticionInteriorVerticalConocida>},
      {"ParticionInteriorVerticalDefecto", fabrica<ParticionInteriorVerticalDefecto>},
      {"ParticionHorizontalSuperiorEstimada", fabrica<ParticionHorizontalSuperiorEstimada>},
      {"ParticionHorizontalSuperiorConocida", fabrica<ParticionHorizontalSuperiorConocida>},
      {"ParticionHorizontalSuperiorDefecto", fabrica<ParticionHorizontalSuperiorDefecto>},
      {"ParticionHorizontalInferiorEstimada", fabrica<ParticionHorizontalInferiorEstimada>},
      {"ParticionHorizontalInferiorConocida", fabrica<ParticionHorizontalInferiorConocida>},
      {"ParticionHorizontalInferiorDefecto", fabrica<ParticionHorizontalInferiorDefecto>},
  };
  return t;
}

bool contiene(std::string_view texto, std::string_view parte) { return texto.find(parte) != std::string_view::npos; }

// --- Shared surface steps ---

enum class Dimensiones { ConPresencia, SinPrueba, SiExiste };
// What to do about the area. CeroConLinea and CeroSinLinea store 0.0 when a side is missing or
// zero, the first with a line on the console; Defecto stores 0.0 with a line and a notice when a
// side is not a number; Producto multiplies without a test; Redondeada rounds to two decimals, or
// leaves the area alone.
enum class Area { CeroConLinea, CeroSinLinea, Defecto, Producto, Redondeada };

// The choices an importer hands to pasosComunes. By default the orientation and the layers are
// read; the known partition is the one that turns both off.
struct Variante {
  Dimensiones dimensiones;
  Area area;
  bool orientacion = true;
  bool capas = true;      // false: U only, when the construction has one
};

// Zero counts as missing, and the type is tested first so that numero() is not asked of a value
// that holds no number.
bool esNumeroNoNulo(const Valor& v) { return v.esNumero() && v.numero() != 0.0; }

// ConPresencia keeps the old value when there is no number to read, SinPrueba demands both the
// child and its number, and SiExiste skips a missing child but still demands a number from one
// that is there.
void leeDimension(Valor& campo, ContextoImportacion& c, const Elemento& geometria, const char* hijo, Dimensiones d) {
  const Lectura& l = c.lectura;
  switch (d) {
    case Dimensiones::ConPresencia:
      if (auto v = l.numeroPresente(geometria, hijo)) campo = *v;
      break;
    case Dimensiones::SinPrueba:
      campo = l.numero(l.hijoObligatorio(geometria, hijo), hijo);
      break;
    case Dimensiones::SiExiste:
      if (const Elemento e = l.hijo(geometria, hijo)) campo = l.numero(e, hijo);
      break;
  }
}

// Works from the sides m holds by now, so both dimensions must have been read before it is called.
void leeArea(Cerramiento& m, ContextoImportacion& c, const Elemento& superficie, Area a) {
  const bool ambos = m.longitud.esNumero() && m.altura.esNumero();
  const auto producto = [&] { return m.altura.numero() * m.longitud.numero(); };
  switch (a) {
    case Area::CeroConLinea:
    case Area::CeroSinLinea:
      // A length of 4.0 and a height of 2.5 give 10.0; a length of 4.0 with a height of zero, or
      // with none, gives 0.0.
      if (esNumeroNoNulo(m.longitud) && esNumeroNoNulo(m.altura)) {
        m.superficie = producto();
      } else {
        m.superficie = 0.0;
        if (a == Area::CeroConLinea)
          std::cout << "la superficie de " << m.nombre.str() << " es cero porque no hay ni longitud ni altura\n";
      }
      break;
    // Only the type of the sides is tested here, so a side of 0 counts as known: 4.0 by 0 gives
    // 0.0 through the product, with neither line nor notice.
    case Area::Defecto:
      // Without a side the area is unknown: 0.0, not an invented 1.0.
      if (ambos) {
        m.superficie = producto();
      } else {
        m.superficie = 0.0;
        std::cout << "la superficie de " << m.nombre.str() << " es cero porque no hay ni longitud ni altura\n";
        c.avisa(superficie, "sin longitud o altura: superficie 0.0");
      }
      break;
    // The importers that choose Producto also choose Dimensiones::SinPrueba, so by now both sides
    // are numbers or the import has already failed. Paired with another choice, this could
    // multiply a value that is not there.
    case Area::Producto:
      m.superficie = producto();
      break;
    case Area::Redondeada:
      // Sides of 3.333 and 2.5 make 8.3325, stored as 8.33. Otherwise the area is not touched,
      // which lets importaParticionConocida see that it is still unset and say so.
      if (esNumeroNoNulo(m.longitud) && esNumeroNoNulo(m.altura)) m.superficie = comun::formato::redondear(producto(), 2);
      break;
  }
}

// Maps the azimuth to an orientation through a table keyed by whole numbers. A surface without an
// azimuth keeps the orientation it has.
void leeOrientacion(Cerramiento& m, ContextoImportacion& c, const Elemento& geometria) {
  const Lectura& l = c.lectura;
  const Elemento azimuth = l.hijo(geometria, "g:Azimuth");
  // Past this test the azimuth has a text, which the lines below dereference.
  if (!l.hayNumero(azimuth, "g:Azimuth")) return;
  const auto texto = azimuth.texto();
  const auto grados = aEntero(*texto);
  // A text that gives no whole number and a whole number that is not in the table end alike: an
  // error that quotes the text.
  const Valor* orientacion = grados ? tablasConversion().diccOrientacion.buscar(Valor(*grados)) : nullptr;
  if (!orientacion) throw l.error(azimuth, comun::traducido("azimut fuera de la tabla de orientaciones"), {}, *texto);
  m.asignar("orientacion", *orientacion);
}

// The zone of the Space the surface names; a surface without one keeps its zone, and so does one
// naming an unknown Space (a notice).
void leeZona(Cerramiento& m, ContextoImportacion& c, const Elemento& superficie) {
  // Relies on an empty element answering atributo with nothing, so a missing g:AdjacentSpaceId
  // needs no test of its own.
  const auto ref = c.lectura.hijo(superficie, "g:AdjacentSpaceId").atributo("spaceIdRef");
  if (!ref) return;
  // zonaDeSpace gives no zone both for the temporary building Space and for an unknown id. The two
  // building names are compared again below so that just the unknown id raises a notice.
  if (auto zona = c.zonaDeSpace(*ref))
    m.zona = zona;
  else if (*ref != gbxml::ids::kNombreEdificioObjeto && *ref != gbxml::ids::kSpaceEdificioObjeto)
    c.avisa(superficie, "no hay zona para el Space «" + *ref + "»");
}

// Gives an empty element when no construction has the id and leaves the decision to pasosComunes,
// which throws for an element that may have layers and goes on without a U for a known partition.
Elemento construccionGbXML(ContextoImportacion& c, const Elemento& superficie) {
  return c.indice.primeroConId("g:Construction", c.lectura.atributoObligatorio(superficie, "constructionIdRef"));
}

// Throws when there is no twin, unlike construccionGbXML. The importers call it only when estaXML
// is true, that is, when the id was seen among the d:Construction elements.
Elemento construccionQuil(ContextoImportacion& c, const Elemento& superficie) {
  const std::string ref = c.lectura.atributoObligatorio(superficie, "constructionIdRef");
  if (const Elemento e = c.indice.primeroConId("d:Construction", ref)) return e;
  throw c.lectura.error(superficie, comun::traducido("no hay d:Construction con ese id"), "@constructionIdRef", ref);
}

// Stores a value under a name the class declares, as a field or as a plain attribute (the values an
// element keeps without a field of its class); a value under a name the class does not declare is a
// notice (no value loses nothing).
void guarda(Cerramiento& m, ContextoImportacion& c, const Elemento& elemento, const char* campo, const char* hijo,
            const Valor& valor) {
  if (declara(m, campo))
    m.asignar(campo, valor);
  else if (!valor.esNada())
    c.avisa(elemento, "la clase " + m.nombreClase() + " no guarda " + hijo);
}

// Steps 1 to 7: project, name, dimensions, area, orientation, zone, layers or known U.
void pasosComunes(Cerramiento& m, ContextoImportacion& c, const Elemento& superficie, const Variante& v) {
  // The order counts in two places: the area needs both dimensions, and the layers or the U come
  // last because those branches return early.
  const Lectura& l = c.lectura;
  enlazar(m.proyecto, c.proyecto);
  // The child must be there, but one without text gives an empty name and not a failure.
  m.nombre = l.hijoObligatorio(superficie, "g:Name").texto().value_or("");
  const Elemento geometria = l.hijoObligatorio(superficie, "g:RectangularGeometry");
  leeDimension(m.longitud, c, geometria, "g:Width", v.dimensiones);
  leeDimension(m.altura, c, geometria, "g:Height", v.dimensiones);
  leeArea(m, c, superficie, v.area);
  if (v.orientacion) leeOrientacion(m, c, geometria);
  leeZona(m, c, superficie);
  const Elemento construccion = construccionGbXML(c, superficie);
  // Layers are not looked at on this path. If the construction or its U is missing, uConocida
  // stays as it was and the importer checks it afterwards.
  if (!v.capas) {
    if (construccion)
      if (auto u = l.numeroPresente(construccion, "g:U-value"))
        guarda(m, c, construccion, "uConocida", "g:U-value", *u);
    return;
  }
  if (!construccion) throw l.error(superficie, comun::traducido("no hay g:Construction con ese id"), "@constructionIdRef");
  // One g:LayerId is enough for the element to be defined by layers, and g:U-value is then not
  // read at all.
  if (l.hijo(construccion, "g:LayerId")) {
    m.definidoPorCapas = true;
    guarda(m, c, construccion, "sistemaConstructivo", "g:LayerId", Valor(importarCapas(c, construccion)));
    return;
  }
  // No layers from here on. A default element leaves before g:U-value is demanded, so its
  // construction may lack that child.
  m.definidoPorCapas = false;
  if (v.area == Area::Defecto) return;  // default elements take their U from the tables
  // The child is required but may be empty, in which case no U is stored.
  if (auto u = l.numeroSiHay(l.hijoObligatorio(construccion, "g:U-value"), "g:U-value"))
    guarda(m, c, construccion, "uConocida", "g:U-value", *u);
}

// --- The Quil construction's own children, as data ---

// How a row's value is made from its child's text.
enum class Forma {
  Texto,                // the text (no value without one)
  Numero,               // the text as a number; no text fails
  Verdad,               // "True" is true, any other text (or none) false
  LadoAislado,          // which side of an estimated partition is insulated
  LadoAisladoConocida,  // the same on a known partition, which reads the texts otherwise
  Espesor,              // the insulation's thickness, which also says it is defined by thickness
};
// The tests a row makes before it stores, left to right; the first that fails gives the fallback. A
// row without Hallado reads its child's text directly: the child must be there.
enum Prueba : unsigned { Hallado = 1, ConTexto = 2, NoSalto = 4 };
// The three tests together, 1 | 2 | 4 = 7: the child exists, it has a text, and that text is not a
// lone line break.
constexpr unsigned kPresencia = Hallado | ConTexto | NoSalto;

// One row of a reading table: take hijo from the Quil construction, convert it as forma says and
// store it under campo. A row without a fallback stores nothing when a test fails, so the field
// keeps its value.
struct LecturaCampo {
  const char* campo;
  const char* hijo;
  Forma forma;
  // With 0 nothing is tested: a missing child throws, and a child without text stores no value
  // under Forma::Texto but fails under Forma::Numero.
  unsigned pruebas;
  bool siDeclara = false;  // read only on a class that declares the field
  std::optional<double> numeroDefecto{};  // the fallback when a test fails
  const char* textoDefecto = nullptr;
};

// The insulated side of a partition: flags are only ever set. "La partición" names the partition and
// "El cerramiento" the enclosure; an estimated partition takes any other text as both, a known one
// takes "Ambos" as both and any other text as the enclosure.
void ladoAislado(Cerramiento& m, ContextoImportacion& c, const Elemento& quil, const std::string& texto, bool conocida) {
  const bool particion = conocida ? texto == "La partición" || texto == "Ambos" : texto != "El cerramiento";
  const bool cerramiento = texto != "La partición";
  const auto pon = [&](const char* campo) { guarda(m, c, quil, campo, "d:ThermalInsulatedSurface", Valor(true)); };
  if (cerramiento) pon("tieneAislamientoElCerramiento");
  if (particion) pon("tieneAislamientoLaParticion");
}

// Runs one row in four stages: the class filter, the tests, the fallback when one fails, and the
// conversion.
void leeFila(Cerramiento& m, ContextoImportacion& c, const Elemento& quil, const LecturaCampo& f) {
  // Leaves silently when the row is meant for other classes. Without this, guarda would give a
  // notice for each value the class has no place for, and a bad text in a child it does not use
  // could fail the import.
  if (f.siDeclara && !declara(m, f.campo)) return;
  const Lectura& l = c.lectura;
  const Elemento e = l.hijo(quil, f.hijo);
  const auto texto = e.texto();
  // A test counts only when its bit is set. With NoSalto alone a missing child passes here and
  // throws on the next line; with ConTexto added, the same child fails for want of a text and the
  // row is just skipped or given its fallback.
  const bool pasa = (e || !(f.pruebas & Hallado)) && (texto || !(f.pruebas & ConTexto)) &&
                    !((f.pruebas & NoSalto) && texto == "\n");
  if (pasa && !e) throw l.error(quil, comun::traducido("falta el elemento"), f.hijo);
  if (!pasa) {
    if (f.numeroDefecto) guarda(m, c, quil, f.campo, f.hijo, Valor(*f.numeroDefecto));
    if (f.textoDefecto) guarda(m, c, quil, f.campo, f.hijo, Valor(f.textoDefecto));
    return;
  }
  switch (f.forma) {
    // Gets here without a text only when the row does not ask for ConTexto; the field is then set
    // to no value.
    case Forma::Texto: guarda(m, c, quil, f.campo, f.hijo, texto ? Valor(*texto) : Valor()); break;
    case Forma::Numero: guarda(m, c, quil, f.campo, f.hijo, l.numero(e, f.hijo)); break;
    // An exact comparison: «true» or «1» gives false, and so does a child without text.
    case Forma::Verdad: guarda(m, c, quil, f.campo, f.hijo, Valor(texto == "True")); break;
    // On the two insulated-side forms the row's campo is not used: ladoAislado writes to fields of
    // its own.
    case Forma::LadoAislado: ladoAislado(m, c, quil, texto.value_or(""), false); break;
    case Forma::LadoAisladoConocida: ladoAislado(m, c, quil, texto.value_or(""), true); break;
    // The flag is stored along with the thickness, under the same tests, so a skipped thickness
    // does not leave the element marked as defined by one.
    case Forma::Espesor:
      guarda(m, c, quil, "definidoPorEspesorAislamiento", f.hijo, Valor(true));
      guarda(m, c, quil, f.campo, f.hijo, l.numero(e, f.hijo));
      break;
  }
}

// Rows run in table order, and one that throws stops the rest.
void leeFilas(Cerramiento& m, ContextoImportacion& c, const Elemento& quil, std::span<const LecturaCampo> filas) {
  for (const LecturaCampo& f : filas) leeFila(m, c, quil, f);
}

// The mass may be missing or a lone line break, but a child with no text at all fails, because
// ConTexto is not asked for and the row goes on to read a number.
constexpr LecturaCampo kMasa{"masaM2Conocida", "d:Mass", Forma::Numero, Hallado | NoSalto};

// One table for several classes: rows marked true are skipped where the class lacks the field, so
// d:ConstructionType can feed tipoFachada on one class and tipoCubierta on another, and
// d:BurialDepth likewise feeds two fields. d:InsulationIsPresent and d:InsulationType are tested
// for a line break alone, so those children must exist.
constexpr LecturaCampo kFilasEstimado[] = {
    kMasa,
    {"tipoFachada", "d:ConstructionType", Forma::Texto, 0, true},
    {"tipoCubierta", "d:ConstructionType", Forma::Texto, 0, true},
    {"composicionMuro", "d:WallComposition", Forma::Texto, ConTexto, true},
    {"tipoCamaraAire", "d:AirCavityType", Forma::Texto, ConTexto, true},
    {"tipoForjado", "d:SlabType", Forma::Texto, ConTexto, true},
    {"profundidad", "d:BurialDepth", Forma::Numero, ConTexto, true},
    {"piezasDeEntrevigado", "d:SlabHollowBlockType", Forma::Texto, ConTexto, true},
    {"espesorCapaProteccionTierra", "d:BurialDepth", Forma::Numero, ConTexto, true},
    {"tieneAislamiento", "d:InsulationIsPresent", Forma::Verdad, NoSalto},
    {"posicionAislamiento", "d:InsulationPosition", Forma::Texto, Hallado | NoSalto},
    {"tipoAislamiento", "d:InsulationType", Forma::Texto, NoSalto},
    {"espesorAislamiento", "d:Thickness", Forma::Numero, ConTexto | NoSalto},
    {"resistenciaAislamiento", "d:R-value", Forma::Numero, ConTexto | NoSalto},
};

// A missing or empty child gives a roof «Cubierta plana» and a depth of 0.0, the same values
// importaDefecto assigns when there is no Quil twin. The kind of non-habitable space has no
// fallback and stays as it was.
constexpr LecturaCampo kFilasDefecto[] = {
    kMasa,
    {"tipoCubierta", "d:ConstructionType", Forma::Texto, Hallado | ConTexto, true, {}, "Cubierta plana"},
    {"profundidad", "d:SlabDepth", Forma::Numero, Hallado | ConTexto, true, 0.0},
    {"tipoEspacioNoHabitable", "d:NonHabitableSpaceType", Forma::Texto, kPresencia, true},
};

// Missing children fall back to a depth of 0.0, the location «Continuo» and the mode «No
// conocida». Perimeter, thickness and the two resistances have no fallback and stay as they were,
// since no number could stand for them. d:InsulationIsPresent is the one child that must exist.
constexpr LecturaCampo kFilasSueloTerreno[] = {
    kMasa,
    {"profundidad", "d:SlabDepth", Forma::Numero, Hallado | ConTexto, false, 0.0},
    {"perimetro", "d:Perimeter", Forma::Numero, Hallado | ConTexto},
    {"tieneAislamiento", "d:InsulationIsPresent", Forma::Verdad, NoSalto},
    {"tipoInstalacionAislamiento", "d:InsulationLocation", Forma::Texto, kPresencia, false, {}, "Continuo"},
    {"modoDefinirResistencia", "d:HowDefineInsulationResistance", Forma::Texto, kPresencia, false, {}, "No conocida"},
    {"espesorAislamiento", "d:Thickness", Forma::Espesor, ConTexto | NoSalto},
    {"resistenciaAislamiento", "d:R-value", Forma::Numero, kPresencia},
    {"resistenciaForjado", "d:R-valueWithoutSurfaceResistances", Forma::Numero, kPresencia},
};

// A known partition: nothing missing fails. Its construction-system name has nowhere to go.
constexpr LecturaCampo kFilasParticionConocida[] = {
    {"tipoEspacioNoHabitable", "d:NonHabitableSpaceType", Forma::Texto, kPresencia},
    {"superficieCerramiento", "d:NonHabitableExteriorEnvelopeArea", Forma::Numero, kPresencia},
    {"gradoVentilacion", "d:NonHabitableSpaceVentilationGrade", Forma::Texto, kPresencia},
    {"tieneAislamiento", "d:InsulationIsPresent", Forma::Verdad, kPresencia},
    {"tieneAislamiento", "d:ThermalInsulatedSurface", Forma::LadoAisladoConocida, kPresencia},
    {"modoDefinicionUparticion", "d:HowDefineInsulationResistance", Forma::Texto, kPresencia},
    {"UparticionConocidaDefinidaPorTransmitanciaTermica", "d:PartitionThermalTrasmitanceDefinition", Forma::Verdad,
     kPresencia},
    {"UParticionConocida", "d:PartitionU-value", Forma::Numero, kPresencia},
};

// Apart from the mass row, this differs from the known partition's table in two ways:
// d:InsulationIsPresent must exist, and an unexpected insulated surface counts as both sides.
constexpr LecturaCampo kFilasParticionEstimada[] = {
    kMasa,
    {"tipoEspacioNoHabitable", "d:NonHabitableSpaceType", Forma::Texto, kPresencia},
    {"superficieCerramiento", "d:NonHabitableExteriorEnvelopeArea", Forma::Numero, kPresencia},
    {"gradoVentilacion", "d:NonHabitableSpaceVentilationGrade", Forma::Texto, kPresencia},
    {"tieneAislamiento", "d:InsulationIsPresent", Forma::Verdad, NoSalto},
    {"tieneAislamiento", "d:ThermalInsulatedSurface", Forma::LadoAislado, kPresencia},
    {"modoDefinicionUparticion", "d:HowDefineInsulationResistance", Forma::Texto, kPresencia},
    {"UparticionConocidaDefinidaPorTransmitanciaTermica", "d:PartitionThermalTrasmitanceDefinition", Forma::Verdad,
     kPresencia},
    {"UParticionConocida", "d:PartitionU-value", Forma::Numero, kPresencia},
};

// Here d:PartitionThermalTrasmitanceDefinition is read as the text of modoDefinicionUparticion,
// while the other two partition tables read it as a true or false field. That field is set by
// importaInferiorEstimada itself.
constexpr LecturaCampo kFilasInferiorEstimada[] = {
    kMasa,
    {"tipoEspacioNoHabitable", "d:NonHabitableSpaceType", Forma::Texto, kPresencia},
    {"superficieCerramiento", "d:NonHabitableExteriorEnvelopeArea", Forma::Numero, kPresencia},
    {"perimetro", "d:Perimeter", Forma::Numero, kPresencia},
    {"gradoVentilacion", "d:NonHabitableSpaceVentilationGrade", Forma::Texto, kPresencia},
    {"volumenEspacioNoHabitable", "d:NonHabitableSpaceVolume", Forma::Numero, kPresencia},
    {"modoDefinicionUparticion", "d:PartitionThermalTrasmitanceDefinition", Forma::Texto, kPresencia},
    {"UParticionConocida", "d:PartitionU-value", Forma::Numero, kPresencia},
};

// --- The importers ---

Cerramiento& comoCerramiento(Model& m) { return static_cast<Cerramiento&>(m); }

// The importers share this shape: pasosComunes reads the gbXML side, then the rows read the Quil
// twin. Without a twin the rows do not run, and the fields they would fill keep the values the
// class was made with.
void importaEstimado(Model& o, ContextoImportacion& c, const Elemento& s, bool estaXML) {
  Cerramiento& m = comoCerramiento(o);
  pasosComunes(m, c, s, {Dimensiones::ConPresencia, Area::CeroConLinea});
  if (estaXML) leeFilas(m, c, construccionQuil(c, s), kFilasEstimado);
}

// propiedadesTermicas is called last, once the layers or the known U and the mass are stored; a
// step that changes any of them belongs before that call.
void importaConocido(Model& o, ContextoImportacion& c, const Elemento& s, bool estaXML) {
  Cerramiento& m = comoCerramiento(o);
  pasosComunes(m, c, s, {Dimensiones::ConPresencia, Area::CeroSinLinea});
  if (estaXML) leeFila(m, c, construccionQuil(c, s), kMasa);
  // A layered roof against the ground needs an earth thickness the documents never give.
  if (m.nombreClase() == "CubiertaTerrenoConocida" && m.definidoPorCapas.verdad()) {
    c.avisa(s, "cubierta enterrada por capas: sin espesor de tierra, no se calculan sus propiedades");
    return;
  }
  m.propiedadesTermicas();
}

void importaDefecto(Model& o, ContextoImportacion& c, const Elemento& s, bool estaXML) {
  Cerramiento& m = comoCerramiento(o);
  pasosComunes(m, c, s, {Dimensiones::ConPresencia, Area::Defecto});
  if (estaXML) {
    leeFilas(m, c, construccionQuil(c, s), kFilasDefecto);
    return;
  }
  // Without a twin no row runs, so the fallbacks of kFilasDefecto are given here by hand. The two
  // places have to be changed together.
  if (declara(m, "tipoCubierta")) m.asignar("tipoCubierta", Valor("Cubierta plana"));
  if (declara(m, "profundidad")) m.asignar("profundidad", Valor(0.0));
}

// Stricter than importaDefecto: both sides must be numbers, and the mass is all that is taken from
// the twin. As its area is Producto and not Defecto, pasosComunes also reads the U of a
// construction without layers.
void importaFachadaExteriorDefecto(Model& o, ContextoImportacion& c, const Elemento& s, bool estaXML) {
  Cerramiento& m = comoCerramiento(o);
  pasosComunes(m, c, s, {Dimensiones::SinPrueba, Area::Producto});
  if (estaXML) leeFila(m, c, construccionQuil(c, s), kMasa);
}

void importaSueloTerrenoEstimado(Model& o, ContextoImportacion& c, const Elemento& s, bool estaXML) {
  Cerramiento& m = comoCerramiento(o);
  pasosComunes(m, c, s, {Dimensiones::SinPrueba, Area::Producto});
  if (estaXML) leeFilas(m, c, construccionQuil(c, s), kFilasSueloTerreno);
}

// The tolerant importer: sides are optional and neither orientation nor layers are read. An area
// or a U that is still unset at the end becomes a notice, so the user learns of the gap and the
// import goes on.
void importaParticionConocida(Model& o, ContextoImportacion& c, const Elemento& s, bool estaXML) {
  Cerramiento& m = comoCerramiento(o);
  pasosComunes(m, c, s, {Dimensiones::SiExiste, Area::Redondeada, false, false});
  if (estaXML) {
    const Elemento quil = construccionQuil(c, s);
    leeFilas(m, c, quil, kFilasParticionConocida);
    if (const Elemento e = c.lectura.hijo(quil, "d:PartitionConstruction"); pasaPresencia(e))
      c.avisa(e, "una partición conocida no tiene sistema constructivo de partición: se omite");
  }
  // No placeholder values: an unknown area or U stays unset.
  if (m.superficie.esNada()) c.avisa(s, "partición sin superficie");
  if (m.valor("uConocida").esNada()) c.avisa(s, "partición sin transmitancia conocida");
}

void importaParticionEstimada(Model& o, ContextoImportacion& c, const Elemento& s, bool estaXML) {
  Cerramiento& m = comoCerramiento(o);
  pasosComunes(m, c, s, {Dimensiones::SinPrueba, Area::Producto});
  if (estaXML) leeFilas(m, c, construccionQuil(c, s), kFilasParticionEstimada);
}

// Reads the twin itself, not through one call as its neighbours do, because it needs the same
// element again after the rows to see whether a partition U was given.
void importaInferiorEstimada(Model& o, ContextoImportacion& c, const Elemento& s, bool estaXML) {
  Cerramiento& m = comoCerramiento(o);
  pasosComunes(m, c, s, {Dimensiones::SinPrueba, Area::Producto});
  if (!estaXML) return;
  const Elemento quil = construccionQuil(c, s);
  leeFilas(m, c, quil, kFilasInferiorEstimada);
  // A U read from the document is a U given by its value.
  if (c.lectura.textoPresente(quil, "d:PartitionU-value"))
    m.asignar("UparticionConocidaDefinidaPorTransmitanciaTermica", Valor(true));
}

// Some classes that fabricas makes have no entry under their own name, such as
// SueloExteriorConocida. CerramientoEstimado, CerramientoConocido and CerramientoDefecto are the
// general entries, and the more specific ones stand for elements that are read differently.
const TablaImportadores& importadoresCerramientos() {
  static const TablaImportadores t = {
      {"CerramientoEstimado", importaEstimado},
      {"CubiertaExteriorEstimada", importaEstimado},
      {"CerramientoConocido", importaConocido},
      {"CerramientoDefecto", importaDefecto},
      {"FachadaExteriorDefecto", importaFachadaExteriorDefecto},
      {"SueloTerrenoEstimado", importaSueloTerrenoEstimado},
      {"ParticionInteriorConocida", importaParticionConocida},
      {"ParticionInteriorEstimada", importaParticionEstimada},
      {"ParticionHorizontalInferiorEstimada", importaInferiorEstimada},
  };
  return t;
}

// The families of the class table, in the order they are tried: the class of each definition mode.
// A family's Surface (Tilt, surfaceType, exposedToSun) is its writers' profile.
struct Familia {
  // Each name must be a key of fabricas, and defecto must also have a profile in perfilSuperficie,
  // because claseDeSuperficie dereferences the result.
  std::string_view estimada, conocida, defecto;
  bool estimadoCuenta;  // "Estimado" in the construction's id also names the estimated class
};
// The first family whose profile fits is taken, so the order would decide between two that share a
// profile.
constexpr Familia kFamilias[] = {
    {"FachadaExteriorEstimada", "FachadaExteriorConocida", "FachadaExteriorDefecto", false},
    {"CubiertaExteriorEstimada", "CubiertaExteriorConocida", "CubiertaExteriorDefecto", false},
    {"CubiertaTerrenoEstimada", "CubiertaTerrenoConocida", "CubiertaTerrenoDefecto", false},
    {"FachadaTerrenoEstimada", "FachadaTerrenoConocida", "FachadaTerrenoDefecto", false},
    {"SueloExteriorEstimada", "SueloExteriorConocida", "SueloExteriorDefecto", false},
    {"SueloTerrenoEstimado", "SueloTerrenoConocido", "SueloTerrenoDefecto", true},
    {"ParticionInteriorVerticalEstimada", "ParticionInteriorVerticalConocida", "ParticionInteriorVerticalDefecto", true},
    {"ParticionHorizontalSuperiorEstimada", "ParticionHorizontalSuperiorConocida", "ParticionHorizontalSuperiorDefecto",
     true},
    {"ParticionHorizontalInferiorEstimada", "ParticionHorizontalInferiorConocida", "ParticionHorizontalInferiorDefecto",
     true},
};

// The class of a surface: its family by Tilt, surfaceType and exposedToSun, its mode by the
// construction's id ("Conocido" counts as "Conocida"); none when it fits no family.
std::optional<std::string_view> claseDeSuperficie(const Lectura& l, const Elemento& superficie, const std::string& id) {
  // Both children are required: a surface without geometry or tilt fails the whole import, while
  // one with a tilt that matches no family is just passed over with a notice.
  const Elemento tilt = l.hijoObligatorio(l.hijoObligatorio(superficie, "g:RectangularGeometry"), "g:Tilt");
  const auto textoTilt = tilt.texto();
  const auto tipo = superficie.atributo("surfaceType");
  const auto expuesto = superficie.atributo("exposedToSun");
  // An empty exposedToSun counts as a missing one.
  const bool presente = expuesto && !expuesto->empty();
  for (const Familia& f : kFamilias) {
    const gbxml::PerfilSuperficie& perfil = *gbxml::perfilSuperficie(f.defecto);
    // The tilt is compared as text and not as a number, so 90 and 90.0 are different tilts.
    if (textoTilt != perfil.tilt || tipo != perfil.surfaceType) continue;
    // A profile in the sun needs exactly «true». One that is not accepts a missing or empty
    // attribute, so a surface that says «false» fits neither.
    if (perfil.exposedToSun ? expuesto != "true" : presente) continue;
    // The estimated mode is tried before the known one, and an id with neither word gives the
    // default class. For a ground floor «Suelo_Estimado» gives SueloTerrenoEstimado; for an
    // outside façade, whose estimadoCuenta is false, «Muro_Estimado» ends in
    // FachadaExteriorDefecto and «Muro_Conocido» in FachadaExteriorConocida.
    if (contiene(id, "Estimada") || (f.estimadoCuenta && contiene(id, "Estimado"))) return f.estimada;
    if (contiene(id, "Conocida") || contiene(id, "Conocido")) return f.conocida;
    return f.defecto;
  }
  return std::nullopt;
}

// "«Roof» ": the kind a notice names a surface by, when it says one.
std::string tipoDeSuperficie(const Elemento& superficie) {
  const auto tipo = superficie.atributo("surfaceType");
  return tipo ? "«" + *tipo + "» " : "";
}

}  // namespace

// Groups the surfaces by the construction they name, then walks the constructions in document
// order and makes at most one element from each, out of the first of its surfaces that fits a
// family. What yields no element ends in a notice, while a failure inside an importer is thrown on
// to the caller.
void importarCerramientos(ContextoImportacion& c) {
  const Lectura& l = c.lectura;
  // Collected before the walk so that each importer can be told whether its construction has a
  // Quil twin; an id that is not here makes estaXML false.
  std::set<std::string, std::less<>> idsQuil;
  for (const Elemento& e : c.indice.deNombre("d:Construction"))
    if (auto id = e.atributo("id")) idsQuil.insert(*id);
  // Surfaces by their construction, in document order; one that names none cannot be classified.
  std::map<std::string, std::vector<Elemento>, std::less<>> superficies;
  for (const Elemento& s : c.indice.deNombre("g:Surface"))
    if (auto ref = s.atributo("constructionIdRef"))
      superficies[*ref].push_back(s);
    else
      c.avisa(s, "superficie " + tipoDeSuperficie(s) + "sin constructionIdRef: no se sabe de qué cerramiento es");

  // Filled during the walk, and used after it to find the surfaces whose reference no construction
  // answered.
  std::set<std::string, std::less<>> conConstruccion;
  for (const Elemento& construccion : c.indice.deNombre("g:Construction")) {
    // A construction without an id stops the import, since no surface could be matched to it.
    const std::string id = l.atributoObligatorio(construccion, "id");
    conConstruccion.insert(id);
    const auto suyas = superficies.find(id);
    if (suyas == superficies.end()) {
      c.avisa(construccion, "ninguna superficie usa esta construcción");
      continue;
    }
    // Turns true only when a surface has been imported, so one that fits no family does not use up
    // the construction. With surfaces A, B and C where A does not fit, A gets a notice, B becomes
    // the element and C is reported as left out.
    bool hecho = false;
    for (const Elemento& superficie : suyas->second) {
      if (hecho) {
        c.avisa(superficie, "otra superficie de la misma construcción: se omite");
        continue;
      }
      const auto clase = claseDeSuperficie(l, superficie, id);
      if (!clase) {
        c.avisa(superficie, "superficie " + tipoDeSuperficie(superficie) + "que no encaja en ninguna familia de cerramientos");
        continue;
      }
      // Recorded in the transaction before it is filled, so that an importer that throws leaves
      // nothing behind that deshacer cannot delete.
      const auto elemento = c.registrar(fabricas().at(*clase)());
      importar(importadoresCerramientos(), *elemento, c, superficie, idsQuil.contains(id));
      // Kept under the construction's id, not the surface's, and only once filled: objetoDeId does
      // not find an element that is half read.
      c.registrarId(id, elemento);
      hecho = true;
    }
    if (!hecho) c.avisa(construccion, "ninguna superficie de esta construcción encaja en una familia");
  }
  // Surfaces whose construction exists were dealt with in the walk; those left here point at an id
  // that no g:Construction has.
  for (const auto& [ref, suyas] : superficies)
    if (!conConstruccion.contains(ref))
      for (const Elemento& superficie : suyas) c.avisa(superficie, "no hay g:Construction «" + ref + "»");
}

}  // namespace interfazTesk::importacion
