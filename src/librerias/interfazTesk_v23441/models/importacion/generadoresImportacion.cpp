// Generators of the hydronic loops and their hot-water tanks: the gbXML equipment says which exist,
// its Quil twin the class and the data gbXML has no place for.

#include <span>
#include <string>

#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/importacion/importadores.h"
#include "librerias/interfazTesk_v23441/models/importacion/pasosImportacion.h"
#include "librerias/interfazTesk_v23441/models/importacion/valoresImportacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/BombaDeCalor.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Caldera.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/CalderaElectrica.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/DepositoAcumulacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EfectoJoule.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Zona.h"
#include "librerias/interfazTesk_v23441/models/tablasConversion.h"

namespace interfazTesk::importacion {

using comun::Valor;
using modelosBase::Model;

namespace {

// filaDe compares these texts whole with the twin's "calculationType", so accents, capitals and
// spaces must stay exactly as the documents write them.
constexpr const char* kEstimado = "Estimado según Instalación";
constexpr const char* kConocido = "Conocido (Ensayado/justificado)";

// The twin of a gbXML equipment: the first "d:HydronicLoopEquipment" of the same id.
Elemento gemelo(const ContextoImportacion& c, const Elemento& equipo) {
  // An equipment without an id gives an empty element, which tests false like an id that has no
  // match. Callers must test the result before using it.
  const auto id = equipo.atributo("id");
  return id ? c.indice.primeroConId("d:HydronicLoopEquipment", *id) : Elemento();
}

// For the importers, which cannot go on without a twin. The walk in importarGeneradores tests for
// it beforehand and only gives a notice, so there a missing twin skips one equipment instead of
// ending the import.
Elemento gemeloObligatorio(const ContextoImportacion& c, const Elemento& equipo) {
  const Elemento g = gemelo(c, equipo);
  if (!g) throw c.lectura.error(equipo, comun::traducido("no hay ningún d:HydronicLoopEquipment con ese id"), "@id");
  return g;
}

// The gbXML fuel name: the power's "powerType"; an equipment written without power gives it in its
// description.
std::optional<std::string> nombreCombustible(const ContextoImportacion& c, const Elemento& equipo) {
  if (const Elemento power = c.lectura.hijo(equipo, "g:Power")) {
    const auto tipo = power.atributo("powerType");
    // Once a power element exists its answer is final: a missing "powerType", or one holding just
    // a line feed, means no fuel name, and the description is not consulted.
    return tipo && *tipo != "\n" ? tipo : std::nullopt;
  }
  return c.lectura.textoPresente(equipo, "g:Description");
}

// --- Steps the generator importers share --------------------------------------------------------

void nombreYCombustible(EquipoGeneracion& g, const ContextoImportacion& c, const Elemento& equipo) {
  // The name is mandatory, the fuel is not: without a fuel name `combustible` is not assigned. A
  // name that is found goes through the conversion table, since the gbXML wording differs from the
  // model's.
  g.nombre = nombreDe(c.lectura.hijoObligatorio(equipo, "g:Name"));
  if (const auto nombre = nombreCombustible(c, equipo))
    g.asignar("combustible", valorDeTabla(tablasConversion().diccionarioConversionCombustibleATesk, *nombre, c, equipo,
                                          "g:Power/@powerType"));
}

void modoDefinicion(EquipoGeneracion& g, const Elemento& gemelo) {
  const auto modo = gemelo.atributo("calculationType");
  // The field is assigned in both cases, so a twin without the attribute clears whatever mode the
  // object was created with.
  g.modoDefinicion = modo ? Valor(*modo) : Valor();
}

// The services of an "equipmentType", exact texts: flags are set, never cleared. Boilers and heat
// pumps read the six kinds, hot water alone both as "Equipo de ACS" and as the writer's "Equipo ACS"
// (without it a hot-water boiler would come back serving nothing); the Joule heater reads the
// writer's texts of the three kinds it serves.
struct FilaServicios {
  const char* texto;
  bool ref, cal, acs;
};
// The flags of a row follow the order cooling, heating, hot water. For example, "Equipo mixto de
// calefacción y ACS" turns on heating and hot water and leaves cooling as it was.
constexpr FilaServicios kServicios[] = {
    {"Equipo sólo refrigeración", true, false, false},
    {"Equipo sólo calefacción", false, true, false},
    {"Equipo de ACS", false, false, true},
    {"Equipo ACS", false, false, true},
    {"Equipo mixto de calefacción y ACS", false, true, true},
    {"Equipo de calefacción y refrigeración", true, true, false},
    {"Equipo mixto de calefacción, refrigeración y ACS", true, true, true},
};
constexpr FilaServicios kServiciosJoule[] = {
    {"Equipo ACS", false, false, true},
    {"Equipo sólo calefacción", false, true, false},
    {"Equipo mixto de calefacción y ACS", false, true, true},
};

// The text must equal a row's text whole, so the order of the rows does not matter. A missing
// attribute or an unlisted text changes nothing and gives no notice.
void servicios(EquipoGeneracion& g, const Elemento& gemelo, std::span<const FilaServicios> filas) {
  const auto tipo = gemelo.atributo("equipmentType");
  if (!tipo) return;
  for (const FilaServicios& f : filas) {
    if (*tipo != f.texto) continue;
    if (f.ref) g.servicioRef = Valor(true);
    if (f.cal) g.servicioCal = Valor(true);
    if (f.acs) g.servicioACS = Valor(true);
    return;
  }
}

// A child "exists and has text", with no line-feed rule.
bool tieneTexto(const ContextoImportacion& c, const Elemento& padre, const char* nombre) {
  const Elemento e = c.lectura.hijo(padre, nombre);
  return e && e.texto();
}

// The hot-water tank the twin declares, made, linked and filled from the twin.
void deposito(EquipoGeneracion& g, ContextoImportacion& c, const Elemento& gemelo);

// Generator type, coverages, the hot-water area of a hot-water-only boiler and the tank.
void cierre(EquipoGeneracion& g, ContextoImportacion& c, const Elemento& gemelo, bool esCaldera) {
  if (auto tipo = c.lectura.textoPresente(gemelo, "d:GeneratorType")) g.asignar("tipo", Valor(*tipo));
  numeroSiPresente(g.supCal, c, gemelo, "d:HeatingCoverage");
  numeroSiPresente(g.supACS, c, gemelo, "d:DHWCoverage");
  // With both coverages at 0, a boiler that serves hot water alone takes its zone's area as
  // hot-water coverage: with a zone of 85, supACS becomes 85. The zone is read from the object, so
  // leerZona has to run before this step.
  if (esCaldera && g.supCal == Valor(0.0) && g.supACS == Valor(0.0))
    if (const auto zona = g.zona.get(); zona && g.tipoInstalacion() == Valor("ACS")) g.supACS = zona->superficie;
  deposito(g, c, gemelo);
}

// A power the class keeps no field for: passed over with a notice, whatever its text.
void potenciaSinCampo(const Model& g, ContextoImportacion& c, const Elemento& equipo) {
  if (const Elemento potencia = c.lectura.hijo(equipo, "g:Power"); pasaPresencia(potencia))
    c.avisa(potencia, "la clase " + g.nombreClase() + " no guarda g:Power");
}

// --- Generator importers ------------------------------------------------------------------------

void importarCaldera(Model& objeto, ContextoImportacion& c, const Elemento& equipo, bool) {
  // One importer serves the estimated and the known boiler through their common base, which is why
  // several fields are set by name with asignar. The reference cast throws std::bad_cast if the
  // table ever pairs this function with an object of another family.
  auto& g = dynamic_cast<EquipoGeneracion&>(objeto);
  const Lectura& l = c.lectura;
  const Elemento twin = gemeloObligatorio(c, equipo);
  nombreYCombustible(g, c, equipo);
  if (auto potencia = l.numeroPresente(equipo, "g:Power")) g.asignar("potencia", *potencia);
  modoDefinicion(g, twin);
  // Has to come before the efficiency block, which looks at the service flags to decide which
  // efficiencies to write.
  servicios(g, twin, kServicios);
  // A known boiler's efficiency, a fraction in gbXML, for every service it serves.
  if (auto* conocida = dynamic_cast<CalderaConocida*>(&g); conocida && l.hayNumero(l.hijo(equipo, "g:Efficiency"), "g:Efficiency")) {
    // Pairs each service flag with the efficiency it governs. Both are pointers into the boiler,
    // so the loop writes directly to its fields.
    const std::pair<const Valor*, Valor*> rendimientos[] = {{&g.servicioCal, &conocida->rendCalConocido},
                                                            {&g.servicioRef, &conocida->rendRefConocido},
                                                            {&g.servicioACS, &conocida->rendACSConocido}};
    // Read once, at the first service found on, and reused for the others. A boiler with no
    // service on never reaches the reading.
    std::optional<Valor> eficiencia;
    for (const auto& [servicio, rendimiento] : rendimientos) {
      if (!servicio->verdad()) continue;
      if (!eficiencia) {
        const Valor v = l.numero(l.hijo(equipo, "g:Efficiency"), "g:Efficiency");
        // The model keeps a percentage: 0.92 in the document becomes 92. A result without a value
        // is passed on untouched, as there is no number to multiply.
        eficiencia = v.esNada() ? v : Valor(v.numero() * 100.0);
      }
      *rendimiento = *eficiencia;
    }
  }
  for (const auto& [campo, nombre] : {std::pair{"Bcomb", "d:CombustionLoadFactor"}, std::pair{"rendCombustion", "d:CombustionEficiency"}})
    if (auto v = l.numeroPresente(twin, nombre)) g.asignar(campo, *v);
  if (auto estado = l.textoPresente(twin, "d:InsulationBoiler")) g.asignar("estadoCaldera", Valor(*estado));
  // The zone has to be set before cierre, which may take the hot-water coverage from it.
  leerZona(g, c, twin);
  cierre(g, c, twin, true);
}

void importarEfectoJoule(Model& objeto, ContextoImportacion& c, const Elemento& equipo, bool) {
  auto& g = dynamic_cast<EfectoJouleEstimada&>(objeto);
  const Lectura& l = c.lectura;
  const Elemento twin = gemeloObligatorio(c, equipo);
  nombreYCombustible(g, c, equipo);
  potenciaSinCampo(g, c, equipo);
  leerZona(g, c, twin);
  servicios(g, twin, kServiciosJoule);
  // A single overall efficiency takes precedence: when it is present, the three per-service
  // efficiencies are not read at all.
  if (auto v = l.numeroPresente(twin, "d:NominalEfficiency")) {
    g.rendNominal = *v;
  } else {
    numeroSiPresente(g.rendNominalCal, c, twin, "d:NominalEfficiencyCal");
    numeroSiPresente(g.rendNominalACS, c, twin, "d:NominalEfficiencyACS");
    numeroSiPresente(g.rendNominalRef, c, twin, "d:NominalEfficiencyRef");
  }
  modoDefinicion(g, twin);
  // The false turns off the replacement of zero coverages by the zone's area, which is meant for
  // boilers.
  cierre(g, c, twin, false);
}

// The age periods of the documents and the age the model keeps.
void antiguedad(BombaDeCalorEstimada& b, const ContextoImportacion& c, const Elemento& gemelo, const char* nombre) {
  const auto texto = c.lectura.textoPresente(gemelo, nombre);
  if (!texto) return;
  // "Entre 1994 y 2013" becomes "Entre 5 y 10 años". A text that is none of the three periods
  // leaves the age as it was, without a notice.
  for (const auto& [periodo, edad] : {std::pair{"Anterior a 1994", "Más de 10 años"}, std::pair{"Entre 1994 y 2013", "Entre 5 y 10 años"},
                                      std::pair{"Posterior a 2013", "Menos de 5 años"}})
    if (*texto == periodo) b.antiguedad = Valor(edad);
}

void importarBombaDeCalor(Model& objeto, ContextoImportacion& c, const Elemento& equipo, bool) {
  auto& b = dynamic_cast<BombaDeCalorEstimada&>(objeto);
  const Lectura& l = c.lectura;
  const Elemento twin = gemeloObligatorio(c, equipo);
  nombreYCombustible(b, c, equipo);
  potenciaSinCampo(b, c, equipo);
  leerZona(b, c, twin);
  servicios(b, twin, kServicios);
  modoDefinicion(b, twin);
  // Heat pumps do not go through cierre: here the generator type element is mandatory, the cooling
  // coverage is read as well, and zero coverages stay zero. An element that exists but has no text
  // gives a type with no value.
  const auto tipo = l.hijoObligatorio(twin, "d:GeneratorType").texto();
  b.tipo = tipo ? Valor(*tipo) : Valor();
  numeroSiPresente(b.supRef, c, twin, "d:CoolingCoverage");
  numeroSiPresente(b.supCal, c, twin, "d:HeatingCoverage");
  numeroSiPresente(b.supACS, c, twin, "d:DHWCoverage");
  // Both calls write the same field, so for a machine that cools and heats the age of the heat
  // pump, read second, prevails when it is a known period. The flags come from servicios, which
  // must already have run.
  if (b.servicioRef.verdad()) antiguedad(b, c, twin, "d:refrigerationMachineAntiquity");
  if (b.servicioCal.verdad()) antiguedad(b, c, twin, "d:AgeOfHeatPump");
  if (auto t = l.textoPresente(twin, "d:HeatPumpType")) b.tipoBombaDeCalor = Valor(*t);
  if (auto t = l.textoPresente(twin, "d:MultipleGeneratorsExistElement")) b.existenVariosGeneradores = Valor(esVerdadero(*t));
  numeroSiPresente(b.fraccionPotenciaAportada, c, twin, "d:FractionPowerSupplied");
  numeroSiPresente(b.fraccionPotenciaEntra, c, twin, "d:FractionPowerInput");
  numeroSiPresente(b.rendNominalCal, c, twin, "d:NominalEfficiencyCal");
  numeroSiPresente(b.rendNominalACS, c, twin, "d:NominalEfficiencyACS");
  numeroSiPresente(b.rendNominalRef, c, twin, "d:NominalEfficiencyRef");
  deposito(b, c, twin);
}

// --- Tanks --------------------------------------------------------------------------------------

template <class Deposito>
void importarDeposito(Model& objeto, ContextoImportacion& c, const Elemento& gemelo, bool) {
  // The element received is the generator's twin, not one of the tank's own: the tank data lie
  // directly under the twin.
  auto& d = dynamic_cast<Deposito&>(objeto);
  numeroSiPresente(d.multiplicador, c, gemelo, "d:Multiplier");
  numeroSiPresente(d.volumen, c, gemelo, "d:TankVolume");
  numeroSiPresente(d.temperaturaAlta, c, gemelo, "d:HighTemperature");
  numeroSiPresente(d.temperaturaBaja, c, gemelo, "d:LowerTemperature");
  // The test is made at compile time, so the insulation fields are required only of the estimated
  // tank. An ordinary if would need them in both classes for the template to compile.
  if constexpr (std::is_same_v<Deposito, DepositoAcumulacionEstimado>) {
    if (auto tipo = c.lectura.textoPresente(gemelo, "d:InsulationType")) d.tipoAislamiento = Valor(*tipo);
    numeroSiPresente(d.espesorAislamiento, c, gemelo, "d:Thickness");
  }
}

// The table is built once, on the first call, and then shared. It holds generators and tanks
// together because deposito imports the tank through it while a generator is still being imported.
// A class added to kClasesGenerador needs an importer that can be found here.
const TablaImportadores& importadoresGeneradores() {
  static const TablaImportadores t{
      {"CalderaEstimada", importarCaldera},
      {"CalderaConocida", importarCaldera},
      // Also the estimated electric boiler.
      {"EfectoJouleEstimada", importarEfectoJoule},
      {"BombaDeCalorEstimada", importarBombaDeCalor},
      {"DepositoAcumulacionEstimado", importarDeposito<DepositoAcumulacionEstimado>},
      {"DepositoAcumulacionDefecto", importarDeposito<DepositoAcumulacionDefecto>},
  };
  return t;
}

void deposito(EquipoGeneracion& g, ContextoImportacion& c, const Elemento& gemelo) {
  const auto presente = c.lectura.textoPresente(gemelo, "d:DHWTankPresent");
  // A tank is made only when the twin says so with a true value. Tank data under a twin without
  // that mark are not read.
  if (!presente || !esVerdadero(*presente)) return;
  std::shared_ptr<DepositoAcumulacion> tanque;
  // Both insulation type and thickness are needed for the estimated tank. With only one of them
  // the default tank is made, and that one is not read.
  if (tieneTexto(c, gemelo, "d:InsulationType") && tieneTexto(c, gemelo, "d:Thickness"))
    tanque = c.registrar(DepositoAcumulacionEstimado::crear());
  else
    tanque = c.registrar(DepositoAcumulacionDefecto::crear());
  // shared_from_this works only if a shared pointer already owns the generator, so generators must
  // come from crear and not be built on the stack. It is also why the generator is created in full
  // before its importer runs.
  tanque->equipoGeneracion = std::static_pointer_cast<EquipoGeneracion>(g.shared_from_this());
  importar(importadoresGeneradores(), *tanque, c, gemelo);
}

// --- The walk -----------------------------------------------------------------------------------

// A row of the class table: the twin's "calculationType", a test of the generator type, the class;
// an electric boiler where the fuel is electricity.
struct FilaGenerador {
  const char* calculo;
  bool igual;  // the type equals the text; else contains it
  const char* tipo;
  std::shared_ptr<EquipoGeneracion> (*crear)(ContextoImportacion&);
  // Null in the rows without an electric variant, which then make their ordinary class whatever
  // the fuel.
  std::shared_ptr<EquipoGeneracion> (*crearElectrico)(ContextoImportacion&) = nullptr;
};

// Gives the creation of every class the same signature, with the result converted to the base
// pointer, so that the table can hold plain function pointers. The object is registered in the
// context as it is made.
template <class T>
std::shared_ptr<EquipoGeneracion> fabrica(ContextoImportacion& c) {
  return c.registrar(T::crear());
}

// The first row that fits wins, so order matters wherever a type could contain two of the texts:
// an estimated type naming both "Caldera" and "Bomba de Calor" becomes a boiler. The search
// distinguishes capitals.
const FilaGenerador kClasesGenerador[] = {
    {kEstimado, true, "Efecto Joule", fabrica<EfectoJouleEstimada>},
    {kEstimado, false, "Caldera", fabrica<CalderaEstimada>, fabrica<CalderaElectricaEstimada>},
    {kConocido, false, "Caldera", fabrica<CalderaConocida>},
    // The plain chiller alone: one of variable refrigerant flow fits no row and is named as passed over.
    {kEstimado, true, "Maquina frigorífica", fabrica<BombaDeCalorEstimada>},
    {kEstimado, false, "Bomba de Calor", fabrica<BombaDeCalorEstimada>},
};

// Both the calculation and the type must fit. "Caldera de gas" with the estimated calculation
// gives the second row, while "Efecto Joule" with the known one fits none and returns null. The
// pointer refers to the static table, so it stays valid and must not be freed.
const FilaGenerador* filaDe(const std::optional<std::string>& calculo, const std::string& tipo) {
  if (!calculo) return nullptr;
  for (const FilaGenerador& f : kClasesGenerador)
    if (*calculo == f.calculo && (f.igual ? tipo == f.tipo : tipo.find(f.tipo) != std::string::npos)) return &f;
  return nullptr;
}

// Used by the walk and by motivoGeneradorNoImportado, so both describe a passed-over class in the
// same words. A missing "calculationType" shows as an empty text.
std::string sinClase(const Elemento& gemelo, const std::string& tipo) {
  return "generador de una clase que no se importa (" + gemelo.atributo("calculationType").value_or("") + ", " + tipo + ")";
}

}  // namespace

void importarGeneradores(ContextoImportacion& c) {
  const Lectura& l = c.lectura;
  // Only equipment that is a child of a hydronic loop is visited; a twin that no such equipment
  // points to is never imported. Equipment without a twin or a class gets a notice and the walk
  // goes on, but an exception from an importer ends it.
  for (const Elemento& bucle : c.indice.deNombre("g:HydronicLoop"))
    for (const Elemento& equipo : l.hijos(bucle, "g:HydronicLoopEquipment")) {
      const Elemento twin = gemelo(c, equipo);
      if (!twin) {
        c.avisa(equipo, "no hay ningún d:HydronicLoopEquipment con ese id");
        continue;
      }
      // The twin is marked as attended before its class is known, the equipment only once a row
      // fits, so for an unsupported class the notice is left to the equipment.
      c.atendido(twin);
      const std::string tipo = l.hijoObligatorio(twin, "d:GeneratorType").texto().value_or("");
      const FilaGenerador* fila = filaDe(twin.atributo("calculationType"), tipo);
      if (!fila) {
        c.avisa(equipo, sinClase(twin, tipo));
        continue;
      }
      c.atendido(equipo);
      // Estimated boilers are the one row with an electric variant: with the fuel "Electricity"
      // they become CalderaElectricaEstimada, while a known boiler stays CalderaConocida. An
      // equipment without a fuel name compares as false and takes the ordinary class.
      const bool electrico = fila->crearElectrico && nombreCombustible(c, equipo) == "Electricity";
      const auto generador = (electrico ? fila->crearElectrico : fila->crear)(c);
      enlazar(generador->proyecto, c.proyecto);
      // The importer receives the gbXML equipment and looks up the twin again by id, so both must
      // still be reachable through the context.
      importar(importadoresGeneradores(), *generador, c, equipo);
    }
}

std::string motivoGeneradorNoImportado(const ContextoImportacion& c, const Elemento& e) {
  // Here `e` is the twin itself. The generator type is optional, unlike in the walk, so that
  // explaining why an element was left out does not demand a complete one.
  const std::string tipo = c.lectura.hijo(e, "d:GeneratorType").texto().value_or("");
  // The same row test as in the walk, so the reason given agrees with what was imported. When a
  // row does fit, the class was not the obstacle, and what remains is that no loop equipment
  // carries this id.
  if (!filaDe(e.atributo("calculationType"), tipo)) return sinClase(e, tipo);
  return "ningún g:HydronicLoopEquipment de un g:HydronicLoop tiene su id";
}

}  // namespace interfazTesk::importacion
