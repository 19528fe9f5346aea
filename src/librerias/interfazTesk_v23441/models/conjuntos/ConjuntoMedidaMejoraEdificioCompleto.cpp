/*
 * Compares the improved project of a whole-building measure set with its base project and tells
 * which parts of the building change: openings, insulation, generators, energy contributions and
 * lighting. Envelope figures start from cerramientosMejorados, whose pairs feed both the mean U
 * values and the marked-up text that justifies them, so number and text rest on the same elements.
 * Generators are compared in two ways: as lists of keys taken out and put in, and as multisets
 * when the question is whether the installations change at all. Insulation is judged from totals
 * stored in the host's object instead of from the two projects. The improved project must exist
 * beforehand, since nothing here builds it.
 */
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejoraEdificioCompleto.h"

#include <algorithm>
#include <string_view>

#include "comun/formato.h"
#include "comun/marcado.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"
#include "librerias/interfazTesk_v23441/models/funcionesModelos.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/EquipoGeneracion.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace interfazTesk {

using comun::Valor;
using namespace modelosBase;

// The description is built once, on the first call, and returned by reference afterwards. It
// extends the description of ConjuntoMedidaMejora with the required path of the loaded file.
const Clase& ConjuntoMedidaMejoraEdificioCompleto::clase() {
  static const Clase c(Clase::Tipo<ConjuntoMedidaMejoraEdificioCompleto>{}, "ConjuntoMedidaMejoraEdificioCompleto",
                       {&ConjuntoMedidaMejora::clase()}, [](Clase& c) {
    using C = ConjuntoMedidaMejoraEdificioCompleto;
    c.registroPropio().campo("ruta", &C::ruta, CharField().required().verbose_name("Ruta del archivo cargado"));
  });
  return c;
}

std::shared_ptr<ConjuntoMedidaMejoraEdificioCompleto> ConjuntoMedidaMejoraEdificioCompleto::crear(
    const Criterios& campos) {
  auto conjunto = nuevo<ConjuntoMedidaMejoraEdificioCompleto>();
  rellenar(*conjunto, campos);
  return conjunto;
}

namespace {

std::string con(double x, int decimales) { return comun::formato::conDecimales(x, decimales); }

// A list of terms "a +b +c" without the plus that ends the last.
std::string sinUltimoMas(std::string texto, bool hayTerminos) {
  // Each term is added with a closing " +", so two characters are cut: "0.50 · 10.0 +" becomes
  // "0.50 · 10.0". With no terms the text ends in its "=" sign, which has to stay, hence the flag.
  if (hayTerminos) texto.resize(texto.size() - 2);
  return texto;
}

}  // namespace

// Openings are matched by name, and any difference in U counts, upwards as well as downwards. An
// opening present in one project alone does not count as a change.
bool ConjuntoMedidaMejoraEdificioCompleto::esMejoraHuecos() const {
  const auto base = proyectoBase();
  const auto mejorado = proyectoMejoradoDelConjunto();
  for (const auto& existente : base->inversos<Hueco>("huecos"))
    for (const auto& nuevo : mejorado->inversos<Hueco>("huecos"))
      if (nuevo->nombre == existente->nombre && nuevo->Uhueco() != existente->Uhueco()) return true;
  return false;
}

// Walks from the set's host object through the building and its datosGlobales to the total asked
// for. A missing step, or a step that is not a host object, throws an error naming the total and
// the building.
double ConjuntoMedidaMejoraEdificioCompleto::totalHost(const char* edificio, const char* total) const {
  Valor v = conjuntoTesk;
  // Said as the host's totals are named: "el total UA_cerr del edificio mejorado".
  const std::string que = std::string("el total ") + total + " del edificio " +
                          (std::string_view(edificio) == "datosEdificioOriginal" ? "original" : "mejorado");
  for (const char* nombre : {edificio, "datosGlobales", total}) {
    const Valor* siguiente =
        v.esObjetoHost() ? v.objetoHost().atributos.buscar(Valor::bytes(nombre)) : nullptr;
    if (!siguiente) throw comun::ErrorComplemento(nombreMostrado(*this) + ": falta " + que);
    v = *siguiente;
  }
  if (!v.esNumero() || v.esBooleano())
    throw comun::ErrorComplemento(nombreMostrado(*this) + ": " + que + " no es un número");
  // Four decimals keep calculation noise from passing for an improvement: 120.00001 and 120.00002
  // both become 120.
  return comun::formato::redondear(v.numero(), 4);
}

