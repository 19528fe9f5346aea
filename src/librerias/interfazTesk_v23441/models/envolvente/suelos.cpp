/*
 * Describes floors over the outside air and floors on the ground, calculates their thermal
 * properties and exchanges them with the host as positional arrays. Default and estimated floors
 * can be replaced by a known one, which takes over their data through sustituirPor. Floors over
 * the air build on the parent classes' arrays and adapt the orientation, while floors on the
 * ground share one array builder and, except the known one, one import routine. For default and
 * estimated ground floors, esSomero picks the formula or band, the list layout and the resistance
 * field, so depth has to be set before anything that depends on it.
 */
#include "librerias/interfazTesk_v23441/models/envolvente/suelos.h"

#include "comun/formato.h"

#include <cmath>

#include "comun/limitesFisicos.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/envolvente/auxiliaresEnvolvente.h"
#include "librerias/interfazTesk_v23441/models/envolvente/tiposElemento.h"
#include "librerias/interfazTesk_v23441/models/intercambioTesk.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "modelosBase/comprobacionCampos.h"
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

namespace {

// Up to this depth (inclusive, m) a floor on the ground is shallow; no depth counts as shallow.
bool esSomero(const Valor& profundidad) { return profundidad.esNada() || profundidad.numero() <= 0.5; }

}  // namespace

// --- Floors over the outside air -------------------------------------------------------------------

const Clase& SueloExteriorDefecto::clase() {
  // The descriptor is a local static, built on the first call and shared afterwards. Asking for
  // the parent's descriptor in the initialiser makes sure the parent is built first, whatever the
  // order of the translation units.
  static const Clase c(Clase::Tipo<SueloExteriorDefecto>{}, "SueloExteriorDefecto", {&CerramientoDefecto::clase()},
                       declararOrientacion);
  return c;
}

std::shared_ptr<SueloExteriorDefecto> SueloExteriorDefecto::crear(const OpcionesCerramiento& o) {
  return envolvente::conSuTipo(construir<SueloExteriorDefecto>(o));
}

std::shared_ptr<Cerramiento> SueloExteriorDefecto::convertirACerramientoConocido() {
  // The known floor starts with default options; sustituirPor is given no extra step here, unlike
  // the ground floors, which pass a function to fill in their perimeter.
  return sustituirPor(SueloExteriorConocida::crear());
}

const Clase& SueloExteriorConocida::clase() {
  static const Clase c(Clase::Tipo<SueloExteriorConocida>{}, "SueloExteriorConocida",
                       {&CerramientoConocido::clase()}, declararOrientacion);
  return c;
}

std::shared_ptr<SueloExteriorConocida> SueloExteriorConocida::crear(const OpcionesCerramiento& o) {
  return envolvente::conSuTipo(construir<SueloExteriorConocida>(o));
}

const Clase& SueloExteriorEstimada::clase() {
  static const Clase c(Clase::Tipo<SueloExteriorEstimada>{}, "SueloExteriorEstimada", {&CerramientoEstimado::clase()},
                       [](Clase& c) {
    using S = SueloExteriorEstimada;
    // These choice texts also travel unchanged in the host's list, both on import and on export,
    // so altering a spelling or an accent here alters the exchange format as well.
    c.campo("tipoForjado", &S::tipoForjado,
            ChoiceField()
                .required()
                .choices({"Unidireccional", "Reticular", "Losa", "De Madera"})
                .verbose_name("Tipos de forjado"))
        .campo("piezasDeEntrevigado", &S::piezasDeEntrevigado,
               ChoiceField()
                   .required()
                   .choices({"Cerámicas", "De Hormigón", "Recuperables"})
                   .verbose_name("Piezas que conforman el entrevigado"))
        .campo("tipoAislamiento", &S::tipoAislamiento, envolvente::campoTipoAislamiento(true));
    declararOrientacion(c);
  });
  return c;
}

std::shared_ptr<SueloExteriorEstimada> SueloExteriorEstimada::crear(const OpcionesCerramiento& o) {
  return envolvente::conSuTipo(construir<SueloExteriorEstimada>(o));
}

