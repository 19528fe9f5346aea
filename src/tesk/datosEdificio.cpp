/*
 * Runs the rating of a building held as the host's lists and fills the result records from it.
 * calificacion drives the work: it resets the earlier results, copies the general data, calls the
 * engine, builds the lists of generators and contributions and, if asked, the envelope objects,
 * then turns the balances of the building and its reference into figures per m². Limits and
 * letters come last, because they read those figures back by name. Data the engine refuses, or a
 * figure that is not finite, end the run with casoValido false, a message, and empty results that
 * carry the reason.
 */
#include "tesk/datosEdificio.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <optional>
#include <string_view>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "tesk/Calculos/motorCalificacion.h"
#include "tesk/clasesHost.h"
#include "tesk/filas/cerramiento.h"
#include "tesk/filas/datosGenerales.h"
#include "tesk/filas/envolvente.h"
#include "tesk/filas/instalaciones.h"
#include "tesk/filas/puenteTermico.h"

namespace tesk {

using comun::Valor;
namespace motor = Calculos::motorCalificacion;

// Returns a reference to the stored value, not a copy. A missing name throws, and if vacioPorque
// gave the record a reason, the message adds it, so that reading a result of an invalid case tells
// why the case failed.
const Valor& DatosResultados::atributo(std::string_view nombre) const {
  const Valor* v = campos_.dicc().buscar(Valor(nombre));
  if (!v)
    throw comun::ErrorComplemento(
        comun::traducidoCon("Los resultados no tienen el dato «{}»", {nombre}) +
        (motivoVacio_.empty() ? std::string() : ": " + comun::traducidoCon("el caso no es válido ({})", {motivoVacio_})));
  return *v;
}

bool DatosResultados::tiene(std::string_view nombre) const { return campos_.dicc().contiene(Valor(nombre)); }

void DatosResultados::poner(std::string_view nombre, Valor valor) { campos_.dicc().asignar(Valor(nombre), std::move(valor)); }

// Keyed by the fuel's name, though the figures are looked up by its suffix. It needs the
// enFinalReal_ entries llenar writes; without them atributo throws.
Valor DatosResultados::calculoConsumoEnFinalSegunCombustible() const {
  Valor r = Valor::diccionario();
  for (const auto& c : motor::combustibles())
    r.dicc().asignar(Valor(c.nombre), atributo(std::string("enFinalReal_") + c.sufijo));
  return r;
}

namespace {

// The order must follow the engine's service numbers: llenar fills its arrays by Consumo::servicio
// and reads them back by position in this list.
constexpr std::array<const char*, 4> kUsos{"ACS", "Cal", "Ref", "Ilum"};
// Index 4, the slot after the four uses, which is why the arrays per use hold five numbers.
constexpr std::size_t kVentiladores = kUsos.size();

// The record's fields from one balance, per m² of floor.
void llenar(const motor::Resultado& r, DatosResultados& d) {
  // Not tested for zero: such a division would give infinity or NaN, which primerNoFinito finds
  // later and calificacion turns into an invalid case.
  const double a = r.superficie;
  for (int s = motor::kACS; s <= motor::kRef; ++s) {
    d.poner(std::string("ddaBruta") + motor::kNombresServicio[s], r.demanda[s] / a);
    d.poner(std::string("ddaNeta") + motor::kNombresServicio[s], r.demandaNeta[s] / a);
  }
  // Heating and cooling only, hot water left out: demands of 3000 and 1000 over 100 m² give 40.
  d.poner("demanda", (r.demanda[motor::kCal] + r.demanda[motor::kRef]) / a);

  // Per use, kUsos then the fans (kVentiladores), which the balance gives no consumption of its own.
  std::array<double, 5> final{}, noRenovable{}, renovable{}, emisiones{};
  // Eight slots, so motor::combustibles() may list at most eight fuels.
  std::array<double, 8> porCombustible{};
  // Four rows, without one for the fans: a consumption's service must be below 4.
  std::array<std::array<double, 8>, 4> porServicioYCombustible{};
  for (const motor::Consumo& c : r.consumos) {
    const motor::Factores f = motor::factores(c.combustible, r.regionElectrica);
    // A final energy of 5000 over 100 m² adds 50 here and, with a non-renewable factor of 2, adds
    // 100 to noRenovable.
    final[c.servicio] += c.energiaFinal / a;
    noRenovable[c.servicio] += c.energiaFinal * f.fpNoRenovable / a;
    renovable[c.servicio] += c.energiaFinal * f.fpRenovable / a;
    emisiones[c.servicio] += c.energiaFinal * f.co2 / a;
    // A fuel that is not in the engine's table still counts in the totals above but in no figure
    // by fuel.
    for (std::size_t i = 0; i < motor::combustibles().size(); ++i)
      if (c.combustible == motor::combustibles()[i].nombre) {
        porCombustible[i] += c.energiaFinal / a;
        porServicioYCombustible[c.servicio][i] += c.energiaFinal / a;
      }
  }
  // On-site electricity the building used: renewable primary energy, no emissions.
  const motor::Factores inSitu = motor::factoresElectricidadInSitu();
  // Kept apart from final, so enFinal holds only the energy listed in r.consumos, while the
  // primary energy takes this electricity in.
  double autoconsumida = 0.0;
  for (int s = motor::kACS; s <= motor::kRef; ++s) {
    autoconsumida += r.electricidadInSitu[s] / a;
    noRenovable[s] += r.electricidadInSitu[s] * inSitu.fpNoRenovable / a;
    renovable[s] += r.electricidadInSitu[s] * inSitu.fpRenovable / a;
    emisiones[s] += r.electricidadInSitu[s] * inSitu.co2 / a;
  }
  // Takes in the fifth slot, so the totals include the fans.
  const auto suma = [](const std::array<double, 5>& x) { return x[0] + x[1] + x[2] + x[3] + x[4]; };
  for (std::size_t u = 0; u < kUsos.size(); ++u) d.poner(std::string("enFinal") + kUsos[u], final[u]);
  d.poner("enFinalVentiladores", final[kVentiladores]);
  d.poner("enFinal", suma(final));
  for (std::size_t i = 0; i < motor::combustibles().size(); ++i)
    d.poner(std::string("enFinalReal_") + motor::combustibles()[i].sufijo, porCombustible[i]);
  for (std::size_t u = 0; u < kUsos.size(); ++u)
    for (std::size_t i = 0; i < motor::combustibles().size(); ++i)
      d.poner(std::string("enFinal") + kUsos[u] + "_" + motor::combustibles()[i].sufijo, porServicioYCombustible[u][i]);
  // The same under the fuel's name, for every service the results name; those the engine does not
  // count stay at 0.0.
  Valor nombres = Valor::diccionario();
  for (std::size_t i = 0; i < motor::combustibles().size(); ++i) {
    const auto& combustible = motor::combustibles()[i];
    nombres.dicc().asignar(Valor(combustible.sufijo), Valor(combustible.nombre));
    for (const char* servicio : {"ACS", "Cal", "Ref", "Contrib", "Ilum", "Ventiladores", "Bombas", "TorresRef"}) {
      // The string_view makes std::find compare the texts; two plain char pointers would be
      // compared by address. A service not in kUsos gives the end position, 4, and so 0.0 on the
      // next line.
      const auto u = std::find(kUsos.begin(), kUsos.end(), std::string_view(servicio)) - kUsos.begin();
      const double e = u < static_cast<long>(kUsos.size()) ? porServicioYCombustible[u][i] : 0.0;
      d.poner(std::string("enFinal") + servicio + "_" + combustible.nombre, e);
    }
  }
  // "Contrib" under the name of electricity: the on-site electricity used.
  d.poner("enFinalContrib_Electricidad", autoconsumida);
  // Maps each fuel's suffix to its name, so a reader can go from one set of keys to the other.
  d.poner("diccNombresCombustibles", nombres);
  for (std::size_t u = 0; u < kUsos.size(); ++u) d.poner(std::string("enPrimNoRen") + kUsos[u], noRenovable[u]);
  d.poner("enPrimNoRenVentiladores", noRenovable[kVentiladores]);
  d.poner("enPrimNoRen", suma(noRenovable));
  d.poner("enPrimRen", suma(renovable));
  d.poner("enPrim", suma(noRenovable) + suma(renovable));
  for (std::size_t u = 0; u < kUsos.size(); ++u) d.poner(std::string("emisiones") + kUsos[u], emisiones[u]);
  d.poner("emisionesVentiladores", emisiones[kVentiladores]);
  d.poner("emisiones", suma(emisiones));
}

// Limits and letters of every rated indicator, against the reference building's value.
void calificar(DatosResultados& d, const DatosResultados& referencia, const Escala::escalaCalificacion& escala) {
  // Twelve indicators in the end: these four and two for each of the four uses. Each must already
  // be in both records, so llenar runs on both before this.
  std::vector<std::string> indicadores{"ddaBrutaCal", "ddaBrutaRef", "enPrimNoRen", "emisiones"};
  for (const char* u : kUsos) {
    indicadores.push_back(std::string("enPrimNoRen") + u);
    indicadores.push_back(std::string("emisiones") + u);
  }
  static constexpr std::array<const char*, 6> kTramos{"AB", "BC", "CD", "DE", "EF", "FG"};
  for (const std::string& i : indicadores) {
    const double ref = referencia.numero(i);
    const auto limites = escala.limites(ref);
    // limites has to give its six values in the order of kTramos, from AB to FG, since they are
    // matched by index.
    for (std::size_t t = 0; t < kTramos.size(); ++t) d.poner(i + "_limite" + kTramos[t], limites[t]);
    // The letter comes from the building's own figure set against the reference's, not from the
    // limits just stored.
    d.poner(i + "_nota", Valor(escala.letra(d.numero(i), ref)));
  }
}

// The reference climate's zone with its region, as the ISO 52016 climates are named.
Valor zonaConRegion(const std::string& zonaReferencia) {
  // A final "c" marks the region and is cut off: "Alfa3c" becomes "alpha3_extrapeninsular", and
  // "D3" becomes "D3_peninsular".
  const bool canaria = !zonaReferencia.empty() && zonaReferencia.back() == 'c';
  std::string zona = canaria ? zonaReferencia.substr(0, zonaReferencia.size() - 1) : zonaReferencia;
  // rfind from position 0 can only match at the start, so this tests for a prefix.
  if (zona.rfind("Alfa", 0) == 0) zona = "alpha" + zona.substr(4);
  return Valor(zona + (canaria ? "_extrapeninsular" : "_peninsular"));
}

// Mass of the interior partitions, kg: the internal heat capacity per m² of floor of the partitions'
// class (EN ISO 13790:2008 Table 12, as the rating engine takes it) over 800 J/(kg·K).
Valor masaParticiones(const Valor& clase, double area) {
  const std::string c = clase.esCadena() ? clase.str() : "";
  // Any other class, and a value that is no text, takes the middle capacity. For 100 m², "Pesada"
  // gives 100 · 260000 / 800 = 32500 kg.
  const double capacidad = c == "Ligera" ? 110000.0 : c == "Pesada" ? 260000.0 : 165000.0;
  return Valor(area * capacidad / 800.0);
}

// The host's lists of generators by service and of energy contributions, from the installation arrays.
void listasInstalaciones(DatosIniciales& dI, const motor::Resultado& r, const Valor& datosEnvolvente,
                         const Valor& datosInstalaciones) {
  constexpr long kZonas = filas::ListadoEnvolvente::kZonas;
  // An envelope too short to hold zones counts as having none.
  const Valor zonas = datosEnvolvente.tamano() > kZonas ? datosEnvolvente[kZonas] : Valor::lista();
  // In the engine's order of services, so that servicios[s] is the list for service s. They point
  // at the members of dI, which the next line gives new lists.
  const std::array<std::shared_ptr<ListadoEquiposGeneracion>*, 3> servicios{&dI.ACS, &dI.calefaccion, &dI.refrigeracion};
  for (auto* lista : servicios) *lista = std::make_shared<ListadoEquiposGeneracion>();
  for (const motor::Generador& g : motor::generadores(datosInstalaciones, zonas, r.superficie, r.regionElectrica))
    for (int s = motor::kACS; s <= motor::kRef; ++s) {
      // A generator that serves two services goes into both lists, as separate entries with the
      // yield and fraction of each service.
      if (!g.sirve[s]) continue;
      ListadoEquiposGeneracion& lista = **servicios[s];
      EquipoGeneracion::crear({.rendimiento = Valor(g.rendimiento[s]),
                               .combustible = Valor(g.combustible),
                               .coberturaM2 = Valor(g.fraccion[s] * r.superficie),
                               .coberturaPorc = Valor(g.fraccion[s]),
                               .generador = Valor(g.tipoEquipo)},
                              lista);
      // Adds up the area covered by the list: on 200 m², fractions of 0.6 and 0.4 add 120 and 80,
      // which makes 200.
      lista.coberturaM2 = Valor(lista.coberturaM2.numero() + g.fraccion[s] * r.superficie);
    }
  // A position past the end of the array gives an empty list, so a shorter array needs no special
  // case.
  const auto lista = [&](std::size_t i) { return datosInstalaciones.tamano() > i ? datosInstalaciones[static_cast<long>(i)] : Valor::lista(); };
  using L = filas::ListadoInstalaciones;
  using C = filas::Contribucion;
  using S = filas::Servicios;
  dI.sistemasIluminacion = lista(L::kIluminacion);
  dI.sistemasVentiladores = lista(L::kVentiladores);
  dI.sistemasBombas = lista(L::kBombas);
  dI.sistemasTorresRefrigeracion = lista(L::kTorresRefrigeracion);
  dI.contribuciones = std::make_shared<ListadoContribucionesEnergeticas>();
  const Valor contribuciones = lista(L::kContribuciones);  // kept alive for the loop
  for (const Valor& c : contribuciones.elementos()) {
    // The positions below are read without a length test, so each contribution must hold its full
    // lists of percentages and energies.
    const Valor& porcentajes = c[C::kPorcentajes];
    const Valor& energias = c[C::kEnergias];
    dI.contribuciones->listado.push_back({.nombre = c[C::kNombre],
                                         .electricidadGen = energias[C::kElectricidadGenerada],
                                         .calorRecupACS = energias[C::kRecuperadoACS],
                                         .calorRecupCal = energias[C::kRecuperadoCalefaccion],
                                         .calorRecupRef = energias[C::kRecuperadoRefrigeracion],
                                         .enConsum = energias[C::kEnergiaConsumida],
                                         .porcACS = porcentajes[S::kACS],
                                         .porcCal = porcentajes[S::kCalefaccion],
                                         .porcRef = porcentajes[S::kRefrigeracion]});
  }
}

// Item i of an envelope array (none past its end), a cp1252 byte text decoded.
Valor item(const Valor& lista, long i) {
  if (i >= static_cast<long>(lista.tamano())) return Valor();
  const Valor& v = lista[i];
  return v.esBytes() ? Valor(comun::deCodigo(v.bytesCrudos())) : v;
}

// A host object of the envelope's module whose attributes are the given items of an envelope array,
// each value copied once.
Valor objetoEnvolvente(const char* clase, const Valor& array,
                       std::initializer_list<std::pair<std::string_view, long>> items) {
  // An attribute whose position lies past the array's end is still set, with an empty value, so
  // objects of one class have the same attributes.
  Valor objeto = nuevoObjetoHost(modulos::kObjetosEnvolvente, clase);
  objeto.objetoHost().atributos.reservar(items.size());
  for (const auto& [nombre, i] : items) ponerAtributo(objeto, nombre, item(array, i));
  return objeto;
}

// The host objects of the envelope's opaque elements, openings and thermal bridges (already read by the
// engine).
void elementosEnvolvente(const Valor& envolvente, datosEdificio& d) {
  using Listado = filas::ListadoEnvolvente;
  using Cerramiento = filas::Cerramiento;
  using Puente = filas::PuenteTermico;
  // The three positions are read without a length test; calificacion calls this only after the
  // engine has accepted the same envelope.
  const Valor& opacos = envolvente[Listado::kCerramientos];
  const Valor& listaHuecos = envolvente[Listado::kHuecos];
  const Valor& listaPuentes = envolvente[Listado::kPuentesTermicos];
  // References into d's own lists, so the elements are added to d directly. calificacion has just
  // emptied those lists; otherwise a second run would add the elements again.
  comun::Lista& cerramientos = d.listadoCerramientos.elementosLista();
  comun::Lista& huecos = d.listadoHuecos.elementosLista();
  comun::Lista& puentes = d.listadoPT.elementosLista();
  cerramientos.reserve(opacos.tamano());
  huecos.reserve(listaHuecos.tamano());
  puentes.reserve(listaPuentes.tamano());
  // The contact is the one item whose position depends on the array's length, so indice works it
  // out for each element.
  for (const Valor& o : opacos.elementos())
    cerramientos.push_back(objetoEnvolvente(
        "Cerramiento", o,
        {{"nombre", Cerramiento::kNombre},
         {"tipo", Cerramiento::kTipo},
         {"superficie", Cerramiento::kSuperficie},
         {"U", Cerramiento::kU},
         {"masaM2", Cerramiento::kMasa},
         {"orientacion", Cerramiento::kOrientacion},
         {"enContactoCon", static_cast<long>(Cerramiento::indice(Cerramiento::kContacto, o.tamano()))}}));
  // Openings go in as they come from the envelope, with no new object built around them.
  for (const Valor& h : listaHuecos.elementos()) huecos.push_back(h);
  for (const Valor& p : listaPuentes.elementos())
    puentes.push_back(objetoEnvolvente("PuenteTermico", p,
                                       {{"nombre", Puente::kNombre},
                                        {"tipo", Puente::kTipo},
                                        {"fi", Puente::kPsi},
                                        {"longitud", Puente::kLongitud},
                                        {"cerramiento", Puente::kCerramiento}}));
}

// «name» of the first figure of the balance that is no finite number, if any.
// A figure of the results or of the global data by its field name, in words: "demanda bruta de
// calefacción" for ddaBrutaCal; the service left out where the name holds more than one.
std::string figuraMostrada(std::string_view nombre) {
  // The first prefix that matches wins, so longer ones must stand before shorter ones: with
  // "enPrim" first, "enPrimNoRenCal" would match it and leave "NoRenCal", which is no service. The
  // texts are only marked here and are translated on return.
  static constexpr std::pair<std::string_view, const char*> kFiguras[] = {
      {"ddaBruta", comun::_N("demanda bruta")},
      {"ddaNeta", comun::_N("demanda neta")},
      {"demanda", comun::_N("demanda")},
      {"enFinal", comun::_N("energía final")},
      {"enPrimNoRen", comun::_N("energía primaria no renovable")},
      {"enPrimRen", comun::_N("energía primaria renovable")},
      {"enPrim", comun::_N("energía primaria")},
      {"emisiones", comun::_N("emisiones")},
      {"UA_cerr", comun::_N("transferencia de calor por los cerramientos")},
      {"UA_huecos", comun::_N("transferencia de calor por los huecos")},
      {"UA_PT", comun::_N("transferencia de calor por los puentes térmicos")},
      {"Hve", comun::_N("transferencia de calor por ventilación")},
      {"renh", comun::_N("renovaciones de aire")},
  };
  for (const auto& [prefijo, palabras] : kFiguras)
    if (nombre.starts_with(prefijo)) {
      const std::string_view resto = nombre.substr(prefijo.size());
      const std::string servicio = motor::servicioMostrado(resto);
      // When servicioMostrado hands the rest back unchanged there is no service to name, and the
      // figure's words stand alone.
      if (resto.empty() || servicio == resto) return comun::traducido(palabras);
      return comun::traducidoCon("{} de {}", {comun::traducido(palabras), servicio});
    }
  return comun::traducido("un resultado");
}

// The first figure that is no finite number, in words, and whose results hold it.
std::optional<std::string> primerNoFinito(const DatosResultados& edificio, const DatosResultados& referencia,
                                          const DatosGlobales& globales) {
  // The building is searched before its reference, and both before the global data, so the message
  // names the first bad figure in that order. Entries that are not floating-point numbers, such as
  // the dictionary of fuel names, are skipped.
  for (const auto& [registro, deReferencia] : {std::pair{&edificio, false}, std::pair{&referencia, true}})
    for (const auto& [nombre, valor] : registro->campos().dicc())
      if (valor.esFlotante() && !std::isfinite(valor.numero()))
        return deReferencia ? comun::traducidoCon("{} del edificio de referencia", {figuraMostrada(nombre.str())})
                            : figuraMostrada(nombre.str());
  // These are plain members, not entries of a dictionary, so they are listed by hand; a new global
  // figure must be added here to be tested.
  const std::pair<const char*, double> figuras[] = {{"UA_cerr", globales.UA_cerr}, {"UA_huecos", globales.UA_huecos},
                                                    {"UA_PT", globales.UA_PT},     {"Hve", globales.Hve},
                                                    {"renh", globales.renh}};
  for (const auto& [nombre, x] : figuras)
    if (!std::isfinite(x)) return figuraMostrada(nombre);
  return std::nullopt;
}

}  // namespace

// The list and the caller share the one object, so a change made through the returned pointer
// shows in the list.
std::shared_ptr<EquipoGeneracion> EquipoGeneracion::crear(EquipoGeneracion valores, ListadoEquiposGeneracion& objListado) {
  auto equipo = std::make_shared<EquipoGeneracion>(std::move(valores));
  objListado.listado.push_back(equipo);
  return equipo;
}

// Copying a struct copies its values, but a container inside a Valor could stay shared with the
// source, hence the deep copy field by field. A new Valor field of EquipoGeneracion must be added
// to the list in the loop. The entries of listado are dereferenced and so may not be null.
std::shared_ptr<ListadoEquiposGeneracion> ListadoEquiposGeneracion::copiaProfunda() const {
  auto copia = std::make_shared<ListadoEquiposGeneracion>();
  copia->coberturaM2 = coberturaM2.copiaProfunda();
  for (const auto& e : listado) {
    EquipoGeneracion c = *e;
    for (Valor* v : {&c.tipo, &c.rendimiento, &c.combustible, &c.coberturaM2, &c.coberturaPorc, &c.generador})
      *v = v->copiaProfunda();
    copia->listado.push_back(std::make_shared<EquipoGeneracion>(std::move(c)));
  }
  return copia;
}

std::shared_ptr<DatosGlobales> datosEdificioGlobales(const DatosIniciales& dI) {
  // Both values are tested before they are read as numbers, the height first, and the error names
  // the one that failed and why.
  for (const auto& [v, etiqueta] :
       {std::pair{&dI.altura, comun::_N("altura libre")}, std::pair{&dI.ventilacion, comun::_N("ventilación")}})
    if (!v->esNumero())
      throw comun::ErrorComplemento(comun::traducido("Datos generales") + ", " + comun::traducido(etiqueta) + ": " +
                                    comun::motivoNoNumero(*v));
  auto g = std::make_shared<DatosGlobales>();
  g->renh = dI.ventilacion.numero() * dI.altura.numero();
  return g;
}

// Only stores its arguments; nothing is calculated until calificacion is called.
datosEdificio::datosEdificio(ArgumentosDatosEdificio a)
    : datosGenerales(std::move(a.datosGenerales)),
      datosEnvolvente(std::move(a.datosEnvolvente)),
      datosInstalaciones(std::move(a.datosInstalaciones)),
      programa(std::move(a.programa)),
      subgrupos(std::move(a.subgrupos)),
      datosSombras(std::move(a.datosSombras)),
      escala(std::move(a.escala)),
      esEdificioExistente(std::move(a.esEdificioExistente)) {
  // Tests the member, as the argument has been moved from. calificacion dereferences escala with
  // no test of its own and relies on this.
  if (!escala)
    throw comun::ErrorComplemento(comun::traducido("El cálculo del edificio necesita una escala de calificación"));
}

// Can be called again: each run starts from new data and results. The three lists of elements are
// emptied even when conElementos is false, so no objects of an earlier run remain beside new
// figures.
void datosEdificio::calificacion(bool conElementos) {
  // Gives an empty value when the general data are no sequence or too short, so the copies below
  // cannot fail on a missing item.
  const auto dato = [&](long i) { return datosGenerales.esSecuencia() && i < static_cast<long>(datosGenerales.tamano()) ? datosGenerales[i] : Valor(); };
  datosIniciales = DatosIniciales{};
  listadoCerramientos = Valor::lista();
  listadoHuecos = Valor::lista();
  listadoPT = Valor::lista();
  using G = filas::DatosGenerales;
  // Copied before the engine runs, so these fields are filled even when it refuses the case.
  datosIniciales.tipoEdificio = dato(G::kTipoEdificio);
  datosIniciales.altura = dato(G::kAlturaLibre);
  datosIniciales.area = dato(G::kSuperficie);
  datosIniciales.zonaHE1 = dato(G::kZonaHE1);
  datosIniciales.provincia = dato(G::kProvincia);
  datosIniciales.Q_ACS = dato(G::kConsumoACS);
  datosIniciales.ventilacion = dato(G::kVentilacion);
  // New objects rather than cleared ones: whoever still holds the pointers of an earlier run keeps
  // its figures.
  datosResultados = std::make_shared<DatosResultados>();
  datosResultadosEdifRef = std::make_shared<DatosResultados>();
  datosGlobales = std::make_shared<DatosGlobales>();
  motor::Resultados resultados;
  try {
    // Only DatosNoValidos makes an invalid case; any other exception goes on to the caller.
    resultados = motor::calcular({datosGenerales, datosEnvolvente, datosInstalaciones, esTerciario()});
  } catch (const motor::DatosNoValidos& e) {
    casoValido = Valor(false);
    mensajeAviso = Valor(e.what());
    // Both records stay empty but keep the reason, which atributo adds to its error when a figure
    // is asked for.
    datosResultados->vacioPorque(e.what());
    datosResultadosEdifRef->vacioPorque(e.what());
    return;
  }
  const motor::Resultado& edificio = resultados.edificio;
  const motor::Resultado& referencia = resultados.referencia;
  // Built from the zone the engine worked with, not from the zonaHE1 item copied above.
  datosIniciales.zonaHE1PeninsularOExtrapeninsular = zonaConRegion(edificio.zonaClimatica);
  datosIniciales.extrapeninsular = Valor(edificio.extrapeninsular);
  datosIniciales.inerciaParticionesInteriores = masaParticiones(dato(G::kMasaParticiones), edificio.superficie);
  listasInstalaciones(datosIniciales, edificio, datosEnvolvente, datosInstalaciones);
  // Done before the figures are tested, so a case that fails that test keeps its element objects
  // and its lists of generators.
  if (conElementos) elementosEnvolvente(datosEnvolvente, *this);
  *datosGlobales = {edificio.UA_cerr, edificio.UA_huecos, edificio.UA_PT, edificio.Hve, edificio.renh};
  // Both records must be full before the test for finite numbers and before calificar, which reads
  // the reference's figures.
  llenar(edificio, *datosResultados);
  llenar(referencia, *datosResultadosEdifRef);
  // Data the balance cannot carry (an area or a U-value far past any building) give a result that is
  // no finite number: an invalid case, so that no such number is ever rated, shown or saved.
  if (const auto dato = primerNoFinito(*datosResultados, *datosResultadosEdifRef, *datosGlobales)) {
    // All three records are replaced, not just the bad figure, so the sound figures of a failed
    // balance cannot be read as results.
    datosResultados = std::make_shared<DatosResultados>();
    datosResultadosEdifRef = std::make_shared<DatosResultados>();
    datosGlobales = std::make_shared<DatosGlobales>();
    casoValido = Valor(false);
    mensajeAviso = Valor(comun::traducidoCon(
        "El cálculo no da un número finito de {}: los datos del edificio no se pueden calificar", {*dato}));
    // Set on the new records, after the message is made: a reason given to the old ones would be
    // lost with them.
    datosResultados->vacioPorque(mensajeAviso.str());
    datosResultadosEdifRef->vacioPorque(mensajeAviso.str());
    return;
  }
  calificar(*datosResultados, *datosResultadosEdifRef, *escala);
  // The reference is rated against itself, with one object in both roles. That works because
  // calificar adds only the _limite and _nota entries and leaves the figures it reads alone.
  calificar(*datosResultadosEdifRef, *datosResultadosEdifRef, *escala);
  casoValido = Valor(true);
  mensajeAviso = Valor("");
}

}  // namespace tesk
