// gbXML writers of the openings (WindowType, Opening) and of the installations (HydronicLoop,
// LightingSystem).

#include <cmath>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "librerias/interfazTesk_v23441/models/exportacion/gbxml/escrituraGbXML.h"
#include "librerias/interfazTesk_v23441/models/exportacion/gbxml/identificadoresGbXML.h"
#include "librerias/interfazTesk_v23441/models/funcionesModelos.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EquipoGeneracion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Iluminacion.h"
#include "librerias/interfazTesk_v23441/models/tablasConversion.h"

namespace interfazTesk::gbxml {

using comun::Valor;
using modelosBase::Model;
using xml::Elemento;

namespace {

// Keys are the frame names exactly as tipoMarco holds them. exportarWindowType looks them up
// through buscaEnTabla, which throws on a missing key, so a new frame type needs an entry here
// before its window can be exported.
const comun::Diccionario& diccionarioTipoMarco() {
  static const comun::Diccionario d = {{Valor("Madera"), Valor("Wood")},
                                       {Valor("PVC"), Valor("Vinyl")},
                                       {Valor("Metálico sin RPT"), Valor("Aluminum")},
                                       {Valor("Metálico con RPT"), Valor("AluminumWithBreak")}};
  return d;
}

// Builds both the id of the WindowType and the windowTypeIdRef of the Opening, so the reference
// resolves as long as both writers go through here.
std::string idWindowType(const Hueco& hueco) {
  return ids::windowType(getTipoHueco(Valor(hueco.nombreClase())), hueco.id());
}

// --- Generators ---

enum class Familia { CalderaConocida, CalderaEstimada, BombaDeCalor, Joule };

// The ids and types that tell one generator family from another; escribeGenerador writes the rest
// of the loop the same way for all of them.
struct FormaLoop {
  std::string idLoop, loopType, idEquipo, equipmentType;
};

// Hot water ("ACS") selects the DHW variants and any other service starts as HotWater with a
// Boiler. A CalderaConocida with id 7 serving "ACS" gives KnownBoilerDHW_7, DomesticHotWater,
// KnownBoilerEquipment_7 and HotWaterHeater.
FormaLoop formaLoop(Familia familia, const EquipoGeneracion& e) {
  const Valor servicio = e.tipoInstalacion();
  const bool acs = servicio == Valor("ACS");
  const std::string id = std::to_string(e.id());
  const std::string loopType = acs ? "DomesticHotWater" : "HotWater";
  const std::string equipmentType = acs ? "HotWaterHeater" : "Boiler";
  switch (familia) {
    case Familia::CalderaConocida:
      return {(acs ? "KnownBoilerDHW_" : "KnownBoiler_") + id, loopType, "KnownBoilerEquipment_" + id, equipmentType};
    case Familia::CalderaEstimada:
      return {(acs ? "ApproximatedBoilerDHW_" : "ApproximatedBoiler_") + id, loopType,
              "ApproximatedBoilerEquipment_" + id, equipmentType};
    case Familia::Joule:
      return {(acs ? "JouleDHW_" : "Joule_") + id, loopType, "JouleDHWEquiment_" + id, equipmentType};
    // The heat pump leaves the switch instead of returning, because its service can also be
    // cooling, which the code below resolves.
    case Familia::BombaDeCalor: break;
  }
  // Starts from the same heating or hot-water types as the boilers; the tests below replace them
  // for cooling alone and for the combined services, and any other service keeps them.
  FormaLoop r{ids::loopBombaDeCalor(e.id()), loopType, ids::equipoBombaDeCalor(e.id()), equipmentType};
  if (servicio == Valor("refrigeracion")) {
    r.loopType = "PrimaryChilledWater";
    r.equipmentType = "Chiller";
  } else if (servicio == Valor("climatizacion") || servicio == Valor("mixto3")) {
    r.loopType = "TwoPipe";
    r.equipmentType = "Chiller";
  }
  return r;
}

// The seasonal efficiency: the first of hot water, heating and cooling that is set, as a fraction;
// the Joule heater's is its hot-water one alone, in percent. None when none is set (an empty
// Efficiency would be no decimal).
std::optional<std::string> eficiencia(Familia familia, const EquipoGeneracion& e) {
  if (familia == Familia::Joule) {
    const Valor acs = e.rendEstACS();
    return acs.verdad() ? std::optional(decimal(e, "rendEstACS", acs)) : std::nullopt;
  }
  // The order decides which value is written: with no hot-water figure, a heating figure of 85 and
  // a cooling one of 200, the result is 0.85 and the cooling figure is not reported.
  const std::pair<const char*, Valor> rendimientos[] = {
      {"rendEstACS", e.rendEstACS()}, {"rendEstCal", e.rendEstCal()}, {"rendEstRef", e.rendEstRef()}};
  for (const auto& [campo, valor] : rendimientos)
    if (valor.verdad()) {
      // The division below needs a real number, so a set value of another kind is handed to
      // decimal, whose error names the object and the field.
      if (!valor.esNumero() || valor.esBooleano()) return decimal(e, campo, valor);  // throws
      // The stored percentage becomes a fraction here: 92.5 is written as 0.925.
      return decimal(e, campo, Valor(valor.numero() / 100.0));
    }
  return std::nullopt;
}

// The family is a template argument so that each instantiation has the plain Escritor signature
// and fits the table of escritorInstalacion. The reference cast throws std::bad_cast if the object
// is not an EquipoGeneracion.
template <Familia familia>
void escribeGenerador(const Model& objeto, const Elemento& padre, EtGbXML& et, const Elemento&) {
  const auto& e = dynamic_cast<const EquipoGeneracion&>(objeto);
  const FormaLoop forma = formaLoop(familia, e);
  const Elemento loop =
      hoja(padre, et, "HydronicLoop", std::nullopt, {{"id", forma.idLoop}, {"loopType", forma.loopType}, {"fluidType", "Water"}});
  const Elemento equipo =
      hoja(loop, et, "HydronicLoopEquipment", std::nullopt, {{"id", forma.idEquipo}, {"equipmentType", forma.equipmentType}});
  hoja(equipo, et, "Name", textoCampo(e.nombre));
  // Looked up before the power is examined because both branches below write it; a fuel without an
  // entry in the table therefore stops the export with or without a power.
  const std::string combustible =
      buscaEnTabla(tablasConversion().diccionarioConversionCombustibleAGbgxml, e, "combustible", e.combustible);
  const bool electrico = e.combustible == Valor("Electricidad");
  const auto potencia = e.buscarValor("potencia");
  // The fuel normally travels as the powerType of Power. Without a power there is no such element,
  // so Description carries the fuel instead.
  if (potencia && !potencia->esNada())
    hoja(equipo, et, "Power", decimal(e, "potencia", *potencia),
         {{"unit", "Kilowatt"}, {"powerType", combustible}, {"useType", electrico ? "Other" : "Heating"}});
  else
    hoja(equipo, et, "Description", combustible);
  if (const auto texto = eficiencia(familia, e)) hoja(equipo, et, "Efficiency", *texto, {{"efficiencyType", "HSPF"}});
  // Comes in addition to the seasonal efficiency, so an electric generator can have two Efficiency
  // elements, told apart by efficiencyType.
  if (electrico) hoja(equipo, et, "Efficiency", "1", {{"efficiencyType", "EnergyFactor"}});
}

// Serves both kinds of lighting: the estimated one also writes its lamp type and computes its
// power through a method, the known one has its power stored in a field.
void escribeIluminacion(const Model& objeto, const Elemento& padre, EtGbXML& et, const Elemento&) {
  const auto& i = dynamic_cast<const Iluminacion&>(objeto);
  const Elemento sistema = hoja(padre, et, "LightingSystem", std::nullopt, {{"id", ids::lightingSystem(i.id())}});
  hoja(sistema, et, "Luminaire", textoCampo(i.nombre).value_or(""));
  std::string vatios;
  if (const auto* estimada = dynamic_cast<const IluminacionEstimada*>(&i)) {
    hoja(sistema, et, "Lamp",
         buscaEnTabla(tablasConversion().diccionarioConversionTipoLamaparaAGbxml, i, "tipoLampara", estimada->tipoLampara));
    vatios = decimal(i, "potencia", Valor(estimada->potencia()));
  } else {
    // The cast is by reference, so an Iluminacion that is neither estimated nor known throws
    // std::bad_cast here.
    vatios = decimal(i, "potenciaInstalada", dynamic_cast<const IluminacionConocida&>(i).potenciaInstalada);
  }
  hoja(sistema, et, "InputWatts", vatios, {{"unit", "Watt"}});
}

}  // namespace

// The result has three states: a writer, a null writer for a class that is listed but writes
// nothing, and nullopt for a class that is not listed. Callers must test the optional and then the
// pointer.
std::optional<Escritor> escritorInstalacion(std::string_view clase) {
  static const std::pair<std::string_view, Escritor> tabla[] = {
      {"CalderaConocida", escribeGenerador<Familia::CalderaConocida>},
      {"CalderaEstimada", escribeGenerador<Familia::CalderaEstimada>},
      {"BombaDeCalorEstimada", escribeGenerador<Familia::BombaDeCalor>},
      {"EfectoJouleEstimada", escribeGenerador<Familia::Joule>},  // also the estimated electric boiler
      {"Iluminacion", escribeIluminacion},
      // The other installations write nothing.
      {"Instalacion", nullptr},
  };
  // Names are compared whole, so a derived class does not match its base's entry here. Returning a
  // null escritor still gives an optional that holds a value.
  for (const auto& [nombre, escritor] : tabla)
    if (nombre == clase) return escritor;
  return std::nullopt;
}

// Writes the definition that openings refer to by id: name, glazing values, shading devices and
// frame. The frame type comes either from the table or from the frame's U.
void exportarWindowType(const Hueco& hueco, const Elemento& elementoPadre, EtGbXML& et) {
  const Elemento tipo = hoja(elementoPadre, et, "WindowType", std::nullopt, {{"id", idWindowType(hueco)}});
  hoja(tipo, et, "Name", (hueco.tipo() == "Estimado" ? "DefaultDefinitionWindow " : "Window ") + std::to_string(hueco.id()));
  // Classes with "Puerta" in their name get neither glazing value, and Uvidrio and Gvidrio are not
  // even called for them.
  if (hueco.nombreClase().find("Puerta") == std::string::npos) {
    hoja(tipo, et, "U-value", decimal(hueco, "Uvidrio", Valor(hueco.Uvidrio())), {{"unit", "WPerSquareMeterK"}});
    hoja(tipo, et, "SolarHeatGainCoeff", decimal(hueco, "Gvidrio", Valor(hueco.Gvidrio())), {{"unit", "Fraction"}});
  }
  for (const auto& [relacion, prefijo] : {std::pair{"voladizo", "Overhang_"}, std::pair{"lamasHorizontales", "HorizontalBlinds_"},
                                          std::pair{"lamasVerticales", "VerticalBlinds_"}, std::pair{"toldo", "Awning_"}})
    if (const auto dispositivo = hueco.inversoUnico(relacion))
      hoja(tipo, et, "Blind", std::nullopt, {{"id", ids::conId(prefijo, dispositivo->id())}});
  // The estimated kinds' frame type gives the frame's type; a known opening's (read from a document)
  // only names it, its type follows from the frame U.
  const auto tipoMarco = hueco.buscarValor("tipoMarco");
  std::string tipoFrame;
  // Having a value is not enough: the class itself must declare the field. A tipoMarco that is
  // merely attached to the object is free text, and looking it up in the table could throw.
  if (tipoMarco && hueco.claseModelo().buscarCampo("tipoMarco")) {
    tipoFrame = buscaEnTabla(diccionarioTipoMarco(), hueco, "tipoMarco", *tipoMarco);
  } else {
    const Valor u = hueco.buscarValor("UmarcoConocido").value_or(Valor());
    // An absent UmarcoConocido arrives here as an empty Valor and is rejected, so the comparison
    // below only sees numbers.
    if (!u.esNumero() || u.esBooleano()) decimal(hueco, "UmarcoConocido", u);  // throws
    // The limit is strict: 1.9 gives Insulated, 2.0 gives Aluminum.
    tipoFrame = u.numero() < 2.0 ? "Insulated" : "Aluminum";
  }
  const Elemento frame = hoja(tipo, et, "Frame", std::nullopt, {{"id", ids::frame(hueco.id())}, {"type", tipoFrame}});
  hoja(frame, et, "Name", tipoMarco && tipoMarco->verdad() ? textoCampo(*tipoMarco) : std::nullopt);
}

// Writes the size in every case, but the points only when the export has coordinates on. The
// placement comes from the caller, and its corners are written as given, not checked against Width
// and Height.
void exportarOpening(const Hueco& hueco, const Elemento& surface, EtGbXML& et, const ColocacionHueco& colocacion) {
  const Elemento opening = hoja(surface, et, "Opening", std::nullopt,
                                {{"id", ids::opening(hueco.id())}, {"windowTypeIdRef", idWindowType(hueco)},
                                 {"openingType", "OperableWindow"}});
  hoja(opening, et, "Name", textoCampo(hueco.nombre));
  const Elemento rectangulo = hoja(opening, et, "RectangularGeometry");
  // Checked before the orientation is requested below, so an opening without a wall fails with a
  // message naming it.
  if (!hueco.cerramiento) throw comun::ErrorComplemento(idWindowType(hueco) + ": el hueco no está en ningún cerramiento");
  hoja(rectangulo, et, "Azimuth", buscaEnTabla(tablasConversion().diccAzimuth, hueco, "orientacion", hueco.orientacion()));
  hoja(rectangulo, et, "Tilt", "90");
  std::optional<double> ancho = dimension(hueco, "longitud", hueco.longitud);
  std::optional<double> alto = dimension(hueco, "altura", hueco.altura);
  // The square is used only when both dimensions are missing: an area of 2.25 gives 1.5 by 1.5.
  // With just one of them, the other element is left out and the area is not consulted.
  if (!ancho && !alto)
    if (const auto superficie = dimension(hueco, "superficie", hueco.superficie)) ancho = alto = std::sqrt(*superficie);
  if (ancho) hoja(rectangulo, et, "Width", comun::formato::textoDecimal(*ancho));
  if (alto) hoja(rectangulo, et, "Height", comun::formato::textoDecimal(*alto));
  auto punto = [&](const Elemento& padre, const std::array<double, 3>& p) {
    const Elemento e = hoja(padre, et, "CartesianPoint");
    for (const double x : p) hoja(e, et, "Coordinate", comun::formato::textoDecimal(x));
  };
  // This point is the offset within the wall's plane, hence the third coordinate of zero; the
  // polygon below uses the corners in space.
  if (et.coordenadas()) punto(rectangulo, {colocacion.u, colocacion.v, 0.0});
  // A setback that exists without a depth throws through decimal instead of being skipped.
  if (const auto retranqueo = hueco.inversoUnico("retranqueo"))
    hoja(opening, et, "Setback", decimal(*retranqueo, "profundidad", retranqueo->buscarValor("profundidad").value_or(Valor())));
  if (!et.coordenadas()) return;
  const Elemento poligono = hoja(hoja(opening, et, "PlanarGeometry"), et, "PolyLoop");
  // Four points in the order received; the first is not repeated to close the loop.
  for (const auto& v : colocacion.vertices) punto(poligono, v);
}

}  // namespace interfazTesk::gbxml
