/*
 * Declares the openings of a building's envelope to the model registry, builds them, and computes
 * their thermal and solar figures. Each kind supplies a glazing U, a glazing solar factor and a
 * frame U, from the value tables or from stored fields, and the shared base code turns them into
 * the opening's U and its summer solar factor. The double-window correction is applied when a
 * value is read, so a copy carries either raw values with the flag or corrected values without it.
 * The 2020 checks store a limit and a verdict that nothing else here recomputes, so they must be
 * run again after a change.
 */
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"

#include <numbers>

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/formato.h"
#include "comun/limitesFisicos.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "comun/transmitanciaHueco.h"
#include "comun/transmitanciaVidrio.h"
#include "librerias/interfazTesk_v23441/models/huecos/ControlSolar.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "librerias/interfazTesk_v23441/tablasSoleamiento.h"
#include "modelosBase/comprobacionCampos.h"
#include "tesk/Envolvente/modulosEnvolvente.h"
#include "tesk/Envolvente/tablasValoresHueco.h"

namespace interfazTesk {

using comun::ErrorComplemento;
using comun::Valor;
using namespace modelosBase;

namespace {

// The frame's U through the opening table, the glazing through the envelope's value tables: one
// table. A type the tables lack is an error naming the opening and its types.
double uMarcoTabla(const Hueco& hueco, const Valor& tipoVidrio, const Valor& tipoMarco) {
  return enNombreDe(hueco, [&] {
    return tesk::Envolvente::tablasValores::Hueco{Valor("Hueco"), Valor(), Valor::lista({tipoVidrio, tipoMarco}), Valor()}
        .UMarco();
  });
}

// The whole record is looked up on each call and nothing is cached: Uvidrio takes UCerramiento
// from it and Gvidrio takes FSHueco. A changed glazing or frame type therefore takes effect at the
// next read.
tesk::Envolvente::RegistroValores registroVidrio(const Hueco& hueco, const Valor& tipoVidrio, const Valor& tipoMarco) {
  return enNombreDe(hueco, [&] {
    return tesk::Envolvente::modulosEnvolvente().tablasValores(Valor("Hueco"), Valor(),
                                                              Valor::lista({tipoVidrio, tipoMarco}), Valor());
  });
}

// The texts serve twice, as the choices of both estimated kinds and, once stored in tipoMarco, as
// part of the key handed to the value tables. Rewording one here without the tables makes the
// lookup fail.
const std::vector<Valor> kMarcos{"Metálico sin RPT", "Metálico con RPT", "PVC", "Madera"};

}  // namespace

double numeroDeConstructor(const modelosBase::Model& objeto, const Valor& valor, std::string_view campo) {
  // Stays empty both when the value is no number and when the read throws, so the two cases end in
  // the same refusal at the bottom.
  std::optional<double> x;
  // A number that is not finite is refused below with the others, in the same words.
  try {
    x = valorFlotanteSiLoEs(valor);
  } catch (const ErrorComplemento&) {
  }
  if (x) return *x;
  throw ErrorComplemento(lineaRechazoCampo(objeto, campo, comun::motivoNoNumero(valor)));
}

// --- Declarations --------------------------------------------------------------------------------

const Clase& Hueco::clase() {
  // The static is built once, on the first call, and asks for the parent's class while doing so,
  // which puts Model's declaration ahead of this one. The other clase() functions work the same
  // way.
  static const Clase c(Clase::Tipo<Hueco>{}, "Hueco", {&Model::clase()}, [](Clase& c) {
    using H = Hueco;
    // Hueco opens a registry of its own here; the kinds below add their fields without doing so
    // and share this one. Length, height and area are each optional, and validador_superficie ties
    // them together. The field names are texts that iniciar passes again to asignar, so a rename
    // has to reach both places.
    c.registroPropio()
        .campo("proyecto", &H::proyecto,
               definicionDe(TipoCampo::ForeignKey, &claseProyecto()).required().related_name("huecos"))
        .campo("cerramiento", &H::cerramiento, ForeignKey<Cerramiento>().required().related_name("huecos"))
        .atributo("datosOriginalTesk", &H::datosOriginalTesk)
        .campo("conjunto", &H::conjunto, ForeignKey<ConjuntoMedidaMejora>().required(false).related_name("huecos"))
        .campo("nombre", &H::nombre, CharField().required().verbose_name("Nombre"))
        .campo("superficie", &H::superficie,
               FloatField().required(false).min(0.0).max(comun::limites::kSuperficie).verbose_name("Superficie [m²]"))
        .campo("longitud", &H::longitud,
               FloatField().required(false).min(0.0).max(comun::limites::kLongitud).verbose_name("Longitud"))
        .campo("altura", &H::altura,
               FloatField().required(false).min(0.0).max(comun::limites::kLongitud).verbose_name("Altura [m]"))
        .campo("multiplicador", &H::multiplicador,
               FloatField()
                   .required()
                   .min(0.0)
                   .max(comun::limites::kMultiplicador)
                   .default_(1.0)
                   .verbose_name("Multiplicador"))
        .campo("porcMarco", &H::porcMarco,
               FloatField().required().min(0.0).max(100.0).default_(0.0).verbose_name(
                   "Porcentaje ocupado por el marco[%]"))
        .campo("permeabilidad", &H::permeabilidad,
               FloatField().required().min(0.0).max(comun::limites::kPermeabilidad).default_(27.0).verbose_name(
                   "Valor permeabilidad huecos [m³/h - m²- 100 Pa]"))
        .campo("absortividad", &H::absortividad,
               FloatField().required().min(0.0).max(1.0).default_(0.75).verbose_name("Absortividad solar del marco []"))
        .campo("patronSombra", &H::patronSombra, ForeignKey<PatronSombra>().related_name("huecos"))
        .campo("tieneDobleVentana", &H::tieneDobleVentana,
               BooleanField().required().default_(false).verbose_name("Indique si hay doble ventana."))
        .campo("CTE2020_cumpleHE1_ULimite", &H::CTE2020_cumpleHE1_ULimite,
               BooleanField().verbose_name("Cumple HE1 - Ulímite"))
        .campo("CTE2020_HE1_ULimite", &H::CTE2020_HE1_ULimite,
               FloatField().min(0.0).max(comun::limites::kTransmitancia).verbose_name("U límite"))
        .campo("CTE2020_HE1_modificado", &H::CTE2020_HE1_modificado,
               BooleanField().default_(true).verbose_name(
                   "¿El hueco ha sido modificado en la comprobación de la transmitancia?"))
        .campo("CTE2020_HE1_modificadoPermeabilidad", &H::CTE2020_HE1_modificadoPermeabilidad,
               BooleanField().default_(true).verbose_name(
                   "¿El hueco ha sido modificado en la comprobación de la permeabilidad?"))
        .campo("CTE2020_cumpleHE1_permeabilidadAire", &H::CTE2020_cumpleHE1_permeabilidadAire,
               BooleanField().verbose_name("Cumple permeabilidad aire"))
        .campo("CTE2020_HE1_permeabilidadAireLimite", &H::CTE2020_HE1_permeabilidadAireLimite,
               FloatField().min(0.0).max(comun::limites::kPermeabilidad).verbose_name("Permeabilidad aire límite>    Q1"))
        .campo("CTE2020_cumpleHE1_relacionCambioAire", &H::CTE2020_cumpleHE1_relacionCambioAire,
               BooleanField().verbose_name("Cumple relacion al cambio de aire"))
        .campo("umbralActivacionProteccionSolar", &H::umbralActivacionProteccionSolar,
               ChoiceField().choices({Valor(), 200.0, 300.0, 500.0}).verbose_name(
                   "Umbral de radiación incidente sobre el hueco para que se bajen las persinas (W/m²)"))
        .campo("colorPersiana", &H::colorPersiana,
               ChoiceField()
                   .default_("blanco")
                   .choices({"blanco", "pastel", "oscuro", "negro"})
                   .verbose_name("Color de la persiana del hueco"))
        .atributo("tipo", &H::tipoFijado)
        .validador("superficie", &H::validador_superficie)
        .fijarDuplicarDescendientes(false);
  });
  return c;
}

const Clase& PuertaEstimada::clase() {
  // The parent declared here is Hueco, not the C++ base HuecoEstimadoBase, which has no
  // declaration of its own and only shares code between the two estimated kinds.
  static const Clase c(Clase::Tipo<PuertaEstimada>{}, "PuertaEstimada", {&Hueco::clase()}, [](Clase& c) {
    c.campo("tipoMarco", &PuertaEstimada::tipoMarco,
            ChoiceField().required().choices(kMarcos).verbose_name("Tipo de marco"));
  });
  return c;
}

const Clase& HuecoEstimado::clase() {
  static const Clase c(Clase::Tipo<HuecoEstimado>{}, "HuecoEstimado", {&Hueco::clase()}, [](Clase& c) {
    c.campo("tipoVidrio", &HuecoEstimado::tipoVidrio,
            ChoiceField().required().choices({"Simple", "Doble", "Doble bajo emisivo"}).verbose_name("Tipo de vidrio"))
        .campo("tipoMarco", &HuecoEstimado::tipoMarco,
               ChoiceField().required().choices(kMarcos).verbose_name("Tipo de marco"));
  });
  return c;
}

const Clase& HuecoConocido::clase() {
  // Only the frame U has a default, 5.7; glazing U and solar factor are required and have none.
  // tipoMarco is a plain attribute, so no list of choices applies to it, unlike in the estimated
  // kinds.
  static const Clase c(Clase::Tipo<HuecoConocido>{}, "HuecoConocido", {&Hueco::clase()}, [](Clase& c) {
    using H = HuecoConocido;
    // The widest bounds of the kinds; the opening's own, by its frame share, in numerosFueraDeSuTipo.
    c.campo("UvidrioConocido", &H::UvidrioConocido,
            FloatField().required().min(comun::limites::kVidrioHuecoOpaco.minimo).max(comun::limites::kVidrioHuecoOpaco.maximo).verbose_name(
                "Transmitancia térmica del vidrio [W/m²K]"))
        .campo("GvidrioConocido", &H::GvidrioConocido,
               FloatField().required().min(0.0).max(1.0).verbose_name("Factor solar del vidrio"))
        .campo("UmarcoConocido", &H::UmarcoConocido,
               FloatField().required().min(0.0).max(comun::limites::kTransmitancia).default_(5.7).verbose_name(
                   "Transmitancia térmica del marco [W/m²K]"))
        .atributo("tipoMarco", &H::tipoMarco);
  });
  return c;
}

// --- Construction --------------------------------------------------------------------------------

std::shared_ptr<Hueco> Hueco::crear(const OpcionesHueco& opciones) { return construir<Hueco>(opciones); }

// Runs from construir once the object is complete, so the virtual call reaches the kind's own
// version, which calls this one first. If anything here throws, construir deletes the opening and
// passes the error on.
void Hueco::iniciar(const OpcionesHueco& o) {
  if (o.datosOriginalTesk) datosOriginalTesk = *o.datosOriginalTesk;
  if (o.proyecto) asignar("proyecto", *o.proyecto);
  if (o.cerramiento) asignar("cerramiento", *o.cerramiento);
  if (o.conjunto) asignar("conjunto", *o.conjunto);
  if (o.nombre) nombre = *o.nombre;
  // Pairs each optional input with the field it fills and the name used if it is refused. The
  // entries hold references to the options and to this object, so the table must not outlive the
  // call.
  const struct {
    const std::optional<Valor>& dado;
    Valor& campo;
    const char* nombre;
  } numeros[] = {{o.superficie, superficie, "superficie"},         {o.longitud, longitud, "longitud"},
                 {o.altura, altura, "altura"},                     {o.multiplicador, multiplicador, "multiplicador"},
                 {o.porcMarco, porcMarco, "porcMarco"},            {o.permeabilidad, permeabilidad, "permeabilidad"},
                 {o.absortividad, absortividad, "absortividad"}};
  for (const auto& n : numeros)
    if (n.dado) n.campo = numeroDeConstructor(*this, *n.dado, n.nombre);
  if (o.patronSombra) asignar("patronSombra", *o.patronSombra);
  if (o.tieneDobleVentana) tieneDobleVentana = *o.tieneDobleVentana;
  // Runs after the numbers are stored because it derives the area from them. A length of 2, a
  // height of 1.5 and the default multiplier of 1 give 3 m², which replaces any area passed in the
  // options.
  importarDimensiones(longitud, altura, multiplicador, superficie);
  // No option exists for this threshold, so a new opening starts with none, which is one of the
  // field's choices.
  umbralActivacionProteccionSolar = Valor();
}

std::shared_ptr<PuertaEstimada> PuertaEstimada::crear(const OpcionesHueco& opciones) {
  return construir<PuertaEstimada>(opciones);
}

void PuertaEstimada::iniciar(const OpcionesHueco& o) {
  // The shared part goes first: it fills the common fields, and the kind then adds its text and
  // its own types.
  Hueco::iniciar(o);
  tipoFijado = "Estimado";
  if (o.tipoMarco) tipoMarco = *o.tipoMarco;
}

std::shared_ptr<HuecoEstimado> HuecoEstimado::crear(const OpcionesHueco& opciones) {
  return construir<HuecoEstimado>(opciones);
}

void HuecoEstimado::iniciar(const OpcionesHueco& o) {
  Hueco::iniciar(o);
  tipoFijado = "Estimado";
  if (o.tipoVidrio) tipoVidrio = *o.tipoVidrio;
  if (o.tipoMarco) tipoMarco = *o.tipoMarco;
}

std::shared_ptr<HuecoConocido> HuecoConocido::crear(const OpcionesHueco& opciones) {
  return construir<HuecoConocido>(opciones);
}

void HuecoConocido::iniciar(const OpcionesHueco& o) {
  Hueco::iniciar(o);
  tipoFijado = "Conocido";
  // The known values go through the same conversion as the base numbers, so a text that spells a
  // number is stored as a float and anything else is refused naming the field.
  if (o.UvidrioConocido) UvidrioConocido = numeroDeConstructor(*this, *o.UvidrioConocido, "UvidrioConocido");
  if (o.GvidrioConocido) GvidrioConocido = numeroDeConstructor(*this, *o.GvidrioConocido, "GvidrioConocido");
  if (o.UmarcoConocido) UmarcoConocido = numeroDeConstructor(*this, *o.UmarcoConocido, "UmarcoConocido");
}

std::string Hueco::tipo() const { return tipoFijado.esTexto() ? tipoFijado.texto() : nombreClase(); }

std::string Hueco::repr() const {
  return comun::soloAscii(nombreClase() + ": " + nombre.str() + " (" + std::to_string(id()) + ")");
}

// The arguments may be the object's own fields, as in iniciar. That works because each value is
// read completely before its field is written, and the area is read only in the branch that has
// not overwritten it.
void Hueco::importarDimensiones(const Valor& longitud_, const Valor& altura_, const Valor& multiplicador_,
                               const Valor& superficie_) {
  const auto leido = [&](const Valor& v, const char* campo) {
    return valorFlotanteSiLoEs(v, [&] { return modelosBase::nombreObjeto(*this) + ", " + campo; });
  };
  if (const auto x = leido(longitud_, "longitud")) longitud = *x;
  if (const auto x = leido(altura_, "altura")) altura = *x;
  if (const auto x = leido(multiplicador_, "multiplicador")) multiplicador = *x;
  // The test looks at the fields, not at the arguments, so a dimension that was not read still
  // counts with its earlier value. With 2.0, 1.5 and 1.0 stored, passing only a height of 3.0
  // gives 6.0. If one of the three is no float, the given area is used, and if that is no number
  // either the stored area stays.
  if (longitud.esFlotante() && altura.esFlotante() && multiplicador.esFlotante()) {
    superficie = modelosBase::numeroParaCampo(*this, "superficie", longitud.numero() * altura.numero() * multiplicador.numero());
  } else if (const auto x = leido(superficie_, "superficie")) {
    superficie = *x;
  }
}

std::vector<std::string> Hueco::validador_superficie(const OpcionesValidacion&) {
  // With all three dimensions present the area follows from them and nothing is reported. When one
  // is missing the area has to stand by itself, so the errors of its own field definition are
  // returned.
  if (longitud.esNada() || altura.esNada() || multiplicador.esNada())
    return getListaErroresDeDescriptor("superficie", true);
  return {};
}

// --- Thermal and solar values --------------------------------------------------------------------

double Hueco::Uvidrio() const { throw ErrorComplemento(nombreClase() + " no tiene Uvidrio"); }
// A plain Hueco can be created, so these three have bodies that throw instead of being pure
// virtual. Uhueco and factorSolarHuecoVerano call them and therefore fail on such an opening too.
double Hueco::Gvidrio() const { throw ErrorComplemento(nombreClase() + " no tiene Gvidrio"); }
double Hueco::Umarco() const { throw ErrorComplemento(nombreClase() + " no tiene Umarco"); }

// Adds 0.18 to the resistance 1/U and inverts back. A U of 5.7 gives 1 / (0.17544 + 0.18), about
// 2.813. Applying it to a value that already includes it would lower the value again, which the
// copying code below has to avoid.
double Hueco::conDobleVentana(double U) const {
  if (!tieneDobleVentana.verdad()) return U;
  // Without this test the floating-point division would give infinity and then a U of 0, with no
  // sign that the input was unusable.
  if (U == 0.0) throw ErrorComplemento("Hueco " + nombre.str() + ": división por cero con doble ventana (U = 0)");
  return 1.0 / (1.0 / U + 0.18);
}

double Hueco::Uhueco() const {
  const double marco = numeroDeCampo(*this, "porcMarco", porcMarco);
  // Read into a variable before the call because C++ leaves the order of argument evaluation open.
  // This way a glazing error is reported ahead of a frame error.
  const double vidrio = Uvidrio();
  return comun::transmitanciaHueco(vidrio, Umarco(), marco);
}

// Answers false for a missing or non-numeric frame share instead of throwing, so it can be asked
// of an incomplete opening.
bool Hueco::esPuertaOpaca() const { return porcMarco.esNumero() && porcMarco.numero() >= 100.0; }

// Glazing and frame each contribute by their share of the area, and the sum is scaled by the
// summer device factor. With a 20 % frame, g 0.75, frame U 5.7, absorptivity 0.75 and no devices:
// 0.8 × 0.75 + 0.2 × 0.04 × 5.7 × 0.75 = 0.6342. A double window acts on both terms, through
// Gvidrio and Umarco.
double Hueco::factorSolarHuecoVerano() const {
  const double corrector = correctorFactorSolarVerano();
  const double marco = numeroDeCampo(*this, "porcMarco", porcMarco);
  const double vidrio = (1 - marco / 100.0) * Gvidrio();
  return corrector * (vidrio + marco / 100.0 * 0.04 * Umarco() * numeroDeCampo(*this, "absortividad", absortividad));
}

double HuecoEstimadoBase::Uvidrio() const {
  // An opening that is all frame has no glazing, so the answer is 0 without a table lookup.
  // Returning before conDobleVentana matters as well, since that function throws on a U of 0.
  if (numeroDeCampo(*this, "porcMarco", porcMarco) >= 100.0) return 0.0;
  return conDobleVentana(numeroDeCampo(*this, "UCerramiento", registroVidrio(*this, tipoVidrioTabla(), tipoMarcoTabla()).UCerramiento));
}

double HuecoEstimadoBase::Gvidrio() const {
  if (numeroDeCampo(*this, "porcMarco", porcMarco) >= 100.0) return 0.0;
  const double g = numeroDeCampo(*this, "FSHueco", registroVidrio(*this, tipoVidrioTabla(), tipoMarcoTabla()).FSHueco);
  // The solar factor is corrected by a plain multiplier, not through the resistance as the U
  // values are: 0.75 becomes 0.615.
  return tieneDobleVentana.verdad() ? g * 0.82 : g;
}

double HuecoEstimadoBase::Umarco() const {
  // There is no shortcut by frame share here, so the table is consulted even when the share is 0
  // and an unknown type fails in that case too.
  return conDobleVentana(uMarcoTabla(*this, tipoVidrioTabla(), tipoMarcoTabla()));
}

// The fields hold the values without the double window; this function and its two siblings return
// them with it. Code that copies a known opening must take the fields, not these results.
double HuecoConocido::Uvidrio() const {
  if (numeroDeCampo(*this, "porcMarco", porcMarco) >= 100.0) return 0.0;
  return conDobleVentana(numeroDeCampo(*this, "UvidrioConocido", UvidrioConocido));
}

double HuecoConocido::Gvidrio() const {
  if (numeroDeCampo(*this, "porcMarco", porcMarco) >= 100.0) return 0.0;
  const double g = numeroDeCampo(*this, "GvidrioConocido", GvidrioConocido);
  return tieneDobleVentana.verdad() ? g * 0.82 : g;
}

// The field's range admits 0, but with a double window that value throws in conDobleVentana.
double HuecoConocido::Umarco() const { return conDobleVentana(numeroDeCampo(*this, "UmarcoConocido", UmarcoConocido)); }

Valor Hueco::orientacion() const {
  // The roof test comes first, so the element's own orientation is not read for a roof. The text
  // returned is also the key used in the July irradiation table and the test that sets façade
  // devices aside on export.
  if (cerramiento->tipo == Valor("Cubierta")) return Valor("Techo");
  return cerramiento->valor("orientacion");
}

double Hueco::anguloOrientacion() const {
  // Degrees measured from south, positive towards the west. "SO" is 45 and comes out as π/4, about
  // 0.785; "Este" comes out as -π/2.
  static const std::pair<const char*, double> kGrados[] = {{"Norte", 180}, {"Sur", 0},  {"Este", -90}, {"Oeste", 90},
                                                           {"SO", 45},     {"SE", -45}, {"NO", 135},   {"NE", -135}};
  const Valor o = orientacion();
  for (const auto& [texto, grados] : kGrados)
    if (o == Valor(texto)) return grados * std::numbers::pi / 180.0;
  // "Techo" and any text outside the table end here, so a result of 0 does not by itself mean that
  // the opening faces south.
  return 0.0;
}

double Hueco::anguloInclinacion() const { return 90.0 * std::numbers::pi / 180.0; }

double Hueco::irradiacionSolarMesJulio() const {
  // Without a project the zone stays empty and the search fails with the message below, instead of
  // a null relation being followed.
  const Valor zona = proyecto ? camposDe(proyectoDe(proyecto)).HE1 : Valor();
  const Valor o = orientacion();
  const Valor* fila = tablasSoleamiento::diccionarioIrradiacionJulio().dicc().buscar(zona);
  // The table is nested, zone first and then orientation. An unknown zone and an unknown
  // orientation both leave a null pointer and share one error, which shows the two keys that were
  // tried.
  const Valor* valor = fila ? fila->dicc().buscar(o) : nullptr;
  if (!valor)
    throw comun::ErrorComplemento(
        comun::traducidoCon("{}: no hay irradiación solar de julio para la zona {} y la orientación {}",
                            {nombreMostrado(*this), comun::valorMostrado(zona), comun::valorMostrado(o)}));
  return valor->numero();
}

// --- Solar-control devices -----------------------------------------------------------------------

namespace {

// The seven kinds in the order every combination visits them.
struct Dispositivos {
  // A snapshot of the devices attached when it is made; a null pointer means there is none of that
  // kind. The shared pointers keep the devices alive while the snapshot exists, even if they are
  // detached or moved in the meantime.
  std::shared_ptr<Voladizo> voladizo;
  std::shared_ptr<Retranqueo> retranqueo;
  std::shared_ptr<LamasHorizontales> lamasHorizontales;
  std::shared_ptr<LamasVerticales> lamasVerticales;
  std::shared_ptr<Toldo> toldo;
  std::shared_ptr<Lucernario> lucernario;
  std::shared_ptr<OtroElementoCorrectorSolar> otro;

