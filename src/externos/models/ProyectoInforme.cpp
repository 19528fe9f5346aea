// The improvement-plan report's data, from the rated base project and its measure sets.

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "complemento/tiposIntervencion.h"
#include "externos/models/Proyecto.h"
#include "externos/models/busquedaConjuntos.h"
#include "externos/models/calificacionTemporal.h"
#include "externos/models/conjuntos.h"
#include "externos/models/costesMedidas.h"
#include "externos/models/nombresGenerados.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraAislamiento.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraHueco.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/ContribucionEnergetica.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraPT.h"
#include "librerias/interfazTesk_v23441/models/medidas/entradasMedidas.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosAdministrativos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "tesk/Calculos/motorCalificacion.h"
#include "tesk/MedidasDeMejora/objetoGrupoMejoras.h"

namespace externos {

using comun::Valor;
using json = nlohmann::ordered_json;
namespace it = interfazTesk;

using calificacionTemporal::atributo;
using calificacionTemporal::Grupo;
using calificacionTemporal::numero;
using calificacionTemporal::reduccion;
using calificacionTemporal::texto;

namespace {

// A measure as its set writes it to the host, with what the report shows of it.
struct Medida {
  Medida(std::string n, std::string t, complemento::TipoIntervencion ti, Valor e)
      : nombre(std::move(n)), tipo(std::move(t)), tipoIntervencion(ti), entrada(std::move(e)) {}
  std::string nombre, tipo;
  complemento::TipoIntervencion tipoIntervencion;
  Valor entrada;  // envelope entry, or the installations entry
  const it::MedidaMejora* origen = nullptr;
  bool instalaciones = false;
  bool esRenovable = false;
  double superficie = 0.0;
  complemento::precios::Unidad unidadSuperficie = complemento::precios::Unidad::MetroCuadrado;  // of `superficie`
  std::optional<double> costeFila, costePrecios;  // from the host's cost row; from the unit prices
  std::vector<complemento::precios::Partida> partidas;  // the unit prices' lines
};

// The four indicators: report key and results field.
constexpr std::array<std::pair<const char*, const char*>, 4> kIndicadores{
    {{"enPrimNoRen", "enPrimNoRen"}, {"emisiones", "emisiones"}, {"ddaCal", "ddaBrutaCal"}, {"ddaRef", "ddaBrutaRef"}}};
constexpr std::array<const char*, 6> kTramos{"AB", "BC", "CD", "DE", "EF", "FG"};
constexpr std::array<const char*, 3> kServicios{"ACS", "Cal", "Ref"};

template <class Dato, class Nota>
void calificaciones(json& j, const Dato& dato, const Nota& nota) {
  for (const auto& [clave, campo] : kIndicadores) {
    j[clave] = dato(campo);
    j[std::string(clave) + "Nota"] = nota(campo);
    json limites = json::array();
    for (const char* t : kTramos) limites.push_back(dato(std::string(campo) + "_limite" + t));
    j[std::string(clave) + "Limites"] = std::move(limites);
  }
}

// Keys made unique in order: a repeated name gets " (2)", " (3)" …, the next number whose key no
// element has taken yet (an element may be named "A (2)" itself).
class ClavesUnicas {
public:
  std::string operator()(const std::string& nombre) {
    const auto [it, nueva] = dadas_.try_emplace(nombre, 1);
    if (nueva) return nombre;
    int& veces = it->second;  // stays put while the table grows
    std::string clave;
    do clave = nombre + " (" + std::to_string(++veces) + ")";
    while (!dadas_.try_emplace(clave, 1).second);
    return clave;
  }

private:
  std::unordered_map<std::string, int> dadas_;  // every key given: the last number its name took
};

// An entry whose key is new to the object, appended without the ordered object's search of its keys
// (a search per entry would make a listing quadratic in the building's elements).
void anadirNueva(json& objeto, std::string clave, json valor) {
  objeto.get_ref<json::object_t&>().emplace_back(std::move(clave), std::move(valor));
}

// The three element listings of an envelope (opaque elements, openings, bridges), into `destino`.
void listados(json& destino, const Valor& envolvente) {
  json c = json::object(), h = json::object(), p = json::object();
  ClavesUnicas vc, vh, vp;
  for (const Valor& o : envolvente[0].elementos())
    anadirNueva(c, vc(texto(o[0])), json{{"tipo", texto(o[1])}, {"U", numero(o[3])}});
  for (const Valor& hueco : envolvente[1].elementos()) {
    const double fm = numero(atributo(hueco, "porcMarco")) / 100.0;
    const double u = (1.0 - fm) * numero(atributo(hueco, "Uvidrio")) + fm * numero(atributo(hueco, "Umarco"));
    anadirNueva(h, vh(texto(atributo(hueco, "descripcion"))),
                json{{"cerramiento", texto(atributo(hueco, "cerramientoAsociado"))}, {"U", u}});
  }
  for (const Valor& pt : envolvente[2].elementos())
    anadirNueva(p, vp(texto(pt[0])),
                json{{"cerramiento", pt.tamano() > 7 ? texto(pt[7]) : std::string()},
                     {"transmitanciaTermicaLineal", numero(pt[3])},
                     {"longitud", numero(pt[4])}});
  destino["listadoCerramientos"] = std::move(c);
  destino["listadoHuecos"] = std::move(h);
  destino["listadoPT"] = std::move(p);
}

// Final energy by service and vector: "Electricidad" and "GasNatural" always, another fuel where the
// building before or after uses it for that service.
template <class Antes, class Despues>
std::pair<json, json> vectores(const Antes& antes, const Despues& despues) {
  json vector = json::object(), ahorros = json::object();
  for (const char* s : kServicios) {
    json v = json::object(), a = json::object();
    for (const auto& c : tesk::Calculos::motorCalificacion::combustibles()) {
      const std::string campo = std::string("enFinal") + s + "_" + c.sufijo, clave = c.sufijo;
      const double x = antes(campo), y = despues(campo);
      if (clave != "Electricidad" && clave != "GasNatural" && x == 0.0 && y == 0.0) continue;
      v[clave] = y;
      a[clave] = x - y;
    }
    vector[s] = std::move(v);
    ahorros[s] = std::move(a);
  }
  return {std::move(vector), std::move(ahorros)};
}

// The lower and the higher of the two estimates, or the one there is.
std::string rangoCoste(const Medida& m) {
  if (m.costeFila && m.costePrecios) {
    const auto [a, b] = std::minmax(*m.costeFila, *m.costePrecios);
    return a == b ? comun::formato::euros(a, 0) : comun::formato::rangoEuros(a, b, 0);
  }
  if (m.costeFila) return comun::formato::euros(*m.costeFila, 0);
  if (m.costePrecios) return comun::formato::euros(*m.costePrecios, 0);
  return "-";
}

// To the cent, as shown: a level's total is the sum of its rows.
double presupuesto(const Medida& m) {
  return comun::formato::redondear(m.costeFila.value_or(m.costePrecios.value_or(0.0)), 2);
}

std::optional<double> inversionDe(const it::MedidaMejora& m) {
  return m.inversion.esEnteroOFlotante() ? std::optional(m.inversion.numero()) : std::nullopt;
}

std::vector<Medida> medidasDe(const it::ConjuntoMedidaMejora& conjunto, const it::Proyecto& base, double viviendas) {
  using complemento::TipoIntervencion;
  const auto precio = [&](Medida& m, const it::MedidaMejora& medida) {
    m.partidas = costes::partidas(medida, base, viviendas);
    if (const double coste = complemento::precios::importe(m.partidas); coste > 0.0) m.costePrecios = coste;
  };
  std::vector<Medida> r;
  for (const auto& a : conjunto.listado_medidasMejora_aislamiento()) {
    Medida m{nombres::nombreMostrado(*a, a->nombre), it::entradasMedidas::kAislamiento,
             TipoIntervencion::EnvolventeTermica, a->exportarAAplicacionTesk()};
    m.origen = a.get();
    m.superficie = a->superficie_rehabilitada();
    m.costeFila = inversionDe(*a);
    precio(m, *a);
    r.push_back(std::move(m));
  }
  for (const auto& h : conjunto.listado_medidasMejora_Hueco()) {
    Medida m{nombres::nombreMostrado(*h, h->nombre), it::entradasMedidas::kHuecos, TipoIntervencion::EnvolventeTermica,
             h->exportarAAplicacionTesk()};
    m.origen = h.get();
    m.superficie = h->superficie_rehabilitada();
    m.costeFila = inversionDe(*h);
    precio(m, *h);
    r.push_back(std::move(m));
  }
  for (const auto& p : conjunto.listado_medidasMejora_PT()) {
    Medida m{nombres::nombreMostrado(*p, p->nombre), texto(p->tipo), TipoIntervencion::EnvolventeTermica,
             p->exportarAAplicacionTesk()};
    m.origen = p.get();
    m.superficie = viviendas;
    m.unidadSuperficie = complemento::precios::Unidad::Vivienda;
    m.costeFila = inversionDe(*p);
    precio(m, *p);
    r.push_back(std::move(m));
  }
  if (const auto i = conjunto.get_medidaMejora_instalaciones()) {
    // What it puts in: generators (thermal installations), energy contributions (renewable energy:
    // solar thermal, photovoltaics), or both.
    bool generadores = false, aportes = false;
    for (const auto& nueva : costes::instalacionesAnadidas(*i))
      (dynamic_cast<const it::ContribucionEnergetica*>(nueva.get()) ? aportes : generadores) = true;
    const TipoIntervencion intervencion = aportes && generadores ? TipoIntervencion::InstalacionesYRenovables
                                          : aportes              ? TipoIntervencion::EnergiasRenovables
                                                                 : TipoIntervencion::InstalacionesTermicas;
    Medida m{nombres::nombreMostrado(*i, i->nombre), it::entradasMedidas::kInstalaciones, intervencion, i->exportarAAplicacionTesk()};
    m.origen = i.get();
    m.instalaciones = true;
    // Renewable: the building after it has energy contributions (solar thermal, photovoltaic …).
    const Valor& listas = m.entrada[1];
    m.esRenovable = listas.esSecuencia() && listas.tamano() > 6 && listas[6].tamano() > 0;
    m.superficie = viviendas;
    m.unidadSuperficie = complemento::precios::Unidad::Vivienda;
    m.costeFila = inversionDe(*i);
    precio(m, *i);
    r.push_back(std::move(m));
  }
  return r;
}

// A set's measures in the order the sets wizard lists them (the add-on set's measures, each interface
// measure once), when the set is a generated level; as they are otherwise. Its level's cumulative
// ratings follow that order.
std::vector<Medida> enOrdenDelAsistente(std::vector<Medida> medidas, const it::ConjuntoMedidaMejora& conjunto,
                                        const Proyecto& proyecto) {
  if (!proyecto.conjuntosDeMejora) return medidas;
  std::vector<const it::MedidaMejora*> orden;
  for (const auto& c : *proyecto.conjuntosDeMejora)
    if (c->conjuntoInterfazTesk.get() == &conjunto)
      for (const auto& m : c->medidas) orden.push_back(m->medidaInterfazTesk.get());
  const auto posicion = [&orden](const Medida& m) { return std::find(orden.begin(), orden.end(), m.origen) - orden.begin(); };
  std::stable_sort(medidas.begin(), medidas.end(), [&](const Medida& a, const Medida& b) { return posicion(a) < posicion(b); });
  return medidas;
}

// The measures given rated together, as a temporary host set of the base building.
Grupo calificar(const Valor& original, const std::string& nombre, const std::vector<const Medida*>& medidas) {
  comun::Lista envolvente;
  Valor instalaciones;
  for (const Medida* m : medidas) {
    if (m->instalaciones)
      instalaciones = m->entrada;
    else
      envolvente.push_back(m->entrada);
  }
  return calificacionTemporal::calificar(original, nombre, std::move(envolvente), std::move(instalaciones));
}

json registroMedida(const Medida& m, const Grupo& g, const tesk::DatosResultados& base, double superficieUtil) {
  json j{{"nombre", m.nombre},
         {"tipo", m.tipo},
         {"tipoIntervencion", complemento::texto(m.tipoIntervencion)},
         {"presupuestoMedida", presupuesto(m)},
         {"superficie", m.superficie},
         {"unidadSuperficie", complemento::precios::clave(m.unidadSuperficie)},
         {"ratioCosteSuperficie", m.superficie > 0.0 ? presupuesto(m) / m.superficie : 0.0},
         {"rangoCoste", rangoCoste(m)},
         {"partidas", json::array()}};
  for (const auto& p : m.partidas)
    j["partidas"].push_back(json{{"unidad", complemento::precios::clave(p.unidad)}, {"precio", p.precio}, {"cantidad", p.cantidad}});
  calificaciones(j, [&](const std::string& c) { return g.dato(c); }, [&](const std::string& c) { return g.nota(c); });
  for (const auto& [clave, campo] : kIndicadores) {
    std::string porc = std::string("porc") + clave;
    porc[4] = static_cast<char>(std::toupper(static_cast<unsigned char>(porc[4])));
    j[porc] = reduccion(base.numero(campo), g.dato(campo));
  }
  j["esRenovable"] = m.esRenovable;
  for (const char* s : kServicios) j[std::string("enFinal") + s] = g.dato(std::string("enFinal") + s);
  j["energiaElectricaGenerada"] = m.esRenovable ? json(g.dato("enFinalContrib_Electricidad") * superficieUtil) : json(nullptr);
  return j;
}

}  // namespace

std::set<const it::ConjuntoMedidaMejora*> Proyecto::nivelesGenerados() const {
  std::set<const it::ConjuntoMedidaMejora*> r;
  if (conjuntosDeMejora)
    for (const auto& c : *conjuntosDeMejora)
      if (c->esEscenario.verdad() && c->estaCalculado.verdad() && c->conjuntoInterfazTesk &&
          c->conjuntoInterfazTesk->proyecto.get() == proyectoInterfazTesk)
        r.insert(c->conjuntoInterfazTesk.get());
  if (proyectoInterfazTesk)
    for (const auto& c : proyectoInterfazTesk->inversos<it::ConjuntoMedidaMejora>("conjuntos"))
      for (const Valor& h : nivelesGuardados_)
        if (c->conjuntoTesk.mismoObjeto(h)) r.insert(c.get());
  return r;
}

nlohmann::ordered_json Proyecto::datosInforme() const {
  if (!proyectoInterfazTesk) throw comun::ErrorComplemento("Datos del informe: el proyecto no se ha importado");
  const it::Proyecto& p = *proyectoInterfazTesk;
  if (!p.datosEdificio() || !p.casoValido() || !p.resultados())
    throw comun::ErrorComplemento("Datos del informe: el edificio no está calificado");
  const tesk::DatosResultados& base = *p.resultados();
  reconocerNombresGenerados();  // the levels of an earlier session, read from the host, named as generated
  const Valor original = tesk::MedidasDeMejora::objetoDatosEdificio(*p.datosEdificio());
  const Valor& envolvente = p.tesk->datosEnvolvente;
  const double superficieUtil = numero(p.superficie);
  const double viviendas = this->viviendas();

  json datos = json::object();
  const auto administrativos = p.inversoUnico<it::DatosAdministrativos>("datosAdministrativos");
  datos["datosAdministrativos"] = json{{"nombre", texto(administrativos->nombre)}, {"direccion", texto(administrativos->direccion)}};

  json edificio = json::object();
  calificaciones(edificio, [&](const std::string& c) { return base.numero(c); },
                 [&](const std::string& c) { return texto(base.atributo(c + "_nota")); });
  // The element listings are written last (in these places), once the ratings below have let go of
  // their copies of the building: both at once would double what the data hold per element.
  for (const char* k : {"listadoCerramientos", "listadoHuecos", "listadoPT"}) edificio[k] = json::object();
  for (const char* s : kServicios) edificio[std::string("enFinal") + s] = base.numero(std::string("enFinal") + s);
  datos["datosEdificioOriginal"] = std::move(edificio);

  // Each measure alone; each set by its non-renewable primary energy cut, in the band that cut gives:
  // the generated levels when the project holds them, else the set that cuts most of each band.
  json porSeparado = json::array();
  std::map<int, std::pair<double, std::shared_ptr<it::ConjuntoMedidaMejora>>> mejores;
  std::map<const it::ConjuntoMedidaMejora*, size_t> primeraPorSeparado;  // a set's first measure rated alone
  // With a plan, its levels alone are the report's: the certifier's own sets are rated and priced
  // as measures, never shown as a level.
  const auto generados = nivelesGenerados();
  const bool soloGenerados = plan_ || !generados.empty();
  // In the order the host's file holds them (its own sets, then the levels), in the session as after
  // a reopen.
  for (const auto& conjunto : p.conjuntosEnOrdenDelHost()) {
    if (conjunto->nombreClase() != "ConjuntoMedidaMejora") continue;
    const auto medidas = enOrdenDelAsistente(medidasDe(*conjunto, p, viviendas), *conjunto, *this);
    if (medidas.empty()) continue;
    primeraPorSeparado[conjunto.get()] = porSeparado.size();
    for (const Medida& m : medidas) {
      const std::string nombre = nombres::nombreMostrado(*conjunto, conjunto->nombre) + " - " + m.nombre;
      const Grupo g = calificar(original, nombre, {&m});
      porSeparado.push_back(json::array({nombre, json{{"listadoMedidas", json{{"1", registroMedida(m, g, base, superficieUtil)}}}}}));
    }
    std::vector<const Medida*> todas;
    for (const Medida& m : medidas) todas.push_back(&m);
    const double corte = reduccion(base.numero("enPrimNoRen"), calificar(original, texto(conjunto->nombre), todas).dato("enPrimNoRen"));
    if (soloGenerados && !generados.count(conjunto.get())) continue;
    const auto banda = escenarios::banda(corte);
    const int clave = banda ? static_cast<int>(escenarios::kNiveles[*banda]) : 0;
    if (banda && (!mejores.count(clave) || corte > mejores[clave].first)) mejores[clave] = {corte, conjunto};
  }

  // A level: measure k is the set's first k measures rated together; the last one is the whole set.
  json niveles = json::object();
  for (const auto& [banda, elegido] : mejores) {
    const auto medidas = enOrdenDelAsistente(medidasDe(*elegido.second, p, viviendas), *elegido.second, *this);
    for (size_t k = 0; k < medidas.size(); ++k) porSeparado[primeraPorSeparado.at(elegido.second.get()) + k][1]["nivel"] = banda;
    json listado = json::object();
    std::vector<const Medida*> primeras;
    std::optional<Grupo> ultimo;
    bool renovable = false;
    for (const Medida& m : medidas) {
      primeras.push_back(&m);
      ultimo.reset();  // one rated copy of the building at a time
      ultimo = calificar(original, texto(elegido.second->nombre), primeras);
      listado[std::to_string(primeras.size())] = registroMedida(m, *ultimo, base, superficieUtil);
      renovable = renovable || m.esRenovable;
    }
    json nivel{{"listadoMedidas", std::move(listado)}, {"tieneEnergiaRenovable", renovable}};
    // Simple payback: the level's cost over the yearly energy-cost saving its rating gives, at the
    // project's prices; none without a saving.
    double coste = 0.0;
    for (const Medida& m : medidas) coste += presupuesto(m);
    if (const auto resultados = it::ConjuntoMedidaMejora::resultadosDe(ultimo->objeto)) {
      const double ahorro = p.costeEnergeticoAnual() - p.costeEnergetico(*resultados, false);
      if (ahorro > 0.0) nivel["retornoInversion"] = coste / ahorro;
    }
    auto [vector, ahorros] = vectores([&](const std::string& c) { return base.numero(c); },
                                      [&](const std::string& c) { return ultimo->dato(c); });
    nivel["vectorEnergetico"] = std::move(vector);
    nivel["vectorEnergeticoAhorros"] = std::move(ahorros);
    const Valor envolventeNivel = Valor::lista({atributo(ultimo->objeto, "cerramientosMejorados"),
                                               atributo(ultimo->objeto, "huecosMejorados"),
                                               atributo(ultimo->objeto, "puentesTermicosMejorados")});
    ultimo.reset();  // its improved lists stay, shared
    listados(nivel, envolventeNivel);
    niveles[std::to_string(banda)] = std::move(nivel);
  }
  datos["diccEscenarios"] = std::move(niveles);
  listados(datos["datosEdificioOriginal"], envolvente);
  datos["diccConjuntosPorSeparado"] = std::move(porSeparado);
  // The plan: each level's status, and the trade-off its search drew, in the session or reopened.
  if (plan_) {
    datos["planNiveles"] = plan::nivelesAJson(plan_->niveles);
    if (!plan_->puntos.calificadas.empty()) datos["graficaConjuntos"] = plan::aJson(plan_->puntos);
  }
  return datos;
}

}  // namespace externos
