/*
 * Declares, calculates, converts and exchanges with the host the walls to the outside air and
 * against the ground. Each clase() builds its model descriptor once, from the base descriptors
 * plus the fields of the kind. An estimated wall packs its data into a positional list, looks it
 * up in the tables and turns the result into a pair of U and mass. On import the fields are filled
 * from the stored host row and its concrete data; on export the base class builds the row first
 * and the wall then overwrites the positions that differ. Import and export take their positions
 * from the same layouts in tesk::filas, so a position changes for both at once.
 */
#include "librerias/interfazTesk_v23441/models/envolvente/fachadas.h"

#include "comun/formato.h"
#include "comun/limitesFisicos.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/envolvente/auxiliaresEnvolvente.h"
#include "librerias/interfazTesk_v23441/models/envolvente/tiposElemento.h"
#include "librerias/interfazTesk_v23441/models/intercambioTesk.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "modelosBase/comprobacionCampos.h"
#include "modelosBase/rechazoCampos.h"
#include "tesk/Envolvente/modulosEnvolvente.h"
#include "tesk/filas/cerramiento.h"
#include "tesk/filas/datosConcretos.h"
#include "tesk/filas/entradaTablas.h"

namespace interfazTesk {

using comun::Valor;
using envolvente::declararOrientacion;
using envolvente::si;
using namespace modelosBase;
using tesk::Envolvente::modulosEnvolvente;

// The mixin holds no data: it binds the field to Cerramiento::orientacion, so a kind that lists
// this descriptor among its bases gets a required orientation limited to these eight texts without
// a member of its own. The walls against the ground do not list it and declare their orientation
// otherwise.
const Clase& FachadaExterior::clase() {
  static const Clase c("FachadaExterior", {}, [](Clase& c) {
    c.campo("orientacion", &Cerramiento::orientacion,
            ChoiceField()
                .required()
                .choices({"Norte", "Sur", "Este", "Oeste", "SO", "SE", "NO", "NE"})
                .verbose_name("Orientación"));
  });
  return c;
}

// --- Exterior façades ------------------------------------------------------------------------------

namespace {

// Looks for a part of the name, not the whole: "FachadaExteriorConocida" gives "ExteriorWall", and
// so would a derived class that keeps "FachadaExterior" in its name. Renaming a model class
// therefore changes this result.
Valor tipoSurfaceFachada(const Model& fachada) {
  return fachada.nombreClase().find("FachadaExterior") != std::string::npos ? Valor("ExteriorWall") : Valor();
}

}  // namespace

const Clase& FachadaExteriorDefecto::clase() {
  // uConocida enters as a plain attribute, with no field definition, so this descriptor sets no
  // range for it and does not require it.
  static const Clase c(Clase::Tipo<FachadaExteriorDefecto>{}, "FachadaExteriorDefecto",
                       {&CerramientoDefecto::clase(), &FachadaExterior::clase()},
                       [](Clase& c) { c.atributo("uConocida", &Cerramiento::uConocida); });
  return c;
}

// The built wall passes through conSuTipo before it is handed out, so create walls here and not
// with construir alone.
std::shared_ptr<FachadaExteriorDefecto> FachadaExteriorDefecto::crear(const OpcionesCerramiento& o) {
  return envolvente::conSuTipo(construir<FachadaExteriorDefecto>(o));
}

// Compares the whole name, unlike tipoSurfaceFachada: a derived class with a longer name gets an
// empty value here, even if it contains "FachadaExterior".
Valor FachadaExteriorDefecto::tipoFachada() const {
  return nombreClase() == "FachadaExteriorDefecto" ? Valor("ExteriorWall") : Valor();
}

// The known wall starts from default options, so whatever it must keep of this one has to be
// carried over by convertirConHuecos.
std::shared_ptr<Cerramiento> FachadaExteriorDefecto::convertirACerramientoConocido() {
  return convertirConHuecos(FachadaExteriorConocida::crear());
}

const Clase& FachadaExteriorEstimada::clase() {
  static const Clase c(Clase::Tipo<FachadaExteriorEstimada>{}, "FachadaExteriorEstimada",
                       {&FachadaExterior::clase(), &CerramientoEstimado::clase()}, [](Clase& c) {
    using F = FachadaExteriorEstimada;
    // These texts are also keys. The table data and the thermal calculation compare tipoFachada
    // with "Doble hoja con cámara" and "Una hoja", and the export falls back to "Por el exterior";
    // a text changed here must change there too. posicionAislamiento is optional in its definition
    // because it is needed in one case only, which its validator checks.
    c.campo("tipoFachada", &F::tipoFachada,
            ChoiceField()
                .required()
                .choices({"Doble hoja con cámara", "Una hoja", "Fachada ventilada"})
                .verbose_name("Tipos de fachada estimada"))
        .campo("tipoCamaraAire", &F::tipoCamaraAire,
               ChoiceField()
                   .required()
                   .choices({"No ventilada", "Ligeramente ventilada", "Ventilada", "Rellena de Aislamiento"})
                   .verbose_name("Tipos de cámara de aire"))
        .campo("composicionMuro", &F::composicionMuro,
               ChoiceField()
                   .required()
                   .choices({"1/2 pie de fábrica de ladrillo", "1 pie de fábrica de ladrillo",
                             "Fábrica de bloques de hormigón", "Fábrica de bloques de picón", "Muro de piedra",
                             "Muro de adobe/tapial"})
                   .verbose_name("Composición del muro de la fachada estimada"))
        .campo("posicionAislamiento", &F::posicionAislamiento,
               ChoiceField()
                   .required(false)
                   .choices({"Por el exterior", "Por el interior"})
                   .verbose_name("Posición del aislamiento"))
        .validador("posicionAislamiento", &F::validador_posicionAislamiento);
  });
  return c;
}

std::shared_ptr<FachadaExteriorEstimada> FachadaExteriorEstimada::crear(const OpcionesCerramiento& o) {
  return envolvente::conSuTipo(construir<FachadaExteriorEstimada>(o));
}

Valor FachadaExteriorEstimada::tipoSurface() const { return tipoSurfaceFachada(*this); }

// The meaning of the second position depends on the façade type. With "Una hoja" and "1 pie de
// fábrica de ladrillo" it holds that composition; with "Doble hoja con cámara" it holds the air
// layer; with "Fachada ventilada" it is the empty text, as neither applies.
Valor FachadaExteriorEstimada::getDatosCerramientoParaCalculoPropiedadesTermicasTesk() const {
  using E = tesk::filas::EntradaFachadaEstimada;
  comun::Lista l(E::kPosiciones);
  l[E::kTipoFachada] = tipoFachada;
  l[E::kHoja] = tipoFachada == Valor("Doble hoja con cámara") ? tipoCamaraAire
                : tipoFachada == Valor("Una hoja")            ? composicionMuro
                                                              : Valor("");
  l[E::kTieneAislamiento] = tieneAislamiento;
  l[E::kAislamiento] = listaAislamiento();
  return Valor::lista(std::move(l));
}

// The two types with their own entry go through exteriorEstimado as a vertical element. The rest,
// which among the declared choices means "Fachada ventilada", take the raw table values:
// fachadaVentilada then converts the U, while the mass is returned as the table gives it.
ParTermico FachadaExteriorEstimada::calculoPropiedadesTermicas() {
  const Valor datos = getDatosCerramientoParaCalculoPropiedadesTermicasTesk();
  if (tipoFachada == Valor("Doble hoja con cámara") || tipoFachada == Valor("Una hoja"))
    return exteriorEstimado(datos, "Vertical");
  const auto [U, densidad] = tablaEstimada(datos);
  return {modulosEnvolvente().fachadaVentilada(U), densidad};
}

std::shared_ptr<Cerramiento> FachadaExteriorEstimada::convertirACerramientoConocido() {
  return convertirConHuecos(FachadaExteriorConocida::crear());
}

// An empty list means no errors. Without insulation, or with a type other than "Una hoja", the
// position is not checked at all, even if one is stored. In the remaining case a missing position
// is reported here, because the field is declared optional and its own rules would let it pass; a
// given one is then checked against the declared choices.
std::vector<std::string> FachadaExteriorEstimada::validador_posicionAislamiento(const OpcionesValidacion&) {
  if (!si(tieneAislamiento) || tipoFachada != Valor("Una hoja")) return {};
  if (posicionAislamiento.esNada())
    return {"Si ha seleccionado una hoja y que existe aislamiento, debe indicar su posición."};
  return getListaErroresDeDescriptor("posicionAislamiento");
}

const Clase& FachadaExteriorConocida::clase() {
  // The null declaration function means that the kind adds nothing of its own: its fields come
  // from the two base descriptors.
  static const Clase c(Clase::Tipo<FachadaExteriorConocida>{}, "FachadaExteriorConocida",
                       {&CerramientoConocido::clase(), &FachadaExterior::clase()}, nullptr);
  return c;
}

std::shared_ptr<FachadaExteriorConocida> FachadaExteriorConocida::crear(const OpcionesCerramiento& o) {
  return envolvente::conSuTipo(construir<FachadaExteriorConocida>(o));
}

Valor FachadaExteriorConocida::tipoSurface() const { return tipoSurfaceFachada(*this); }

// --- Façades against the ground --------------------------------------------------------------------

const Clase& FachadaTerrenoDefecto::clase() {
  // declararOrientacion is handed over as the declaration function itself, so the orientation
  // follows the shared helper and not the rules of the FachadaExterior mixin.
  static const Clase c(Clase::Tipo<FachadaTerrenoDefecto>{}, "FachadaTerrenoDefecto", {&CerramientoDefecto::clase()},
                       declararOrientacion);
  return c;
}

std::shared_ptr<FachadaTerrenoDefecto> FachadaTerrenoDefecto::crear(const OpcionesCerramiento& o) {
  return envolvente::conSuTipo(construir<FachadaTerrenoDefecto>(o));
}

const Clase& FachadaTerrenoConocida::clase() {
  static const Clase c(Clase::Tipo<FachadaTerrenoConocida>{}, "FachadaTerrenoConocida",
                       {&CerramientoConocido::clase()},
                       declararOrientacion);
  return c;
}

std::shared_ptr<FachadaTerrenoConocida> FachadaTerrenoConocida::crear(const OpcionesCerramiento& o) {
  return envolvente::conSuTipo(construir<FachadaTerrenoConocida>(o));
}

const Clase& FachadaTerrenoEstimada::clase() {
  static const Clase c(Clase::Tipo<FachadaTerrenoEstimada>{}, "FachadaTerrenoEstimada",
                       {&CerramientoEstimado::clase()}, [](Clase& c) {
    // The depth is required and lies between 0 and kLongitud, as the calculation cannot do without
    // it. The orientation is just an attribute here, so this descriptor does not check it against
    // a list of choices.
    c.campo("profundidad", &FachadaTerrenoEstimada::profundidad,
            FloatField().required().min(0.0).max(comun::limites::kLongitud).verbose_name("Profundidad de la parte enterrada"))
        .atributo("orientacion", &Cerramiento::orientacion);
  });
  return c;
}

std::shared_ptr<FachadaTerrenoEstimada> FachadaTerrenoEstimada::crear(const OpcionesCerramiento& o) {
  return envolvente::conSuTipo(construir<FachadaTerrenoEstimada>(o));
}

Valor FachadaTerrenoEstimada::getDatosCerramientoParaCalculoPropiedadesTermicasTesk() const {
  using E = tesk::filas::EntradaFachadaTerrenoEstimada;
  comun::Lista l(E::kPosiciones);
  l[E::kTieneAislamiento] = tieneAislamiento;
  l[E::kAislamiento] = listaAislamiento();
  return Valor::lista(std::move(l));
}

// The ground routine wants a resistance, so the table U is inverted first: a U of 0.5 gives R = 1
// / 0.5 = 2. That R and the buried depth give the final U, which is rounded to 2 decimals, so
// 0.4567 becomes 0.46. The mass comes straight from the table, without rounding.
ParTermico FachadaTerrenoEstimada::calculoPropiedadesTermicas() {
  const auto [Utabla, densidad] = tablaEstimada(getDatosCerramientoParaCalculoPropiedadesTermicasTesk());
  const double R =
      envolvente::dividir(1.0, Utabla.numero(), nombreMostrado(*this) + ", " + comun::traducido("resistencia térmica"));
  const Valor U = modulosEnvolvente().murosEnContactoConElTerreno(
      R, modelosBase::numeroDeCampo(*this, "profundidad", profundidad));
  return {comun::formato::redondear(U.numero(), 2), densidad};
}

// --- Host exchange ---------------------------------------------------------------------------------

namespace {

using intercambio::datosConcretos;
using intercambio::oVacio;
using intercambio::poner;
using intercambio::posicion;
using intercambio::posicionNumero;
using intercambio::textoOVacio;
using tesk::filas::DatosFachadaEstimada;
using tesk::filas::DatosFachadaTerrenoEstimada;
using Fila = tesk::filas::Cerramiento;

// The orientation and composition of a wall against the ground: empty cp1252 texts.
Valor conHuecosVaciosCp1252(Valor r) {
  // Both positions are overwritten after the base export, whatever it put there. Valor::bytes
  // makes byte texts, which are not the same kind of value as the Valor("") used for the interior
  // partitions; keep the distinction when editing.
  poner(r, Fila::kOrientacion, Valor::bytes(""));
  poner(r, Fila::kComposicion, Valor::bytes(""));
  return r;
}

}  // namespace

// The parameter is left unnamed on purpose of scope: datosOriginalTesk in the body is the member
// with the whole host row, since the orientation lies there and not in the concrete data. The row
// must therefore be stored before this runs.
void FachadaExteriorDefecto::importarDeTeskDatosConcretos(const Valor&) {
  orientacion = intercambio::unicode(intercambio::delArray(datosOriginalTesk, Fila::kOrientacion), comun::_N("La orientación"));
}

Valor FachadaExteriorDefecto::exportarAAplicacionTesk() {
  Valor r = CerramientoDefecto::exportarAAplicacionTesk();
  // Comes after the base export because it replaces a position of the row which that export
  // builds.
  poner(r, Fila::kOrientacion, orientacion);
  return r;
}

// Reads from two places: the orientation from the stored row, the rest from the concrete data
// inside D. The positions are those that getDatosConcretosParaExportarAAplicacionTesk writes. A
// wall exported without an insulation position comes back with "Por el exterior", the text the
// export writes in its place.
void FachadaExteriorEstimada::importarDeTeskDatosConcretos(const Valor& D) {
  orientacion = intercambio::unicode(intercambio::delArray(datosOriginalTesk, Fila::kOrientacion), comun::_N("La orientación"));
  const Valor& L = datosConcretos(D);
  tipoFachada = posicion(L, DatosFachadaEstimada::kTipoFachada);
  tipoCamaraAire = posicion(L, DatosFachadaEstimada::kTipoCamaraAire);
  leerAislamiento(L, DatosFachadaEstimada::kAislamiento);
  composicionMuro = posicion(L, DatosFachadaEstimada::kComposicionMuro);
  posicionAislamiento = posicion(L, DatosFachadaEstimada::kPosicionAislamiento);
}

Valor FachadaExteriorEstimada::getDatosConcretosParaExportarAAplicacionTesk() {
  // The resistance counts only for insulation that exists and is not defined by its type. With
  // tieneAislamiento and definidoPorTipoAislamiento both true, this is false and the resistance
  // goes out empty.
  const bool conResistencia = si(tieneAislamiento) && !si(definidoPorTipoAislamiento);
  using F = DatosFachadaEstimada;
  constexpr auto a = F::kAislamiento;
  comun::Lista l(F::kPosiciones);
  l[F::kTipoFachada] = tipoFachada;
  l[F::kTipoCamaraAire] = oVacio(tipoCamaraAire);
  l[a.tiene] = oVacio(tieneAislamiento);
  escribirAislamiento(l, a);
  // Must follow escribirAislamiento, which fills the insulation block; in the opposite order the
  // emptied resistance could be written over.
  if (!conResistencia) l[a.resistencia] = Valor("");
  l[F::kComposicionMuro] = oVacio(composicionMuro);
  l[F::kPosicionAislamiento] = posicionAislamiento.esNada() ? Valor("Por el exterior") : posicionAislamiento;
  return Valor::lista(std::move(l));
}

Valor FachadaExteriorEstimada::exportarAAplicacionTesk() {
  Valor r = CerramientoEstimado::exportarAAplicacionTesk();
  poner(r, Fila::kOrientacion, orientacion);
  return r;
}

void FachadaExteriorConocida::importarDeTeskDatosConcretos(const Valor& D) {
  CerramientoConocido::importarDeTeskDatosConcretos(D);
  // Read after the known-mode import, so the orientation of the host row is the one that stays.
  orientacion = intercambio::unicode(intercambio::delArray(datosOriginalTesk, Fila::kOrientacion), comun::_N("La orientación"));
}

Valor FachadaExteriorConocida::exportarAAplicacionTesk() {
  Valor r = CerramientoConocido::exportarAAplicacionTesk();
  poner(r, Fila::kOrientacion, orientacion);
  return r;
}

// FachadaTerrenoConocida uses the same datosConocidosFachada, so a change to that layout reaches
// both kinds.
Valor FachadaExteriorConocida::getDatosConcretosParaExportarAAplicacionTesk() { return datosConocidosFachada(); }

Valor FachadaTerrenoDefecto::exportarAAplicacionTesk() {
  return conHuecosVaciosCp1252(CerramientoDefecto::exportarAAplicacionTesk());
}

// The three flags and texts of the insulation are read one by one because this form of
// leerAislamiento receives just the positions of the three figures. Mind their order in the call:
// thickness, conductivity, resistance.
void FachadaTerrenoEstimada::importarDeTeskDatosConcretos(const Valor& D) {
  const Valor& L = datosConcretos(D);
  constexpr auto a = DatosFachadaTerrenoEstimada::kAislamiento;
  tieneAislamiento = posicion(L, a.tiene);
  profundidad = posicionNumero(L, DatosFachadaTerrenoEstimada::kProfundidad);
  definidoPorTipoAislamiento = posicion(L, a.porTipo);
  tipoAislamiento = posicion(L, a.tipo);
  leerAislamiento(L, a.espesor, a.conductividad, a.resistencia);
}

Valor FachadaTerrenoEstimada::getDatosConcretosParaExportarAAplicacionTesk() {
  using F = DatosFachadaTerrenoEstimada;
  constexpr auto a = F::kAislamiento;
  comun::Lista l(F::kPosiciones);
  l[a.tiene] = tieneAislamiento;
  // The depth goes out as text with two decimals, which is why the import reads it back with
  // posicionNumero. The second argument labels the figure with the wall's name and the field's
  // label.
  l[F::kProfundidad] = intercambio::dosDecimales(
      profundidad, nombreMostrado(*this) + ", " + modelosBase::etiquetaDeCampo(claseModelo(), "profundidad"));
  // Unlike in FachadaExteriorEstimada, the resistance stays as escribirAislamiento leaves it, with
  // no emptying afterwards.
  escribirAislamiento(l, a);
  return Valor::lista(std::move(l));
}

Valor FachadaTerrenoEstimada::exportarAAplicacionTesk() {
  return conHuecosVaciosCp1252(CerramientoEstimado::exportarAAplicacionTesk());
}

}  // namespace interfazTesk