bool ConjuntoMedidaMejoraEdificioCompleto::esMejoraAislamiento() const {
  // All four totals are read before comparing, so a missing one throws even when the enclosures
  // alone would decide the answer.
  const double cerramientosProyecto = totalHost("datosEdificioOriginal", "UA_cerr");
  const double cerramientosConjunto = totalHost("datosNuevoEdificio", "UA_cerr");
  const double puentesProyecto = totalHost("datosEdificioOriginal", "UA_PT");
  const double puentesConjunto = totalHost("datosNuevoEdificio", "UA_PT");
  // A lower total for the enclosures or for the thermal bridges is enough, even if the other one
  // rises.
  if (cerramientosProyecto > cerramientosConjunto) return true;
  return puentesProyecto > puentesConjunto;
}

double ConjuntoMedidaMejoraEdificioCompleto::superficie_envolvente_rehabilitada() const {
  double superficieHuecos = 0.0, superficieCerramientos = 0.0;
  for (const auto& elemento : get_listado_elementos_envolvente_rehabilitados()) {
    // The else branch casts without a check, so the list must hold nothing but openings and
    // enclosures.
    if (const auto h = std::dynamic_pointer_cast<Hueco>(elemento)) superficieHuecos += h->superficie.numero();
    else superficieCerramientos += std::static_pointer_cast<Cerramiento>(elemento)->superficie.numero();
  }
  return superficieHuecos + superficieCerramientos;
}

// Pairs of base and improved enclosure, in the base project's order, where the improved U is
// strictly lower. Enclosures with an equal or higher U, or without a counterpart of the same name,
// are left out.
std::vector<std::pair<std::shared_ptr<Cerramiento>, std::shared_ptr<Cerramiento>>>
ConjuntoMedidaMejoraEdificioCompleto::cerramientosMejorados() const {
  const auto base = proyectoBase();
  const auto delMejorado = proyectoMejoradoDelConjunto()->inversos<Cerramiento>("cerramientos");
  std::vector<std::pair<std::shared_ptr<Cerramiento>, std::shared_ptr<Cerramiento>>> r;
  for (const auto& c : base->inversos<Cerramiento>("cerramientos")) {
    const auto otro = primerHomonimo(*c, delMejorado);
    if (otro && c->numeroU() > otro->numeroU()) r.emplace_back(c, otro);
  }
  return r;
}

namespace {

// ΣU·A + Σψ·L and ΣA over the chosen side of the improved elements.
std::pair<double, double> sumas(
    const std::vector<std::pair<std::shared_ptr<Cerramiento>, std::shared_ptr<Cerramiento>>>& elementos,
    bool delMejorado) {
  // Thermal bridges add to the losses but not to the area. A wall of 10 m² with U 0.5 and a 4 m
  // bridge at 0.1 gives 5 + 0.4 = 5.4 over 10 m², a mean of 0.54.
  double UporS = 0.0, superficie = 0.0;
  for (const auto& [enProyecto, enMejora] : elementos) {
    const auto& c = delMejorado ? enMejora : enProyecto;
    const double area = c->superficieNeta().numero();
    UporS += c->numeroU() * area;
    superficie += area;
    for (const auto& pt : c->inversos<PuenteTermico>("puentesTermicos"))
      UporS += pt->longitud.numero() * pt->transmitanciaTermicaLineal.numero();
  }
  return {UporS, superficie};
}

}  // namespace

