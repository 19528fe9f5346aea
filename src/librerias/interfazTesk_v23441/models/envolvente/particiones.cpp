/*
 * Calculates the U and mass of party walls and interior partitions, and exchanges them with the
 * host. For an estimated partition the U is a product: a factor that depends on the two areas, the
 * insulated side and the ventilation, times the U of the partition itself, which comes from the
 * tables, from a typed value or from a construction system. The import reads those same choices
 * from the concrete data, and the export writes them back in the same positions. The helpers in
 * the envolvente namespace also serve the horizontal partitions, so a change to them affects both
 * families.
 */
#include "librerias/interfazTesk_v23441/models/envolvente/particiones.h"

#include <cmath>
#include <cstdint>

#include "comun/codificacion.h"
#include "comun/limitesFisicos.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/envolvente/auxiliaresEnvolvente.h"
#include "librerias/interfazTesk_v23441/models/envolvente/particionesHorizontales.h"
#include "librerias/interfazTesk_v23441/models/envolvente/tiposElemento.h"
#include "librerias/interfazTesk_v23441/models/intercambioTesk.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "modelosBase/comprobacionCampos.h"
#include "tesk/Envolvente/modulosEnvolvente.h"
#include "tesk/clasesHost.h"
#include "tesk/filas/cerramiento.h"
#include "tesk/filas/datosConcretos.h"