  // The texts are the names of the reverse sides on the opening. The last one,
  // "otroElementoControlSolar", differs from the field that holds it.
  explicit Dispositivos(const Hueco& h)
      : voladizo(h.inversoUnico<Voladizo>("voladizo")),
        retranqueo(h.inversoUnico<Retranqueo>("retranqueo")),
        lamasHorizontales(h.inversoUnico<LamasHorizontales>("lamasHorizontales")),
        lamasVerticales(h.inversoUnico<LamasVerticales>("lamasVerticales")),
        toldo(h.inversoUnico<Toldo>("toldo")),
        lucernario(h.inversoUnico<Lucernario>("lucernario")),
        otro(h.inversoUnico<OtroElementoCorrectorSolar>("otroElementoControlSolar")) {}

  std::vector<std::shared_ptr<Model>> lista() const {
    std::vector<std::shared_ptr<Model>> r;
    for (const std::shared_ptr<Model>& d : std::initializer_list<std::shared_ptr<Model>>{
             voladizo, retranqueo, lamasHorizontales, lamasVerticales, toldo, lucernario, otro})
      if (d) r.push_back(d);
    return r;
  }
};

// An absent device counts as 1.0, which leaves a product unchanged. It is a template because each
// device is held by its concrete type, and the generic lambdas below call the method of that type.
template <class T, class F>
double siHay(const std::shared_ptr<T>& d, F valor) {
  return d ? valor(*d) : 1.0;
}

}  // namespace

bool Hueco::tieneElementosProteccionSolar() const { return !Dispositivos(*this).lista().empty(); }

// Differs from tieneElementosProteccionSolar only on roofs: a skylight with nothing but an
// overhang gives true there and false here. It asks for the orientation, so it throws for an
// opening without an element even when there are no devices.
bool Hueco::tieneElementosProteccionSolarParaExportacionAAplicacionTESK() const {
  const Dispositivos d(*this);
  if (orientacion() != Valor("Techo")) return !d.lista().empty();
  return d.toldo || d.lucernario || d.otro;  // façade devices do not count on a roof
}

std::vector<std::shared_ptr<Model>> Hueco::elementosProteccionSolar() const { return Dispositivos(*this).lista(); }

// Multiplies the factors of six kinds, so 0.8 and 0.9 together give 0.72. The seventh, otro, takes
// no part: an opening with only that device gets 1.0.
double Hueco::correctorFactorSolar() const {
  const Dispositivos d(*this);
  if (d.lista().empty()) return 1.0;
  const auto cte = [](const auto& e) { return e.correctorFactorSolar(); };
  double c = siHay(d.voladizo, cte);
  c *= siHay(d.retranqueo, cte);
  c *= siHay(d.lamasHorizontales, cte);
  c *= siHay(d.lamasVerticales, cte);
  c *= siHay(d.toldo, cte);
  c *= siHay(d.lucernario, cte);
  return c;
}

// Also a product, but over a different set: the awning is left out and otro is included.
double Hueco::correctorFactorSolarInvierno() const {
  const Dispositivos d(*this);
  if (d.lista().empty()) return 1.0;
  const auto invierno = [](const auto& e) { return e.correctorFactorSolarInvierno(); };
  double c = siHay(d.voladizo, invierno);
  c *= siHay(d.retranqueo, invierno);
  c *= siHay(d.lamasHorizontales, invierno);
  c *= siHay(d.lamasVerticales, invierno);
  c *= siHay(d.lucernario, invierno);
  // For this kind the winter factor is a stored field and not a method, so the shared lambda
  // cannot read it.
  c *= siHay(d.otro, [](const OtroElementoCorrectorSolar& e) { return e.correctorFactorSolarInvierno.numero(); });
  return c;
}

// Takes the strongest single reduction and does not accumulate them as the other two do: factors
// of 0.8 and 0.6 give 0.6, not 0.48. All seven kinds take part.
double Hueco::correctorFactorSolarVerano() const {
  const Dispositivos d(*this);
  if (d.lista().empty()) return 1.0;
  const auto verano = [](const auto& e) { return e.correctorFactorSolarVerano(); };
  double minimo = siHay(d.voladizo, verano);
  for (const double c : {siHay(d.retranqueo, verano), siHay(d.lamasHorizontales, verano),
                         siHay(d.lamasVerticales, verano), siHay(d.toldo, verano), siHay(d.lucernario, verano),
                         siHay(d.otro, [](const OtroElementoCorrectorSolar& e) {
                           return e.correctorFactorSolarVerano.numero();
                         })})
    if (c < minimo) minimo = c;
  return minimo;
}

void Hueco::delete_(const Clase* claseExclusionAscendente) {
  // The loop runs over its own list of shared pointers, so a device leaving the opening as it is
  // deleted does not disturb the iteration. Devices already handed to another opening are not in
  // the list and survive.
  for (const auto& d : Dispositivos(*this).lista()) d->delete_();
  Model::delete_(claseExclusionAscendente);
}

// --- 2020 building-code checks -------------------------------------------------------------------

namespace {

// Only an opening of a renovation whose flag is false goes unchecked.
bool seComprueba(const Valor& tipo, const Valor& modificado) {
  // The flag matters only for these two renovation types; with any other type it is ignored and
  // the opening is checked.
  if (tipo == Valor("reformaMas25Envolvente") || tipo == Valor("reformaMenos25Envolvente")) return modificado.verdad();
  return true;
}

}  // namespace

std::optional<double> Hueco::limiteU() const {
  // A frame share above 50 % sets the limit by itself, before the project's zone is read: 60 % in
  // zone D gives 5.7, while 30 % there gives 1.8. Exactly 50 still goes to the table.
  if (numeroDeCampo(*this, "porcMarco", porcMarco) > 50.0) return 5.7;
  static const std::pair<const char*, double> kLimites[] = {{"alpha", 3.2}, {"A", 2.7}, {"B", 2.3},
                                                            {"C", 2.1},     {"D", 1.8}, {"E", 1.8}};
  // The letter is optional, and an empty one equals no key, so a project without a winter letter
  // ends with no limit, just like one with an unlisted letter.
  const auto letra = HE1invierno(proyectoDe(proyecto));
  for (const auto& [clave, limite] : kLimites)
    if (letra == clave) return limite;
  return std::nullopt;
}

double Hueco::getCTE2020_HE1_ULimite() const {
  if (const auto limite = limiteU()) return *limite;
  // The letter is read again only to name it in the message; a missing one shows as an empty text
  // between the quotes.
  const std::string letra = HE1invierno(proyectoDe(proyecto)).value_or("");
  throw ErrorComplemento("Sin U límite para la zona de invierno '" + letra + "'");
}

void Hueco::calculoCumple_CTE2020_HE1_Ulimite() {
  // The case rule first: an unchecked opening needs no limit.
  if (!seComprueba(camposDe(proyectoDe(proyecto)).CTE2020_tipoComprobacion, CTE2020_HE1_modificado)) {
    // Both fields are cleared so that no limit or verdict from an earlier run remains on an
    // opening that is now unchecked.
    CTE2020_HE1_ULimite = Valor();
    CTE2020_cumpleHE1_ULimite = Valor();
    return;
  }
  const auto limite = limiteU();
  CTE2020_HE1_ULimite = limite ? Valor(*limite) : Valor();
  // A missing limit gives a verdict of false, not an empty one, and Uhueco is then not computed. A
  // U equal to the limit complies.
  CTE2020_cumpleHE1_ULimite = limite ? Uhueco() <= *limite : false;
}

// Depends on the winter letter alone; the frame share plays no part here, unlike in limiteU. The
// default permeability of 27 just meets the limit in alpha, A and B and exceeds the 9 of C, D and
// E.
std::optional<double> Hueco::getCTE2020_HE1_permeabilidadAireLimite() const {
  const auto letra = HE1invierno(proyectoDe(proyecto));
  for (const char* clave : {"alpha", "A", "B"})
    if (letra == clave) return 27.0;
  for (const char* clave : {"C", "D", "E"})
    if (letra == clave) return 9.0;
  return std::nullopt;
}

void Hueco::calculoCumple_CTE2020_HE1_permeabilidadAire() {
  // The limit is looked up before the case rule, so the project's zone is read even for an opening
  // that turns out to be unchecked; both fields are then emptied below.
  const auto limite = getCTE2020_HE1_permeabilidadAireLimite();
  CTE2020_HE1_permeabilidadAireLimite = limite ? Valor(*limite) : Valor();
  if (!seComprueba(camposDe(proyectoDe(proyecto)).CTE2020_tipoComprobacion, CTE2020_HE1_modificadoPermeabilidad)) {
    CTE2020_cumpleHE1_permeabilidadAire = Valor();
    CTE2020_HE1_permeabilidadAireLimite = Valor();
    return;
  }
  CTE2020_cumpleHE1_permeabilidadAire = limite ? numeroDeCampo(*this, "permeabilidad", permeabilidad) <= *limite : false;
}

// --- Copies and conversion -----------------------------------------------------------------------

std::shared_ptr<Hueco> Hueco::duplicar(const std::shared_ptr<Hueco>& nuevoHueco) const {
  if (!nuevoHueco) throw ErrorComplemento("Hueco.duplicar: falta el hueco de destino");
  Hueco& n = *nuevoHueco;
  // The fields are listed by hand, here and again in convertirAHuecoConocido, so a field added to
  // Hueco has to be added to both. The kind's text is not copied: the target keeps its own. The
  // stored verdicts are carried over as they are, not recomputed.
  n.datosOriginalTesk = datosOriginalTesk;
  n.conjunto = conjunto.get();
  n.nombre = nombre;
  n.superficie = superficie;
  n.longitud = longitud;
  n.altura = altura;
  n.multiplicador = multiplicador;
  n.porcMarco = porcMarco;
  n.permeabilidad = permeabilidad;
  n.absortividad = absortividad;
  n.patronSombra = patronSombra.get();
  n.tieneDobleVentana = tieneDobleVentana;
  n.CTE2020_cumpleHE1_ULimite = CTE2020_cumpleHE1_ULimite;
  n.CTE2020_HE1_ULimite = CTE2020_HE1_ULimite;
  n.CTE2020_HE1_modificado = CTE2020_HE1_modificado;
  n.CTE2020_HE1_modificadoPermeabilidad = CTE2020_HE1_modificadoPermeabilidad;
  n.CTE2020_cumpleHE1_permeabilidadAire = CTE2020_cumpleHE1_permeabilidadAire;
  n.CTE2020_HE1_permeabilidadAireLimite = CTE2020_HE1_permeabilidadAireLimite;
  n.CTE2020_cumpleHE1_relacionCambioAire = CTE2020_cumpleHE1_relacionCambioAire;
  n.umbralActivacionProteccionSolar = umbralActivacionProteccionSolar;
  n.colorPersiana = colorPersiana;
  return nuevoHueco;
}

// Reached by a plain Hueco, which has no glazing or frame values to hand to a known opening; the
// kinds override it.
std::shared_ptr<HuecoConocido> Hueco::duplicar(const OpcionesDuplicarHueco&) const {
  throw ErrorComplemento(nombreClase() + " no se puede duplicar en otro cerramiento");
}

std::shared_ptr<HuecoConocido> Hueco::copiaConocida(const ValoresConocidos& valores,
                                                    const OpcionesDuplicarHueco& opciones,
                                                    bool conservaDobleVentana) const {
  auto nuevo = HuecoConocido::crear();
  nuevo->UvidrioConocido = valores.Uvidrio;
  nuevo->GvidrioConocido = valores.Gvidrio;
  nuevo->UmarcoConocido = valores.Umarco;
  // Project and element are chosen separately: giving only one of them leaves the other as the
  // source has it. They are set here because the field copy below does not touch them.
  enlazar(nuevo->proyecto, opciones.proyecto ? opciones.proyecto : punteroProyecto(proyecto));
  nuevo->cerramiento = opciones.cerramiento ? opciones.cerramiento : cerramiento.get();
  duplicar(std::static_pointer_cast<Hueco>(nuevo));
  // Must come after the field copy, which has just brought the source's flag across.
  if (!conservaDobleVentana) nuevo->tieneDobleVentana = false;
  return nuevo;
}

std::shared_ptr<HuecoConocido> HuecoConocido::duplicar(const OpcionesDuplicarHueco& opciones) const {
  // Takes the raw fields and keeps the flag. With a double window and a stored U of 5.7, passing
  // Uvidrio() would store 2.813, and reading the copy would correct it a second time, to about
  // 1.868.
  const ValoresConocidos valores{UvidrioConocido, GvidrioConocido, UmarcoConocido};
  return copiaConocida(valores, opciones, true);
}

std::shared_ptr<HuecoConocido> HuecoEstimadoBase::duplicar(const OpcionesDuplicarHueco& opciones) const {
  const ValoresConocidos valores{Uvidrio(), Gvidrio(), Umarco()};  // read before anything is made
  // The values passed already include the double window, hence false for the flag. They are kept
  // at full precision here, whereas the conversion below rounds them.
  return copiaConocida(valores, opciones, false);
}

// Rounds the effective values, double window included: a U of 5.7 under a double window is stored
// as 2.81343. Any failing read throws from here, before the callers have changed anything.
Hueco::ValoresConocidos HuecoEstimadoBase::valoresRedondeados() const {
  using comun::formato::redondear;
  const double u = redondear(Uvidrio(), 5);
  const double g = redondear(Gvidrio(), 5);
  return {u, g, redondear(Umarco(), 5)};
}

void HuecoEstimadoBase::convertirAHuecoConocidoDatosConcretos(const std::shared_ptr<HuecoConocido>& nuevoHueco) const {
  if (!nuevoHueco)
    throw ErrorComplemento(
        comun::traducidoCon("{}: falta el hueco conocido al que pasar sus datos", {nombreMostrado(*this)}));
  // Only the name and the three values are written. The target's dimensions, relations, devices
  // and double-window flag stay as they were; since the values already include a double window, a
  // target with the flag set would apply it again on reading.
  const ValoresConocidos v = valoresRedondeados();
  nuevoHueco->nombre = nombre;
  nuevoHueco->UvidrioConocido = v.Uvidrio;
  nuevoHueco->GvidrioConocido = v.Gvidrio;
  nuevoHueco->UmarcoConocido = v.Umarco;
}

std::shared_ptr<HuecoConocido> HuecoEstimadoBase::convertirAHuecoConocido() {
  const ValoresConocidos v = valoresRedondeados();  // a failing read leaves nothing behind
  auto nuevo = HuecoConocido::crear();
  nuevo->nombre = nombre;
  nuevo->UvidrioConocido = v.Uvidrio;
  nuevo->GvidrioConocido = v.Gvidrio;
  nuevo->UmarcoConocido = v.Umarco;
  enlazar(nuevo->proyecto, punteroProyecto(proyecto));
  nuevo->conjunto = conjunto.get();
  nuevo->cerramiento = cerramiento.get();
  // The area is copied with the dimensions and not derived again, so one that was entered by hand
  // survives the conversion.
  nuevo->superficie = superficie;
  nuevo->longitud = longitud;
  nuevo->altura = altura;
  nuevo->multiplicador = multiplicador;
  nuevo->porcMarco = porcMarco;
  nuevo->permeabilidad = permeabilidad;
  nuevo->absortividad = absortividad;
  nuevo->patronSombra = patronSombra.get();
  nuevo->tieneDobleVentana = false;  // the values already hold it
  nuevo->CTE2020_cumpleHE1_ULimite = CTE2020_cumpleHE1_ULimite;
  nuevo->CTE2020_HE1_ULimite = CTE2020_HE1_ULimite;
  nuevo->CTE2020_HE1_modificado = CTE2020_HE1_modificado;
  nuevo->CTE2020_HE1_modificadoPermeabilidad = CTE2020_HE1_modificadoPermeabilidad;
  nuevo->CTE2020_cumpleHE1_permeabilidadAire = CTE2020_cumpleHE1_permeabilidadAire;
  nuevo->CTE2020_HE1_permeabilidadAireLimite = CTE2020_HE1_permeabilidadAireLimite;
  nuevo->CTE2020_cumpleHE1_relacionCambioAire = CTE2020_cumpleHE1_relacionCambioAire;
  nuevo->umbralActivacionProteccionSolar = umbralActivacionProteccionSolar;
  nuevo->colorPersiana = colorPersiana;
  // The devices move to the new opening, the very same objects.
  const Dispositivos d(*this);
  // Setting the device's opening is what moves it. The snapshot taken just before keeps every
  // device at hand while the reverse sides change, and each of the seven kinds needs its line
  // here, or its device would be deleted with the old opening.
  if (d.voladizo) d.voladizo->hueco = nuevo;
  if (d.toldo) d.toldo->hueco = nuevo;
  if (d.retranqueo) d.retranqueo->hueco = nuevo;
  if (d.otro) d.otro->hueco = nuevo;
  if (d.lamasHorizontales) d.lamasHorizontales->hueco = nuevo;
  if (d.lamasVerticales) d.lamasVerticales->hueco = nuevo;
  if (d.lucernario) d.lucernario->hueco = nuevo;
  // Has to follow the handover, because delete_ also deletes the devices still attached to this
  // opening. From here on the returned opening takes its place.
  delete_();
  return nuevo;
}

}  // namespace interfazTesk
