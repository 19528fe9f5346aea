// The scenario generation: candidate measures from the criteria, priced and grouped, the search for
// the cheapest combination of each saving band (ratings through the host), and a scenario set per band.

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <map>

#include "comun/BarraProgreso.h"
#include "comun/ErrorComplemento.h"
#include "comun/formato.h"
#include "complemento/traduccionTextos.h"
#include "modeloComplemento/CriterioMejora.h"
#include "modeloComplemento/Proyecto.h"
#include "modeloComplemento/calificacionTemporal.h"
#include "modeloComplemento/candidatosEscenarios.h"
#include "modeloComplemento/conjuntos.h"
#include "modeloComplemento/costesMedidas.h"
#include "modeloComplemento/elementos.h"
#include "modeloComplemento/graficaConjuntos.h"
#include "modeloComplemento/nombresGenerados.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraAislamiento.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraHueco.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraPT.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "librerias/interfazTesk_v23441/models/tesk/Tesk.h"
#include "librerias/interfazTesk_v23441/utilidadesSueltas.h"
#include "tesk/clasesHost.h"
#include "tesk/filas/analisisEconomico.h"
#include "tesk/MedidasDeMejora/objetoGrupoMejoras.h"

namespace externos {

using comun::Valor;
namespace it = interfazTesk;
namespace ct = calificacionTemporal;

namespace {

Valor entradaDe(const it::MedidaMejora& m) {
  if (const auto* a = dynamic_cast<const it::MedidaMejoraAislamiento*>(&m)) return a->exportarAAplicacionTesk();
  if (const auto* h = dynamic_cast<const it::MedidaMejoraHueco*>(&m)) return h->exportarAAplicacionTesk();
  return dynamic_cast<const it::MedidaMejoraPT&>(m).exportarAAplicacionTesk();
}

// A temporary installations measure of `conjunto`: a copy of its project's installations with the
// changes of the installations candidates given, in their order.
std::shared_ptr<it::MedidaMejoraInstalaciones> instalacionesCon(const std::shared_ptr<it::ConjuntoMedidaMejora>& conjunto,
                                                                const std::vector<escenarios::Candidato>& lista,
                                                                const escenarios::Combinacion& combinacion) {
  auto medida = it::MedidaMejoraInstalaciones::crear();
  medida->conjunto = conjunto;
  medida->cargarInstalacionesOriginales();
  for (const std::size_t i : combinacion)
    if (lista[i].instalaciones) lista[i].instalaciones(*medida);
  return medida;
}

void borrar(const std::shared_ptr<it::MedidaMejora>& medida) {
  for (const auto& instalacion : medida->inversos<modelosBase::Model>("instalaciones")) instalacion->delete_();
  medida->delete_();
}

// What a run made: removed whole when it fails, or by the next run.
struct Hechos {
  std::vector<std::shared_ptr<it::ConjuntoMedidaMejora>> interfaz;
  std::vector<std::shared_ptr<ConjuntoMedidaMejora>> conjuntos;

