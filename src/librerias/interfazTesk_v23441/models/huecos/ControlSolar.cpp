/*
 * Declares, builds and evaluates the devices that shade an opening. Each clase() describes the
 * fields and their limits, and each crear() ties the device to its opening before filling in
 * numbers, because some missing dimensions are copied from that opening. The correctors then pass
 * the stored fields, mostly with the opening's orientation, to the host's shading functions. Four
 * devices share a template base that settles roof openings itself and asks the device for its
 * factors otherwise; slats further adjust their seasonal pair.
 */
#include "librerias/interfazTesk_v23441/models/huecos/ControlSolar.h"

#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/limitesFisicos.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "modelosBase/comprobacionCampos.h"
#include "tesk/Calculos/funcionFactorSombra.h"

namespace interfazTesk {

using comun::_N;
using comun::ErrorComplemento;
using comun::Valor;
using namespace modelosBase;
namespace ffs = tesk::Calculos::funcionFactorSombra;

namespace {

// The pointer to member lets one helper declare the same relation on every device class. The
// inverse name is how the opening reaches the device, and each caller passes a different one.
template <class T>
void declararHueco(Clase& c, Relacion<Hueco> T::*hueco, const char* inverso) {
  c.registroPropio().campo("hueco", hueco, OneToOneField<Hueco>().related_name(inverso));
}

// A value not given leaves the field as nuevo made it. The object and field name go along so that
// a rejected number can be reported against its field.
void numeroSiDado(const Model& objeto, const std::optional<Valor>& dado, Valor& campo, const char* nombre) {
  if (dado) campo = numeroDeConstructor(objeto, *dado, nombre);
}

// A dimension not given is the opening's, when there is one.
void delHuecoSiFalta(const std::optional<Valor>& dado, Valor& campo, const Relacion<Hueco>& hueco,
                     Valor Hueco::*delHueco) {
  // The test is on the argument, not on the field, so an explicit value wins even when it is 0.
  // Without an opening the field stays as it was. The relation must already be assigned when this
  // runs.
  if (!dado && hueco) campo = (*hueco.get()).*delHueco;
}

// Needs a device with its opening set, since the opening's name is part of the text.
std::string textoDe(const Model& m, const Relacion<Hueco>& hueco) {
  return comun::soloAscii(m.nombreClase() + ": " + hueco->nombre.str());
}

bool enTecho(const Valor& orientacion) { return orientacion == Valor("Techo"); }

// Keeps the order winter, summer that the header's first and second accessors rely on.
CorrectoresEstacionales par(const ffs::Estacional& e) { return {e.invierno, e.verano}; }

// Slats let through, besides the host's factor, what they transmit and reflect of the rest.
template <class L>
CorrectoresEstacionales conLamas(const L& lamas, const ffs::Estacional& e) {
  // The part the host's factor blocks, 1 - v, is multiplied by the sum of both properties and
  // added back. With v = 0.4, transmissivity 0.2 and reflectivity 0.3 this gives 0.4 + 0.6 * 0.5 =
  // 0.7. With the declared defaults of 0.5 each, the sum is 1 and the result is 1.0 whatever v is.
  const auto sube = [&](double v) {
    return v + (1 - v) * (numeroDeCampo(lamas, "transmisividad", lamas.transmisividad) +
                          numeroDeCampo(lamas, "reflectividad", lamas.reflectividad));
  };
  const double invierno = sube(e.invierno);
  return {invierno, sube(e.verano)};
}

}  // namespace

// --- Declarations --------------------------------------------------------------------------------

const Clase& Toldo::clase() {
  // The description is built once, on the first call, and shared afterwards. Inside the lambda, c
  // is its parameter and hides the static of the same name, which is still being initialised.
  static const Clase c(Clase::Tipo<Toldo>{}, "Toldo", {&Model::clase()}, [](Clase& c) {
    declararHueco(c, &Toldo::hueco, "toldo");
    // These choices are the exact texts that correctorFactorSolar compares with, accent included,
    // so a change here must be made there too.
    c.campo("tipo", &Toldo::tipo,
            ChoiceField().required().choices({"A", "B"}).verbose_name(
                "Indique como se se define el ángulo de apertura del toldo: A ó B"))
        .campo("tipoTejido", &Toldo::tipoTejido,
               ChoiceField().required().choices({"opaco", "translúcido"}).verbose_name(
                   "Indique si el tejido es opaco o translúcido"))
        .campo("angulo", &Toldo::angulo,
               FloatField().required().min(0.0).max(360.0).verbose_name("Indique el ángulo abarcado por el toldo [º]"));
  });
  return c;
}

const Clase& Voladizo::clase() {
  static const Clase c(Clase::Tipo<Voladizo>{}, "Voladizo", {&Model::clase()}, [](Clase& c) {
    declararHueco(c, &Voladizo::hueco, "voladizo");
    // Here longitud is how far the overhang projects, not the opening's own longitud, which is why
    // crear never borrows it from the opening.
    c.campo("longitud", &Voladizo::longitud,
            FloatField().required().min(0.0).max(1000.0).verbose_name("Indique longitud del vuelo [m]"))
        .campo("distancia", &Voladizo::distancia,
               FloatField().required().min(0.0).max(1000.0).verbose_name("Indique la distancia sobre el capialzado [m]"))
        .campo("altura", &Voladizo::altura,
               FloatField().required().min(0.0).max(1000.0).verbose_name("Indique la altura del hueco [m]"));
  });
  return c;
}

const Clase& Retranqueo::clase() {
  static const Clase c(Clase::Tipo<Retranqueo>{}, "Retranqueo", {&Model::clase()}, [](Clase& c) {
    declararHueco(c, &Retranqueo::hueco, "retranqueo");
    c.campo("altura", &Retranqueo::altura,
            FloatField().required().min(0.0).max(1000.0).verbose_name("Indique la altura del hueco [m]"))
        .campo("anchura", &Retranqueo::anchura,
               FloatField().required().min(0.0).max(1000.0).verbose_name("Indique la anchura del hueco [m]"))
        .campo("profundidad", &Retranqueo::profundidad,
               FloatField().required().min(0.0).max(1000.0).verbose_name(
                   "Indique la profundidad del retranqueo del hueco [m]"));
  });
  return c;
}

const Clase& OtroElementoCorrectorSolar::clase() {
  static const Clase c(Clase::Tipo<OtroElementoCorrectorSolar>{}, "OtroElementoCorrectorSolar", {&Model::clase()},
                       [](Clase& c) {
                         using O = OtroElementoCorrectorSolar;
                         declararHueco(c, &O::hueco, "otroElementoControlSolar");
                         // For this device the two correctors are stored fields, while the other
                         // devices offer methods of the same names that compute them.
                         c.campo("correctorFactorSolarInvierno", &O::correctorFactorSolarInvierno,
                                 FloatField().required().min(0.0).max(1.0).verbose_name("Corrector factor solar invierno"))
                             .campo("correctorFactorSolarVerano", &O::correctorFactorSolarVerano,
                                    FloatField().required().min(0.0).max(1.0).verbose_name(
                                        "Corrector factor solar verano"));
                       });
  return c;
}

namespace {

// Both kinds of slats share fields and limits and differ only in the inverse name and in what the
// angle means: tilt for horizontal slats, orientation for vertical ones. Transmissivity and
// reflectivity are optional, unlike the angle.
template <class L>
void declararLamas(Clase& c, const char* inverso, const char* etiquetaAngulo) {
  declararHueco(c, &L::hueco, inverso);
  c.campo("angulo", &L::angulo, FloatField().required().min(0.0).max(360.0).verbose_name(etiquetaAngulo))
      .campo("transmisividad", &L::transmisividad,
             FloatField().required(false).default_(0.5).min(0.0).max(1.0).verbose_name(
                 "Indique la transmisividad de la lama []"))
      .campo("reflectividad", &L::reflectividad,
             FloatField().required(false).default_(0.5).min(0.0).max(1.0).verbose_name(
                 "Indique la reflectividad de la lama []"));
}

}  // namespace

const Clase& LamasHorizontales::clase() {
  static const Clase c(Clase::Tipo<LamasHorizontales>{}, "LamasHorizontales", {&Model::clase()}, [](Clase& c) {
    declararLamas<LamasHorizontales>(c, "lamasHorizontales", _N("Indique el ángulo de inclinación [º]"));
  });
  return c;
}

const Clase& LamasVerticales::clase() {
  static const Clase c(Clase::Tipo<LamasVerticales>{}, "LamasVerticales", {&Model::clase()}, [](Clase& c) {
    declararLamas<LamasVerticales>(c, "lamasVerticales", _N("Indique el ángulo de orientación [º]"));
  });
  return c;
}

const Clase& Lucernario::clase() {
  static const Clase c(Clase::Tipo<Lucernario>{}, "Lucernario", {&Model::clase()}, [](Clase& c) {
    declararHueco(c, &Lucernario::hueco, "lucernario");
    // The upper limit comes from the shared constant, whereas Retranqueo writes its own 1000.0, so
    // changing one does not move the other.
    c.campo("altura", &Lucernario::altura, FloatField().required().min(0.0).max(comun::limites::kLongitud).verbose_name("Dimensión X [m]"))
        .campo("anchura", &Lucernario::anchura, FloatField().required().min(0.0).max(comun::limites::kLongitud).verbose_name("Dimensión Y [m]"))
        .campo("profundidad", &Lucernario::profundidad,
               FloatField().required().min(0.0).max(comun::limites::kLongitud).verbose_name("Dimensión Z [m]"));
  });
  return c;
}

// --- Constructors --------------------------------------------------------------------------------

std::shared_ptr<Toldo> Toldo::crear(const OpcionesControlSolar& o) {
  auto t = nuevo<Toldo>();
  if (o.hueco) t->asignar("hueco", *o.hueco);
  // The type and the fabric are stored as given, with no check here; an unknown one is rejected
  // when correctorFactorSolar is read.
  if (o.tipo) t->tipo = *o.tipo;
  if (o.tipoTejido) t->tipoTejido = *o.tipoTejido;
  numeroSiDado(*t, o.angulo, t->angulo, "angulo");
  return t;
}

std::shared_ptr<Voladizo> Voladizo::crear(const OpcionesControlSolar& o) {
  auto v = nuevo<Voladizo>();
  if (o.hueco) v->asignar("hueco", *o.hueco);
  numeroSiDado(*v, o.longitud, v->longitud, "longitud");
  numeroSiDado(*v, o.distancia, v->distancia, "distancia");
  numeroSiDado(*v, o.altura, v->altura, "altura");
  // Has to follow both the opening and the given height. Only the height is borrowed; a missing
  // projection or distance stays unset.
  delHuecoSiFalta(o.altura, v->altura, v->hueco, &Hueco::altura);
  return v;
}

namespace {

// A setback and a skylight read the same arguments in the same order.
template <class T>
std::shared_ptr<T> crearPozo(const OpcionesControlSolar& o) {
  // Given only a depth of 0.3 and an opening with altura 1.5 and longitud 2, the result has depth
  // 0.3, height 1.5 and width 2: the opening's longitud serves as the width. Depth is converted
  // first, so when several arguments are bad its error is the one reported.
  auto p = nuevo<T>();
  if (o.hueco) p->asignar("hueco", *o.hueco);
  numeroSiDado(*p, o.profundidad, p->profundidad, "profundidad");
  numeroSiDado(*p, o.altura, p->altura, "altura");
  delHuecoSiFalta(o.altura, p->altura, p->hueco, &Hueco::altura);
  numeroSiDado(*p, o.anchura, p->anchura, "anchura");
  delHuecoSiFalta(o.anchura, p->anchura, p->hueco, &Hueco::longitud);
  return p;
}

// Nothing is borrowed from the opening here; properties not given keep what nuevo put in them.
template <class L>
std::shared_ptr<L> crearLamas(const OpcionesControlSolar& o) {
  auto l = nuevo<L>();
  if (o.hueco) l->asignar("hueco", *o.hueco);
  numeroSiDado(*l, o.angulo, l->angulo, "angulo");
  numeroSiDado(*l, o.transmisividad, l->transmisividad, "transmisividad");
  numeroSiDado(*l, o.reflectividad, l->reflectividad, "reflectividad");
  return l;
}

}  // namespace

std::shared_ptr<Retranqueo> Retranqueo::crear(const OpcionesControlSolar& o) { return crearPozo<Retranqueo>(o); }

std::shared_ptr<Lucernario> Lucernario::crear(const OpcionesControlSolar& o) { return crearPozo<Lucernario>(o); }

std::shared_ptr<OtroElementoCorrectorSolar> OtroElementoCorrectorSolar::crear(const OpcionesControlSolar& o) {
  auto e = nuevo<OtroElementoCorrectorSolar>();
  if (o.hueco) e->asignar("hueco", *o.hueco);
  // Each corrector is taken on its own, so one may be given without the other.
  numeroSiDado(*e, o.correctorFactorSolarInvierno, e->correctorFactorSolarInvierno, "correctorFactorSolarInvierno");
  numeroSiDado(*e, o.correctorFactorSolarVerano, e->correctorFactorSolarVerano, "correctorFactorSolarVerano");
  return e;
}

std::shared_ptr<LamasHorizontales> LamasHorizontales::crear(const OpcionesControlSolar& o) {
  return crearLamas<LamasHorizontales>(o);
}

std::shared_ptr<LamasVerticales> LamasVerticales::crear(const OpcionesControlSolar& o) {
  return crearLamas<LamasVerticales>(o);
}

// --- Text forms ----------------------------------------------------------------------------------

std::string Toldo::repr() const { return textoDe(*this, hueco); }
std::string Voladizo::repr() const { return textoDe(*this, hueco); }
std::string Retranqueo::repr() const { return textoDe(*this, hueco); }
std::string OtroElementoCorrectorSolar::repr() const { return textoDe(*this, hueco); }
std::string LamasHorizontales::repr() const { return textoDe(*this, hueco); }
std::string LamasVerticales::repr() const { return textoDe(*this, hueco); }
std::string Lucernario::repr() const { return textoDe(*this, hueco); }

// --- Correctors ----------------------------------------------------------------------------------

double Toldo::correctorFactorSolar() const {
  // The host's functions expect their own words, "Opaco" and "Translucido" without the accent, so
  // the stored text is mapped first. Fabric is checked before type, and with both wrong the error
  // names the fabric.
  Valor tejido;
  if (tipoTejido == Valor("opaco")) tejido = "Opaco";
  else if (tipoTejido == Valor("translúcido")) tejido = "Translucido";
  else
    throw ErrorComplemento(lineaRechazoCampo(
        *this, "tipoTejido",
        comun::traducidoCon("{} no es un tipo de tejido de toldo", {comun::valorMostrado(tipoTejido)})));
  // Types A and B have separate host functions taking the same arguments. The orientation is
  // passed on as it is, with no shortcut for roofs like the one in CorreccionEstacional.
  if (tipo == Valor("A")) return ffs::Factor_Sombra_Toldos_A(tejido, hueco->orientacion(), angulo);
  if (tipo == Valor("B")) return ffs::Factor_Sombra_Toldos_B(tejido, hueco->orientacion(), angulo);
  throw ErrorComplemento(
      lineaRechazoCampo(*this, "tipo", comun::traducidoCon("{} no es un tipo de toldo", {comun::valorMostrado(tipo)})));
}

template <class D>
double CorreccionEstacional<D>::correctorFactorSolar() const {
  // The cast holds because each device derives from CorreccionEstacional of itself; it reaches the
  // device's opening and factorSombra without virtual calls.
  const auto& d = static_cast<const D&>(*this);
  const Valor o = d.hueco->orientacion();
  // A corrector of 1.0 leaves the solar factor unchanged, and the host's function is not called at
  // all for "Techo".
  return enTecho(o) ? 1.0 : d.factorSombra(o);
}

template <class D>
CorrectoresEstacionales CorreccionEstacional<D>::calculoCorrectorFactorSolarInviernoYVerano() const {
  // Both seasons are worked out together, so reading the winter and the summer accessor in turn
  // runs this twice.
  const auto& d = static_cast<const D&>(*this);
  const Valor o = d.hueco->orientacion();
  if (enTecho(o)) return {1.0, 1.0};
  return d.factoresSombra(o);
}

// The template's members are defined in this file only, so other files link against these
// instantiations. A new device built on the same base needs its own line here or its correctors
// will not link.
template class CorreccionEstacional<Voladizo>;
template class CorreccionEstacional<Retranqueo>;
template class CorreccionEstacional<LamasHorizontales>;
template class CorreccionEstacional<LamasVerticales>;

double Voladizo::factorSombra(const Valor& o) const {
  // The host takes projection, height and distance, which is not the order of the fields in the
  // class. All three have the same type, so swapping them would compile and give a wrong factor.
  return ffs::Factor_Sombra_Voladizos(longitud, altura, distancia, o);
}

CorrectoresEstacionales Voladizo::factoresSombra(const Valor& o) const {
  return par(ffs::Factor_Sombra_Voladizos_Calculos(longitud, altura, distancia, o));
}

double Retranqueo::factorSombra(const Valor& o) const {
  // Depth goes first, then height and width; the seasonal call below must keep the same order.
  return ffs::Factor_Sombra_Retranqueo(profundidad, altura, anchura, o);
}

CorrectoresEstacionales Retranqueo::factoresSombra(const Valor& o) const {
  return par(ffs::Factor_Sombra_Retranqueo_Calculos(profundidad, altura, anchura, o));
}

double LamasHorizontales::factorSombra(const Valor& o) const {
  // The year's factor is returned as the host gives it; transmissivity and reflectivity only enter
  // the seasonal pair, through conLamas.
  return ffs::Factor_Sombra_Lamas_Horizontales(angulo, o);
}

CorrectoresEstacionales LamasHorizontales::factoresSombra(const Valor& o) const {
  return conLamas(*this, ffs::Factor_Sombra_Lamas_Horizontales_Calculos(angulo, o));
}

double LamasVerticales::factorSombra(const Valor& o) const { return ffs::Factor_Sombra_Lamas_Verticales(angulo, o); }

// Works like the horizontal slats but with the host's vertical routine.
CorrectoresEstacionales LamasVerticales::factoresSombra(const Valor& o) const {
  return conLamas(*this, ffs::Factor_Sombra_Lamas_Verticales_Calculos(angulo, o));
}

// Lucernario does not derive from CorreccionEstacional, so the roof shortcut does not apply and a
// skylight in a roof still gets its corrector. The same value serves for the year, winter and
// summer.
double Lucernario::correctorFactorSolar() const {
  return ffs::Factor_Sombra_Lucernarios(altura, anchura, profundidad);
}

}  // namespace interfazTesk
