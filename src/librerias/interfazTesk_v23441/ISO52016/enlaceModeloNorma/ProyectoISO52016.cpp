/*
 * Feeds the ISO 52016 balance with one building's values and turns its monthly needs into a yearly
 * result. Set-up fills the shared fields and wraps walls, openings and thermal bridges in owned
 * adapters, with walls before openings because an opening finds its wall by name. After that, the
 * overridden getters answer the calculation from those fields: building type picks calendars and
 * load factors, area and height scale loads and ventilation, and the adapters supply the envelope.
 * generaResultado closes the path by calling calculaDemandasISO52016, adding up the months and
 * storing the result. The field tipoEdificio steers most choices, so it has to be set before the
 * set-point calendars are made.
 */
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/ProyectoISO52016.h"

#include <map>
#include <optional>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/ISO52016/enlaceModeloNorma/DatosEdificioResultadosISO52016.h"
#include "librerias/interfazTesk_v23441/ISO52016/models/Calendario.h"
#include "librerias/interfazTesk_v23441/ISO52016/models/CalendarioConsigna.h"
#include "librerias/interfazTesk_v23441/ISO52016/models/Clima.h"
#include "librerias/interfazTesk_v23441/ISO52016/models/models.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/AirePrimario.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "modelosBase/rechazoCampos.h"

