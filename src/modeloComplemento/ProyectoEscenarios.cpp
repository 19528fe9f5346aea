// The scenario generation: candidate measures from the criteria, priced and grouped, the search for
// the cheapest combination of each saving band (ratings through the host), and a scenario set per band.

#include <algorithm>
#include <array>
#include <functional>
#include <map>

#include "comun/BarraProgreso.h"
#include "comun/ErrorComplemento.h"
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

}  // namespace

plan::Plan Proyecto::planSinGenerar() const {
  if (!proyectoInterfazTesk) throw comun::ErrorComplemento("El proyecto del complemento no tiene proyecto de interfaz");
  return buscar(*this, nullptr, escenarios::Modo::PorCoste).plan({}, huellaDatos().value_or(""));
}

void Proyecto::creacionConjuntosSegunEscenarios(comun::BarraProgreso* barraProgreso, escenarios::Modo modo) {
  if (!proyectoInterfazTesk) throw comun::ErrorComplemento("El proyecto del complemento no tiene proyecto de interfaz");
  // The sets of earlier runs: the levels of an earlier session kept in the host's list, the interface
  // sets it made, the add-on sets still listed.
  descartarNivelesGuardados();
  Hechos anteriores{std::move(conjuntosInterfazGenerados_), {}};
  if (conjuntosDeMejora) anteriores.conjuntos = std::move(*conjuntosDeMejora);
  conjuntosInterfazGenerados_.clear();
  conjuntosDeMejora.emplace();
  anteriores.deshacer(*conjuntosDeMejora);
  busqueda_.reset();
  plan_.reset();
  planAnterior_.reset();
  Hechos hechos;
  try {
    const Buscado buscado = buscar(*this, barraProgreso, modo);
    const auto& lista = buscado.lista;
    busqueda_ = buscado.busqueda;

    std::array<std::string, escenarios::kNiveles.size()> nombresOfrecidos;
    for (std::size_t n = 0; n < escenarios::kNiveles.size(); ++n) {
      const nombres::NombreGenerado nombreNivel{nombres::clave(complemento::_N("Nivel")), nombres::literal(" " + std::to_string(n + 1))};
      const Valor nombre(nombres::mostrado(nombreNivel));
      auto conjunto = modelosBase::nuevo<ConjuntoMedidaMejora>();
      hechos.conjuntos.push_back(conjunto);
      conjunto->nombre = nombre;
      conjunto->esEscenario = Valor(true);
      conjunto->nivel = Valor(escenarios::kNiveles[n]);
      const auto& nivel = busqueda_->niveles[n];
      conjunto->estaCalculado = Valor(nivel.has_value());
      conjuntosDeMejora->push_back(conjunto);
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
    plan_ = buscado.plan(nombresOfrecidos, huellaDatos().value_or(""));
    for (auto& nivel : plan_->niveles)
      for (const auto& c : hechos.interfaz)
        if (nivel.estado == plan::Estado::Ofrecido && c->nombre.str() == nivel.nombre)
          nivel.huellaConjunto = plan::huellaConjunto(*c);
    if (barraProgreso) barraProgreso->Update(100);
  } catch (...) {
    hechos.deshacer(*conjuntosDeMejora);
    busqueda_.reset();
    plan_.reset();
    throw;
  }
  conjuntosInterfazGenerados_ = std::move(hechos.interfaz);
}

}  // namespace externos
