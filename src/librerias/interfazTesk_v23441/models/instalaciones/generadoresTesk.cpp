// The host generator array of every generator class: the common frame (EquipoGeneracion) and each
// class's type block at [7].

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/BombaDeCalor.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/Caldera.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/CalderaElectrica.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/DepositoAcumulacion.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EfectoJoule.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/celdasTesk.h"
#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "tesk/filas/instalaciones.h"

namespace interfazTesk {

using comun::ErrorComplemento;
using comun::Lista;
using comun::Valor;

namespace {

constexpr std::size_t kBloque = 7;
const std::string kRutaBloque = "[7]";

Valor sinDeposito() { return Valor::lista({Valor(false)}); }

bool esTipo(const Valor& tipoInstalacion, std::initializer_list<const char*> tipos) {
  for (const char* t : tipos)
    if (tipoInstalacion == Valor(t)) return true;
  return false;
}

// "%s" of a covered service's value, "" otherwise.
Valor siCubre(const Valor& servicio, const Valor& valor) { return servicio.verdad() ? textoTesk(valor) : Valor(""); }

// The declared heat-pump kinds, in order; the host carries the position.
const std::vector<Valor>& opcionesTipoBombaDeCalor(const modelosBase::Model& equipo) {
  return *equipo.claseModelo().buscarCampo("tipoBombaDeCalor")->definicion.opciones;
}

Valor posicionTipoBombaDeCalor(const EquipoGeneracion& equipo, const Valor& tipoBombaDeCalor) {
  const auto& opciones = opcionesTipoBombaDeCalor(equipo);
  for (std::size_t i = 0; i < opciones.size(); ++i)
    if (opciones[i] == tipoBombaDeCalor) return Valor(static_cast<int>(i));
  throw ErrorComplemento(equipo.descripcion() + ": el tipo de bomba de calor " + tipoBombaDeCalor.repr() +
                         " no es ninguno de los cuatro; el host lo guarda por su posición");
}

Valor tipoBombaDeCalorEn(const EquipoGeneracion& equipo, const Valor& posicion, const std::string& ruta) {
  const auto& opciones = opcionesTipoBombaDeCalor(equipo);
  if (!posicion.esEntero() || posicion.entero() < 0 || posicion.entero() >= static_cast<std::int64_t>(opciones.size()))
    throw ErrorComplemento(equipo.descripcion() + ": la celda " + ruta + " (" + posicion.repr() +
                           ") no es la posición de un tipo de bomba de calor (un entero de 0 a 3)");
  return opciones[static_cast<std::size_t>(posicion.entero())];
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Frame

const Valor& EquipoGeneracion::celdaArray(std::size_t posicion) const {
  return celdaTesk(datosOriginalTesk, posicion, descripcion());
}

const Valor& EquipoGeneracion::celdaBloque(std::size_t posicion) const {
  return celdaTesk(celdaArray(kBloque), posicion, descripcion(), kRutaBloque);
}

double EquipoGeneracion::numeroBloque(std::size_t posicion) const {
  return numeroTesk(celdaArray(kBloque), posicion, descripcion(), kRutaBloque);
}

void EquipoGeneracion::numerosBloque(std::size_t desde, std::initializer_list<Valor*> campos) {
  for (Valor* campo : campos) *campo = numeroBloque(desde++);
}

void EquipoGeneracion::importarDeTeskTipo() { tipo = celdaArray(3); }

void EquipoGeneracion::importarDeTesk(const Valor& datos) {
  const Valor& array = guardarDatosOriginalTesk(datos);
  nombre = celdaArray(0);
  getServiciosCubiertosDesdeDatosOriginalTesk(celdaArray(1));
  combustible = celdaArray(4);
  zona = zonaDe(*padre(), array[tesk::filas::Generador::kZona]);
  getSuperficiesCubiertasDesdeDatosOriginalTesk(celdaArray(5));
  importarDeTeskDatosConcretos();
  if (!servicioACS.verdad()) return;

  const Valor& subarray = celdaArray(8);
  if (subarray == sinDeposito()) return;
  const Valor& modo = celdaTesk(subarray, 5, descripcion(), "[8]");
  auto deposito = crearDepositoDeModo(modo);
  if (!deposito)
    throw ErrorComplemento(descripcion() + ": la celda [8][5] (" + modo.repr() +
                           ") no es un modo de depósito (\"Conocido\", \"Estimado\" o \"Por defecto\")");
  try {
    deposito->importarDeTesk(subarray);
  } catch (const ErrorComplemento& e) {
    deposito->delete_();
    throw ErrorComplemento(descripcion() + ", depósito [8]: " + e.what());
  } catch (...) {
    deposito->delete_();
    throw;
  }
  if (const auto anterior = depositoAcumulacion()) anterior->delete_();
  deposito->equipoGeneracion = std::static_pointer_cast<EquipoGeneracion>(shared_from_this());
}

Valor EquipoGeneracion::exportarAAplicacionTesk() const {
  Lista array{nombre,
              tipoInstalacion(),
              getArrayRendimientosEstacionales(),
              tipo,
              combustible,
              getArrayCobertura(),
              modoDefinicion,
              getDatosConcretosParaExportarAAplicacionTesk()};
  if (servicioACS.verdad()) {
    const auto deposito = depositoAcumulacion();
    array.push_back(deposito ? deposito->exportarAAplicacionTesk() : sinDeposito());
  }
  array.push_back(nombreZona());
  return Valor::lista(std::move(array));
}

// ---------------------------------------------------------------------------------------------
// Known efficiencies: constant-efficiency equipment, known heat pumps, Joule-effect and electric boilers

Valor EquipoRendimientoConstante::getDatosConcretosParaExportarAAplicacionTesk() const {
  return Valor::lista({siCubre(servicioACS, rendACSConocido), siCubre(servicioCal, rendCalConocido),
                       siCubre(servicioRef, rendRefConocido)});
}

void EquipoRendimientoConstante::importarDeTeskDatosConcretos() {
  if (servicioACS.verdad()) rendACSConocido = numeroBloque(0);
  if (servicioCal.verdad()) rendCalConocido = numeroBloque(1);
  if (servicioRef.verdad()) rendRefConocido = numeroBloque(2);
}

void BombaDeCalorConocida::importarDeTeskDatosConcretos() {
  importarDeTeskTipo();
  BombaDeCalorSobreRendimientoConstante::importarDeTeskDatosConcretos();
}

// ---------------------------------------------------------------------------------------------
// Known fuel boiler

std::vector<std::string> CalderaConocida::validador_servicioRef(const modelosBase::OpcionesValidacion&) {
  if (servicioRef.verdad())
    return {"Una caldera de rendimiento conocido solo puede cubrir ACS, calefacción o ambos, no refrigeración."};
  return getListaErroresDeDescriptor("servicioRef");
}

Valor CalderaConocida::getDatosConcretosParaExportarAAplicacionTesk() const {
  const Valor tipoInst = tipoInstalacion();
  if (tipoInst == Valor("ACS")) return Valor::lista({textoTesk(rendACSConocido)});
  if (tipoInst == Valor("calefaccion")) return Valor::lista({textoTesk(rendCalConocido)});
  if (tipoInst == Valor("mixto2")) return Valor::lista({textoTesk(rendACSConocido), textoTesk(rendCalConocido)});
  return Valor();
}

void CalderaConocida::importarDeTeskDatosConcretos() {
  importarDeTeskTipo();
  const Valor tipoInst = tipoInstalacion();
  if (tipoInst == Valor("ACS")) {
    rendACSConocido = numeroBloque(0);
  } else if (tipoInst == Valor("calefaccion")) {
    rendCalConocido = numeroBloque(0);
  } else if (tipoInst == Valor("mixto2")) {
    rendACSConocido = numeroBloque(0);
    rendCalConocido = numeroBloque(1);
  }
}

// ---------------------------------------------------------------------------------------------
// Estimated fuel boiler

Valor CalderaEstimada::getDatosConcretosParaExportarAAplicacionTesk() const {
  Lista banderas;
  for (const bool b : {true, false, false, false, false, true, false}) banderas.emplace_back(b);
  return Valor::lista({estadoCaldera, textoTesk(rendCombustion), textoTesk(Bcomb), textoTesk(potencia),
                       Valor::lista(std::move(banderas)),
                       Valor::lista({textoTesk(fraccionPotenciaTotalAportada), textoTesk(fraccionPotenciaEntra)})});
}

void CalderaEstimada::importarDeTeskDatosConcretos() {
  importarDeTeskTipo();
  estadoCaldera = celdaBloque(0);
  numerosBloque(1, {&rendCombustion, &Bcomb, &potencia});
  const Valor& escalonado = celdaBloque(5);
  const auto fraccion = [&](std::size_t i) {
    const Valor& v = celdaTesk(escalonado, i, descripcion(), "[7][5]");
    const auto x = valorFlotanteSiLoEs(v, descripcion() + ": la celda [7][5][" + std::to_string(i) + "]");
    return x ? Valor(*x) : v;
  };
  fraccionPotenciaTotalAportada = fraccion(0);
  fraccionPotenciaEntra = fraccion(1);
}

// ---------------------------------------------------------------------------------------------
// Fuel boiler by performance curve

Valor CalderaEstimadaPorCurva::getDatosConcretosParaExportarAAplicacionTesk() const {
  return Valor::lista({textoTesk(potencia), textoTesk(rendNominal), textoTesk(factorCargaParcialMinimo),
                       textoTesk(factorCargaParcialMaximo), Valor(""),
                       Valor::lista({textoTesk(temperaturaMinimaImpulsionAgua), textoTesk(temperaturaMaximaImpulsionAgua),
                                     textoTesk(temperaturaSalidaAgua)}),
                       Valor::lista({textoTesk(c1), textoTesk(c2), textoTesk(c3), textoTesk(c4)})});
}

void CalderaEstimadaPorCurva::importarDeTeskDatosConcretos() {
  importarDeTeskTipo();
  numerosBloque(0, {&potencia, &rendNominal, &factorCargaParcialMinimo, &factorCargaParcialMaximo});
  const Valor& temperaturas = celdaBloque(5);
  Valor* destinos[] = {&temperaturaMinimaImpulsionAgua, &temperaturaMaximaImpulsionAgua, &temperaturaSalidaAgua};
  for (std::size_t i = 0; i < 3; ++i) *destinos[i] = numeroTesk(temperaturas, i, descripcion(), "[7][5]");
  const Valor& curva = celdaBloque(6);
  Valor* coeficientes[] = {&c1, &c2, &c3, &c4};
  for (std::size_t i = 0; i < 4; ++i) *coeficientes[i] = numeroTesk(curva, i, descripcion(), "[7][6]");
}

// ---------------------------------------------------------------------------------------------
// Estimated Joule-effect equipment (and, through it, the estimated electric boiler)

Valor EfectoJouleEstimada::getDatosConcretosParaExportarAAplicacionTesk() const {
  const bool unServicio = esTipo(tipoInstalacion(), {"ACS", "calefaccion", "refrigeracion"});
  return Valor::lista({Valor::lista({siCubre(servicioACS, rendNominal), siCubre(servicioCal, rendNominal), Valor("")}),
                       Valor::lista({Valor(false), Valor(false), Valor(true)}),
                       unServicio ? Valor::lista({Valor(false), Valor("1.0"), Valor("0.0")}) : Valor::lista()});
}

void EfectoJouleEstimada::importarDeTeskDatosConcretos() {
  const Valor& rendimientos = celdaBloque(0);
  if (servicioACS.verdad()) rendNominal = numeroTesk(rendimientos, 0, descripcion(), "[7][0]");
  if (servicioCal.verdad()) rendNominal = numeroTesk(rendimientos, 1, descripcion(), "[7][0]");
}

// ---------------------------------------------------------------------------------------------
// Estimated heat pump

namespace {

const char* const kAntiguedades[] = {"Menos de 5 años", "Entre 5 y 10 años", "Más de 10 años"};

bool unSoloServicioCalOref(const EquipoGeneracion& e) {
  return esTipo(e.tipoInstalacion(), {"calefaccion", "refrigeracion"});
}

}  // namespace

Valor BombaDeCalorEstimada::getDatosConcretosParaExportarAAplicacionTesk() const {
  Lista edad;
  bool hallada = false;
  for (const char* a : kAntiguedades) {
    const bool es = !hallada && antiguedad == Valor(a);
    hallada = hallada || es;
    edad.emplace_back(es);
  }
  if (!hallada)
    throw ErrorComplemento(descripcion() + ": la antigüedad " + antiguedad.repr() +
                           " no es ninguna de las tres; el host la guarda como tres marcas");
  Valor varios = Valor::lista();
  if (tipoInstalacion() == Valor("ACS")) {
    varios = Valor::lista({Valor(false), Valor("1.0"), Valor("0.0")});
  } else if (unSoloServicioCalOref(*this)) {
    const auto fraccion = [](const Valor& v, const char* sinValor) { return v.esNada() ? Valor(sinValor) : textoTesk(v); };
    varios = Valor::lista({existenVariosGeneradores, fraccion(fraccionPotenciaAportada, "1.0"),
                           fraccion(fraccionPotenciaEntra, "0.0")});
  }
  Lista bloque{Valor::lista({siCubre(servicioACS, rendNominalACS), siCubre(servicioCal, rendNominalCal),
                             siCubre(servicioRef, rendNominalRef)}),
               Valor::lista(std::move(edad)), varios};
  if (tipoInstalacion() == Valor("refrigeracion")) bloque.push_back(posicionTipoBombaDeCalor(*this, tipoBombaDeCalor));
  return Valor::lista(std::move(bloque));
}

void BombaDeCalorEstimada::importarDeTeskDatosConcretos() {
  importarDeTeskTipo();
  const Valor& rendimientos = celdaBloque(0);
  if (servicioACS.verdad()) rendNominalACS = numeroTesk(rendimientos, 0, descripcion(), "[7][0]");
  if (servicioCal.verdad()) rendNominalCal = numeroTesk(rendimientos, 1, descripcion(), "[7][0]");
  if (servicioRef.verdad()) rendNominalRef = numeroTesk(rendimientos, 2, descripcion(), "[7][0]");

  const Valor& edad = celdaBloque(1);
  for (std::size_t i = 0; i < 3; ++i)
    if (celdaTesk(edad, i, descripcion(), "[7][1]") == Valor(true)) {
      antiguedad = Valor(kAntiguedades[i]);
      break;
    }

  const Valor& varios = celdaBloque(2);
  if (unSoloServicioCalOref(*this)) {
    existenVariosGeneradores = celdaTesk(varios, 0, descripcion(), "[7][2]");
    // The fractions are read whenever they are numbers; only a staged unit needs them.
    Valor* fracciones[] = {&fraccionPotenciaAportada, &fraccionPotenciaEntra};
    for (std::size_t i = 1; i <= 2; ++i) {
      const Valor& v = celdaTesk(varios, i, descripcion(), "[7][2]");
      if (const auto x = valorFlotanteSiLoEs(v, descripcion() + ": la celda [7][2][" + std::to_string(i) + "]"))
        *fracciones[i - 1] = *x;
      else if (existenVariosGeneradores.verdad())
        *fracciones[i - 1] = numeroTesk(varios, i, descripcion(), "[7][2]");
    }
  } else {
    existenVariosGeneradores = false;
    fraccionPotenciaAportada = 1.0;
    fraccionPotenciaEntra = 0.0;
  }

  tipoBombaDeCalor = tipoInstalacion() == Valor("refrigeracion") ? tipoBombaDeCalorEn(*this, celdaBloque(3), "[7][3]")
                                                                 : Valor();
}

// ---------------------------------------------------------------------------------------------
// Heat pump by performance curve

Valor BombaDeCalorEstimadaPorCurva::getDatosConcretosParaExportarAAplicacionTesk() const {
  Lista bloque{textoTesk(potencia),
               textoTesk(rendNominal),
               textoTesk(factorCargaParcialMinimo),
               textoTesk(factorCargaParcialMaximo),
               textoTesk(temperatura),
               Valor::lista(),
               getArrayCurvaRendimiento()};
  if (tipoInstalacion() == Valor("refrigeracion")) bloque.push_back(posicionTipoBombaDeCalor(*this, tipoBombaDeCalor));
  return Valor::lista(std::move(bloque));
}

void BombaDeCalorEstimadaPorCurva::importarDeTeskDatosConcretos() {
  importarDeTeskTipo();
  numerosBloque(0, {&potencia, &rendNominal, &factorCargaParcialMinimo, &factorCargaParcialMaximo, &temperatura});
  const Valor& curva = celdaBloque(6);
  Valor* coeficientes[] = {&a0, &a1, &a2, &a3, &b0, &b1, &b2, &b3, &b4, &b5};
  for (std::size_t i = 0; i < 10; ++i) *coeficientes[i] = numeroTesk(curva, i, descripcion(), "[7][6]");
  if (tipoInstalacion() == Valor("refrigeracion")) {
    const Valor& bloque = celdaArray(kBloque);
    tipoBombaDeCalor = tipoBombaDeCalorEn(*this, bloque[tesk::filas::DatosBombaDeCalorEstimada::kTipoBombaDeCalor], "[7][" + std::to_string(bloque.tamano() - 1) + "]");
  } else {
    tipoBombaDeCalor = Valor();
  }
}

}  // namespace interfazTesk
