// The improvement-plan report's data, from the rated base project and its measure sets.

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "comun/recorte.h"
#include "comun/traduccion.h"
#include "comun/transmitanciaHueco.h"
#include "complemento/tiposIntervencion.h"
#include "modeloComplemento/Proyecto.h"
#include "modeloComplemento/busquedaConjuntos.h"
#include "modeloComplemento/calificacionTemporal.h"
#include "modeloComplemento/conjuntos.h"
#include "modeloComplemento/costesMedidas.h"
#include "modeloComplemento/motivosDesfase.h"
#include "modeloComplemento/nombresGenerados.h"
#include "modeloComplemento/registrosInforme.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"
#include "librerias/interfazTesk_v23441/models/huecos/Hueco.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraAislamiento.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraHueco.h"
#include "librerias/interfazTesk_v23441/models/instalaciones/ContribucionEnergetica.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraPT.h"
#include "librerias/interfazTesk_v23441/models/medidas/entradasMedidas.h"
#include "librerias/interfazTesk_v23441/models/nombresMostrados.h"
#include "librerias/interfazTesk_v23441/models/procesadoValoresFlotantes.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosAdministrativos.h"
#include "librerias/interfazTesk_v23441/models/proyecto/DatosGenerales.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "modelosBase/comprobacionCampos.h"
#include "modelosBase/rechazoCampos.h"
#include "tesk/Calculos/motorCalificacion.h"
#include "tesk/MedidasDeMejora/objetoGrupoMejoras.h"
#include "tesk/filas/cerramiento.h"
#include "tesk/filas/instalaciones.h"
#include "tesk/filas/medidas.h"
#include "tesk/filas/puenteTermico.h"

