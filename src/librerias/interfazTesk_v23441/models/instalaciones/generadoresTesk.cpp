// The host generator array of every generator class: the common frame (EquipoGeneracion) and each
// class's type block at [7].

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/BombaDeCalor.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Caldera.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/CalderaElectrica.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/DepositoAcumulacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EfectoJoule.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/arrayHost.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/celdasTesk.h"
#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "tesk/filas/generadores.h"
#include "tesk/filas/instalaciones.h"

namespace interfazTesk {

using comun::ErrorComplemento;
using comun::Lista;
using comun::Valor;
namespace filas = tesk::filas;
using FilaGenerador = filas::Generador;
using FilaServicios = filas::Servicios;

namespace {

// Start of the path for cells inside the type block, used to name them in errors.
const std::string kRutaBloque = rutaCelda("", FilaGenerador::kDatosModo);

// What the array carries when hot water is covered but there is no tank: a list holding only
// false. The export writes it and the import compares with it, so both depend on this exact form.
Valor sinDeposito() { return Valor::lista({Valor(false)}); }

bool esTipo(const Valor& tipoInstalacion, std::initializer_list<const char*> tipos) {
  for (const char* t : tipos)
    if (tipoInstalacion == Valor(t)) return true;
  return false;
}

// One value for each service, at the positions of filas::Servicios.
Valor porServicio(Valor acs, Valor cal, Valor ref) {
  Lista l(FilaServicios::kPosiciones);
  l[FilaServicios::kACS] = std::move(acs);
  l[FilaServicios::kCalefaccion] = std::move(cal);
  l[FilaServicios::kRefrigeracion] = std::move(ref);
  return Valor::lista(std::move(l));
}

// "%s" of a covered service's value, "" otherwise.
Valor siCubre(const Valor& servicio, const Valor& valor) { return servicio.verdad() ? textoTesk(valor) : Valor(""); }

// The declared heat-pump kinds, in order; the host carries the position.
const std::vector<Valor>& opcionesTipoBombaDeCalor(const modelosBase::Model& equipo) {
  // Taken from the field's own declaration, so writing and reading use the same order. Reordering
  // those choices would change the meaning of positions already stored. The model must declare
  // `tipoBombaDeCalor` with choices.
  return *equipo.claseModelo().buscarCampo("tipoBombaDeCalor")->definicion.opciones;
}

// The first declared kind gives 0. A value outside the choices throws, since there is no position
// to write for it.
Valor posicionTipoBombaDeCalor(const EquipoGeneracion& equipo, const Valor& tipoBombaDeCalor) {
  const auto& opciones = opcionesTipoBombaDeCalor(equipo);
  for (std::size_t i = 0; i < opciones.size(); ++i)
    if (opciones[i] == tipoBombaDeCalor) return Valor(static_cast<int>(i));
  throw ErrorComplemento(equipo.descripcion() + ": el tipo de bomba de calor " + comun::valorMostrado(tipoBombaDeCalor) +
                         " no es ninguno de los cuatro; el host lo guarda por su posición");
}

// Inverse of posicionTipoBombaDeCalor. The type is tested before the range, so entero() is asked
// only of an integer, and negatives are refused before the cast to an unsigned index.
Valor tipoBombaDeCalorEn(const EquipoGeneracion& equipo, const Valor& posicion, const std::string& ruta) {
  const auto& opciones = opcionesTipoBombaDeCalor(equipo);
  if (!posicion.esEntero() || posicion.entero() < 0 || posicion.entero() >= static_cast<std::int64_t>(opciones.size()))
    throw ErrorComplemento(equipo.descripcion() + ": la celda " + ruta + " (" + comun::valorMostrado(posicion) +
                           ") no es la posición de un tipo de bomba de calor (un entero de 0 a 3)");
  return opciones[static_cast<std::size_t>(posicion.entero())];
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Frame

const Valor& EquipoGeneracion::celdaArray(std::size_t posicion) const {
  // Reads the array kept by guardarDatosOriginalTesk, so it is of use only once importarDeTesk has
  // stored the data.
  return celdaTesk(datosOriginalTesk, posicion, descripcion());
}

const Valor& EquipoGeneracion::celdaBloque(std::size_t posicion) const {
  // Two checked steps: first the block cell in the array, then the position inside it. An error in
  // the second step carries the full path, such as "[7][2]".
  return celdaTesk(celdaArray(FilaGenerador::kDatosModo), posicion, descripcion(), kRutaBloque);
}

double EquipoGeneracion::numeroBloque(std::size_t posicion, const char* campo) const {
  return numeroLeido(*this, celdaBloque(posicion), campo);
}

// For lists nested below the block, where the caller has to supply the path; numeroBloque covers
// the cells directly in it.
double EquipoGeneracion::numeroCelda(const Valor& lista, std::size_t posicion, const std::string& ruta,
                                     const char* campo) const {
  return numeroLeido(*this, celdaTesk(lista, posicion, descripcion(), ruta), campo);
}

// Called by the class-specific imports and not by the common one, because some classes do not take
// their type from the row: the constant-efficiency and the estimated Joule-effect imports leave
// `tipo` as it is.
void EquipoGeneracion::importarDeTeskTipo() { tipo = celdaArray(FilaGenerador::kTipoEquipo); }

// Fills the common frame, then the class's own block, then the tank. The services must be set from
// the installation kind before the last two, which use them to decide which cells to read. The
// generator must already belong to a project, because the zone is looked up there. A throw part of
// the way leaves the fields read so far assigned.
void EquipoGeneracion::importarDeTesk(const Valor& datos) {
  const Valor& array = guardarDatosOriginalTesk(datos);
  nombre = celdaArray(FilaGenerador::kNombre);
  getServiciosCubiertosDesdeDatosOriginalTesk(celdaArray(FilaGenerador::kTipoInstalacion));
  combustible = celdaArray(FilaGenerador::kCombustible);
  // The zone closes the array, after the tank cell when there is one, so its distance from the
  // start varies. It is therefore read with the list's own index and not with celdaArray, whose
  // unsigned position counts from the start.
  zona = zonaDe(*padre(), array[FilaGenerador::kZona]);
  getSuperficiesCubiertasDesdeDatosOriginalTesk(celdaArray(FilaGenerador::kCoberturas));
  importarDeTeskDatosConcretos();
  // Without hot water the array has no tank cell, and the position after the type block already
  // holds the zone.
  if (!servicioACS.verdad()) return;

  const Valor& subarray = celdaArray(FilaGenerador::kDeposito);
  if (subarray == sinDeposito()) return;
  const Valor& modo = celdaTesk(subarray, filas::Deposito::kModo, descripcion(), rutaCelda("", FilaGenerador::kDeposito));
  auto deposito = crearDepositoDeModo(modo);
  if (!deposito)
    throw ErrorComplemento(descripcion() + ": la celda [8][5] (" + comun::valorMostrado(modo) +
                           ") no es un modo de depósito (\"Conocido\", \"Estimado\" o \"Por defecto\")");
  // The tank object exists before its data has been accepted, so each failure path deletes it
  // again. Until the new tank has been read and validated, the generator's present one stays
  // untouched.
  try {
    deposito->importarDeTesk(subarray);
    // A tank the host's list could not take back (the save writes none for it) is refused here.
    if (const auto errores = deposito->getListaErrores(); !errores.empty())
      throw ErrorComplemento(deposito->descripcion() + ": " + errores.front());
  } catch (const ErrorComplemento& e) {
    deposito->delete_();
    // Known errors are thrown again with the generator and the tank cell in front; other
    // exceptions pass on unchanged after the deletion.
    throw ErrorComplemento(comun::traducidoCon("{}, depósito [8]: {}", {descripcion(), e.what()}));
  } catch (...) {
    deposito->delete_();
    throw;
  }
  // The old tank goes before the new one is linked, so the generator does not have two at once.
  if (const auto anterior = depositoAcumulacion()) anterior->delete_();
  // The link is set on the tank's side. shared_from_this() needs the generator to be owned by a
  // shared_ptr.
  deposito->equipoGeneracion = std::static_pointer_cast<EquipoGeneracion>(shared_from_this());
}

// Writes the layout importarDeTesk reads. The frame fills cells 0 to 7; with hot water the tank is
// [8] and the zone [9], without it the zone is [8]. The seasonal efficiencies and the definition
// mode are written for the host, and importarDeTesk does not read them back.
Valor EquipoGeneracion::exportarAAplicacionTesk() const {
  Lista array(FilaGenerador::kPosicionesMarco);
  array[FilaGenerador::kNombre] = nombre;
  array[FilaGenerador::kTipoInstalacion] = tipoInstalacion();
  array[FilaGenerador::kRendimientos] = getArrayRendimientosEstacionales();
  array[FilaGenerador::kTipoEquipo] = tipo;
  array[FilaGenerador::kCombustible] = combustible;
  array[FilaGenerador::kCoberturas] = getArrayCobertura();
  array[FilaGenerador::kModo] = modoDefinicion;
  array[FilaGenerador::kDatosModo] = getDatosConcretosParaExportarAAplicacionTesk();
  // Both remaining cells are appended, so the order of the two push_back calls fixes their
  // positions: the tank has to come before the zone.
  if (servicioACS.verdad()) {
    const auto deposito = depositoAcumulacion();
    array.push_back(deposito ? deposito->exportarAAplicacionTesk() : sinDeposito());  // FilaGenerador::kDeposito
  }
  array.push_back(nombreZona());  // FilaGenerador::kZona, last
  return Valor::lista(std::move(array));
}

// ---------------------------------------------------------------------------------------------
// Known efficiencies: constant-efficiency equipment, known heat pumps, Joule-effect and electric boilers

Valor EquipoRendimientoConstante::getDatosConcretosParaExportarAAplicacionTesk() const {
  // There are three cells whatever is covered, so each service keeps its position and a missing
  // one leaves a blank.
  return porServicio(siCubre(servicioACS, rendACSConocido), siCubre(servicioCal, rendCalConocido),
                     siCubre(servicioRef, rendRefConocido));
}

// Only cells of covered services are read, as the others hold blanks that are no numbers. Fields
// of uncovered services keep the value they had.
void EquipoRendimientoConstante::importarDeTeskDatosConcretos() {
  if (servicioACS.verdad()) rendACSConocido = numeroBloque(FilaServicios::kACS, "rendACSConocido");
  if (servicioCal.verdad()) rendCalConocido = numeroBloque(FilaServicios::kCalefaccion, "rendCalConocido");
  if (servicioRef.verdad()) rendRefConocido = numeroBloque(FilaServicios::kRefrigeracion, "rendRefConocido");
}

// Adds the type from the row, which the constant-efficiency import does not read.
void BombaDeCalorConocida::importarDeTeskDatosConcretos() {
  importarDeTeskTipo();
  BombaDeCalorSobreRendimientoConstante::importarDeTeskDatosConcretos();
}

// ---------------------------------------------------------------------------------------------
// Known fuel boiler

std::vector<std::string> CalderaConocida::validador_servicioRef(const modelosBase::OpcionesValidacion&) {
  if (servicioRef.verdad())
    return {"Una caldera de rendimiento conocido solo puede cubrir ACS, calefacción o ambos, no refrigeración."};
  // Without cooling, the field's ordinary errors are still reported.
  return getListaErroresDeDescriptor("servicioRef");
}

// One cell per covered service and no blanks, unlike the three-cell block of the
// constant-efficiency equipment. A heating-only boiler has its efficiency at [7][0]; one covering
// both has hot water at [7][0] and heating at [7][1]. Any other installation kind gives an empty
// Valor.
Valor CalderaConocida::getDatosConcretosParaExportarAAplicacionTesk() const {
  const Valor tipoInst = tipoInstalacion();
  if (tipoInst == Valor("ACS")) return Valor::lista({textoTesk(rendACSConocido)});
  if (tipoInst == Valor("calefaccion")) return Valor::lista({textoTesk(rendCalConocido)});
  if (tipoInst == Valor("mixto2")) return Valor::lista({textoTesk(rendACSConocido), textoTesk(rendCalConocido)});
  return Valor();
}

void CalderaConocida::importarDeTeskDatosConcretos() {
  importarDeTeskTipo();
  // Derived from the services the frame import has just set, so this method cannot run before
  // them. It decides whether the first cell belongs to hot water or to heating; any other kind
  // leaves both efficiencies as they were.
  const Valor tipoInst = tipoInstalacion();
  using D = filas::DatosCalderaConocida;
  if (tipoInst == Valor("ACS")) {
    rendACSConocido = numeroBloque(D::kRendimiento, "rendACSConocido");
  } else if (tipoInst == Valor("calefaccion")) {
    rendCalConocido = numeroBloque(D::kRendimiento, "rendCalConocido");
  } else if (tipoInst == Valor("mixto2")) {
    rendACSConocido = numeroBloque(D::kRendimiento, "rendACSConocido");
    rendCalConocido = numeroBloque(D::kRendimientoCalefaccionConACS, "rendCalConocido");
  }
}

// ---------------------------------------------------------------------------------------------
// Estimated fuel boiler

Valor CalderaEstimada::getDatosConcretosParaExportarAAplicacionTesk() const {
  using D = filas::DatosCalderaEstimada;
  Lista banderas;
  // The same seven marks for every boiler of this class; they do not depend on its fields, and the
  // import skips them.
  for (const bool b : {true, false, false, false, false, true, false}) banderas.emplace_back(b);
  Lista escalonado(2);
  escalonado[D::kFraccionAportada] = textoTesk(fraccionPotenciaTotalAportada);
  escalonado[D::kFraccionEntra] = textoTesk(fraccionPotenciaEntra);
  // Sized from the last position, so the cells can be assigned by name in any order. A cell added
  // after the staging pair needs a larger size here.
  Lista bloque(D::kEscalonado + 1);
  bloque[D::kEstado] = estadoCaldera;
  bloque[D::kRendimientoCombustion] = textoTesk(rendCombustion);
  bloque[D::kFactorPerdidas] = textoTesk(Bcomb);
  bloque[D::kPotencia] = textoTesk(potencia);
  bloque[D::kMarcas] = Valor::lista(std::move(banderas));
  bloque[D::kEscalonado] = Valor::lista(std::move(escalonado));
  return Valor::lista(std::move(bloque));
}

void CalderaEstimada::importarDeTeskDatosConcretos() {
  using D = filas::DatosCalderaEstimada;
  importarDeTeskTipo();
  estadoCaldera = celdaBloque(D::kEstado);
  rendCombustion = numeroBloque(D::kRendimientoCombustion, "rendCombustion");
  Bcomb = numeroBloque(D::kFactorPerdidas, "Bcomb");
  potencia = numeroBloque(D::kPotencia, "potencia");
  const Valor& escalonado = celdaBloque(D::kEscalonado);
  const std::string ruta = rutaCelda(kRutaBloque, D::kEscalonado);
  // More tolerant than numeroBloque: a cell that is no number is kept as it stands instead of
  // being refused. A missing cell still throws, through celdaTesk.
  const auto fraccion = [&](std::size_t i) {
    const Valor& v = celdaTesk(escalonado, i, descripcion(), ruta);
    const auto x = valorFlotanteSiLoEs(v, descripcion() + ": la celda " + rutaCelda(ruta, i));
    return x ? Valor(*x) : v;
  };
  fraccionPotenciaTotalAportada = fraccion(D::kFraccionAportada);
  fraccionPotenciaEntra = fraccion(D::kFraccionEntra);
}

// ---------------------------------------------------------------------------------------------
// Fuel boiler by performance curve

Valor CalderaEstimadaPorCurva::getDatosConcretosParaExportarAAplicacionTesk() const {
  using D = filas::DatosCalderaPorCurva;
  Lista temperaturas(3);
  temperaturas[D::kImpulsionMinima] = textoTesk(temperaturaMinimaImpulsionAgua);
  temperaturas[D::kImpulsionMaxima] = textoTesk(temperaturaMaximaImpulsionAgua);
  temperaturas[D::kSalida] = textoTesk(temperaturaSalidaAgua);
  Lista curva;
  // The order of this list fixes the positions of the coefficients, and the import walks c1 to c4
  // in the same order.
  for (const Valor* c : {&c1, &c2, &c3, &c4}) curva.push_back(textoTesk(*c));
  Lista bloque(D::kCurva + 1);
  bloque[D::kPotencia] = textoTesk(potencia);
  bloque[D::kRendimientoNominal] = textoTesk(rendNominal);
  bloque[D::kCargaParcialMinima] = textoTesk(factorCargaParcialMinimo);
  bloque[D::kCargaParcialMaxima] = textoTesk(factorCargaParcialMaximo);
  // Holds the place so that the temperatures and the curve keep their positions; the import does
  // not read it.
  bloque[D::kVacia] = Valor("");
  bloque[D::kTemperaturas] = Valor::lista(std::move(temperaturas));
  bloque[D::kCurva] = Valor::lista(std::move(curva));
  return Valor::lista(std::move(bloque));
}

void CalderaEstimadaPorCurva::importarDeTeskDatosConcretos() {
  using D = filas::DatosCalderaPorCurva;
  importarDeTeskTipo();
  potencia = numeroBloque(D::kPotencia, "potencia");
  rendNominal = numeroBloque(D::kRendimientoNominal, "rendNominal");
  factorCargaParcialMinimo = numeroBloque(D::kCargaParcialMinima, "factorCargaParcialMinimo");
  factorCargaParcialMaximo = numeroBloque(D::kCargaParcialMaxima, "factorCargaParcialMaximo");
  const Valor& temperaturas = celdaBloque(D::kTemperaturas);
  // The temperatures lie one level deeper than the block, so their path is built here and an error
  // names the inner cell.
  const std::string rutaTemperaturas = rutaCelda(kRutaBloque, D::kTemperaturas);
  temperaturaMinimaImpulsionAgua = numeroCelda(temperaturas, D::kImpulsionMinima, rutaTemperaturas, "temperaturaMinimaImpulsionAgua");
  temperaturaMaximaImpulsionAgua = numeroCelda(temperaturas, D::kImpulsionMaxima, rutaTemperaturas, "temperaturaMaximaImpulsionAgua");
  temperaturaSalidaAgua = numeroCelda(temperaturas, D::kSalida, rutaTemperaturas, "temperaturaSalidaAgua");
  const Valor& curva = celdaBloque(D::kCurva);
  // The two arrays run in parallel: entry i of both must refer to the same coefficient, or a value
  // would land in one field and its error would name another.
  Valor* coeficientes[D::kCoeficientes] = {&c1, &c2, &c3, &c4};
  const char* const nombres[D::kCoeficientes] = {"c1", "c2", "c3", "c4"};
  for (std::size_t i = 0; i < D::kCoeficientes; ++i)
    *coeficientes[i] = numeroCelda(curva, i, rutaCelda(kRutaBloque, D::kCurva), nombres[i]);
}

// ---------------------------------------------------------------------------------------------
// Estimated Joule-effect equipment (and, through it, the estimated electric boiler)

namespace {

// The staging triple of a unit of one service: one generator, all the power, from the start.
Valor escalonadoUnico() { return Valor::lista({Valor(false), Valor("1.0"), Valor("0.0")}); }

}  // namespace

Valor EfectoJouleEstimada::getDatosConcretosParaExportarAAplicacionTesk() const {
  using D = filas::DatosEfectoJouleEstimado;
  // A unit with exactly one service carries the fixed staging triple; a combined one carries an
  // empty list.
  const bool unServicio = esTipo(tipoInstalacion(), {"ACS", "calefaccion", "refrigeracion"});
  Lista bloque(D::kEscalonado + 1);
  // The class has a single nominal efficiency, repeated in the cell of each covered service. The
  // cooling cell stays blank whatever the services are.
  bloque[D::kRendimientos] = porServicio(siCubre(servicioACS, rendNominal), siCubre(servicioCal, rendNominal), Valor(""));
  // Fixed marks, the same for every unit of this class and not read by the import.
  bloque[D::kMarcas] = Valor::lista({Valor(false), Valor(false), Valor(true)});
  bloque[D::kEscalonado] = unServicio ? escalonadoUnico() : Valor::lista();
  return Valor::lista(std::move(bloque));
}

void EfectoJouleEstimada::importarDeTeskDatosConcretos() {
  using D = filas::DatosEfectoJouleEstimado;
  const Valor& rendimientos = celdaBloque(D::kRendimientos);
  const std::string ruta = rutaCelda(kRutaBloque, D::kRendimientos);
  // Both cells fill the same field. With hot water and heating covered, the second read overwrites
  // the first, so if an array held 95 and 98 the result would be 98.
  if (servicioACS.verdad()) rendNominal = numeroCelda(rendimientos, FilaServicios::kACS, ruta, "rendNominal");
  if (servicioCal.verdad()) rendNominal = numeroCelda(rendimientos, FilaServicios::kCalefaccion, ruta, "rendNominal");
}

// ---------------------------------------------------------------------------------------------
// Estimated heat pump

namespace {

// The index here is the position of the mark in the age cell, for writing and for reading, so the
// order is part of the array's format.
const char* const kAntiguedades[filas::DatosBombaDeCalorEstimada::kAntiguedades] = {
    "Menos de 5 años", "Entre 5 y 10 años", "Más de 10 años"};

// Hot water alone is left out although it is also one service: its staging is the fixed triple and
// does not come from the fields.
bool unSoloServicioCalOref(const EquipoGeneracion& e) {
  return esTipo(e.tipoInstalacion(), {"calefaccion", "refrigeracion"});
}

}  // namespace

// Builds the efficiencies, the three age marks and the staging cell, plus the heat-pump kind for a
// cooling-only unit. An age outside the three known texts throws, because three false marks would
// lose it without notice.
Valor BombaDeCalorEstimada::getDatosConcretosParaExportarAAplicacionTesk() const {
  using D = filas::DatosBombaDeCalorEstimada;
  Lista edad;
  bool hallada = false;
  for (const char* a : kAntiguedades) {
    // At most one mark becomes true: "Entre 5 y 10 años" gives false, true, false.
    const bool es = !hallada && antiguedad == Valor(a);
    hallada = hallada || es;
    edad.emplace_back(es);
  }
  if (!hallada)
    throw ErrorComplemento(descripcion() + ": la antigüedad " + comun::valorMostrado(antiguedad) +
                           " no es ninguna de las tres; el host la guarda como tres marcas");
  // Three cases: hot water alone gets the fixed triple, heating or cooling alone gets the unit's
  // own fields, and combined services keep this empty list.
  Valor varios = Valor::lista();
  if (tipoInstalacion() == Valor("ACS")) {
    varios = escalonadoUnico();
  } else if (unSoloServicioCalOref(*this)) {
    // An unset fraction is written as if there were a single generator: all the power, 1.0,
    // entering from the start, 0.0.
    const auto fraccion = [](const Valor& v, const char* sinValor) { return v.esNada() ? Valor(sinValor) : textoTesk(v); };
    Lista escalonado(3);
    escalonado[D::kVariosGeneradores] = existenVariosGeneradores;
    escalonado[D::kFraccionAportada] = fraccion(fraccionPotenciaAportada, "1.0");
    escalonado[D::kFraccionEntra] = fraccion(fraccionPotenciaEntra, "0.0");
    varios = Valor::lista(std::move(escalonado));
  }
  Lista bloque(D::kEscalonado + 1);
  bloque[D::kRendimientos] = porServicio(siCubre(servicioACS, rendNominalACS), siCubre(servicioCal, rendNominalCal),
                                         siCubre(servicioRef, rendNominalRef));
  bloque[D::kAntiguedad] = Valor::lista(std::move(edad));
  bloque[D::kEscalonado] = varios;
  // The extra cell exists for cooling-only units alone, and the import asks for it under the same
  // condition. It has to be appended last so that no other position moves.
  if (tipoInstalacion() == Valor("refrigeracion")) bloque.push_back(posicionTipoBombaDeCalor(*this, tipoBombaDeCalor));  // D::kTipoBombaDeCalor
  return Valor::lista(std::move(bloque));
}

void BombaDeCalorEstimada::importarDeTeskDatosConcretos() {
  using D = filas::DatosBombaDeCalorEstimada;
  importarDeTeskTipo();
  const Valor& rendimientos = celdaBloque(D::kRendimientos);
  const std::string rutaRendimientos = rutaCelda(kRutaBloque, D::kRendimientos);
  // Each covered service has its own nominal efficiency here, so the three reads do not affect one
  // another, unlike those of the Joule-effect equipment.
  if (servicioACS.verdad()) rendNominalACS = numeroCelda(rendimientos, FilaServicios::kACS, rutaRendimientos, "rendNominalACS");
  if (servicioCal.verdad()) rendNominalCal = numeroCelda(rendimientos, FilaServicios::kCalefaccion, rutaRendimientos, "rendNominalCal");
  if (servicioRef.verdad()) rendNominalRef = numeroCelda(rendimientos, FilaServicios::kRefrigeracion, rutaRendimientos, "rendNominalRef");

  const Valor& edad = celdaBloque(D::kAntiguedad);
  // The first true mark decides and the later ones are not looked at. If none is true,
  // `antiguedad` keeps its previous value.
  for (std::size_t i = 0; i < D::kAntiguedades; ++i)
    if (celdaTesk(edad, i, descripcion(), rutaCelda(kRutaBloque, D::kAntiguedad)) == Valor(true)) {
      antiguedad = Valor(kAntiguedades[i]);
      break;
    }

  // The cell must exist for every installation kind, but its contents are read only for heating or
  // cooling alone; for combined services the export leaves it empty.
  const Valor& varios = celdaBloque(D::kEscalonado);
  const std::string rutaVarios = rutaCelda(kRutaBloque, D::kEscalonado);
  if (unSoloServicioCalOref(*this)) {
    // Read before the fractions, because it decides whether a fraction that is no number can be
    // passed over.
    existenVariosGeneradores = celdaTesk(varios, D::kVariosGeneradores, descripcion(), rutaVarios);
    // The fractions are read whenever they are numbers; only a staged unit needs them.
    const std::tuple<long, Valor*, const char*> fracciones[] = {
        {D::kFraccionAportada, &fraccionPotenciaAportada, "fraccionPotenciaAportada"},
        {D::kFraccionEntra, &fraccionPotenciaEntra, "fraccionPotenciaEntra"}};
    for (const auto& [posicion, campo, nombre] : fracciones) {
      const Valor& v = celdaTesk(varios, posicion, descripcion(), rutaVarios);
      // A numeric cell is stored in any case. One that is no number leaves the field alone in an
      // unstaged unit, while a staged unit goes through numeroCelda with the field's name.
      if (const auto x = valorFlotanteSiLoEs(v, descripcion() + ": la celda " + rutaCelda(rutaVarios, posicion)))
        *campo = *x;
      else if (existenVariosGeneradores.verdad())
        *campo = numeroCelda(varios, posicion, rutaVarios, nombre);
    }
  } else {
    // The same values that escalonadoUnico stands for: one generator, all the power, from the
    // start. They are set outright, so nothing stays from an earlier import.
    existenVariosGeneradores = false;
    fraccionPotenciaAportada = 1.0;
    fraccionPotenciaEntra = 0.0;
  }

  // The kind has a cell only for cooling alone. Otherwise the field is cleared, so a kind set
  // before does not survive the import.
  tipoBombaDeCalor = tipoInstalacion() == Valor("refrigeracion")
                         ? tipoBombaDeCalorEn(*this, celdaBloque(D::kTipoBombaDeCalor),
                                              rutaCelda(kRutaBloque, D::kTipoBombaDeCalor))
                         : Valor();
}

// ---------------------------------------------------------------------------------------------
// Heat pump by performance curve

Valor BombaDeCalorEstimadaPorCurva::getDatosConcretosParaExportarAAplicacionTesk() const {
  using D = filas::DatosBombaDeCalorPorCurva;
  Lista bloque(D::kCurva + 1);
  bloque[D::kPotencia] = textoTesk(potencia);
  bloque[D::kRendimientoNominal] = textoTesk(rendNominal);
  bloque[D::kCargaParcialMinima] = textoTesk(factorCargaParcialMinimo);
  bloque[D::kCargaParcialMaxima] = textoTesk(factorCargaParcialMaximo);
  bloque[D::kTemperatura] = textoTesk(temperatura);
  // Holds the place before the curve; here it is an empty list, while the boiler by curve writes a
  // text in its own. The import does not read it.
  bloque[D::kVacia] = Valor::lista();
  bloque[D::kCurva] = getArrayCurvaRendimiento();
  // Appended after the curve, so a block without it is one cell shorter and its other positions
  // stay the same.
  if (tipoInstalacion() == Valor("refrigeracion")) bloque.push_back(posicionTipoBombaDeCalor(*this, tipoBombaDeCalor));  // D::kTipoBombaDeCalor, last
  return Valor::lista(std::move(bloque));
}

void BombaDeCalorEstimadaPorCurva::importarDeTeskDatosConcretos() {
  using D = filas::DatosBombaDeCalorPorCurva;
  importarDeTeskTipo();
  potencia = numeroBloque(D::kPotencia, "potencia");
  rendNominal = numeroBloque(D::kRendimientoNominal, "rendNominal");
  factorCargaParcialMinimo = numeroBloque(D::kCargaParcialMinima, "factorCargaParcialMinimo");
  factorCargaParcialMaximo = numeroBloque(D::kCargaParcialMaxima, "factorCargaParcialMaximo");
  temperatura = numeroBloque(D::kTemperatura, "temperatura");
  const Valor& curva = celdaBloque(D::kCurva);
  // The ten coefficients form one flat list, the four a's before the six b's: b0 is read from
  // index 4 and b5 from index 9. `nombres` must keep the same order so that errors name the right
  // field.
  Valor* coeficientes[D::kCoeficientes] = {&a0, &a1, &a2, &a3, &b0, &b1, &b2, &b3, &b4, &b5};
  const char* const nombres[D::kCoeficientes] = {"a0", "a1", "a2", "a3", "b0", "b1", "b2", "b3", "b4", "b5"};
  for (std::size_t i = 0; i < D::kCoeficientes; ++i)
    *coeficientes[i] = numeroCelda(curva, i, rutaCelda(kRutaBloque, D::kCurva), nombres[i]);
  if (tipoInstalacion() == Valor("refrigeracion")) {
    const Valor& bloque = celdaArray(FilaGenerador::kDatosModo);
    // The kind is the last cell, so the path for the error is worked out from the block's size: a
    // block of eight cells gives "[7][7]". If the kind were absent, the last cell would be the
    // curve, and a list is refused as a position.
    tipoBombaDeCalor = tipoBombaDeCalorEn(*this, bloque[D::kTipoBombaDeCalor],
                                          rutaCelda(kRutaBloque, bloque.tamano() - 1));
  } else {
    // As in the estimated heat pump, a unit that does not cover cooling alone keeps no kind from
    // before.
    tipoBombaDeCalor = Valor();
  }
}

}  // namespace interfazTesk