namespace interfazTesk::iso52016 {

using comun::Valor;
namespace f = externos::funcionesCalculoISO52016;

namespace {

// The match is exact, accents and capitals included. An empty text, which tipoEdificioTexto gives
// when tipoEdificio is not a string, counts as non-residential.
bool residencial(const std::string& tipo) {
  return tipo == "Unifamiliar" || tipo == "Bloque de Viviendas" || tipo == "Vivienda Individual";
}

// Searches for the hour mark anywhere in the text, so it is looser than tipoCalendarioHoras: "Otro
// uso 12h" gives "12h" here and throws there. Null means no mark was found, and callers must test
// for it before using the result as a string. The pointer is to a literal, so it stays valid.
const char* palabraHoras(const std::string& tipo) {
  for (const char* h : {"8h", "12h", "16h", "24h"})
    if (tipo.find(h) != std::string::npos) return h;
  return nullptr;
}

// Accepts just the four marks palabraHoras can return: at() throws for another key, and a null
// pointer must not reach the string conversion.
double factorCarga(const char* horas) {
  const std::map<std::string, double> f{{"8h", 0.29}, {"12h", 0.4}, {"16h", 0.52}, {"24h", 0.76}};
  return f.at(horas);
}

}  // namespace

const std::vector<std::string>& tablaProvinciasTESK() {
  // Built on the first call and kept until the program ends, so callers may hold the reference.
  // The spellings "Las Palmas" and "Santa Cruz de Tenerife" are the ones claveClima compares
  // against; change them in both places together.
  static const std::vector<std::string> t{
      "A Coruña",  "Álava",       "Albacete",  "Alicante",   "Almería",       "Asturias",
      "Ávila",     "Badajoz",     "Barcelona", "Burgos",     "Cáceres",       "Cádiz",
      "Cantabria", "Castellón",   "Ceuta",     "Ciudad Real", "Córdoba",      "Cuenca",
      "Girona",    "Granada",     "Guadalajara", "Guipúzcoa", "Huelva",       "Huesca",
      "Illes Balears", "Jaén",    "La Rioja",  "Las Palmas", "León",          "Lugo",
      "Lleida",    "Madrid",      "Málaga",    "Melilla",    "Murcia",        "Navarra",
      "Ourense",   "Palencia",    "Pontevedra", "Salamanca", "Santa Cruz de Tenerife", "Segovia",
      "Sevilla",   "Soria",       "Tarragona", "Teruel",     "Toledo",        "Valencia",
      "Valladolid", "Vizcaya",    "Zamora",    "Zaragoza"};
  return t;
}

// ------------------------------------------------------------------------------------------------
// Set-up

ProyectoISO52016::ProyectoISO52016(const std::shared_ptr<Proyecto>& instanciaOriginal, const Opciones& opciones)
    : InicializarAtributos(instanciaOriginal) {
  if (!instanciaOriginal)
    throw comun::ErrorComplemento(comun::traducido("Cálculo ISO 52016: no hay proyecto que adaptar"));
  cargar();
  potenciaIluminacion = Valor(instanciaOriginal->potenciaIluminacion());
  // Runs before the values of the initial data are assigned, so that building type, height, area,
  // inertia and zones end up with what datosIniciales holds.
  inicializarAtributos();
  const tesk::DatosIniciales& dI = datosIniciales();
  // Needed before inicializaCalendarios, which chooses its presets from this text.
  tipoEdificio = dI.tipoEdificio;
  datosGlobales = opciones.datosGlobales;
  std::string faltaGlobales;
  // An ErrorComplemento is held back here because the global data are needed in set-up just for
  // working out the ventilation rate. When the caller supplies a rate, set-up goes on with
  // datosGlobales null; other exceptions still get out.
  if (!datosGlobales) try {
      datosGlobales = getDatosGlobales();
    } catch (const comun::ErrorComplemento& e) {
      faltaGlobales = e.what();
    }
  // Walls come first: creaHuecosIso looks up the wall of an opening in cerramientosIso, and an
  // opening made earlier would find none.
  creaCerramientosIso();
  creaHuecosIso();
  creaPuentesTermicosIso();
  inicializaCalendarios();
  // Height and area must be in place before getVentilacion below, which divides by both.
  altura = dI.altura;
  area = dI.area;
  inerciaParticionesInteriores = dI.inerciaParticionesInteriores;
  zonaHE1 = dI.zonaHE1;
  zonaHE1PeninsularOExtrapeninsular = dI.zonaHE1PeninsularOExtrapeninsular;
  // A rate given by the caller wins and getVentilacion is not called. Otherwise the global data
  // must exist, since without them getVentilacion would just hand back the field's default of
  // 0.63.
  if (!opciones.tasaVentilacion.esNada()) {
    tasaVentilacion = opciones.tasaVentilacion;
  } else {
    if (!datosGlobales)
      throw comun::ErrorComplemento("Sin tasa de ventilación: no se han podido obtener los datos globales del edificio (" +
                                    faltaGlobales + ")");
    tasaVentilacion = Valor(getVentilacion());
  }
}

ProyectoISO52016::ProyectoISO52016() = default;

void ProyectoISO52016::creaDesdeDatosEdificio(const std::shared_ptr<tesk::datosEdificio>& datos,
                                              const std::shared_ptr<tesk::DatosGlobales>&) {
  if (!datos) throw comun::ErrorComplemento(comun::traducido("Cálculo ISO 52016: no hay datos del edificio"));
  // The element vectors are appended to, never emptied, so filling an adapter twice would mix two
  // buildings.
  if (instancia || datosEdificioHost || !cerramientosIso.empty() || !huecosIso.empty() || !puentesTermicosIso.empty())
    throw comun::ErrorComplemento(comun::traducido("Cálculo ISO 52016: el adaptador ya envuelve un proyecto"));
  // Set before the elements are wrapped, so the check above also refuses a second call after a
  // first one that stopped midway.
  datosEdificioHost = datos;
  listadoCerramientos = datos->listadoCerramientos;
  listadoHuecos = datos->listadoHuecos;
  listadoPT = datos->listadoPT;
  for (const Valor& c : listadoCerramientos.elementos()) {
    // Dropped before the adapter is constructed, so the adapter is built from an object that no
    // longer carries this attribute.
    if (c.esObjetoHost()) c.objetoHost().atributos.borrar(Valor::bytes("superficieHuecos"));
    cerramientosIso.push_back(std::make_unique<CerramientoISO52016>(c, this));
  }
  for (const Valor& h : listadoHuecos.elementos()) {
    // The wall is found by the name held in cerramientoAsociado. If the attribute is absent, the
    // opening keeps the wall link it was constructed with. If the name matches no wall, the link
    // becomes null and the opening is still kept in huecosIso.
    auto adaptador = std::make_unique<HuecoISO52016>(h, this);
    if (const auto muro = adaptador->atributo("cerramientoAsociado"))
      adaptador->cerramiento = getCerramientoIso(*muro);
    // The wall stores a borrowed pointer. It stays good after the move below because moving a
    // unique_ptr does not move the object it owns.
    if (adaptador->cerramiento) adaptador->cerramiento->huecosIso.push_back(adaptador.get());
    huecosIso.push_back(std::move(adaptador));
  }
  for (const Valor& p : listadoPT.elementos())
    puentesTermicosIso.push_back(std::make_unique<PuenteTermicoISO52016>(p, this));
  // The building type is not read from the building data, so unless the caller changed
  // tipoEdificio beforehand, the default "Bloque de Viviendas" gives the residential presets.
  inicializaCalendarios();
}

std::variant<Valor, std::vector<CerramientoISO52016*>> ProyectoISO52016::getCerramientos() const {
  if (datosEdificioHost) return listadoCerramientos;
  if (instancia)
    throw comun::ErrorComplemento(
        comun::traducido("Cálculo ISO 52016: el proyecto envuelto no tiene la lista de cerramientos del host"));
  // These pointers are borrowed: cerramientosIso keeps ownership, and they must not be used after
  // the adapter is destroyed.
  std::vector<CerramientoISO52016*> r;
  for (const auto& c : cerramientosIso) r.push_back(c.get());
  return r;
}

const Valor& ProyectoISO52016::getPuentesTermicos() const {
  if (!datosEdificioHost)
    throw comun::ErrorComplemento(comun::traducido("Cálculo ISO 52016: no hay lista de puentes térmicos del host"));
  return listadoPT;
}

// The two set-point calendars are records made by inicializaCalendarios for this adapter, so they
// are deleted with it. A calendar placed in either field from outside is deleted as well. The
// other schedules and the climate are left alone, and an empty adapter has nothing to delete.
ProyectoISO52016::~ProyectoISO52016() {
  for (const auto& c : {calendarioCalefaccion, calendarioRefrigeracion})
    if (c) c->delete_();
}

// Ties attribute names to fields for the base class. Flotante and Campo entries carry the address
// of a field of this object, so the table must not outlive it; Relacion and Propiedad entries
// carry a name alone.
std::vector<InicializarAtributos::Miembro> ProyectoISO52016::miembros() {
  return {{"cargasInternas", Clase::Flotante, &cargasInternas},
          {"annoConstruccion", Clase::Flotante, &annoConstruccion},
          {"extrapeninsular", Clase::Campo, &extrapeninsular},
          {"provincia", Clase::Campo, &provincia},
          {"localidad", Clase::Campo, &localidad},
          {"area", Clase::Flotante, &area},
          {"normativaVigente", Clase::Campo, &normativaVigente},
          {"potenciaIluminacion", Clase::Flotante, &potenciaIluminacion},
          {"zonaHE4", Clase::Campo, &zonaHE4},
          {"zonaHE1", Clase::Campo, &zonaHE1},
          {"masaParticiones", Clase::Campo, &masaParticiones},
          {"tipoEdificio", Clase::Campo, &tipoEdificio},
          {"tasaEqVentilacionBruta", Clase::Flotante, &tasaEqVentilacionBruta},
          {"tasaVentilacion", Clase::Flotante, &tasaVentilacion},
          {"inerciaParticionesInteriores", Clase::Flotante, &inerciaParticionesInteriores},
          {"zonaHE1PeninsularOExtrapeninsular", Clase::Campo, &zonaHE1PeninsularOExtrapeninsular},
          {"numeroPlantas", Clase::Flotante, &numeroPlantas},
          {"tasaEqVentilacionNeta", Clase::Flotante, &tasaEqVentilacionNeta},
          {"Q_ACS", Clase::Flotante, &Q_ACS},
          {"altura", Clase::Flotante, &altura},
          {"numeroHoras", Clase::Flotante, &numeroHoras},
          {"umbralActivacionProteccionSolar", Clase::Campo, &umbralActivacionProteccionSolar},
          {"colorPersiana", Clase::Campo, &colorPersiana},
          {"clima", Clase::Relacion},
          {"calendarioCalefaccion", Clase::Relacion},
          {"calendarioRefrigeracion", Clase::Relacion},
          {"calendarioOcupacionSensible", Clase::Relacion},
          {"calendarioIluminacion", Clase::Relacion},
          {"calendarioEquipos", Clase::Relacion},
          {"resultado", Clase::Relacion},
          {"acondicionadoCalefaccion", Clase::Propiedad},
          {"acondicionadoRefrigeracion", Clase::Propiedad},
          {"esResidencial", Clase::Propiedad},
          {"tipoCalendarioHoras", Clase::Propiedad},
          {"tipoCalendarioIntensidad", Clase::Propiedad}};
}

// The cast is unchecked and relies on the wrapping constructor accepting nothing but a Proyecto. A
// null instancia gives a null pointer, so callers that dereference the result need a wrapped
// project.
std::shared_ptr<Proyecto> ProyectoISO52016::proyecto() const { return std::static_pointer_cast<Proyecto>(instancia); }

// Building data taken over by creaDesdeDatosEdificio come first, then the wrapped project's. An
// adapter with neither throws.
const tesk::DatosIniciales& ProyectoISO52016::datosIniciales() const {
  if (datosEdificioHost) return datosEdificioHost->datosIniciales;
  if (!instancia)
    throw comun::ErrorComplemento(comun::traducido("Cálculo ISO 52016: el adaptador no envuelve ningún proyecto"));
  return proyecto()->datosEdificio()->datosIniciales;
}

std::shared_ptr<tesk::DatosGlobales> ProyectoISO52016::getDatosGlobales() const {
  return tesk::datosEdificioGlobales(datosIniciales());
}

void ProyectoISO52016::creaCerramientosIso() {
  for (const auto& c : proyecto()->inversos<Cerramiento>("cerramientos")) {
    // An opening set in a party wall therefore gets no wall link, unless another wall bears the
    // same name.
    if (c->nombreClase() == "Medianera") continue;
    cerramientosIso.push_back(std::make_unique<CerramientoISO52016>(c, this));
  }
}

void ProyectoISO52016::creaHuecosIso() {
  for (const auto& h : proyecto()->inversos<Hueco>("huecos")) {
    auto adaptador = std::make_unique<HuecoISO52016>(h, this);
    // The link goes through the name, not the object: if two walls share a name, the openings of
    // both are attached to the first adapter of that name.
    if (const auto muro = h->cerramiento.get()) adaptador->cerramiento = getCerramientoIso(muro->nombre);
    if (adaptador->cerramiento) adaptador->cerramiento->huecosIso.push_back(adaptador.get());
    huecosIso.push_back(std::move(adaptador));
  }
}

void ProyectoISO52016::creaPuentesTermicosIso() {
  for (const auto& p : proyecto()->inversos<PuenteTermico>("puentesTermicos"))
    puentesTermicosIso.push_back(std::make_unique<PuenteTermicoISO52016>(p, this));
}

// Looks names up in an index that is extended on demand, so linking many openings does not scan
// the whole wall list each time. The index relies on walls being appended and on their names
// staying as they were when indexed. Being const, the method keeps this index in mutable members.
CerramientoISO52016* ProyectoISO52016::getCerramientoIso(const Valor& nombre) const {
  // Hashing is tried for its exception alone: a value that cannot be hashed throws, and must be
  // kept away from the map.
  const auto conHash = [](const Valor& v) {
    try {
      v.hash();
      return true;
    } catch (const std::exception&) {
      return false;
    }
  };
  if (!conHash(nombre)) {  // a name without hash (a list) equals no indexed one
    for (const auto& c : cerramientosIso)
      if (c->nombre == nombre) return c.get();
    return nullptr;
  }
  // A shorter list means walls were removed and the map may point to destroyed adapters. With 5
  // indexed and 3 left, for instance, the map is emptied and the 3 are indexed again.
  if (cerramientosIndexados_ > cerramientosIso.size()) {
    cerramientosPorNombre_.clear();
    cerramientosIndexados_ = 0;
  }
  // Picks up where the last call stopped: with 3 walls indexed and 2 added since, just positions 3
  // and 4 are handled.
  for (; cerramientosIndexados_ < cerramientosIso.size(); ++cerramientosIndexados_) {
    CerramientoISO52016* c = cerramientosIso[cerramientosIndexados_].get();
    // try_emplace leaves an existing entry untouched, which makes the first wall win among
    // duplicates, as in the linear search above.
    if (conHash(c->nombre)) cerramientosPorNombre_.try_emplace(c->nombre, c);
  }
  const auto it = cerramientosPorNombre_.find(nombre);
  return it == cerramientosPorNombre_.end() ? nullptr : it->second;
}

// Gate between loosely typed fields and the arithmetic: a value that is not a number throws a
// message naming the field instead of entering a formula. The label arrives untranslated and is
// translated here.
double ProyectoISO52016::numero(const Valor& v, const char* etiqueta) const {
  if (!v.esNumero())
    throw comun::ErrorComplemento(
        modelosBase::lineaRechazo(comun::traducido("Proyecto"), comun::traducido(etiqueta), comun::motivoNoNumero(v)));
  return v.numero();
}

double ProyectoISO52016::getSuperficie() const { return numero(area, comun::_N("Superficie útil")); }
double ProyectoISO52016::getAlturaMediaLibre() const { return numero(altura, comun::_N("Altura libre")); }

// Adds mass per square metre times surface for the walls not in contact with the ground, on top of
// the interior partitions' inertia. With an inertia of 20000 and one such wall of 200 per m² and
// 50 m², the result is 20000 + 10000 = 30000.
double ProyectoISO52016::getPesoEdificio() const {
  double peso = numero(inerciaParticionesInteriores, comun::_N("Inercia de las particiones interiores"));
  for (const auto& c : cerramientosIso)
    if (c->enContactoCon != Valor("terreno")) peso += c->masaM2.numero() * c->superficie();
  return peso;
}

std::string ProyectoISO52016::getTipoConstruccion() const {
  const double a = getSuperficie();
  if (a == 0.0)
    throw comun::ErrorComplemento(
        comun::traducido("Cálculo ISO 52016: la superficie útil es 0, no hay clase de construcción"));
  // The weight is spread over the useful area before it is classed. A weight of 30000 over 100 m²
  // gives 300 × 800 = 240000, which is "Pesado". Upper limits are inclusive, so exactly 80000 is
  // still "Muy ligero"; the tests must stay in ascending order.
  const double c = getPesoEdificio() / a * 800.0;
  if (c <= 80000.0) return "Muy ligero";
  if (c <= 110000.0) return "Ligero";
  if (c <= 165000.0) return "Medio";
  if (c <= 260000.0) return "Pesado";
  return "Muy pesado";
}

// ------------------------------------------------------------------------------------------------
// Schedules and climate

bool ProyectoISO52016::esResidencial() const { return residencial(tipoEdificioTexto()); }

// Compares against the twelve full texts, such as "Intensidad Media - 12h", so a different spacing
// or an extra word ends in the exception.
std::string ProyectoISO52016::tipoCalendarioHoras() const {
  const std::string t = tipoEdificioTexto();
  if (residencial(t)) return "Residencial";
  for (const char* h : {"8h", "12h", "16h", "24h"})
    for (const char* n : {"Baja", "Media", "Alta"})
      if (t == std::string("Intensidad ") + n + " - " + h) return h;
  throw comun::ErrorComplemento("Tipo de edificio sin calendario de horas: «" + t + "»");
}

// Returns lower-case keys, which getCalendario turns back into the capitalised word used in
// calendar names. The empty text for residential buildings is not a level, and callers have to
// deal with it first.
std::string ProyectoISO52016::tipoCalendarioIntensidad() const {
  const std::string t = tipoEdificioTexto();
  if (residencial(t)) return "";
  const std::pair<const char*, const char*> niveles[] = {{"Baja", "baja"}, {"Media", "media"}, {"Alta", "alta"}};
  for (const auto& [n, clave] : niveles)
    for (const char* h : {"8h", "12h", "16h", "24h"})
      if (t == std::string("Intensidad ") + n + " - " + h) return clave;
  throw comun::ErrorComplemento("Tipo de edificio sin intensidad de uso: «" + t + "»");
}

// Works out a record name from the kind of calendar and the building type, then looks it up.
// Internal gains depend on hours and intensity, while set-points and ventilation depend on hours
// alone. The default empty kind belongs to neither table and throws.
std::shared_ptr<Calendario> ProyectoISO52016::getCalendario(const std::string& tipoCalendario) const {
  using Tabla = std::map<std::string, std::map<std::string, std::string>>;
  static const Tabla termostatos{
      {"Residencial",
       {{"calefaccion", "Temp Consigna Calefacción"}, {"refrigeracion", "Temp Consigna Refrigeración"}, {"ventilacion", "Ventilación residencial"}}},
      {"8h", {{"calefaccion", "Temp Consigna Calefacción 8h"}, {"refrigeracion", "Temp Consigna Rerigeración 8h"}, {"ventilacion", "Ventilación 8h"}}},
      {"12h", {{"calefaccion", "Temp Consigna Calefacción 12h"}, {"refrigeracion", "Temp Consigna Refrigeración 12h"}, {"ventilacion", "Ventilación 12h"}}},
      {"16h", {{"calefaccion", "Temp Consigna Calefacción 16h"}, {"refrigeracion", "Temp Consigna Refrigeración 16h"}, {"ventilacion", "Ventilación 16h"}}},
      {"24h", {{"calefaccion", "Temp Consigna Calefacción 24h"}, {"refrigeracion", "Temp Consigna Refrigeración 24h"}, {"ventilacion", "Ventilación 24h"}}},
  };
  static const std::map<std::string, std::string> residenciales{
      {"ocupacionSensible", "Ocupación sensible"}, {"iluminacion", "Iluminación"}, {"equipos", "Equipos"}};
  // Names of the gains calendars for non-residential buildings. For 24h with high intensity, all
  // three kinds share one record, so that case is tested first. Lighting and equipment at 8h use
  // the 12h record: "iluminacion", "8h", "media" gives "Iluminación 12h Media", while occupancy
  // keeps "Ocupación sensible 8h Media".
  const auto nombreGanancias = [](const std::string& tipo, const std::string& horas, const std::string& intensidad) {
    const std::string nivel = intensidad == "baja" ? "Baja" : intensidad == "media" ? "Media" : "Alta";
    if (horas == "24h" && nivel == "Alta") return std::string("Ocupación sensible 24h Alta");
    if (tipo == "ocupacionSensible") return "Ocupación sensible " + horas + " " + nivel;
    const std::string horasUso = horas == "8h" ? "12h" : horas;
    return (tipo == "iluminacion" ? "Iluminación " : "Equipos ") + horasUso + " " + nivel;
  };
  std::string nombre;
  if (residenciales.count(tipoCalendario)) {
    const std::string horas = tipoCalendarioHoras();
    // The residential case must be settled before asking for a name by intensity: its intensity is
    // empty, and nombreGanancias would read that as "Alta".
    nombre = horas == "Residencial" ? residenciales.at(tipoCalendario)
                                    : nombreGanancias(tipoCalendario, horas, tipoCalendarioIntensidad());
  } else {
    const auto& porTipo = termostatos.at(tipoCalendarioHoras());
    const auto it = porTipo.find(tipoCalendario);
    if (it == porTipo.end()) throw comun::ErrorComplemento("Tipo de calendario desconocido: «" + tipoCalendario + "»");
    nombre = it->second;
  }
  return Calendario::objects().get<Calendario>({{"nombre", Valor(nombre)}});
}

// The project's own set-point calendar goes in the first slot; without one, the usage calendar
// goes in the second. Both are null if no record bears the name. inicializaCalendarios fills the
// field, so the second path is for an adapter whose field is empty.
CalendarioTermostato ProyectoISO52016::getCalendarioTermostatoCalefaccion() const {
  if (calendarioCalefaccion) return {calendarioCalefaccion, nullptr};
  return {nullptr, getCalendario("calefaccion")};
}

CalendarioTermostato ProyectoISO52016::getCalendarioTermostatoRefrigeracion() const {
  if (calendarioRefrigeracion) return {calendarioRefrigeracion, nullptr};
  return {nullptr, getCalendario("refrigeracion")};
}

std::shared_ptr<Calendario> ProyectoISO52016::getCalendarioOcupacionSensible() const {
  return calendarioOcupacionSensible ? calendarioOcupacionSensible : getCalendario("ocupacionSensible");
}
std::shared_ptr<Calendario> ProyectoISO52016::getCalendarioDisponibilidadIluminacion() const {
  return calendarioIluminacion ? calendarioIluminacion : getCalendario("iluminacion");
}
std::shared_ptr<Calendario> ProyectoISO52016::getCalendarioDisponibilidadEquipos() const {
  return calendarioEquipos ? calendarioEquipos : getCalendario("equipos");
}
std::shared_ptr<Calendario> ProyectoISO52016::getCalendarioVentilacion() const { return getCalendario("ventilacion"); }

// Just the two Canary provinces get their own suffix: "A3" with "Las Palmas" gives "A3_canarias",
// and "D3" with "Madrid" gives "D3_peninsula". The Balearic Islands, Ceuta and Melilla also take
// "_peninsula".
std::string ProyectoISO52016::claveClima(const std::string& zona, const std::string& provincia) {
  const bool canarias = provincia == "Las Palmas" || provincia == "Santa Cruz de Tenerife";
  return zona + (canarias ? "_canarias" : "_peninsula");
}

std::shared_ptr<Clima> ProyectoISO52016::getClima() const {
  if (clima) return clima;
  // The key is matched against the record's municipio field, which for these monthly climates
  // holds zone and suffix rather than a town.
  return Clima::objects().get<Clima>({{"municipio", Valor(claveClima(zonaHE1.str(), provincia.str()))}});
}

// Turns the null that getClima may return into an error naming the key that was sought, so the
// calculation does not receive a null climate.
std::shared_ptr<Clima> ProyectoISO52016::climaDelProyecto() const {
  auto c = getClima();
  if (!c)
    throw comun::ErrorComplemento("No hay clima mensual «" + claveClima(zonaHE1.str(), provincia.str()) +
                                  "» para el cálculo ISO 52016");
  return c;
}

// Unlike getCalendarioTermostatoCalefaccion, there is no fallback to a usage calendar here: a
// missing set-point calendar is an error.
std::shared_ptr<CalendarioConsigna> ProyectoISO52016::consignaCalefaccion() const {
  if (!calendarioCalefaccion) throw comun::ErrorComplemento("El proyecto no tiene calendario de consigna de calefacción");
  return calendarioCalefaccion;
}

std::shared_ptr<CalendarioConsigna> ProyectoISO52016::consignaRefrigeracion() const {
  if (!calendarioRefrigeracion) throw comun::ErrorComplemento("El proyecto no tiene calendario de consigna de refrigeración");
  return calendarioRefrigeracion;
}

// Builds and fills both new calendars before touching the old ones, so an exception while
// preparing them leaves the current pair in place. It can be called again after tipoEdificio
// changes. A type that is neither residential nor marked with hours gets calendars with their
// class defaults.
void ProyectoISO52016::inicializaCalendarios() {
  auto cal = modelosBase::nuevo<CalendarioConsigna>();
  auto ref = modelosBase::nuevo<CalendarioConsigna>();
  const std::string t = tipoEdificioTexto();
  // The presets below are filled by position, so changing the order of these members would
  // silently shift their values.
  struct Preset {
    double consigna, reducida, noche, vecesNoche, dia, vecesDia, finDeSemana;
  };
  const auto aplicar = [](CalendarioConsigna& c, const Preset& p, bool completo) {
    c.temperaturaConsigna = Valor(p.consigna);
    c.temperaturaReducida = Valor(p.reducida);
    c.numeroHorasDiariosReduccionDuranteLaNoche = Valor(p.noche);
    c.numeroDeVecesQueSeRepiteLaReduccionNocturnaALaSemana = Valor(p.vecesNoche);
    // Residential presets stop here: the daytime and weekend fields keep the class defaults, and
    // the trailing zeros in those presets are not applied.
    if (!completo) return;
    c.numeroHorasDiariosReduccionDuranteElDia = Valor(p.dia);
    c.numeroDeVecesQueSeRepiteLaReduccionDiurnaALaSemana = Valor(p.vecesDia);
    c.numeroHorasSemanalesReduccionDuranteElFinDeSemana = Valor(p.finDeSemana);
  };
  if (residencial(t)) {
    aplicar(*cal, {20.0, 17.0, 8.0, 7.0, 0.0, 0.0, 0.0}, false);
    aplicar(*ref, {26.0, 100.0, 8.0, 7.0, 0.0, 0.0, 0.0}, false);
  } else if (const char* h = palabraHoras(t)) {
    // Each entry holds the heating preset, then the cooling one. For "12h", heating reads as
    // set-point 20, reduced 0, 10 night hours 7 times a week, 2 daytime hours 7 times a week and
    // 27 weekend hours. The keys must cover the four marks of palabraHoras, or at() throws.
    const std::map<std::string, std::pair<Preset, Preset>> presets{
        {"8h", {{20.0, 0.0, 16.0, 7.0, 0.0, 7.0, 48.0}, {25.0, 100.0, 16.0, 7.0, 0.0, 7.0, 48.0}}},
        {"12h", {{20.0, 0.0, 10.0, 7.0, 2.0, 7.0, 27.0}, {25.0, 100.0, 16.0, 7.0, 2.0, 7.0, 26.0}}},
        {"16h", {{20.0, 0.0, 8.0, 7.0, 0.0, 7.0, 25.0}, {25.0, 100.0, 8.0, 7.0, 0.0, 7.0, 25.0}}},
        {"24h", {{20.0, 0.0, 0.0, 7.0, 0.0, 7.0, 24.0}, {25.0, 100.0, 0.0, 7.0, 0.0, 7.0, 24.0}}},
    };
    aplicar(*cal, presets.at(h).first, true);
    aplicar(*ref, presets.at(h).second, true);
  }
  // The replaced records are deleted before their pointers are overwritten, since nothing here
  // could reach them afterwards. On the first call both are null.
  for (const auto& anterior : {calendarioCalefaccion, calendarioRefrigeracion})
    if (anterior) anterior->delete_();
  calendarioCalefaccion = cal;
  calendarioRefrigeracion = ref;
}

// ------------------------------------------------------------------------------------------------
// Loads and ventilation

Mensual ProyectoISO52016::potenciaMediaMensualIluminacion() const {
  const std::string t = tipoEdificioTexto();
  // Residential lighting depends on area alone: 100 m² gives 187 for each of the twelve months.
  if (residencial(t)) return Mensual(12, 1.87 * getSuperficie());
  const char* h = palabraHoras(t);
  if (!h) throw comun::ErrorComplemento("No hay carga de iluminación para el tipo de edificio «" + t + "»");
  // Here potenciaIluminacion is used as a total and is not multiplied by area, unlike the
  // equipment load: 500 with "12h" gives 0.4 × 500 = 200 a month.
  return Mensual(12, factorCarga(h) * numero(potenciaIluminacion, comun::_N("Potencia de iluminación")));
}

Mensual ProyectoISO52016::potenciaMediaMensualEquiposDefecto() const {
  const std::string t = tipoEdificioTexto();
  if (residencial(t)) return Mensual(12, 1.87 * getSuperficie());
  std::optional<double> especifica;
  const std::pair<const char*, double> intensidades[] = {{"Baja", 2.0}, {"Media", 6.0}, {"Alta", 10.0}};
  // Once a level is found the later ones are ignored, so the first match in the table's order
  // wins.
  for (const auto& [n, p] : intensidades)
    if (!especifica && t.find(n) != std::string::npos) especifica = p;
  const char* h = palabraHoras(t);
  if (!h || !especifica) throw comun::ErrorComplemento("No hay carga de equipos para el tipo de edificio «" + t + "»");
  // For "Intensidad Media - 12h" and 100 m² this is 6 × 0.4 × 100 = 240, the same for the twelve
  // months.
  return Mensual(12, (*especifica * factorCarga(h)) * getSuperficie());
}

// Scales the equipment calendar's monthly means by area, giving as many values as the calendar
// returns. If the calendar is not found, the load is twelve zeros rather than an error.
Mensual ProyectoISO52016::potenciaMediaMensualEquipos() const {
  const auto calendario = getCalendarioDisponibilidadEquipos();
  if (!calendario) return Mensual(12, 0.0);
  Mensual r;
  for (double media : calendario->getValoresMediosMensuales())
    r.push_back(numero(area, comun::_N("Superficie útil")) * media);
  return r;
}

double ProyectoISO52016::getVentilacion() const {
  // Without global data the stored rate is the answer. This is the path of an adapter filled by
  // creaDesdeDatosEdificio; the code below needs a wrapped project, because it dereferences
  // proyecto().
  if (!datosGlobales) return numero(tasaVentilacion, comun::_N("Tasa de ventilación"));
  double caudal = 0.0;
  for (const auto& i : proyecto()->instalacionesAirePrimario())
    if (const auto aire = std::dynamic_pointer_cast<AirePrimario>(i)) caudal += aire->caudalEquivalente();
  const double h = getAlturaMediaLibre(), a = getSuperficie();
  if (h == 0.0 || a == 0.0)
    throw comun::ErrorComplemento("La tasa de ventilación necesita una altura y una superficie mayores que 0");
  // Both terms are divided by the height, and the primary air flow is first spread over the area.
  // With renh 1.5, height 3, flow 60 and area 100: 1.5 / 3 + 0.6 / 3 = 0.7.
  return datosGlobales->renh / h + (caudal / a) / h;
}

// ------------------------------------------------------------------------------------------------
// The envelope as the formulas read it

f::EnvolventeCalculo ProyectoISO52016::envolvente() const {
  // Rebuilt from the adapters on each call, so later changes to an element reach the next
  // calculation. The three lists are passed by position.
  return {huecosCalculo(), cerramientosCalculo(), puentesCalculo()};
}

std::vector<f::HuecoCalculo> ProyectoISO52016::huecosCalculo() const {
  std::vector<f::HuecoCalculo> r;
  for (const auto& h : huecosIso) {
    const auto a = h->areaCaptadoraSolarEfectiva();
    // U, orientation and solar area come from a single call on the opening, while the surface is
    // read from the adapter itself. The values must follow the member order of HuecoCalculo.
    r.push_back({h->nombre.str(), a.U, h->superficie.numero(), a.orientacion.str(), a.aSol, h->factorVistaCielo()});
  }
  return r;
}

std::vector<f::CerramientoCalculo> ProyectoISO52016::cerramientosCalculo() const {
  std::vector<f::CerramientoCalculo> r;
  for (const auto& c : cerramientosIso) {
    // The wall returns solar area, key, surface and U in that order, but CerramientoCalculo takes
    // them as U, surface, solar area and key. Several are plain numbers, so a swap here would
    // still compile.
    const auto [areaSolar, clave, superficie, u] = c->areaCaptadoraSolarEfectiva();
    r.push_back(
        {c->nombre.str(), c->tipo.str(), c->enContactoCon.str(), u, superficie, areaSolar, clave, c->factorVistaCielo()});
  }
  return r;
}

std::vector<double> ProyectoISO52016::puentesCalculo() const {
  std::vector<double> r;
  for (const auto& p : puentesTermicosIso) r.push_back(p->transferencia());
  return r;
}

// ------------------------------------------------------------------------------------------------
// Monthly driver

std::pair<double, double> ProyectoISO52016::demandasAnuales(const Mensual& cal, const Mensual& ref) const {
  // Months count from 0, so index 5 is June, which belongs to both residential seasons. With
  // heating at 10 and cooling at -10 every month, a dwelling gets 90 from nine months and 40 from
  // four; another building gets 120 and 120.
  const bool res = esResidencial();
  double c = 0.0, r = 0.0;
  for (std::size_t m = 0; m < cal.size(); ++m)
    if (!res || m <= 5 || m >= 9) c += cal[m];
  for (std::size_t m = 0; m < ref.size(); ++m)
    if (!res || (m >= 5 && m <= 8)) r += ref[m];
  return {c, -r};
}

// Needs a completed set-up, as the demands are worked out from the fields, calendars and adapters.
// The result is assigned last, so an exception on the way leaves the previous one in place.
void ProyectoISO52016::generaResultado() {
  const Demandas d = calculaDemandasISO52016();
  const auto [ddaBrutaCal, ddaBrutaRef] = demandasAnuales(d.demandaCalefaccion, d.demandaRefrigeracion);
  // The result gets its own copy of the initial data, while datosGlobales is shared with this
  // adapter and may be null.
  const auto dI = std::make_shared<tesk::DatosIniciales>(datosIniciales());
  resultado = std::make_shared<DatosEdificioResultadosISO52016>(dI, datosGlobales, ddaBrutaCal, ddaBrutaRef);
}

}  // namespace interfazTesk::iso52016
