// Writers of the installations: boilers, heat pumps, Joule-effect generators and their hot-water tanks,
// fans and pumps, lighting systems and primary-air units.

#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/exportacion/quil/escrituraQuil.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/AirePrimario.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/BombaDeCalor.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Caldera.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/DepositoAcumulacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EfectoJoule.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EquipoElectricoGranTerciario.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Iluminacion.h"
#include "librerias/interfazTesk_v23441/models/tablasConversion.h"

namespace interfazTesk::quil {

using comun::Valor;
using modelosBase::Model;
using xml::Elemento;

namespace {

// Translates an installation kind into the equipment type of the document. A kind missing from the
// table throws, so no element is written with a blank or untranslated type.
std::string tipoEquipo(const Model& instalacion, const Valor& tipoInstalacion) {
  const Valor* tipo = tablasConversion().diccionarioTipoEquipo.buscar(tipoInstalacion);
  if (!tipo)
    throw comun::ErrorComplemento(
        comun::traducidoCon("{}: tipo de equipo desconocido {}", {nombreMostrado(instalacion), comun::valorMostrado(tipoInstalacion)}));
  return textoDe(*tipo);
}

// A child whose text, when there is one, comes from `calcula`.
template <class F>
void hoja(const Elemento& padre, EtQuil& et, const char* tag, const Model& objeto, const char* nombreCampo, F&& calcula,
          const xml::Atributos& atributos = {}) {
  // The child is created before calcula runs, so a calculation that returns nothing still leaves
  // an empty child. A caller that wants the child left out must test the value first and skip the
  // call.
  ponerTextoDe(et.SubElement(padre, tag, atributos), objeto, nombreCampo, std::forward<F>(calcula));
}

// None gives no text here, so the leaf stays empty.
std::optional<std::string> valorDeCampo(const Model& o, const char* nombreCampo) { return valorDe(campo(o, nombreCampo)); }
// None is written in its text form here, so the leaf gets text whatever the value; choosing
// between this and valorDeCampo decides how a missing value looks in the document.
std::optional<std::string> textoDeCampo(const Model& o, const char* nombreCampo) { return textoDe(campo(o, nombreCampo)); }

// Tests on a value of an object: a value the object's class does not hold is absent.
std::optional<Valor> presente(const Model& o, std::string_view nombre) { return o.buscarValor(nombre); }
// Absent values, values that are not numbers, zero and negative numbers all fail the test.
bool mayorQueCero(const std::optional<Valor>& v) { return v && v->esNumero() && v->numero() > 0.0; }
// A numeric zero does not count as empty: 0 is kept, while none and an empty text are dropped.
bool vacio(const Valor& v) { return v.esNada() || (v.esCadena() && !v.verdad()); }
// 12.5 gives its text form; 0 and -1 give no text.
std::optional<std::string> siMayorQueCero(const Valor& v) {
  return mayorQueCero(v) ? std::optional<std::string>(textoDe(v)) : std::nullopt;
}

// "Zone": the name of the installation's zone, when it has one.
void zona(const Elemento& padre, EtQuil& et, const Model& instalacion) {
  // Without a zone the "Zone" child is still written, empty. The zone's name is read inside the
  // lambda, so a failure is reported against the installation's "zona" field.
  hoja(padre, et, "Zone", instalacion, "zona", [&]() -> std::optional<std::string> {
    const auto z = campo(instalacion, "zona").objeto();
    return z ? valorDeCampo(static_cast<const Model&>(*z), "nombre") : std::nullopt;
  });
}

// tag is both the element name and the prefix of its id: "Pump" with object id 4 gives "Pump_4".
// tipoHijo names the child that carries the "tipo" field.
struct Auxiliar {
  const char* tag;
  const char* tipoHijo;
};

void escribeAuxiliar(const Model& objeto, const Elemento& padre, EtQuil& et, const Auxiliar& a) {
  const auto& equipo = dynamic_cast<const EquipoElectricoGranTerciario&>(objeto);
  // The attributes are evaluated before SubElement is called, so an unknown equipment type throws
  // without leaving a half-made element under padre.
  const Elemento e = et.SubElement(padre, a.tag,
                                   {{"id", std::string(a.tag) + "_" + std::to_string(equipo.id())},
                                    {"equipmentType", tipoEquipo(equipo, equipo.tipoInstalacion())},
                                    {"calculationType", textoDe(equipo.modoDefinicion)}});
  zona(e, et, equipo);
  hoja(e, et, "Name", equipo, "nombre", [&] { return valorDeCampo(equipo, "nombre"); });
  hoja(e, et, a.tipoHijo, equipo, "tipo", [&] { return valorDeCampo(equipo, "tipo"); });
  hoja(e, et, "Service", equipo, "servicio", [&] { return valorDeCampo(equipo, "servicio"); });
  // The figure is the result of consumo(); the "consumo" string serves as the field name in an
  // error message.
  hoja(e, et, "Consumption", equipo, "consumo", [&] { return std::optional<std::string>(textoDe(Valor(equipo.consumo()))); },
       {{"unit", "kilowatt-hour"}});
  // The demand values, each written only when held: the estimated units' fields, the known units'
  // plain attributes when a document gave them.
  struct Demanda {
    const char* tag;
    const char* campo;
    const char* unidad;
  };
  // A null unidad gives an element without a "unit" attribute. The children are written in the
  // order of this list.
  for (const Demanda& d : {Demanda{"Power", "potencia", "kilowatt"}, Demanda{"NumberOfHoursWithDemand", "numeroHorasHayDemanda", "hours"},
                           Demanda{"WorksWhenNoDemand", "funcionaCuandoNoHayDemanda", nullptr},
                           Demanda{"NumberOfHoursDemand", "numeroHorasTemporada", "hours"},
                           Demanda{"FractionPowerNoDemand", "fraccionPotenciaNoHayDemanda", nullptr}}) {
    // campo throws for a field the object does not know, so fans and pumps must know all five
    // names even when they hold none for them.
    const Valor v = campo(equipo, d.campo);
    // Tests for none and not for zero: 0 hours is written as a value, while none leaves the whole
    // element out.
    if (v.esNada()) continue;
    // Booleans are spelled out here as "True" or "False" instead of going through textoDe.
    hoja(e, et, d.tag, equipo, d.campo,
         [&] { return std::optional<std::string>(v.esBooleano() ? (v.booleano() ? "True" : "False") : textoDe(v)); },
         d.unidad ? xml::Atributos{{"unit", d.unidad}} : xml::Atributos{});
  }
}

void escribeIluminacion(const Model& objeto, const Elemento& padre, EtQuil& et) {
  const auto& iluminacion = dynamic_cast<const Iluminacion&>(objeto);
  const Elemento e = et.SubElement(padre, "LightingSystem",
                                   {{"id", "LightingSystem_" + std::to_string(iluminacion.id())},
                                    {"equipmentType", tipoEquipo(iluminacion, iluminacion.tipoInstalacion())},
                                    {"calculationType", textoDe(iluminacion.modoDefinicion)}});
  zona(e, et, iluminacion);
  // Builds the calculation for a field that is written when it has a true value; zero, an empty
  // text or none gives an empty leaf. nombreCampo is captured by value because the returned lambda
  // outlives this call's parameter.
  const auto siDado = [&](const char* nombreCampo) {
    return [&iluminacion, nombreCampo]() -> std::optional<std::string> {
      const Valor v = campo(iluminacion, nombreCampo);
      return v.verdad() ? std::optional<std::string>(textoDe(v)) : std::nullopt;
    };
  };
  hoja(e, et, "LightingCoverage", iluminacion, "superficie", siDado("superficie"));
  // A none or zero flag counts as "False", so this leaf has text whichever way the test goes.
  hoja(e, et, "RepresentationZone", iluminacion, "esZonaRepresentacion",
       [&] { return std::optional<std::string>(campo(iluminacion, "esZonaRepresentacion").verdad() ? "True" : "False"); });
  // An activity the table does not hold is written as no activity.
  hoja(e, et, "Activity", iluminacion, "actividad", [&]() -> std::optional<std::string> {
    // Two cases end in an empty "Activity": no activity set, and an activity without an entry in
    // the conversion table. Unlike an unknown equipment type, the second does not stop the export.
    const Valor actividad = campo(iluminacion, "actividad");
    if (!actividad.verdad()) return std::nullopt;
    const Valor* ingles = tablasConversion().diccionarioConversionActividadAGbxml.buscar(actividad);
    return ingles ? std::optional<std::string>(textoDe(*ingles)) : std::nullopt;
  });
  hoja(e, et, "HorizontalAverageIlluminance", iluminacion, "iluminanciaMediaHorizontal",
       siDado("iluminanciaMediaHorizontal"), {{"unit", "lux"}});
}

void escribeAirePrimario(const Model& objeto, const Elemento& padre, EtQuil& et) {
  const auto& aire = dynamic_cast<const AirePrimario&>(objeto);
  // This element carries no calculationType, unlike the fan, pump, lighting and generator
  // elements.
  const Elemento e = et.SubElement(padre, "AirPrimaryEquipment",
                                   {{"id", "AirPrimaryEquipment_" + std::to_string(aire.id())},
                                    {"equipmentType", tipoEquipo(aire, aire.tipoInstalacion())}});
  zona(e, et, aire);
  hoja(e, et, "Name", aire, "nombre", [&] { return valorDeCampo(aire, "nombre"); });
  // textoDeCampo writes a none airflow in its text form, whereas the name above it would be left
  // empty.
  hoja(e, et, "Airflow", aire, "caudal", [&] { return textoDeCampo(aire, "caudal"); });
  hoja(e, et, "HasHeatRecoveryUnit", aire, "tieneRecuperadorDeCalor",
       [&] { return std::optional<std::string>(campo(aire, "tieneRecuperadorDeCalor").verdad() ? "True" : "False"); });
  hoja(e, et, "SeasonalPerformance", aire, "rendEstRecuperador", [&]() -> std::optional<std::string> {
    // A performance of zero is written; none alone leaves the leaf empty. The value is written
    // regardless of what HasHeatRecoveryUnit says.
    const Valor v = campo(aire, "rendEstRecuperador");
    return v.esNada() ? std::nullopt : std::optional<std::string>(textoDe(v));
  });
}

// The equipment type of a generator's services. Services that give no installation kind (none, or hot
// water with cooling but no heating) stop the export before anything of the generator is written.
std::string tipoEquipoGenerador(const EquipoGeneracion& g) {
  const Valor tipo = g.tipoInstalacion();
  // Tested before the table lookup so that the message can list the three services that led to no
  // kind, instead of reporting an unknown type.
  if (tipo.esNada())
    throw comun::ErrorComplemento(nombreMostrado(g) + ": sus servicios (ACS " +
                                  textoDe(g.servicioACS) + ", calefacción " + textoDe(g.servicioCal) + ", refrigeración " +
                                  textoDe(g.servicioRef) + ") no dan ningún tipo de instalación");
  return tipoEquipo(g, tipo);
}

// Starts a generator's element with its three attributes and its "Zone", and returns it for the
// caller to add the remaining leaves. The callers differ in the id they pass; the element name is
// the same for boilers, heat pumps and Joule generators.
Elemento cabeceraGenerador(const EquipoGeneracion& g, const Elemento& padre, EtQuil& et, const std::string& id) {
  // Resolved on its own line before SubElement, so services without an installation kind throw
  // while padre is still unchanged.
  const std::string equipo = tipoEquipoGenerador(g);
  const Elemento e = et.SubElement(padre, "HydronicLoopEquipment",
                                   {{"id", id}, {"equipmentType", equipo}, {"calculationType", textoDe(g.modoDefinicion)}});
  zona(e, et, g);
  return e;
}

// A covered area: always written by the known and by-curve kinds, only above zero by the estimated ones.
void cobertura(const Elemento& e, EtQuil& et, const EquipoGeneracion& g, const char* tag, const char* nombreCampo,
               bool siempre) {
  // The element is written in both modes; siempre decides about its text. An area of 0 gives its
  // text form with siempre and an empty leaf without it.
  hoja(e, et, tag, g, nombreCampo,
       [&] { return siempre ? textoDeCampo(g, nombreCampo) : siMayorQueCero(campo(g, nombreCampo)); },
       {{"unit", "SquareM"}});
}

// The hot-water tank block. "DHWTankPresent" tells whether a tank is attached; the leaves carry the
// tank's values only when the generator serves hot water. A value the tank's kind does not hold, a zero
// multiplier, volume or thickness and an empty insulation kind leave their leaf without text.
struct FormaTanque {
  bool conUA;        // the "DHWUA" leaf is written
  bool cerosVacios;  // a zero UA or temperature is left without text too
};

// Writes the same leaves whether or not there is a tank, so that a document differs in their text
// and not in their number; forma.conUA is the one switch that drops a leaf.
void bloqueTanque(const Elemento& e, EtQuil& et, const EquipoGeneracion& g, FormaTanque forma) {
  const auto tanque = g.depositoAcumulacion();
  et.SubElement(e, "DHWTankPresent").fijarTexto(tanque ? "True" : "False");
  // t stays null unless there is both a tank and hot-water service. A generator with a tank but no
  // hot water therefore says "True" above and leaves the leaves below empty. t points into tanque,
  // which must stay in scope until the last leaf is written.
  const DepositoAcumulacion* t = tanque && g.servicioACS.verdad() ? tanque.get() : nullptr;
  const auto hojaTanque = [&](const char* tag, const char* nombreCampo, const auto& calcula, const xml::Atributos& atributos = {}) {
    const Elemento hijo = et.SubElement(e, tag, atributos);
    // The calculations passed in dereference t without testing it, so they must run behind this
    // check. An error names the generator and a path such as "depositoAcumulacion.volumen".
    if (t) ponerTextoDe(hijo, g, std::string("depositoAcumulacion.") + nombreCampo, calcula);
  };
  // nombre and ceroVacio are copied into the returned lambda because they end with this call; t
  // can be captured by reference because it lives as long as the block.
  const auto valorTanque = [&t](const char* nombre, bool ceroVacio) {
    return [&t, nombre, ceroVacio]() -> std::optional<std::string> {
      const auto v = presente(*t, nombre);
      // A field the tank's class lacks and a field holding none are treated alike. With ceroVacio,
      // a value that tests false, such as 0, also gives no text.
      if (!v || v->esNada() || (ceroVacio && !v->verdad())) return std::nullopt;
      return textoDe(*v);
    };
  };
  if (forma.conUA)
    hojaTanque("DHWUA", "uA", [&]() -> std::optional<std::string> {
      const double uA = t->uA();
      // A zero UA is left empty for the Joule form {true, true} and written for the boiler form
      // {true, false}.
      if (forma.cerosVacios && uA == 0.0) return std::nullopt;
      return textoDe(Valor(uA));
    });
  hojaTanque("Multiplier", "multiplicador", valorTanque("multiplicador", true));
  // The word depends on which fields the tank has, not on what they hold: uAConocida gives
  // "Conocida" even if its value is none, otherwise tipoAislamiento gives "Estimada", and a tank
  // with neither gives "Por defecto".
  hojaTanque("UACalculationType", "uAConocida", [&]() -> std::optional<std::string> {
    if (presente(*t, "uAConocida")) return "Conocida";
    return presente(*t, "tipoAislamiento") ? "Estimada" : "Por defecto";
  });
  // The temperatures follow the caller's form because 0 degrees can be a real reading; multiplier,
  // volume and thickness pass true and drop a zero in every form.
  hojaTanque("HighTemperature", "temperaturaAlta", valorTanque("temperaturaAlta", forma.cerosVacios), {{"unit", "C"}});
  hojaTanque("LowerTemperature", "temperaturaBaja", valorTanque("temperaturaBaja", forma.cerosVacios), {{"unit", "C"}});
  hojaTanque("TankVolume", "volumen", valorTanque("volumen", true), {{"unit", "CubicMeters"}});
  hojaTanque("InsulationType", "tipoAislamiento", valorTanque("tipoAislamiento", true));
  hojaTanque("Thickness", "espesorAislamiento", valorTanque("espesorAislamiento", true));
}

// An estimated boiler: the combined form for "mixto2", with the hot-water coverage and the tank block;
// the heating form for every other kind, also those that serve hot water.
void escribeCalderaEstimada(const Model& objeto, const Elemento& padre, EtQuil& et) {
  const auto& caldera = dynamic_cast<const CalderaEstimada&>(objeto);
  // Decides both the DHWCoverage leaf and the tank block, so the two appear together or not at
  // all.
  const bool mixta = caldera.tipoInstalacion() == Valor("mixto2");
  const Elemento e = cabeceraGenerador(caldera, padre, et, "ApproximatedBoilerEquipment_" + std::to_string(caldera.id()));
  cobertura(e, et, caldera, "HeatingCoverage", "supCal", false);
  if (mixta) cobertura(e, et, caldera, "DHWCoverage", "supACS", false);
  hoja(e, et, "GeneratorType", caldera, "tipo", [&] { return valorDeCampo(caldera, "tipo"); });
  // A zero is written; an empty text or none leaves the child out.
  for (const auto& [tag, nombreCampo] : {std::pair{"CombustionLoadFactor", "Bcomb"}, std::pair{"CombustionEficiency", "rendCombustion"},
                                         std::pair{"InsulationBoiler", "estadoCaldera"}}) {
    // Tested before hoja, because hoja would create the child even for a value without text.
    const Valor v = campo(caldera, nombreCampo);
    if (!vacio(v)) hoja(e, et, tag, caldera, nombreCampo, [&] { return valorDe(v); });
  }
  // Writes DHWUA and keeps zero UA and temperatures as values.
  if (mixta) bloqueTanque(e, et, caldera, {true, false});
}

// The age period of an estimated heat pump's machine.
std::optional<std::string> periodoAntiguedad(const Valor& antiguedad) {
  // No age gives no text. The two comparisons need the exact texts, accents included, and any
  // other non-empty age falls through to "Posterior a 2013".
  if (!antiguedad.verdad()) return std::nullopt;
  if (antiguedad == Valor("Más de 10 años")) return "Anterior a 1994";
  if (antiguedad == Valor("Entre 5 y 10 años")) return "Entre 1994 y 2013";
  return "Posterior a 2013";
}

void escribeBombaDeCalorEstimada(const Model& objeto, const Elemento& padre, EtQuil& et) {
  const auto& bomba = dynamic_cast<const BombaDeCalorEstimada&>(objeto);
  // escribeBombaDeCalor uses the same prefix, so the object id is what tells heat pumps of
  // different kinds apart.
  const Elemento e = cabeceraGenerador(bomba, padre, et, "HydronicLoopEquiment_" + std::to_string(bomba.id()));
  cobertura(e, et, bomba, "HeatingCoverage", "supCal", false);
  cobertura(e, et, bomba, "CoolingCoverage", "supRef", false);
  cobertura(e, et, bomba, "DHWCoverage", "supACS", false);
  hoja(e, et, "GeneratorType", bomba, "tipo", [&] { return valorDeCampo(bomba, "tipo"); });
  const Valor tipo = bomba.tipoInstalacion();
  // The mode matters for machines that serve more than one purpose: in estimated mode each service
  // of heating and cooling brings its own age leaf, while in other modes an age is written just
  // for the pure "refrigeracion" or "calefaccion" kinds.
  const bool estimada = bomba.modoDefinicion == Valor(kModoEstimado);
  const bool edadRef = tipo == Valor("refrigeracion") || (bomba.servicioRef.verdad() && estimada);
  const bool edadCal = tipo == Valor("calefaccion") || (bomba.servicioCal.verdad() && estimada);
  // Both leaves are computed from the one antiguedad field, so an estimated pump with heating and
  // cooling writes the same period twice, under different tags.
  if (edadRef) hoja(e, et, "refrigerationMachineAntiquity", bomba, "antiguedad", [&] { return periodoAntiguedad(bomba.antiguedad); });
  if (edadCal) hoja(e, et, "AgeOfHeatPump", bomba, "antiguedad", [&] { return periodoAntiguedad(bomba.antiguedad); });
  if (!bomba.tipoBombaDeCalor.esNada())
    hoja(e, et, "HeatPumpType", bomba, "tipoBombaDeCalor", [&] { return valorDe(bomba.tipoBombaDeCalor); });
  // None leaves the element out. The number 1 gives "True"; any other number, or a value that is
  // not a number, gives "False".
  if (const Valor& varios = bomba.existenVariosGeneradores; !varios.esNada())
    et.SubElement(e, "MultipleGeneratorsExistElement").fijarTexto(varios.esNumero() && varios.numero() == 1.0 ? "True" : "False");
  for (const auto& [tag, nombreCampo] : {std::pair{"FractionPowerSupplied", "fraccionPotenciaAportada"},
                                         std::pair{"FractionPowerInput", "fraccionPotenciaEntra"}}) {
    const Valor v = campo(bomba, nombreCampo);
    // Zero is a valid fraction and is written. Negative numbers and values that are not numbers
    // leave the element out.
    if (v.esNumero() && v.numero() >= 0.0) hoja(e, et, tag, bomba, nombreCampo, [&] { return valorDe(v); });
  }
  for (const auto& [tag, nombreCampo] : {std::pair{"NominalEfficiencyCal", "rendNominalCal"}, std::pair{"NominalEfficiencyRef", "rendNominalRef"},
                                         std::pair{"NominalEfficiencyACS", "rendNominalACS"}}) {
    const Valor v = campo(bomba, nombreCampo);
    // Stricter than the fractions above: an efficiency of 0 is left out together with its element.
    if (mayorQueCero(v)) hoja(e, et, tag, bomba, nombreCampo, [&] { return valorDe(v); }, {{"units", "Percent"}});
  }
  // A heat pump holds no boiler values: these leaves stay without text.
  et.SubElement(e, "CombustionLoadFactor");
  et.SubElement(e, "CombustionEfficiency", {{"units", "Percent"}});
  et.SubElement(e, "BoilerInsulationLevel", {{"unit", "SquareM"}});
  // No DHWUA leaf for heat pumps; zero temperatures are written.
  bloqueTanque(e, et, bomba, {false, false});
}

// An estimated Joule-effect generator, and the estimated electric boiler built on it. The per-service
// nominal efficiencies are held only by generators read from a document.
void escribeEfectoJoule(const Model& objeto, const Elemento& padre, EtQuil& et) {
  const auto& joule = dynamic_cast<const EfectoJouleEstimada&>(objeto);
  const Elemento e = cabeceraGenerador(joule, padre, et, "JouleDHWEquiment_" + std::to_string(joule.id()));
  cobertura(e, et, joule, "HeatingCoverage", "supCal", false);
  cobertura(e, et, joule, "DHWCoverage", "supACS", false);
  hoja(e, et, "GeneratorType", joule, "tipo", [&] { return valorDeCampo(joule, "tipo"); });
  // Takes the value from the caller, since the general efficiency is a member and the per-service
  // ones are looked up by name.
  const auto eficiencia = [&](const char* tag, const char* nombreCampo, const Valor& v) {
    hoja(e, et, tag, joule, nombreCampo, [&] { return valorDe(v); }, {{"units", "Percent"}});
  };
  // A general efficiency above zero replaces the per-service ones. With rendNominal 100 a single
  // NominalEfficiency is written; with none there and rendNominalACS 98, just NominalEfficiencyACS
  // appears.
  if (mayorQueCero(joule.rendNominal)) {
    eficiencia("NominalEfficiency", "rendNominal", joule.rendNominal);
  } else {
    for (const auto& [tag, nombreCampo] : {std::pair{"NominalEfficiencyCal", "rendNominalCal"}, std::pair{"NominalEfficiencyRef", "rendNominalRef"},
                                           std::pair{"NominalEfficiencyACS", "rendNominalACS"}})
      if (const auto v = presente(joule, nombreCampo); mayorQueCero(v)) eficiencia(tag, nombreCampo, *v);
  }
  bloqueTanque(e, et, joule, {true, true});
}

// A tank's own element, with its generator's data. No generator writes through it.
void escribeDeposito(const Model& objeto, const Elemento& padre, EtQuil& et) {
  const auto& deposito = dynamic_cast<const DepositoAcumulacion&>(objeto);
  const auto generador = deposito.equipoGeneracion.get();
  if (!generador) throw comun::ErrorComplemento(nombreMostrado(deposito) + ": el depósito no pertenece a ningún generador");
  const EquipoGeneracion& g = *generador;
  const Elemento e = et.SubElement(padre, "HydronicLoopEquipment",
                                   {{"id", "HydronicLoopDHW"},
                                    {"equipmentType", valorDe(g.tipoInstalacion()).value_or("")},
                                    {"calculationType", valorDe(g.modoDefinicion).value_or("")}});
  zona(e, et, g);
  hoja(e, et, "DHWCoverage", g, "supACS", [&] { return valorDeCampo(g, "supACS"); }, {{"unit", "SquareM"}});
  hoja(e, et, "GeneratorType", g, "tipo", [&] { return valorDeCampo(g, "tipo"); });
  et.SubElement(e, "DHWTankPresent").fijarTexto(g.servicioACS.verdad() ? "True" : "False");
  const auto valorTanque = [&](const char* nombre, bool ceroVacio) {
    return [&deposito, nombre, ceroVacio]() -> std::optional<std::string> {
      const auto v = presente(deposito, nombre);
      if (!v || (ceroVacio && !v->verdad())) return std::nullopt;
      return valorDe(*v);
    };
  };
  struct Hoja {
    const char* tag;
    const char* campo;
    bool ceroVacio;
    const char* unidad;
  };
  for (const Hoja& h : {Hoja{"Multiplier", "multiplicador", true, nullptr}, Hoja{"UACalculationType", "uAConocida", false, nullptr},
                        Hoja{"HighTemperature", "temperaturaAlta", false, "C"}, Hoja{"LowerTemperature", "temperaturaBaja", false, "C"},
                        Hoja{"TankVolume", "volumen", true, "CubicMeters"}, Hoja{"InsulationType", "tipoAislamiento", true, nullptr},
                        Hoja{"Thickness", "espesorAislamiento", true, nullptr}})
    hoja(e, et, h.tag, deposito, h.campo, valorTanque(h.campo, h.ceroVacio),
         h.unidad ? xml::Atributos{{"unit", h.unidad}} : xml::Atributos{});
}

// A known boiler is "KnownBoilerEquipment_{id}"; a boiler by curve "{nombre}_{id}", which two boilers
// cannot share.
void escribeCaldera(const Model& objeto, const Elemento& padre, EtQuil& et, bool conocida) {
  const auto& caldera = dynamic_cast<const EquipoGeneracion&>(objeto);
  const std::string id = conocida ? "KnownBoilerEquipment_" + std::to_string(caldera.id())
                                  : textoDe(caldera.nombre) + "_" + std::to_string(caldera.id());
  const Elemento e = cabeceraGenerador(caldera, padre, et, id);
  cobertura(e, et, caldera, "HeatingCoverage", "supCal", true);
  hoja(e, et, "GeneratorType", caldera, "tipo", [&] { return valorDeCampo(caldera, "tipo"); });
}

// Both heat-pump kinds: one id form per object, the coefficient of performance for heating, else for hot
// water when there is hot-water consumption; the tank leaves stay empty.
template <class B>
void escribeBombaDeCalor(const Model& objeto, const Elemento& padre, EtQuil& et) {
  const auto& bomba = dynamic_cast<const B&>(objeto);
  const Elemento e = cabeceraGenerador(bomba, padre, et, "HydronicLoopEquiment_" + std::to_string(bomba.id()));
  cobertura(e, et, bomba, "HeatingCoverage", "supCal", true);
  hoja(e, et, "DHWCoverage", bomba, "supACS", [&] { return textoDeCampo(bomba, "supACS"); }, {{"unit", "SquareM"}});
  hoja(e, et, "GeneratorType", bomba, "tipo", [&] { return valorDeCampo(bomba, "tipo"); });
  hoja(e, et, "CombustionLoadFactor", bomba, "copCal", [&]() -> std::optional<std::string> {
    if (const Valor cop = bomba.copCal(); cop.verdad()) return textoDe(cop);
    if (bomba.consumoACS() != 0.0) return textoDe(bomba.copACS());
    return std::nullopt;
  });
  // The host's leaves here held the hot-water area, not an efficiency or an insulation level.
  et.SubElement(e, "CombustionEfficiency", {{"units", "Percent"}});
  et.SubElement(e, "BoilerInsulationLevel", {{"unit", "SquareM"}});
  et.SubElement(e, "DHWTankPresent").fijarTexto(bomba.servicioACS.verdad() ? "True" : "False");
  for (const auto& [tag, unidad] : {std::pair{"Multiplier", ""}, std::pair{"UACalculationType", ""}, std::pair{"HighTemperature", "C"},
                                    std::pair{"LowerTemperature", "C"}, std::pair{"TankVolume", "CubicMeters"},
                                    std::pair{"InsulationType", ""}, std::pair{"Thickness", ""}})
    et.SubElement(e, tag, *unidad ? xml::Atributos{{"unit", unidad}} : xml::Atributos{});
}

}  // namespace

void anadirEscritoresInstalaciones(TablaEscritores& tabla) {
  tabla.anadir("CalderaConocida", [](const Model& o, const Elemento& p, EtQuil& et) { escribeCaldera(o, p, et, true); });
  tabla.anadir("CalderaEstimadaPorCurva",
               [](const Model& o, const Elemento& p, EtQuil& et) { escribeCaldera(o, p, et, false); });
  tabla.anadir("CalderaEstimada", escribeCalderaEstimada);
  tabla.anadir("BombaDeCalorEstimada", escribeBombaDeCalorEstimada);
  // Also the estimated electric boiler, which has no writer of its own.
  tabla.anadir("EfectoJouleEstimada", escribeEfectoJoule);
  // The three tank kinds; no installation walk reaches a tank.
  tabla.anadir("DepositoAcumulacion", escribeDeposito);
  tabla.anadir("BombaDeCalorConocida", escribeBombaDeCalor<BombaDeCalorConocida>);
  tabla.anadir("BombaDeCalorEstimadaPorCurva", escribeBombaDeCalor<BombaDeCalorEstimadaPorCurva>);
  // Every definition mode of fans and pumps writes through these two.
  tabla.anadir("Ventilador", [](const Model& o, const Elemento& p, EtQuil& et) {
    escribeAuxiliar(o, p, et, {"VentilationFan", "TypeOfFan"});
  });
  tabla.anadir("Bomba", [](const Model& o, const Elemento& p, EtQuil& et) { escribeAuxiliar(o, p, et, {"Pump", "TypeOfPump"}); });
  tabla.anadir("Iluminacion", escribeIluminacion);
  tabla.anadir("AirePrimario", escribeAirePrimario);
}

}  // namespace interfazTesk::quil