Valor SueloExteriorEstimada::getDatosCerramientoParaCalculoPropiedadesTermicasTesk() const {
  using E = tesk::filas::EntradaSueloEstimado;
  // Positions come from EntradaSueloEstimado, not from the order of the assignments. The
  // insulation is itself a list nested in a single position.
  comun::Lista l(E::kPosiciones);
  l[E::kTipoForjado] = tipoForjado;
  l[E::kPiezasEntrevigado] = piezasDeEntrevigado;
  l[E::kTieneAislamiento] = tieneAislamiento;
  l[E::kAislamiento] = listaAislamiento();
  return Valor::lista(std::move(l));
}

ParTermico SueloExteriorEstimada::calculoPropiedadesTermicas() {
  // Heat leaves a floor over the outside air downwards, hence the descending flow; the direction
  // matters because surface resistances differ between upward and downward flow.
  return exteriorEstimado(getDatosCerramientoParaCalculoPropiedadesTermicasTesk(), "HorizontalFlujoDescendente");
}

std::shared_ptr<Cerramiento> SueloExteriorEstimada::convertirACerramientoConocido() {
  return sustituirPor(SueloExteriorConocida::crear());
}

// --- Floors on the ground --------------------------------------------------------------------------

const Clase& SueloTerreno::clase() {
  // Descriptor of a mixin: it has no parents and no constructible type, and it reaches the default
  // and estimated floors through their parent lists. Depth is required for validation, yet the
  // calculations also accept a floor without one, since esSomero counts it as shallow.
  static const Clase c("SueloTerreno", {}, [](Clase& c) {
    // m below ground
    c.campo("profundidad", &SueloTerreno::profundidad,
           FloatField().min(0.0).max(comun::limites::kLongitud).required().verbose_name("Profundidad"));
  });
  return c;
}

const Clase& SueloTerrenoConocido::clase() {
  static const Clase c(Clase::Tipo<SueloTerrenoConocido>{}, "SueloTerrenoConocido", {&CerramientoConocido::clase()},
                       [](Clase& c) {
    c.atributo("perimetro", &SueloTerrenoConocido::perimetro);
    declararOrientacion(c);
  });
  return c;
}

std::shared_ptr<SueloTerrenoConocido> SueloTerrenoConocido::crear(const OpcionesCerramiento& o) {
  auto e = envolvente::conSuTipo(construir<SueloTerrenoConocido>(o));
  // The starting mass is the same 750 that SueloTerrenoEstimado returns from its calculation. A
  // perimeter of zero stands for "not given": the export replaces it with the length, and the
  // conversions from the other ground floors overwrite it.
  e->masaM2Conocida = 750.0;
  e->perimetro = 0.0;
  return e;
}

const Clase& SueloTerrenoDefecto::clase() {
  static const Clase c(Clase::Tipo<SueloTerrenoDefecto>{}, "SueloTerrenoDefecto",
                       {&SueloTerreno::clase(), &CerramientoDefecto::clase()}, declararOrientacion);
  return c;
}

std::shared_ptr<SueloTerrenoDefecto> SueloTerrenoDefecto::crear(const OpcionesCerramiento& o) {
  return envolvente::conSuTipo(construir<SueloTerrenoDefecto>(o));
}

Valor SueloTerrenoDefecto::getDatosCerramientoParaCalculoPropiedadesTermicasTesk() const {
  Valor datos = CerramientoDefecto::getDatosCerramientoParaCalculoPropiedadesTermicasTesk();
  // The parent's list is kept except for the depth band, which is a text and not the depth itself.
  // A depth of 0.5 m gives "-0.5" and one of 0.6 m gives "+0.5".
  datos.elementosLista()[tesk::filas::DatosPorDefecto::kBandaProfundidad] = esSomero(profundidad) ? "-0.5" : "+0.5";
  return datos;
}

