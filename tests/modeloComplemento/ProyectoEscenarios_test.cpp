// The scenario generation on the shipped samples: the sets by level, their ratings through the host,
// their prices, the report's plan, the progress, a second run and failing runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "comun/BarraProgreso.h"
#include "comun/ErrorComplemento.h"
#include "arranqueProyecto/arranqueProyecto.h"
#include "complemento/estadoComun.h"
#include "complemento/traduccionTextos.h"
#include "modeloComplemento/CriterioMejora.h"
#include "modeloComplemento/candidatosEscenarios.h"
#include "modeloComplemento/Proyecto.h"
#include "modeloComplemento/conjuntos.h"
#include "modeloComplemento/graficaConjuntos.h"
#include "modeloComplemento/muestraComplemento.h"
#include "modeloComplemento/registrosInforme.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/medidas/MedidaMejoraAislamiento.h"
#include "librerias/interfazTesk_v23441/models/models.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"
#include "comun/Diccionario.h"
#include "tesk/aplicacion.h"
#include "tesk/ayudaPruebas.h"
#include "tesk/ventanaPrincipal.h"

namespace externos {
namespace {

using comun::Valor;
namespace it = interfazTesk;


// Notes every value; throws when it reaches `fallarEn`.
struct BarraAnotada : comun::BarraProgreso {
  std::vector<int> valores;
  std::optional<int> fallarEn;
  void Update(int valor) override {
    valores.push_back(valor);
    if (fallarEn && valor >= *fallarEn) throw comun::ErrorComplemento("cancelado");
  }
  int GetValue() const override { return valores.empty() ? 0 : valores.back(); }
};

using pruebas::criterio;

class Escenarios : public pruebas::MuestraComplemento {
 protected:
  std::vector<std::shared_ptr<it::ConjuntoMedidaMejora>> conjuntosInterfaz() const {
    return proyecto->proyectoInterfazTesk->inversos<it::ConjuntoMedidaMejora>("conjuntos");
  }
  std::shared_ptr<it::Proyecto> proyectoInterfaz() const { return proyecto->proyectoInterfazTesk; }
};

// The generated levels put before the host, in order.
std::vector<std::shared_ptr<ConjuntoMedidaMejora>> ofrecidos(const Proyecto& p) {
  std::vector<std::shared_ptr<ConjuntoMedidaMejora>> r;
  for (const auto& c : *p.conjuntosDeMejora)
    if (c->conjuntoInterfazTesk) r.push_back(c);
  return r;
}

std::vector<std::string> nombres(const ConjuntoMedidaMejora& c) {
  std::vector<std::string> r;
  for (const auto& m : c.medidas) r.push_back(m->nombre.texto());
  return r;
}

// What a measure of a set changes, as names: the elements, openings and bridges its selection names,
// and the services a heat-pump criterion takes over.
std::vector<std::string> cambia(const MedidaMejora& m) {
  std::vector<std::string> r;
  const Valor& s = m.medidaInterfazTesk->seleccion;
  if (s.esSecuencia())
    for (const Valor& e : s.elementos()) r.push_back(e.esSecuencia() ? "puente " + e[0].str() : e.str());
  const std::pair<const char*, std::vector<const char*>> servicios[] = {
      {"Climatización bombas de calor", {"Cal", "Ref"}}, {"Bomba de calor sólo para ACS", {"ACS"}}, {"Aerotermia", {"ACS", "Cal"}}};
  for (const auto& [criterio, lista] : servicios)
    if (m.criterio && m.criterio->parametro == Valor(complemento::_C(criterio)))
      for (const char* x : lista) r.push_back(std::string("servicio ") + x);
  return r;
}

// Both samples, default criteria and others: every level is a set of its band (rated through the host's
// set exchange) or is left empty, never a copy of another; no two of its measures change the same
// thing; each measure is priced and the set's total is their sum.
TEST_F(Escenarios, CadaNivelCaeEnSuBandaSinAlternativasJuntasYConPrecio) {
  struct Caso {
    const char* nombre;
    std::filesystem::path muestra;
    std::function<void(Proyecto&)> preparar;
  };
  const std::vector<Caso> casos = {
      {"vivienda por defecto", tesk::pruebas::rutaMuestra(), [](Proyecto&) {}},
      {"oficina por defecto", pruebas::rutaOficina(), [](Proyecto&) {}},
      {"vivienda: cubierta sin prioridad, fachada gruesa por el interior, ventanas primero", tesk::pruebas::rutaMuestra(),
       [](Proyecto& p) {
         criterio("Aislamiento cubiertas")->espesorAislamiento = Valor(0.12);
         criterio("Aislamiento cubiertas")->prioridad = Valor();
         criterio("Rehabilitación fachadas")->espesorAislamiento = Valor(0.16);
         criterio("Rehabilitación fachadas")->prioridad = Valor(7);
         criterio("Sustitución ventanas")->prioridad = Valor(1);
         p.tieneAislamientoFachadasExterior = Valor(false);
         p.tieneAislamientoFachadasInterior = Valor(true);
       }},
      {"vivienda: sólo las ventanas", tesk::pruebas::rutaMuestra(), [](Proyecto&) {
         for (const auto& c : CriterioMejora::objects().all<CriterioMejora>())
           c->sePuedeMejorar = Valor(c->parametro == Valor(complemento::_C("Doblado de ventanas")) ||
                                     c->parametro == Valor(complemento::_C("Sustitución ventanas")));
       }},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    deNuevo(c.muestra);
    c.preparar(*proyecto);
    BarraAnotada barra;
    proyecto->creacionConjuntosSegunEscenarios(&barra);
    ASSERT_TRUE(proyecto->conjuntosDeMejora);
    const auto& conjuntos = *proyecto->conjuntosDeMejora;
    ASSERT_EQ(conjuntos.size(), 3u);
    ASSERT_FALSE(barra.valores.empty());
    EXPECT_EQ(barra.valores.back(), 100);
    EXPECT_TRUE(std::is_sorted(barra.valores.begin(), barra.valores.end()));
    std::size_t alcanzados = 0;
    std::set<std::vector<std::string>> distintos;
    for (std::size_t i = 0; i < conjuntos.size(); ++i) {
      SCOPED_TRACE(i);
      const auto& conjunto = *conjuntos[i];
      EXPECT_EQ(conjunto.nivel, Valor(escenarios::kNiveles[i]));
      EXPECT_EQ(conjunto.esEscenario, Valor(true));
      if (!conjunto.estaCalculado.verdad() || conjunto.cubiertoPor.esNumero()) {
        EXPECT_TRUE(conjunto.medidas.empty());
        EXPECT_FALSE(conjunto.conjuntoInterfazTesk);
        EXPECT_EQ(conjunto.porcReduccionEnPrimNoRen.esNada(), !conjunto.estaCalculado.verdad());
        continue;
      }
      ++alcanzados;
      // The set as the host rates it through the set exchange: its saving lies in the band.
      auto& interfaz = *conjunto.conjuntoInterfazTesk;
      interfaz.calculoCalificacion();
      const double ahorro = interfaz.porcReduccionEnPrimNoRen();
      EXPECT_NEAR(conjunto.porcReduccionEnPrimNoRen.numero(), ahorro, 0.05);
      EXPECT_EQ(escenarios::banda(conjunto.porcReduccionEnPrimNoRen.numero()), i);
      // No two measures change the same element, opening, bridge or service.
      std::set<std::string> cambiados;
      for (const auto& m : conjunto.medidas)
        for (const auto& x : cambia(*m)) EXPECT_TRUE(cambiados.insert(x).second) << x << " twice";
      EXPECT_TRUE(distintos.insert(nombres(conjunto)).second) << "a copy of another level";
      // Priced: each measure, and the total as their sum.
      const auto valoradas = conjunto.medidasValoradas(1.0);
      ASSERT_FALSE(valoradas.empty());
      double suma = 0.0;
      for (const auto& v : valoradas) {
        ASSERT_TRUE(v.coste) << v.nombre;
        EXPECT_GT(*v.coste, 0.0) << v.nombre;
        suma += *v.coste;
      }
      EXPECT_DOUBLE_EQ(ConjuntoMedidaMejora::total(valoradas), suma);
      // The search priced the combination as the set's measures are priced.
      ASSERT_TRUE(proyecto->busqueda() && proyecto->busqueda()->niveles[i]);
      EXPECT_NEAR(proyecto->busqueda()->niveles[i]->eleccion.coste, suma, 0.01);
    }
    EXPECT_EQ(conjuntosInterfaz().size(), alcanzados);
  }
}

// Both samples, criteria switched off through the saved state as the start-up restores it: each
// level is the cheapest combination of its band (to the cent, then by priority) among every valid
// one, rated all; a band is left unreached only when none lands in it; a level a higher one matches in
// price or beats is not offered (no measures, no interface set, the covering level named), and the
// offered levels cost more as they save more. The search in cost order gives the same levels.
TEST_F(Escenarios, LosNivelesSonLosMasBaratosDeTodasLasCombinacionesYNoEstanDominados) {
  struct Caso {
    const char* nombre;
    std::filesystem::path muestra;
    std::vector<const char*> apagados;  // criteria switched off in the saved state
  };
  const std::vector<Caso> casos = {
      {"vivienda", tesk::pruebas::rutaMuestra(), {}},
      {"vivienda sin cubiertas", tesk::pruebas::rutaMuestra(), {"Aislamiento cubiertas"}},
      {"oficina sin bomba de climatización", pruebas::rutaOficina(), {"Climatización bombas de calor"}},
  };
  const auto centimos = [](double euros) { return std::llround(euros * 100.0); };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    std::array<std::optional<escenarios::Nivel>, 3> porCoste;
    for (const auto modo : {escenarios::Modo::PorCoste, escenarios::Modo::Todas}) {
      deNuevo(c.muestra);
      nlohmann::json criterios = nlohmann::json::object();
      for (const char* nombre : c.apagados) criterios[complemento::_C(nombre)] = {{"sePuedeMejorar", false}};
      const auto restaurado = complemento::restaurarEstadoGuardado(*proyecto, nlohmann::json{{"criterios", criterios}}.dump());
      ASSERT_TRUE(restaurado.avisos.empty());
      for (const char* nombre : c.apagados) ASSERT_EQ(criterio(nombre)->sePuedeMejorar, Valor(false));
      proyecto->creacionConjuntosSegunEscenarios(nullptr, modo);
      const auto& b = *proyecto->busqueda();
      if (modo == escenarios::Modo::PorCoste) {
        porCoste = b.niveles;
        EXPECT_LE(b.calificadas.size(), b.validas);
        continue;
      }
      ASSERT_EQ(b.calificadas.size(), b.validas);
      // The reference: the least (cents, positions) of each band among every rated combination.
      std::array<const escenarios::Eleccion*, 3> referencia{};
      for (const auto& e : b.calificadas)
        if (const auto n = escenarios::banda(e.ahorro);
            n && (!referencia[*n] || std::pair(centimos(e.coste), e.opciones) <
                                         std::pair(centimos(referencia[*n]->coste), referencia[*n]->opciones)))
          referencia[*n] = &e;
      std::optional<double> anterior;
      for (std::size_t n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        ASSERT_EQ(b.niveles[n].has_value(), referencia[n] != nullptr);
        ASSERT_EQ(porCoste[n].has_value(), referencia[n] != nullptr);
        const auto& conjunto = *(*proyecto->conjuntosDeMejora)[n];
        EXPECT_EQ(conjunto.estaCalculado.verdad(), referencia[n] != nullptr);
        if (!referencia[n]) continue;
        EXPECT_EQ(b.niveles[n]->eleccion.opciones, referencia[n]->opciones);
        EXPECT_EQ(porCoste[n]->eleccion.opciones, referencia[n]->opciones);
        EXPECT_EQ(porCoste[n]->cubiertoPor, b.niveles[n]->cubiertoPor);
        // Covered by the cheapest higher level that costs no more (the higher on a tie).
        std::optional<std::size_t> cubre;
        for (std::size_t a = n + 1; a < 3; ++a)
          if (referencia[a] && centimos(referencia[a]->coste) <= centimos(referencia[n]->coste) &&
              (!cubre || centimos(referencia[a]->coste) <= centimos(referencia[*cubre]->coste)))
            cubre = a;
        EXPECT_EQ(b.niveles[n]->cubiertoPor, cubre);
        if (cubre) {
          EXPECT_EQ(conjunto.cubiertoPor, Valor(static_cast<std::int64_t>(*cubre + 1)));
          EXPECT_TRUE(conjunto.medidas.empty());
          EXPECT_FALSE(conjunto.conjuntoInterfazTesk);
          continue;
        }
        EXPECT_TRUE(conjunto.cubiertoPor.esNada());
        const double total = ConjuntoMedidaMejora::total(conjunto.medidasValoradas(1.0));
        EXPECT_NEAR(total, referencia[n]->coste, 0.01);
        if (anterior) {
          EXPECT_GT(total, *anterior) << "an offered level cheaper than the one below";
        }
        anterior = total;
      }
    }
  }
}

// The cost–saving chart of a generation: every rated combination a cross at its price and saving, the
// least-cost frontier rising in both and above every rated combination, the three bands, each offered
// level a star at its set.
TEST_F(Escenarios, LaGraficaMuestraCadaCombinacionLaFronteraLasBandasYLosNiveles) {
  proyecto->creacionConjuntosSegunEscenarios();
  const auto& b = *proyecto->busqueda();
  const graficos::Figura f = escenarios::figuraConjuntos(escenarios::puntosConjuntos(b), 760, 280);
  ASSERT_EQ(f.paneles.size(), 1u);
  const auto& panel = f.paneles[0];
  ASSERT_GE(panel.eje.series.size(), 2u);
  const auto& puntos = panel.eje.series[0];
  ASSERT_EQ(puntos.x.size(), b.calificadas.size());
  for (std::size_t i = 0; i < b.calificadas.size(); ++i) {
    EXPECT_EQ(puntos.x[i], b.calificadas[i].coste);
    EXPECT_EQ(puntos.y[i], b.calificadas[i].ahorro);
  }
  const auto& frontera = panel.eje.series[1];
  ASSERT_FALSE(frontera.x.empty());
  for (std::size_t i = 1; i < frontera.x.size(); ++i) {
    EXPECT_GE(frontera.x[i], frontera.x[i - 1]);
    EXPECT_GT(frontera.y[i], frontera.y[i - 1]);
  }
  for (const auto& e : b.calificadas) {  // no rated combination above the frontier at its price
    double mejor = -1e300;
    for (std::size_t i = 0; i < frontera.x.size() && frontera.x[i] <= e.coste; ++i) mejor = frontera.y[i];
    EXPECT_LE(e.ahorro, mejor);
  }
  ASSERT_EQ(panel.bandas.size(), 3u);
  for (std::size_t n = 0; n < 3; ++n) EXPECT_EQ(panel.bandas[n].y0, escenarios::kNiveles[n]);
  std::size_t estrella = 2;
  for (std::size_t n = 0; n < 3; ++n) {
    if (!b.niveles[n] || b.niveles[n]->cubiertoPor) continue;
    ASSERT_LT(estrella, panel.eje.series.size());
    EXPECT_EQ(panel.eje.series[estrella].x, std::vector<double>{b.niveles[n]->eleccion.coste});
    EXPECT_EQ(panel.eje.series[estrella].y, std::vector<double>{b.niveles[n]->eleccion.ahorro});
    EXPECT_EQ(panel.leyenda.at(estrella), complemento::_C("Nivel") + " " + std::to_string(n + 1));
    ++estrella;
  }
  // Then the bands' lines of the legend, which draw no point.
  ASSERT_EQ(estrella + 3, panel.eje.series.size());
  for (std::size_t n = 0; n < 3; ++n) EXPECT_EQ(panel.eje.series[estrella + n].color, panel.bandas[n].color);
  EXPECT_EQ(panel.leyenda.size(), panel.eje.series.size());
}

// Each position of the walls' insulation gives a measure in thickness mode (no new U): outside the
// criterion's thickness; in the cavity its 7 cm; inside at most 7 cm.
TEST_F(Escenarios, LasMedidasDeEnvolventeAislanEnModoEspesorSegunLaPosicion) {
  struct Caso {
    const char* flag;  // of walls, set alone
    double espesorCriterio;
    double espesorCm;
    bool porExterior;
  };
  const Caso casos[] = {{"tieneAislamientoFachadasExterior", 0.10, 10.0, true},
                        {"tieneAislamientoFachadasCamara", 0.10, 7.0, false},
                        {"tieneAislamientoFachadasInterior", 0.10, 7.0, false},
                        {"tieneAislamientoFachadasInterior", 0.05, 5.0, false}};
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.flag) + " " + std::to_string(c.espesorCriterio));
    for (const char* f :
         {"tieneAislamientoFachadasExterior", "tieneAislamientoFachadasCamara", "tieneAislamientoFachadasInterior"})
      proyecto->asignar(f, Valor(std::string(f) == c.flag));
    criterio("Rehabilitación fachadas")->espesorAislamiento = Valor(c.espesorCriterio);
    proyecto->proyectoInterfazTesk->calculoCalificacion();
    const auto lista = escenarios::candidatos(*proyecto);
    const auto fachadas = std::find_if(lista.begin(), lista.end(), [](const escenarios::Candidato& k) {
      return k.criterio->parametro == Valor(complemento::_C("Rehabilitación fachadas"));
    });
    ASSERT_NE(fachadas, lista.end());
    const auto medidas = fachadas->envolvente();
    ASSERT_FALSE(medidas.empty());
    const auto m = std::dynamic_pointer_cast<it::MedidaMejoraAislamiento>(medidas[0]);
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->nuevaU.esNada());
    EXPECT_DOUBLE_EQ(m->nuevoEspesor.numero(), c.espesorCm);
    EXPECT_EQ(m->conductividadAislamiento, Valor(0.035));
    EXPECT_EQ(m->porExterior, Valor(c.porExterior));
    EXPECT_EQ(m->aislaFachada, Valor(true));
    EXPECT_EQ(m->aislaCubierta, Valor(false));
    // Exterior insulation brings its bridges' measure; the other positions none.
    EXPECT_EQ(medidas.size(), c.porExterior ? 2u : 1u);
    for (const auto& x : medidas) x->delete_();
  }
}

