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
#include "externos/models/conjuntos.h"
#include "externos/models/elementos.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/envolvente/Cerramiento.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraAislamiento.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraHueco.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "tesk/MedidasDeMejora/objetoGrupoMejoras.h"

namespace externos {

using comun::Valor;
namespace it = interfazTesk;
namespace ct = calificacionTemporal;

namespace {

// The levels: % less non-renewable primary energy.
constexpr std::array<double, 3> kNiveles{30.0, 45.0, 60.0};
// The cavity's width and the most an interior lining takes, m.
constexpr double kEspesorCamara = 0.07;
constexpr double kEspesorInteriorMaximo = 0.07;
// Mineral wool, felted, about 100 kg/m3 (ASHRAE Handbook Fundamentals 2013, as coded in CalebBell/ht
// ht/insulation.py, commit f9c60c4), W/mK.
constexpr double kConductividadAislamiento = 0.035;

enum class Tipo { Ninguno, Fachadas, Cubiertas, Forjados, Ventanas };

Tipo tipoDe(const CriterioMejora& c) {
  const Valor& p = c.parametro;
  if (p == Valor(complemento::_C("Rehabilitación fachadas")) || p == Valor(complemento::_C("Aislamiento patios")))
    return Tipo::Fachadas;
  if (p == Valor(complemento::_C("Aislamiento cubiertas"))) return Tipo::Cubiertas;
  if (p == Valor(complemento::_C("Aislamiento forjado inferior"))) return Tipo::Forjados;
  if (!c.nombreAtributo.esNada()) return Tipo::Ventanas;
  return Tipo::Ninguno;
}

bool esNumero(const Valor& v) { return (v.esEntero() || v.esFlotante()) && !v.esBooleano(); }

// The criterion's elements that may be improved (windows: all of them).
std::vector<std::shared_ptr<modelosBase::Model>> mejorables(const CriterioMejora& c, Tipo tipo) {
  std::vector<std::shared_ptr<modelosBase::Model>> r;
  if (!c.listado.esSecuencia()) return r;
  for (const Valor& v : c.listado.elementos()) {
    auto objeto = std::dynamic_pointer_cast<modelosBase::Model>(v.objeto());
    if (!objeto) continue;
    const auto opaco = std::dynamic_pointer_cast<ElementoOpaco>(objeto);
    if (tipo == Tipo::Ventanas ? bool(std::dynamic_pointer_cast<Hueco>(objeto))
                               : opaco && opaco->sePuedeMejorar.verdad())
      r.push_back(std::move(objeto));
  }
  return r;
}

// Where the insulation of walls or roofs goes: exterior, else cavity, else interior; none set counts
// as exterior.
struct Posicion {
  bool exterior, camara, interior;
};

double espesorSegun(const Posicion& p, double criterio) {
  if (p.exterior || (!p.camara && !p.interior)) return criterio;
  if (p.camara) return kEspesorCamara;
  return std::min(criterio, kEspesorInteriorMaximo);
}

// A candidate: the criterion and how its interface measure is made (a new one at each call).
struct Candidato {
  std::shared_ptr<CriterioMejora> criterio;
  std::function<std::shared_ptr<it::MedidaMejora>()> crear;
  Valor entrada;  // the measure's host entry
};

std::function<std::shared_ptr<it::MedidaMejora>()> aislamiento(
    const CriterioMejora& c, Tipo tipo, const std::vector<std::shared_ptr<modelosBase::Model>>& elementos,
    const Proyecto& proyecto) {
  const double espesorCriterio = c.espesorAislamiento.numero();
  double espesor = espesorCriterio;
  bool porExterior = false;
  if (tipo == Tipo::Fachadas || tipo == Tipo::Cubiertas) {
    const bool f = tipo == Tipo::Fachadas;
    const Posicion p{
        (f ? proyecto.tieneAislamientoFachadasExterior : proyecto.tieneAislamientoCubiertasExterior).verdad(),
        (f ? proyecto.tieneAislamientoFachadasCamara : proyecto.tieneAislamientoCubiertasCamara).verdad(),
        (f ? proyecto.tieneAislamientoFachadasInterior : proyecto.tieneAislamientoCubiertasInterior).verdad()};
    espesor = espesorSegun(p, espesorCriterio);
    porExterior = p.exterior || (!p.camara && !p.interior);
  }
  // Floors: the kinds of the floors that may be improved (to the air, over an unheated space).
  bool suelo = false, particion = false;
  if (tipo == Tipo::Forjados)
    for (const auto& e : elementos) {
      const auto& interfaz = std::static_pointer_cast<ElementoOpaco>(e)->cerramientoInterfazTesk;
      if (!interfaz) continue;
      const std::string t = ct::texto(interfaz->tipo);
      suelo = suelo || t == "Suelo";
      particion = particion || t == "Partición Interior";
    }
  const Valor nombre = c.parametro;
  return [=] {
    auto m = it::MedidaMejoraAislamiento::crear();
    m->nombre = nombre;
    m->nuevaU = Valor();
    m->nuevoEspesor = Valor(espesor * 100.0);  // cm
    m->conductividadAislamiento = Valor(kConductividadAislamiento);
    m->aislaFachada = Valor(tipo == Tipo::Fachadas);
    m->aislaCubierta = Valor(tipo == Tipo::Cubiertas);
    m->aislaSuelo = Valor(suelo);
    m->aislaHorizontalInferior = Valor(particion);
    m->porExterior = Valor(porExterior);
    return std::shared_ptr<it::MedidaMejora>(m);
  };
}

std::function<std::shared_ptr<it::MedidaMejora>()> ventanas(const CriterioMejora& c) {
  const Valor nombre = c.parametro, u = c.uVidrio, g = c.gVidrio, uMarco = c.uMarco, permeabilidad = c.permeabilidad;
  return [=] {
    auto m = it::MedidaMejoraHueco::crear();
    m->nombre = nombre;
    for (Valor* marca :
         {&m->huecosNorteCheck, &m->huecosNOCheck, &m->huecosNECheck, &m->huecosSurCheck, &m->huecosSOCheck,
          &m->huecosSECheck, &m->huecosOesteCheck, &m->huecosEsteCheck, &m->huecosLucernariosCheck})
      *marca = Valor(true);
    if (esNumero(u) && esNumero(g)) {
      m->propiedadesVidrioCheck = m->UvidrioRadio = Valor(true);
      m->nuevaUvidrio = u;
      m->nuevoFS = g;
    }
    if (esNumero(uMarco)) {
      m->propiedadesMarcoCheck = m->UmarcoRadio = Valor(true);
      m->nuevaUmarco = uMarco;
    }
    if (esNumero(permeabilidad)) {
      m->permeabilidadCheck = Valor(true);
      m->permeabilidadAire = permeabilidad;
    }
    return std::shared_ptr<it::MedidaMejora>(m);
  };
}

Valor entradaDe(const it::MedidaMejora& m) {
  if (const auto* a = dynamic_cast<const it::MedidaMejoraAislamiento*>(&m)) return a->exportarAAplicacionTesk();
  return dynamic_cast<const it::MedidaMejoraHueco&>(m).exportarAAplicacionTesk();
}

// One candidate per criterion that may be applied, has something to apply and covers an element that
// may be improved, by ascending priority (none last).
std::vector<Candidato> candidatos(const Proyecto& proyecto) {
  auto criterios = proyecto.criteriosMejora();
  const auto orden = [](const std::shared_ptr<CriterioMejora>& c) {
    return esNumero(c->prioridad) ? c->prioridad.numero() : std::numeric_limits<double>::infinity();
  };
  std::stable_sort(criterios.begin(), criterios.end(),
                   [&](const auto& a, const auto& b) { return orden(a) < orden(b); });
  std::vector<Candidato> r;
  for (const auto& c : criterios) {
    const Tipo tipo = tipoDe(*c);
    if (tipo == Tipo::Ninguno || !c->sePuedeMejorar.verdad()) continue;
    const auto elementos = mejorables(*c, tipo);
    if (elementos.empty()) continue;
    if (tipo == Tipo::Ventanas) {
      if (!esNumero(c->uVidrio) && !esNumero(c->uMarco) && !esNumero(c->permeabilidad)) continue;
      r.push_back({c, ventanas(*c), Valor()});
    } else {
      if (!esNumero(c->espesorAislamiento) || !(c->espesorAislamiento.numero() > 0.0)) continue;
      r.push_back({c, aislamiento(*c, tipo, elementos, proyecto), Valor()});
    }
  }
  // Each entry from a measure made for the purpose and dropped at once.
  for (auto& candidato : r) {
    const auto m = candidato.crear();
    try {
      candidato.entrada = entradaDe(*m);
    } catch (...) {
      m->delete_();
      throw;
    }
    m->delete_();
  }
  return r;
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

}  // namespace

void Proyecto::creacionConjuntosSegunEscenarios(comun::BarraProgreso* barraProgreso) {
  if (!proyectoInterfazTesk) throw comun::ErrorComplemento("El proyecto del complemento no tiene proyecto de interfaz");
  // The sets of earlier runs: the interface sets it made, the add-on sets still listed.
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
    const auto lista = candidatos(*this);

    // Growing prefixes, rated until the highest level is reached. The ratings take the bar to 90.
    const auto avance = [&](std::size_t hechas) {
      if (barraProgreso) barraProgreso->Update(static_cast<int>(90 * hechas / (lista.size() + 1)));
    };
    avance(1);
    std::vector<double> cortes;
    comun::Lista entradas;
    for (const auto& candidato : lista) {
      entradas.push_back(candidato.entrada);
      const auto g = ct::calificar(original, ct::texto(candidato.criterio->parametro), entradas);
      cortes.push_back(ct::reduccion(base, g.dato("enPrimNoRen")));
      avance(cortes.size() + 1);
      if (cortes.back() >= kNiveles.back()) break;
    }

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
      for (std::size_t k = 0; k < n; ++k) {
        auto medidaInterfaz = lista[k].crear();
        medidaInterfaz->conjunto = interfaz;
        auto medida = modelosBase::nuevo<MedidaMejora>();
        conjunto->medidas.push_back(medida);
        medida->nombre = medidaInterfaz->nombre;
        medida->criterio = lista[k].criterio;
        medida->medidaInterfazTesk = medidaInterfaz;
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