std::shared_ptr<Cerramiento> SueloTerrenoDefecto::convertirACerramientoConocido() {
  const auto nuevo = SueloTerrenoConocido::crear();
  // The new floor is kept in a variable because the function passed to sustituirPor has to reach
  // members that only SueloTerrenoConocido has, such as the perimeter.
  return sustituirPor(nuevo, [&] {
    const bool conDimensiones = longitud.verdad() && altura.verdad();
    // A default floor has no perimeter of its own, so it is derived. With length 10 and height 6
    // it is 2 × (10 + 6) = 32 m; if either dimension is missing, the floor is taken as a square of
    // the same area, so 100 m² gives 4 × 10 = 40 m.
    nuevo->perimetro = conDimensiones ? 2.0 * (longitud.numero() + altura.numero())
                                      : 4.0 * std::sqrt(superficie.numero());
    convertirACerramientoConocidoDatosConcretos(nuevo);
  });
}

const Clase& SueloTerrenoEstimado::clase() {
  static const Clase c(Clase::Tipo<SueloTerrenoEstimado>{}, "SueloTerrenoEstimado",
                       {&SueloTerreno::clase(), &Cerramiento::clase()}, [](Clase& c) {
    using S = SueloTerrenoEstimado;
    // Only the insulation flag and the perimeter are required. The remaining fields matter only in
    // some combinations of insulation, depth and resistance mode, so requiring them would reject
    // floors that never use them.
    c.campo("tieneAislamiento", &S::tieneAislamiento,
            BooleanField().required().default_(false).verbose_name("Indique si tiene aislamiento la solera."))
        // m: at most every storey's perimeter
        .campo("perimetro", &S::perimetro,
               FloatField()
                   .min(0.0)
                   .max(comun::limites::kLongitudPuente)
                   .required()
                   .verbose_name("Perímetro de la solera en contacto con el exterior"))
        .campo("tipoInstalacionAislamiento", &S::tipoInstalacionAislamiento,
               ChoiceField()
                   .required(false)
                   .choices({"Continuo", "Perimetral"})
                   .verbose_name("Tipo de instalación del aislamiento: continuo o perimetral"))
        .campo("modoDefinirResistencia", &S::modoDefinirResistencia,
               ChoiceField()
                   .required(false)
                   .choices({"Conocida", "No conocida"})
                   .verbose_name("La resistencia del aislamiento es conocida o no conocida."))
        .campo("espesorAislamiento", &S::espesorAislamiento,
               FloatField().required(false).min(0.0).max(1.0).verbose_name("Espesor del valor de aislamiento [m]."))
        .campo("resistenciaAislamiento", &S::resistenciaAislamiento,
               FloatField()
                   .required(false)
                   .min(0.0)
                   .max(comun::limites::kResistencia)
                   .verbose_name("Resistencia del aislamiento [m²K/W]."))
        .campo("definidoPorEspesorAislamiento", &S::definidoPorEspesorAislamiento,
               BooleanField().required(false).default_(false).verbose_name("La resistencia está definida por espesor."))
        .campo("resistenciaForjado", &S::resistenciaForjado,
               FloatField()
                   .required(false)
                   .min(0.0)
                   .max(comun::limites::kResistencia)
                   .verbose_name("Resistencia del forjado [m²K/W]."));
    declararOrientacion(c);
    envolvente::declararValoresConocidos(c);
  });
  return c;
}

std::shared_ptr<SueloTerrenoEstimado> SueloTerrenoEstimado::crear(const OpcionesCerramiento& o) {
  return envolvente::conSuTipo(construir<SueloTerrenoEstimado>(o));
}