TEST_F(Escenarios, UnaSegundaGeneracionNoDejaNadaDeLaPrimera) {
  proyecto->creacionConjuntosSegunEscenarios();
  const auto primeros = *proyecto->conjuntosDeMejora;
  std::vector<std::weak_ptr<it::ConjuntoMedidaMejora>> interfazPrimeros;
  for (const auto& c : primeros) interfazPrimeros.push_back(c->conjuntoInterfazTesk);
  const std::size_t medidas = it::MedidaMejora::objects().count();
  proyecto->creacionConjuntosSegunEscenarios();
  ASSERT_EQ(proyecto->conjuntosDeMejora->size(), 3u);
  for (const auto& c : primeros) {
    EXPECT_EQ(std::count(proyecto->conjuntosDeMejora->begin(), proyecto->conjuntosDeMejora->end(), c), 0);
    EXPECT_FALSE(ConjuntoMedidaMejora::objects().get<ConjuntoMedidaMejora>(
        [&](const modelosBase::Model& m) { return &m == c.get(); }));
  }
  EXPECT_EQ(ConjuntoMedidaMejora::objects().count(), 3u);
  EXPECT_EQ(conjuntosInterfaz().size(), ofrecidos(*proyecto).size());
  for (const auto& c : conjuntosInterfaz())
    for (const auto& w : interfazPrimeros) EXPECT_NE(c, w.lock());
  EXPECT_EQ(it::MedidaMejora::objects().count(), medidas) << "the first run's measures are gone";
}

