// The plan of the levels through the saved state, in a Spanish session: kept whole across a save and
// a reopen, called out of date once what the levels were made from changes, read from a state keyed
// in English, and a state saved before the plan was kept still opens.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "arranqueProyecto/arranqueProyecto.h"
#include "complemento/constantesEntorno.h"
#include "complemento/entornoPruebas.h"
#include "complemento/traduccionTextos.h"
#include "asistentes/informeProyecto.h"
#include "modeloComplemento/CriterioMejora.h"
#include "modeloComplemento/Proyecto.h"
#include "modeloComplemento/conjuntos.h"
#include "modeloComplemento/elementos.h"
#include "modeloComplemento/muestraComplemento.h"
#include "librerias/interfazTesk_v23441/models/conjuntos/ConjuntoMedidaMejora.h"
#include "librerias/interfazTesk_v23441/models/proyecto/InformacionExtra.h"
#include "librerias/interfazTesk_v23441/models/proyecto/Proyecto.h"

namespace externos {
namespace {

using comun::Valor;
using json = nlohmann::ordered_json;
using pruebas::criterio;

class PlanGuardado : public pruebas::MuestraComplemento {
protected:
  // The project written back and saved, then opened as the start-up does: the criteria made, the
  // saved state (or `cambiar` of it) restored; the restore's notices.
  std::vector<std::string> guardarYAbrir(const std::function<void(json&)>& cambiar = {}) {
    proyecto->exportarAInterfazTesk();
    const auto ruta = std::filesystem::path(::testing::TempDir()) / ("plan_" + std::to_string(::getpid()) + ".tesk");
    proyecto->proyectoInterfazTesk->saveArchivoTesk(ruta);
    deNuevo(ruta);
    std::filesystem::remove(ruta);
    if (!cambiar) return complemento::getDiccInformacionExtra(*proyecto).avisos;
    json estado = json::parse(textoGuardado());
    cambiar(estado);
    return complemento::restaurarEstadoGuardado(*proyecto, estado.dump()).avisos;
  }
  // The saved state the opened file holds.
  std::string textoGuardado() const {
    for (const auto& r : interfazTesk::InformacionExtra::objects().filter<interfazTesk::InformacionExtra>(
             {{"proyecto", Valor(proyecto->proyectoInterfazTesk)}}))
      if (r->nombre == Valor(complemento::fabricante)) return r->informacion.str();
    ADD_FAILURE() << "no saved state";
    return "{}";
  }
  void calificar() const { proyecto->proyectoInterfazTesk->calculoCalificacion(); }
};

// Saved and reopened, the plan is the generation's: statuses, sets, points and fingerprint, and the
// levels are current. On both samples.
TEST_F(PlanGuardado, ElPlanSeGuardaEnteroYSigueAlDia) {
  for (const auto& muestra : {tesk::pruebas::rutaMuestra(), pruebas::rutaOficina()}) {
    SCOPED_TRACE(muestra.filename().string());
    deNuevo(muestra);
    proyecto->creacionConjuntosSegunEscenarios(nullptr);
    ASSERT_TRUE(proyecto->plan());
    const plan::Plan generado = *proyecto->plan();
    EXPECT_FALSE(generado.huella.empty());
    EXPECT_EQ(generado.puntos.calificadas.size(), proyecto->busqueda()->calificadas.size());
    for (std::size_t n = 0; n < 3; ++n) {
      const auto& c = *(*proyecto->conjuntosDeMejora)[n];
      const auto& p = generado.niveles[n];
      EXPECT_EQ(p.estado, !c.estaCalculado.verdad() ? plan::Estado::NoAlcanzado
                          : c.cubiertoPor.esNumero() ? plan::Estado::NoOfrecido
                                                     : plan::Estado::Ofrecido);
      if (p.estado == plan::Estado::Ofrecido) {
        EXPECT_EQ(p.nombre, c.conjuntoInterfazTesk->nombre.str());
      }
    }
    EXPECT_EQ(guardarYAbrir(), std::vector<std::string>{});
    ASSERT_TRUE(proyecto->plan());
    EXPECT_EQ(*proyecto->plan(), generado);
    calificar();
    EXPECT_FALSE(proyecto->nivelesDesfasados());
  }
}

// An offered level whose set the project no longer holds after a reopen (deleted or renamed in the
// host, so the saved state names a set that is not there) leaves the levels out of date: the report
// would lose that level without a word.
TEST_F(PlanGuardado, UnNivelOfrecidoSinSuConjuntoDejaLosNivelesDesfasados) {
  proyecto->creacionConjuntosSegunEscenarios(nullptr);
  ASSERT_TRUE(proyecto->plan());
  std::string ofrecido;
  for (const auto& n : proyecto->plan()->niveles)
    if (n.estado == plan::Estado::Ofrecido) ofrecido = n.nombre;
  ASSERT_FALSE(ofrecido.empty());
  guardarYAbrir([&](json& estado) {
    auto& generados = estado.at("conjuntosGenerados");
    for (auto it = generados.begin(); it != generados.end(); ++it)
      if (*it == ofrecido) {
        generados.erase(it);
        break;
      }
  });
  calificar();
  EXPECT_TRUE(proyecto->nivelesDesfasados()) << ofrecido;
}

// Every change of what the search reads leaves the levels out of date, in the session and after a
// reopen; put back, they are current again. Out of date, no report is written.
TEST_F(PlanGuardado, LoQueCambiaDespuesDeGenerarDejaLosNivelesDesfasados) {
  proyecto->creacionConjuntosSegunEscenarios(nullptr);
  calificar();
  ASSERT_FALSE(proyecto->nivelesDesfasados());
  const auto fachada = Fachada::objects().filter<Fachada>({{"proyecto", Valor(proyecto)}}).front();
  const auto hueco = proyecto->huecos().front();
  struct Caso {
    const char* que;
    modelosBase::Model* objeto;
    std::string miembro;
    Valor valor;
  };
  std::vector<Caso> casos;
  for (const auto& c : proyecto->criteriosMejora())
    for (const auto& m : CriterioMejora::restaurables()) {
      const Valor antes = c->valor(m);
      const Valor otro = m == "sePuedeMejorar" ? Valor(!antes.verdad()) : m == "prioridad" ? Valor(std::int64_t{99}) : Valor(12.0);
      casos.push_back({"criterio", c.get(), m, otro});
    }
  casos.push_back({"fachada", fachada.get(), "sePuedeMejorar", Valor(false)});
  casos.push_back({"fachada", fachada.get(), "espesor", Valor(9.0)});
  casos.push_back({"proyecto", proyecto.get(), "numViviendas", Valor(std::int64_t{3})});
  casos.push_back({"proyecto", proyecto.get(), "tieneAislamientoFachadasInterior", Valor(true)});
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.que) + " " + c.miembro);
    const Valor antes = c.objeto->valor(c.miembro);
    c.objeto->asignar(c.miembro, c.valor);
    EXPECT_TRUE(proyecto->nivelesDesfasados());
    c.objeto->asignar(c.miembro, antes);
    EXPECT_FALSE(proyecto->nivelesDesfasados());
  }
  hueco->fijarAtributoLibre("uVidrio_5", Valor(1.1));
  EXPECT_TRUE(proyecto->nivelesDesfasados()) << "a window's own value";
  hueco->fijarAtributoLibre("uVidrio_5", Valor(0.0));

  // The heat pump switched off after the generation: no report, in the session or reopened.
  criterio("Climatización bombas de calor")->sePuedeMejorar = Valor(false);
  const auto informe = escribirInformeProyecto(*proyecto);
  EXPECT_TRUE(informe.nivelesDesfasados);
  EXPECT_TRUE(informe.filename.empty());
  guardarYAbrir();
  EXPECT_EQ(criterio("Climatización bombas de calor")->sePuedeMejorar, Valor(false));
  calificar();
  EXPECT_TRUE(proyecto->nivelesDesfasados());
  EXPECT_TRUE(escribirInformeProyecto(*proyecto).nivelesDesfasados);
  // Generated again, they are current.
  proyecto->creacionConjuntosSegunEscenarios(nullptr);
  calificar();
  EXPECT_FALSE(proyecto->nivelesDesfasados());
}

