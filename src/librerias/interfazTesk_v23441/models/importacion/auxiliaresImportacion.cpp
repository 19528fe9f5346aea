// Lighting systems (gbXML driven, each with its Quil twin), primary-air units, fans and pumps (Quil
// driven), in that order.

#include <string>

#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/importacion/importadores.h"
#include "librerias/interfazTesk_v23441/models/importacion/pasosImportacion.h"
#include "librerias/interfazTesk_v23441/models/importacion/valoresImportacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/AirePrimario.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Iluminacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/equiposGranTerciario.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/models/tablasConversion.h"

namespace interfazTesk::importacion {

using comun::Valor;
using modelosBase::Model;

namespace {

// The known texts: lighting's and the other equipment's differ.
constexpr const char* kIluminacionConocida = "Conocido(ensayado/justificado)";
constexpr const char* kEquipoConocido = "Conocido (Ensayado/justificado)";
// Used twice: as the calculationType that selects an estimated class, and as the modoDefinicion
// that keeps importarAuxiliar from reading a consumption.
constexpr const char* kEstimado = "Estimado";

// When the reader finds no text the field is left alone, so the value the object was made with
// stays.
void textoSiPresente(Valor& campo, const ContextoImportacion& c, const Elemento& padre, const char* nombre) {
  if (auto t = c.lectura.textoPresente(padre, nombre)) campo = Valor(*t);
}

// A missing flag keeps the object's own value and does not turn into false.
void banderaSiPresente(Valor& campo, const ContextoImportacion& c, const Elemento& padre, const char* nombre) {
  if (auto t = c.lectura.textoPresente(padre, nombre)) campo = Valor(esVerdadero(*t));
}

// A presence-tested text mapped by a conversion table; a text that is no key fails.
void tablaSiPresente(Valor& campo, const ContextoImportacion& c, const Elemento& padre, const char* nombre,
                     const comun::Diccionario& tabla) {
  // The element is fetched apart from its text because valorDeTabla takes both, the text to look
  // up and the element as its place in the document.
  const Elemento e = c.lectura.hijo(padre, nombre);
  if (auto t = textoPresente(e)) campo = valorDeTabla(tabla, *t, c, e, nombre);
}

// Fills a lighting system from two elements with the same id: name, installed power and lamp come
// from the gbXML one, and mode, zone, area, activity and illuminance from its Quil twin. A missing
// twin throws.
void importarIluminacion(Model& objeto, ContextoImportacion& c, const Elemento& sistema, bool) {
  auto& i = dynamic_cast<Iluminacion&>(objeto);
  const Lectura& l = c.lectura;
  const Elemento twin = c.indice.primeroConId("d:LightingSystem", l.atributoObligatorio(sistema, "id"));
  if (!twin) throw l.error(sistema, comun::traducido("no hay ningún d:LightingSystem con ese id"), "@id");
  // The writer names a lighting system in its "Luminaire".
  const Elemento nombre = l.hijo(sistema, "g:Name");
  // g:Luminaire is required only when there is no g:Name, as the second branch is not evaluated
  // otherwise.
  i.nombre = nombreDe(nombre ? nombre : l.hijoObligatorio(sistema, "g:Luminaire"));
  // A class that does not declare the field skips it. The number is read into a copy of the
  // current value, so a missing g:InputWatts assigns the same value again.
  if (declara(i, "potenciaInstalada")) {
    Valor potencia = i.valor("potenciaInstalada");
    numeroSiPresente(potencia, c, sistema, "g:InputWatts");
    i.asignar("potenciaInstalada", potencia);
  }
  if (declara(i, "tipoLampara")) {
    Valor lampara = i.valor("tipoLampara");
    tablaSiPresente(lampara, c, sistema, "g:Lamp", tablasConversion().diccionarioConversionTipoLamaparaATesk);
    i.asignar("tipoLampara", lampara);
  }
  // Unlike the optional values around it, the mode is cleared when the attribute is missing.
  const auto modo = twin.atributo("calculationType");
  i.modoDefinicion = modo ? Valor(*modo) : Valor();
  leerZona(i, c, twin);
  numeroSiPresente(i.superficie, c, twin, "d:LightingCoverage");
  banderaSiPresente(i.esZonaRepresentacion, c, twin, "d:RepresentationZone");
  tablaSiPresente(i.actividad, c, twin, "d:Activity", tablasConversion().diccionarioConversionActividadATesk);
  numeroSiPresente(i.iluminanciaMediaHorizontal, c, twin, "d:HorizontalAverageIlluminance");
}

void importarAirePrimario(Model& objeto, ContextoImportacion& c, const Elemento& e, bool) {
  auto& a = dynamic_cast<AirePrimario&>(objeto);
  leerZona(a, c, e);
  textoSiPresente(a.nombre, c, e, "d:Name");
  numeroSiPresente(a.caudal, c, e, "d:Airflow");
  banderaSiPresente(a.tieneRecuperadorDeCalor, c, e, "d:HasHeatRecoveryUnit");
  numeroSiPresente(a.rendEstRecuperador, c, e, "d:SeasonalPerformance");
}

// A value an equipment holds as a field or, on a known unit, as a plain attribute.
template <class Lee>
void porNombre(EquipoElectricoGranTerciario& equipo, const char* campo, Lee&& lee) {
  // Goes through a copy of the current value: when lee finds nothing to read, the old value is
  // simply assigned back.
  Valor v = equipo.valor(campo);
  lee(v);
  equipo.asignar(campo, v);
}

// Fans and pumps; `tipo` is the child that holds the kind.
void importarAuxiliar(Model& objeto, ContextoImportacion& c, const Elemento& e, const char* tipo) {
  // A reference cast: an object of any other class throws std::bad_cast here instead of being half
  // filled.
  auto& equipo = dynamic_cast<EquipoElectricoGranTerciario&>(objeto);
  textoSiPresente(equipo.nombre, c, e, "d:Name");
  leerZona(equipo, c, e);
  textoSiPresente(equipo.tipo, c, e, tipo);
  textoSiPresente(equipo.servicio, c, e, "d:Service");
  // An estimated unit computes its consumption.
  if (!(equipo.modoDefinicion == Valor(kEstimado)))
    porNombre(equipo, "consumo", [&](Valor& v) { numeroSiPresente(v, c, e, "d:Consumption"); });
  // Makes the reader of one child. The returned lambda outlives this call, so nombre is captured
  // by copy; c and e are parameters of the enclosing function and last long enough to be held by
  // reference.
  const auto numero = [&](const char* nombre) { return [&, nombre](Valor& v) { numeroSiPresente(v, c, e, nombre); }; };
  porNombre(equipo, "potencia", numero("d:Power"));
  porNombre(equipo, "numeroHorasHayDemanda", numero("d:NumberOfHoursWithDemand"));
  porNombre(equipo, "funcionaCuandoNoHayDemanda", [&](Valor& v) { banderaSiPresente(v, c, e, "d:WorksWhenNoDemand"); });
  porNombre(equipo, "numeroHorasTemporada", numero("d:NumberOfHoursDemand"));
  porNombre(equipo, "fraccionPotenciaNoHayDemanda", numero("d:FractionPowerNoDemand"));
}

// The keys carry no Conocida or Estimada, so both variants of a kind share one importer. Fans and
// pumps differ only in the child that holds their kind.
const TablaImportadores& importadoresAuxiliares() {
  static const TablaImportadores t{
      {"Iluminacion", importarIluminacion},
      {"AirePrimario", importarAirePrimario},
      {"Ventilador", [](Model& o, ContextoImportacion& c, const Elemento& e, bool) { importarAuxiliar(o, c, e, "d:TypeOfFan"); }},
      {"Bomba", [](Model& o, ContextoImportacion& c, const Elemento& e, bool) { importarAuxiliar(o, c, e, "d:TypeOfPump"); }},
  };
  return t;
}

using Fabrica = std::shared_ptr<Instalacion> (*)(ContextoImportacion&);
// Each instantiation is a plain function of the same signature, which lets a Pasada hold the class
// to make as a pointer. The object is recorded in the transaction as soon as it exists.
template <class T>
std::shared_ptr<Instalacion> fabrica(ContextoImportacion& c) {
  return c.registrar(T::crear());
}

// The class of an item by its "calculationType", exact texts: the known one, then "Estimado".
struct Pasada {
  const char* elemento;
  const char* conocido;
  Fabrica conocida, estimada;
};

// Makes, links and fills one installation. The factory has already recorded the object when the
// importer runs, so if a value throws, the transaction can still delete it.
void importarInstalacion(ContextoImportacion& c, const Fabrica fabricar, const Elemento& item) {
  c.atendido(item);
  const auto instalacion = fabricar(c);
  enlazar(instalacion->proyecto, c.proyecto);
  importar(importadoresAuxiliares(), *instalacion, c, item);
}

// The mode is read from conCalculo (the twin for lighting, the item itself for fans and pumps)
// while the notice goes to item. A missing attribute equals neither text, so it also ends in the
// notice, and the null result tells the caller to skip the item.
Fabrica claseDe(ContextoImportacion& c, const Pasada& p, const Elemento& item, const Elemento& conCalculo) {
  const auto calculo = conCalculo.atributo("calculationType");
  if (calculo == p.conocido) return p.conocida;
  if (calculo == kEstimado) return p.estimada;
  c.avisa(item, "modo de definición que no se importa: " + calculo.value_or(""));
  return nullptr;
}

}  // namespace

void importarAuxiliares(ContextoImportacion& c) {
  const Pasada iluminacion{"g:LightingSystem", kIluminacionConocida, fabrica<IluminacionConocida>, fabrica<IluminacionEstimada>};
  for (const Elemento& sistema : c.indice.deNombre(iluminacion.elemento)) {
    const auto id = sistema.atributo("id");
    const Elemento twin = id ? c.indice.primeroConId("d:LightingSystem", *id) : Elemento();
    // The twin is marked even when it proves to be empty, so the walk over leftovers does not name
    // it a second time; the notice below falls on the gbXML element.
    if (twin) c.atendido(twin);
    // A twin without children has no data to give and is handled like a missing one: a notice, and
    // on to the next system.
    if (!twin || twin.hijos().empty()) {
      c.avisa(sistema, "no hay ningún d:LightingSystem con ese id y con datos");
      continue;
    }
    if (const Fabrica f = claseDe(c, iluminacion, sistema, twin)) importarInstalacion(c, f, sistema);
  }

  // These units have a single class, so no calculationType is looked at and none of them is
  // skipped.
  for (const Elemento& aire : c.indice.deNombre("d:AirPrimaryEquipment"))
    importarInstalacion(c, fabrica<AirePrimario>, aire);

  for (const Pasada& p : {Pasada{"d:VentilationFan", kEquipoConocido, fabrica<VentiladorConocido>, fabrica<VentiladorEstimado>},
                          Pasada{"d:Pump", kEquipoConocido, fabrica<BombaConocida>, fabrica<BombaEstimada>}})
    for (const Elemento& item : c.indice.deNombre(p.elemento))
      if (const Fabrica f = claseDe(c, p, item, item)) importarInstalacion(c, f, item);
}

}  // namespace interfazTesk::importacion