double ConjuntoMedidaMejoraEdificioCompleto::get_UcasoBase() const {
  const auto [UporS, superficie] = sumas(cerramientosMejorados(), false);
  // With no improved enclosures the area is 0, and the mean is given as 0 instead of dividing.
  return superficie != 0.0 ? UporS / superficie : 0.0;
}

// Returns the mean U after the works and the net area it was taken over, both measured on the
// improved enclosures.
std::pair<double, double> ConjuntoMedidaMejoraEdificioCompleto::get_UcasoMejorado() const {
  const auto [UporS, superficie] = sumas(cerramientosMejorados(), true);
  return {superficie != 0.0 ? UporS / superficie : 0.0, superficie};
}

// Writes out the sum behind get_UcasoBase or get_UcasoMejorado, depending on the flag. It repeats
// the arithmetic of sumas to list each term, so a change to one must be made in the other or the
// text will stop matching the figure.
std::string ConjuntoMedidaMejoraEdificioCompleto::justificacion(bool delMejorado) const {
  double UporS = 0.0, superficie = 0.0, UAopacos = 0.0, Aopacos = 0.0, UApt = 0.0;
  std::vector<std::string> cerramientos = {
      "<greek>S</greek>UA =<greek>S</greek>UA<sub size=6 rise=3>op</sub> + <greek>S</greek><greek>Y</greek>L"
      "<sub size=6 rise=3>pt</sub><br/>\n        <greek>S</greek>A =<greek>S</greek>A<sub size=6 rise=3>op</sub>"
      " + <greek>S</greek>A<sub size=6 rise=3>H</sub><br/>        \n        <br/><u>Listado elementos opacos de "
      "la envolvente modificados:</u> <br/>"};
  std::string operacionesUA = "<greek>S</greek>UA<sub size=6 rise=3>op</sub>=";
  std::string operacionesA = "<greek>S</greek>A<sub size=6 rise=3>op</sub>=";
  // The heading is the first entry, so the list has size 1 when there are no bridges; the test
  // near the end depends on that.
  std::vector<std::string> puentes = {
      "<br/><u>Listado puentes térmicos en elementos de fachada modifiados:</u> <br/>"};
  std::string operacionesPT = "<greek>SY</greek>L<sub size=6 rise=3>pt</sub>=";

  const auto elementos = cerramientosMejorados();
  for (const auto& [enProyecto, enMejora] : elementos) {
    const auto& c = delMejorado ? enMejora : enProyecto;
    const double U = c->numeroU();
    const double area = c->superficieNeta().numero();
    // UporS gathers enclosures and bridges, while UAopacos and UApt keep the two parts separately
    // for the partial sums in the text.
    UporS += U * area;
    UAopacos += U * area;
    superficie += area;
    Aopacos += area;
    // Names are typed by users and the text is markup, so they are escaped; a "<" in a name would
    // otherwise be read as a tag.
    cerramientos.push_back("<b>" + comun::escaparMarcas(c->nombreParaTabla()) + "</b> " + con(U, 2) +
                           " W/m<super rise=3 size=6>2</super>K x " + con(area, 1) +
                           " m<super rise=3 size=6>2</super><br/>");
    // Rounding affects the printed terms alone. The totals add the full values, so a printed total
    // can differ slightly from the sum of the terms shown.
    operacionesUA += con(U, 2) + " · " + con(area, 1) + " +";
    operacionesA += con(area, 1) + " +";
    for (const auto& pt : c->inversos<PuenteTermico>("puentesTermicos")) {
      const double psi = pt->transmitanciaTermicaLineal.numero();
      const double longitud = pt->longitud.numero();
      UporS += longitud * psi;
      puentes.push_back("<b>" + comun::escaparMarcas(pt->nombre.str()) + "</b> " + con(psi, 2) + " W/mK x " +
                        con(longitud, 1) + " m<br/>");
      operacionesPT += con(psi, 2) + " · " + con(longitud, 1) + " +";
      UApt += longitud * psi;
    }
  }
  const double media = superficie != 0.0 ? UporS / superficie : 0.0;

  // Puts line breaks between the entries but not after the last, which is why one is added by hand
  // after the enclosures.
  const auto unir = [](const std::vector<std::string>& lineas) {
    std::string r;
    for (std::size_t i = 0; i < lineas.size(); ++i) r += (i ? "\n" : "") + lineas[i];
    return r;
  };
  std::string r = unir(cerramientos) + "\n";
  r += sinUltimoMas(operacionesUA, !elementos.empty()) + " = " + con(UAopacos, 1) + " <br/>";
  r += sinUltimoMas(operacionesA, !elementos.empty()) + " = " + con(Aopacos, 1) + " <br/>";
  r += unir(puentes);
  // A size above 1 means at least one bridge follows the heading, so there is a closing plus to
  // cut.
  r += puentes.size() > 1 ? sinUltimoMas(operacionesPT, true) + " = " + con(UApt, 1) + " <br/>"
                          : std::string("No hay puentes térmicos.<br/>");
  r += "<br/><br/><greek>S</greek>UA =<greek>S</greek>UA<sub size=6 rise=3>op</sub> + <greek>S</greek><greek>Y</greek>L"
       "<sub size=6 rise=3>pt</sub>  = \n         " +
       con(UAopacos, 1) + " + " + con(UApt, 1) + " = " + con(UporS, 1) + "<br/>";
  r += "<greek>S</greek>A = " + con(Aopacos, 1) + " <br/>";
  r += "<br/>U<sub size=6 rise=3>media</sub> = <b><greek>S</greek>UA / <greek>S</greek>A  = " + con(media, 2) + "</b>";
  return r;
}