// "{class} {id}" of every object of the interface model's registries whose class has relations and
// none of them set: an object nothing owns any more.
std::vector<std::string> huerfanos() {
  std::vector<std::string> r;
  for (const modelosBase::Clase* c : it::clasesDelModulo()) {
    if (!c->tieneRegistroPropio()) continue;
    for (const auto& o : c->objects().all()) {
      bool conRelaciones = false, atado = false;
      for (const modelosBase::DescriptorCampo* campo : o->claseModelo().campos()) {
        if (!campo->esRelacion()) continue;
        conRelaciones = true;
        atado = atado || campo->relacion(*o).destino();
      }
      if (conRelaciones && !atado) r.push_back(o->nombreClase() + " " + std::to_string(o->id()));
    }
  }
  return r;
}

// Every measure kind applied (insulation, windows, bridges, heat pumps in place of the generators,
// solar thermal, photovoltaics), each prefix rated: nothing is left in a registry without its owner.
TEST_F(Escenarios, NingunaMedidaDejaObjetosSinDueno) {
  const auto antes = huerfanos();
  proyecto->creacionConjuntosSegunEscenarios();
  EXPECT_EQ(huerfanos(), antes);
  proyecto->creacionConjuntosSegunEscenarios();
  EXPECT_EQ(huerfanos(), antes);
}