  void deshacer(std::vector<std::shared_ptr<ConjuntoMedidaMejora>>& lista) {
    for (const auto& c : conjuntos) {
      lista.erase(std::remove(lista.begin(), lista.end(), c), lista.end());
      for (const auto& m : c->medidas) m->delete_();
      c->medidas.clear();
      c->delete_();
    }
    for (const auto& c : interfaz) {
      c->borrarMedidas();
      c->delete_();
    }
  }
};

// The candidates as the search sees them, each with its host entries: its price (its measures priced
// on the base project, the installations it adds alone) and its groups.
struct Preparados {
  std::vector<escenarios::Opcion> opciones;
  std::vector<comun::Lista> entradas;  // envelope entries
};

Preparados prepararCandidatos(const std::vector<escenarios::Candidato>& lista,
                              const std::shared_ptr<it::ConjuntoMedidaMejora>& temporal, double viviendas) {
  const it::Proyecto& base = *temporal->proyecto.get();
  Preparados r;
  for (std::size_t i = 0; i < lista.size(); ++i) {
    const auto& c = lista[i];
    escenarios::Opcion opcion{0.0, c.grupos, ct::texto(c.criterio->parametro)};
    comun::Lista entradas;
    if (c.envolvente) {
      const auto medidas = c.envolvente();
      try {
        for (const auto& m : medidas) {
          m->conjunto = temporal;
          entradas.push_back(entradaDe(*m));
          opcion.coste += costes::estimacion(*m, base, viviendas).value_or(0.0);
        }
      } catch (...) {
        for (const auto& m : medidas) m->delete_();
        throw;
      }
      for (const auto& m : medidas) m->delete_();
    }
    if (c.instalaciones) {
      const auto medida = instalacionesCon(temporal, lista, {i});
      const auto coste = costes::estimacion(*medida, base, viviendas);
      borrar(medida);
      opcion.coste += coste.value_or(0.0);
    }
    r.opciones.push_back(std::move(opcion));
    r.entradas.push_back(std::move(entradas));
  }
  return r;
}

// The search on the project as it stands: its candidates and what it found. Rates the base building
// first (a building the engine refuses is an error); the ratings take the bar to 90.
struct Buscado {
  std::vector<escenarios::Candidato> lista;
  escenarios::Busqueda busqueda;
  // The levels by the candidates' criterion keys; `nombres` the offered levels' set names.
  plan::Plan plan(const std::array<std::string, 3>& nombres, std::string huella) const {
    std::vector<std::string> claves;
    for (const auto& c : lista) claves.push_back(ct::texto(c.criterio->clave.esTexto() ? c.criterio->clave : c.criterio->parametro));
    return {plan::deBusqueda(busqueda, claves, nombres), escenarios::puntosConjuntos(busqueda), std::move(huella)};
  }
};

Buscado buscar(const Proyecto& proyecto, comun::BarraProgreso* barraProgreso, escenarios::Modo modo) {
  it::Proyecto& p = *proyecto.proyectoInterfazTesk;
  p.calculoCalificacion();
  p.tesk->comprobarCalificado();
  if (!p.resultados()) throw comun::ErrorComplemento(it::Tesk::noCalificable(ct::texto(p.mensajeAvisoDatosEdificio())));
  const Valor original = tesk::MedidasDeMejora::objetoDatosEdificio(*p.datosEdificio());
  const double base = ct::resultadoBase(*p.resultados(), "enPrimNoRen");
  const double viviendas = proyecto.viviendas();
  Buscado r{escenarios::candidatos(proyecto), {}};
  const auto& lista = r.lista;

  // A temporary set of the base project prices the candidates and holds the installations measure
  // of each combination while it is rated.
  const auto temporal = it::ConjuntoMedidaMejora::crear();
  temporal->proyecto = proyecto.proyectoInterfazTesk;
  const auto quitar = [&] {
    temporal->borrarMedidas();
    temporal->delete_();
  };
  try {
    const Preparados preparados = prepararCandidatos(lista, temporal, viviendas);
    std::map<escenarios::Combinacion, Valor> entradasInstalaciones;  // by the installations candidates
    const auto calificar = [&](const escenarios::Combinacion& combinacion) {
      comun::Lista envolvente;
      escenarios::Combinacion instalaciones;
      std::string nombre;
      for (const std::size_t i : combinacion) {
        for (const Valor& e : preparados.entradas[i]) envolvente.push_back(e);
        if (lista[i].instalaciones) instalaciones.push_back(i);
        nombre += (nombre.empty() ? "" : " + ") + preparados.opciones[i].nombre;
      }
      Valor entrada;
      if (!instalaciones.empty()) {
        auto [it, nueva] = entradasInstalaciones.try_emplace(instalaciones);
        if (nueva) {
          const auto medida = instalacionesCon(temporal, lista, instalaciones);
          it->second = medida->exportarAAplicacionTesk();
          borrar(medida);
        }
        entrada = it->second;
      }
      return ct::reduccion(base, ct::calificar(original, nombre, std::move(envolvente), entrada).dato("enPrimNoRen"));
    };
    int barra = 0;
    const auto avance = [&](std::size_t hechas, std::size_t previstas) {
      const int valor = static_cast<int>(90 * hechas / (previstas + 1));
      if (barraProgreso && valor > barra) barraProgreso->Update(barra = valor);
    };
    r.busqueda = escenarios::buscarConjuntos(preparados.opciones, calificar, avance, modo);
  } catch (...) {
    quitar();
    throw;
  }
  quitar();
  return r;
}

// A measure's cost of each kind, as the host's cost row gives it.
using tecleados::Dato;
constexpr std::array<Dato, 3> kDatos{Dato::Inversion, Dato::VidaUtil, Dato::Mantenimiento};

Valor it::MedidaMejora::*costeDe(Dato dato) {
  return dato == Dato::Inversion ? &it::MedidaMejora::inversion
         : dato == Dato::VidaUtil ? &it::MedidaMejora::vidaUtil : &it::MedidaMejora::costeMantenimiento;
}
const char* campoDe(Dato dato) { return dato == Dato::Inversion ? "inversion" : dato == Dato::VidaUtil ? "vidaUtil" : "costeMantenimiento"; }
double porOmision(const modelosBase::Clase& clase, Dato dato) {
  return clase.buscarCampo(campoDe(dato))->definicion.porDefecto->numero();
}

// An amount in cents, rounded as costes::inversion and the tables round it (the decimal, halves away
// from zero), so that a value shown as typed compares as typed.
long long centimos(double x) { return std::llround(comun::formato::redondear(x, 2) * 100.0); }
bool alCentimo(double a, double b) { return centimos(a) == centimos(b); }

std::string nombreDe(const Valor& v) { return v.esCadena() ? v.str() : std::string(); }

// The label of a measure's cost row (an installations measure's is the host's fixed one).
Valor etiquetaCoste(const it::MedidaMejora& m) {
  return m.exportarAAplicacionTeskDatosAnalisisEconomico()[tesk::filas::FilaCoste::kMedida];
}

// The level (0–2) whose offered set bears that name in `plan`.
std::optional<std::size_t> nivelLlamado(const plan::Plan* plan, const std::string& nombre) {
  if (plan)
    for (std::size_t n = 0; n < plan->niveles.size(); ++n)
      if (plan->niveles[n].estado == plan::Estado::Ofrecido && plan->niveles[n].nombre == nombre) return n;
  return std::nullopt;
}

}  // namespace

std::array<double, 3> Proyecto::escritoPorElComplemento(const it::MedidaMejora& m) const {
  std::array<double, 3> r{};
  for (std::size_t k = 0; k < kDatos.size(); ++k)
    r[k] = kDatos[k] == Dato::Inversion ? complemento::precios::importe(costes::partidas(m, *proyectoInterfazTesk, viviendas()))
                                        : porOmision(m.claseModelo(), kDatos[k]);
  return r;
}

// A level of the earlier generation as a new one finds it, with the values of its cost rows that are
// not what the add-on wrote there.
struct Proyecto::NivelAnterior {
  std::optional<std::size_t> nivel;  // in the earlier plan
  std::string conjunto;
  nombres::NivelNombrado registro;  // its measures as generated; none recorded in a state older than it
  std::string huella;               // of its measures now, whatever the language (nombres::huellaMedidas)
  bool cambiado = false;            // its measures are no longer those it was generated with
  // The set's texts as the host holds them: the certifier's, the add-on writes them empty.
  Valor caracteristicas, otrosDatos;
  struct Distinto {
    std::string medida;                  // the label of its cost row
    std::optional<std::size_t> registro;  // its measure in `registro`
    Dato dato;
    double valor;
    bool sabido;  // typed; else the file does not say what the add-on wrote there
  };
  std::vector<Distinto> valores;
};

std::vector<Proyecto::NivelAnterior> Proyecto::nivelesAnteriores() const {
  std::vector<NivelAnterior> r;
  const plan::Plan* anterior = plan_ ? &*plan_ : planAnterior_ ? &*planAnterior_ : nullptr;
  const auto medidaDeFila = [](const nombres::NivelNombrado& registro, const std::string& fila) -> std::optional<std::size_t> {
    for (std::size_t i = 0; i < registro.medidas.size(); ++i)
      if (nombres::etiquetaCoste(registro.medidas[i]) == fila) return i;
    return std::nullopt;
  };
  using F = tesk::filas::FilaCoste;
  // The host's sets that are levels of an earlier session: each row of theirs as the host holds it,
  // whether the set was kept aside or read (the report's check reads every set), read as the import
  // reads it.
  for (const Valor& h : nivelesDelHost()) {
    const comun::Valor filas = proyectoInterfazTesk->filasConjuntoTesk(h);
    NivelAnterior a;
    const comun::Valor& nombre = tesk::atributo(h, "nombre");
    const comun::Valor& mejoras = tesk::atributo(h, "mejoras");
    a.conjunto = nombreDe(nombre);
    a.nivel = nivelLlamado(anterior, a.conjunto);
    a.caracteristicas = tesk::atributo(h, "caracteristicas");
    a.otrosDatos = tesk::atributo(h, "otrosDatos");
    // Its measures as generated: its own record's, else (two levels' names swapped) the record of the
    // level whose measures it holds, so that what the add-on wrote stays its own when it moves with
    // its measure.
    const auto propio = std::find_if(nombresGuardados_.begin(), nombresGuardados_.end(), [&](const auto& n) { return n.nombre == a.conjunto; });
    auto suyo = propio != nombresGuardados_.end() && nombres::nombraSusMedidas(mejoras, *propio) ? propio : nombresGuardados_.end();
    if (suyo == nombresGuardados_.end())
      suyo = std::find_if(nombresGuardados_.begin(), nombresGuardados_.end(), [&](const auto& n) { return nombres::nombraSusMedidas(mejoras, n); });
    if (suyo == nombresGuardados_.end()) suyo = propio;
    const bool conRegistro = suyo != nombresGuardados_.end();
    if (conRegistro) a.registro = *suyo;
    a.huella = nombres::huellaMedidas(mejoras, a.registro);
    // Only a plan of today's rule keeps fingerprints this one can be compared with; else the record.
    if (plan_ && a.nivel && !plan_->niveles[*a.nivel].huellaConjunto.empty())
      a.cambiado = plan_->niveles[*a.nivel].huellaConjunto != plan::huellaConjunto(mejoras);
    else if (propio != nombresGuardados_.end())
      a.cambiado = !nombres::nombraSusMedidas(mejoras, *propio);
    struct Fila {
      std::string medida;
      std::array<std::optional<double>, 3> valores;
    };
    std::vector<Fila> leidas;
    std::vector<comun::Valor> vistas;
    for (const comun::Valor& f : filas.elementos()) {
      if (!f.esSecuencia() || f.tamano() < F::kPosiciones) continue;
      if (std::any_of(vistas.begin(), vistas.end(), [&](const comun::Valor& v) { return v == f[F::kMedida]; })) continue;
      vistas.push_back(f[F::kMedida]);
      const auto datos = it::getDatosEconomicosMedidas({.datosEconomicosMMTesk = filas, .nombreMedida = f[F::kMedida], .nombreConjunto = nombre});
      leidas.push_back({nombreDe(f[F::kMedida]), {datos.inversion, datos.vidaUtil, datos.costeMantenimiento}});
    }
    // Without a record of what was written, investments the plan's price of the level sums up are the
    // add-on's; lives and upkeep it always wrote as the fields' defaults.
    long long suma = 0;
    for (const auto& f : leidas) suma += centimos(f.valores[0].value_or(0.0));
    const bool inversionesPropias = a.nivel && suma == centimos(anterior->niveles[*a.nivel].coste);
    for (const auto& f : leidas) {
      const auto registro = medidaDeFila(a.registro, f.medida);
      const auto& escrito = registro ? a.registro.medidas[*registro].escrito : std::nullopt;
      for (std::size_t k = 0; k < kDatos.size(); ++k) {
        if (!f.valores[k]) continue;
        const double valor = *f.valores[k];
        bool sabido = true;
        if (escrito) {
          if (alCentimo(valor, (*escrito)[k])) continue;
        } else if (kDatos[k] != Dato::Inversion) {
          if (alCentimo(valor, porOmision(it::MedidaMejora::clase(), kDatos[k]))) continue;
        } else if (conRegistro && !registro &&
                   std::none_of(a.registro.medidas.begin(), a.registro.medidas.end(), [&](const auto& m) {
                     return m.escrito && alCentimo(valor, (*m.escrito)[k]);
                   })) {
          // A measure the record does not name, at no value the add-on wrote in the set: typed.
        } else if (inversionesPropias) {
          continue;
        } else {
          sabido = false;
        }
        a.valores.push_back({f.medida, registro, kDatos[k], valor, sabido});
      }
    }
    r.push_back(std::move(a));
  }
  // This session's levels: the typed costs an earlier generation kept for them.
  for (const auto& conjunto : conjuntosInterfazGenerados_) {
    NivelAnterior a;
    a.conjunto = nombreDe(conjunto->nombre);
    a.nivel = nivelLlamado(anterior, a.conjunto);
    a.registro = nombres::deConjunto(*conjunto);
    a.huella = nombres::huellaMedidas(conjunto->mejorasEnElHost(), a.registro);
    a.caracteristicas = conjunto->caracteristicas;
    a.otrosDatos = conjunto->otrosDatos;
    for (const auto& m : conjunto->inversos<it::MedidaMejora>("medidas"))
      for (const auto& k : conservados_)
        if (k.medida == m) {
          const std::string fila = nombreDe(etiquetaCoste(*m));
          a.valores.push_back({fila, medidaDeFila(a.registro, fila), k.dato, k.valor, true});
        }
    r.push_back(std::move(a));
  }
  return r;
}

Proyecto::Reparto Proyecto::repartirTecleados(const std::vector<NivelAnterior>& anteriores, const plan::Plan& nuevo,
                                              const std::vector<std::shared_ptr<it::ConjuntoMedidaMejora>>& interfaz) const {
  using tecleados::AlGenerar;
  using Que = AlGenerar::Que;
  // The new offered levels' sets: their measures, and the fingerprint of them whatever the language.
  struct Nuevo {
    std::shared_ptr<it::ConjuntoMedidaMejora> conjunto;
    std::vector<std::shared_ptr<it::MedidaMejora>> medidas;
    std::string huella;
  };
  std::array<std::optional<Nuevo>, 3> nuevos;
  for (std::size_t n = 0; n < nuevo.niveles.size(); ++n)
    for (const auto& c : interfaz)
      if (nuevo.niveles[n].estado == plan::Estado::Ofrecido && nombreDe(c->nombre) == nuevo.niveles[n].nombre)
        nuevos[n] = Nuevo{c, c->inversos<it::MedidaMejora>("medidas"), nombres::huellaMedidas(c->mejorasEnElHost(), nombres::deConjunto(*c))};
  // The new measure standing for an earlier one: of the same class and pieces, else (no record of
  // them) of the same cost row.
  const auto medidaQue = [](const Nuevo& n, const NivelAnterior& a, const NivelAnterior::Distinto& v) -> std::shared_ptr<it::MedidaMejora> {
    for (const auto& m : n.medidas)
      if (v.registro ? m->nombreClase() == a.registro.medidas[*v.registro].clase && nombres::de(*m) == a.registro.medidas[*v.registro].piezas
                     : etiquetaCoste(*m) == comun::Valor(v.medida))
        return m;
    return nullptr;
  };
  const auto conValor = [&](const it::MedidaMejora& m, const NivelAnterior::Distinto& v, std::size_t n) {
    return AlGenerar::conValor(escritoPorElComplemento(m)[static_cast<std::size_t>(v.dato)], n);
  };
  // What this generation brings for level n of the earlier plan, where that value stood: its measure
  // there, else, the level offered no more, in the level it goes to.
  const auto alGenerar = [&](const NivelAnterior& a, const NivelAnterior::Distinto* v) -> AlGenerar {
    if (!a.nivel) return {};
    const std::size_t n = *a.nivel;
    const plan::NivelPlan& nivel = nuevo.niveles[n];
    if (v && nuevos[n])
      if (const auto m = medidaQue(*nuevos[n], a, *v)) return conValor(*m, *v, n);
    if (v && nivel.estado != plan::Estado::Ofrecido)
      for (std::size_t k = 0; k < nuevos.size(); ++k)
        if (nuevos[k])
          if (const auto m = medidaQue(*nuevos[k], a, *v)) return conValor(*m, *v, k);
    if (nivel.estado == plan::Estado::NoAlcanzado) return AlGenerar::noAlcanzado(n);
    if (nivel.estado == plan::Estado::NoOfrecido) return AlGenerar::noOfrecido(n, nivel.cubiertoPor);
    return AlGenerar::otrasMedidas(nivel.coste, n);
  };
  struct Candidato {
    Conservado conservado;
    tecleados::Tecleado tecleado;
    std::size_t nivel;  // of the new plan
    bool pasa;          // from another level's set
  };
  std::vector<Candidato> candidatos;
  Reparto r;
  // The new level holding the same measures as each earlier set; of the earlier sets coming back as
  // one level, that level's own set keeps its values and texts there, and what another brings moves to
  // it only where that one has none, said either way.
  std::vector<std::optional<std::size_t>> vuelven;
  for (const auto& a : anteriores) {
    std::optional<std::size_t> vuelve;
    for (std::size_t n = 0; n < nuevos.size() && !vuelve; ++n)
      if (nuevos[n] && nuevos[n]->huella == a.huella) vuelve = n;
    vuelven.push_back(vuelve);
  }
  const auto propioDe = [&](std::size_t n) -> const NivelAnterior* {
    for (std::size_t k = 0; k < anteriores.size(); ++k)
      if (vuelven[k] == n && anteriores[k].nivel == n) return &anteriores[k];
    return nullptr;
  };
  for (std::size_t k = 0; k < anteriores.size(); ++k) {
    const NivelAnterior& a = anteriores[k];
    const std::optional<std::size_t> vuelve = vuelven[k];
    // Its measures come back as another level: that level's own earlier set, if any.
    const bool pasa = vuelve && a.nivel && *a.nivel != *vuelve;
    const NivelAnterior* propio = pasa ? propioDe(*vuelve) : nullptr;
    // A level the certifier changed is named unless it comes back as that level, as it is now.
    if (a.cambiado && !(vuelve && a.nivel && *vuelve == *a.nivel))
      r.sustituidos.push_back({a.nivel, a.conjunto, "", Dato::Inversion, 0.0, true, alGenerar(a, nullptr), {}, {}});
    // Its texts go with its measures; where they come back no more, or to a level whose own set has
    // its own, they are named; moved to another level, named too.
    for (const auto& [dato, texto] : {std::pair{Dato::Caracteristicas, &a.caracteristicas}, std::pair{Dato::OtrosDatos, &a.otrosDatos}}) {
      if (nombreDe(*texto).empty()) continue;
      const bool ocupado = propio && !nombreDe(dato == Dato::Caracteristicas ? propio->caracteristicas : propio->otrosDatos).empty();
      if (vuelve && !ocupado) {
        r.textos.push_back({nuevos[*vuelve]->conjunto, dato, *texto});
        if (pasa) r.sustituidos.push_back({a.nivel, a.conjunto, "", dato, 0.0, true, AlGenerar::pasa(0.0, *vuelve), {}, nombreDe(*texto)});
      } else {
        r.sustituidos.push_back({a.nivel, a.conjunto, "", dato, 0.0, true, alGenerar(a, nullptr), {}, nombreDe(*texto)});
      }
    }
    for (const auto& v : a.valores) {
      tecleados::Tecleado t{a.nivel, a.conjunto, v.medida, v.dato, v.valor, v.sabido, {}, v.registro ? a.registro.medidas[*v.registro].piezas : nombres::NombreGenerado{}, {}};
      const auto medida = vuelve ? medidaQue(*nuevos[*vuelve], a, v) : nullptr;
      // The value the level's own set brings for the same measure stands: this one is replaced by it.
      const NivelAnterior::Distinto* delPropio = nullptr;
      if (medida && propio)
        for (const auto& w : propio->valores)
          if (!delPropio && w.dato == v.dato && medidaQue(*nuevos[*vuelve], *propio, w) == medida) delPropio = &w;
      if (delPropio) {
        t.alGenerar = AlGenerar::conValor(delPropio->valor, *vuelve);
        r.sustituidos.push_back(std::move(t));
        continue;
      }
      t.alGenerar = medida ? conValor(*medida, v, *vuelve) : alGenerar(a, &v);
      if (t.alGenerar.que == Que::Valor && alCentimo(v.valor, t.alGenerar.valor)) continue;  // nothing replaced
      if (medida && v.sabido)
        candidatos.push_back({{medida, v.dato, v.valor}, std::move(t), *vuelve, pasa});
      else
        r.sustituidos.push_back(std::move(t));
    }
  }

  // Lives and upkeep weigh in no verdict: kept. A level's typed investments are kept while the plan's
  // offers and covers stand at the prices they give (plan::veredictos), level by level.
  const plan::Niveles veredictos = plan::veredictos(nuevo.niveles);
  std::array<std::optional<double>, 3> precios;
  for (std::size_t n = 0; n < nuevo.niveles.size(); ++n) {
    std::vector<const Candidato*> delNivel;
    for (const auto& c : candidatos)
      if (c.nivel == n && c.conservado.dato == Dato::Inversion) delNivel.push_back(&c);
    if (delNivel.empty()) continue;
    long long suma = 0;
    for (const auto& m : nuevos[n]->medidas) {
      double precio = escritoPorElComplemento(*m)[0];
      for (const auto* k : delNivel)
        if (k->conservado.medida == m) precio = k->conservado.valor;
      suma += centimos(precio);
    }
    auto prueba = precios;
    prueba[n] = static_cast<double>(suma) / 100.0;
    const plan::Niveles ahora = plan::veredictos(plan::aPrecios(nuevo.niveles, prueba));
    bool igual = true;
    for (std::size_t k = 0; k < ahora.size(); ++k)
      igual = igual && ahora[k].estado == veredictos[k].estado && ahora[k].cubiertoPor == veredictos[k].cubiertoPor;
    if (igual) precios = prueba;
    for (const auto* k : delNivel)
      if (igual)
        r.conservados.push_back(k->conservado);
      else
        r.sustituidos.push_back(k->tecleado);
  }
  for (const auto& c : candidatos)
    if (c.conservado.dato != Dato::Inversion) r.conservados.push_back(c.conservado);
  // A value kept that moves to another level's set is said, with what it takes the place of there.
  for (const auto& c : candidatos)
    if (c.pasa && std::any_of(r.conservados.begin(), r.conservados.end(), [&](const Conservado& k) {
          return k.medida == c.conservado.medida && k.dato == c.conservado.dato;
        })) {
      tecleados::Tecleado t = c.tecleado;
      t.alGenerar = AlGenerar::pasa(escritoPorElComplemento(*c.conservado.medida)[static_cast<std::size_t>(c.conservado.dato)], c.nivel);
      r.sustituidos.push_back(std::move(t));
    }
  // A level coming back with other measures is said at the price "Sí" writes, the investments kept in it.
  for (auto& t : r.sustituidos)
    if (t.alGenerar.que == Que::OtrasMedidas && precios[t.alGenerar.nivel]) t.alGenerar.valor = *precios[t.alGenerar.nivel];
  return r;
}

plan::Plan Proyecto::planSinGenerar() const {
  if (!proyectoInterfazTesk) throw comun::ErrorComplemento("El proyecto del complemento no tiene proyecto de interfaz");
  return buscar(*this, nullptr, escenarios::Modo::PorCoste).plan({}, huellaDatos().value_or(""));
}

bool Proyecto::creacionConjuntosSegunEscenarios(comun::BarraProgreso* barraProgreso, escenarios::Modo modo,
                                                 const ConfirmarReemplazo& confirmar) {
  if (!proyectoInterfazTesk) throw comun::ErrorComplemento("El proyecto del complemento no tiene proyecto de interfaz");
  // The new levels are made beside the earlier ones, which stay until the typed costs they would
  // replace are kept or agreed to; a failure drops both. The earlier ones: the levels of an earlier
  // session kept in the host's list, the interface sets this session made, the add-on sets listed.
  const auto descartarAnteriores = [&] {
    descartarNivelesGuardados();
    Hechos anteriores{std::move(conjuntosInterfazGenerados_), {}};
    if (conjuntosDeMejora) anteriores.conjuntos = std::move(*conjuntosDeMejora);
    conjuntosInterfazGenerados_.clear();
    conjuntosDeMejora.emplace();
    anteriores.deshacer(*conjuntosDeMejora);
    conservados_.clear();
    busqueda_.reset();
    plan_.reset();
    planAnterior_.reset();
  };
  std::vector<std::shared_ptr<ConjuntoMedidaMejora>> nuevos;
  Hechos hechos;
  std::optional<escenarios::Busqueda> busqueda;
  std::optional<plan::Plan> planNuevo;
  std::vector<Conservado> conservar;
  std::vector<Reparto::Texto> textos;
  // A set of the certifier's under a level's name would be taken for it: a rename first.
  if (const auto ocupados = nombresDeNivelOcupados(); !ocupados.empty())
    throw comun::ErrorComplemento(tecleados::nombresOcupados(ocupados));
  try {
    const Buscado buscado = buscar(*this, barraProgreso, modo);
    const auto& lista = buscado.lista;
    busqueda = buscado.busqueda;

    std::array<std::string, escenarios::kNiveles.size()> nombresOfrecidos;
    for (std::size_t n = 0; n < escenarios::kNiveles.size(); ++n) {
      const nombres::NombreGenerado nombreNivel{nombres::clave(complemento::_N("Nivel")), nombres::literal(" " + std::to_string(n + 1))};
      const Valor nombre(nombres::mostrado(nombreNivel));
      auto conjunto = modelosBase::nuevo<ConjuntoMedidaMejora>();
      hechos.conjuntos.push_back(conjunto);
      conjunto->nombre = nombre;
      conjunto->esEscenario = Valor(true);
      conjunto->nivel = Valor(escenarios::kNiveles[n]);
      const auto& nivel = busqueda->niveles[n];
      conjunto->estaCalculado = Valor(nivel.has_value());
      nuevos.push_back(conjunto);
      if (!nivel) continue;  // not reached: no set to put before the host
      conjunto->porcReduccionEnPrimNoRen = Valor(nivel->eleccion.ahorro);
      if (nivel->cubiertoPor) {  // not offered: a higher level saves more for no more money
        conjunto->cubiertoPor = Valor(static_cast<std::int64_t>(*nivel->cubiertoPor + 1));
        continue;
      }
      auto interfaz = it::ConjuntoMedidaMejora::crear();
      hechos.interfaz.push_back(interfaz);
      interfaz->nombre = nombre;
      nombresOfrecidos[n] = nombre.str();
      nombres::marcar(*interfaz, nombreNivel);
      interfaz->proyecto = proyectoInterfazTesk;
      conjunto->conjuntoInterfazTesk = interfaz;
      std::shared_ptr<it::MedidaMejoraInstalaciones> instalaciones;
      nombres::NombreGenerado nombreInstalaciones;
      const auto anadir = [&](const std::shared_ptr<it::MedidaMejora>& medidaInterfaz, const escenarios::Candidato& c) {
        auto medida = modelosBase::nuevo<MedidaMejora>();
        conjunto->medidas.push_back(medida);
        medida->nombre = c.envolvente ? medidaInterfaz->nombre : c.criterio->parametro;
        medida->criterio = c.criterio;
        medida->medidaInterfazTesk = medidaInterfaz;
        // No investment of the host's yet: the unit-price estimate stands for it.
        medidaInterfaz->inversion = Valor();
      };
      for (const std::size_t k : nivel->eleccion.opciones) {
        const auto& c = lista[k];
        if (c.envolvente)
          for (const auto& medidaInterfaz : c.envolvente()) {
            medidaInterfaz->conjunto = interfaz;
            anadir(medidaInterfaz, c);
          }
        if (c.instalaciones) {
          if (!instalaciones) instalaciones = instalacionesCon(interfaz, lista, {});
          c.instalaciones(*instalaciones);
          // One installations measure per set, named after the criteria it holds.
          if (!nombreInstalaciones.empty()) nombreInstalaciones.push_back(nombres::literal(" + "));
          for (const auto& pieza : escenarios::nombreDe(*c.criterio)) nombreInstalaciones.push_back(pieza);
          instalaciones->nombre = Valor(nombres::mostrado(nombreInstalaciones));
          nombres::marcar(*instalaciones, nombreInstalaciones);
          anadir(instalaciones, c);
        }
      }
    }
    // The plan as the saved state keeps it: the criteria by their keys, and what they were read from.
    planNuevo = buscado.plan(nombresOfrecidos, huellaDatos().value_or(""));
    for (auto& nivel : planNuevo->niveles)
      for (const auto& c : hechos.interfaz)
        if (nivel.estado == plan::Estado::Ofrecido && c->nombre.str() == nivel.nombre)
          nivel.huellaConjunto = plan::huellaConjunto(*c);
    // The costs typed for the earlier levels' sets: kept where a set comes back the same, else asked.
    const Reparto reparto = repartirTecleados(nivelesAnteriores(), *planNuevo, hechos.interfaz);
    if (!reparto.sustituidos.empty() && confirmar && !confirmar(reparto.sustituidos)) {
      hechos.deshacer(nuevos);
      return false;
    }
    conservar = reparto.conservados;
    textos = reparto.textos;
    if (barraProgreso) barraProgreso->Update(100);
  } catch (...) {
    // The earlier levels stay as they were.
    hechos.deshacer(nuevos);
    throw;
  }
  descartarAnteriores();
  *conjuntosDeMejora = std::move(nuevos);
  busqueda_ = std::move(busqueda);
  plan_ = std::move(planNuevo);
  conjuntosInterfazGenerados_ = std::move(hechos.interfaz);
  for (const auto& c : conservar) (*c.medida).*costeDe(c.dato) = Valor(c.valor);
  for (const auto& t : textos) (t.dato == Dato::Caracteristicas ? t.conjunto->caracteristicas : t.conjunto->otrosDatos) = t.texto;
  conservados_ = std::move(conservar);
  return true;
}

}  // namespace externos
