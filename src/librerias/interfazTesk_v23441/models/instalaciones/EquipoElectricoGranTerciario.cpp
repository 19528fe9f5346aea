/*
 * Computes the yearly consumption of auxiliary electrical equipment and carries its data to and
 * from the host row, for four ways of defining it. The base class fills the cells common to the
 * modes; a mode adds its own through leerDatosConcretos when reading and, if it has extra cells,
 * by patching the row its parent exported. A reading gathers name and value pairs first and hands
 * them to aplicarLectura together, so a later step can look up what an earlier one found. The
 * record from tipoEquipo supplies the array length and the host lists, and equipment without one
 * throws.
 */
#include "librerias/interfazTesk_v23441/models/instalaciones/EquipoElectricoGranTerciario.h"

#include <cmath>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/camposFisicos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "tesk/Calculos/listadosWeb.h"
#include "tesk/filas/instalacionesAuxiliares.h"

namespace interfazTesk {

using comun::_N;
using comun::ErrorComplemento;
using comun::Valor;
using namespace modelosBase;
namespace listados = tesk::Calculos::listadosWeb;
using FilaEquipo = tesk::filas::FilaEquipoElectrico;

namespace {

using Escalon = Valor EquipoElectricoGranTerciarioEstimadoPorEscalones::*;
using EP = EquipoElectricoGranTerciarioEstimadoPorEscalones;
// Index k stands for the step at 10 * (k + 1) percent, so k = 2 is the 30% step. Set-up, field
// registration, reading and export all pair this table with nombreEscalon by that formula, so
// reordering it would store values under the wrong field names.
constexpr Escalon kEscalones[10] = {
    &EP::fraccionPotenciaEscalon10Porc, &EP::fraccionPotenciaEscalon20Porc, &EP::fraccionPotenciaEscalon30Porc,
    &EP::fraccionPotenciaEscalon40Porc, &EP::fraccionPotenciaEscalon50Porc, &EP::fraccionPotenciaEscalon60Porc,
    &EP::fraccionPotenciaEscalon70Porc, &EP::fraccionPotenciaEscalon80Porc, &EP::fraccionPotenciaEscalon90Porc,
    &EP::fraccionPotenciaEscalon100Porc};
// The label of each step's field, in the order of kEscalones.
constexpr const char* kEtiquetasEscalones[10] = {
    _N("Fracción de potencia del escalón al 10%"), _N("Fracción de potencia del escalón al 20%"),
    _N("Fracción de potencia del escalón al 30%"), _N("Fracción de potencia del escalón al 40%"),
    _N("Fracción de potencia del escalón al 50%"), _N("Fracción de potencia del escalón al 60%"),
    _N("Fracción de potencia del escalón al 70%"), _N("Fracción de potencia del escalón al 80%"),
    _N("Fracción de potencia del escalón al 90%"), _N("Fracción de potencia del escalón al 100%")};

// The value a reading gives a field, else the field's current one.
const Valor& leido(const Asignaciones& asignaciones, const std::string& campo, const Valor& actual) {
  // A linear search in which the first pair with the name wins. The result refers into the list or
  // to the caller's value, so it must be used before the list grows again.
  for (const auto& [nombre, valor] : asignaciones)
    if (nombre == campo) return valor;
  return actual;
}

// Season-length position of a service in the fan and pump row; 0 for any other service.
long posicionTemporada(const Valor& servicio) {
  // The texts are matched exactly, accents included. Callers test the result as a condition, which
  // is why 0 can stand for "no season cell" and must never be used as an index.
  if (servicio == Valor("ACS")) return FilaEquipo::kTemporadaACS;
  if (servicio == Valor("Calefacción")) return FilaEquipo::kTemporadaCalefaccion;
  if (servicio == Valor("Refrigeración")) return FilaEquipo::kTemporadaRefrigeracion;
  return 0;
}

// The steps cell of the row is itself a list, so a mode without steps still needs a nested list of
// empty texts there and not a single empty text.
Valor diezTextosVacios() {
  comun::Lista l(FilaEquipo::kPosicionesEscalones, Valor(""));
  return Valor::lista(std::move(l));
}

}  // namespace

// The percentage is written as given: 30 yields "fraccionPotenciaEscalon30Porc". The result has to
// equal the names the validators are registered under, which are spelled out by hand in the steps
// class.
std::string nombreEscalon(int porcentaje) { return "fraccionPotenciaEscalon" + std::to_string(porcentaje) + "Porc"; }

// --- EquipoElectricoGranTerciario -------------------------------------------------------------

const Clase& EquipoElectricoGranTerciario::clase() {
  static const Clase c(Clase::Tipo<EquipoElectricoGranTerciario>{}, "EquipoElectricoGranTerciario",
                       {&Instalacion::clase()}, [](Clase& c) {
                         using E = EquipoElectricoGranTerciario;
                         // tipo and servicio are required but start with empty choice lists at
                         // this level. modoDefinicion is registered as an attribute and not as a
                         // field, so it carries no descriptor with choices or limits here.
                         c.registroPropio()
                             .campo("tipo", &E::tipo, ChoiceField().required().choices({}).verbose_name("Tipo"))
                             .campo("servicio", &E::servicio,
                                    ChoiceField().required().choices({}).verbose_name("Servicio cubierto"))
                             .atributo("modoDefinicion", &E::modoDefinicion);
                       });
  return c;
}

std::shared_ptr<EquipoElectricoGranTerciario> EquipoElectricoGranTerciario::crear(const Argumentos& argumentos) {
  return crearConArgumentos<EquipoElectricoGranTerciario>(argumentos);
}

// An argument that is not given leaves its member as it was. Both values are stored unconverted,
// unlike the numeric fields of the modes, which pass through aFlotante.
void EquipoElectricoGranTerciario::inicializar(const Argumentos& argumentos) {
  Instalacion::inicializar(argumentos);
  if (const Valor* v = argumento(argumentos, "tipo")) tipo = *v;
  if (const Valor* v = argumento(argumentos, "servicio")) servicio = *v;
}

// The gate for everything that depends on the kind: index conversion, import and export all come
// through here, so callers get a reference and need no null check of their own.
const TipoEquipoElectrico& EquipoElectricoGranTerciario::tipoRequerido() const {
  if (const auto* t = tipoEquipo()) return *t;
  throw ErrorComplemento(descripcion() + " no es un ventilador, una bomba ni una torre de refrigeración");
}

Valor EquipoElectricoGranTerciario::tipoInstalacion() const { return Valor(tipoRequerido().tipoInstalacion); }

// The base has no figure to give, so a concrete mode has to override this. Since the export calls
// consumo() while collecting its values, equipment without a mode cannot produce a row either.
double EquipoElectricoGranTerciario::consumo() const {
  throw ErrorComplemento(descripcion() + " no tiene modo de definición: no tiene consumo");
}

double EquipoElectricoGranTerciario::numeroCampo(const Valor& valor, const char* campo) const {
  return numeroDeCampo(*this, valor, campo);
}

Valor EquipoElectricoGranTerciario::importarDeTeskTipo(const LectorArrayHost& array) const {
  const auto& t = tipoRequerido();
  return array.opcion(FilaEquipo::kTipo, t.listaTipos(), "tipo");
}

Valor EquipoElectricoGranTerciario::importarDeTeskServicio(const LectorArrayHost& array) const {
  const auto& t = tipoRequerido();
  // listaServicios is a function pointer that is null for a kind covering no service. It must be
  // tested before the call below, because calling through a null pointer is undefined behaviour.
  if (!t.listaServicios) throw ErrorComplemento(descripcion() + " no cubre ningún servicio");
  return array.opcion(FilaEquipo::kServicio, t.listaServicios(), "servicio");
}

std::int64_t EquipoElectricoGranTerciario::exportarAAplicacionTeskTipo() const {
  const auto& t = tipoRequerido();
  return indiceEnListaHost(*this, tipo, t.listaTipos(), "tipo");
}

// The index of a mode depends on the kind text, because constant-flow equipment and variable-flow
// equipment use different host lists. The same mode text may therefore export a different number
// once tipo changes, so tipo has to be set before this is called.
std::int64_t EquipoElectricoGranTerciario::exportarAAplicacionTeskModoDefinicion() const {
  if (tipo == Valor(tipoRequerido().tipoConstante))
    return indiceEnListaHost(*this, modoDefinicion, listados::listadoOpcionesConsumoBombasOVentiladores(),
                             "modoDefinicion");
  return indiceEnListaHost(*this, modoDefinicion, listados::listadoOpcionesConsumoBombasOVentiladoresCaudalVariable(),
                           "modoDefinicion");
}

std::int64_t EquipoElectricoGranTerciario::exportarAAplicacionTeskServicio() const {
  const auto& t = tipoRequerido();
  if (!t.listaServicios) throw ErrorComplemento(descripcion() + " no cubre ningún servicio");
  return indiceEnListaHost(*this, servicio, t.listaServicios(), "servicio");
}

// The zone is looked up by name through the owner, so the equipment must already have a parent
// when it is imported. A name that matches no zone gives an empty value and not an error.
Valor EquipoElectricoGranTerciario::zonaDeArray(const LectorArrayHost& array) const {
  const auto zona = zonaDe(*padre(), array.ultimo());
  return zona ? Valor(zona) : Valor();
}

// Nothing on this object is assigned until the last call: the helpers are const and only add to
// the local list. If any cell fails to read, the exception leaves before aplicarLectura and the
// fields keep their earlier values.
void EquipoElectricoGranTerciario::importarDeTesk(const Valor& dado) {
  const Valor array = arrayAImportar(dado, datosOriginalTesk);
  const auto& t = tipoRequerido();
  const LectorArrayHost lector(array, *this, t.longitudArray);
  Asignaciones a;
  a.emplace_back("nombre", lector.item(FilaEquipo::kNombre));
  a.emplace_back("tipo", importarDeTeskTipo(lector));
  // The service has to enter the list before leerDatosConcretos runs, since the constant-power
  // reading picks its season cell from it. Placed later, that reading would fall back on the
  // service the object had before the import. Kinds without a service list skip the step, as
  // importarDeTeskServicio would throw.
  if (t.listaServicios) a.emplace_back("servicio", importarDeTeskServicio(lector));
  a.emplace_back("zona", zonaDeArray(lector));
  leerDatosConcretos(lector, a);
  aplicarLectura(*this, a, array);
}

// Re-reads just the mode's cells from the kept array; name, kind, service and zone are left out.
// As the list starts empty, a mode that needs the service finds none in it and uses the object's
// current one.
void EquipoElectricoGranTerciario::importarDeTeskDatosConcretos() {
  const Valor array = datosOriginalTesk;
  const auto& t = tipoRequerido();
  const LectorArrayHost lector(array, *this, t.longitudArray);
  Asignaciones a;
  leerDatosConcretos(lector, a);
  aplicarLectura(*this, a, array);
}

// Overridden by each mode. An override only appends pairs and leaves the object untouched, which
// is what lets the callers apply a reading as a whole.
void EquipoElectricoGranTerciario::leerDatosConcretos(const LectorArrayHost&, Asignaciones&) const {
  throw ErrorComplemento(descripcion() + " no tiene modo de definición: no se lee del host");
}

// Builds the row shared by the modes; derived exports call this and then overwrite cells in the
// result. The values that can throw are worked out before the row is created, in an order that
// also decides which error is reported first. The service index is always requested, so a kind
// without a service list cannot be exported this way.
Valor EquipoElectricoGranTerciario::exportarAAplicacionTesk() const {
  const Valor nombreExportado = nombre;
  const Valor instalacion = tipoInstalacion();
  const Valor textoConsumo = textoNumero(consumo());
  const Valor indiceTipo(exportarAAplicacionTeskTipo());
  const Valor indiceModo(exportarAAplicacionTeskModoDefinicion());
  const Valor indiceServicio(exportarAAplicacionTeskServicio());
  // Every item a mode leaves empty is the empty text.
  comun::Lista fila(FilaEquipo::kPosiciones, Valor(""));
  fila[FilaEquipo::kNombre] = nombreExportado;
  fila[FilaEquipo::kTipoInstalacion] = instalacion;
  fila[FilaEquipo::kConsumo] = textoConsumo;
  fila[FilaEquipo::kTipo] = indiceTipo;
  fila[FilaEquipo::kModo] = indiceModo;
  fila[FilaEquipo::kServicio] = indiceServicio;
  fila[FilaEquipo::kEscalones] = diezTextosVacios();
  // The flag is inverted: 1 says the equipment stops when there is no demand, 0 that it keeps
  // running. The constant-power export replaces it with 0 when needed; known consumption leaves
  // this default.
  fila[FilaEquipo::kNoFuncionaSinDemanda] = Valor(1);
  fila[FilaEquipo::kZona] = nombreZona();
  return Valor::lista(std::move(fila));
}

// --- Known consumption ---------------------------------------------------------------------------

const Clase& EquipoElectricoGranTerciarioConocido::clase() {
  static const Clase c(Clase::Tipo<EquipoElectricoGranTerciarioConocido>{}, "EquipoElectricoGranTerciarioConocido",
                       {&EquipoElectricoGranTerciario::clase()}, [](Clase& c) {
                         using E = EquipoElectricoGranTerciarioConocido;
                         // The field is called "consumo" but is stored in consumoConocido, because
                         // consumo() is already the method. Only that field has limits; the five
                         // demand values are plain attributes that get no range check from this
                         // registration.
                         c.registroPropio()
                             .campo("consumo", &E::consumoConocido,
                                    FloatField()
                                        .required()
                                        .min(0.0)
                                        .max(comun::limites::kEnergiaAnual)
                                        .verbose_name("Consumo [kWh]"))
                             .atributo("potencia", &E::potencia)
                             .atributo("numeroHorasHayDemanda", &E::numeroHorasHayDemanda)
                             .atributo("funcionaCuandoNoHayDemanda", &E::funcionaCuandoNoHayDemanda)
                             .atributo("numeroHorasTemporada", &E::numeroHorasTemporada)
                             .atributo("fraccionPotenciaNoHayDemanda", &E::fraccionPotenciaNoHayDemanda);
                       });
  return c;
}

std::shared_ptr<EquipoElectricoGranTerciarioConocido> EquipoElectricoGranTerciarioConocido::crear(
    const Argumentos& argumentos) {
  return crearConArgumentos<EquipoElectricoGranTerciarioConocido>(argumentos);
}

void EquipoElectricoGranTerciarioConocido::inicializar(const Argumentos& argumentos) {
  // Setting the mode here, and not from the arguments, ties the mode text to the class.
  modoDefinicion = Valor(kModoEquipoConocido);
  EquipoElectricoGranTerciario::inicializar(argumentos);
  if (const Valor* v = argumento(argumentos, "consumo")) consumoConocido = aFlotante(*v, *this, "consumo");
}

double EquipoElectricoGranTerciarioConocido::consumo() const { return numeroCampo(consumoConocido, "consumo"); }

void EquipoElectricoGranTerciarioConocido::leerDatosConcretos(const LectorArrayHost& array,
                                                              Asignaciones& asignaciones) const {
  asignaciones.emplace_back("consumo", array.numero(FilaEquipo::kConsumo, "consumo"));
}

// --- Constant power ------------------------------------------------------------------------------

const Clase& EquipoElectricoGranTerciarioEstimado::clase() {
  static const Clase c(
      Clase::Tipo<EquipoElectricoGranTerciarioEstimado>{}, "EquipoElectricoGranTerciarioEstimado",
      {&EquipoElectricoGranTerciario::clase()}, [](Clase& c) {
        using E = EquipoElectricoGranTerciarioEstimado;
        // The season length and the no-demand fraction are declared optional because they matter
        // only to equipment that runs without demand. The two validators at the end make them
        // required again, instance by instance, when funcionaCuandoNoHayDemanda is true.
        c.registroPropio()
            .campo("potencia", &E::potencia,
                   FloatField().required().min(0.0).max(comun::limites::kPotencia).verbose_name("Potencia (kW)"))
            .campo("numeroHorasHayDemanda", &E::numeroHorasHayDemanda,
                   FloatField().required().min(0.0).max(8760.0).verbose_name("Número de horas en las que hay demanda"))
            .campo("funcionaCuandoNoHayDemanda", &E::funcionaCuandoNoHayDemanda,
                   BooleanField().required().default_(false).verbose_name("¿Funciona cuando no hay demanda?"))
            .campo("numeroHorasTemporada", &E::numeroHorasTemporada,
                   FloatField().required(false).min(0.0).max(8760.0).verbose_name("Duración de la temporada (horas)"))
            .campo("fraccionPotenciaNoHayDemanda", &E::fraccionPotenciaNoHayDemanda,
                   FloatField().required(false).min(0.0).max(1.0).verbose_name(
                       "Fracción de potencia cuando no hay demanda"))
            .validador("numeroHorasTemporada", &E::validador_numeroHorasTemporada)
            .validador("fraccionPotenciaNoHayDemanda", &E::validador_fraccionPotenciaNoHayDemanda);
      });
  return c;
}

std::shared_ptr<EquipoElectricoGranTerciarioEstimado> EquipoElectricoGranTerciarioEstimado::crear(
    const Argumentos& argumentos) {
  return crearConArgumentos<EquipoElectricoGranTerciarioEstimado>(argumentos);
}

void EquipoElectricoGranTerciarioEstimado::inicializar(const Argumentos& argumentos) {
  modoDefinicion = Valor(kModoEquipoEstimado);
  EquipoElectricoGranTerciario::inicializar(argumentos);
  if (const Valor* v = argumento(argumentos, "potencia")) potencia = aFlotante(*v, *this, "potencia");
  if (const Valor* v = argumento(argumentos, "numeroHorasHayDemanda"))
    numeroHorasHayDemanda = aFlotante(*v, *this, "numeroHorasHayDemanda");
  if (const Valor* v = argumento(argumentos, "funcionaCuandoNoHayDemanda")) funcionaCuandoNoHayDemanda = *v;
  // Without running outside demand, the season length and the fraction have no meaning, so
  // arguments for them are ignored. The flag must therefore be assigned before this test.
  if (!funcionaCuandoNoHayDemanda.verdad()) return;
  if (const Valor* v = argumento(argumentos, "numeroHorasTemporada"))
    numeroHorasTemporada = aFlotante(*v, *this, "numeroHorasTemporada");
  if (const Valor* v = argumento(argumentos, "fraccionPotenciaNoHayDemanda"))
    fraccionPotenciaNoHayDemanda = aFlotante(*v, *this, "fraccionPotenciaNoHayDemanda");
}

// For example, 2 kW with 3000 h of demand gives 6000 kWh. If it keeps running through a season of
// 5000 h at a fraction of 0.25, the other 2000 h add 2000 * 2 * 0.25 = 1000, for 7000 kWh in all.
// The last two fields are read only in that case, so they may stay empty otherwise.
double EquipoElectricoGranTerciarioEstimado::consumo() const {
  const double p = numeroCampo(potencia, "potencia");
  const double horas = numeroCampo(numeroHorasHayDemanda, "numeroHorasHayDemanda");
  double c = p * horas;
  if (funcionaCuandoNoHayDemanda.verdad()) {
    double sinDemanda = numeroCampo(numeroHorasTemporada, "numeroHorasTemporada") - horas;
    // A season shorter than the hours with demand would subtract energy. With 3000 h of demand and
    // a season of 2500 h the difference is -500, which becomes 0 and leaves just the demand part.
    if (sinDemanda < 0) sinDemanda = 0;
    c = c + (sinDemanda * p) * numeroCampo(fraccionPotenciaNoHayDemanda, "fraccionPotenciaNoHayDemanda");
  }
  return comun::formato::redondear(c, 1);
}

std::vector<std::string> EquipoElectricoGranTerciarioEstimado::validador_numeroHorasTemporada(
    const OpcionesValidacion&) {
  // The changes go to this instance's descriptor, not to the class-wide field definition, so one
  // piece of equipment does not alter the rules of another. Both branches set the required flag,
  // since an earlier validation may have left it the other way round.
  auto d = getInstanciaDescriptor("numeroHorasTemporada");
  if (!funcionaCuandoNoHayDemanda.verdad()) {
    d.setRequired(false);
    return {};
  }
  d.setRequired(true);
  // The season contains the hours with demand, so these become its lower limit: with 3000 h of
  // demand, a season of 2500 h is rejected. The limit must be set before the errors are collected
  // below.
  if (numeroHorasHayDemanda.esNumero()) d.setMin(numeroHorasHayDemanda.numero());
  return getListaErroresDeDescriptor("numeroHorasTemporada");
}

std::vector<std::string> EquipoElectricoGranTerciarioEstimado::validador_fraccionPotenciaNoHayDemanda(
    const OpcionesValidacion&) {
  auto d = getInstanciaDescriptor("fraccionPotenciaNoHayDemanda");
  d.setRequired(funcionaCuandoNoHayDemanda.verdad());
  // When the unit stops without demand, whatever value remains in the field is not checked at all.
  if (!funcionaCuandoNoHayDemanda.verdad()) return {};
  return getListaErroresDeDescriptor("fraccionPotenciaNoHayDemanda");
}

void EquipoElectricoGranTerciarioEstimado::leerDatosConcretos(const LectorArrayHost& array,
                                                              Asignaciones& asignaciones) const {
  asignaciones.emplace_back("potencia", array.numero(FilaEquipo::kPotencia, "potencia"));
  asignaciones.emplace_back("numeroHorasHayDemanda", array.numero(FilaEquipo::kHorasDemanda, "numeroHorasHayDemanda"));
  // The cell says "does not run without demand", so 0 turns into true. The export writes the same
  // inversion.
  const bool funciona = array.numero(FilaEquipo::kNoFuncionaSinDemanda, "funcionaCuandoNoHayDemanda") == 0.0;
  asignaciones.emplace_back("funcionaCuandoNoHayDemanda", funciona);
  if (!funciona) return;
  asignaciones.emplace_back("fraccionPotenciaNoHayDemanda",
                            array.numero(FilaEquipo::kFraccionSinDemanda, "fraccionPotenciaNoHayDemanda"));
  // Prefers the service just read over the object's current one. The position is worked out before
  // the new pair is appended, so the reference returned by leido is no longer in use when the list
  // grows. A service without a season cell adds no season length.
  if (const long p = posicionTemporada(leido(asignaciones, "servicio", servicio)))
    asignaciones.emplace_back("numeroHorasTemporada", array.numero(p, "numeroHorasTemporada"));
}

Valor EquipoElectricoGranTerciarioEstimado::exportarAAplicacionTesk() const {
  Valor a = EquipoElectricoGranTerciario::exportarAAplicacionTesk();
  auto& l = a.elementosLista();
  l[FilaEquipo::kPotencia] = textoNumero(numeroCampo(potencia, "potencia"));
  l[FilaEquipo::kHorasDemanda] = textoNumero(numeroCampo(numeroHorasHayDemanda, "numeroHorasHayDemanda"));
  // Mirrors the reading: season length, flag and fraction are written only for equipment that
  // keeps running. Otherwise the base row's empty texts and its flag of 1 stand. The season length
  // goes to the one cell of the current service, and the cells of the other services stay empty.
  if (funcionaCuandoNoHayDemanda.verdad()) {
    if (const long p = posicionTemporada(servicio))
      l[p] = textoNumero(numeroCampo(numeroHorasTemporada, "numeroHorasTemporada"));
    l[FilaEquipo::kNoFuncionaSinDemanda] = Valor(0);
    l[FilaEquipo::kFraccionSinDemanda] = textoNumero(numeroCampo(fraccionPotenciaNoHayDemanda, "fraccionPotenciaNoHayDemanda"));
  }
  return a;
}

// --- Power steps ---------------------------------------------------------------------------------

const Clase& EquipoElectricoGranTerciarioEstimadoPorEscalones::clase() {
  static const Clase c(Clase::Tipo<EP>{}, "EquipoElectricoGranTerciarioEstimadoPorEscalones",
                       {&EquipoElectricoGranTerciarioEstimado::clase()}, [](Clase& c) {
                         c.registroPropio();
                         // Registers the ten fields from the tables, so that name, member and
                         // label share the same k.
                         for (int k = 0; k < 10; ++k) {
                           c.campo(nombreEscalon(10 * (k + 1)), kEscalones[k],
                                   FloatField().required().min(0.0).max(1.0).verbose_name(kEtiquetasEscalones[k]));
                         }
                         // A validator receives only the options, so the percentage travels as a
                         // template argument, giving one function per step. The 10% step has none
                         // because no step lies below it to compare with.
                         c.validador("fraccionPotenciaEscalon20Porc", &EP::validador_fraccionPotenciaEscalon<20>)
                             .validador("fraccionPotenciaEscalon30Porc", &EP::validador_fraccionPotenciaEscalon<30>)
                             .validador("fraccionPotenciaEscalon40Porc", &EP::validador_fraccionPotenciaEscalon<40>)
                             .validador("fraccionPotenciaEscalon50Porc", &EP::validador_fraccionPotenciaEscalon<50>)
                             .validador("fraccionPotenciaEscalon60Porc", &EP::validador_fraccionPotenciaEscalon<60>)
                             .validador("fraccionPotenciaEscalon70Porc", &EP::validador_fraccionPotenciaEscalon<70>)
                             .validador("fraccionPotenciaEscalon80Porc", &EP::validador_fraccionPotenciaEscalon<80>)
                             .validador("fraccionPotenciaEscalon90Porc", &EP::validador_fraccionPotenciaEscalon<90>)
                             .validador("fraccionPotenciaEscalon100Porc", &EP::validador_fraccionPotenciaEscalon<100>);
                       });
  return c;
}

std::shared_ptr<EP> EP::crear(const Argumentos& argumentos) { return crearConArgumentos<EP>(argumentos); }

const Valor& EP::escalon(int k) const { return this->*kEscalones[k]; }

void EP::inicializar(const Argumentos& argumentos) {
  EquipoElectricoGranTerciarioEstimado::inicializar(argumentos);
  // Must follow the parent's set-up, which writes its own mode text; in the opposite order the
  // equipment would end up as "Estimado".
  modoDefinicion = Valor(kModoEquipoPorEscalones);
  for (int k = 0; k < 10; ++k) {
    const std::string campo = nombreEscalon(10 * (k + 1));
    if (const Valor* v = argumento(argumentos, campo)) this->*kEscalones[k] = aFlotante(*v, *this, campo);
  }
}

Valor EP::arrayFraccionPotenciaEscalones() const {
  comun::Lista l;
  for (int k = 0; k < 10; ++k) {
    const std::string campo = nombreEscalon(10 * (k + 1));
    l.push_back(textoNumero(numeroCampo(escalon(k), campo.c_str())));
  }
  return Valor::lista(std::move(l));
}

std::vector<std::string> EP::validadorEscalon(int porcentaje) {
  const std::string campo = nombreEscalon(porcentaje);
  // Turns the percentage into the index of the step below: 30 gives 30 / 10 - 2 = 1, the 20% step.
  // The smallest valid argument is 20, which gives 0; 10 would give -1 and read outside the table.
  const Valor& anterior = escalon(porcentaje / 10 - 2);
  // Raises the lower limit to the previous fraction, so the steps may not decrease: with 0.4 at
  // 20%, a value of 0.3 at 30% is an error. If the previous step holds no number there is nothing
  // to compare with and no limit is set.
  if (anterior.esNumero()) getInstanciaDescriptor(campo).setMin(anterior.numero());
  return getListaErroresDeDescriptor(campo);
}

void EP::leerDatosConcretos(const LectorArrayHost& array, Asignaciones& asignaciones) const {
  EquipoElectricoGranTerciarioEstimado::leerDatosConcretos(array, asignaciones);
  array.lista(FilaEquipo::kEscalones, FilaEquipo::kPosicionesEscalones, "fraccionPotenciaEscalon10Porc");
  for (int k = 0; k < 10; ++k) {
    const std::string campo = nombreEscalon(10 * (k + 1));
    // Addresses an item inside the nested list: first the steps cell of the row, then the position
    // k within it.
    asignaciones.emplace_back(campo, array.numero(FilaEquipo::kEscalones, static_cast<std::size_t>(k), campo.c_str()));
  }
}

Valor EP::exportarAAplicacionTesk() const {
  Valor a = EquipoElectricoGranTerciarioEstimado::exportarAAplicacionTesk();
  // Replaces the list of empty texts that the base row put in this cell. A single step without a
  // number throws and so prevents the whole export.
  a.elementosLista()[FilaEquipo::kEscalones] = arrayFraccionPotenciaEscalones();
  return a;
}

// --- Part-load curve -----------------------------------------------------------------------------

using EC = EquipoElectricoGranTerciarioEstimadoPorCurva;

const Clase& EC::clase() {
  static const Clase c(Clase::Tipo<EC>{}, "EquipoElectricoGranTerciarioEstimadoPorCurva",
                       {&EquipoElectricoGranTerciarioEstimado::clase()}, [](Clase& c) {
                         // The four coefficients share one field definition and differ only in
                         // their label; no validator links them to one another.
                         c.registroPropio()
                             .campo("c1", &EC::c1, campoCoeficienteCurva(_N("Coeficiente curva 1")))
                             .campo("c2", &EC::c2, campoCoeficienteCurva(_N("Coeficiente curva 2")))
                             .campo("c3", &EC::c3, campoCoeficienteCurva(_N("Coeficiente curva 3")))
                             .campo("c4", &EC::c4, campoCoeficienteCurva(_N("Coeficiente curva 4")));
                       });
  return c;
}

std::shared_ptr<EC> EC::crear(const Argumentos& argumentos) { return crearConArgumentos<EC>(argumentos); }

void EC::inicializar(const Argumentos& argumentos) {
  EquipoElectricoGranTerciarioEstimado::inicializar(argumentos);
  // As with the steps, this comes after the parent's set-up so that the parent's mode text does
  // not win.
  modoDefinicion = Valor(kModoEquipoPorCurva);
  if (const Valor* v = argumento(argumentos, "c1")) c1 = aFlotante(*v, *this, "c1");
  if (const Valor* v = argumento(argumentos, "c2")) c2 = aFlotante(*v, *this, "c2");
  if (const Valor* v = argumento(argumentos, "c3")) c3 = aFlotante(*v, *this, "c3");
  if (const Valor* v = argumento(argumentos, "c4")) c4 = aFlotante(*v, *this, "c4");
}

void EC::leerDatosConcretos(const LectorArrayHost& array, Asignaciones& asignaciones) const {
  EquipoElectricoGranTerciarioEstimado::leerDatosConcretos(array, asignaciones);
  // coeficiente() counts from 0 while the fields count from 1, so c1 is at coeficiente(0) and c4
  // at coeficiente(3). The export uses the same pairing, and the two must change together.
  asignaciones.emplace_back("c1", array.numero(FilaEquipo::coeficiente(0), "c1"));
  asignaciones.emplace_back("c2", array.numero(FilaEquipo::coeficiente(1), "c2"));
  asignaciones.emplace_back("c3", array.numero(FilaEquipo::coeficiente(2), "c3"));
  asignaciones.emplace_back("c4", array.numero(FilaEquipo::coeficiente(3), "c4"));
}

Valor EC::exportarAAplicacionTesk() const {
  Valor a = EquipoElectricoGranTerciarioEstimado::exportarAAplicacionTesk();
  // A reference into the list held by the row, so the writes below land in the value that is
  // returned.
  auto& l = a.elementosLista();
  l[FilaEquipo::coeficiente(0)] = textoNumero(numeroCampo(c1, "c1"));
  l[FilaEquipo::coeficiente(1)] = textoNumero(numeroCampo(c2, "c2"));
  l[FilaEquipo::coeficiente(2)] = textoNumero(numeroCampo(c3, "c3"));
  l[FilaEquipo::coeficiente(3)] = textoNumero(numeroCampo(c4, "c4"));
  return a;
}

}  // namespace interfazTesk
