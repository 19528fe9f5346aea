/*
 * Turns the project's improvement criteria into the candidates among which the scenario search
 * chooses. candidatos orders the criteria by priority, classifies each with tipoDe and passes it
 * to the builder for opaque elements, windows, heat pump, solar thermal or photovoltaics. A
 * builder works out what the criterion touches, and leaves a deferred function that later creates
 * the envelope measures or edits an installations measure. The groups recorded beside it are what
 * makes two candidates exclude each other. A criterion that leaves no function gives no candidate.
 */
#include "modeloComplemento/candidatosEscenarios.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <unordered_map>

#include "comun/formato.h"
#include "comun/traduccion.h"
#include "complemento/traduccionTextos.h"
#include "modeloComplemento/CriterioMejora.h"
#include "modeloComplemento/Proyecto.h"
#include "modeloComplemento/calificacionTemporal.h"
#include "modeloComplemento/elementos.h"
#include "modeloComplemento/nombresGenerados.h"
#include "modelosBase/rechazoCampos.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/BombaDeCalor.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/ContribucionEnergetica.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraAislamiento.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraHueco.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraPT.h"
#include "librerias/interfazTesk_v23441/models/medidas/entradasMedidas.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "tesk/Calculos/motorCalificacion.h"
#include "tesk/datosEdificio.h"
#include "tesk/filas/datosGenerales.h"