namespace {

Valor claveServicio(const EquipoGeneracion& g) { return Valor::tupla({g.nombre, g.combustible, g.tipo}); }

// Also includes the heated area, so a generator that merely covers a different area appears both
// as taken out and as put in. The class name must stay first because hay_cambio_caldera_por_BdC
// reads it from there.
Valor claveACSCal(const EquipoGeneracion& g) {
  return Valor::tupla({Valor(g.nombreClase()), g.nombre, g.supCal, g.combustible, g.tipo});
}

}  // namespace

// Compares the stored projects directly, where the base class first exports the set and rebuilds
// an outdated improved project. The same holds for the two methods that follow.
ConjuntoMedidaMejoraEdificioCompleto::ParClaves ConjuntoMedidaMejoraEdificioCompleto::get_cambios_equipos_ACS() {
  return compararGeneradores([](const EquipoGeneracion& g) { return g.servicioACS.verdad(); }, claveServicio);
}

ConjuntoMedidaMejoraEdificioCompleto::ParClaves ConjuntoMedidaMejoraEdificioCompleto::get_cambios_equipos_Cal() {
  return compararGeneradores([](const EquipoGeneracion& g) { return g.servicioCal.verdad(); }, claveServicio);
}

ConjuntoMedidaMejoraEdificioCompleto::ParClaves ConjuntoMedidaMejoraEdificioCompleto::get_cambios_equipos_ACS_Cal() {
  return compararGeneradores(
      [](const EquipoGeneracion& g) { return g.servicioACS.verdad() || g.servicioCal.verdad(); }, claveACSCal);
}

// True when some boiler is among the keys taken out and some heat pump among those put in. The two
// are not matched with each other by service, area or name.
bool ConjuntoMedidaMejoraEdificioCompleto::hay_cambio_caldera_por_BdC() {
  const auto [quitadas, anadidas] = get_cambios_equipos_ACS_Cal();
  // A key's class name comes first (claveACSCal).
  const auto clase = [](const Valor& k) { return k.elementos().front().texto(); };
  const bool caldera = std::any_of(quitadas.begin(), quitadas.end(), [&](const Valor& k) { return esClaseCaldera(clase(k)); });
  const bool bomba = std::any_of(anadidas.begin(), anadidas.end(), [&](const Valor& k) { return esClaseBombaDeCalor(clase(k)); });
  return caldera && bomba;
}

std::string ConjuntoMedidaMejoraEdificioCompleto::get_UcasoBase_justificacion() const { return justificacion(false); }

