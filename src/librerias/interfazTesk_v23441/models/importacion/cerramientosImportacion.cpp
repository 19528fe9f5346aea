// The opaque elements: the family of each gbXML Surface, the class of its definition mode, and the
// importers that fill each class from its Surface, its gbXML Construction and its Quil twin.

#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <span>

#include "comun/formato.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/envolvente/SistemaConstructivo.h"
#include "librerias/interfazTesk_v23441/models/envolvente/cubiertas.h"
#include "librerias/interfazTesk_v23441/models/envolvente/fachadas.h"
#include "librerias/interfazTesk_v23441/models/envolvente/particiones.h"
#include "librerias/interfazTesk_v23441/models/envolvente/particionesHorizontales.h"
#include "librerias/interfazTesk_v23441/models/envolvente/suelos.h"
#include "librerias/interfazTesk_v23441/models/exportacion/gbxml/perfilesGbXML.h"
#include "librerias/interfazTesk_v23441/models/importacion/capasImportacion.h"
#include "librerias/interfazTesk_v23441/models/importacion/importadores.h"
#include "librerias/interfazTesk_v23441/models/importacion/numerosImportacion.h"
#include "librerias/interfazTesk_v23441/models/importacion/pasosImportacion.h"
#include "librerias/interfazTesk_v23441/models/tablasConversion.h"