TEST_F(Escenarios, LaDevolucionAlHostLlevaLosConjuntosGenerados) {
  proyecto->creacionConjuntosSegunEscenarios();
  proyecto->exportarAInterfazTesk();
  const Valor& conjuntos = tesk::application().main->listadoConjuntosMMUsuario;
  // The host's own set first, as it was; the offered levels after it.
  const auto niveles = ofrecidos(*proyecto);
  ASSERT_FALSE(niveles.empty());
  ASSERT_EQ(conjuntos.tamano(), niveles.size() + 1);
  EXPECT_EQ(conjuntos[0].objetoHost().atributo("nombre"), Valor("Fachadas y ventanas"));
  for (std::size_t i = 0; i < niveles.size(); ++i) {
    const auto& c = *niveles[i];
    EXPECT_EQ(conjuntos[static_cast<long>(i + 1)].objetoHost().atributo("nombre"), c.nombre);
    // One envelope entry per envelope measure; the installations go in the set's own entry.
    std::set<const it::MedidaMejora*> envolvente;
    for (const auto& m : c.medidas)
      if (m->medidaInterfazTesk->nombreClase() != "MedidaMejoraInstalaciones") envolvente.insert(m->medidaInterfazTesk.get());
    EXPECT_EQ(conjuntos[static_cast<long>(i + 1)].objetoHost().atributo("mejoras")[0].tamano(), envolvente.size());
  }
}