ParTermico SueloTerrenoEstimado::calculoPropiedadesTermicas() {
  // Conductivity that turns an insulation thickness into a resistance, W/mK.
  constexpr double conductividadAislamiento = 0.046;
  // B is the area divided by half the perimeter: 100 m² with a perimeter of 40 m gives 100 / 20 =
  // 5. A zero perimeter would divide by zero, so B is then fixed at 100.
  const double divisor = 0.5 * modelosBase::numeroDeCampo(*this, "perimetro", perimetro);
  const double B = divisor == 0.0 ? 100.0 : superficie.numero() / divisor;
  const bool noConocida = modoDefinirResistencia == Valor("No conocida");
  auto& host = modulosEnvolvente();
  Valor U;
  if (esSomero(profundidad)) {
    // Without insulation both the width D and the resistance Ra stay at zero. With it, D is 1.5
    // for "Continuo" and 0.5 for any other value, including an installation type that was left
    // unset.
    Valor D = 0.0, Ra = 0;
    if (si(tieneAislamiento)) {
      D = tipoInstalacionAislamiento == Valor("Continuo") ? 1.5 : 0.5;
      // The order of the tests matters: "No conocida" wins and gives 0.5 even if a thickness is
      // present. Next comes the thickness, where 0.092 m gives 0.092 / 0.046 = 2 m²K/W, and last
      // the resistance as entered.
      Ra = noConocida                               ? Valor(0.5)
           : si(definidoPorEspesorAislamiento) ? Valor(espesorAislamiento.numero() / conductividadAislamiento)
                                                : resistenciaAislamiento;
    }
    U = host.sueloTerrenoCaso1(D, Ra, B);
  } else {
    // A deep floor starts from 0.12 even without insulation. A thickness is added to that base, so
    // 0.092 m gives 2 + 0.12 = 2.12, whereas resistenciaForjado and the 0.5 of "No conocida"
    // replace it and must not have 0.12 added.
    Valor Rf = 0.12;
    if (si(tieneAislamiento))
      Rf = noConocida                               ? Valor(0.5)
           : si(definidoPorEspesorAislamiento) ? Valor(espesorAislamiento.numero() / conductividadAislamiento + 0.12)
                                                : resistenciaForjado;
    U = host.sueloTerrenoCaso2(profundidad, Rf, B);
  }
  // The mass is fixed, independent of insulation, depth and area; only U comes from the host's
  // formulas.
  return {U, 750};
}

std::shared_ptr<Cerramiento> SueloTerrenoEstimado::convertirACerramientoConocido() {
  const auto nuevo = SueloTerrenoConocido::crear();
  return sustituirPor(nuevo, [&] {
    convertirACerramientoConocidoDatosConcretos(nuevo);
    // The perimeter is an entered field here, so it is copied as it stands, not derived from the
    // dimensions as the default floor does.
    nuevo->perimetro = perimetro;
  });
}

// --- Host exchange ---------------------------------------------------------------------------------

