/*
 * Turns the installation lists of a Tesk project or improvement measure into installation objects
 * that belong to that owner. Both entry points first turn the incoming rows into plans, checking
 * shape and class, and only then create objects through the factory tables, give them their owner
 * and let each one read its row. Objects made during a run are held by a guard that deletes them
 * if a later row fails. The full import of twelve lists also replaces what the owner held before,
 * while the import of a single generator list only adds to it.
 */
#include "librerias/interfazTesk_v23441/models/instalaciones/importacionInstalaciones.h"

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "comun/ErrorComplemento.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/AirePrimario.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/BombaDeCalor.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Caldera.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/CalderaElectrica.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/ContribucionEnergetica.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/DepositoAcumulacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EfectoJoule.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Iluminacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/claseInstalacionAuxiliar.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/equiposGranTerciario.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/filas/instalaciones.h"
#include "tesk/filas/medidas.h"

namespace interfazTesk {

using comun::ErrorComplemento;
using comun::Valor;

namespace {

// Position in the outer list fixes the meaning: 0 to 5 hold generators, 6 the energy contributions
// and 7 to 11 the auxiliary installations. The loops below rely on these ranges.
constexpr std::size_t kListas = 12;
constexpr std::size_t kListaContribuciones = 6;

// Marked here and translated only when lugar builds a message, so the table keeps the source
// texts. The order has to follow the list positions, since lugar indexes it directly.
const char* const kNombresListas[kListas] = {comun::_N("generadores de ACS"),
                                             comun::_N("generadores de calefacción"),
                                             comun::_N("generadores de refrigeración"),
                                             comun::_N("generadores de calefacción y refrigeración"),
                                             comun::_N("generadores de ACS y calefacción"),
                                             comun::_N("generadores de ACS, calefacción y refrigeración"),
                                             comun::_N("contribuciones energéticas"),
                                             comun::_N("iluminación"),
                                             comun::_N("aire primario"),
                                             comun::_N("ventiladores"),
                                             comun::_N("bombas"),
                                             comun::_N("torres de refrigeración")};

// Indexed by generator list, 0 to 5, with the flags in the order hot water, heating, cooling. List
// 4, for example, is {true, true, false}: hot water and heating. Its size also tells the importer
// how many of the leading lists are generators.
constexpr std::array<ServiciosCubiertos, 6> kServiciosListas{{{true, false, false},
                                                              {false, true, false},
                                                              {false, false, true},
                                                              {false, true, true},
                                                              {true, true, false},
                                                              {true, true, true}}};

// The six installation kinds and the services each stands for, in the order of the lists.
struct TipoInstalacion {
  // Compared for exact equality with the kind cell of a row, so accents and case matter.
  const char* texto;
  ServiciosCubiertos servicios;
};
constexpr TipoInstalacion kTiposInstalacion[] = {{"ACS", {true, false, false}},         {"calefaccion", {false, true, false}},
                                                 {"refrigeracion", {false, false, true}}, {"climatizacion", {false, true, true}},
                                                 {"mixto2", {true, true, false}},         {"mixto3", {true, true, true}}};

constexpr bool mismos(const ServiciosCubiertos& a, const ServiciosCubiertos& b) {
  return a.servicioACS == b.servicioACS && a.servicioCal == b.servicioCal && a.servicioRef == b.servicioRef;
}

// Ties the two tables together at compile time, because tipoInstalacionDeLista uses a list
// position as an index into kTiposInstalacion. A shorter kind table fails too: reading past its
// end is not allowed in a constant expression. A longer one is caught by the size comparison.
constexpr bool tiposEnElOrdenDeLasListas() {
  for (std::size_t i = 0; i < kServiciosListas.size(); ++i)
    if (!mismos(kTiposInstalacion[i].servicios, kServiciosListas[i])) return false;
  return std::size(kTiposInstalacion) == kServiciosListas.size();
}
static_assert(tiposEnElOrdenDeLasListas(), "the kind of each list of generators at its place");

// The list a service combination stands for, or none.
std::optional<std::size_t> listaDeServicios(const ServiciosCubiertos& servicios) {
  // Six of the eight flag combinations have a list. No services at all, and hot water with cooling
  // but no heating, give nullopt, which lugar turns into a general description without a number.
  for (std::size_t i = 0; i < kServiciosListas.size(); ++i)
    if (mismos(kServiciosListas[i], servicios)) return i;
  return std::nullopt;
}

// The services a generator ends with: its kind text [1] when it is one of the six, else the list's.
ServiciosCubiertos serviciosDeFila(const Valor& fila, const ServiciosCubiertos& deLista) {
  // The text in the row wins over the list it arrived in: a row in list 1 whose kind is "mixto2"
  // gives hot water and heating, not heating alone. A text outside the table is not an error here.
  for (const auto& t : kTiposInstalacion)
    if (fila[tesk::filas::Generador::kTipoInstalacion] == Valor(t.texto)) return t.servicios;
  return deLista;
}

bool esUno(const Valor& v, std::initializer_list<const char*> textos) {
  for (const char* t : textos)
    if (v == Valor(t)) return true;
  return false;
}

using Fabrica = std::function<std::shared_ptr<EquipoGeneracion>()>;

// Keys have to match the names returned by claseGeneradorDeTesk exactly; a class added there needs
// an entry here, or crearGeneradorDeClase refuses it. The map is a local static, built on the
// first call and shared afterwards.
const std::map<std::string, Fabrica>& fabricas() {
  static const std::map<std::string, Fabrica> f{
      {"CalderaConocida", [] { return CalderaConocida::crear(); }},
      {"CalderaEstimada", [] { return CalderaEstimada::crear(); }},
      {"CalderaEstimadaPorCurva", [] { return CalderaEstimadaPorCurva::crear(); }},
      {"CalderaElectricaConocida", [] { return CalderaElectricaConocida::crear(); }},
      {"CalderaElectricaEstimada", [] { return CalderaElectricaEstimada::crear(); }},
      {"EfectoJouleConocida", [] { return EfectoJouleConocida::crear(); }},
      {"EfectoJouleEstimada", [] { return EfectoJouleEstimada::crear(); }},
      {"EquipoRendimientoConstante", [] { return EquipoRendimientoConstante::crear(); }},
      {"BombaDeCalorConocida", [] { return BombaDeCalorConocida::crear(); }},
      {"BombaDeCalorEstimada", [] { return BombaDeCalorEstimada::crear(); }},
      {"BombaDeCalorEstimadaPorCurva", [] { return BombaDeCalorEstimadaPorCurva::crear(); }},
  };
  return f;
}

// The classes of lists 7 to 11 by name.
const std::map<std::string, std::function<std::shared_ptr<Instalacion>()>>& fabricasAuxiliares() {
  // Looked up with the names that claseInstalacionAuxiliar returns. The base type is Instalacion
  // rather than EquipoGeneracion, as these objects take no service flags from the importer.
  static const std::map<std::string, std::function<std::shared_ptr<Instalacion>()>> f{
      {"IluminacionConocida", [] { return IluminacionConocida::crear(); }},
      {"IluminacionEstimada", [] { return IluminacionEstimada::crear(); }},
      {"AirePrimario", [] { return AirePrimario::crear(); }},
      {"VentiladorConocido", [] { return VentiladorConocido::crear(); }},
      {"VentiladorEstimado", [] { return VentiladorEstimado::crear(); }},
      {"VentiladorEstimadoPorEscalones", [] { return VentiladorEstimadoPorEscalones::crear(); }},
      {"VentiladorEstimadoPorCurva", [] { return VentiladorEstimadoPorCurva::crear(); }},
      {"BombaConocida", [] { return BombaConocida::crear(); }},
      {"BombaEstimada", [] { return BombaEstimada::crear(); }},
      {"BombaEstimadaPorEscalones", [] { return BombaEstimadaPorEscalones::crear(); }},
      {"BombaEstimadaPorCurva", [] { return BombaEstimadaPorCurva::crear(); }},
      {"TorreRefrigeracionConocida", [] { return TorreRefrigeracionConocida::crear(); }},
      {"TorreRefrigeracionEstimada", [] { return TorreRefrigeracionEstimada::crear(); }},
      {"TorreRefrigeracionEstimadaPorEscalones", [] { return TorreRefrigeracionEstimadaPorEscalones::crear(); }},
      {"TorreRefrigeracionEstimadaPorCurva", [] { return TorreRefrigeracionEstimadaPorCurva::crear(); }},
  };
  return f;
}

// One row to make: its list, position, class and services.
struct EquipoPorHacer {
  // Zero-based index inside its own list, kept for error messages.
  std::size_t posicion;
  std::string clase;
  // Flags of the list the row came from; left all false for auxiliary installations, whose
  // creation does not read them.
  ServiciosCubiertos servicios;
  Valor array;
};

// Needs exactly one owner set, since it dereferences the measure when there is no project. That is
// why comprobarDueno runs before any message is built.
std::string nombreDueno(const DuenoInstalaciones& dueno) {
  return dueno.proyecto ? nombreMostrado(*dueno.proyecto) : nombreMostrado(*dueno.medida);
}

std::string lugar(const DuenoInstalaciones& dueno, std::optional<std::size_t> lista) {
  // Reached for a service combination that matches none of the six generator lists; the import
  // itself still goes ahead.
  if (!lista) return comun::traducidoCon("Instalaciones de {}, lista de generadores", {nombreDueno(dueno)});
  return comun::traducidoCon("Instalaciones de {}, lista {} ({})",
                             {nombreDueno(dueno), std::to_string(*lista), comun::traducido(kNombresListas[*lista])});
}

// Row numbers in messages are zero-based, like the list numbers from lugar: the first row is
// reported as "fila 0".
[[noreturn]] void fallo(const std::string& donde, std::size_t posicion, const std::string& que) {
  throw ErrorComplemento(comun::traducidoCon("{}, fila {}: {}", {donde, std::to_string(posicion), que}));
}

EquipoPorHacer planGenerador(const std::string& donde, std::size_t posicion, const Valor& array,
                             const ServiciosCubiertos& deLista) {
  // The checks run from the outside in: first that the row is a sequence, then that it reaches the
  // mode cell, then that it has the full frame. Each one protects the cell reads that follow it.
  if (!array.esSecuencia()) fallo(donde, posicion, comun::traducidoCon("la fila no es una lista: {}", {comun::valorMostrado(array)}));
  using G = tesk::filas::Generador;
  if (array.tamano() <= static_cast<std::size_t>(G::kModo))
    fallo(donde, posicion, comun::traducido("la fila tiene menos celdas que el marco de un generador"));
  const ServiciosCubiertos servicios = serviciosDeFila(array, deLista);
  // The frame, the tank of a hot-water generator, the zone.
  const std::size_t marco = G::kPosicionesMarco + (servicios.servicioACS ? 2 : 1);
  if (array.tamano() < marco)
    fallo(donde, posicion,
          "la fila tiene " + std::to_string(array.tamano()) + " celdas, menos de las " + std::to_string(marco) +
              " del marco de su generador");
  const auto clase = claseGeneradorDeTesk(array[G::kTipoEquipo], array[G::kCombustible], array[G::kModo]);
  if (!clase)
    fallo(donde, posicion,
          "ninguna clase de generador tiene el tipo de equipo " + comun::valorMostrado(array[G::kTipoEquipo]) +
              ", el combustible " + comun::valorMostrado(array[G::kCombustible]) + " y el modo de definición " +
              comun::valorMostrado(array[G::kModo]));
  // The plan carries the services of the list; those worked out from the row served only for the
  // length check above.
  return {posicion, *clase, deLista, array};
}

// The rows of one list of generators, checked.
std::vector<EquipoPorHacer> planGeneradores(const std::string& donde, const Valor& listado,
                                            const ServiciosCubiertos& servicios) {
  // Tested here as well as in importarInstalacionesDeTesk, because importarGeneradoresDeTesk
  // passes its list straight in. An empty list is valid and gives an empty plan.
  if (!listado.esSecuencia()) throw ErrorComplemento(donde + ": no es una lista: " + comun::valorMostrado(listado));
  std::vector<EquipoPorHacer> filas;
  for (std::size_t i = 0; i < listado.tamano(); ++i)
    filas.push_back(planGenerador(donde, i, listado[static_cast<long>(i)], servicios));
  return filas;
}

// What an import has made so far, taken back as a whole on failure.
class Hechos {
public:
  explicit Hechos(const DuenoInstalaciones& dueno) : dueno_(dueno) {}
  ~Hechos() {
    if (confirmado_) return;
    // Goes backwards, so the newest object is deleted first and the earlier ones are still there
    // while it goes.
    for (auto it = hechos_.rbegin(); it != hechos_.rend(); ++it) (*it)->delete_();
  }
  // A copy would delete the same objects a second time.
  Hechos(const Hechos&) = delete;
  Hechos& operator=(const Hechos&) = delete;