namespace externos {

using comun::Valor;
namespace it = interfazTesk;
namespace gi = generadorInforme;
namespace mc = tesk::Calculos::motorCalificacion;

using calificacionTemporal::atributo;
using calificacionTemporal::Grupo;
using calificacionTemporal::reduccion;
using calificacionTemporal::resultadoBase;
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

constexpr std::array<const char*, 6> kTramos{"AB", "BC", "CD", "DE", "EF", "FG"};
constexpr std::array<const char*, 3> kServicios{"ACS", "Cal", "Ref"};

// The four indicators: the results field, and the record's value, letter and limits of it.
struct Indicador {
  const char* campo;
  double gi::Calificaciones::*valor;
  std::string gi::Calificaciones::*nota;
  std::vector<double> gi::Calificaciones::*limites;
};
using C = gi::Calificaciones;
constexpr std::array<Indicador, 4> kIndicadores{{
    {"enPrimNoRen", &C::enPrimNoRen, &C::enPrimNoRenNota, &C::enPrimNoRenLimites},
    {"emisiones", &C::emisiones, &C::emisionesNota, &C::emisionesLimites},
    {"ddaBrutaCal", &C::ddaCal, &C::ddaCalNota, &C::ddaCalLimites},
    {"ddaBrutaRef", &C::ddaRef, &C::ddaRefNota, &C::ddaRefLimites}}};

template <class Dato, class Nota>
gi::Calificaciones calificaciones(const Dato& dato, const Nota& nota) {
  gi::Calificaciones c;
  for (const Indicador& i : kIndicadores) {
    const std::string campo = i.campo;
    c.*i.valor = dato(campo);
    c.*i.nota = nota(campo);
    for (const char* t : kTramos) (c.*i.limites).push_back(dato(campo + "_limite" + t));
  }
  return c;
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

// The same of an element of a host list the rating improved, read where the rating reads it (a number
// or a text that spells one, as the host's float() reads it), named as the interface project names its
// kind and field.
double numeroHost(const Valor& registro, mc::Lectura lectura, const std::string& elemento, const modelosBase::Clase& clase,
                  std::string_view campo) {
  const std::string etiqueta = modelosBase::etiquetaDeCampo(clase, campo);
  const Valor* v = mc::valorLeido(registro, lectura);
  if (!v) throw comun::ErrorComplemento(modelosBase::lineaRechazo(elemento, etiqueta, comun::traducido("falta el número")));
  if (const auto x = it::valorFlotanteSiLoEs(*v, elemento + ", " + etiqueta)) return *x;
  throw comun::ErrorComplemento(modelosBase::lineaRechazo(elemento, etiqueta, comun::motivoNoNumero(*v)));
}

// "<kind> «<name>»" of a host element the report lists.
std::string elementoHost(const char* tipo, const std::string& nombre) { return comun::traducido(tipo) + " «" + nombre + "»"; }

// The building before the works: its elements as the interface project holds them, the opaque ones'
// U as the project hands it to the host (to two decimals).
gi::ListadosElementos listadosDelProyecto(const it::Proyecto& p) {
  gi::ListadosElementos l;
  ClavesUnicas vc, vh, vp;
  for (const auto& c : p.inversos<it::Cerramiento>("cerramientos"))
    l.listadoCerramientos.poner(vc(texto(c->nombre)), {texto(c->tipo), comun::formato::redondear(modelosBase::numeroDeCampo(*c, "U", c->U()), 2)});
  for (const auto& h : p.inversos<it::Hueco>("huecos")) {
    modelosBase::numeroDeCampo(*h, "porcMarco", h->porcMarco);  // the frame's share, before the U that weighs by it
    const auto cerramiento = h->cerramiento.get();
    l.listadoHuecos.poner(vh(texto(h->nombre)), {cerramiento ? texto(cerramiento->nombre) : std::string(), h->Uhueco()});
  }
  for (const auto& b : p.inversos<it::PuenteTermico>("puentesTermicos")) {
    const auto cerramiento = b->cerramiento.get();
    l.listadoPT.poner(vp(texto(b->nombre)), {cerramiento ? texto(cerramiento->nombre) : std::string(),
                                             modelosBase::numeroDeCampo(*b, "transmitanciaTermicaLineal", b->transmitanciaTermicaLineal),
                                             modelosBase::numeroDeCampo(*b, "longitud", b->longitud)});
  }
  return l;
}

// A level's elements: the lists of the building its rating improved, as the host's engine writes them
// (opaque elements and bridges as rows, openings as objects), their figures where the rating reads
// them.
gi::ListadosElementos listadosMejorados(const Valor& cerramientos, const Valor& huecos, const Valor& puentes) {
  gi::ListadosElementos l;
  ClavesUnicas vc, vh, vp;
  using Fila = tesk::filas::Cerramiento;
  using Puente = tesk::filas::PuenteTermico;
  for (const Valor& o : cerramientos.elementos()) {
    const std::string nombre = texto(o[Fila::kNombre]);
    l.listadoCerramientos.poner(
        vc(nombre), {texto(o[Fila::kTipo]), numeroHost(o, mc::kUCerramiento, elementoHost("Cerramiento", nombre), it::Cerramiento::clase(), "U")});
  }
  for (const Valor& hueco : huecos.elementos()) {
    const std::string nombre = texto(atributo(hueco, "descripcion")), quien = elementoHost("Hueco", nombre);
    const auto dato = [&](mc::Lectura lectura, const modelosBase::Clase& clase, const char* campo) {
      return numeroHost(hueco, lectura, quien, clase, campo);
    };
    const double u = comun::transmitanciaHueco(dato(mc::kUVidrio, it::HuecoConocido::clase(), "UvidrioConocido"),
                                               dato(mc::kUMarco, it::HuecoConocido::clase(), "UmarcoConocido"),
                                               dato(mc::kPorcentajeMarco, it::Hueco::clase(), "porcMarco"));
    l.listadoHuecos.poner(vh(nombre), {texto(atributo(hueco, "cerramientoAsociado")), u});
  }
  for (const Valor& pt : puentes.elementos()) {
    const std::string nombre = texto(pt[Puente::kNombre]), quien = elementoHost("Puente térmico", nombre);
    const modelosBase::Clase& clase = it::PuenteTermico::clase();
    l.listadoPT.poner(vp(nombre), {pt.tamano() > Puente::kCerramiento ? texto(pt[Puente::kCerramiento]) : std::string(),
                                   numeroHost(pt, mc::kPsiPuente, quien, clase, "transmitanciaTermicaLineal"),
                                   numeroHost(pt, mc::kLongitudPuente, quien, clase, "longitud")});
  }
  return l;
}

// The value as the report shows a building's datum: none as "", a postal code held as a number
// without decimals (`entero`).
std::string textoDeValor(const Valor& v, bool entero = false) {
  if (v.esNada()) return "";
  if (v.esCadena()) return v.str();
  if (entero && v.esFlotante()) return comun::formato::conDecimales(v.numero(), 0);
  return v.str();
}

// The identification of the building, every row from the interface project.
gi::DatosAdministrativosInforme identificacion(const it::Proyecto& p) {
  const auto administrativos = p.inversoUnico<it::DatosAdministrativos>("datosAdministrativos");
  const auto generales = p.inversoUnico<it::DatosGenerales>("datosGenerales");
  if (!administrativos || !generales) throw comun::ErrorComplemento("El proyecto no tiene datos administrativos o generales");
  const Valor& referencias = administrativos->listadoReferenciasCatastrales;
  const auto tesk = p.tesk.get();
  return {.nombre = textoDeValor(administrativos->nombre),
          .direccion = textoDeValor(administrativos->direccion),
          .municipio = textoDeValor(p.localidad),
          .codigoPostal = textoDeValor(administrativos->codigoPostal, true),
          .provincia = textoDeValor(p.provincia),
          .comunidadAutonoma = textoDeValor(p.ccaa()),
          .zonaClimatica = textoDeValor(p.HE1),
          .anyoConstruccion = textoDeValor(generales->anyoConstruccion),
          .normativaVigente = textoDeValor(generales->normativaVigente),
          .referenciaCatastral = referencias.esSecuencia() && referencias.tamano() > 0 ? textoDeValor(referencias[0]) : "",
          .procedimiento = tesk ? textoDeValor(tesk->version) : "",
          .foto = textoDeValor(generales->imagen)};
}

// Final energy by service and vector: "Electricidad" and "GasNatural" always, another fuel where the
// building before or after uses it for that service.
template <class Antes, class Despues>
std::pair<gi::VectorEnergetico, gi::VectorEnergetico> vectores(const Antes& antes, const Despues& despues) {
  gi::VectorEnergetico vector, ahorros;
  for (const char* s : kServicios) {
    gi::MapaOrdenado<double> v, a;
    for (const auto& c : mc::combustibles()) {
      const std::string campo = std::string("enFinal") + s + "_" + c.sufijo, clave = c.sufijo;
      const double x = antes(campo), y = despues(campo);
      if (clave != "Electricidad" && clave != "GasNatural" && x == 0.0 && y == 0.0) continue;
      v.poner(clave, y);
      a.poner(clave, x - y);
    }
    vector.poner(s, std::move(v));
    ahorros.poner(s, std::move(a));
  }
  return {std::move(vector), std::move(ahorros)};
}

// The lower and the higher of the two estimates, or the one there is.
std::string rangoCoste(const Medida& m) {
  if (m.costeFila && m.costePrecios) {
    const auto [a, b] = std::minmax(*m.costeFila, *m.costePrecios);
    return comun::formato::rangoEuros(a, b, 0);
  }
  if (m.costeFila) return comun::formato::euros(*m.costeFila, 0);
  if (m.costePrecios) return comun::formato::euros(*m.costePrecios, 0);
  return "-";
}

// To the cent, as shown: a level's total is the sum of its rows.
double presupuesto(const Medida& m) {
  return comun::formato::redondear(m.costeFila.value_or(m.costePrecios.value_or(0.0)), 2);
}

// A set's measures, priced, in the set's order: a generated level's is the generation's, which the
// sets wizard lists, in the session and reopened (nombres::reconocer); its cumulative ratings follow it.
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
    m.costeFila = costes::inversion(*a);
    precio(m, *a);
    r.push_back(std::move(m));
  }
  for (const auto& h : conjunto.listado_medidasMejora_Hueco()) {
    Medida m{nombres::nombreMostrado(*h, h->nombre), it::entradasMedidas::kHuecos, TipoIntervencion::EnvolventeTermica,
             h->exportarAAplicacionTesk()};
    m.origen = h.get();
    m.superficie = h->superficie_rehabilitada();
    m.costeFila = costes::inversion(*h);
    precio(m, *h);
    r.push_back(std::move(m));
  }
  for (const auto& p : conjunto.listado_medidasMejora_PT()) {
    Medida m{nombres::nombreMostrado(*p, p->nombre), texto(p->tipo), TipoIntervencion::EnvolventeTermica,
             p->exportarAAplicacionTesk()};
    m.origen = p.get();
    m.superficie = viviendas;
    m.unidadSuperficie = complemento::precios::Unidad::Vivienda;
    m.costeFila = costes::inversion(*p);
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
    using Listas = tesk::filas::ListadoInstalaciones;
    const Valor& listas = m.entrada[tesk::filas::EntradaInstalaciones::kListas];
    m.esRenovable = listas.esSecuencia() && listas.tamano() > Listas::kContribuciones && listas[Listas::kContribuciones].tamano() > 0;
    m.superficie = viviendas;
    m.unidadSuperficie = complemento::precios::Unidad::Vivienda;
    m.costeFila = costes::inversion(*i);
    precio(m, *i);
    r.push_back(std::move(m));
  }
  const auto orden = conjunto.inversos<it::MedidaMejora>("medidas");
  const auto posicion = [&orden](const Medida& m) {
    return std::find_if(orden.begin(), orden.end(), [&](const auto& o) { return o.get() == m.origen; }) - orden.begin();
  };
  std::stable_sort(r.begin(), r.end(), [&](const Medida& a, const Medida& b) { return posicion(a) < posicion(b); });
  return r;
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

gi::RegistroMedida registroMedida(const Medida& m, const Grupo& g, const tesk::DatosResultados& base, double superficieUtil) {
  gi::RegistroMedida r;
  r.nombre = m.nombre;
  r.tipo = m.tipo;
  r.tipoIntervencion = m.tipoIntervencion;
  r.presupuestoMedida = presupuesto(m);
  r.superficie = m.superficie;
  r.unidadSuperficie = m.unidadSuperficie;
  r.ratioCosteSuperficie = m.superficie > 0.0 ? presupuesto(m) / m.superficie : 0.0;
  r.rangoCoste = rangoCoste(m);
  r.partidas = m.partidas;
  const gi::Calificaciones c =
      calificaciones([&](const std::string& c) { return g.dato(c); }, [&](const std::string& c) { return g.nota(c); });
  const auto corte = [&](const char* campo, double despues) { return reduccion(resultadoBase(base, campo), despues); };
  r.enPrimNoRen = c.enPrimNoRen;
  r.emisiones = c.emisiones;
  r.ddaCal = c.ddaCal;
  r.ddaRef = c.ddaRef;
  r.porcEnPrimNoRen = corte("enPrimNoRen", c.enPrimNoRen);
  r.porcEmisiones = corte("emisiones", c.emisiones);
  r.porcDdaCal = corte("ddaBrutaCal", c.ddaCal);
  r.porcDdaRef = corte("ddaBrutaRef", c.ddaRef);
  r.enPrimNoRenNota = c.enPrimNoRenNota;
  r.emisionesNota = c.emisionesNota;
  r.ddaCalNota = c.ddaCalNota;
  r.ddaRefNota = c.ddaRefNota;
  r.enPrimNoRenLimites = c.enPrimNoRenLimites;
  r.emisionesLimites = c.emisionesLimites;
  r.ddaCalLimites = c.ddaCalLimites;
  r.ddaRefLimites = c.ddaRefLimites;
  r.esRenovable = m.esRenovable;
  r.enFinalACS = g.dato("enFinalACS");
  r.enFinalCal = g.dato("enFinalCal");
  r.enFinalRef = g.dato("enFinalRef");
  if (m.esRenovable) r.energiaElectricaGenerada = g.dato("enFinalContrib_Electricidad") * superficieUtil;
  return r;
}

}  // namespace