// A state whose criteria are keyed by their English names (an English session before the key) is
// restored whole in this Spanish session, the plan current.
TEST_F(PlanGuardado, UnEstadoConCriteriosEnInglesSeRestauraEnEspanol) {
  for (const auto& c : proyecto->criteriosMejora()) c->prioridad = Valor(static_cast<std::int64_t>(20 - c->prioridad.entero()));
  criterio("Aislamiento cubiertas")->sePuedeMejorar = Valor(false);
  proyecto->creacionConjuntosSegunEscenarios(nullptr);
  std::vector<std::string> esperado;
  for (const auto& c : proyecto->criteriosMejora()) esperado.push_back(c->sePuedeMejorar.str() + " " + c->prioridad.str());
  const auto ingles = complemento::abrirTraduccion(complemento::pruebas::directorioTesk, "Plugins", "en");
  const auto avisos = guardarYAbrir([&](json& estado) {
    json porNombre = json::object();
    for (const auto& [clave, valor] : estado["criterios"].items()) porNombre[ingles.t.traducir(clave)] = valor;
    ASSERT_NE(porNombre.dump(), estado["criterios"].dump()) << "the keys are English";
    estado["criterios"] = porNombre;
  });
  EXPECT_EQ(avisos, std::vector<std::string>{});
  std::vector<std::string> restaurado;
  for (const auto& c : proyecto->criteriosMejora()) restaurado.push_back(c->sePuedeMejorar.str() + " " + c->prioridad.str());
  EXPECT_EQ(restaurado, esperado);
  calificar();
  EXPECT_FALSE(proyecto->nivelesDesfasados());
}