namespace externos::escenarios {

using comun::Valor;
namespace it = interfazTesk;
namespace ct = calificacionTemporal;
namespace motor = tesk::Calculos::motorCalificacion;

namespace {

using Medidas = std::vector<std::shared_ptr<it::MedidaMejora>>;

// The cavity's width and the most an interior lining takes, m.
constexpr double kEspesorCamara = 0.07;
// Longer interior linings are cut to this, so elements asking for 10 and 12 cm inside both end at
// 7 cm and share one measure.
constexpr double kEspesorInteriorMaximo = 0.07;
// The least default thickness, m, for an element already within its limit.
constexpr double kEspesorMinimo = 0.04;
// Mineral wool, felted, about 100 kg/m3 (ASHRAE Handbook Fundamentals 2013), W/mK.
constexpr double kConductividadAislamiento = 0.035;

// Chooses the builder in candidatos; Ninguno leads to no builder and so to no candidate.
enum class Tipo { Ninguno, Fachadas, Cubiertas, Forjados, Ventanas, BombaDeCalor, Solar, Fotovoltaica };

// The key decides first, and the wording in parametro after it. The static table holds the raw
// names and _C runs at each call, so a match needs parametro to hold the text _C gives at that
// moment.
Tipo tipoDe(const CriterioMejora& c) {
  if (bombaDeCriterio(c.clave)) return Tipo::BombaDeCalor;
  static const std::pair<const char*, Tipo> tipos[] = {
      {complemento::_N("Rehabilitación fachadas"), Tipo::Fachadas},
      {complemento::_N("Aislamiento patios"), Tipo::Fachadas},
      {complemento::_N("Aislamiento cubiertas"), Tipo::Cubiertas},
      {complemento::_N("Aislamiento forjado inferior"), Tipo::Forjados},
      {complemento::_N("Solar térmica"), Tipo::Solar},
      {complemento::_N("Fotovoltaica"), Tipo::Fotovoltaica},
  };
  for (const auto& [nombre, tipo] : tipos)
    if (c.parametro == Valor(complemento::_C(nombre))) return tipo;
  // No fixed name matched. An attribute name marks a window criterion, since ventanas derives from
  // it the attributes that hold each window's own values.
  return c.nombreAtributo.esNada() ? Tipo::Ninguno : Tipo::Ventanas;
}

}  // namespace

// The name stays in parts instead of finished text, so nombreGrupo and medidaPuentes can append to
// it before nombrar shows it and records its parts.
nombres::NombreGenerado nombreDe(const CriterioMejora& c) {
  if (c.clave.esTexto()) return {nombres::clave(c.clave.texto())};
  return {nombres::literal(ct::texto(c.parametro))};
}

namespace {

// A value the certifier gave: a number other than 0 (0 and none: the criterion's own).
bool propio(const Valor& v) { return v.esEnteroOFlotante() && v.numero() != 0.0; }
// Zero, negatives and values that are no number all give way to otro. propio differs: it accepts a
// negative.
double positivoO(const Valor& v, double otro) { return v.esEnteroOFlotante() && v.numero() > 0.0 ? v.numero() : otro; }

// ------------------------------------------------------------------------------------------------
// Opaque elements

// Where an element's insulation goes; floors have no position.
enum class Lado { Exterior, Camara, Interior, Ninguno };

// An element's insulation: its own thickness and position where the certifier gave them.
struct Aislamiento {
  double espesor;  // m
  Lado lado;
  bool exterior() const { return lado == Lado::Exterior; }
  // This order makes Aislamiento the key of the map in opacos: elements equal in thickness and
  // side fall into one measure. Thicknesses compare exactly, with no tolerance, so the smallest
  // difference makes another group.
  bool operator<(const Aislamiento& o) const { return std::tie(espesor, lado) < std::tie(o.espesor, o.lado); }
};

// The element's own thickness is in centimetres and the criterion's in metres: an own 8 becomes
// 0.08, and without a positive one espesorCriterio is used as it comes.
Aislamiento aislamientoDe(const ElementoOpaco& e, Tipo tipo, double espesorCriterio, const Proyecto& p) {
  const double espesor = propio(e.espesor) && e.espesor.numero() > 0.0 ? e.espesor.numero() / 100.0 : espesorCriterio;
  if (tipo == Tipo::Forjados) return {espesor, Lado::Ninguno};
  bool exterior = e.sePuedeMejorarExterior.verdad(), camara = e.sePuedeMejorarCamara.verdad(),
       interior = e.sePuedeMejorarInterior.verdad();
  // The project's positions for façades or roofs count just when the element ticks none of its
  // own. One tick on the element is enough to set all three project values aside.
  if (!exterior && !camara && !interior) {
    const bool f = tipo == Tipo::Fachadas;
    exterior = (f ? p.tieneAislamientoFachadasExterior : p.tieneAislamientoCubiertasExterior).verdad();
    camara = (f ? p.tieneAislamientoFachadasCamara : p.tieneAislamientoCubiertasCamara).verdad();
    interior = (f ? p.tieneAislamientoFachadasInterior : p.tieneAislamientoCubiertasInterior).verdad();
  }
  // Exterior wins over cavity and cavity over interior when several are ticked, and exterior is
  // also the fallback when neither the element nor the project ticks anything.
  if (exterior || (!camara && !interior)) return {espesor, Lado::Exterior};
  // A filled cavity takes the cavity's width, whatever thickness the element or the criterion asks
  // for.
  if (camara) return {kEspesorCamara, Lado::Camara};
  return {std::min(espesor, kEspesorInteriorMaximo), Lado::Interior};
}

// The name of one of several insulation groups of a criterion: its thickness and where it goes.
nombres::NombreGenerado nombreGrupo(nombres::NombreGenerado n, const Aislamiento& a) {
  // Opens the bracket with the thickness turned back into centimetres; the side, if there is one,
  // goes in before the bracket is closed.
  n.push_back(nombres::literal(" (" + comun::formato::conCifras(a.espesor * 100.0, 4) + " cm"));
  switch (a.lado) {
    // The side is added as a key and the comma as a literal, so the word can follow the language
    // while the punctuation stays.
    case Lado::Exterior: n.insert(n.end(), {nombres::literal(", "), nombres::clave(complemento::_N("exterior"))}); break;
    case Lado::Camara: n.insert(n.end(), {nombres::literal(", "), nombres::clave(complemento::_N("cámara"))}); break;
    case Lado::Interior: n.insert(n.end(), {nombres::literal(", "), nombres::clave(complemento::_N("interior"))}); break;
    case Lado::Ninguno: break;
  }
  n.push_back(nombres::literal(")"));
  return n;
}

// A generated measure: its name in the add-on's language, and what it is made of.
void nombrar(it::MedidaMejora& m, const nombres::NombreGenerado& nombre) {
  m.nombre = Valor(nombres::mostrado(nombre));
  nombres::marcar(m, nombre);
}

// The criterion's elements that may be improved.
std::vector<std::shared_ptr<ElementoOpaco>> opacosMejorables(const CriterioMejora& c) {
  std::vector<std::shared_ptr<ElementoOpaco>> r;
  if (!c.listado.esSecuencia()) return r;
  // The cast drops entries that are no opaque element. The link to the interface's element is
  // required here because the later steps dereference cerramientoInterfazTesk without asking
  // again.
  for (const Valor& v : c.listado.elementos())
    if (auto e = std::dynamic_pointer_cast<ElementoOpaco>(v.objeto()); e && e->sePuedeMejorar.verdad() && e->cerramientoInterfazTesk)
      r.push_back(std::move(e));
  return r;
}

// Without a thickness of its own, the criterion takes the thickness that brings its least insulated
// element to the 2019 limit U of the zone, rounded up to the centimetre (at least kEspesorMinimo).
double espesorPorDefecto(Tipo tipo, const std::vector<std::shared_ptr<ElementoOpaco>>& elementos,
                         const Valor& zonaHE1) {
  const motor::LimitesU* limites = motor::limitesU2019(ct::texto(zonaHE1));
  double espesor = kEspesorMinimo;
  // With no limits for the zone there is nothing to aim at, and the minimum thickness stands.
  if (!limites) return espesor;
  for (const auto& e : elementos) {
    auto& interfaz = *e->cerramientoInterfazTesk;
    // An element whose U is not known is held to no limit.
    const double u = ct::numeroOCeroSiFalta(interfaz, "U", interfaz.U());
    // Anything but air counts as ground, yet that matters for façades and floors alone: a roof
    // takes the roof limit whatever it touches.
    const bool terreno = interfaz.enContactoCon != Valor("aire");
    const double limite = tipo == Tipo::Cubiertas ? limites->cubierta : terreno ? limites->terreno : limites->muro;
    // The resistance to add is 1/limit − 1/U, and times the conductivity it gives metres. With U =
    // 2 and a limit of 0.4: 0.035 · (2.5 − 0.5) = 0.07, so 7 cm. The 1e-9 keeps rounding noise
    // just above 7 from becoming 8. Testing u > limite first keeps the difference positive and
    // leaves out a U read as 0, which would divide by zero.
    if (u > limite) espesor = std::max(espesor, std::ceil(kConductividadAislamiento * (1 / limite - 1 / u) * 100.0 - 1e-9) / 100.0);
  }
  return espesor;
}

// The measures select elements by name, not by id. The function shares its name with the namespace
// nombres; a name before :: is looked up among namespaces and types, so both can be used here.
Valor nombres(const std::vector<std::shared_ptr<ElementoOpaco>>& elementos) {
  comun::Lista r;
  for (const auto& e : elementos) r.push_back(e->cerramientoInterfazTesk->nombre);
  return Valor::lista(std::move(r));
}

// One measure for the elements of one insulation group. They share thickness and side because
// opacos grouped them by both.
std::shared_ptr<it::MedidaMejora> medidaAislamiento(const nombres::NombreGenerado& nombre, Tipo tipo, const Aislamiento& a,
                                                     const std::vector<std::shared_ptr<ElementoOpaco>>& elementos) {
  auto m = it::MedidaMejoraAislamiento::crear();
  nombrar(*m, nombre);
  // The new U stays none: the improvement is described by the thickness and conductivity set
  // below.
  m->nuevaU = Valor();
  m->nuevoEspesor = Valor(a.espesor * 100.0);  // cm
  m->conductividadAislamiento = Valor(kConductividadAislamiento);
  m->aislaFachada = Valor(tipo == Tipo::Fachadas);
  m->aislaCubierta = Valor(tipo == Tipo::Cubiertas);
  // A floor criterion can mix ground floors and horizontal partitions, so each kind found ticks
  // its own field. For façades and roofs both stay false.
  bool suelo = false, particion = false;
  if (tipo == Tipo::Forjados)
    for (const auto& e : elementos) {
      const std::string t = ct::texto(e->cerramientoInterfazTesk->tipo);
      suelo = suelo || t == "Suelo";
      particion = particion || t == "Partición Interior";
    }
  m->aislaSuelo = Valor(suelo);
  m->aislaHorizontalInferior = Valor(particion);
  // Cavity, interior and no position all give false here; the side itself shows up in the
  // measure's name when a criterion has several groups.
  m->porExterior = Valor(a.exterior());
  m->seleccion = nombres(elementos);
  return m;
}

// What the thermal-bridge rule reads of the project, gathered once: per wall, the length of its
// windows' contours and the part of it that is no contour exception (jambs 2 × height, lintel and
// sill the width each, each window as many times as its multiplier says); the add-on bridge of each
// interface bridge.
struct Contexto {
  // Both maps are keyed by the address of interface objects, so a Contexto is good just while the
  // project's objects live. The deferred functions do not capture it; the shares are worked out
  // beforehand.
  std::unordered_map<const it::Cerramiento*, std::pair<double, double>> contornos;  // total, resolved
  std::unordered_map<const it::PuenteTermico*, const PuenteTermico*> balcones;

