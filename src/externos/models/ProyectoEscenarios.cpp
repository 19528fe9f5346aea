// The scenario generation: candidate measures from the criteria, rated in growing prefixes through
// the host, and the shortest prefix of each saving level as a scenario set.

#include <algorithm>
#include <array>
#include <functional>
#include <limits>

#include "comun/BarraProgreso.h"
#include "comun/ErrorComplemento.h"
#include "complemento/traduccionTextos.h"
#include "externos/models/CriterioMejora.h"
#include "externos/models/Proyecto.h"
#include "externos/models/calificacionTemporal.h"
#include "externos/models/candidatosEscenarios.h"
#include "externos/models/conjuntos.h"
#include "externos/models/elementos.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraAislamiento.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraHueco.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraPT.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "tesk/MedidasDeMejora/objetoGrupoMejoras.h"

namespace externos {

using comun::Valor;
namespace it = interfazTesk;
namespace ct = calificacionTemporal;

namespace {

// The levels: % less non-renewable primary energy.
constexpr std::array<double, 3> kNiveles{30.0, 45.0, 60.0};

Valor entradaDe(const it::MedidaMejora& m) {
  if (const auto* a = dynamic_cast<const it::MedidaMejoraAislamiento*>(&m)) return a->exportarAAplicacionTesk();
  if (const auto* h = dynamic_cast<const it::MedidaMejoraHueco*>(&m)) return h->exportarAAplicacionTesk();
  return dynamic_cast<const it::MedidaMejoraPT&>(m).exportarAAplicacionTesk();
}

// A candidate's host entries: envelope ones from measures made for the purpose and dropped at once.
comun::Lista entradasDe(const escenarios::Candidato& candidato) {
  comun::Lista r;
  const auto medidas = candidato.envolvente();
  try {
    for (const auto& m : medidas) r.push_back(entradaDe(*m));
  } catch (...) {
    for (const auto& m : medidas) m->delete_();
    throw;
  }
  for (const auto& m : medidas) m->delete_();
  return r;
}

// An interface set of the base project with one installations measure holding a copy of its
// installations (made when first needed).
struct ConjuntoInstalaciones {
  std::shared_ptr<it::ConjuntoMedidaMejora> conjunto;
  std::shared_ptr<it::MedidaMejoraInstalaciones> medida;