// The report's data price the generated measures as the sets wizard does: the heat pump at 29,75 €/m²
// of the 120 m² it heats plus 3.570 € for the one dwelling; the bridges per metre treated (in a level
// once the air heat pumps are switched off). Its plan shows the offered levels, each in its band, and
// the host's own set is still rated alone.
TEST_F(Escenarios, ElInformeValoraLasMedidasGeneradasYSuPlanSonLosNiveles) {
  // The measure rated alone of the pair "<set> - <measure>" ending in `nombre`.
  const auto medida = [](const generadorInforme::Datos& d, const std::string& nombre) {
    for (const auto& par : d.diccConjuntosPorSeparado)
      if (par.nombre.ends_with(nombre) && par.nombre.size() > nombre.size()) return par.medida;
    ADD_FAILURE() << "no measure " << nombre;
    return generadorInforme::RegistroMedida{};
  };
  // The plan: one level per offered band, keyed by its band, the generated set's measures.
  const auto plan = [&](const generadorInforme::Datos& d) {
    const auto niveles = ofrecidos(*proyecto);
    EXPECT_FALSE(niveles.empty());
    for (const auto& c : niveles) {
      const double clave = c->nivel.numero();
      ASSERT_TRUE(d.diccEscenarios.count(clave)) << clave;
      const auto& listado = d.diccEscenarios.at(clave).listadoMedidas;
      const auto valoradas = c->medidasValoradas(1.0);
      // The same measures and prices, to the cent (their order is the report's).
      std::multiset<std::pair<std::string, long long>> enPlan, enConjunto;
      for (const auto& [_, registro] : listado) enPlan.emplace(registro.nombre, std::llround(registro.presupuestoMedida * 100));
      for (const auto& v : valoradas) enConjunto.emplace(v.nombre, std::llround(v.coste.value_or(0.0) * 100));
      EXPECT_EQ(enPlan, enConjunto) << clave;
      EXPECT_NEAR(*listado.rbegin()->second.porcEnPrimNoRen, c->porcReduccionEnPrimNoRen.numero(), 1e-6);
    }
    EXPECT_EQ(d.diccEscenarios.size(), niveles.size());
    // Every level's status, as the sets say it: offered, not offered with the level that covers it,
    // not reached.
    ASSERT_TRUE(d.planNiveles);
    for (std::size_t n = 0; n < 3; ++n) {
      const auto& c = *(*proyecto->conjuntosDeMejora)[n];
      const auto& p = (*d.planNiveles)[n];
      using externos::plan::Estado;
      EXPECT_EQ(p.estado, !c.estaCalculado.verdad() ? Estado::NoAlcanzado : c.cubiertoPor.esNumero() ? Estado::NoOfrecido : Estado::Ofrecido) << n;
      EXPECT_EQ(p.cubiertoPor.value_or(0), c.cubiertoPor.esNumero() ? c.cubiertoPor.entero() : 0) << n;
    }
  };

  proyecto->creacionConjuntosSegunEscenarios();
  proyecto->proyectoInterfazTesk->importarDeTeskConjuntos();
  const auto d = proyecto->datosInforme();
  const auto bomba = medida(d, " - " + complemento::_C("Climatización bombas de calor"));
  EXPECT_EQ(bomba.presupuestoMedida, 7140.0);
  EXPECT_EQ(bomba.tipo, "Instalaciones");
  EXPECT_EQ(bomba.tipoIntervencion, generadorInforme::Intervencion(complemento::TipoIntervencion::InstalacionesTermicas));
  EXPECT_EQ(medida(d, " - SATE en fachadas").presupuestoMedida, 9800.0) << "the host's own set, from its cost row";
  plan(d);
  EXPECT_EQ((*d.planNiveles)[0].cubiertoPor, 2) << "level 2 saves more than the façades, and costs least";

  deNuevo();
  for (const char* nombre : {"Climatización bombas de calor", "Aerotermia"}) criterio(nombre)->sePuedeMejorar = Valor(false);
  proyecto->creacionConjuntosSegunEscenarios();
  proyecto->proyectoInterfazTesk->importarDeTeskConjuntos();
  const auto sinBombas = proyecto->datosInforme();
  const auto puentes = medida(sinBombas, complemento::_C("Rehabilitación fachadas") + " - " + complemento::_C("Puentes térmicos"));
  EXPECT_GT(puentes.presupuestoMedida, 0.0);
  EXPECT_NE(puentes.rangoCoste, "-");
  EXPECT_EQ(puentes.tipoIntervencion, generadorInforme::Intervencion(complemento::TipoIntervencion::EnvolventeTermica));
  plan(sinBombas);
}

