/*
 * Gives an opaque element its U and mass from two stored numbers or from the layers of a linked
 * construction system. definidoPorCapas picks the side in calculation, validation and export, so
 * it has to be set before any of them runs. Import sets it from the host row, then fills the
 * matching side; a composition that can't be found, or whose U disagrees with the row, turns the
 * element back into one with stated values. Export starts from the base class's row, puts the
 * composition's name in it and hands the composition itself to the host's lists.
 */
#include "librerias/interfazTesk_v23441/models/envolvente/CerramientoConocido.h"

#include "comun/formato.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/envolvente/auxiliaresEnvolvente.h"
#include "librerias/interfazTesk_v23441/models/intercambioTesk.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/clasesHost.h"
#include "tesk/Envolvente/modulosEnvolvente.h"
#include "tesk/filas/cerramiento.h"

namespace interfazTesk {

using comun::Valor;
using envolvente::si;
using namespace modelosBase;
using comun::formato::redondear;
using tesk::filas::DatosConocidos;
using Fila = tesk::filas::Cerramiento;

// uConocida, masaM2Conocida and sistemaConstructivo are registered as optional because the need
// for each depends on definidoPorCapas, which is known only per element. The three validators add
// the requirement.
const Clase& CerramientoConocido::clase() {
  static const Clase c(Clase::Tipo<CerramientoConocido>{}, "CerramientoConocido", {&Cerramiento::clase()}, [](Clase& c) {
    using C = CerramientoConocido;
    c.campo("uConocida", &C::uConocida,
            FloatField().required(false).min(0.0).max(6.0).verbose_name("Transmitancia térmica de la fachada [W/m²K]"))
        .campo("masaM2Conocida", &C::masaM2Conocida,
               FloatField().required(false).min(0.0).max(10000.0).verbose_name("Masa por m2 de fachada [kg/m²]"))
        .campo("definidoPorCapas", &C::definidoPorCapas,
               BooleanField().required().default_(false).verbose_name("Cerramiento definido por capas"))
        .campo("sistemaConstructivo", &C::sistemaConstructivo,
               ForeignKey<SistemaConstructivo>().related_name("cerramientos").required(false))
        .validador("uConocida", &C::validador_uConocida)
        .validador("masaM2Conocida", &C::validador_masaM2Conocida)
        .validador("sistemaConstructivo", &C::validador_sistemaConstructivo);
  });
  return c;
}

// Turns a missing system into an error that names the element, so callers can use the reference
// without a null test.
SistemaConstructivo& CerramientoConocido::capas() const {
  const auto s = sistemaConstructivo.get();
  if (!s)
    throw comun::ErrorComplemento(comun::traducidoCon("{}: no tiene sistema constructivo", {nombreMostrado(*this)}));
  return *s;
}

namespace {

// Default mass of a known element by kind and contact; none when no row matches.
Valor masaPorDefecto(const Valor& tipo, const Valor& contacto) {
  // A façade gets its mass whatever it touches, while roofs and floors need an exact contact text:
  // "Suelo" with "terreno" gives 750, "Suelo" with another contact falls through to the empty
  // value.
  if (tipo == Valor("Fachada")) return 200.0;
  if (tipo == Valor("Cubierta") && contacto == Valor("aire")) return 344.0;
  if (tipo == Valor("Cubierta") && contacto == Valor("terreno")) return 400.0;
  if (tipo == Valor("Suelo") && contacto == Valor("aire")) return 333.0;
  if (tipo == Valor("Suelo") && contacto == Valor("terreno")) return 750.0;
  return Valor();
}

}  // namespace

ParTermico CerramientoConocido::calculoPropiedadesTermicas() {
  if (si(definidoPorCapas)) {
    // The heat flow direction follows from the kind alone. A kind outside these three passes an
    // empty value on to the host module.
    const Valor flujo = tipo == Valor("Fachada")    ? Valor("Vertical")
                        : tipo == Valor("Cubierta") ? Valor("HorizontalFlujoAscendente")
                        : tipo == Valor("Suelo")    ? Valor("HorizontalFlujoDescendente")
                                                    : Valor();
    SistemaConstructivo& s = capas();
    // s.U() covers just the resistances of the layers, so it goes through the host module to
    // become the element's U. The mass needs no such step and is returned as the layers give it.
    const Valor U = tesk::Envolvente::modulosEnvolvente().cerramientosExteriores(s.U(), flujo);
    return {U, s.masaM2()};
  }
  // The default is written into the field, not only returned, so a calculation changes the
  // element: afterwards masaM2Conocida holds, say, 344 for a roof to the air. A mass already
  // stored is kept, and when no default matches the field stays empty.
  if (masaM2Conocida.esNada()) masaM2Conocida = masaPorDefecto(tipo, enContactoCon);
  return {uConocida, masaM2Conocida};
}

// --- Host exchange ---------------------------------------------------------------------------------

namespace {

// U of an element built of a composition whose own U is `Uc`.
double uDeComposicion(double Uc, const std::string& que) {
  // Works on resistances: the composition's is 1/Uc, 0.17 is added, and the sum is inverted. With
  // Uc = 0.5 that is 1 / (2 + 0.17), about 0.46.
  return 1.0 / (envolvente::dividir(1.0, Uc, que + ", " + comun::traducido("resistencia térmica")) + 0.17);
}

}  // namespace

// The fallback of both composition readers. It clears the flag and the relation as well as storing
// the numbers, because its callers arrive with definidoPorCapas true and perhaps a system already
// linked.
void CerramientoConocido::valoresConocidosDeArray(const Valor& D) {
  definidoPorCapas = false;
  uConocida = intercambio::numero(intercambio::item(D, Fila::kU, comun::_N("El array")), comun::_N("La U del array (elemento 3)"));
  masaM2Conocida = intercambio::numero(intercambio::item(D, Fila::kMasa, comun::_N("El array")), comun::_N("La masa del array (elemento 4)"));
  sistemaConstructivo = nullptr;
}

void CerramientoConocido::importarDeTeskDatosConcretos(const Valor& D) {
  const Valor& L = intercambio::item(D, Fila::kDatosConcretos, comun::_N("El array"));
  // The host's flag says "by values", the opposite of definidoPorCapas, hence the negation here
  // and in datosConocidosFachada.
  definidoPorCapas = !intercambio::verdaderoEnHost(intercambio::item(L, DatosConocidos::kPorValores, comun::_N("Los datos concretos")));
  if (!si(definidoPorCapas)) {
    uConocida = intercambio::numero(intercambio::item(L, DatosConocidos::kU, comun::_N("Los datos concretos")), comun::_N("La U de los datos concretos"));
    masaM2Conocida =
        intercambio::numero(intercambio::item(L, DatosConocidos::kMasa, comun::_N("Los datos concretos")), comun::_N("La masa de los datos concretos"));
    return;
  }
  Proyecto& p = proyectoDeImportacion();
  // The name is read from the member datosOriginalTesk, while U and the concrete data come from D,
  // so the element's own row must be stored before this runs.
  const Valor nombreSistema =
      intercambio::unicode(intercambio::item(datosOriginalTesk, Fila::kComposicion, comun::_N("El array")), comun::_N("La composición (elemento 6)"));
  const Valor& u3 = intercambio::item(D, Fila::kU, comun::_N("El array"));
  if (const auto s = SistemaConstructivo::delProyecto(p, nombreSistema)) {
    sistemaConstructivo = s;
    // With no U in the row there is nothing to compare, and the match by name is enough.
    if (intercambio::vacioEnHost(u3)) return;
    // The project's composition must agree with the row at two decimals. One with U 0.5 gives
    // 0.46: a row with 0.46 keeps the link, a row with 0.48 drops it and takes the row's own
    // values.
    const double uElemento = uDeComposicion(s->U(), nombreMostrado(*s));
    if (redondear(uElemento, 2) != redondear(intercambio::numero(u3, comun::_N("La U del array (elemento 3)")), 2))
      valoresConocidosDeArray(D);
    return;
  }
  // Reached only when the project has no system of that name. A host entry whose name matches but
  // whose U doesn't is passed over, so a later entry with the same name can still be chosen.
  for (const Valor& entrada : teskDe(p)->listadoComposicionesCerramientos.elementos()) {
    const Valor nombreEntrada = intercambio::unicode(tesk::atributo(entrada, "nombre"), comun::_N("El nombre de una composición"));
    if (nombreEntrada != nombreSistema) continue;
    const double uc = intercambio::numero(tesk::atributo(entrada, "transmitancia"), comun::_N("La transmitancia de la composición"));
    // One decimal here, against two above: a composition giving 0.46 and a row with 0.52 both
    // round to 0.5 and match.
    if (redondear(uDeComposicion(uc, comun::traducidoCon("Composición {}", {comun::valorMostrado(nombreSistema)})),
                  1) != redondear(intercambio::numero(u3, comun::_N("La U del array (elemento 3)")), 1))
      continue;
    sistemaConstructivo = SistemaConstructivo::importarComposicion(p, entrada);
    return;
  }
  valoresConocidosDeArray(D);
}

// Unlike importarDeTeskDatosConcretos, this compares no U: the first match by name wins, and the
// row's U is used only when there is no match at all.
void CerramientoConocido::leerComposicionPorNombre(const Valor& D) {
  Proyecto& p = proyectoDeImportacion();
  const Valor nombreSistema =
      intercambio::unicode(intercambio::item(datosOriginalTesk, Fila::kComposicion, comun::_N("El array")), comun::_N("La composición (elemento 6)"));
  if (const auto s = SistemaConstructivo::delProyecto(p, nombreSistema)) {
    sistemaConstructivo = s;
    return;
  }
  for (const Valor& entrada : teskDe(p)->listadoComposicionesCerramientos.elementos()) {
    if (intercambio::unicode(tesk::atributo(entrada, "nombre"), comun::_N("El nombre de una composición")) != nombreSistema)
      continue;
    sistemaConstructivo = SistemaConstructivo::importarComposicion(p, entrada);
    return;
  }
  valoresConocidosDeArray(D);
}

// The positions come from forma because the flag, U and mass don't sit at the same places in each
// kind of list. definidoPorCapas can end false even if the list says layers, since
// leerComposicionPorNombre may fall back to stated values.
void CerramientoConocido::leerValoresConocidos(const Valor& D, const tesk::filas::DatosConocidosCuatro& forma) {
  const Valor& L = intercambio::datosConcretos(D);
  definidoPorCapas = !intercambio::verdaderoEnHost(intercambio::item(L, forma.porValores, comun::_N("Los datos concretos")));
  if (si(definidoPorCapas)) {
    leerComposicionPorNombre(D);
    return;
  }
  uConocida = intercambio::posicionNumero(L, forma.kU);
  masaM2Conocida = intercambio::posicionNumero(L, forma.kMasa);
}

// Changes the caller's array in place, so it must already reach the composition's position. An
// element with stated values leaves both the array and the host's lists untouched.
void CerramientoConocido::exportarComposicion(Valor& array) {
  if (!si(definidoPorCapas)) return;
  SistemaConstructivo& s = capas();
  array.elementosLista()[Fila::kComposicion] = s.nombre;
  s.exportarAAplicacionTesk();
}

Valor CerramientoConocido::exportarAAplicacionTesk() {
  // The base row has to exist first, as exportarComposicion overwrites one of its positions.
  Valor r = Cerramiento::exportarAAplicacionTesk();
  exportarComposicion(r);
  return r;
}

// U and mass are written for layered elements too; only the first item tells the two cases apart.
Valor CerramientoConocido::datosConocidosFachada() {
  comun::Lista l(DatosConocidos::kPosiciones);
  l[DatosConocidos::kPorValores] = Valor(!si(definidoPorCapas));
  l[DatosConocidos::kU] = intercambio::textoOVacio(U());
  l[DatosConocidos::kMasa] = intercambio::textoOVacio(masaM2());
  return Valor::lista(std::move(l));
}

// The flag is tested first, so a layered element reports nothing about a stale stated U. Otherwise
// the field, optional by registration, is made required just before its errors are collected; the
// order matters, or an empty U would pass.
std::vector<std::string> CerramientoConocido::validador_uConocida(const OpcionesValidacion&) {
  if (si(definidoPorCapas)) return {};
  getInstanciaDescriptor("uConocida").setRequired(true);
  return getListaErroresDeDescriptor("uConocida");
}

std::vector<std::string> CerramientoConocido::validador_masaM2Conocida(const OpcionesValidacion&) {
  if (si(definidoPorCapas)) return {};
  getInstanciaDescriptor("masaM2Conocida").setRequired(true);
  return getListaErroresDeDescriptor("masaM2Conocida");
}

// The mirror of the two validators above: the system is demanded only when the element is defined
// by layers.
std::vector<std::string> CerramientoConocido::validador_sistemaConstructivo(const OpcionesValidacion&) {
  if (!si(definidoPorCapas)) return {};
  getInstanciaDescriptor("sistemaConstructivo").setRequired(true);
  return getListaErroresDeDescriptor("sistemaConstructivo");
}

}  // namespace interfazTesk