namespace interfazTesk::importacion {

using comun::Valor;
using modelosBase::Model;

namespace {

using Fabrica = std::shared_ptr<Cerramiento> (*)();
template <class T>
std::shared_ptr<Cerramiento> fabrica() {
  return T::crear();
}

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
enum class Area { CeroConLinea, CeroSinLinea, Defecto, Producto, Redondeada };

struct Variante {
  Dimensiones dimensiones;
  Area area;
  bool orientacion = true;
  bool capas = true;      // false: U only, when the construction has one
};

std::shared_ptr<Proyecto> punteroProyecto(ContextoImportacion& c) {
  return std::static_pointer_cast<Proyecto>(c.proyecto.shared_from_this());
}

bool esNumeroNoNulo(const Valor& v) { return v.esNumero() && v.numero() != 0.0; }

void leeDimension(Valor& campo, ContextoImportacion& c, const Elemento& geometria, const char* hijo, Dimensiones d) {
  const Lectura& l = c.lectura;
  switch (d) {
    case Dimensiones::ConPresencia:
      if (const Elemento e = l.hijo(geometria, hijo); pasaPresencia(e)) campo = l.numero(e, hijo);
      break;
    case Dimensiones::SinPrueba:
      campo = l.numero(l.hijoObligatorio(geometria, hijo), hijo);
      break;
    case Dimensiones::SiExiste:
      if (const Elemento e = l.hijo(geometria, hijo)) campo = l.numero(e, hijo);
      break;
  }
}

void leeArea(Cerramiento& m, ContextoImportacion& c, const Elemento& superficie, Area a) {
  const bool ambos = m.longitud.esNumero() && m.altura.esNumero();
  const auto producto = [&] { return m.altura.numero() * m.longitud.numero(); };
  switch (a) {
    case Area::CeroConLinea:
    case Area::CeroSinLinea:
      if (esNumeroNoNulo(m.longitud) && esNumeroNoNulo(m.altura)) {
        m.superficie = producto();
      } else {
        m.superficie = 0.0;
        if (a == Area::CeroConLinea)
          std::cout << "la superficie de " << m.nombre.str() << " es cero porque no hay ni longitud ni altura\n";
      }
      break;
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
    case Area::Producto:
      m.superficie = producto();
      break;
    case Area::Redondeada:
      if (esNumeroNoNulo(m.longitud) && esNumeroNoNulo(m.altura)) m.superficie = comun::formato::redondear(producto(), 2);
      break;
  }
}

void leeOrientacion(Cerramiento& m, ContextoImportacion& c, const Elemento& geometria) {
  const Lectura& l = c.lectura;
  const Elemento azimuth = l.hijo(geometria, "g:Azimuth");
  const auto texto = textoPresente(azimuth);
  if (!texto) return;
  const auto grados = aEntero(*texto);
  const Valor* orientacion = grados ? tablasConversion().diccOrientacion.buscar(Valor(*grados)) : nullptr;
  if (!orientacion) throw l.error(azimuth, "azimut fuera de la tabla de orientaciones", {}, *texto);
  m.asignar("orientacion", *orientacion);
}

// The zone of the Space the surface names; a surface without one (or naming none) keeps its zone.
void leeZona(Cerramiento& m, ContextoImportacion& c, const Elemento& superficie) {
  const auto ref = c.lectura.hijo(superficie, "g:AdjacentSpaceId").atributo("spaceIdRef");
  if (!ref) return;
  if (auto zona = c.zonaDeSpace(*ref)) m.zona = zona;
}

Elemento construccionGbXML(ContextoImportacion& c, const Elemento& superficie) {
  const std::string ref = c.lectura.atributoObligatorio(superficie, "constructionIdRef");
  for (const Elemento& e : c.lectura.descendientes(c.raizGbXML, "g:Construction"))
    if (e.atributo("id") == ref) return e;
  return {};
}

Elemento construccionQuil(ContextoImportacion& c, const Elemento& superficie) {
  const std::string ref = c.lectura.atributoObligatorio(superficie, "constructionIdRef");
  for (const Elemento& e : c.lectura.descendientes(c.raizXML, "d:Construction"))
    if (e.atributo("id") == ref) return e;
  throw c.lectura.error(superficie, "no hay d:Construction con ese id", "@constructionIdRef", ref);
}

// Steps 1 to 7: project, name, dimensions, area, orientation, zone, layers or known U.
void pasosComunes(Cerramiento& m, ContextoImportacion& c, const Elemento& superficie, const Variante& v) {
  const Lectura& l = c.lectura;
  m.proyecto = punteroProyecto(c);
  m.nombre = l.hijoObligatorio(superficie, "g:Name").texto().value_or("");
  const Elemento geometria = l.hijoObligatorio(superficie, "g:RectangularGeometry");
  leeDimension(m.longitud, c, geometria, "g:Width", v.dimensiones);
  leeDimension(m.altura, c, geometria, "g:Height", v.dimensiones);
  leeArea(m, c, superficie, v.area);
  if (v.orientacion) leeOrientacion(m, c, geometria);
  leeZona(m, c, superficie);
  const Elemento construccion = construccionGbXML(c, superficie);
  if (!v.capas) {
    if (construccion)
      if (auto u = l.numeroPresente(construccion, "g:U-value")) m.asignar("uConocida", *u);
    return;
  }
  if (!construccion) throw l.error(superficie, "no hay g:Construction con ese id", "@constructionIdRef");
  if (l.hijo(construccion, "g:LayerId")) {
    m.definidoPorCapas = true;
    const auto sistema = importarCapas(c, construccion);
    if (declara(m, "sistemaConstructivo"))
      m.asignar("sistemaConstructivo", Valor(sistema));
    else
      c.avisa(construccion, "la clase " + m.nombreClase() + " no guarda sistema constructivo");
    return;
  }
  m.definidoPorCapas = false;
  if (!declara(m, "uConocida")) return;
  if (const Elemento u = l.hijoObligatorio(construccion, "g:U-value"); pasaPresencia(u))
    m.asignar("uConocida", l.numero(u, "g:U-value"));
}

// Mass of the Quil construction.
void leeMasa(Cerramiento& m, ContextoImportacion& c, const Elemento& quil) {
  if (auto masa = c.lectura.numeroPresente(quil, "d:Mass")) m.asignar("masaM2Conocida", *masa);
}

// --- The Quil construction's own children, as data ---

enum class Forma { Texto, Numero, Verdad };
struct Fila {
  const char* campo;
  const char* hijo;
  Forma forma;
};

// Each row whose child passes the presence test, on a class that declares its field. A child that
// passes but that no field of the class takes is a notice.
void leeFilas(Cerramiento& m, ContextoImportacion& c, const Elemento& quil, std::span<const Fila> filas) {
  std::set<std::string_view> leidos, sinCampo;
  for (const Fila& f : filas) {
    const Elemento e = c.lectura.hijo(quil, f.hijo);
    const auto texto = textoPresente(e);
    if (!texto) continue;
    if (!declara(m, f.campo)) {
      sinCampo.insert(f.hijo);
      continue;
    }
    leidos.insert(f.hijo);
    switch (f.forma) {
      case Forma::Texto: m.asignar(f.campo, Valor(*texto)); break;
      case Forma::Numero: m.asignar(f.campo, c.lectura.numero(e, f.hijo)); break;
      case Forma::Verdad: m.asignar(f.campo, Valor(*texto == "True")); break;
    }
  }
  for (const std::string_view hijo : sinCampo)
    if (!leidos.contains(hijo)) c.avisa(quil, "la clase " + m.nombreClase() + " no guarda " + std::string(hijo));
}

// The insulated side of a partition.
void leeLadoAislado(Cerramiento& m, ContextoImportacion& c, const Elemento& quil) {
  const auto texto = c.lectura.textoPresente(quil, "d:ThermalInsulatedSurface");
  if (!texto) return;
  const auto pon = [&](const char* campo) {
    if (declara(m, campo)) m.asignar(campo, Valor(true));
  };
  if (*texto == "La partición") {
    pon("tieneAislamientoLaParticion");
  } else if (*texto == "Ambos") {
    pon("tieneAislamientoElCerramiento");
    pon("tieneAislamientoLaParticion");
  } else {
    pon("tieneAislamientoElCerramiento");
  }
}

constexpr Fila kFilasEstimado[] = {
    {"tipoFachada", "d:ConstructionType", Forma::Texto},
    {"tipoCubierta", "d:ConstructionType", Forma::Texto},
    {"composicionMuro", "d:WallComposition", Forma::Texto},
    {"tipoCamaraAire", "d:AirCavityType", Forma::Texto},
    {"tipoForjado", "d:SlabType", Forma::Texto},
    {"profundidad", "d:BurialDepth", Forma::Numero},
    {"espesorCapaProteccionTierra", "d:BurialDepth", Forma::Numero},
    {"piezasDeEntrevigado", "d:SlabHollowBlockType", Forma::Texto},
    {"tieneAislamiento", "d:InsulationIsPresent", Forma::Verdad},
    {"posicionAislamiento", "d:InsulationPosition", Forma::Texto},
    {"tipoAislamiento", "d:InsulationType", Forma::Texto},
    {"espesorAislamiento", "d:Thickness", Forma::Numero},
    {"resistenciaAislamiento", "d:R-value", Forma::Numero},
};

constexpr Fila kFilasParticion[] = {
    {"tipoEspacioNoHabitable", "d:NonHabitableSpaceType", Forma::Texto},
    {"superficieCerramiento", "d:NonHabitableExteriorEnvelopeArea", Forma::Numero},
    {"gradoVentilacion", "d:NonHabitableSpaceVentilationGrade", Forma::Texto},
    {"tieneAislamiento", "d:InsulationIsPresent", Forma::Verdad},
    {"modoDefinicionUparticion", "d:HowDefineInsulationResistance", Forma::Texto},
    {"UparticionConocidaDefinidaPorTransmitanciaTermica", "d:PartitionThermalTrasmitanceDefinition", Forma::Verdad},
    {"UParticionConocida", "d:PartitionU-value", Forma::Numero},
};

constexpr Fila kFilasInferiorEstimada[] = {
    {"tipoEspacioNoHabitable", "d:NonHabitableSpaceType", Forma::Texto},
    {"superficieCerramiento", "d:NonHabitableExteriorEnvelopeArea", Forma::Numero},
    {"perimetro", "d:Perimeter", Forma::Numero},
    {"gradoVentilacion", "d:NonHabitableSpaceVentilationGrade", Forma::Texto},
    {"volumenEspacioNoHabitable", "d:NonHabitableSpaceVolume", Forma::Numero},
    {"modoDefinicionUparticion", "d:PartitionThermalTrasmitanceDefinition", Forma::Texto},
    {"UParticionConocida", "d:PartitionU-value", Forma::Numero},
};

constexpr Fila kFilasSueloTerreno[] = {
    {"perimetro", "d:Perimeter", Forma::Numero},
    {"tieneAislamiento", "d:InsulationIsPresent", Forma::Verdad},
    {"resistenciaAislamiento", "d:R-value", Forma::Numero},
    {"resistenciaForjado", "d:R-valueWithoutSurfaceResistances", Forma::Numero},
};

// A field given when the child passes, else the fallback; only on a class that declares it.
void conDefecto(Cerramiento& m, ContextoImportacion& c, const Elemento& quil, const char* campo, const char* hijo,
                Forma forma, const Valor& defecto) {
  if (!declara(m, campo)) return;
  const Elemento e = quil ? c.lectura.hijo(quil, hijo) : Elemento();
  if (!pasaPresencia(e)) {
    m.asignar(campo, defecto);
    return;
  }
  m.asignar(campo, forma == Forma::Numero ? c.lectura.numero(e, hijo) : Valor(*e.texto()));
}

// --- The importers ---

Cerramiento& comoCerramiento(Model& m) { return static_cast<Cerramiento&>(m); }

void importaEstimado(Model& o, ContextoImportacion& c, const Elemento& s, bool estaXML) {
  Cerramiento& m = comoCerramiento(o);
  pasosComunes(m, c, s, {Dimensiones::ConPresencia, Area::CeroConLinea});
  if (!estaXML) return;
  const Elemento quil = construccionQuil(c, s);
  leeMasa(m, c, quil);
  leeFilas(m, c, quil, kFilasEstimado);
}

void importaConocido(Model& o, ContextoImportacion& c, const Elemento& s, bool estaXML) {
  Cerramiento& m = comoCerramiento(o);
  pasosComunes(m, c, s, {Dimensiones::ConPresencia, Area::CeroSinLinea});
  if (estaXML) leeMasa(m, c, construccionQuil(c, s));
  // A layered roof against the ground needs an earth thickness the documents never give.
  if (m.nombreClase() == "CubiertaTerrenoConocida" && m.definidoPorCapas.verdad()) {
    c.avisa(s, "cubierta enterrada por capas: sin espesor de tierra, no se calculan sus propiedades");
    return;
  }
  m.calculoPropiedadesTermicas();
}

void importaDefecto(Model& o, ContextoImportacion& c, const Elemento& s, bool estaXML) {
  Cerramiento& m = comoCerramiento(o);
  pasosComunes(m, c, s, {Dimensiones::ConPresencia, Area::Defecto});
  const Elemento quil = estaXML ? construccionQuil(c, s) : Elemento();
  if (estaXML) leeMasa(m, c, quil);
  conDefecto(m, c, quil, "tipoCubierta", "d:ConstructionType", Forma::Texto, Valor("Cubierta plana"));
  conDefecto(m, c, quil, "profundidad", "d:SlabDepth", Forma::Numero, Valor(0.0));
  if (estaXML) leeFilas(m, c, quil, std::span(kFilasParticion).first(1));
}

void importaFachadaExteriorDefecto(Model& o, ContextoImportacion& c, const Elemento& s, bool estaXML) {
  Cerramiento& m = comoCerramiento(o);
  pasosComunes(m, c, s, {Dimensiones::SinPrueba, Area::Producto});
  if (estaXML) leeMasa(m, c, construccionQuil(c, s));
}

void importaSueloTerrenoEstimado(Model& o, ContextoImportacion& c, const Elemento& s, bool estaXML) {
  Cerramiento& m = comoCerramiento(o);
  pasosComunes(m, c, s, {Dimensiones::SinPrueba, Area::Producto});
  if (!estaXML) return;
  const Elemento quil = construccionQuil(c, s);
  leeMasa(m, c, quil);
  conDefecto(m, c, quil, "profundidad", "d:SlabDepth", Forma::Numero, Valor(0.0));
  conDefecto(m, c, quil, "tipoInstalacionAislamiento", "d:InsulationLocation", Forma::Texto, Valor("Continuo"));
  conDefecto(m, c, quil, "modoDefinirResistencia", "d:HowDefineInsulationResistance", Forma::Texto,
             Valor("No conocida"));
  if (const Elemento e = c.lectura.hijo(quil, "d:Thickness"); e && e.texto()) {
    m.asignar("definidoPorEspesorAislamiento", Valor(true));
    m.asignar("espesorAislamiento", c.lectura.numero(e, "d:Thickness"));
  }
  leeFilas(m, c, quil, kFilasSueloTerreno);
}

void importaParticionConocida(Model& o, ContextoImportacion& c, const Elemento& s, bool estaXML) {
  Cerramiento& m = comoCerramiento(o);
  pasosComunes(m, c, s, {Dimensiones::SiExiste, Area::Redondeada, false, false});
  if (estaXML) {
    const Elemento quil = construccionQuil(c, s);
    leeFilas(m, c, quil, kFilasParticion);
    leeLadoAislado(m, c, quil);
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
  if (!estaXML) return;
  const Elemento quil = construccionQuil(c, s);
  leeMasa(m, c, quil);
  leeFilas(m, c, quil, kFilasParticion);
  leeLadoAislado(m, c, quil);
}

void importaInferiorEstimada(Model& o, ContextoImportacion& c, const Elemento& s, bool estaXML) {
  Cerramiento& m = comoCerramiento(o);
  pasosComunes(m, c, s, {Dimensiones::SinPrueba, Area::Producto});
  if (!estaXML) return;
  const Elemento quil = construccionQuil(c, s);
  leeMasa(m, c, quil);
  leeFilas(m, c, quil, kFilasInferiorEstimada);
  // A U read from the document is a U given by its value.
  if (c.lectura.textoPresente(quil, "d:PartitionU-value") && declara(m, "UparticionConocidaDefinidaPorTransmitanciaTermica"))
    m.asignar("UparticionConocidaDefinidaPorTransmitanciaTermica", Valor(true));
}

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
  std::string_view estimada, conocida, defecto;
  bool estimadoCuenta;  // "Estimado" in the construction's id also names the estimated class
};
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
  const Elemento tilt = l.hijoObligatorio(l.hijoObligatorio(superficie, "g:RectangularGeometry"), "g:Tilt");
  const auto textoTilt = tilt.texto();
  const auto tipo = superficie.atributo("surfaceType");
  const auto expuesto = superficie.atributo("exposedToSun");
  const bool presente = expuesto && !expuesto->empty();
  for (const Familia& f : kFamilias) {
    const gbxml::PerfilSuperficie& perfil = *gbxml::perfilSuperficie(f.defecto);
    if (textoTilt != perfil.tilt || tipo != perfil.surfaceType) continue;
    if (perfil.exposedToSun ? expuesto != "true" : presente) continue;
    if (contiene(id, "Estimada") || (f.estimadoCuenta && contiene(id, "Estimado"))) return f.estimada;
    if (contiene(id, "Conocida") || contiene(id, "Conocido")) return f.conocida;
    return f.defecto;
  }
  return std::nullopt;
}

}  // namespace