// What an installations measure puts in decides its kind of intervention: generators are thermal
// installations, solar thermal and photovoltaics renewable energy, both together both.
TEST_F(Escenarios, ElTipoDeIntervencionDeLasInstalacionesSigueALoQueAnaden) {
  const struct {
    std::vector<const char*> criterios;
    const char* intervencion;
  } casos[] = {{{"Climatización bombas de calor"}, "Instalaciones térmicas"},
               {{"Fotovoltaica"}, "Energías renovables"},
               {{"Solar térmica"}, "Energías renovables"},
               {{"Bomba de calor sólo para ACS", "Fotovoltaica"}, "Instalaciones térmicas y energías renovables"}};
  criterio("Solar térmica")->porcACS = Valor(80.0);  // more than the sample's 60 %: a candidate
  proyecto->proyectoInterfazTesk->calculoCalificacion();
  proyecto->proyectoInterfazTesk->importarDeTeskConjuntos();
  const auto lista = escenarios::candidatos(*proyecto);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.intervencion);
    auto conjunto = it::ConjuntoMedidaMejora::crear({{"nombre", Valor("Prueba")}});
    conjunto->proyecto = proyectoInterfaz();
    auto medida = it::MedidaMejoraInstalaciones::crear();
    medida->conjunto = conjunto;
    medida->inversion = Valor();  // no cost row: priced from the unit prices
    medida->cargarInstalacionesOriginales();
    for (const char* nombre : c.criterios)
      for (const auto& k : lista)
        if (k.criterio->parametro == Valor(complemento::_C(nombre))) k.instalaciones(*medida);
    const auto d = proyecto->datosInforme();
    bool visto = false;
    for (const auto& par : d.diccConjuntosPorSeparado)
      if (par.nombre.starts_with("Prueba - ")) {
        visto = true;
        const auto* tipo = std::get_if<complemento::TipoIntervencion>(&par.medida.tipoIntervencion);
        ASSERT_TRUE(tipo);
        EXPECT_EQ(std::string(complemento::texto(*tipo)), c.intervencion);
        EXPECT_EQ(par.medida.tipo, "Instalaciones");
        EXPECT_GT(par.medida.presupuestoMedida, 0.0);
      }
    EXPECT_TRUE(visto);
    conjunto->borrarMedidas();
    conjunto->delete_();
  }
}

