/*
 * Works out U and mass for ceilings below and floors above an unheated space, and exchanges these
 * elements with the host as positional arrays. Each class describes its fields once, and the kind
 * of space held in tipoEspacioNoHabitable then steers nearly everything: the imposed mass, the
 * table key, and for the estimated floor also the fields that count. Known elements return their
 * stated U, default ones ask a host table, and estimated ones start from the partition's own U and
 * correct it for the space behind. An import must therefore set the kind before a calculation or a
 * validation runs. On export the kind travels in the position other elements use for their
 * orientation.
 */
#include "librerias/interfazTesk_v23441/models/envolvente/particionesHorizontales.h"

#include "comun/formato.h"
#include "comun/limitesFisicos.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/envolvente/auxiliaresEnvolvente.h"
#include "librerias/interfazTesk_v23441/models/envolvente/tiposElemento.h"
#include "librerias/interfazTesk_v23441/models/intercambioTesk.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "modelosBase/comprobacionCampos.h"
#include "tesk/Envolvente/modulosEnvolvente.h"
#include "tesk/filas/cerramiento.h"
#include "tesk/filas/datosConcretos.h"

namespace interfazTesk {

using comun::ErrorComplemento;
using comun::Valor;
using envolvente::si;
using namespace modelosBase;
using tesk::Envolvente::modulosEnvolvente;
using Fila = tesk::filas::Cerramiento;

namespace {

constexpr const char* etiquetaEspacio = "Tipo de espacio no habitable";

// The kind's own declaration of tipoEspacioNoHabitable, and orientacion as a plain attribute.
Clase::Configuracion espacioNoHabitable(std::vector<Valor> opciones, const char* porDefecto) {
  // The list is moved into the returned function, so callers may pass a temporary one. porDefecto
  // is kept as a bare pointer and must outlive the function, which the string literals passed here
  // do. It must also be one of opciones, or a new element would start on a value its own field
  // does not offer.
  return [opciones = std::move(opciones), porDefecto](Clase& c) {
    c.campo("tipoEspacioNoHabitable", &CamposParticionInteriorHorizontal::tipoEspacioNoHabitable,
            ChoiceField().required().choices(opciones).default_(porDefecto).verbose_name(etiquetaEspacio))
        .atributo("orientacion", &Cerramiento::orientacion);
  };
}

// These texts are both the choices offered and the keys the calculations compare with. A text
// changed here alone would stop matching: a known ceiling would then impose no mass, and a default
// one would use the "HorizontalSuperiorOtro" table.
const std::vector<Valor> espaciosSuperiores{"Otro", "Espacio bajo cubierta inclinada"};
// Same double use as the ceilings' texts, but here a text that matches no branch makes the default
// and estimated floors throw.
const std::vector<Valor> espaciosInferiores{"Cámara Sanitaria", "Garaje/espacio enterrado", "Local en superficie"};

bool esEspacio(const Valor& v, const char* texto) { return v == Valor(texto); }

}  // namespace

// A common ancestor without fields or a C++ type of its own. The kind of space is declared by each
// concrete class instead, because the choices and the default differ between them.
const Clase& claseParticionInteriorHorizontal() {
  static const Clase c("ParticionInteriorHorizontal", {}, nullptr);
  return c;
}

// --- Ceilings under an unheated space --------------------------------------------------------------

const Clase& ParticionHorizontalSuperiorConocida::clase() {
  // Built on the first call and then shared. Its arguments call the parents' functions, so their
  // descriptions exist before this one refers to them.
  static const Clase c(Clase::Tipo<ParticionHorizontalSuperiorConocida>{}, "ParticionHorizontalSuperiorConocida",
                       {&claseParticionInteriorHorizontal(), &ParticionInteriorConocida::clase()},
                       espacioNoHabitable(espaciosSuperiores, "Otro"));
  return c;
}

std::shared_ptr<ParticionHorizontalSuperiorConocida> ParticionHorizontalSuperiorConocida::crear(
    const OpcionesCerramiento& o) {
  return envolvente::conSuTipo(construir<ParticionHorizontalSuperiorConocida>(o));
}

// U is stated by the user, so only the mass depends on the kind and the regulation. For example,
// "Otro" gives 220 in a project under an earlier regulation and 500 otherwise.
ParTermico ParticionHorizontalSuperiorConocida::calculoPropiedadesTermicas() {
  if (esEspacio(tipoEspacioNoHabitable, "Espacio bajo cubierta inclinada"))
    return conMasaImpuesta(envolvente::esNormativaAnterior(envolvente::proyectoDe(*this)) ? 120.0 : 400.0);
  if (esEspacio(tipoEspacioNoHabitable, "Otro"))
    return conMasaImpuesta(envolvente::esNormativaAnterior(envolvente::proyectoDe(*this)) ? 220.0 : 500.0);
  // An unrecognised kind imposes nothing: the mass already held stays and the stated U is still
  // returned, with no error.
  return conMasaImpuesta(Valor());
}

const Clase& ParticionHorizontalSuperiorDefecto::clase() {
  static const Clase c(Clase::Tipo<ParticionHorizontalSuperiorDefecto>{}, "ParticionHorizontalSuperiorDefecto",
                       {&claseParticionInteriorHorizontal(), &CerramientoDefecto::clase()},
                       espacioNoHabitable(espaciosSuperiores, "Otro"));
  return c;
}

std::shared_ptr<ParticionHorizontalSuperiorDefecto> ParticionHorizontalSuperiorDefecto::crear(
    const OpcionesCerramiento& o) {
  return envolvente::conSuTipo(construir<ParticionHorizontalSuperiorDefecto>(o));
}

// Under a sloping roof the table is always asked in "Por defecto" mode. Every other value of the
// kind, not just "Otro", falls through to the second table, which gets the element's own mode.
ParTermico ParticionHorizontalSuperiorDefecto::calculoPropiedadesTermicas() {
  const Valor datos = getDatosCerramientoParaCalculoPropiedadesTermicasTesk();
  if (esEspacio(tipoEspacioNoHabitable, "Espacio bajo cubierta inclinada"))
    return envolvente::pasoTabla("HorizontalSuperiorBajoCubierta", datos, "Por defecto");
  return envolvente::pasoTabla("HorizontalSuperiorOtro", datos, modoDefinicionU);
}

std::shared_ptr<Cerramiento> ParticionHorizontalSuperiorDefecto::convertirACerramientoConocido() {
  // The known ceiling is created with default options, so whatever it takes over from this element
  // has to come through sustituirPor.
  return sustituirPor(ParticionHorizontalSuperiorConocida::crear());
}

const Clase& ParticionHorizontalSuperiorEstimada::clase() {
  // A new ceiling starts on its one choice: its calculation assumes an inclined roof above.
  static const Clase c(Clase::Tipo<ParticionHorizontalSuperiorEstimada>{}, "ParticionHorizontalSuperiorEstimada",
                       {&claseParticionInteriorHorizontal(), &ParticionInteriorEstimada::clase()}, [](Clase& c) {
    // The shared declaration returns a function, which the trailing (c) applies at once to this
    // description.
    espacioNoHabitable({"Espacio bajo cubierta inclinada"}, "Espacio bajo cubierta inclinada")(c);
    c.validador("superficieCerramiento", &ParticionHorizontalSuperiorEstimada::validador_superficieCerramiento);
  });
  return c;
}

std::shared_ptr<ParticionHorizontalSuperiorEstimada> ParticionHorizontalSuperiorEstimada::crear(
    const OpcionesCerramiento& o) {
  return envolvente::conSuTipo(construir<ParticionHorizontalSuperiorEstimada>(o));
}

ParTermico ParticionHorizontalSuperiorEstimada::calculoPropiedadesTermicas() {
  // 120 under an earlier regulation, 400 otherwise. It serves only a partition whose U is stated.
  // The kind is not consulted, because this class offers a single one and the table key below is
  // fixed to it.
  const Valor masa = envolvente::esNormativaAnterior(envolvente::proyectoDe(*this)) ? 120.0 : 400.0;
  return calculoEstimado("HorizontalSuperiorBajoCubierta", masa, "HorizontalSuperior");
}

std::shared_ptr<Cerramiento> ParticionHorizontalSuperiorEstimada::convertirACerramientoConocido() {
  return sustituirPor(ParticionHorizontalSuperiorConocida::crear());
}

// --- Floors over an unheated space -----------------------------------------------------------------

const Clase& ParticionHorizontalInferiorConocida::clase() {
  static const Clase c(Clase::Tipo<ParticionHorizontalInferiorConocida>{}, "ParticionHorizontalInferiorConocida",
                       {&claseParticionInteriorHorizontal(), &ParticionInteriorConocida::clase()},
                       espacioNoHabitable(espaciosInferiores, "Garaje/espacio enterrado"));
  return c;
}

std::shared_ptr<ParticionHorizontalInferiorConocida> ParticionHorizontalInferiorConocida::crear(
    const OpcionesCerramiento& o) {
  return envolvente::conSuTipo(construir<ParticionHorizontalInferiorConocida>(o));
}

// Only the mass is worked out, as for the known ceilings. A garage or a surface-level room gives
// 50 under an earlier regulation and 333 otherwise.
ParTermico ParticionHorizontalInferiorConocida::calculoPropiedadesTermicas() {
  if (esEspacio(tipoEspacioNoHabitable, "Local en superficie") ||
      esEspacio(tipoEspacioNoHabitable, "Garaje/espacio enterrado"))
    return conMasaImpuesta(envolvente::esNormativaAnterior(envolvente::proyectoDe(*this)) ? 50.0 : 333.0);
  // The same mass under every regulation, so the project is not consulted.
  if (esEspacio(tipoEspacioNoHabitable, "Cámara Sanitaria")) return conMasaImpuesta(333.0);
  // With no matching kind the mass already held is kept.
  return conMasaImpuesta(Valor());
}

const Clase& ParticionHorizontalInferiorDefecto::clase() {
  static const Clase c(Clase::Tipo<ParticionHorizontalInferiorDefecto>{}, "ParticionHorizontalInferiorDefecto",
                       {&claseParticionInteriorHorizontal(), &CerramientoDefecto::clase()},
                       espacioNoHabitable(espaciosInferiores, "Garaje/espacio enterrado"));
  return c;
}

std::shared_ptr<ParticionHorizontalInferiorDefecto> ParticionHorizontalInferiorDefecto::crear(
    const OpcionesCerramiento& o) {
  return envolvente::conSuTipo(construir<ParticionHorizontalInferiorDefecto>(o));
}

// Garage and surface-level room share one table and the sanitary chamber has its own. The mode
// passed is the fixed text, not the element's modoDefinicionU.
ParTermico ParticionHorizontalInferiorDefecto::calculoPropiedadesTermicas() {
  if (esEspacio(tipoEspacioNoHabitable, "Local en superficie") ||
      esEspacio(tipoEspacioNoHabitable, "Garaje/espacio enterrado"))
    return envolvente::pasoTabla("HorizontalInferior", getDatosCerramientoParaCalculoPropiedadesTermicasTesk(),
                                 "Por defecto");
  if (esEspacio(tipoEspacioNoHabitable, "Cámara Sanitaria"))
    return envolvente::pasoTabla("CamaraSanitaria", getDatosCerramientoParaCalculoPropiedadesTermicasTesk(),
                                 "Por defecto");
  // A kind without a table has no meaningful U, so the calculation stops with a message that names
  // the field and shows the value.
  throw ErrorComplemento(lineaRechazoCampo(
      *this, "tipoEspacioNoHabitable",
      comun::traducidoCon("{} no es un tipo de espacio no habitable", {comun::valorMostrado(tipoEspacioNoHabitable)})));
}

std::shared_ptr<Cerramiento> ParticionHorizontalInferiorDefecto::convertirACerramientoConocido() {
  return sustituirPor(ParticionHorizontalInferiorConocida::crear());
}

const Clase& ParticionHorizontalInferiorEstimada::clase() {
  // The parent is Cerramiento itself, not the base of the estimated partitions, so the fields
  // shared with those are declared here again, in this class's own order. A field added to that
  // base does not reach this floor by itself.
  static const Clase c(Clase::Tipo<ParticionHorizontalInferiorEstimada>{}, "ParticionHorizontalInferiorEstimada",
                       {&claseParticionInteriorHorizontal(), &Cerramiento::clase()}, [](Clase& c) {
    using P = ParticionHorizontalInferiorEstimada;
    // "Local en superficie" is left out of the choices because the estimated calculation has no
    // branch for it and would throw.
    espacioNoHabitable({"Cámara Sanitaria", "Garaje/espacio enterrado"}, "Garaje/espacio enterrado")(c);
    // m: at most every storey's perimeter
    c.campo("perimetro", &P::perimetro,
           FloatField().min(0.0).max(comun::limites::kLongitudPuente).required(false).verbose_name("Perimetro (m)"))
        .campo("gradoVentilacion", &P::gradoVentilacion,
               envolvente::campoGradoVentilacion().default_("Ligeramente Ventilado"))
        .campo("superficieCerramiento", &P::superficieCerramiento, envolvente::campoSuperficieCerramiento())
        // m³: the largest building's floor by the tallest storey
        .campo("volumenEspacioNoHabitable", &P::volumenEspacioNoHabitable,
               FloatField()
                   .min(0.0)
                   .max(comun::limites::kSuperficie * comun::limites::kAlturaLibre)
                   .required(false)
                   .verbose_name("Volumen del espacio no habitable (m3)"))
        .campo("modoDefinicionUparticion", &P::modoDefinicionUparticion, envolvente::campoModoDefinicionUparticion())
        .campo("UparticionConocidaDefinidaPorTransmitanciaTermica",
               &P::UparticionConocidaDefinidaPorTransmitanciaTermica, envolvente::campoUparticionPorTransmitancia())
        .campo("UParticionConocida", &P::UParticionConocida, envolvente::campoUParticionConocida())
        .campo("sistemaConstructivoParticion", &P::sistemaConstructivoParticion,
               envolvente::campoSistemaConstructivoParticion())
        .validador("superficieCerramiento", &P::validador_superficieCerramiento);
    envolvente::declararValoresConocidos(c);
  });
  return c;
}

std::shared_ptr<ParticionHorizontalInferiorEstimada> ParticionHorizontalInferiorEstimada::crear(
    const OpcionesCerramiento& o) {
  return envolvente::conSuTipo(construir<ParticionHorizontalInferiorEstimada>(o));
}

Valor ParticionHorizontalInferiorEstimada::getDatosCerramientoParaCalculoPropiedadesTermicasTesk() const {
  // The list has kPosiciones items. The sanitary chamber's calculation lengthens the copy it
  // receives to make room for one more value.
  return Valor::lista(envolvente::datosPorDefecto(envolvente::proyectoDe(*this), tesk::filas::DatosPorDefecto::kPosiciones));
}

// The kind picks one of two routes. For a sanitary chamber the host derives U from the floor's
// characteristic length and the partition's resistance. For a garage the partition's U is
// multiplied by a reduction factor from the host. In both the mass is that of the partition alone.
ParTermico ParticionHorizontalInferiorEstimada::calculoPropiedadesTermicas() {
  auto& host = modulosEnvolvente();
  if (esEspacio(tipoEspacioNoHabitable, "Cámara Sanitaria")) {
    // The characteristic length is the area divided by half the perimeter: 100 m² with a perimeter
    // of 40 m gives a divisor of 20 and B = 5.
    const double divisor = 0.5 * modelosBase::numeroDeCampo(*this, "perimetro", perimetro);
    // A perimeter of 0 is accepted by the field, so the division is avoided and B is fixed at 100.
    const double B = divisor == 0.0 ? 100.0 : superficie.numero() / divisor;
    Valor Uparticion, masa;
    if (modoDefinicionUparticion == Valor("Conocida")) {
      // A stated U comes without layers to weigh, so the mass is the fixed 333. A composition
      // supplies both values itself.
      if (si(UparticionConocidaDefinidaPorTransmitanciaTermica)) {
        masa = 333.0;
        Uparticion = UParticionConocida;
      } else {
        const auto s = sistemaConstructivoParticion.get();
        // The composition may be absent, for instance when none was chosen. It has to be checked
        // before U() and masaM2() are called on it.
        if (!s)
          throw ErrorComplemento(comun::traducidoCon("{}: no tiene sistema constructivo", {nombreMostrado(*this)}));
        // This is the composition's own U(), with no position given, whereas the garage route
        // passes "HorizontalInferior" along with its layers.
        Uparticion = s->U();
        masa = s->masaM2();
      }
    } else {
      using F = tesk::filas::DatosPorDefecto;
      Valor datos = getDatosCerramientoParaCalculoPropiedadesTermicasTesk();
      // The list must grow before B is written at its position. The table is then asked in
      // "Estimado" mode, while the default floor asks for the same key in "Por defecto" mode and
      // without B.
      datos.elementosLista().resize(F::kPosicionesAmpliadas);
      datos.elementosLista()[F::kLongitudCaracteristica] = B;
      Uparticion = host.tablasValores("Particion", "CamaraSanitaria", datos, "Estimado").UCerramiento;
      masa = 333.0;
    }
    const double Up = Uparticion.numero();
    // Resistance is the inverse of U: 0.5 gives 2. A U of 0 would divide by zero, so a very large
    // finite resistance takes its place.
    const double R = Up == 0.0 ? 1000000.0 : 1.0 / Up;
    return {host.camaraSanitaria(B, R), masa};
  }
  if (esEspacio(tipoEspacioNoHabitable, "Garaje/espacio enterrado")) {
    // Passed as a function, so the regulation is looked up only if the partition step asks for the
    // mass of a stated U.
    const auto masa = [&] {
      return Valor(envolvente::esNormativaAnterior(envolvente::proyectoDe(*this)) ? 50.0 : 333.0);
    };
    const ParTermico particion = envolvente::pasoParticion(*this, "HorizontalInferior", masa, "HorizontalInferior");
    // Gives 0 or 1 and throws for any other degree of ventilation, so the host call below receives
    // a valid index.
    const int i = envolvente::indiceVentilacion(gradoVentilacion, *this);
    const Valor b = host.particionesInterioresCaso2(superficie, particion.first, superficieCerramiento, i,
                                                    volumenEspacioNoHabitable);
    // The factor b scales the partition's U: with b = 0.7 and U = 1.2 the result is 0.84. The mass
    // passes through unchanged.
    return {b.numero() * particion.first.numero(), particion.second};
  }
  // Reached by any kind other than the two above, including "Local en superficie", which the other
  // floor classes do accept.
  throw ErrorComplemento(lineaRechazoCampo(
      *this, "tipoEspacioNoHabitable",
      comun::traducidoCon("{} no es un tipo de espacio no habitable", {comun::valorMostrado(tipoEspacioNoHabitable)})));
}

std::shared_ptr<Cerramiento> ParticionHorizontalInferiorEstimada::convertirACerramientoConocido() {
  return sustituirPor(ParticionHorizontalInferiorConocida::crear());
}

std::vector<std::string> ParticionHorizontalInferiorEstimada::validador_superficieCerramiento(
    const OpcionesValidacion&) {
  // The sanitary chamber is calculated from the perimeter and never reads the envelope area, so it
  // needs no value there.
  if (esEspacio(tipoEspacioNoHabitable, "Cámara Sanitaria")) return {};
  // The class-wide declaration cannot know each floor's area, so the limits are set on this
  // instance's descriptor, and before the errors are collected. A floor of 80 m² makes 80 the
  // minimum for the envelope area.
  auto descriptor = getInstanciaDescriptor("superficieCerramiento");
  descriptor.setRequired(true);
  // Without a numeric area there is nothing to compare with, and only the requirement to have a
  // value is added.
  if (superficie.esNumero()) descriptor.setMin(superficie.numero());
  return getListaErroresDeDescriptor("superficieCerramiento");
}

// --- Host exchange ---------------------------------------------------------------------------------

Valor arrayParticionHorizontal(Cerramiento& e, const Valor& tipoEspacio) {
  // The host gets U with two decimals, so 1.236 goes out as 1.24. An element read back from its
  // array can differ slightly from the one calculated here.
  const Valor u = comun::formato::redondear(e.numeroU(), 2);
  const Valor masa = e.masaM2();
  // The mode twice: where other elements keep their composition, too.
  return Fila{.nombre = e.nombre,
              .tipo = e.tipo,
              .superficie = intercambio::textoOVacio(e.superficie),
              .U = u,
              .masa = masa,
              .orientacion = tipoEspacio,
              .composicion = e.modoDefinicionU,
              .patronSombras = e.nombrePatron(),
              .modo = e.modoDefinicionU,
              .datosConcretos = e.getDatosConcretosParaExportarAAplicacionTesk(),
              .longitud = Valor(""),
              .altura = Valor(""),
              .multiplicador = Valor(""),
              .zona = Valor(e.nombreZona()),
              .enContactoCon = intercambio::cp1252(e.enContactoCon, comun::_N("El contacto"))}
      .lista();
}

// Ceilings send item 6 empty, where arrayParticionHorizontal repeats the mode. The mode's own
// position is left as it is, so the host still receives it once.
Valor sinModoEnItem6(Valor r) {
  intercambio::poner(r, Fila::kComposicion, Valor(""));
  return r;
}

namespace {

// The kind comes from the position where arrayParticionHorizontal puts it. It is decoded to
// Unicode first, because the comparisons with the accented texts above would otherwise fail.
Valor espacioDelArray(const Valor& D) {
  return intercambio::unicode(intercambio::delArray(D, Fila::kEspacioNoHabitable), comun::_N("El espacio no habitable (elemento 5)"));
}

}  // namespace

Valor ParticionHorizontalSuperiorConocida::exportarAAplicacionTesk() {
  return sinModoEnItem6(ParticionInteriorHorizontal::exportarAAplicacionTesk());
}

Valor ParticionHorizontalSuperiorDefecto::exportarAAplicacionTesk() {
  return sinModoEnItem6(ParticionInteriorHorizontal::exportarAAplicacionTesk());
}

// The argument is ignored: the kind is read from the array the element itself holds, so
// datosOriginalTesk must be set before this call.
void ParticionHorizontalSuperiorDefecto::importarDeTeskDatosConcretos(const Valor&) {
  tipoEspacioNoHabitable = espacioDelArray(datosOriginalTesk);
}

Valor ParticionHorizontalSuperiorEstimada::exportarAAplicacionTesk() {
  return sinModoEnItem6(ParticionInteriorHorizontal::exportarAAplicacionTesk());
}

void ParticionHorizontalSuperiorEstimada::importarDeTeskDatosConcretos(const Valor& D) {
  // The base reads the values common to all estimated partitions but not this class's kind, which
  // has to be taken separately from the element's array.
  ParticionInteriorEstimada::importarDeTeskDatosConcretos(D);
  tipoEspacioNoHabitable = espacioDelArray(datosOriginalTesk);
}

// As with the default ceiling, only the kind is read, and from the held array instead of the
// argument.
void ParticionHorizontalInferiorDefecto::importarDeTeskDatosConcretos(const Valor&) {
  tipoEspacioNoHabitable = espacioDelArray(datosOriginalTesk);
}

void ParticionHorizontalInferiorEstimada::importarDeTeskDatosConcretos(const Valor& D) {
  using intercambio::posicion;
  using intercambio::posicionNumero;
  using tesk::filas::DatosParticionHorizontal;
  // Must come first, because the kind decides which positions of the concrete data are read next.
  tipoEspacioNoHabitable = espacioDelArray(D);
  const Valor& L = intercambio::datosConcretos(D);
  if (esEspacio(tipoEspacioNoHabitable, "Cámara Sanitaria")) {
    // A chamber takes only the perimeter and the other kinds only the envelope area and the
    // volume. The fields of the route not taken keep the values they had.
    perimetro = posicionNumero(L, DatosParticionHorizontal::kPerimetro);
  } else {
    superficieCerramiento = posicionNumero(L, DatosParticionHorizontal::kSuperficieCerramiento);
    volumenEspacioNoHabitable = posicionNumero(L, DatosParticionHorizontal::kVolumenEspacio);
  }
  // Read for every kind, although only the garage route calculates with it. The export writes it
  // back for every kind too.
  gradoVentilacion = posicion(L, DatosParticionHorizontal::kGradoVentilacion);
  modoDefinicionUparticion = posicion(L, DatosParticionHorizontal::kModoU);
  // The positions after the mode describe a known U, so in the other mode reading stops before
  // them.
  if (modoDefinicionUparticion != Valor("Conocida")) return;
  UparticionConocidaDefinidaPorTransmitanciaTermica = posicion(L, DatosParticionHorizontal::kPorTransmitancia);
  // A stated U is read as a number. Otherwise the partition's composition is looked up by name,
  // with the U in the list as the fallback when that name is found nowhere.
  if (si(UparticionConocidaDefinidaPorTransmitanciaTermica))
    UParticionConocida = posicionNumero(L, DatosParticionHorizontal::kU);
  else
    envolvente::leerComposicionParticion(*this, L);
}

Valor ParticionHorizontalInferiorEstimada::getDatosConcretosParaExportarAAplicacionTesk() {
  using intercambio::textoOVacio;
  // Mirrors the import: the kind decides which positions carry values, and the ones that do not
  // apply go out as empty text so that the rest keep their places.
  const bool camara = esEspacio(tipoEspacioNoHabitable, "Cámara Sanitaria");
  using F = tesk::filas::DatosParticionHorizontal;
  // Sized for the fixed positions only. In "Conocida" mode the list becomes longer.
  comun::Lista l(F::kPosicionesSinU);
  l[F::kPerimetro] = camara ? textoOVacio(perimetro) : Valor("");
  l[F::kGradoVentilacion] = gradoVentilacion;
  l[F::kSuperficieCerramiento] = camara ? Valor("") : textoOVacio(superficieCerramiento);
  l[F::kVolumenEspacio] = camara ? Valor("") : textoOVacio(volumenEspacioNoHabitable);
  l[F::kModoU] = modoDefinicionUparticion;
  // Has to come after the fixed positions are filled, since it adds the tail: whether U is stated,
  // U itself, and the composition's name or empty text.
  if (modoDefinicionUparticion == Valor("Conocida")) envolvente::anadirUParticionConocida(*this, l);
  return Valor::lista(std::move(l));
}

}  // namespace interfazTesk