namespace {

using intercambio::datosConcretos;
using intercambio::oVacio;
using intercambio::posicion;
using intercambio::posicionNumero;
using intercambio::textoOVacio;
using tesk::filas::DatosSueloConocido;
using tesk::filas::DatosSueloEstimado;
using tesk::filas::DatosTerreno;
using Fila = tesk::filas::Cerramiento;


// The 17-item ground-floor array with the depth flag and text and the concrete-data list given.
Valor arraySueloTerreno(Cerramiento& e, bool aRasante, const Valor& profundidad, const Valor& datos) {
  // U goes out rounded to two decimals, so 0.456 is written as 0.46. The text of the element's
  // type fills both the type and the orientation positions below, as floors have no compass
  // orientation.
  const Valor u = comun::formato::redondear(e.numeroU(), 2);
  const Valor masa = e.masaM2();
  // A floor on the ground keeps, where other elements keep their concrete data, whether it lies at ground
  // level; its depth and ground data follow.
  return Fila{.nombre = e.nombre,
              .tipo = intercambio::cp1252(e.tipo, comun::_N("El tipo")),
              .superficie = intercambio::dosDecimales(e.superficie, comun::_N("La superficie")),
              .U = u,
              .masa = masa,
              .orientacion = intercambio::cp1252(e.tipo, comun::_N("El tipo")),
              .composicion = Valor::bytes(""),
              .patronSombras = e.nombrePatron(),
              .modo = e.modoDefinicionU,
              .datosConcretos = Valor(aRasante),
              .propios = {profundidad, datos},
              .longitud = textoOVacio(e.longitud),
              .altura = textoOVacio(e.altura),
              .multiplicador = textoOVacio(e.multiplicador),
              .zona = Valor(e.nombreZona()),
              .enContactoCon = intercambio::cp1252(e.enContactoCon, comun::_N("El contacto"))}
      .lista();
}

Valor exportarSueloTerreno(Cerramiento& e, const SueloTerreno& s) {
  // A shallow depth is not written as a number: 0.3 m goes out as a true flag with an empty text,
  // and the import turns that flag back into 0.0. A depth of 2 m goes out with a false flag and
  // its own text.
  const bool aRasante = esSomero(s.profundidad);
  return arraySueloTerreno(e, aRasante, aRasante ? Valor("") : textoOVacio(s.profundidad),
                           e.getDatosConcretosParaExportarAAplicacionTesk());
}

// The import of the default and estimated floors on the ground; no shadow pattern is read.
void importarSueloTerreno(Cerramiento& e, SueloTerreno& s, const Valor& datos) {
  // The data are stored on the element only if the argument really carries them; otherwise the
  // array stored earlier is read again.
  if (intercambio::esArgumentoDatos(datos)) e.datosOriginalTesk = datos;
  const Valor D = e.datosOriginalTesk;
  // The project is needed at the end to look up the zone by name, so its absence is reported
  // before the name, depth or dimensions are touched.
  if (!e.proyecto)
    throw comun::ErrorComplemento(comun::traducidoCon("{}: no pertenece a ningún proyecto", {nombreMostrado(e)}));
  e.nombre = intercambio::unicode(intercambio::delArray(D, Fila::kNombre), comun::_N("El nombre"));
  const Valor area = intercambio::delArray(D, Fila::kSuperficie);
  // The depth is set before importarDeTeskDatosConcretos on purpose: the estimated floor uses it
  // there to decide which field receives the resistance. At ground level the depth position is not
  // read at all, since the export leaves it empty.
  s.profundidad = intercambio::delArray(D, Fila::kARasante) == Valor(true)
                      ? 0.0
                      : intercambio::numero(intercambio::delArray(D, Fila::kProfundidad), comun::_N("La profundidad (elemento 10)"));
  e.importarDeTeskDatosConcretos(D);
  e.importarDimensiones(intercambio::delArray(D, Fila::kLongitud), intercambio::delArray(D, Fila::kAltura),
                        intercambio::delArray(D, Fila::kMultiplicador), area);
  e.zona = zonaDe(proyectoDe(e.proyecto), intercambio::unicode(intercambio::delArray(D, Fila::kZona), comun::_N("La zona")));
}

}  // namespace

Valor SueloExteriorDefecto::exportarAAplicacionTesk() {
  // The parent builds the whole array and only then is the orientation adapted to the element's
  // type. The known and estimated floors over the air follow the same pattern.
  return envolvente::conOrientacionDelTipo(CerramientoDefecto::exportarAAplicacionTesk(), *this);
}

void SueloExteriorConocida::importarDeTeskDatosConcretos(const Valor& D) {
  leerValoresConocidos(D, DatosSueloConocido::kForma);
}

Valor SueloExteriorConocida::getDatosConcretosParaExportarAAplicacionTesk() {
  constexpr auto forma = DatosSueloConocido::kForma;
  comun::Lista l(forma.kPosiciones);
  // The two flags are opposites, so exactly one of them is true: defined by values or defined by
  // layers. U and the mass are written in both cases, with the element's name passed along to
  // label each value.
  l[forma.porValores] = Valor(!si(definidoPorCapas));
  l[DatosSueloConocido::kPorCapas] = Valor(si(definidoPorCapas));
  l[forma.kU] = intercambio::dosDecimales(U(), nombreMostrado(*this) + ", U");
  l[forma.kMasa] = intercambio::dosDecimales(masaM2(), nombreMostrado(*this) + ", " + comun::traducido("masa por m²"));
  return Valor::lista(std::move(l));
}

Valor SueloExteriorConocida::exportarAAplicacionTesk() {
  return envolvente::conOrientacionDelTipo(CerramientoConocido::exportarAAplicacionTesk(), *this);
}