std::set<const it::ConjuntoMedidaMejora*> Proyecto::nivelesGenerados() const {
  std::set<const it::ConjuntoMedidaMejora*> r;
  if (conjuntosDeMejora)
    for (const auto& c : *conjuntosDeMejora)
      if (c->esEscenario.verdad() && c->estaCalculado.verdad() && c->conjuntoInterfazTesk &&
          c->conjuntoInterfazTesk->proyecto.get() == proyectoInterfazTesk)
        r.insert(c->conjuntoInterfazTesk.get());
  if (proyectoInterfazTesk) {
    const auto delHost = nivelesDelHost();
    for (const auto& c : proyectoInterfazTesk->inversos<it::ConjuntoMedidaMejora>("conjuntos"))
      for (const Valor& h : delHost)
        if (c->conjuntoTesk.mismoObjeto(h)) r.insert(c.get());
  }
  return r;
}

std::array<std::optional<double>, 3> Proyecto::preciosNiveles() const {
  std::array<std::optional<double>, 3> r;
  if (!plan_ || !proyectoInterfazTesk) return r;
  const auto generados = nivelesGenerados();
  for (std::size_t n = 0; n < r.size(); ++n) {
    const plan::NivelPlan& nivel = plan_->niveles[n];
    if (nivel.estado != plan::Estado::Ofrecido) continue;
    for (const auto* conjunto : generados) {
      if (texto(conjunto->nombre) != nivel.nombre) continue;
      double total = 0.0;
      for (const Medida& m : medidasDe(*conjunto, *proyectoInterfazTesk, viviendas())) total += presupuesto(m);
      if (std::abs(total - nivel.coste) >= 0.005) r[n] = comun::formato::redondear(total, 2);
      break;
    }
  }
  return r;
}

