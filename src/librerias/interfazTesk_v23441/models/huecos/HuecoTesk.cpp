// Hueco: the opening to and from the host's opening object and its solar-control list.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/comparacionEstricta.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "librerias/interfazTesk_v23441/models/huecos/ControlSolar.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/intercambioTesk.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "modelosBase/Clase.h"
#include "modelosBase/rechazoCampos.h"
#include "tesk/clasesHost.h"
#include "tesk/filas/proteccionSolar.h"

namespace interfazTesk {

using comun::ErrorComplemento;
using comun::Valor;

namespace {

// The host's text for an opening without a shading pattern. Import compares against it and export
// writes it, so both directions must keep the same spelling.
constexpr const char* kSinPatron = "Sin patrón";

// An attribute of the host opening object, byte texts decoded from cp1252.
Valor atributo(const Valor& objeto, const char* nombre) {
  if (!objeto.esObjetoHost()) throw ErrorComplemento("no es un objeto hueco del host: " + comun::valorMostrado(objeto));
  return intercambio::unicode(tesk::atributo(objeto, nombre), std::string("El atributo ") + nombre);
}

// How a refusal names the host attribute `nombre`: by the label of the opening's field it fills.
std::string etiquetaAtributo(std::string_view nombre) {
  // Pairs the host names that differ from the name of the field they fill; other host names are
  // looked up unchanged. For example, "permeabilidadValor" is searched as "permeabilidad", while
  // "porcMarco" stays as it is.
  static const std::pair<std::string_view, const char*> deCampo[] = {{"permeabilidadValor", "permeabilidad"},
                                                                     {"absortividadValor", "absortividad"}};
  std::string campo(nombre);
  for (const auto& [host, suyo] : deCampo)
    if (nombre == host) campo = suyo;
  // HuecoConocido is searched first and HuecoEstimado second, and the first class that has the
  // field gives the label. When neither has it, the host name itself is returned, so a refusal can
  // still say which attribute it means.
  for (const modelosBase::Clase* c : {&HuecoConocido::clase(), &HuecoEstimado::clase()})
    if (const modelosBase::DescriptorCampo* d = c->buscarCampo(campo)) return modelosBase::etiquetaMostrada(*d);
  return std::string(nombre);
}

// Reads the attribute under its host name but hands the conversion the field's label, so that the
// two names can differ in the same call.
double numeroAtributo(const Valor& objeto, const char* nombre) {
  return intercambio::numero(atributo(objeto, nombre), etiquetaAtributo(nombre));
}

// --- The solar-control list, read whole before any device changes --------------------------------

using Tres = std::array<double, 3>;

// An awning as read from the list. Both texts point to string literals, so copies of this struct
// own nothing and need no cleanup.
struct ToldoLeido {
  double angulo;
  const char* tipo;
  const char* tejido;
};

// Plain values taken from the list, with no link yet to model objects. An empty optional means
// that the kind was not flagged or its block was skipped, and the import then leaves that device
// of the opening untouched.
struct ProteccionLeida {
  std::optional<Tres> voladizo, retranqueo, lamasHorizontales, lamasVerticales, lucernario;
  std::optional<ToldoLeido> toldo;
  std::optional<std::array<double, 2>> otro;
};

using P = tesk::filas::ProteccionSolar;

const Valor& en(const Valor& lista, long i) { return intercambio::item(lista, i, comun::_N("La lista de protección solar")); }

std::string que(long i) { return "La posición " + std::to_string(i) + " de la lista de protección solar"; }

// The values of a flagged block: nothing when one of them is the empty text (the kind is skipped);
// a value neither empty nor a number throws naming its position.
template <std::size_t N>
std::optional<std::array<double, N>> bloque(const std::array<Valor, N>& valores, const std::string& donde) {
  // The whole block is searched for empty texts before any value is converted. A block with one
  // empty text and one unreadable value is therefore skipped, not refused.
  for (const Valor& v : valores)
    if (v.esCadena() && v.tamano() == 0) return std::nullopt;
  std::array<double, N> r{};
  // The index of the value is added to the message only when the block has several: a block of
  // three names its second value as "(valor 1)", while a block of one is identified by its
  // position alone.
  for (std::size_t k = 0; k < N; ++k)
    r[k] = intercambio::numero(valores[k], donde + (N > 1 ? " (valor " + std::to_string(k) + ")" : std::string()));
  return r;
}

// Reads three consecutive positions of the main list. With desde = 4 it takes positions 4, 5 and
// 6, and the error text starts at 4 and ends in "a 6".
std::optional<Tres> posiciones(const Valor& l, long desde) {
  return bloque<3>({en(l, desde), en(l, desde + 1), en(l, desde + 2)}, que(desde) + " a " + std::to_string(desde + 2));
}

// Reads a block that is a list of its own inside position i, unlike posiciones, whose values lie
// directly in the main list.
template <std::size_t N>
std::optional<std::array<double, N>> anidada(const Valor& l, long i) {
  const Valor& n = en(l, i);
  // The size must match exactly, so a longer inner list is refused as well as a shorter one.
  if (!n.esSecuencia() || n.tamano() != N)
    throw ErrorComplemento(que(i) + " no es una lista de " + std::to_string(N) + " valores: " + comun::valorMostrado(n));
  std::array<Valor, N> valores;
  for (std::size_t k = 0; k < N; ++k) valores[k] = n[static_cast<long>(k)];
  return bloque<N>(valores, que(i));
}

// Reads one awning case starting at position i. Without either fabric mark, or with an empty
// angle, there is no awning in that case. If both marks are set, opaque wins.
std::optional<ToldoLeido> pasadaToldo(const Valor& l, long i, const char* tipo) {
  const bool opaco = intercambio::verdaderoEnHost(en(l, i + P::kToldoOpaco));
  const bool translucido = intercambio::verdaderoEnHost(en(l, i + P::kToldoTranslucido));
  if (!opaco && !translucido) return std::nullopt;
  const auto angulo = bloque<1>({en(l, i + P::kToldoAngulo)}, que(i + P::kToldoAngulo));
  if (!angulo) return std::nullopt;
  return ToldoLeido{(*angulo)[0], tipo, opaco ? "opaco" : "translúcido"};
}

ProteccionLeida leerProteccion(const Valor& l) {
  // The length is checked once here, before the fixed positions below are read.
  if (!l.esSecuencia() || l.tamano() < P::kPosicionesMinimas)
    throw ErrorComplemento("La lista de protección solar no tiene 24 elementos: " + comun::valorMostrado(l));
  const auto hay = [&l](long marca) { return intercambio::verdaderoEnHost(en(l, marca)); };
  // Every flag read before any device.
  const bool voladizo = hay(P::kHayVoladizo), retranqueo = hay(P::kHayRetranqueo),
             lamasHorizontales = hay(P::kHayLamasHorizontales), lamasVerticales = hay(P::kHayLamasVerticales),
             toldo = hay(P::kHayToldo), lucernario = hay(P::kHayLucernario), otro = hay(P::kHayOtro);
  ProteccionLeida r;
  if (voladizo) r.voladizo = posiciones(l, P::kVoladizo);
  if (retranqueo) r.retranqueo = posiciones(l, P::kRetranqueo);
  // Slats keep their three values in an inner list, hence anidada here and posiciones for the
  // overhang, the setback and the skylight.
  if (lamasHorizontales) r.lamasHorizontales = anidada<3>(l, P::kLamasHorizontales);
  if (lamasVerticales) r.lamasVerticales = anidada<3>(l, P::kLamasVerticales);
  if (toldo) {
    r.toldo = pasadaToldo(l, P::kToldoA, "A");
    // B replaces A only when it yields a complete awning. If B has no fabric mark or an empty
    // angle, the result of A stays.
    if (auto b = pasadaToldo(l, P::kToldoB, "B")) r.toldo = b;  // the second case prevails
  }
  if (lucernario) r.lucernario = posiciones(l, P::kLucernario);
  if (otro) r.otro = anidada<2>(l, P::kOtro);
  return r;
}

// Assigns strictly by order, so the caller must pass the fields in the order the host list uses
// for that kind: length, distance, height for an overhang, but height, width, depth for a setback.
void tres(Valor& a, Valor& b, Valor& c, const Tres& v) {
  a = v[0];
  b = v[1];
  c = v[2];
}

// The opening's device of that kind, made and attached when it has none.
template <class T>
std::shared_ptr<T> dispositivo(Hueco& h, const char* inverso) {
  // Reusing the attached device keeps a repeated import from adding a second one of the same kind.
  // Attaching a new one calls shared_from_this, so the opening must already be held by a
  // shared_ptr.
  if (auto d = h.inversoUnico<T>(inverso)) return d;
  auto d = T::crear();
  d->asignar("hueco", Valor(h.shared_from_this()));
  return d;
}

// --- Writing --------------------------------------------------------------------------------------

Valor s(const Valor& v) { return intercambio::textoOVacio(v); }

Valor dimension(const Valor& v) {
  return v.esNumero() && v.numero() != 0.0 ? s(v) : Valor("");
}

// A block of three values at `desde` (an overhang, a setback, an awning, a skylight).
void tresEn(comun::Lista& l, long desde, Valor a, Valor b, Valor c) {
  // Overwrites existing positions and does not grow the list, so the list must already reach desde
  // + 2.
  l[desde] = std::move(a);
  l[desde + 1] = std::move(b);
  l[desde + 2] = std::move(c);
}

// Builds the inner list that anidada<3> expects on import. Its size comes from the reflectivity
// index, which makes that the last position.
Valor lamas(Valor angulo, Valor transmisividad, Valor reflectividad) {
  comun::Lista r(P::kLamasReflectividad + 1);
  r[P::kLamasAngulo] = std::move(angulo);
  r[P::kLamasTransmisividad] = std::move(transmisividad);
  r[P::kLamasReflectividad] = std::move(reflectividad);
  return Valor::lista(std::move(r));
}

// Returns null both when the device is missing and when it is not correct, so the export treats
// the two cases alike and leaves the block and its flag as they were in the empty list.
template <class T>
std::shared_ptr<T> valido(const Hueco& h, const char* inverso) {
  auto d = h.inversoUnico<T>(inverso);
  return d && d->esCorrecto() ? d : nullptr;
}

}  // namespace

void Hueco::importarDeTeskElementosProteccionSolar(const Valor& lista) {
  // The full list is parsed into plain values first. If any value is refused, the exception leaves
  // here before a device is created or modified.
  const ProteccionLeida p = leerProteccion(lista);
  // Only the kinds that were read are written. A device whose kind is absent from the list is
  // neither cleared nor detached.
  if (p.voladizo) {
    auto d = dispositivo<Voladizo>(*this, "voladizo");
    tres(d->longitud, d->distancia, d->altura, *p.voladizo);
  }
  if (p.retranqueo) {
    auto d = dispositivo<Retranqueo>(*this, "retranqueo");
    tres(d->altura, d->anchura, d->profundidad, *p.retranqueo);
  }
  if (p.lamasHorizontales) {
    auto d = dispositivo<LamasHorizontales>(*this, "lamasHorizontales");
    tres(d->angulo, d->transmisividad, d->reflectividad, *p.lamasHorizontales);
  }
  if (p.lamasVerticales) {
    auto d = dispositivo<LamasVerticales>(*this, "lamasVerticales");
    tres(d->angulo, d->transmisividad, d->reflectividad, *p.lamasVerticales);
  }
  if (p.toldo) {
    auto d = dispositivo<Toldo>(*this, "toldo");
    d->angulo = p.toldo->angulo;
    d->tipo = Valor(p.toldo->tipo);
    d->tipoTejido = Valor(p.toldo->tejido);
  }
  if (p.lucernario) {
    auto d = dispositivo<Lucernario>(*this, "lucernario");
    tres(d->altura, d->anchura, d->profundidad, *p.lucernario);
  }
  if (p.otro) {
    auto d = dispositivo<OtroElementoCorrectorSolar>(*this, "otroElementoControlSolar");
    d->correctorFactorSolarInvierno = (*p.otro)[P::kOtroInvierno];
    d->correctorFactorSolarVerano = (*p.otro)[P::kOtroVerano];
  }
}

Valor Hueco::exportarAAplicacionTeskElementosProteccionSolar() const {
  // Starts from the host's empty list and fills in blocks through l, a reference into lista, so
  // that the value returned at the end carries the changes.
  Valor lista = tesk::proteccionSolarVacia();
  comun::Lista& l = lista.elementosLista();
  // Overhang, setback and both kinds of slats are written only for openings that are not in a
  // roof. Awning, skylight and the other corrector go out for any orientation.
  if (orientacion() != Valor("Techo")) {
    if (auto d = valido<Voladizo>(*this, "voladizo")) {
      tresEn(l, P::kVoladizo, s(d->longitud), s(d->distancia), s(d->altura));
      l[P::kHayVoladizo] = Valor(true);
    }
    if (auto d = valido<Retranqueo>(*this, "retranqueo")) {
      tresEn(l, P::kRetranqueo, s(d->altura), s(d->anchura), s(d->profundidad));
      l[P::kHayRetranqueo] = Valor(true);
    }
    if (auto d = valido<LamasHorizontales>(*this, "lamasHorizontales")) {
      l[P::kLamasHorizontales] = lamas(s(d->angulo), s(d->transmisividad), s(d->reflectividad));
      l[P::kHayLamasHorizontales] = Valor(true);
    }
    if (auto d = valido<LamasVerticales>(*this, "lamasVerticales")) {
      l[P::kLamasVerticales] = lamas(s(d->angulo), s(d->transmisividad), s(d->reflectividad));
      l[P::kHayLamasVerticales] = Valor(true);
    }
  }
  if (auto d = valido<Toldo>(*this, "toldo")) {
    // The type chooses which of the two awning blocks is filled. Any other type gives -1, and then
    // neither the block nor the awning flag is written.
    const long i = d->tipo == Valor("A") ? P::kToldoA : d->tipo == Valor("B") ? P::kToldoB : -1;
    if (i > 0) {
      // The fabric is spread over two marks after the angle, first opaque and then translucent. An
      // opaque awning at 45 is written as 45, true, false.
      tresEn(l, i, s(d->angulo), Valor(d->tipoTejido == Valor("opaco")), Valor(d->tipoTejido == Valor("translúcido")));
      l[P::kHayToldo] = Valor(true);
    }
  }
  if (auto d = valido<Lucernario>(*this, "lucernario")) {
    tresEn(l, P::kLucernario, s(d->altura), s(d->anchura), s(d->profundidad));
    l[P::kHayLucernario] = Valor(true);
  }
  if (auto d = valido<OtroElementoCorrectorSolar>(*this, "otroElementoControlSolar")) {
    // The inner list already exists in the empty list, so its two values are replaced in place
    // instead of building a new list as the slats do.
    comun::Lista& otro = l[P::kOtro].elementosLista();
    otro[P::kOtroInvierno] = s(d->correctorFactorSolarInvierno);
    otro[P::kOtroVerano] = s(d->correctorFactorSolarVerano);
    l[P::kHayOtro] = Valor(true);
  }
  return lista;
}

// Lists the devices that the export would leave out for being incorrect. Facade devices of a roof
// opening are not reported, because the export does not write them whatever their state.
std::vector<std::shared_ptr<modelosBase::Model>> Hueco::elementosProteccionSolarIncorrectos() const {
  const bool techo = orientacion() == Valor("Techo");
  std::vector<std::shared_ptr<modelosBase::Model>> r;
  for (const auto& d : elementosProteccionSolar()) {
    // The kind is recognised by its C++ type. These four must stay the same ones that the export
    // keeps behind its "Techo" condition.
    const bool deFachada = dynamic_cast<const Voladizo*>(d.get()) || dynamic_cast<const Retranqueo*>(d.get()) ||
                           dynamic_cast<const LamasHorizontales*>(d.get()) ||
                           dynamic_cast<const LamasVerticales*>(d.get());
    if (!(techo && deFachada) && !d->esCorrecto()) r.push_back(d);
  }
  return r;
}

// --- The opening object ----------------------------------------------------------------------------

void Hueco::importarDeTesk(const Valor& datos) {
  // An argument that counts as data replaces the stored host object. Otherwise the opening is read
  // again from the object it already holds.
  if (intercambio::esArgumentoDatos(datos)) datosOriginalTesk = datos;
  const Valor O = datosOriginalTesk;
  nombre = atributo(O, "descripcion");
  const auto p = proyecto.destino();
  const Valor elemento = atributo(O, "cerramientoAsociado");
  // The enclosure is matched by name within the opening's own project, since the name alone does
  // not say which project it belongs to. Without a project there is no search and the enclosure
  // becomes null, which the export later refuses.
  cerramiento = p ? Cerramiento::objects().get<Cerramiento>({{"proyecto", Valor(p)}, {"nombre", elemento}}) : nullptr;
  importarDimensiones(atributo(O, "longitud"), atributo(O, "altura"), atributo(O, "multiplicador"),
                      atributo(O, "superficie"));
  porcMarco = numeroAtributo(O, "porcMarco");
  // The list is read only when the host marks the opening as having solar control; otherwise the
  // devices already attached stay as they are.
  if (intercambio::verdaderoEnHost(atributo(O, "tieneProteccionSolar")))
    importarDeTeskElementosProteccionSolar(atributo(O, "elementosProteccionSolar"));
  permeabilidad = numeroAtributo(O, "permeabilidadValor");
  absortividad = numeroAtributo(O, "absortividadValor");
  const Valor patron = atributo(O, "patronSombras");
  if (patron != Valor(kSinPatron))
    patronSombra = PatronSombra::objects().get<PatronSombra>({{"nombre", patron}, {"proyecto", Valor(p)}});
  tieneDobleVentana = atributo(O, "dobleVentana");
  // Runs last, when the shared fields are filled, and lets each kind of opening read the
  // attributes that only its host object carries.
  importarDeTeskDatosConcretos(O);
}

// The general opening has nothing further to read; the kinds below supply their own versions.
void Hueco::importarDeTeskDatosConcretos(const Valor&) {}

void HuecoEstimado::importarDeTeskDatosConcretos(const Valor& O) {
  tipoVidrio = atributo(O, "tipoVidrio");
  tipoMarco = atributo(O, "tipoMarco");
}

void PuertaEstimada::importarDeTeskDatosConcretos(const Valor& O) { tipoMarco = atributo(O, "tipoMarco"); }

void HuecoConocido::importarDeTeskDatosConcretos(const Valor& O) {
  // An empty glazing value is read as 0.0 instead of being refused. The export writes these two
  // attributes empty when the frame takes up the whole opening, so such an object can be read
  // back. The frame value has no such case and must be a number.
  const auto vidrio = [&](const char* nombre) {
    const Valor v = atributo(O, nombre);
    return v.esCadena() && v.tamano() == 0 ? 0.0 : intercambio::numero(v, etiquetaAtributo(nombre));
  };
  UvidrioConocido = vidrio("UvidrioConocido");
  GvidrioConocido = vidrio("GvidrioConocido");
  UmarcoConocido = numeroAtributo(O, "UmarcoConocido");
}

// Builds the host attributes common to all kinds as name and value pairs; the versions below call
// this one and append their own. The names must match the host's exactly, because the comparison
// with the host object looks them up by text.
Hueco::AtributosHost Hueco::atributosAAplicacionTesk() {
  // Passes the opening's own dimensions through the import routine again before the area and
  // dimensions are read below. This is why the method cannot be const.
  importarDimensiones(longitud, altura, multiplicador, superficie);
  const auto el = cerramiento.get();
  // Checked before the list is built, since the type, the enclosure name and the zone name are all
  // read through el.
  if (!el) throw ErrorComplemento("El hueco " + nombre.str() + " no tiene cerramiento");
  const auto patron = patronSombra.get();
  Valor proteccion = exportarAAplicacionTeskElementosProteccionSolar();
  bool conElementos = false;  // the flag only over a list that carries a device
  // Looks for any true value among positions 17 to 23 of the list just exported. It must run
  // before the list is moved into the result.
  for (long i = 17; i <= 23; ++i) conElementos = conElementos || proteccion[i].verdad();
  return {
      {"descripcion", nombre},
      {"tipo", Valor(el->tipo == Valor("Cubierta") ? "Lucernario" : "Hueco")},
      {"superficie", intercambio::dosDecimales(superficie, comun::_N("La superficie"))},
      {"Uvidrio", Uvidrio()},
      {"Gvidrio", Gvidrio()},
      {"Umarco", Umarco()},
      {"orientacion", orientacion()},
      {"porcMarco", s(porcMarco)},
      {"correctorFSCTE", correctorFactorSolar()},
      {"correctorFSInvierno", correctorFactorSolarInvierno()},
      {"correctorFSVerano", correctorFactorSolarVerano()},
      {"cerramientoAsociado", el->nombre},
      {"permeabilidadChoice", Valor("Valor conocido")},
      {"permeabilidadValor", s(permeabilidad)},
      {"absortividadValor", s(absortividad)},
      {"tieneProteccionSolar", Valor(conElementos && tieneElementosProteccionSolarParaExportacionAAplicacionTESK())},
      {"elementosProteccionSolar", std::move(proteccion)},
      {"patronSombras", patron ? patron->nombre : Valor(kSinPatron)},
      {"dobleVentana", intercambio::oVacio(tieneDobleVentana)},
      {"longitud", dimension(longitud)},
      {"altura", dimension(altura)},
      {"multiplicador", s(multiplicador)},
      {"subgrupo", Valor(el->nombreZona())},
  };
}

namespace {

// A frame of 100 percent or more leaves no room for glass. A value that is not a number does not
// count as complete.
bool marcoCompleto(const Valor& porcMarco) { return porcMarco.esNumero() && porcMarco.numero() >= 100.0; }

}  // namespace

Hueco::AtributosHost HuecoEstimado::atributosAAplicacionTesk() {
  AtributosHost a = Hueco::atributosAAplicacionTesk();
  a.reserve(a.size() + 2);
  // With porcMarco at 100 the glazing type is sent empty; at 30 the stored type is sent. The
  // stored field itself is not modified.
  a.emplace_back("tipoVidrio", marcoCompleto(porcMarco) ? Valor("") : tipoVidrio);
  a.emplace_back("tipoMarco", tipoMarco);
  return a;
}

Hueco::AtributosHost PuertaEstimada::atributosAAplicacionTesk() {
  AtributosHost a = Hueco::atributosAAplicacionTesk();
  a.reserve(a.size() + 2);
  // Rewrites the pair the general version already added instead of appending a second one with the
  // same name. Only a number exactly equal to 100 becomes the text "100"; other values keep what
  // the general version wrote.
  for (auto& [nombreAtributo, valor] : a)
    if (nombreAtributo == "porcMarco" && porcMarco.esNumero() && porcMarco.numero() == 100.0) valor = Valor("100");
  a.emplace_back("tipoVidrio", Valor(""));  // a door has no glazing type
  a.emplace_back("tipoMarco", tipoMarco);
  return a;
}

Hueco::AtributosHost HuecoConocido::atributosAAplicacionTesk() {
  AtributosHost a = Hueco::atributosAAplicacionTesk();
  a.reserve(a.size() + 3);
  const bool completo = marcoCompleto(porcMarco);
  // Both glazing values go out empty under a complete frame, whereas the frame value is sent in
  // either case.
  a.emplace_back("UvidrioConocido", completo ? Valor("") : s(UvidrioConocido));
  a.emplace_back("GvidrioConocido", completo ? Valor("") : s(GvidrioConocido));
  a.emplace_back("UmarcoConocido", s(UmarcoConocido));
  return a;
}

Hueco::AtributosHost Hueco::atributosCambiadosAAplicacionTesk(const Valor& objeto) {
  AtributosHost a = atributosAAplicacionTesk();
  const comun::Diccionario& actuales = objeto.objetoHost().atributos;
  // Drops the attributes whose host value is strictly equal to the new one. An attribute the host
  // object lacks counts as changed and is kept, so it gets written.
  std::erase_if(a, [&](const auto& atributo) {
    const Valor* actual = actuales.buscarTexto(atributo.first);
    return actual && comun::igualesEstrictos(*actual, atributo.second);
  });
  a.shrink_to_fit();
  return a;
}

Valor Hueco::objetoAAplicacionTesk() const {
  // The object the opening was imported from is preferred, so the export modifies that one and
  // keeps attributes this code does not handle. A new host object is made only when there is none
  // usable, chosen by the opening's type.
  if (tesk::esHuecoEstimadas(datosOriginalTesk)) return datosOriginalTesk;
  const std::string t = tipo();
  if (t == "Estimado") return tesk::huecoEstimadas();
  if (t == "Conocido") return tesk::huecoConocidas();
  throw ErrorComplemento(
      comun::traducidoCon("{}: su tipo no tiene clase de hueco en el host", {nombreMostrado(*this)}));
}

Valor Hueco::escritoEnAplicacionTesk(const Valor& objeto, AtributosHost atributos) const {
  const bool conocido = tipo() == "Conocido";
  // With nothing to write, the same object is returned without a copy. A known opening goes on
  // regardless, because its class and its thermal properties may still have to change.
  if (atributos.empty() && !conocido) return objeto;
  const bool sinAtributos = atributos.empty();
  // From here on the writes go to the copy, which leaves the object received, possibly the stored
  // original, as it was.
  const Valor escrito = tesk::copiaObjetoHost(objeto);
  // The order matters: the class is converted before the attributes are set, and the thermal
  // calculation comes after them so that it works on the new values.
  if (conocido && escrito.objetoHost().clase != "HuecoConocidas") tesk::convertirEnHuecoConocidas(escrito);
  for (auto& [nombreAtributo, valor] : atributos) tesk::ponerAtributo(escrito, nombreAtributo, std::move(valor));
  if (conocido) tesk::calculoPropiedadesTermicas(escrito);
  // If no attribute was pending and the recalculation left the copy strictly equal, the object
  // received is returned, so an unchanged opening keeps its identity.
  return sinAtributos && comun::igualesEstrictos(escrito, objeto) ? objeto : escrito;
}

Valor Hueco::exportarAAplicacionTesk() {
  const Valor objeto = objetoAAplicacionTesk();
  // The differences are computed against the very object that will be written. Using another one
  // could drop an attribute that the target does not hold with that value.
  return escritoEnAplicacionTesk(objeto, atributosCambiadosAAplicacionTesk(objeto));
}

}  // namespace interfazTesk