void SueloExteriorEstimada::importarDeTeskDatosConcretos(const Valor& D) {
  // The list's positions follow DatosSueloEstimado, the same layout the export below writes; the
  // insulation part is left to the parent's reader, which receives its own sub-layout.
  const Valor& L = datosConcretos(D);
  tipoForjado = posicion(L, DatosSueloEstimado::kTipoForjado);
  piezasDeEntrevigado = posicion(L, DatosSueloEstimado::kPiezasEntrevigado);
  leerAislamiento(L, DatosSueloEstimado::kAislamiento);
}

Valor SueloExteriorEstimada::getDatosConcretosParaExportarAAplicacionTesk() {
  using F = DatosSueloEstimado;
  constexpr auto a = F::kAislamiento;
  comun::Lista l(F::kPosiciones);
  l[F::kTipoForjado] = tipoForjado;
  l[F::kPiezasEntrevigado] = piezasDeEntrevigado;
  // An insulation flag that was never set is written as false, so the host receives a definite
  // answer. The resistance flag that follows is the negation of definidoPorTipoAislamiento and is
  // not stored separately.
  l[a.tiene] = tieneAislamiento.esNada() ? Valor(false) : tieneAislamiento;
  l[F::kPorResistencia] = Valor(!si(definidoPorTipoAislamiento));
  escribirAislamiento(l, a);
  return Valor::lista(std::move(l));
}

Valor SueloExteriorEstimada::exportarAAplicacionTesk() {
  return envolvente::conOrientacionDelTipo(CerramientoEstimado::exportarAAplicacionTesk(), *this);
}

// The object is passed twice because the shared import needs two separate bases: the element with
// its name and dimensions, and the mixin with the depth.
void SueloTerrenoDefecto::importarDeTesk(const Valor& datos) { importarSueloTerreno(*this, *this, datos); }

Valor SueloTerrenoDefecto::exportarAAplicacionTesk() { return exportarSueloTerreno(*this, *this); }

void SueloTerrenoEstimado::importarDeTesk(const Valor& datos) { importarSueloTerreno(*this, *this, datos); }

Valor SueloTerrenoEstimado::exportarAAplicacionTesk() { return exportarSueloTerreno(*this, *this); }

void SueloTerrenoEstimado::importarDeTeskDatosConcretos(const Valor& D) {
  // The ground data have their own position in the array, because the usual place for concrete
  // data holds the ground-level flag in these floors.
  const Valor& L = datosConcretos(D, Fila::kDatosTerreno);
  perimetro = posicionNumero(L, DatosTerreno::kPerimetro);
  tieneAislamiento = posicion(L, DatosTerreno::kTieneAislamiento);
  tipoInstalacionAislamiento = posicion(L, DatosTerreno::kTipoInstalacion);
  modoDefinirResistencia = posicion(L, DatosTerreno::kModoResistencia);
  definidoPorEspesorAislamiento = posicion(L, DatosTerreno::kPorEspesor);
  // Without insulation, or with a resistance that is not "Conocida", the calculation needs neither
  // thickness nor resistance, so the import stops and those fields keep the values they had.
  if (!si(tieneAislamiento) || modoDefinirResistencia != Valor("Conocida")) return;
  // One list position serves two fields: for a depth of 0.5 m the resistance goes to
  // resistenciaAislamiento, for 2 m to resistenciaForjado. This relies on the depth having been
  // read already, and the export makes the same choice.
  if (si(definidoPorEspesorAislamiento)) espesorAislamiento = posicionNumero(L, DatosTerreno::kEspesor);
  else if (esSomero(profundidad)) resistenciaAislamiento = posicionNumero(L, DatosTerreno::kResistencia);
  else resistenciaForjado = posicionNumero(L, DatosTerreno::kResistencia);
}