  explicit Contexto(const Proyecto& p) {
    for (const auto& h : p.huecos()) {
      if (!h->huecoInterfazTesk) continue;
      const auto& hueco = *h->huecoInterfazTesk;
      // A side not given has no length.
      const double alto = ct::numeroOCeroSiFalta(hueco, "altura", hueco.altura),
                   ancho = ct::numeroOCeroSiFalta(hueco, "longitud", hueco.longitud);
      const double veces = positivoO(hueco.multiplicador, 1.0);
      // A window 1.2 high and 1.0 wide with multiplier 2 gives jambs 4.8, lintel 2 and sill 2, 8.8
      // in all. If its sill is an exception, 6.8 is resolved and the wall's share is 6.8/8.8,
      // about 0.77.
      const std::pair<const Valor&, double> partes[] = {
          {h->excepcionJamba, veces * 2 * alto}, {h->excepcionDintel, veces * ancho}, {h->excepcionAlfeizar, veces * ancho}};
      // The first window of a wall creates the entry with both lengths at zero; further windows of
      // that wall add to it.
      auto& [total, resuelta] = contornos[hueco.cerramiento.get().get()];
      for (const auto& [excepcion, largo] : partes) {
        total += largo;
        if (!excepcion.verdad()) resuelta += largo;
      }
    }
    for (const auto& b : p.puentesTermicos())
      if (b->puenteTermicoInterfazTesk) balcones.emplace(b->puenteTermicoInterfazTesk.get(), b.get());
  }

