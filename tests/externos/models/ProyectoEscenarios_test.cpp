// The scenario generation on the shipped sample: the sets by level, their ratings through the host,
// the progress, a second run and failing runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "comun/BarraProgreso.h"
#include "comun/ErrorComplemento.h"
#include "complemento/estadoComun.h"
#include "complemento/traduccionTextos.h"
#include "externos/models/CriterioMejora.h"
#include "externos/models/Proyecto.h"
#include "externos/models/conjuntos.h"
#include "externos/models/muestraComplemento.h"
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
};

std::vector<std::string> nombres(const ConjuntoMedidaMejora& c) {
  std::vector<std::string> r;
  for (const auto& m : c.medidas) r.push_back(m->nombre.texto());
  return r;
}

TEST_F(Escenarios, CadaNivelTomaElPrefijoMasCortoQueLoAlcanzaSegunLaCalificacionDelHost) {
  struct Caso {
    const char* nombre;
    std::function<void(Proyecto&)> preparar;
    std::vector<std::string> candidatos;  // in priority order
  };
  const std::vector<Caso> casos = {
      {"criterios por defecto",
       [](Proyecto&) {},
       {"Rehabilitación fachadas", "Rehabilitación fachadas - Puentes térmicos", "Aislamiento cubiertas",
        "Doblado de ventanas", "Sustitución ventanas", "Climatización bombas de calor", "Bomba de calor sólo para ACS",
        "Aerotermia", "Fotovoltaica"}},
      {"cubierta sin prioridad, fachada gruesa por el interior, ventanas primero",
       [](Proyecto& p) {
         criterio("Aislamiento cubiertas")->espesorAislamiento = Valor(0.12);
         criterio("Aislamiento cubiertas")->prioridad = Valor();
         criterio("Rehabilitación fachadas")->espesorAislamiento = Valor(0.16);
         criterio("Rehabilitación fachadas")->prioridad = Valor(7);
         criterio("Sustitución ventanas")->prioridad = Valor(1);
         criterio("Doblado de ventanas")->sePuedeMejorar = Valor(false);
         p.tieneAislamientoFachadasExterior = Valor(false);
         p.tieneAislamientoFachadasInterior = Valor(true);
       },
       // Interior insulation resolves no bridge; solar thermal adds nothing to the sample's 60 %.
       {"Sustitución ventanas", "Rehabilitación fachadas", "Climatización bombas de calor",
        "Bomba de calor sólo para ACS", "Aerotermia", "Fotovoltaica", "Aislamiento cubiertas"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    deNuevo();
    c.preparar(*proyecto);
    BarraAnotada barra;
    proyecto->creacionConjuntosSegunEscenarios(&barra);
    ASSERT_TRUE(proyecto->conjuntosDeMejora);
    const auto& conjuntos = *proyecto->conjuntosDeMejora;
    ASSERT_EQ(conjuntos.size(), 3u);
    ASSERT_FALSE(barra.valores.empty());
    EXPECT_EQ(barra.valores.back(), 100);
    EXPECT_TRUE(std::is_sorted(barra.valores.begin(), barra.valores.end()));
    EXPECT_EQ(conjuntosInterfaz().size(), 3u);
    std::size_t anterior = 0;
    const double niveles[] = {30.0, 45.0, 60.0};
    for (std::size_t i = 0; i < conjuntos.size(); ++i) {
      const auto& conjunto = *conjuntos[i];
      EXPECT_EQ(conjunto.nivel, Valor(niveles[i]));
      EXPECT_EQ(conjunto.esEscenario, Valor(true));
      // The set as the host rates it through the set exchange: its saving decides the reach.
      auto& interfaz = *conjunto.conjuntoInterfazTesk;
      EXPECT_EQ(interfaz.inversos<it::MedidaMejora>("medidas").size(), conjunto.medidas.size());
      interfaz.calculoCalificacion();
      const double ahorro = interfaz.porcReduccionEnPrimNoRen();
      EXPECT_NEAR(conjunto.porcReduccionEnPrimNoRen.numero(), ahorro, 0.05) << i;
      EXPECT_EQ(conjunto.estaCalculado.verdad(), conjunto.porcReduccionEnPrimNoRen.numero() >= niveles[i]) << i;
      // Measures: a prefix of the candidates; an unreached level holds them all; a higher level no fewer.
      const auto n = nombres(conjunto);
      ASSERT_LE(n.size(), c.candidatos.size());
      EXPECT_TRUE(std::equal(n.begin(), n.end(), c.candidatos.begin())) << i;
      if (!conjunto.estaCalculado.verdad()) {
        EXPECT_EQ(n.size(), c.candidatos.size()) << i;
      }
      EXPECT_GE(n.size(), anterior);
      anterior = n.size();
    }
    // Shortest: one candidate fewer does not reach the level (that prefix is a lower level's set or is
    // rated here through its own interface set). The candidates before the last are envelope ones here.
    for (const auto& conjunto : conjuntos) {
      if (!conjunto->estaCalculado.verdad() || conjunto->medidas.size() < 2) continue;
      auto corto = it::ConjuntoMedidaMejora::crear({{"nombre", Valor("Corto")}});
      corto->proyecto = proyecto->proyectoInterfazTesk;
      const auto ultimo = conjunto->medidas.back()->criterio.get();
      for (const auto& m : conjunto->medidas) {
        if (m->criterio.get() == ultimo) continue;
        ASSERT_NE(m->medidaInterfazTesk->nombreClase(), "MedidaMejoraInstalaciones");
        m->medidaInterfazTesk->duplicar({{"conjunto", Valor(std::static_pointer_cast<modelosBase::Model>(corto))}});
      }
      corto->calculoCalificacion();
      EXPECT_LT(corto->porcReduccionEnPrimNoRen(), conjunto->nivel.numero()) << conjunto->nombre.texto();
      corto->borrarMedidas();
      corto->delete_();
    }
  }
}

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
    proyecto->creacionConjuntosSegunEscenarios();
    const auto& ultimo = *proyecto->conjuntosDeMejora->back();
    ASSERT_FALSE(ultimo.medidas.empty());
    const auto m = std::dynamic_pointer_cast<it::MedidaMejoraAislamiento>(ultimo.medidas[0]->medidaInterfazTesk);
    ASSERT_TRUE(m);
    EXPECT_TRUE(m->nuevaU.esNada());
    EXPECT_DOUBLE_EQ(m->nuevoEspesor.numero(), c.espesorCm);
    EXPECT_EQ(m->conductividadAislamiento, Valor(0.035));
    EXPECT_EQ(m->porExterior, Valor(c.porExterior));
    EXPECT_EQ(m->aislaFachada, Valor(true));
    EXPECT_EQ(m->aislaCubierta, Valor(false));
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
  EXPECT_EQ(conjuntosInterfaz().size(), 3u);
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
  // The host's own set first, as it was; the levels after it.
  ASSERT_EQ(conjuntos.tamano(), 4u);
  EXPECT_EQ(conjuntos[0].objetoHost().atributo("nombre"), Valor("Fachadas y ventanas"));
  for (std::size_t i = 0; i < 3; ++i) {
    const auto& c = *(*proyecto->conjuntosDeMejora)[i];
    EXPECT_EQ(conjuntos[static_cast<long>(i + 1)].objetoHost().atributo("nombre"), c.nombre);
    // One envelope entry per envelope measure; the installations go in the set's own entry.
    std::set<const it::MedidaMejora*> envolvente;
    for (const auto& m : c.medidas)
      if (m->medidaInterfazTesk->nombreClase() != "MedidaMejoraInstalaciones") envolvente.insert(m->medidaInterfazTesk.get());
    EXPECT_EQ(conjuntos[static_cast<long>(i + 1)].objetoHost().atributo("mejoras")[0].tamano(), envolvente.size());
  }
}

// The report's data price the generated measures: the heat pump at 29,75 €/m² of the 120 m² it heats plus
// 3.570 € for the one dwelling; the bridges with the façade insulation (no price of their own).
TEST_F(Escenarios, ElInformeValoraLasMedidasGeneradas) {
  proyecto->creacionConjuntosSegunEscenarios();
  const auto d = proyecto->datosInforme();
  // Pairs "<set> - <measure>" → data, the measure under "listadoMedidas"/"1".
  const auto medida = [&](const std::string& nombre) -> nlohmann::json {
    for (const auto& par : d["diccConjuntosPorSeparado"])
      if (par[0] == complemento::_C("Nivel") + " 3 - " + nombre) return par[1]["listadoMedidas"]["1"];
    ADD_FAILURE() << "no measure " << nombre;
    return nlohmann::json::object();
  };
  const auto bomba = medida(complemento::_C("Climatización bombas de calor"));
  EXPECT_EQ(bomba["presupuestoMedida"], 7140.0);
  EXPECT_EQ(bomba["tipoIntervencion"], "Instalaciones térmicas");
  const auto puentes = medida(complemento::_C("Rehabilitación fachadas") + " - " + complemento::_C("Puentes térmicos"));
  EXPECT_EQ(puentes["presupuestoMedida"], 0.0);
  EXPECT_EQ(puentes["rangoCoste"], "-");
  EXPECT_GT(medida(complemento::_C("Aislamiento cubiertas"))["presupuestoMedida"].get<double>(), 0.0);
}

TEST_F(Escenarios, UnFalloNoDejaConjuntosYSePropaga) {
  struct Caso {
    const char* nombre;
    std::function<void(Proyecto&, BarraAnotada&)> preparar;
    const char* mensaje;  // part of the error
  };
  const std::vector<Caso> casos = {
      // The host refuses the windows' solar factor when it rates the prefix that brings them.
      {"calificación rechazada",
       [](Proyecto&, BarraAnotada&) { criterio("Doblado de ventanas")->gVidrio = Valor(1.5); },
       "el factor solar ha de estar entre 0 y 1"},
      // Everything rated and made, then the display gives up.
      {"fallo al terminar", [](Proyecto&, BarraAnotada& b) { b.fallarEn = 100; }, "cancelado"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    deNuevo();
    proyecto->creacionConjuntosSegunEscenarios();  // an earlier run, dropped by the failing one
    BarraAnotada barra;
    c.preparar(*proyecto, barra);
    try {
      proyecto->creacionConjuntosSegunEscenarios(&barra);
      ADD_FAILURE() << "no error";
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find(c.mensaje), std::string::npos) << e.what();
    }
    ASSERT_TRUE(proyecto->conjuntosDeMejora);
    EXPECT_TRUE(proyecto->conjuntosDeMejora->empty());
    EXPECT_EQ(ConjuntoMedidaMejora::objects().count(), 0u);
    EXPECT_EQ(MedidaMejora::objects().count(), 0u);
    EXPECT_TRUE(conjuntosInterfaz().empty());
    EXPECT_EQ(it::MedidaMejora::objects().count(), 0u);
  }
}

}  // namespace
}  // namespace externos