namespace interfazTesk {

using comun::ErrorComplemento;
using comun::Valor;
using envolvente::declararOrientacion;
using envolvente::si;
using namespace modelosBase;
using tesk::Envolvente::modulosEnvolvente;

namespace envolvente {

// Turns the ventilation grade into the index that particionesInterioresCaso1 takes: 0 for slightly
// ventilated, 1 for ventilated. The field is optional, so a partition without a grade can pass its
// field rules and is stopped here with an error that names the element and the field. The texts
// must match exactly, capitals included.
int indiceVentilacion(const Valor& grado, const Cerramiento& elemento) {
  if (grado == Valor("Ligeramente Ventilado")) return 0;
  if (grado == Valor("Ventilado")) return 1;
  throw ErrorComplemento(
      lineaRechazoCampo(elemento, "gradoVentilacion",
                        comun::traducidoCon("{} no es un grado de ventilación", {comun::valorMostrado(grado)})));
}

// Takes from the table result just the U and the mass, as the pair the calculations return. The
// mode is the caller's choice: pasoParticion passes "Estimado", the default vertical partition its
// own modoDefinicionU.
ParTermico pasoTabla(const Valor& clave, const Valor& datos, const Valor& modo) {
  const auto r = modulosEnvolvente().tablasValores("Particion", clave, datos, modo);
  return {r.UCerramiento, r.densidadCerramiento};
}

// A null system is an accepted argument and ends in an error naming the element. The system's U is
// not returned as it is: particionesInterioresResistencias adapts it to the position of the
// partition, while the mass per m² passes unchanged.
ParTermico pasoSistema(const SistemaConstructivo* sistema, const char* posicion, const Cerramiento& elemento) {
  if (!sistema)
    throw ErrorComplemento(comun::traducidoCon("{}: no tiene sistema constructivo", {nombreMostrado(elemento)}));
  const double Us = sistema->U();
  const double masa = sistema->masaM2();
  return {modulosEnvolvente().particionesInterioresResistencias(Us, posicion), masa};
}

// Optional as a field, yet the estimated calculation needs it: a missing grade comes to light in
// indiceVentilacion.
DefinicionCampo campoGradoVentilacion() {
  return ChoiceField()
      .required(false)
      .choices({"Ligeramente Ventilado", "Ventilado"})
      .verbose_name("Grado ventilación espacio no habitable");
}

// This is the loose form of the rule, optional and from 0 upwards. validador_superficieCerramiento
// tightens it for the kinds that register that validator.
DefinicionCampo campoSuperficieCerramiento() {
  return FloatField()
      .min(0.0)
      .max(comun::limites::kSuperficie)
      .required(false)
      .verbose_name("Superficie de cerramiento (m2)");
}

// The import, the export and pasoParticion compare with these two texts literally, so a change
// here must be made there as well.
DefinicionCampo campoModoDefinicionUparticion() {
  return ChoiceField().required(false).choices({"Conocida", "Por defecto"}).verbose_name("Modo definición Uparticion");
}

// False by default, so a partition with a known U takes it from its construction system until the
// flag is set.
DefinicionCampo campoUparticionPorTransmitancia() {
  return BooleanField().required().default_(false).verbose_name("UparticionDefinidaPorTransmitaciaTermica");
}

DefinicionCampo campoUParticionConocida() {
  return FloatField().min(0.0).max(comun::limites::kTransmitancia).required(false).verbose_name("uParticionConocida");
}

DefinicionCampo campoSistemaConstructivoParticion() {
  return ForeignKey<SistemaConstructivo>().required(false).related_name("particionInteriorVertical");
}

// Finds the partition's own U and mass, trying the sources in order: the tables for "Por defecto",
// then the typed U if its flag is set, then the construction system. A mode other than "Por
// defecto", an empty one included, goes on to the last two. masaConocida is a function so that the
// mass is worked out just in the typed case, the one source that brings no mass.
template <class P>
ParTermico pasoParticion(P& p, const char* clave, const std::function<Valor()>& masaConocida, const char* posicion) {
  if (p.modoDefinicionUparticion == Valor("Por defecto"))
    return pasoTabla(clave, p.getDatosCerramientoParaCalculoPropiedadesTermicasTesk(), "Estimado");
  if (si(p.UparticionConocidaDefinidaPorTransmitanciaTermica)) return {p.UParticionConocida, masaConocida()};
  // The raw pointer is used within this call alone. It is null for a partition without a system,
  // which pasoSistema reports as an error.
  return pasoSistema(p.sistemaConstructivoParticion.get().get(), posicion, p);
}

// Reads the source of a U that the host says comes from a composition. If the composition is
// found, it is linked and the flag stays as the caller set it, so the caller must clear it first.
// If not, the U in the same data takes its place and the flag turns true, so that later
// calculations use the number and not the absent system.
template <class P>
void leerComposicionParticion(P& p, const Valor& L) {
  if (const auto s = composicionDeParticion(p, intercambio::item(L, tesk::filas::DatosParticion::kComposicion, comun::_N("Los datos concretos")))) {
    p.sistemaConstructivoParticion = s;
    return;
  }
  // Comes before the flag because it raises an error when there is no usable U; the flag then
  // keeps its former value.
  p.UParticionConocida = uParticionSinComposicion(p, L);
  p.UparticionConocidaDefinidaPorTransmitanciaTermica = true;
}

// A vertical and a horizontal partition give a known U at the same positions.
using tesk::filas::DatosParticion;
using tesk::filas::DatosParticionHorizontal;
// The templates here use the positions of DatosParticion for both families. If one layout moves
// without the other, the build stops instead of the data going to the wrong position.
static_assert(DatosParticion::kPorTransmitancia == DatosParticionHorizontal::kPorTransmitancia &&
              DatosParticion::kU == DatosParticionHorizontal::kU &&
              DatosParticion::kComposicion == DatosParticionHorizontal::kComposicion &&
              DatosParticion::kPosiciones == DatosParticionHorizontal::kPosiciones);

template <class P>
void anadirUParticionConocida(P& p, comun::Lista& l) {
  // The caller's list arrives with the shorter layout that has no U; the positions for the known U
  // are added behind what it already holds, which must not move.
  l.resize(DatosParticion::kPosiciones);
  l[DatosParticion::kPorTransmitancia] = p.UparticionConocidaDefinidaPorTransmitanciaTermica;
  l[DatosParticion::kU] = intercambio::textoOVacio(p.UParticionConocida);
  if (si(p.UparticionConocidaDefinidaPorTransmitanciaTermica)) {
    // With a typed U there is no composition to name, so the position is left empty and no system
    // is exported.
    l[DatosParticion::kComposicion] = Valor("");
    return;
  }
  const auto s = p.sistemaConstructivoParticion.get();
  if (!s)
    throw ErrorComplemento(comun::traducidoCon("{}: no tiene la composición de la que toma su U", {nombreMostrado(p)}));
  l[DatosParticion::kComposicion] = s->nombre;
  // The data carry just the name of the composition, so the system itself is exported too;
  // otherwise the name could point to something the host does not have.
  s->exportarAAplicacionTesk();
}

// The template bodies are in this source file, so other sources can link only with the versions
// listed here. A new kind of partition needs its own lines.
template ParTermico pasoParticion(ParticionInteriorEstimada&, const char*, const std::function<Valor()>&, const char*);
template ParTermico pasoParticion(ParticionHorizontalInferiorEstimada&, const char*, const std::function<Valor()>&,
                                  const char*);
template void leerComposicionParticion(ParticionInteriorEstimada&, const Valor&);
template void leerComposicionParticion(ParticionHorizontalInferiorEstimada&, const Valor&);
template void anadirUParticionConocida(ParticionInteriorEstimada&, comun::Lista&);
template void anadirUParticionConocida(ParticionHorizontalInferiorEstimada&, comun::Lista&);

}  // namespace envolvente

// --- Party wall ------------------------------------------------------------------------------------

const Clase& Medianera::clase() {
  static const Clase c(Clase::Tipo<Medianera>{}, "Medianera", {&Cerramiento::clase()}, [](Clase& c) {
    // kg/m²: the densest layer as thick as any
    c.campo("masaDelMuro", &Medianera::masaDelMuro,
           FloatField()
               .min(0.0)
               .max(comun::limites::kDensidad * comun::limites::kEspesorMaximo)
               .required()
               .verbose_name("Masa del muro"));
    declararOrientacion(c);
  });
  return c;
}

// The mass is set before iniciar, so the object already has it when iniciar runs. The options
// differ from those of the other enclosures, hence the separate steps in place of construir and
// conSuTipo.
std::shared_ptr<Medianera> Medianera::crear(const OpcionesMedianera& o) {
  auto e = nuevo<Medianera>();
  e->masaDelMuro = o.masaDelMuro;
  e->iniciar({.datosOriginalTesk = o.datosOriginalTesk, .proyecto = o.proyecto, .superficie = o.superficie,
              .nombre = o.nombre});
  envolvente::fijarTipo(*e);
  return e;
}

// A party wall has no heat flow, so its U is 0, and its mass is reduced to two classes: 200 from
// 200 kg/m² upwards, otherwise 50. A mass of 199.9 gives 50, 350 gives 200, and a mass that is not
// a number gives 50.
ParTermico Medianera::calculoPropiedadesTermicas() {
  const bool pesada = masaDelMuro.esNumero() && masaDelMuro.numero() >= 200.0;
  return {0.0, pesada ? 200 : 50};
}

Valor Medianera::U() { return propiedadesTermicas().first; }
Valor Medianera::masaM2() { return propiedadesTermicas().second; }

// --- Known partitions ------------------------------------------------------------------------------

const Clase& ParticionInteriorConocida::clase() {
  static const Clase c(Clase::Tipo<ParticionInteriorConocida>{}, "ParticionInteriorConocida", {&Cerramiento::clase()},
                       [](Clase& c) {
    using P = ParticionInteriorConocida;
    // Just the U and the mass are fields with ranges. The attributes that follow have the names of
    // fields of ParticionInteriorEstimada but carry no rules here, so this descriptor does not
    // check their values.
    c.campo("uConocida", &P::uConocida,
            FloatField().required(false).min(0.0).max(6.0).verbose_name("Transmitancia térmica de la fachada [W/m²K]"))
        .campo("masaM2Conocida", &P::masaM2Conocida,
               FloatField().required(false).min(0.0).max(10000.0).verbose_name("Masa por m2 de fachada [kg/m²]"))
        .atributo("superficieCerramiento", &P::superficieCerramiento)
        .atributo("gradoVentilacion", &P::gradoVentilacion)
        .atributo("tieneAislamiento", &P::tieneAislamiento)
        .atributo("tieneAislamientoLaParticion", &P::tieneAislamientoLaParticion)
        .atributo("tieneAislamientoElCerramiento", &P::tieneAislamientoElCerramiento)
        .atributo("modoDefinicionUparticion", &P::modoDefinicionUparticion)
        .atributo("UparticionConocidaDefinidaPorTransmitanciaTermica",
                  &P::UparticionConocidaDefinidaPorTransmitanciaTermica)
        .atributo("UParticionConocida", &P::UParticionConocida);
    declararOrientacion(c);
  });
  return c;
}

// Leaves the orientation as an empty text. The vertical kind has its own crear, which does not
// pass through here.
std::shared_ptr<ParticionInteriorConocida> ParticionInteriorConocida::crear(const OpcionesCerramiento& o) {
  auto e = construir<ParticionInteriorConocida>(o);
  e->orientacion = "";
  return e;
}

// Calculating changes the object: a given mass is stored in masaM2Conocida and replaces what was
// there. With 60 imposed, a stored 80 becomes 60 and stays so. An empty value leaves the stored
// mass alone.
ParTermico ParticionInteriorConocida::conMasaImpuesta(const Valor& masa) {
  if (!masa.esNada()) masaM2Conocida = masa;
  return {uConocida, masaM2Conocida};
}

// --- Estimated partitions --------------------------------------------------------------------------

const Clase& ParticionInteriorEstimada::clase() {
  static const Clase c(Clase::Tipo<ParticionInteriorEstimada>{}, "ParticionInteriorEstimada", {&Cerramiento::clase()},
                       [](Clase& c) {
    using P = ParticionInteriorEstimada;
    c.campo("gradoVentilacion", &P::gradoVentilacion, envolvente::campoGradoVentilacion())
        .campo("tieneAislamiento", &P::tieneAislamiento,
               BooleanField().required().default_(false).verbose_name("¿Tiene aislamiento térmico?"))
        .campo("tieneAislamientoElCerramiento", &P::tieneAislamientoElCerramiento,
               BooleanField().required().default_(false).verbose_name("¿Tiene aislamiento térmico el cerramiento?"))
        .campo("tieneAislamientoLaParticion", &P::tieneAislamientoLaParticion,
               BooleanField().required().default_(false).verbose_name("¿Tiene aislamiento térmico la partición?"))
        .campo("superficieCerramiento", &P::superficieCerramiento, envolvente::campoSuperficieCerramiento())
        .campo("UparticionConocidaDefinidaPorTransmitanciaTermica",
               &P::UparticionConocidaDefinidaPorTransmitanciaTermica, envolvente::campoUparticionPorTransmitancia())
        .campo("modoDefinicionUparticion", &P::modoDefinicionUparticion, envolvente::campoModoDefinicionUparticion())
        .campo("UParticionConocida", &P::UParticionConocida, envolvente::campoUParticionConocida())
        .campo("sistemaConstructivoParticion", &P::sistemaConstructivoParticion,
               envolvente::campoSistemaConstructivoParticion())
        .validador("tieneAislamiento", &P::validador_tieneAislamiento);
    declararOrientacion(c);
    envolvente::declararValoresConocidos(c);
  });
  return c;
}

// Starts from the default-mode data, in their longer layout, and adds whether the partition itself
// is insulated. pasoParticion asks for this list just when the mode is "Por defecto".
Valor ParticionInteriorEstimada::getDatosCerramientoParaCalculoPropiedadesTermicasTesk() const {
  using F = tesk::filas::DatosPorDefecto;
  comun::Lista l = envolvente::datosPorDefecto(envolvente::proyectoDe(*this), F::kPosicionesAmpliadas);
  l[F::kParticionAislada] = tieneAislamientoLaParticion;
  return Valor::lista(std::move(l));
}

// Insulation without a side is a contradiction that calculoEstimado and the export reject with an
// error; here it is told to the user beforehand. With at least one side marked, or no insulation,
// the field's own rules decide.
std::vector<std::string> ParticionInteriorEstimada::validador_tieneAislamiento(const OpcionesValidacion&) {
  if (si(tieneAislamiento) && !si(tieneAislamientoLaParticion) && !si(tieneAislamientoElCerramiento))
    return {"Si tiene aislamiento térmico, indique si está aislada la partición, el cerramiento o ambos."};
  return getListaErroresDeDescriptor("tieneAislamiento");
}

// Makes the field stricter according to the state of the object: it becomes required and cannot be
// less than the partition's own area. With superficie 12 the minimum goes from 0 to 12, so 10 is
// an error. If superficie is not a number, the declared minimum holds. The changes come before the
// check, which receives the field's name alone.
std::vector<std::string> ParticionInteriorEstimada::validador_superficieCerramiento(const OpcionesValidacion&) {
  auto descriptor = getInstanciaDescriptor("superficieCerramiento");
  descriptor.setRequired(true);
  if (superficie.esNumero()) descriptor.setMin(superficie.numero());
  return getListaErroresDeDescriptor("superficieCerramiento");
}

// Multiplies the U of the partition by the factor for the unheated space beside it: a factor of
// 0.8 and a U of 1.5 give 0.8 × 1.5 = 1.2. The mass is that of the partition, untouched. clave
// selects the table and posicion the surface resistances; masaConocida is used only with a typed
// U.
ParTermico ParticionInteriorEstimada::calculoEstimado(const char* clave, const Valor& masaConocida,
                                                      const char* posicion) {
  // The side flags count only under tieneAislamiento: with it off, the case stays "Ninguno" even
  // if they are still set. With it on and no flag set there is no case to choose, and the
  // calculation stops.
  Valor caso = "Ninguno";
  if (si(tieneAislamiento)) {
    const bool particion = si(tieneAislamientoLaParticion), cerramiento = si(tieneAislamientoElCerramiento);
    if (particion && cerramiento) caso = "Ambos";
    else if (particion) caso = "AisladoParticion";
    else if (cerramiento) caso = "AisladoCerramiento";
    else
      throw ErrorComplemento(comun::traducidoCon(
          "{}: tiene aislamiento pero no indica si está aislada la partición, el cerramiento o ambos",
          {nombreMostrado(*this)}));
  }
  const int i = envolvente::indiceVentilacion(gradoVentilacion, *this);
  const Valor b = modulosEnvolvente().particionesInterioresCaso1(superficie, superficieCerramiento, caso, i);
  // pasoParticion expects a function for the mass; here the value is already known, so the
  // function just returns it. It captures by reference, which holds because it is called before
  // this method returns.
  const ParTermico particion = envolvente::pasoParticion(*this, clave, [&] { return masaConocida; }, posicion);
  return {b.numero() * particion.first.numero(), particion.second};
}

// --- Vertical partitions ---------------------------------------------------------------------------

const Clase& ParticionInteriorVerticalConocida::clase() {
  static const Clase c(Clase::Tipo<ParticionInteriorVerticalConocida>{}, "ParticionInteriorVerticalConocida",
                       {&ParticionInteriorConocida::clase()}, [](Clase& c) {
    // A plain attribute, not a field. ParticionInteriorConocida::importarDeTeskDatosConcretos
    // looks at how this name is declared to decide where to store the host's value.
    c.atributo("tipoEspacioNoHabitable", &ParticionInteriorVerticalConocida::tipoEspacioNoHabitable);
  });
  return c;
}

std::shared_ptr<ParticionInteriorVerticalConocida> ParticionInteriorVerticalConocida::crear(
    const OpcionesCerramiento& o) {
  return envolvente::conSuTipo(construir<ParticionInteriorVerticalConocida>(o));
}

// The mass of a known vertical partition is fixed at 60, and each calculation writes it over the
// stored one.
ParTermico ParticionInteriorVerticalConocida::calculoPropiedadesTermicas() { return conMasaImpuesta(60.0); }

const Clase& ParticionInteriorVerticalDefecto::clase() {
  static const Clase c(Clase::Tipo<ParticionInteriorVerticalDefecto>{}, "ParticionInteriorVerticalDefecto",
                       {&CerramientoDefecto::clase()}, declararOrientacion);
  return c;
}

std::shared_ptr<ParticionInteriorVerticalDefecto> ParticionInteriorVerticalDefecto::crear(
    const OpcionesCerramiento& o) {
  return envolvente::conSuTipo(construir<ParticionInteriorVerticalDefecto>(o));
}

ParTermico ParticionInteriorVerticalDefecto::calculoPropiedadesTermicas() {
  return envolvente::pasoTabla("Vertical", getDatosCerramientoParaCalculoPropiedadesTermicasTesk(), modoDefinicionU);
}

// The known partition is created with default options and takes this one's place through
// sustituirPor, not through convertirConHuecos as the exterior façades do.
std::shared_ptr<Cerramiento> ParticionInteriorVerticalDefecto::convertirACerramientoConocido() {
  return sustituirPor(ParticionInteriorVerticalConocida::crear());
}

const Clase& ParticionInteriorVerticalEstimada::clase() {
  static const Clase c(Clase::Tipo<ParticionInteriorVerticalEstimada>{}, "ParticionInteriorVerticalEstimada",
                       {&ParticionInteriorEstimada::clase()}, [](Clase& c) {
    // The stricter area rule is attached here, on the vertical kind; the descriptor of
    // ParticionInteriorEstimada does not register it.
    c.validador("superficieCerramiento", &ParticionInteriorVerticalEstimada::validador_superficieCerramiento)
        .atributo("tipoEspacioNoHabitable", &ParticionInteriorVerticalEstimada::tipoEspacioNoHabitable);
  });
  return c;
}

std::shared_ptr<ParticionInteriorVerticalEstimada> ParticionInteriorVerticalEstimada::crear(
    const OpcionesCerramiento& o) {
  return envolvente::conSuTipo(construir<ParticionInteriorVerticalEstimada>(o));
}

// The two "Vertical" have different uses: the first is the table key, the last the position for
// the surface resistances. The 60 is the mass given to a partition whose U is typed, as there is
// neither table nor system to supply one.
ParTermico ParticionInteriorVerticalEstimada::calculoPropiedadesTermicas() {
  return calculoEstimado("Vertical", 60.0, "Vertical");
}

std::shared_ptr<Cerramiento> ParticionInteriorVerticalEstimada::convertirACerramientoConocido() {
  return sustituirPor(ParticionInteriorVerticalConocida::crear());
}

// --- Host exchange ---------------------------------------------------------------------------------

namespace envolvente {

// Adapts a row already built by the base export: the type is set from the element, and the space,
// composition and multiplier positions are emptied. The multiplier's position goes through
// Fila::indice with the length of the row, so do not use that constant directly.
Valor comoParticionVertical(Valor r, const Cerramiento& e) {
  using Fila = tesk::filas::Cerramiento;
  intercambio::poner(r, Fila::kTipo, e.tipo);
  intercambio::poner(r, Fila::kEspacioNoHabitable, Valor(""));
  intercambio::poner(r, Fila::kComposicion, Valor(""));
  intercambio::poner(r, Fila::indice(Fila::kMultiplicador, Fila::kPosiciones), Valor(""));
  return r;
}

// Searches the project first and the host's list afterwards, so a composition already in the
// project is not imported again. In the host's list the first one with the name wins and is
// imported into the project. Returns null if neither has it, which leaves the caller to use a
// typed U. An element outside a project is an error, as there is nowhere to search.
std::shared_ptr<SistemaConstructivo> composicionDeParticion(Cerramiento& e, const Valor& nombreHost) {
  if (!e.proyecto)
    throw ErrorComplemento(comun::traducidoCon("{}: no pertenece a ningún proyecto", {nombreMostrado(e)}));
  Proyecto& p = proyectoDe(e.proyecto);
  const Valor nombre =
      comun::textoDelHost(nombreHost, [&] { return modelosBase::nombreObjeto(e) + ", " + comun::traducido("Composición"); });
  if (const auto s = SistemaConstructivo::delProyecto(p, nombre)) return s;
  const auto& composiciones = teskDe(p)->listadoComposicionesCerramientos.elementos();
  for (std::size_t i = 0; i < composiciones.size(); ++i)
    if (comun::textoDelHost(tesk::atributo(composiciones[i], "nombre"), [&] {
          // Numbered from 1 for the reader: the composition at index 0 is named "Composición 1".
          return comun::traducidoCon("Composición {} del host", {std::to_string(i + 1)}) + ", " + comun::traducido("Nombre");
        }) == nombre)
      return SistemaConstructivo::importarComposicion(p, composiciones[i]);
  return nullptr;
}

// The last resort once the composition has not been found. A U that reads as a number is returned;
// otherwise there is nothing to calculate with, and the error names both the partition and the
// composition sought.
double uParticionSinComposicion(const Cerramiento& e, const Valor& L) {
  const Valor& u = intercambio::item(L, tesk::filas::DatosParticion::kU, comun::_N("Los datos concretos"));
  if (const auto x = valorFlotanteSiLoEs(u, [&] { return nombreMostrado(e) + ", " + comun::traducido("U conocida"); }))
    return *x;
  const Valor& composicion = intercambio::item(L, tesk::filas::DatosParticion::kComposicion, comun::_N("Los datos concretos"));
  throw ErrorComplemento(comun::traducidoCon(
      "{}: la composición {} no está en el proyecto ni en el host, y la partición no tiene U conocida",
      {nombreMostrado(e), comun::valorMostrado(composicion)}));
}

}  // namespace envolvente

void Medianera::importarDeTesk(const Valor& datos) {
  // Given data replace the stored row; without them the row kept from before is read again, so the
  // import can be repeated without an argument.
  if (intercambio::esArgumentoDatos(datos)) datosOriginalTesk = datos;
  const Valor D = datosOriginalTesk;
  proyectoDeImportacion();
  using Fila = tesk::filas::Cerramiento;
  nombre = intercambio::unicode(intercambio::delArray(D, Fila::kNombre), comun::_N("El nombre"));
  const Valor area = intercambio::delArray(D, Fila::kSuperficie);
  // The mass is read from the row itself and not from concrete data, as a party wall has no
  // further definition to import.
  masaDelMuro = intercambio::numero(intercambio::delArray(D, Fila::kMasa), comun::_N("La masa del muro (elemento 4)"));
  importarDimensiones(intercambio::delArray(D, Fila::kLongitud), intercambio::delArray(D, Fila::kAltura),
                      intercambio::delArray(D, Fila::kMultiplicador), area);
  leerZona(D);
}

// The U goes out cut to a whole number, 0 for a party wall, and the mass as text. The mass written
// is the calculated class, 50 or 200, and not masaDelMuro: a wall of 350 goes out as 200 and is
// read back as 200.
Valor Medianera::exportarAAplicacionTesk() {
  const Valor u = static_cast<std::int64_t>(std::trunc(numeroU()));
  return filaHost(u, Valor(masaM2().str()), false);
}

// The U is the one figure taken from the concrete data. The mass is not read, so masaM2Conocida
// keeps its value until a calculation imposes another.
void ParticionInteriorConocida::importarDeTeskDatosConcretos(const Valor& D) {
  uConocida = intercambio::posicionNumero(intercambio::datosConcretos(D), tesk::filas::DatosParticionConocida::kU);
  // A field of the horizontal kinds, a plain attribute of the vertical one; a kind declaring neither
  // keeps it as a free attribute.
  const Valor espacio = intercambio::unicode(intercambio::delArray(D, tesk::filas::Cerramiento::kEspacioNoHabitable), comun::_N("El espacio no habitable"));
  if (tieneAtributoLibre("tipoEspacioNoHabitable") || !tieneAtributo("tipoEspacioNoHabitable"))
    fijarAtributoLibre("tipoEspacioNoHabitable", espacio);
  else
    asignar("tipoEspacioNoHabitable", espacio);
}

Valor ParticionInteriorConocida::getDatosConcretosParaExportarAAplicacionTesk() {
  using F = tesk::filas::DatosParticionConocida;
  comun::Lista l(F::kPosiciones);
  // Writes the U that the object reports, not the field uConocida directly, and with two decimals:
  // 0.456 is exported as 0.46.
  l[F::kU] = intercambio::dosDecimales(U(), nombreMostrado(*this) + ", U");
  return Valor::lista(std::move(l));
}

// The base row is built first and then adapted; the other vertical kinds follow the same two steps
// with their own base.
Valor ParticionInteriorConocida::exportarAAplicacionTesk() {
  return envolvente::comoParticionVertical(Cerramiento::exportarAAplicacionTesk(), *this);
}

Valor ParticionInteriorVerticalDefecto::exportarAAplicacionTesk() {
  return envolvente::comoParticionVertical(CerramientoDefecto::exportarAAplicacionTesk(), *this);
}

Valor ParticionInteriorVerticalEstimada::exportarAAplicacionTesk() {
  return envolvente::comoParticionVertical(ParticionInteriorEstimada::exportarAAplicacionTesk(), *this);
}

namespace {

// The host's texts for the insulated side. Import and export share them, so what one writes the
// other recognises; they must match the host's exactly.
constexpr const char* kElCerramiento = "El cerramiento";
constexpr const char* kLaParticion = "La partición";
constexpr const char* kAmbos = "Ambos";

}  // namespace

// Fills the fields in the order in which they depend on each other: the insulation flag decides
// whether the side is read, and the mode of the U decides whether the positions after it are read.
void ParticionInteriorEstimada::importarDeTeskDatosConcretos(const Valor& D) {
  using intercambio::posicion;
  using tesk::filas::DatosParticion;
  const Valor& L = intercambio::datosConcretos(D);
  gradoVentilacion = posicion(L, DatosParticion::kGradoVentilacion);
  superficieCerramiento = intercambio::posicionNumero(L, DatosParticion::kSuperficieCerramiento);
  tieneAislamiento = posicion(L, DatosParticion::kTieneAislamiento);
  if (si(tieneAislamiento)) {
    // The single text of the host becomes two flags: "Ambos" sets both, the others set one and
    // clear the other. A text that is none of the three leaves the flags as they were.
    const Valor aislado = posicion(L, DatosParticion::kLadoAislado);
    if (aislado == Valor(kElCerramiento)) {
      tieneAislamientoElCerramiento = true;
      tieneAislamientoLaParticion = false;
    } else if (aislado == Valor(kLaParticion)) {
      tieneAislamientoElCerramiento = false;
      tieneAislamientoLaParticion = true;
    } else if (aislado == Valor(kAmbos)) {
      tieneAislamientoElCerramiento = true;
      tieneAislamientoLaParticion = true;
    }
  } else {
    // Clears both flags so that a partition imported again without insulation does not keep the
    // sides from the earlier import.
    tieneAislamientoElCerramiento = false;
    tieneAislamientoLaParticion = false;
  }
  modoDefinicionUparticion = posicion(L, DatosParticion::kModoU);
  // The positions for the U exist just in the "Conocida" mode, as the export adds them for that
  // mode alone; reading on in another mode would go past the end of the list.
  if (modoDefinicionUparticion != Valor("Conocida")) return;
  if (intercambio::esBooleanoVerdadero(intercambio::item(L, DatosParticion::kPorTransmitancia, comun::_N("Los datos concretos")))) {
    UparticionConocidaDefinidaPorTransmitanciaTermica = true;
    UParticionConocida = intercambio::posicionNumero(L, DatosParticion::kU);
    return;
  }
  // Must come before leerComposicionParticion, which turns the flag back to true when the
  // composition is not found and a typed U takes its place.
  UparticionConocidaDefinidaPorTransmitanciaTermica = false;
  envolvente::leerComposicionParticion(*this, L);
}

// Joins the two side flags into the host's single text: cerramiento true and particion false give
// "El cerramiento", both give "Ambos". Without insulation the position still carries "El
// cerramiento", which the import does not look at in that case. Insulation with no side has no
// text to write and is an error.
Valor ParticionInteriorEstimada::getDatosConcretosParaExportarAAplicacionTesk() {
  const char* aislado = kElCerramiento;
  if (si(tieneAislamiento)) {
    const bool cerramiento = si(tieneAislamientoElCerramiento), particion = si(tieneAislamientoLaParticion);
    if (!cerramiento && !particion)
      throw ErrorComplemento(comun::traducidoCon(
          "{}: tiene aislamiento pero no dice si está aislada la partición o el cerramiento", {nombreMostrado(*this)}));
    aislado = cerramiento && particion ? kAmbos : cerramiento ? kElCerramiento : kLaParticion;
  }
  using F = tesk::filas::DatosParticion;
  // Starts with the short layout; the last step lengthens it only for a known U, so the length of
  // the list depends on the mode.
  comun::Lista l(F::kPosicionesSinU);
  l[F::kGradoVentilacion] = gradoVentilacion;
  l[F::kSuperficieCerramiento] = intercambio::textoOVacio(superficieCerramiento);
  l[F::kTieneAislamiento] = tieneAislamiento;
  l[F::kLadoAislado] = Valor(aislado);
  l[F::kModoU] = modoDefinicionUparticion;
  if (modoDefinicionUparticion == Valor("Conocida")) envolvente::anadirUParticionConocida(*this, l);
  return Valor::lista(std::move(l));
}

}  // namespace interfazTesk