TEST_F(Escenarios, UnFalloDejaLosNivelesAnterioresYSePropaga) {
  struct Caso {
    const char* nombre;
    std::function<void(Proyecto&, BarraAnotada&)> preparar;
    const char* mensaje;  // part of the error
  };
  const std::vector<Caso> casos = {
      // The host refuses the windows' solar factor when it rates the prefix that brings them.
      {"calificación rechazada",
       [](Proyecto&, BarraAnotada&) { criterio("Doblado de ventanas")->gVidrio = Valor(1.5); },
       "medida «Doblado de ventanas», factor solar: 1,5 debe ser menor o igual que 1"},
      // Everything rated and made, then the display gives up.
      {"fallo al terminar", [](Proyecto&, BarraAnotada& b) { b.fallarEn = 100; }, "cancelado"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    deNuevo();
    proyecto->creacionConjuntosSegunEscenarios();  // an earlier run, kept through the failing one
    const auto sets = conjuntosInterfaz();
    const std::size_t conjuntos = ConjuntoMedidaMejora::objects().count(), medidas = MedidaMejora::objects().count(),
                      medidasInterfaz = it::MedidaMejora::objects().count();
    const auto plan = proyecto->plan();
    BarraAnotada barra;
    c.preparar(*proyecto, barra);
    try {
      proyecto->creacionConjuntosSegunEscenarios(&barra);
      ADD_FAILURE() << "no error";
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find(c.mensaje), std::string::npos) << e.what();
    }
    // Nothing of the failed run is left, the earlier levels are as they were.
    ASSERT_TRUE(proyecto->conjuntosDeMejora);
    EXPECT_EQ(proyecto->conjuntosDeMejora->size(), 3u);
    EXPECT_EQ(ConjuntoMedidaMejora::objects().count(), conjuntos);
    EXPECT_EQ(MedidaMejora::objects().count(), medidas);
    EXPECT_EQ(conjuntosInterfaz(), sets);
    EXPECT_EQ(it::MedidaMejora::objects().count(), medidasInterfaz);
    EXPECT_EQ(proyecto->plan(), plan);
  }
}

}  // namespace
}  // namespace externos