  it::MedidaMejoraInstalaciones& de(const std::shared_ptr<it::Proyecto>& proyecto) {
    if (!medida) {
      medida = it::MedidaMejoraInstalaciones::crear();
      medida->conjunto = conjunto;
      conjunto->proyecto = proyecto;
      medida->cargarInstalacionesOriginales();
    }
    return *medida;
  }
};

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

}  // namespace

void Proyecto::creacionConjuntosSegunEscenarios(comun::BarraProgreso* barraProgreso) {
  if (!proyectoInterfazTesk) throw comun::ErrorComplemento("El proyecto del complemento no tiene proyecto de interfaz");
  // The sets of earlier runs: the levels of an earlier session kept in the host's list, the interface
  // sets it made, the add-on sets still listed.
  descartarNivelesGuardados();
  Hechos anteriores{std::move(conjuntosInterfazGenerados_), {}};
  if (conjuntosDeMejora) anteriores.conjuntos = std::move(*conjuntosDeMejora);
  conjuntosInterfazGenerados_.clear();
  conjuntosDeMejora.emplace();
  anteriores.deshacer(*conjuntosDeMejora);
  Hechos hechos;
  try {
    it::Proyecto& p = *proyectoInterfazTesk;
    p.calculoCalificacion();
    if (!p.casoValido() || !p.resultados())
      throw comun::ErrorComplemento("El edificio no se puede calificar: " + ct::texto(p.mensajeAvisoDatosEdificio()));
    const Valor original = tesk::MedidasDeMejora::objetoDatosEdificio(*p.datosEdificio());
    const double base = p.resultados()->numero("enPrimNoRen");
    const auto lista = escenarios::candidatos(*this);

    // Growing prefixes, rated until the highest level is reached. The ratings take the bar to 90. The
    // installations candidates change one measure of a temporary set, whose entry each prefix takes.
    const auto avance = [&](std::size_t hechas) {
      if (barraProgreso) barraProgreso->Update(static_cast<int>(90 * hechas / (lista.size() + 1)));
    };
    avance(1);
    std::vector<double> cortes;
    comun::Lista entradas;
    Valor instalaciones;
    ConjuntoInstalaciones temporal{it::ConjuntoMedidaMejora::crear(), nullptr};
    hechos.interfaz.push_back(temporal.conjunto);
    for (const auto& candidato : lista) {
      if (candidato.envolvente)
        for (Valor& e : entradasDe(candidato)) entradas.push_back(std::move(e));
      if (candidato.instalaciones) {
        auto& medida = temporal.de(proyectoInterfazTesk);
        candidato.instalaciones(medida);
        instalaciones = medida.exportarAAplicacionTesk();
      }
      const auto g = ct::calificar(original, ct::texto(candidato.criterio->parametro), entradas, instalaciones);
      cortes.push_back(ct::reduccion(base, g.dato("enPrimNoRen")));
      avance(cortes.size() + 1);
      if (cortes.back() >= kNiveles.back()) break;
    }
    hechos.interfaz.pop_back();
    temporal.conjunto->borrarMedidas();
    temporal.conjunto->delete_();

    std::int64_t numero = 0;
    for (const double nivel : kNiveles) {
      const auto alcanza = std::find_if(cortes.begin(), cortes.end(), [&](double x) { return x >= nivel; });
      const bool calculado = alcanza != cortes.end();
      const std::size_t n = calculado ? static_cast<std::size_t>(alcanza - cortes.begin()) + 1 : cortes.size();
      const Valor nombre(complemento::_C("Nivel") + " " + std::to_string(++numero));
      auto interfaz = it::ConjuntoMedidaMejora::crear();
      hechos.interfaz.push_back(interfaz);
      interfaz->nombre = nombre;
      interfaz->proyecto = proyectoInterfazTesk;
      auto conjunto = modelosBase::nuevo<ConjuntoMedidaMejora>();
      hechos.conjuntos.push_back(conjunto);
      conjunto->nombre = nombre;
      conjunto->esEscenario = Valor(true);
      conjunto->estaCalculado = Valor(calculado);
      conjunto->nivel = Valor(nivel);
      conjunto->porcReduccionEnPrimNoRen = Valor(n ? cortes[n - 1] : 0.0);
      conjunto->conjuntoInterfazTesk = interfaz;
      ConjuntoInstalaciones nuevas{interfaz, nullptr};
      std::string nombreInstalaciones;
      const auto anadir = [&](const std::shared_ptr<it::MedidaMejora>& medidaInterfaz, const escenarios::Candidato& c) {
        auto medida = modelosBase::nuevo<MedidaMejora>();
        conjunto->medidas.push_back(medida);
        medida->nombre = c.envolvente ? medidaInterfaz->nombre : c.criterio->parametro;
        medida->criterio = c.criterio;
        medida->medidaInterfazTesk = medidaInterfaz;
        // No investment of the host's yet: the unit-price estimate stands for it.
        medidaInterfaz->inversion = Valor();
      };
      for (std::size_t k = 0; k < n; ++k) {
        const auto& c = lista[k];
        if (c.envolvente)
          for (const auto& medidaInterfaz : c.envolvente()) {
            medidaInterfaz->conjunto = interfaz;
            anadir(medidaInterfaz, c);
          }
        if (c.instalaciones) {
          c.instalaciones(nuevas.de(proyectoInterfazTesk));
          // One installations measure per set, named after the criteria it holds.
          nombreInstalaciones += (nombreInstalaciones.empty() ? "" : " + ") + ct::texto(c.criterio->parametro);
          nuevas.medida->nombre = Valor(nombreInstalaciones);
          anadir(nuevas.medida, c);
        }
      }
      conjuntosDeMejora->push_back(conjunto);
    }
    if (barraProgreso) barraProgreso->Update(100);
  } catch (...) {
    hechos.deshacer(*conjuntosDeMejora);
    throw;
  }
  conjuntosInterfazGenerados_ = std::move(hechos.interfaz);
}

}  // namespace externos