// A state saved before the plan was kept opens without a word, its levels still the saved sets; a plan
// of the wrong shape is passed over with a notice and the rest restored.
TEST_F(PlanGuardado, UnEstadoSinPlanOConUnPlanMalFormadoSeAbre) {
  criterio("Aislamiento cubiertas")->sePuedeMejorar = Valor(false);
  proyecto->creacionConjuntosSegunEscenarios(nullptr);
  const auto niveles = proyecto->nivelesGenerados().size();
  struct Caso {
    const char* nombre;
    std::function<void(json&)> cambiar;
    bool aviso;
  } casos[] = {
      {"sin plan", [](json& e) { e.erase("plan"); }, false},
      {"estado desconocido", [](json& e) { e["plan"]["niveles"][0]["estado"] = "quizá"; }, true},
      {"dos niveles", [](json& e) { e["plan"]["niveles"].erase(2); }, true},
      {"cubierto por uno más bajo", [](json& e) { e["plan"]["niveles"][2] = {{"estado", "no ofrecido"}, {"ahorro", 61.0}, {"coste", 1.0}, {"cubiertoPor", 1}}; }, true},
      {"sin huella", [](json& e) { e["plan"].erase("huella"); }, true},
  };
  proyecto->exportarAInterfazTesk();
  const auto ruta = std::filesystem::path(::testing::TempDir()) / ("plan_viejo_" + std::to_string(::getpid()) + ".tesk");
  proyecto->proyectoInterfazTesk->saveArchivoTesk(ruta);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    deNuevo(ruta);
    json estado = json::parse(textoGuardado());
    c.cambiar(estado);
    const auto avisos = complemento::restaurarEstadoGuardado(*proyecto, estado.dump()).avisos;
    EXPECT_EQ(avisos.size(), c.aviso ? 1u : 0u);
    EXPECT_FALSE(proyecto->plan());
    EXPECT_EQ(criterio("Aislamiento cubiertas")->sePuedeMejorar, Valor(false)) << "the rest restored";
    calificar();
    proyecto->proyectoInterfazTesk->importarDeTeskConjuntos();
    EXPECT_EQ(proyecto->nivelesGenerados().size(), niveles);
    EXPECT_FALSE(proyecto->nivelesDesfasados()) << "no plan, nothing to compare";
  }
  std::filesystem::remove(ruta);
}

}  // namespace
}  // namespace externos