std::string ConjuntoMedidaMejoraEdificioCompleto::get_UcasoMejorado_justificacion() const { return justificacion(true); }

ParCambios ConjuntoMedidaMejoraEdificioCompleto::get_cambios_medida_ContribucionesEnergeticas() const {
  const auto base = proyectoBase()->contribucionesEnergeticas();
  return cambiosDeInstalaciones(base, proyectoMejoradoDelConjunto()->contribucionesEnergeticas());
}

// Decided by listadoEquipos_CM alone; the rest of the comparison is not consulted.
bool ConjuntoMedidaMejoraEdificioCompleto::hay_cambios_instalaciones_contribucionesEnergeticas() const {
  return !get_cambios_medida_ContribucionesEnergeticas().listadoEquipos_CM.empty();
}

bool ConjuntoMedidaMejoraEdificioCompleto::hay_cambios_instalaciones_SolarTermicaACS() const {
  return hayContribucionSolarTermicaACS(get_cambios_medida_ContribucionesEnergeticas().listadoEquipos_CM);
}

// Any difference in installed power counts, an increase as well as a reduction.
bool ConjuntoMedidaMejoraEdificioCompleto::hay_cambios_instalaciones_iluminacion() const {
  const double base = proyectoBase()->potenciaInstaladaIluminacion();
  return base != proyectoMejoradoDelConjunto()->potenciaInstaladaIluminacion();
}

namespace {

// The keys of one service over a project's generators serving it: (nombre, covered area, combustible,
// tipo, seasonal efficiency).
std::vector<Valor> clavesDeServicio(const Proyecto& p, int servicio) {
  // The service number is 0 for hot water, 1 for heating and 2 for cooling. It indexes the service
  // flags, the covered areas and the seasonal efficiencies alike, so the three must keep the same
  // order.
  std::vector<Valor> r;
  for (const auto& i : p.instalacionesTermicas()) {
    const auto g = std::dynamic_pointer_cast<const EquipoGeneracion>(i);
    if (!g) continue;
    // Arrays of pointers, so choosing a service does not copy the generator's values.
    const Valor* filtro[] = {&g->servicioACS, &g->servicioCal, &g->servicioRef};
    const Valor* area[] = {&g->supACS, &g->supCal, &g->supRef};
    if (!filtro[servicio]->verdad()) continue;
    r.push_back(Valor::tupla(
        {g->nombre, *area[servicio], g->combustible, g->tipo, g->getArrayRendimientosEstacionales()[servicio]}));
  }
  return r;
}

// Equal as multisets: each key as often on both sides.
bool mismasClaves(const std::vector<Valor>& a, const std::vector<Valor>& b) {
  // With equal sizes it is enough to check the keys of one side, since an extra key in b would
  // leave some key of a short. {A, A, B} against {A, B, B} fails because A appears twice on one
  // side and once on the other.
  if (a.size() != b.size()) return false;
  return std::all_of(a.begin(), a.end(), [&](const Valor& k) {
    return std::count(a.begin(), a.end(), k) == std::count(b.begin(), b.end(), k);
  });
}

}  // namespace

// Stricter than the lists of generator changes: it counts repeated equipment and looks at covered
// area and seasonal efficiency. Replacing two identical boilers by one, or improving an efficiency
// alone, is therefore a change here.
bool ConjuntoMedidaMejoraEdificioCompleto::esMejoraInstalaciones() const {
  const auto base = proyectoBase();
  const auto mejorado = proyectoMejoradoDelConjunto();
  bool hayCambio[3];
  for (int servicio = 0; servicio < 3; ++servicio) {
    const auto mejoradas = clavesDeServicio(*mejorado, servicio);
    hayCambio[servicio] = !mismasClaves(mejoradas, clavesDeServicio(*base, servicio));
  }
  // Lighting is evaluated last, and just when none of the three services has changed.
  return hayCambio[0] || hayCambio[1] || hayCambio[2] || esMejoraDeIluminacion();
}

}  // namespace interfazTesk