  // Share of a bridge that exterior insulation resolves: a window contour the part of its wall's
  // contours that is no exception; a floor edge all of it but its balcony length (none when marked
  // without one).
  double parteResuelta(const it::PuenteTermico& puente) const {
    // The share belongs to the whole wall, so its contour bridges all get the same one. A wall
    // with no contour length recorded counts as wholly resolved.
    if (ct::texto(puente.tipo) == "Contorno de hueco") {
      const auto it = contornos.find(puente.cerramiento.get().get());
      return it != contornos.end() && it->second.first > 0.0 ? it->second.second / it->second.first : 1.0;
    }
    const auto it = balcones.find(&puente);
    if (it == balcones.end() || !it->second->esBalcon.verdad()) return 1.0;
    const PuenteTermico& b = *it->second;
    const double largo = ct::numeroOCeroSiFalta(b, "longitudInicial", b.longitudInicial);
    // None and 0 must stay apart here: a balcony of length 0 leaves the whole edge resolved, while
    // one with no length resolves nothing. Reading none as 0.0 would merge the two cases.
    const auto balcon = ct::numeroSiLoHay(b, "longitudBalcon", b.longitudBalcon);
    if (!balcon || !(largo > 0.0)) return 0.0;
    // An edge of 10 with a balcony of 4 gives 0.6. A balcony longer than its edge gives 0 instead
    // of a negative share.
    return std::max(0.0, largo - *balcon) / largo;
  }
};

// A bridge that exterior insulation changes: its new ψ and the field of the measure's kind ticks.
struct PuenteResuelto {
  // The name goes into the measure's selection and the id into the candidate's groups. campo
  // points to a member, so medidaPuentes can tick the right field without asking for the kind
  // again.
  Valor nombre;
  std::int64_t id;
  double psi;
  Valor it::MedidaMejoraPT::*campo;
};

// Floor edges and window contours of `muros` take kPsiResuelto on their resolved share.
std::vector<PuenteResuelto> puentesResueltos(const std::set<const it::Cerramiento*>& muros, const Proyecto& p,
                                             const Contexto& contexto) {
  // Bridges of other kinds are left as they are. The type text must match one of these exactly.
  static const std::pair<const char*, Valor it::MedidaMejoraPT::*> kTipos[] = {
      {"Encuentro de fachada con forjado", &it::MedidaMejoraPT::transmitanciaFachadaConForjado},
      {"Encuentro de fachada con voladizo", &it::MedidaMejoraPT::transmitanciaFachadaConVoladizo},
      {"Contorno de hueco", &it::MedidaMejoraPT::transmitanciaContornoDeHueco},
  };
  std::vector<PuenteResuelto> r;
  if (muros.empty()) return r;
  for (const auto& puente : p.proyectoInterfazTesk->inversos<it::PuenteTermico>("puentesTermicos")) {
    if (!muros.count(puente->cerramiento.get().get())) continue;
    const auto tipo = std::find_if(std::begin(kTipos), std::end(kTipos),
                                   [&](const auto& t) { return ct::texto(puente->tipo) == t.first; });
    if (tipo == std::end(kTipos)) continue;
    // A bridge without a ψ of its own has none to lower.
    const double antes = ct::numeroOCeroSiFalta(*puente, "transmitanciaTermicaLineal", puente->transmitanciaTermicaLineal);
    const double parte = contexto.parteResuelta(*puente);
    // Average weighted by the resolved share. With a share of 0.6, a ψ of 0.5 and kPsiResuelto at,
    // say, 0.1, the result is 0.6 · 0.1 + 0.4 · 0.5 = 0.26. The min keeps a bridge that is already
    // better from getting worse.
    const double despues = parte * std::min(antes, kPsiResuelto) + (1.0 - parte) * antes;
    // Bridges that gain nothing are left out, so they claim no group and do not set this candidate
    // against another one.
    if (despues < antes) r.push_back({puente->nombre, puente->id(), despues, tipo->second});
  }
  return r;
}

// The thermal-bridge measure of those bridges, named after the criterion.
std::shared_ptr<it::MedidaMejora> medidaPuentes(nombres::NombreGenerado nombre, const std::vector<PuenteResuelto>& puentes) {
  // nombre came by value, so the suffix added below does not reach the caller's name, which the
  // insulation measures use.
  auto m = it::MedidaMejoraPT::crear();
  nombre.insert(nombre.end(), {nombres::literal(" - "), nombres::clave(complemento::_N("Puentes térmicos"))});
  nombrar(*m, nombre);
  m->tipo = Valor(it::entradasMedidas::kPuentesTermicos);
  comun::Lista pares;
  for (const auto& b : puentes) {
    // Each pair carries the bridge's own averaged ψ, while the field of its kind takes
    // kPsiResuelto. Several bridges of one kind write that same value again, and kinds without a
    // bridge here are not touched.
    pares.push_back(Valor::lista({b.nombre, Valor(b.psi)}));
    m.get()->*b.campo = Valor(kPsiResuelto);
  }
  m->seleccion = Valor::lista(std::move(pares));
  return m;
}

// Fills the candidate for façades, roofs or floors. Without improvable elements it returns before
// setting envolvente, and candidatos then drops the candidate.
void opacos(Candidato& k, Tipo tipo, const Proyecto& p, const Valor& zonaHE1, const Contexto& contexto) {
  const CriterioMejora& c = *k.criterio;
  const auto elementos = opacosMejorables(c);
  if (elementos.empty()) return;
  // Both arguments are evaluated before the call, so the elements' U values are read even when the
  // criterion has its own thickness, and an unreadable U can stop the generation in that case too.
  const double espesorCriterio = positivoO(c.espesorAislamiento, espesorPorDefecto(tipo, elementos, zonaHE1));
  std::map<Aislamiento, std::vector<std::shared_ptr<ElementoOpaco>>> grupos;
  // Elements that differ in thickness or side end in separate measures of the same candidate. The
  // map's order, thinnest first, is the order in which the measures are later created.
  for (const auto& e : elementos) grupos[aislamientoDe(*e, tipo, espesorCriterio, p)].push_back(e);
  std::set<const it::Cerramiento*> exteriores;
  for (const auto& [a, miembros] : grupos)
    for (const auto& e : miembros) {
      // Each element is claimed whatever its insulation, so two criteria that cover the same wall
      // cannot enter one combination.
      k.grupos.push_back({Grupo::Cerramiento, e->cerramientoInterfazTesk->id()});
      // Just façades insulated from outside change thermal bridges; cavity and interior insulation
      // leave the set without their walls.
      if (tipo == Tipo::Fachadas && a.exterior()) exteriores.insert(e->cerramientoInterfazTesk.get());
    }
  auto puentes = puentesResueltos(exteriores, p, contexto);
  // Must run before the lambda below takes puentes by move, which leaves the local vector with
  // nothing to rely on.
  for (const auto& b : puentes) k.grupos.push_back({Grupo::Puente, b.id});
  const nombres::NombreGenerado nombre = nombreDe(c);
  // Runs after this function has returned, so everything it uses is captured by value. The shared
  // pointers in grupos keep the elements alive, and each call creates new measures.
  k.envolvente = [=, puentes = std::move(puentes)] {
    Medidas r;
    // The thickness and side enter the name when there are several groups; a single one keeps the
    // criterion's plain name.
    for (const auto& [a, miembros] : grupos)
      r.push_back(medidaAislamiento(grupos.size() == 1 ? nombre : nombreGrupo(nombre, a), tipo, a, miembros));
    if (!puentes.empty()) r.push_back(medidaPuentes(nombre, puentes));
    return r;
  };
}

// ------------------------------------------------------------------------------------------------
// Windows

// A window's own value that the measure's field it becomes cannot hold (a state written by hand, an
// older version) stops the generation, naming the criterion, the window and the value as the
// exceptions list names them, in the window's language.
void comprobarValorPropio(const CriterioMejora& c, Hueco& h, std::size_t i, double x) {
  // An empty reason means the value fits the field. The index i picks the same quantity in the
  // lists of fields and labels as in the four values of ventanas, so these orders must agree.
  const std::string motivo =
      modelosBase::motivoNumeroCampo(h, &it::MedidaMejoraHueco::clase(), Hueco::camposMedidaValoresCriterio()[i], x, true);
  if (motivo.empty()) return;
  const std::string etiqueta = modelosBase::etiquetaMostrada(Hueco::etiquetasValoresCriterio()[i]);
  throw comun::ErrorComplemento(
      comun::traducidoCon(complemento::_N("No se pueden generar los conjuntos: criterio «{}», hueco «{}», {}: {}"),
                   {ct::texto(c.parametro), ct::texto(h.nombre), etiqueta, motivo}));
}

// Groups the windows by the four values they end up with and prepares one measure for each group.
// Without a window that gets a usable value, envolvente stays unset.
void ventanas(Candidato& k, const Proyecto& p) {
  const CriterioMejora& c = *k.criterio;
  if (!c.nombreAtributo.esTexto()) return;
  const auto claves = Hueco::nombresValoresCriterio(c.nombreAtributo.texto());
  // Same order as claves: glass U, glass g, frame U, permeability. The indices 0 to 3 below rely
  // on it.
  const Valor criterio[] = {c.uVidrio, c.gVidrio, c.uMarco, c.permeabilidad};
  // Windows by their values: the criterion's, or the window's own.
  std::map<std::string, std::pair<std::array<Valor, 4>, comun::Lista>> grupos;
  for (const auto& h : p.huecos()) {
    if (!h->huecoInterfazTesk || h->huecoInterfazTesk->esPuertaOpaca()) continue;  // no window to replace
    std::array<Valor, 4> valores;
    std::string clave;
    for (std::size_t i = 0; i < 4; ++i) {
      // A window that lacks the attribute reads as none and so falls back to the criterion's
      // value; an own value of 0 does the same.
      const Valor propioDe = h->tieneAtributoLibre(claves[i]) ? h->valor(claves[i]) : Valor();
      // Checked now, while the candidates are gathered, so a value the field cannot hold stops the
      // work before a measure is created. The criterion's values are not checked here.
      if (propio(propioDe)) comprobarValorPropio(c, *h, i, propioDe.numero());
      valores[i] = propio(propioDe) ? propioDe : criterio[i];
      // The separator keeps neighbouring values apart: without it, 1 then 23 and 12 then 3 would
      // give the same key.
      clave += valores[i].repr() + "|";
    }
    // The glass g alone does not keep a window in, since it is applied just together with a glass
    // U. A window skipped here claims no group and stays open to other candidates.
    if (!valores[0].esEnteroOFlotante() && !valores[2].esEnteroOFlotante() && !valores[3].esEnteroOFlotante()) continue;
    auto& g = grupos[clave];
    g.first = valores;
    g.second.push_back(h->huecoInterfazTesk->nombre);
    // Claims the window, so two window criteria that touch it exclude each other.
    k.grupos.push_back({Grupo::Hueco, h->huecoInterfazTesk->id()});
  }
  if (grupos.empty()) return;
  const nombres::NombreGenerado nombre = nombreDe(c);
  k.envolvente = [=] {
    Medidas r;
    std::size_t n = 0;
    // The map's key order sets the numbers in the names, so the same values give the same
    // numbering at each call.
    for (const auto& [clave, grupo] : grupos) {
      const auto& [valores, huecos] = grupo;
      auto m = it::MedidaMejoraHueco::crear();
      auto propio = nombre;
      if (grupos.size() > 1) propio.push_back(nombres::literal(" (" + std::to_string(++n) + ")"));
      nombrar(*m, propio);
      // All orientations are ticked because the group was formed by values, not by where the
      // windows face; the selection below names the windows themselves.
      for (Valor* marca : {&m->huecosNorteCheck, &m->huecosNOCheck, &m->huecosNECheck, &m->huecosSurCheck,
                           &m->huecosSOCheck, &m->huecosSECheck, &m->huecosOesteCheck, &m->huecosEsteCheck,
                           &m->huecosLucernariosCheck})
        *marca = Valor(true);
      // Glass U and g go in together or not at all, while frame and permeability below each stand
      // alone.
      if (valores[0].esEnteroOFlotante() && valores[1].esEnteroOFlotante()) {
        m->propiedadesVidrioCheck = m->UvidrioRadio = Valor(true);
        m->nuevaUvidrio = valores[0];
        m->nuevoFS = valores[1];
      }
      if (valores[2].esEnteroOFlotante()) {
        m->propiedadesMarcoCheck = m->UmarcoRadio = Valor(true);
        m->nuevaUmarco = valores[2];
      }
      if (valores[3].esEnteroOFlotante()) {
        m->permeabilidadCheck = Valor(true);
        m->permeabilidadAire = valores[3];
      }
      m->seleccion = Valor::lista(huecos);
      r.push_back(std::move(m));
    }
    return r;
  };
}

// ------------------------------------------------------------------------------------------------
// Installations

std::vector<std::shared_ptr<it::EquipoGeneracion>> generadores(const it::MedidaMejoraInstalaciones& m) {
  // The measure's installations include more than generators, such as contributions; the cast
  // leaves those out.
  std::vector<std::shared_ptr<it::EquipoGeneracion>> r;
  for (const auto& i : m.inversos<modelosBase::Model>("instalaciones"))
    if (auto g = std::dynamic_pointer_cast<it::EquipoGeneracion>(i)) r.push_back(std::move(g));
  return r;
}

// The heat pump of a criterion: it replaces the generators of its services and covers the area they
// covered (the building's where none did).
std::function<void(it::MedidaMejoraInstalaciones&)> bombaDeCalor(const CriterioMejora& c, const BombaDeCriterio& bomba,
                                                                 double superficieProyecto) {
  // Values are copied out of the criterion here, since the returned function runs later and holds
  // no reference to c or bomba.
  const Valor nombre = c.parametro;
  // Plain names, not a structured binding, since the lambda below captures them.
  const bool acs = bomba.sirve[0], cal = bomba.sirve[1], ref = bomba.sirve[2];
  // This copies the pointer, not the text, so what bomba.tipo points to has to outlive the
  // returned function.
  const char* fuente = bomba.tipo;
  const double rendACS = positivoO(c.rendNominalACS, kRendimientoNominalCalor);
  const double rendCal = positivoO(c.rendNominalCal, kRendimientoNominalCalor);
  const double rendRef = positivoO(c.rendNominalRef, kRendimientoNominalFrio);
  return [=](it::MedidaMejoraInstalaciones& m) {
    // A service's area not given is none covered.
    static constexpr const char* kAreas[] = {"supACS", "supCal", "supRef"};
    std::array<double, 3> cubierta{};
    const bool sirve[] = {acs, cal, ref};
    // The areas must be added up before the old generators are removed below; afterwards there
    // would be nothing left to read them from.
    for (const auto& g : generadores(m)) {
      const std::pair<const Valor&, const Valor&> servicios[] = {
          {g->servicioACS, g->supACS}, {g->servicioCal, g->supCal}, {g->servicioRef, g->supRef}};
      for (std::size_t s = 0; s < 3; ++s)
        if (sirve[s] && servicios[s].first.verdad()) cubierta[s] += ct::numeroOCeroSiFalta(*g, kAreas[s], servicios[s].second);
    }
    // Generators of 60 and 70 in a building of 100 give 130, cut to 100; a sum of 0 becomes 100 as
    // well. Services the pump does not serve also get the full area, but go out with their flag
    // false.
    for (double& a : cubierta) a = a > 0.0 ? std::min(a, superficieProyecto) : superficieProyecto;
    // Removal comes before the new pump is created, which would otherwise be among the generators
    // of these services.
    m.eliminaTodasLasInstalacionesQueCubrenLosServicios(acs, cal, ref);
    const Valor yo(m.shared_from_this());
    it::BombaDeCalorEstimada::crear({{"medida", yo},
                                     {"nombre", nombre},
                                     {"tipo", Valor("Bomba de Calor")},
                                     {"servicioACS", Valor(acs)},
                                     {"servicioCal", Valor(cal)},
                                     {"servicioRef", Valor(ref)},
                                     {"supACS", Valor(cubierta[0])},
                                     {"supCal", Valor(cubierta[1])},
                                     {"supRef", Valor(cubierta[2])},
                                     {"antiguedad", Valor("Menos de 5 años")},
                                     {"tipoBombaDeCalor", Valor(fuente)},
                                     {"existenVariosGeneradores", Valor(false)},
                                     {"rendNominalACS", Valor(rendACS)},
                                     {"rendNominalCal", Valor(rendCal)},
                                     {"rendNominalRef", Valor(rendRef)},
                                     {"fraccionPotenciaAportada", Valor(1.0)},
                                     {"fraccionPotenciaEntra", Valor(0.0)}});
  };
}

// Solar thermal: one contribution of the share of hot water in place of the solar thermal ones there
// were; none when those already cover as much.
std::function<void(it::MedidaMejoraInstalaciones&)> solarTermica(const CriterioMejora& c, const it::Proyecto& p) {
  // A share of 0 that was given counts as given, not as absent, and ends in no measure below.
  const double porcentaje = c.porcACS.esEnteroOFlotante() ? c.porcACS.numero() : kPorcentajeSolarACS;
  // Looks at the building's own contributions, leaving out those that belong to a measure. Each is
  // compared on its own, not summed: with 60 asked for, two of 30 do not count as enough.
  for (const auto& i : p.inversos<modelosBase::Model>("instalaciones"))
    if (const auto s = std::dynamic_pointer_cast<it::ContribucionEnergetica>(i); s && !s->medida && s->esSolarTermicaACS() &&
                                                                                 ct::numeroOCeroSiFalta(*s, "porcACS", s->porcACS) >= porcentaje)
      return nullptr;
  // Written as a negated comparison, so a share that is not a number is turned away together with
  // 0 and negatives.
  if (!(porcentaje > 0.0)) return nullptr;
  const Valor nombre = c.parametro;
  return [=](it::MedidaMejoraInstalaciones& m) {
    // The old solar contributions of this measure go before the new one is created, so the shares
    // do not add up and the new one is not deleted with them.
    for (const auto& i : m.inversos<modelosBase::Model>("instalaciones"))
      if (const auto s = std::dynamic_pointer_cast<it::ContribucionEnergetica>(i); s && s->esSolarTermicaACS()) s->delete_();
    it::ContribucionEnergetica::crear({{"medida", Valor(m.shared_from_this())}, {"nombre", nombre},
                                       {"porcACS", Valor(porcentaje)}, {"porcCal", Valor(0.0)}, {"porcRef", Valor(0.0)}});
  };
}

// Photovoltaics: modules laid on the roofs, on the forced area or the page's admitted maximum (never
// more), with the zone's horizontal irradiation.
std::function<void(it::MedidaMejoraInstalaciones&)> fotovoltaica(const CriterioMejora& c, const it::Proyecto& p,
                                                                 const std::string& zona) {
  const double maximo = limiteFotovoltaica(p).superficie;
  // A forced area of 50 with a maximum of 30 gives 30; without a forced area the maximum itself is
  // used. A given 0 is kept and leads to no measure.
  const double superficie = std::min(c.superficieCubiertas.esEnteroOFlotante() ? c.superficieCubiertas.numero() : maximo, maximo);
  if (!(superficie > 0.0)) return nullptr;
  // Worked out now rather than in the returned function, which just carries the finished figure.
  const double energia = superficie * produccionFotovoltaicaPorM2(zona);
  const Valor nombre = c.parametro;
  // Adds a contribution and removes nothing, unlike the solar thermal and heat pump functions:
  // what the building already generates stays in the measure.
  return [=](it::MedidaMejoraInstalaciones& m) {
    it::ContribucionEnergetica::crear({{"medida", Valor(m.shared_from_this())}, {"nombre", nombre},
                                       {"porcACS", Valor(0.0)}, {"porcCal", Valor(0.0)}, {"porcRef", Valor(0.0)},
                                       {"energiaGenerada", Valor(energia)}});
  };
}

}  // namespace

// Adds up the zone's monthly horizontal values and applies both yields to the sum, which gives the
// energy for one square metre of module.
double produccionFotovoltaicaPorM2(const std::string& zona) {
  double radiacion = 0.0;
  for (const double mes : motor::tablaRadiacion().at(zona).at("HZ")) radiacion += mes;
  return radiacion * kRendimientoModulo * kRendimientoGlobalFotovoltaica;
}

// Its result order matters: the search takes positions in this list as priorities, so the order
// must be kept down to the search.
std::vector<Candidato> candidatos(const Proyecto& proyecto) {
  auto criterios = proyecto.criteriosMejora();
  const auto orden = [](const std::shared_ptr<CriterioMejora>& c) {
    // A criterion without a numeric priority goes after all those with a finite one.
    return c->prioridad.esEnteroOFlotante() ? c->prioridad.numero() : std::numeric_limits<double>::infinity();
  };
  // The stable sort keeps criteria of equal priority in the project's own order, so equal input
  // gives equal positions.
  std::stable_sort(criterios.begin(), criterios.end(), [&](const auto& a, const auto& b) { return orden(a) < orden(b); });
  const it::Proyecto& p = *proyecto.proyectoInterfazTesk;
  const Valor& generales = p.datosEdificio()->datosGenerales;
  constexpr long kZonaHE1 = tesk::filas::DatosGenerales::kZonaHE1;
  // A record too short to hold the zone gives none, which espesorPorDefecto passes on as an empty
  // text.
  const Valor zonaHE1 = generales.tamano() > kZonaHE1 ? generales[kZonaHE1] : Valor();
  // Read with numeroDe, so a missing area stops the whole generation, even when no criterion asks
  // for a heat pump.
  const double superficie = ct::numeroDe(p, "superficie", p.superficie);
  // Gathered once before the loop, as each façade criterion would otherwise go through all windows
  // and bridges again.
  const Contexto contexto(proyecto);
  // The services whose generators a heat pump replaces (in the order of its `sirve`), and the contributions.
  constexpr std::int64_t kSolar = 0, kFotovoltaica = 1;  // contributions
  std::vector<Candidato> r;
  for (const auto& c : criterios) {
    if (!c->sePuedeMejorar.verdad()) continue;
    Candidato k{c, nullptr, nullptr, {}};
    switch (const Tipo tipo = tipoDe(*c)) {
      case Tipo::Fachadas:
      case Tipo::Cubiertas:
      case Tipo::Forjados: opacos(k, tipo, proyecto, zonaHE1, contexto); break;
      case Tipo::Ventanas: ventanas(k, proyecto); break;
      case Tipo::BombaDeCalor: {
        // The pointer cannot be null here: tipoDe gives this kind just when the same lookup finds
        // a pump.
        const BombaDeCriterio& bomba = *bombaDeCriterio(c->clave);
        k.instalaciones = bombaDeCalor(*c, bomba, superficie);
        // The position in sirve is also the service id in Grupo: a pump for hot water and heating
        // claims 0 and 1, and excludes another pump that serves either one.
        for (std::size_t s = 0; s < bomba.sirve.size(); ++s)
          if (bomba.sirve[s]) k.grupos.push_back({Grupo::Servicio, static_cast<std::int64_t>(s)});
        break;
      }
      case Tipo::Solar:
        k.instalaciones = solarTermica(*c, p);
        // Set even when solarTermica returned no function; the test after the switch then drops
        // the candidate with its groups.
        k.grupos = {{Grupo::Aporte, kSolar}};
        break;
      case Tipo::Fotovoltaica:
        k.instalaciones = fotovoltaica(*c, p, motor::zonaReferencia(generales));
        k.grupos = {{Grupo::Aporte, kFotovoltaica}};
        break;
      case Tipo::Ninguno: break;
    }
    // An empty std::function reads as false, so criteria with nothing to improve, or of no known
    // kind, leave the list here without taking a position.
    if (k.envolvente || k.instalaciones) r.push_back(std::move(k));
  }
  return r;
}

// Gives estimated heat pumps that lack a type the one of the criterion whose name they bear;
// bombaDeCalor names its pumps after the criterion's parametro.
void restaurarTiposBomba(it::MedidaMejoraInstalaciones& medida) {
  for (const auto& g : generadores(medida)) {
    // The class name is tested first because the static_cast below does no check of its own.
    if (g->nombreClase() != "BombaDeCalorEstimada") continue;
    auto& bomba = static_cast<it::BombaDeCalorEstimada&>(*g);
    // A type already there is kept, so running this twice changes nothing more.
    if (!bomba.tipoBombaDeCalor.esNada()) continue;
    // A pump whose name belongs to no criterion keeps its type as none.
    if (const BombaDeCriterio* deCriterio = bombaDeNombre(bomba.nombre)) bomba.tipoBombaDeCalor = Valor(deCriterio->tipo);
  }
}

}  // namespace externos::escenarios