std::optional<std::string> Proyecto::desfasePrecios() const {
  const auto precios = preciosNiveles();
  const plan::Niveles niveles = plan::veredictos(plan_->niveles);
  const plan::Niveles ahora = plan::veredictos(plan::aPrecios(niveles, precios));
  for (std::size_t n = 0; n < niveles.size(); ++n) {
    if (ahora[n].estado == niveles[n].estado && ahora[n].cubiertoPor == niveles[n].cubiertoPor) continue;
    // The level repriced among this one and those that covered or cover it.
    for (const auto k : {std::optional<int>(static_cast<int>(n) + 1), niveles[n].cubiertoPor, ahora[n].cubiertoPor})
      if (k && precios[static_cast<std::size_t>(*k - 1)]) {
        const std::size_t c = static_cast<std::size_t>(*k - 1);
        return desfase::precio(niveles[c].nombre, c, *precios[c], niveles[c].coste, niveles, ahora, n);
      }
  }
  return std::nullopt;
}

std::optional<std::string> Proyecto::comprobarNiveles() {
  if (!proyectoInterfazTesk) throw comun::ErrorComplemento("El proyecto del complemento no tiene proyecto de interfaz");
  it::Proyecto& p = *proyectoInterfazTesk;
  // Every host set read and rated, and given back to the host as read while the add-on changes
  // nothing of it: the certifier's own and the levels of an earlier session, as the certifier left them.
  p.importarDeTeskConjuntosElegidos({}, [](const Valor&) { return true; });
  reconocerNombresGenerados();  // the levels read back as they were generated
  p.fijarConjuntosLeidos();
  if (plan_) return nivelesDesfasados();
  const auto guardados = nivelesGenerados();
  // A plan of an earlier rule names its offered levels' sets: each is still there by its name, once.
  if (planAnterior_)
    for (std::size_t n = 0; n < planAnterior_->niveles.size(); ++n) {
      const plan::NivelPlan& nivel = planAnterior_->niveles[n];
      if (nivel.estado != plan::Estado::Ofrecido) continue;
      const auto veces = static_cast<std::size_t>(
          std::count_if(guardados.begin(), guardados.end(), [&](const auto* c) { return texto(c->nombre) == nivel.nombre; }));
      if (veces == 0) return desfase::sinEseNombre(nivel.nombre, n);
      if (veces > 1) return desfase::repetido(nivel.nombre, n, veces);
    }
  if (guardados.empty()) return std::nullopt;  // no levels: the report takes the host's sets
  std::optional<plan::Plan> ahora;
  try {
    ahora = planSinGenerar();
  } catch (const comun::ErrorComplemento&) {
    return desfase::datos();  // no search: the levels cannot be the ones it would give (generating again says why)
  }
  // Each kept level rated and priced as the report rates and prices it.
  const Valor original = tesk::MedidasDeMejora::objetoDatosEdificio(*p.datosEdificio());
  const double base = resultadoBase(*p.resultados(), "enPrimNoRen"), viviendas = this->viviendas();
  std::vector<plan::NivelGuardado> niveles;
  for (const auto* conjunto : guardados) {
    const auto medidas = medidasDe(*conjunto, p, viviendas);
    if (medidas.empty()) return desfase::vacio(texto(conjunto->nombre));
    std::vector<const Medida*> todas;
    double coste = 0.0;
    for (const Medida& m : medidas) {
      todas.push_back(&m);
      coste += m.costePrecios.value_or(0.0);
    }
    niveles.push_back({texto(conjunto->nombre), reduccion(base, calificar(original, texto(conjunto->nombre), todas).dato("enPrimNoRen")),
                       coste, plan::huellaConjunto(*conjunto)});
  }
  if (planAnterior_) {
    // The search gives the plan's levels again (the same criteria and building), so each set named by
    // the plan holds its level's measures: rated and priced as that level, not as another one.
    const auto& antes = planAnterior_->niveles;
    for (std::size_t n = 0; n < antes.size(); ++n)
      if (!plan::mismoNivel(antes[n], ahora->niveles[n])) return desfase::datos();
    const auto guardado = [&](const std::string& nombre) {
      return std::find_if(niveles.begin(), niveles.end(), [&](const auto& g) { return g.nombre == nombre; });
    };
    const auto es = [&](const plan::NivelGuardado& g, std::size_t n) {
      return antes[n].estado == plan::Estado::Ofrecido && plan::mismasCifras(antes[n].ahorro, antes[n].coste, g.ahorro, g.coste);
    };
    for (std::size_t n = 0; n < antes.size(); ++n) {
      if (antes[n].estado != plan::Estado::Ofrecido) continue;
      const auto g = guardado(antes[n].nombre);
      if (es(*g, n)) continue;
      for (std::size_t m = 0; m < antes.size(); ++m)
        if (m != n && es(*g, m))
          if (const auto otro = guardado(antes[m].nombre); otro != niveles.end() && es(*otro, n))
            return desfase::intercambiados(antes[n].nombre, n, antes[m].nombre, m);
      return desfase::cambiado(antes[n].nombre, n);
    }
  }
  auto adoptado = plan::adoptar(std::move(*ahora), niveles);
  if (!adoptado) return desfase::datos();
  plan_ = std::move(adoptado);
  planAnterior_.reset();
  return desfasePrecios();
}