  // Made, owned, then read from its row, as the element's own import expects.
  void leer(const std::shared_ptr<Instalacion>& objeto, const Valor& array) {
    // Registered before the owner is set and the row is read, so an object whose own import throws
    // halfway is deleted along with the earlier ones.
    hechos_.push_back(objeto);
    // Exactly one of the two links is set, as comprobarDueno guarantees. It has to be in place
    // before importarDeTesk runs.
    if (dueno_.proyecto)
      objeto->proyecto = dueno_.proyecto;
    else
      objeto->medida = dueno_.medida;
    objeto->importarDeTesk(array);
  }
  void confirmar() { confirmado_ = true; }

private:
  // Held by reference, so the owner structure has to outlive the guard; in both importers it is a
  // parameter that lasts for the whole call.
  const DuenoInstalaciones& dueno_;
  std::vector<std::shared_ptr<Instalacion>> hechos_;
  bool confirmado_ = false;
};

// The service flags are set before the row is read, so the object's import starts from the
// services of its list.
void hacerGenerador(Hechos& hechos, const EquipoPorHacer& fila) {
  const auto generador = crearGeneradorDeClase(fila.clase);
  generador->servicioACS = fila.servicios.servicioACS;
  generador->servicioCal = fila.servicios.servicioCal;
  generador->servicioRef = fila.servicios.servicioRef;
  hechos.leer(generador, fila.array);
}

// Runs `paso` for one row, naming the place in any error.
template <class Paso>
void enFila(const std::string& donde, std::size_t posicion, Paso&& paso) {
  // Whatever standard exception the step throws leaves as an ErrorComplemento that starts with the
  // list and row. A step should therefore not call fallo with the same place itself, or the place
  // would appear twice in the message.
  try {
    paso();
  } catch (const std::exception& e) {
    fallo(donde, posicion, e.what());
  }
}

void comprobarDueno(const DuenoInstalaciones& dueno) {
  // Comparing the two as booleans rejects both bad cases at once: neither owner set and both set.
  if (static_cast<bool>(dueno.proyecto) == static_cast<bool>(dueno.medida))
    throw ErrorComplemento("Las instalaciones importadas han de tener un dueño: un proyecto o una medida de mejora");
}

}  // namespace

// Valid for generator lists only, 0 to 5; the index is not checked. List 3, for example, gives
// "climatizacion".
const char* tipoInstalacionDeLista(std::size_t lista) {
  return kTiposInstalacion[lista].texto;
}

std::shared_ptr<EquipoGeneracion> crearGeneradorDeClase(const std::string& clase) {
  const auto it = fabricas().find(clase);
  // Tested explicitly so that an unknown name is reported by name instead of calling through the
  // end iterator.
  if (it == fabricas().end()) throw ErrorComplemento("No hay ninguna clase de generador llamada " + clase);
  return it->second();
}

// Decides by equipment type first, then by fuel for boilers, then by definition mode. Returns
// nullopt when no class fits, which planGenerador reports as an error on the row.
std::optional<std::string> claseGeneradorDeTesk(const Valor& tipo, const Valor& combustible, const Valor& modo) {
  const bool conocido = modo == Valor(kModoConocido);
  const bool estimado = modo == Valor(kModoEstimado);
  const bool porCurva = modo == Valor(kModoPorCurva);
  if (esTipoDeCaldera(tipo)) {
    // Electric boilers have just two classes, so any mode other than known, the curve mode
    // included, gives the estimated one. Fuel is tested before the mode for this reason; other
    // boilers need one of the three modes and otherwise have no class.
    if (combustible == Valor("Electricidad"))
      return conocido ? "CalderaElectricaConocida" : "CalderaElectricaEstimada";
    if (conocido) return "CalderaConocida";
    if (estimado) return "CalderaEstimada";
    if (porCurva) return "CalderaEstimadaPorCurva";
    return std::nullopt;
  }
  // The same two-way choice as for electric boilers: anything that is not known counts as
  // estimated.
  if (tipo == Valor("Efecto Joule")) return conocido ? "EfectoJouleConocida" : "EfectoJouleEstimada";
  // One class covers this type, so neither the mode nor the fuel is looked at.
  if (tipo == Valor("Equipo de Rendimiento Constante")) return "EquipoRendimientoConstante";
  // Heat pumps and chillers, with or without variable refrigerant flow, share the same three
  // classes. An unrecognised mode falls through to the final nullopt.
  if (esUno(tipo, {"Bomba de Calor", "Bomba de Calor - Caudal Ref. Variable", "Maquina frigorífica",
                   "Máquina frigorífica - Caudal Ref. Variable"})) {
    if (conocido) return "BombaDeCalorConocida";
    if (estimado) return "BombaDeCalorEstimada";
    if (porCurva) return "BombaDeCalorEstimadaPorCurva";
  }
  return std::nullopt;
}

void importarGeneradoresDeTesk(const DuenoInstalaciones& dueno, const Valor& listado,
                               const ServiciosCubiertos& servicios) {
  comprobarDueno(dueno);
  const std::string donde = lugar(dueno, listaDeServicios(servicios));
  // The whole list is planned before the guard exists, so a malformed row is rejected while there
  // is nothing to undo.
  const auto filas = planGeneradores(donde, listado, servicios);
  Hechos hechos(dueno);
  for (const EquipoPorHacer& fila : filas) enFila(donde, fila.posicion, [&] { hacerGenerador(hechos, fila); });
  // Installations the owner already had stay in place; this import adds to them.
  hechos.confirmar();
}

void importarInstalacionesDeTesk(const DuenoInstalaciones& dueno, const Valor& listas) {
  comprobarDueno(dueno);
  // What the owner held before (a project's own, not its measures'): the new lists take its place once
  // they are all read.
  std::vector<std::shared_ptr<Instalacion>> anteriores;
  // Collected before any new object is linked to the owner, otherwise the new ones would be in
  // this list and be deleted at the end.
  if (dueno.proyecto) {
    // Installations reached through the project may also belong to one of its measures; those are
    // skipped so that importing the project does not delete them.
    for (const auto& i : dueno.proyecto->inversos<Instalacion>("instalaciones"))
      if (!i->medida) anteriores.push_back(i);
  } else {
    anteriores = dueno.medida->inversos<Instalacion>("instalaciones");
  }
  if (!listas.esSecuencia() || listas.tamano() != kListas)
    throw ErrorComplemento("Instalaciones de " + nombreDueno(dueno) + ": se esperaban doce listas, no " +
                           comun::valorMostrado(listas));
  // All twelve are confirmed to be sequences first, so the loops below can ask for sizes and rows
  // without testing again.
  for (std::size_t l = 0; l < kListas; ++l)
    if (!listas[static_cast<long>(l)].esSecuencia())
      throw ErrorComplemento(lugar(dueno, l) + ": no es una lista: " + comun::valorMostrado(listas[static_cast<long>(l)]));

  // Everything is checked before the first object is made.
  std::vector<std::vector<EquipoPorHacer>> generadores;
  for (std::size_t l = 0; l < kServiciosListas.size(); ++l)
    generadores.push_back(planGeneradores(lugar(dueno, l), listas[static_cast<long>(l)], kServiciosListas[l]));
  const Valor& contribuciones = listas[static_cast<long>(kListaContribuciones)];
  for (std::size_t i = 0; i < contribuciones.tamano(); ++i) {
    const Valor& fila = contribuciones[static_cast<long>(i)];
    // Contributions have a single class, so a minimum length is the whole check; the cells are
    // read later by the object itself.
    if (!fila.esSecuencia() || fila.tamano() < 5)
      fallo(lugar(dueno, kListaContribuciones), i,
            "una contribución energética es una lista de al menos cinco celdas, no " + comun::valorMostrado(fila));
  }
  std::vector<std::pair<std::size_t, EquipoPorHacer>> auxiliares;  // list and row of lists 7 to 11
  for (std::size_t l = kListaContribuciones + 1; l < kListas; ++l) {
    const Valor& lista = listas[static_cast<long>(l)];
    for (std::size_t i = 0; i < lista.tamano(); ++i) {
      std::optional<std::string> clase;
      // Wrapped in enFila because working out the class may throw on a malformed row. The
      // missing-class test stays outside, since fallo already names the place and would otherwise
      // be wrapped again.
      enFila(lugar(dueno, l), i, [&] { clase = claseInstalacionAuxiliar(static_cast<int>(l), lista[static_cast<long>(i)]); });
      if (!clase) fallo(lugar(dueno, l), i, "la fila no corresponde a ninguna clase de su lista");
      auxiliares.push_back({l, EquipoPorHacer{i, *clase, {}, lista[static_cast<long>(i)]}});
    }
  }

  // From here on objects are created, list by list in the order 0 to 11. A failure in any row
  // leaves through the guard, which removes the new objects, while the previous installations have
  // not been touched.
  Hechos hechos(dueno);
  for (std::size_t l = 0; l < generadores.size(); ++l)
    for (const EquipoPorHacer& fila : generadores[l])
      enFila(lugar(dueno, l), fila.posicion, [&] { hacerGenerador(hechos, fila); });
  for (std::size_t i = 0; i < contribuciones.tamano(); ++i)
    enFila(lugar(dueno, kListaContribuciones), i,
           [&] { hechos.leer(ContribucionEnergetica::crear(), contribuciones[static_cast<long>(i)]); });
  for (const auto& [l, filaAuxiliar] : auxiliares) {
    const EquipoPorHacer& fila = filaAuxiliar;  // clang 14 cannot capture a structured binding
    // A class name without a factory makes at() throw inside the step, so it too is reported with
    // its list and row.
    enFila(lugar(dueno, l), fila.posicion, [&] { hechos.leer(fabricasAuxiliares().at(fila.clase)(), fila.array); });
  }
  hechos.confirmar();
  // Runs only after the new objects are confirmed. Deleting earlier would leave the owner without
  // installations if a row failed.
  for (const auto& anterior : anteriores) anterior->delete_();
}

// ---------------------------------------------------------------------------------------------
// The owners' operations

void Proyecto::importarDeTeskInstalaciones() {
  // The measure is left empty in the designated initializer, which is what comprobarDueno expects.
  // shared_from_this requires the project to be managed by a shared_ptr already.
  importarInstalacionesDeTesk({.proyecto = std::static_pointer_cast<Proyecto>(shared_from_this())},
                              tesk->datosInstalaciones);
}

void Proyecto::importarDeTeskInstalacionesSegunServicioCubierto(const Valor& listadoInstalacionesTesk,
                                                                const ServiciosCubiertos& servicios) {
  importarGeneradoresDeTesk({.proyecto = std::static_pointer_cast<Proyecto>(shared_from_this())},
                            listadoInstalacionesTesk, servicios);
}

namespace {

// Counterpart for measures: only the measure is set, even though the measure may belong to a
// project, so new objects are linked to the measure alone by the importer.
DuenoInstalaciones duenoMedida(MedidaMejoraInstalaciones& medida) {
  return {.medida = std::static_pointer_cast<MedidaMejoraInstalaciones>(medida.shared_from_this())};
}

}  // namespace

void MedidaMejoraInstalaciones::importarDeTeskInstalaciones() {
  const DuenoInstalaciones dueno = duenoMedida(*this);
  // Checked before indexing, because the lists are one cell of the stored entry. Whether that cell
  // really holds twelve lists is left to importarInstalacionesDeTesk.
  if (!datosOriginalTesk.esSecuencia() || datosOriginalTesk.tamano() < 2)
    throw ErrorComplemento("Instalaciones de " + nombreMostrado(*this) +
                           ": la entrada del host no tiene lista de instalaciones: " +
                           comun::valorMostrado(datosOriginalTesk));
  importarInstalacionesDeTesk(dueno, datosOriginalTesk[tesk::filas::EntradaInstalaciones::kListas]);
}

void MedidaMejoraInstalaciones::importarDeTeskInstalacionesSegunServicioCubierto(const Valor& listadoInstalacionesTesk,
                                                                                 const ServiciosCubiertos& servicios) {
  // Adds the generators of one list to the measure under the given services, without removing
  // those it already has.
  importarGeneradoresDeTesk(duenoMedida(*this), listadoInstalacionesTesk, servicios);
}

}  // namespace interfazTesk
