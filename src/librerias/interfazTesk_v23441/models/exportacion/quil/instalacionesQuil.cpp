// Writers of the installations: known boilers and boilers by curve, known heat pumps and heat pumps
// by curve, fans and pumps, lighting systems and primary-air units.

#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/models/exportacion/quil/escrituraQuil.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/AirePrimario.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/BombaDeCalor.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Caldera.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EquipoElectricoGranTerciario.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Iluminacion.h"
#include "librerias/interfazTesk_v23441/models/tablasConversion.h"

namespace interfazTesk::quil {

using comun::Valor;
using modelosBase::Model;
using xml::Elemento;

namespace {

std::string tipoEquipo(const Model& instalacion, const Valor& tipoInstalacion) {
  const Valor* tipo = tablasConversion().diccionarioTipoEquipo.buscar(tipoInstalacion);
  if (!tipo) throw comun::ErrorComplemento(nombreObjeto(instalacion) + ": tipo de equipo desconocido " + tipoInstalacion.repr());
  return textoDe(*tipo);
}

// A child whose text, when there is one, comes from `calcula`.
template <class F>
void hoja(const Elemento& padre, EtQuil& et, const char* tag, const Model& objeto, const char* nombreCampo, F&& calcula,
          const xml::Atributos& atributos = {}) {
  ponerTextoDe(et.SubElement(padre, tag, atributos), objeto, nombreCampo, std::forward<F>(calcula));
}

std::optional<std::string> valorDeCampo(const Model& o, const char* nombreCampo) { return valorDe(campo(o, nombreCampo)); }
std::optional<std::string> textoDeCampo(const Model& o, const char* nombreCampo) { return textoDe(campo(o, nombreCampo)); }

// "Zone": the name of the installation's zone, when it has one.
void zona(const Elemento& padre, EtQuil& et, const Model& instalacion) {
  hoja(padre, et, "Zone", instalacion, "zona", [&]() -> std::optional<std::string> {
    const auto z = campo(instalacion, "zona").objeto();
    return z ? valorDeCampo(static_cast<const Model&>(*z), "nombre") : std::nullopt;
  });
}

struct Auxiliar {
  const char* tag;
  const char* tipoHijo;
};

void escribeAuxiliar(const Model& objeto, const Elemento& padre, EtQuil& et, const Auxiliar& a) {
  const auto& equipo = dynamic_cast<const EquipoElectricoGranTerciario&>(objeto);
  const Elemento e = et.SubElement(padre, a.tag,
                                   {{"id", std::string(a.tag) + "_" + std::to_string(equipo.id())},
                                    {"equipmentType", tipoEquipo(equipo, equipo.tipoInstalacion())},
                                    {"calculationType", textoDe(equipo.modoDefinicion)}});
  zona(e, et, equipo);
  hoja(e, et, "Name", equipo, "nombre", [&] { return valorDeCampo(equipo, "nombre"); });
  hoja(e, et, a.tipoHijo, equipo, "tipo", [&] { return valorDeCampo(equipo, "tipo"); });
  hoja(e, et, "Service", equipo, "servicio", [&] { return valorDeCampo(equipo, "servicio"); });
  hoja(e, et, "Consumption", equipo, "consumo", [&] { return std::optional<std::string>(textoDe(Valor(equipo.consumo()))); },
       {{"unit", "kilowatt-hour"}});
  // The demand values of the estimated units, each written only when held.
  const auto* estimado = dynamic_cast<const EquipoElectricoGranTerciarioEstimado*>(&equipo);
  if (!estimado) return;
  struct Demanda {
    const char* tag;
    const char* campo;
    const char* unidad;
  };
  for (const Demanda& d : {Demanda{"Power", "potencia", "kilowatt"}, Demanda{"NumberOfHoursWithDemand", "numeroHorasHayDemanda", "hours"},
                           Demanda{"WorksWhenNoDemand", "funcionaCuandoNoHayDemanda", nullptr},
                           Demanda{"NumberOfHoursDemand", "numeroHorasTemporada", "hours"},
                           Demanda{"FractionPowerNoDemand", "fraccionPotenciaNoHayDemanda", nullptr}}) {
    const Valor v = campo(*estimado, d.campo);
    if (v.esNada()) continue;
    hoja(e, et, d.tag, *estimado, d.campo,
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
  const auto siDado = [&](const char* nombreCampo) {
    return [&iluminacion, nombreCampo]() -> std::optional<std::string> {
      const Valor v = campo(iluminacion, nombreCampo);
      return v.verdad() ? std::optional<std::string>(textoDe(v)) : std::nullopt;
    };
  };
  hoja(e, et, "LightingCoverage", iluminacion, "superficie", siDado("superficie"));
  hoja(e, et, "RepresentationZone", iluminacion, "esZonaRepresentacion",
       [&] { return std::optional<std::string>(campo(iluminacion, "esZonaRepresentacion").verdad() ? "True" : "False"); });
  // An activity the table does not hold is written as no activity.
  hoja(e, et, "Activity", iluminacion, "actividad", [&]() -> std::optional<std::string> {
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
  const Elemento e = et.SubElement(padre, "AirPrimaryEquipment",
                                   {{"id", "AirPrimaryEquipment_" + std::to_string(aire.id())},
                                    {"equipmentType", tipoEquipo(aire, aire.tipoInstalacion())}});
  zona(e, et, aire);
  hoja(e, et, "Name", aire, "nombre", [&] { return valorDeCampo(aire, "nombre"); });
  hoja(e, et, "Airflow", aire, "caudal", [&] { return textoDeCampo(aire, "caudal"); });
  hoja(e, et, "HasHeatRecoveryUnit", aire, "tieneRecuperadorDeCalor",
       [&] { return std::optional<std::string>(campo(aire, "tieneRecuperadorDeCalor").verdad() ? "True" : "False"); });
  hoja(e, et, "SeasonalPerformance", aire, "rendEstRecuperador", [&]() -> std::optional<std::string> {
    const Valor v = campo(aire, "rendEstRecuperador");
    return v.esNada() ? std::nullopt : std::optional<std::string>(textoDe(v));
  });
}

// The equipment type of a generator's services. Services that give no installation kind (none, or hot
// water with cooling but no heating) stop the export before anything of the generator is written.
std::string tipoEquipoGenerador(const EquipoGeneracion& g) {
  const Valor tipo = g.tipoInstalacion();
  if (tipo.esNada())
    throw comun::ErrorComplemento(nombreObjeto(g) + " «" + textoDe(g.nombre) + "»: sus servicios (ACS " +
                                  textoDe(g.servicioACS) + ", calefacción " + textoDe(g.servicioCal) + ", refrigeración " +
                                  textoDe(g.servicioRef) + ") no dan ningún tipo de instalación");
  return tipoEquipo(g, tipo);
}

Elemento cabeceraGenerador(const EquipoGeneracion& g, const Elemento& padre, EtQuil& et, const std::string& id) {
  const std::string equipo = tipoEquipoGenerador(g);
  const Elemento e = et.SubElement(padre, "HydronicLoopEquipment",
                                   {{"id", id}, {"equipmentType", equipo}, {"calculationType", textoDe(g.modoDefinicion)}});
  zona(e, et, g);
  hoja(e, et, "HeatingCoverage", g, "supCal", [&] { return textoDeCampo(g, "supCal"); }, {{"unit", "SquareM"}});
  return e;
}

// A known boiler is "KnownBoilerEquipment_{id}"; a boiler by curve "{nombre}_{id}", which two boilers
// cannot share.
void escribeCaldera(const Model& objeto, const Elemento& padre, EtQuil& et, bool conocida) {
  const auto& caldera = dynamic_cast<const EquipoGeneracion&>(objeto);
  const std::string id = conocida ? "KnownBoilerEquipment_" + std::to_string(caldera.id())
                                  : textoDe(caldera.nombre) + "_" + std::to_string(caldera.id());
  const Elemento e = cabeceraGenerador(caldera, padre, et, id);
  hoja(e, et, "GeneratorType", caldera, "tipo", [&] { return valorDeCampo(caldera, "tipo"); });
}

// Both heat-pump kinds: one id form per object, the coefficient of performance for heating, else for hot
// water when there is hot-water consumption; the tank leaves stay empty.
template <class B>
void escribeBombaDeCalor(const Model& objeto, const Elemento& padre, EtQuil& et) {
  const auto& bomba = dynamic_cast<const B&>(objeto);
  const Elemento e = cabeceraGenerador(bomba, padre, et, "HydronicLoopEquiment_" + std::to_string(bomba.id()));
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