void importarCerramientos(ContextoImportacion& c) {
  const Lectura& l = c.lectura;
  std::set<std::string, std::less<>> idsQuil;
  for (const Elemento& e : l.descendientes(c.raizXML, "d:Construction"))
    if (auto id = e.atributo("id")) idsQuil.insert(*id);
  // Surfaces by their construction, in document order.
  std::map<std::string, std::vector<Elemento>, std::less<>> superficies;
  for (const Elemento& s : l.descendientes(c.raizGbXML, "g:Surface"))
    if (auto ref = s.atributo("constructionIdRef")) superficies[*ref].push_back(s);

  for (const Elemento& construccion : l.descendientes(c.raizGbXML, "g:Construction")) {
    const std::string id = l.atributoObligatorio(construccion, "id");
    const auto suyas = superficies.find(id);
    if (suyas == superficies.end()) {
      c.avisa(construccion, "ninguna superficie usa esta construcción");
      continue;
    }
    bool hecho = false;
    for (const Elemento& superficie : suyas->second) {
      const auto clase = claseDeSuperficie(l, superficie, id);
      if (!clase) {
        c.avisa(superficie, "superficie que no encaja en ninguna familia de cerramientos");
        continue;
      }
      const auto elemento = c.registrar(fabricas().at(*clase)());
      importar(importadoresCerramientos(), *elemento, c, superficie, idsQuil.contains(id));
      c.registrarId(id, elemento);
      hecho = true;
      break;
    }
    if (!hecho) c.avisa(construccion, "ninguna superficie de esta construcción encaja en una familia");
  }
}

}  // namespace interfazTesk::importacion