Valor SueloTerrenoEstimado::getDatosConcretosParaExportarAAplicacionTesk() {
  const bool somero = esSomero(profundidad);
  // The shallow list is shorter because it has no depth position; writing kProfundidad is
  // therefore limited to deep floors, and the condition there must match the one that sets the
  // size.
  comun::Lista l(somero ? DatosTerreno::kPosicionesSomero : DatosTerreno::kPosiciones);
  l[DatosTerreno::kPerimetro] = textoOVacio(perimetro);
  l[DatosTerreno::kTieneAislamiento] = tieneAislamiento;
  l[DatosTerreno::kTipoInstalacion] = tipoInstalacionAislamiento;
  l[DatosTerreno::kModoResistencia] = modoDefinirResistencia;
  l[DatosTerreno::kPorResistencia] = Valor(!si(definidoPorEspesorAislamiento));
  l[DatosTerreno::kResistencia] = textoOVacio(somero ? resistenciaAislamiento : resistenciaForjado);
  l[DatosTerreno::kPorEspesor] = definidoPorEspesorAislamiento;
  l[DatosTerreno::kEspesor] = textoOVacio(espesorAislamiento);
  if (!somero) l[DatosTerreno::kProfundidad] = textoOVacio(profundidad);
  return Valor::lista(std::move(l));
}

void SueloTerrenoConocido::importarDeTeskDatosConcretos(const Valor& D) {
  // An array of 17 items is the layout of the ground floors, whose list describes an estimated
  // floor. The known reader expects another layout, so the array is refused with its mode in the
  // message; other data go on to the parent.
  if (D.esSecuencia() && D.tamano() == 17)
    throw comun::ErrorComplemento(
        comun::traducidoCon("{}: en modo {} llega con los datos de un suelo estimado y no se puede leer como conocido",
                            {nombreMostrado(*this), comun::valorMostrado(intercambio::delArray(D, Fila::kModo))}));
  CerramientoConocido::importarDeTeskDatosConcretos(D);
}

namespace {

// Depth band of a known floor on the ground: nothing at ground level (U above 0.37), else the depth.
const char* bandaProfundidad(double U) {
  // Both limits belong to the deeper band: 0.38 gives null, 0.37 gives "1.0" and 0.33 gives
  // "10.0". Null means ground level, so callers must test the pointer before building a Valor from
  // it.
  if (U > 0.37) return nullptr;
  return U > 0.33 ? "1.0" : "10.0";
}

}  // namespace

Valor SueloTerrenoConocido::getDatosConcretosParaExportarAAplicacionTesk() {
  // This export also changes the element: a perimeter still at zero takes the length and keeps it
  // afterwards.
  if (perimetro == Valor(0)) perimetro = longitud;
  const double u = numeroU();
  const char* banda = bandaProfundidad(u);
  comun::Lista l(banda ? DatosTerreno::kPosiciones : DatosTerreno::kPosicionesSomero);
  l[DatosTerreno::kPerimetro] = textoOVacio(perimetro);
  // A known floor is written in the layout of an estimated one, as if it had continuous insulation
  // of known resistance. That resistance is the inverse of U, so a U of 0.5 is written as 2 m²K/W.
  l[DatosTerreno::kTieneAislamiento] = Valor(true);
  l[DatosTerreno::kTipoInstalacion] = Valor("Continuo");
  l[DatosTerreno::kModoResistencia] = Valor("Conocida");
  l[DatosTerreno::kPorResistencia] = Valor(true);
  l[DatosTerreno::kResistencia] = Valor(comun::formato::textoFlotante(
      envolvente::dividir(1.0, u, nombreMostrado(*this) + ", " + comun::traducido("resistencia térmica"))));
  l[DatosTerreno::kPorEspesor] = Valor(false);
  l[DatosTerreno::kEspesor] = Valor("");
  if (banda) l[DatosTerreno::kProfundidad] = Valor(banda);
  return Valor::lista(std::move(l));
}

Valor SueloTerrenoConocido::exportarAAplicacionTesk() {
  const double u = numeroU();
  // The band is chosen from the unrounded U, here and in the ground data, so the flag, the depth
  // and the list's length agree. A U of 0.374 counts as ground level although the array shows it
  // as 0.37; deciding from the rounded value would give "1.0".
  const char* banda = bandaProfundidad(u);
  return arraySueloTerreno(*this, banda == nullptr, banda ? Valor(banda) : Valor(""),
                           getDatosConcretosParaExportarAAplicacionTesk());
}

}  // namespace interfazTesk