gi::Datos Proyecto::datosInforme() const {
  if (!proyectoInterfazTesk) throw comun::ErrorComplemento("Datos del informe: el proyecto no se ha importado");
  const it::Proyecto& p = *proyectoInterfazTesk;
  if (!p.datosEdificio() || !p.casoValido() || !p.resultados())
    throw comun::ErrorComplemento("Datos del informe: el edificio no está calificado");
  const tesk::DatosResultados& base = *p.resultados();
  reconocerNombresGenerados();  // the levels of an earlier session, read from the host, named as generated
  const Valor original = tesk::MedidasDeMejora::objetoDatosEdificio(*p.datosEdificio());
  const double superficieUtil = modelosBase::numeroDeCampo(p, "superficie", p.superficie);
  const double viviendas = this->viviendas();

  gi::Datos datos;
  datos.datosAdministrativos = identificacion(p);
  static_cast<gi::Calificaciones&>(datos.datosEdificioOriginal) =
      calificaciones([&](const std::string& c) { return resultadoBase(base, c); },
                     [&](const std::string& c) { return texto(base.atributo(c + "_nota")); });
  datos.datosEdificioOriginal.enFinalACS = resultadoBase(base, "enFinalACS");
  datos.datosEdificioOriginal.enFinalCal = resultadoBase(base, "enFinalCal");
  datos.datosEdificioOriginal.enFinalRef = resultadoBase(base, "enFinalRef");

  // Each measure alone; each set by its non-renewable primary energy cut, in the band that cut gives:
  // the generated levels when the project holds them, else the set that cuts most of each band.
  std::vector<gi::ConjuntoPorSeparado>& porSeparado = datos.diccConjuntosPorSeparado;
  std::map<int, std::pair<double, std::shared_ptr<it::ConjuntoMedidaMejora>>> mejores;
  std::map<const it::ConjuntoMedidaMejora*, size_t> primeraPorSeparado;  // a set's first measure rated alone
  // With a plan, its levels alone are the report's: the certifier's own sets are rated and priced
  // as measures, never shown as a level.
  const auto generados = nivelesGenerados();
  const bool soloGenerados = plan_ || !generados.empty();
  // With a plan, each offered level is the set of its name, in the plan's band, whatever its rating
  // gives now: the report states that one plan (its levels current when nivelesDesfasados says so).
  std::map<const it::ConjuntoMedidaMejora*, int> bandaDelPlan;
  if (plan_)
    for (std::size_t n = 0; n < plan_->niveles.size(); ++n)
      for (const auto* g : generados)
        if (plan_->niveles[n].estado == plan::Estado::Ofrecido && texto(g->nombre) == plan_->niveles[n].nombre)
          bandaDelPlan[g] = static_cast<int>(escenarios::kNiveles[n]);
  // In the order the host's file holds them (its own sets, then the levels), in the session as after
  // a reopen.
  for (const auto& conjunto : p.conjuntosEnOrdenDelHost()) {
    if (conjunto->nombreClase() != "ConjuntoMedidaMejora") continue;
    const auto medidas = medidasDe(*conjunto, p, viviendas);
    if (medidas.empty()) continue;
    primeraPorSeparado[conjunto.get()] = porSeparado.size();
    for (const Medida& m : medidas) {
      const std::string nombre = nombres::nombreMostrado(*conjunto, conjunto->nombre) + " - " + m.nombre;
      const Grupo g = calificar(original, nombre, {&m});
      porSeparado.push_back({nombre, registroMedida(m, g, base, superficieUtil), std::nullopt});
    }
    std::vector<const Medida*> todas;
    for (const Medida& m : medidas) todas.push_back(&m);
    const double corte = reduccion(resultadoBase(base, "enPrimNoRen"), calificar(original, texto(conjunto->nombre), todas).dato("enPrimNoRen"));
    if (soloGenerados && !generados.count(conjunto.get())) continue;
    if (plan_) {
      if (const auto b = bandaDelPlan.find(conjunto.get()); b != bandaDelPlan.end()) mejores[b->second] = {corte, conjunto};
      continue;
    }
    const auto banda = escenarios::banda(corte);
    const int clave = banda ? static_cast<int>(escenarios::kNiveles[*banda]) : 0;
    if (banda && (!mejores.count(clave) || corte > mejores[clave].first)) mejores[clave] = {corte, conjunto};
  }

  // A level: measure k is the set's first k measures rated together; the last one is the whole set.
  for (const auto& [banda, elegido] : mejores) {
    const auto medidas = medidasDe(*elegido.second, p, viviendas);
    for (size_t k = 0; k < medidas.size(); ++k) porSeparado[primeraPorSeparado.at(elegido.second.get()) + k].nivel = banda;
    gi::Nivel nivel;
    std::vector<const Medida*> primeras;
    std::optional<Grupo> ultimo;
    for (const Medida& m : medidas) {
      primeras.push_back(&m);
      ultimo.reset();  // one rated copy of the building at a time
      ultimo = calificar(original, texto(elegido.second->nombre), primeras);
      nivel.listadoMedidas.emplace(static_cast<double>(primeras.size()), registroMedida(m, *ultimo, base, superficieUtil));
      nivel.tieneEnergiaRenovable = nivel.tieneEnergiaRenovable || m.esRenovable;
    }
    // Simple payback: the host's economic analysis of the set, at the investments the host holds (a
    // level this session generated at the price the write-back gives it) and the yearly energy-cost
    // saving of its rating; none where the host gives none (a measure without its maintenance cost).
    const bool deEstaSesion = std::find(conjuntosInterfazGenerados_.begin(), conjuntosInterfazGenerados_.end(),
                                        elegido.second) != conjuntosInterfazGenerados_.end();
    it::ConjuntoMedidaMejora::InversionesMedidas inversiones;
    for (const Medida& m : medidas)
      inversiones.emplace_back(m.origen, deEstaSesion && m.origen->inversion.esNada()
                                             ? Valor(complemento::precios::importe(m.partidas))
                                             : m.origen->inversion);
    if (const auto resultados = it::ConjuntoMedidaMejora::resultadosDe(ultimo->objeto))
      if (const Valor anos = it::ConjuntoMedidaMejora::payBackDe(inversiones, p.costeEnergeticoAnual() - p.costeEnergetico(*resultados, false));
          anos.esNumero())
        nivel.retornoInversion = anos.numero();
    std::tie(nivel.vectorEnergetico, nivel.vectorEnergeticoAhorros) =
        vectores([&](const std::string& c) { return resultadoBase(base, c); }, [&](const std::string& c) { return ultimo->dato(c); });
    const Valor cerramientos = atributo(ultimo->objeto, "cerramientosMejorados"),
                huecos = atributo(ultimo->objeto, "huecosMejorados"),
                puentes = atributo(ultimo->objeto, "puentesTermicosMejorados");
    ultimo.reset();  // its improved lists stay, shared
    static_cast<gi::ListadosElementos&>(nivel) = listadosMejorados(cerramientos, huecos, puentes);
    datos.diccEscenarios.emplace(static_cast<double>(banda), std::move(nivel));
  }
  // The element listings come last, once the ratings above have let go of their copies of the
  // building: both at once would double what the data hold per element.
  static_cast<gi::ListadosElementos&>(datos.datosEdificioOriginal) = listadosDelProyecto(p);
  // The plan: each level's status, and the trade-off its search drew, in the session or reopened.
  // Each offered level at the price of its set the tables give (a price typed in the host), in the
  // sentences and the chart too.
  if (plan_) {
    plan::PlanMostrado mostrado = plan::aPrecios(*plan_, preciosNiveles());
    datos.planNiveles = std::move(mostrado.niveles);
    datos.graficaConjuntos = std::move(mostrado.grafica);
  }
  return datos;
}

}  // namespace externos
