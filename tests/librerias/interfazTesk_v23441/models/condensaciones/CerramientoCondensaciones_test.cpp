// The interstitial-condensation check of an opaque element in its project.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../registrosModelo.h"
#include "capasPrueba.h"
#include "comun/ErrorComplemento.h"
#include "librerias/interfazTesk_v23441/models/catalogo/Material.h"
#include "librerias/interfazTesk_v23441/models/envolvente/SistemaConstructivo.h"
#include "librerias/interfazTesk_v23441/models/envolvente/fachadas.h"
#include "librerias/interfazTesk_v23441/models/proyecto/camposProyecto.h"
#include "modelosBase/Model.h"

namespace interfazTesk {
namespace {

using comun::Valor;
using pruebas::capa;

// A project 300 m above Burgos with façades whose layers come from the host: façade A dries within the
// year under a residential interior and keeps water under a tertiary one; façade B, behind a steel skin,
// always keeps water.
class CondensacionCerramiento : public ::testing::Test {
protected:
  // Writing through the const `campos` changes the project itself, so it gives access to the
  // project's fields rather than a copy of them. "Villa" is not a provincial capital, so the 300 m
  // count: the climate test shows that this takes Burgos in January from 2.6 °C to -0.4 °C.
  void SetUp() override {
    proyecto = nuevoProyecto();
    const auto campos = camposDe(*proyecto);
    campos.programa = "Residencial";
    campos.HE1 = "E1";
    campos.localidad = "Villa";
    campos.provincia = "Burgos";
    campos.desnivelSobreCapitalProvincia = 300.0;
  }
  void TearDown() override { pruebas::vaciarRegistrosModelo(); }

  // Builds one material per entry, in the order given, which is the layer order the check later
  // reads. An entry that is not a sequence plays a material that could not be read from the host:
  // it still gets a thickness, 0.1, so the empty `datosOriginalTesk` is what makes it incomplete.
  std::shared_ptr<SistemaConstructivo> sistema(const std::vector<Valor>& capas) {
    auto s = SistemaConstructivo::crear();
    s->nombre = "Muro de prueba";
    for (const Valor& datos : capas) {
      auto material = modelosBase::nuevo<Material>();
      material->espesor = datos.esSecuencia() ? datos[1] : Valor(0.1);
      material->datosOriginalTesk = datos;
      s->incorporaMaterial(material);
    }
    return s;
  }
  // `T` chooses the element's boundary, so the same layers can be put in a façade to the air or in
  // one against the ground. The name matters too: the error cases look for «Fachada norte» in the
  // message.
  template <class T>
  std::shared_ptr<T> porCapas(const std::vector<Valor>& capas) {
    auto e = T::crear({.proyecto = proyecto, .superficie = Valor(10.0), .nombre = Valor("Fachada norte")});
    e->definidoPorCapas = true;
    e->sistemaConstructivo = sistema(capas);
    return e;
  }

  // Layers run from outside to inside. Thickness times μ gives each one's resistance to vapour as
  // metres of still air: mortar 2, EPS 1.2, brick 1.15, plaster 0.09. The mortar holds back vapour
  // on the cold side, but not so much that the wall cannot dry.
  const std::vector<Valor> fachadaA{capa("Mortero", 0.02, 1.0, 100), capa("EPS", 0.06, 0.035, 20),
                                    capa("Ladrillo", 0.115, 0.5, 10), capa("Yeso", 0.015, 0.3, 6)};
  // The steel counts as 0.001 × 1000000 = 1000 m of air, against 0.08 for the wool and 0.09 for
  // the plaster. Vapour crosses the warm layers easily and stops at the cold skin.
  const std::vector<Valor> fachadaB{capa("Chapa", 0.001, 50.0, 1000000), capa("Lana mineral", 0.08, 0.04, 1),
                                    capa("Yeso", 0.015, 0.3, 6)};
  std::shared_ptr<Proyecto> proyecto;
};

TEST_F(CondensacionCerramiento, VeredictoSegunCapasYPrograma) {
  struct Caso {
    std::string programa;
    bool fachadaA;
    Valor esperado;
  };
  // The first three rows differ only in the programme, so the change of verdict on façade A can
  // come only from the interior conditions the programme brings. The last row keeps the mildest
  // programme and changes the layers.
  for (const Caso& c : std::vector<Caso>{{"Residencial", true, Valor(true)},
                                         {"Pequeño Terciario", true, Valor(false)},
                                         {"Gran Terciario", true, Valor(false)},
                                         {"Residencial", false, Valor(false)}}) {
    SCOPED_TRACE(c.programa + (c.fachadaA ? " A" : " B"));
    camposDe(*proyecto).programa = c.programa;
    auto e = porCapas<FachadaExteriorConocida>(c.fachadaA ? fachadaA : fachadaB);
    // The getter does the calculation as well as returning the verdict: nothing else is called
    // before the field is read below, and a new element is built for each row so no earlier
    // verdict can be seen.
    const Valor veredicto = e->getCTE2020_HS1_condensacionesIntersticiales();
    EXPECT_TRUE(veredicto.esBooleano());
    EXPECT_EQ(veredicto, c.esperado);
    EXPECT_EQ(e->CTE2020_cumpleHS1_condensacionesIntersticiales, c.esperado);
  }
}

// The materials are those of façade B, which fails in the test above, so the sum of the layers'
// resistances is the same and only their position differs. A system that sorted or reversed its
// layers would give the wrong verdict here.
TEST_F(CondensacionCerramiento, LasCapasVanEnElOrdenDelSistema) {
  // Façade B turned round has its steel skin inside, where it keeps the vapour out: it passes.
  auto e = porCapas<FachadaExteriorConocida>({fachadaB[2], fachadaB[1], fachadaB[0]});
  e->calculoCumple_CTE2020_HS1_condensacionesIntersticiales();
  EXPECT_EQ(e->CTE2020_cumpleHS1_condensacionesIntersticiales, Valor(true));
}

// Missing data is a verdict of its own, the text "faltanDatos", and not an exception. Data that is
// present but unusable, such as a zero conductivity, throws instead.
TEST_F(CondensacionCerramiento, SinCapasFaltanDatos) {
  struct Caso {
    std::string nombre;
    bool definidoPorCapas, conSistema;
    std::vector<Valor> capas;
  };
  // One incomplete layer is enough: in the third row the mortar is complete and only the second
  // material is empty. In the last row μ is an empty text, which counts as absent and not as a bad
  // number.
  for (const Caso& c : std::vector<Caso>{{"no definido por capas", false, true, fachadaA},
                                         {"sin sistema constructivo", true, false, {}},
                                         {"material no leído del programa", true, true, {fachadaA[0], Valor()}},
                                         {"capa sin factor de difusión", true, true, {capa("Ladrillo", 0.2, 0.5, "")}}}) {
    SCOPED_TRACE(c.nombre);
    auto e = porCapas<FachadaExteriorConocida>(c.capas);
    // `porCapas` marks every element as defined by layers and gives it a system, so the first two
    // rows have to undo that before calculating.
    e->definidoPorCapas = c.definidoPorCapas;
    if (!c.conSistema) e->sistemaConstructivo = nullptr;
    e->calculoCumple_CTE2020_HS1_condensacionesIntersticiales();
    EXPECT_EQ(e->CTE2020_cumpleHS1_condensacionesIntersticiales, Valor("faltanDatos"));
    // The element validates and keeps its verdict.
    EXPECT_TRUE(e->getListaErroresDeDescriptor("CTE2020_cumpleHS1_condensacionesIntersticiales").empty());
  }
}

// The field takes any value on assignment, and a wrong one shows up only in the list of errors for
// that field. An empty value is valid and means that there is no verdict yet.
TEST_F(CondensacionCerramiento, ElCampoSoloAdmiteVeredictos) {
  auto e = porCapas<FachadaExteriorConocida>(fachadaA);
  for (const Valor& v : {Valor(true), Valor(false), Valor("faltanDatos"), Valor()}) {
    e->CTE2020_cumpleHS1_condensacionesIntersticiales = v;
    EXPECT_TRUE(e->getListaErroresDeDescriptor("CTE2020_cumpleHS1_condensacionesIntersticiales").empty()) << v.repr();
  }
  e->CTE2020_cumpleHS1_condensacionesIntersticiales = "quizá";
  EXPECT_FALSE(e->getListaErroresDeDescriptor("CTE2020_cumpleHS1_condensacionesIntersticiales").empty());

  // The element's whole data check, which the envelope export applies, is the same with "faltanDatos"
  // as with no verdict.
  e->CTE2020_cumpleHS1_condensacionesIntersticiales = Valor();
  // The two complete lists are compared instead of expecting an empty one, so the test holds even
  // if this small element has other errors of its own.
  const auto sinVeredicto = e->getListaErrores();
  e->CTE2020_cumpleHS1_condensacionesIntersticiales = "faltanDatos";
  EXPECT_EQ(e->getListaErrores(), sinVeredicto);
}

// Façade B would give false in contact with the air, so a verdict still at "faltanDatos" shows
// that neither the getter nor the calculation ran the check. The getter then returns what the
// field already held.
TEST_F(CondensacionCerramiento, FueraDelAireNoCalculaNada) {
  auto e = porCapas<FachadaTerrenoConocida>(fachadaB);
  e->CTE2020_cumpleHS1_condensacionesIntersticiales = "faltanDatos";
  EXPECT_EQ(e->getCTE2020_HS1_condensacionesIntersticiales(), Valor("faltanDatos"));
  e->calculoCumple_CTE2020_HS1_condensacionesIntersticiales();
  EXPECT_EQ(e->CTE2020_cumpleHS1_condensacionesIntersticiales, Valor("faltanDatos"));
}

// The positions in the messages count from zero in the host's material array: thickness is 1 and
// conductivity 2. The province row uses the complete façade A, so the place is its only fault.
TEST_F(CondensacionCerramiento, ErroresDejanElVeredictoComoEstaba) {
  struct Caso {
    std::string nombre;
    std::vector<Valor> capas;
    std::string provincia;
    std::string mensaje;
  };
  for (const Caso& c : std::vector<Caso>{
           {"espesor ilegible",
            {capa("Ladrillo", "doce", 0.5, 10)},
            "Burgos",
            "Cerramiento «Fachada norte», capa «Ladrillo», posición 1"},
           {"conductividad nula", {capa("Ladrillo", 0.2, 0.0, 10)}, "Burgos", "capa «Ladrillo», posición 2"},
           {"provincia sin capital", fachadaA, "Atlántida", "la provincia «Atlántida»"}}) {
    SCOPED_TRACE(c.nombre);
    camposDe(*proyecto).provincia = c.provincia;
    auto e = porCapas<FachadaExteriorConocida>(c.capas);
    // Set beforehand so the last check of the loop can tell a kept verdict from one cleared or
    // replaced before the exception.
    e->CTE2020_cumpleHS1_condensacionesIntersticiales = true;
    try {
      e->calculoCumple_CTE2020_HS1_condensacionesIntersticiales();
      ADD_FAILURE() << "no error";
    } catch (const comun::ErrorComplemento& error) {
      EXPECT_NE(std::string(error.what()).find(c.mensaje), std::string::npos) << error.what();
    }
    EXPECT_EQ(e->CTE2020_cumpleHS1_condensacionesIntersticiales, Valor(true));
  }
  // Without a project there is no place or programme to read, and the getter throws rather than
  // answering "faltanDatos".
  auto huerfano = FachadaExteriorConocida::crear({.nombre = Valor("Suelta")});
  EXPECT_THROW(huerfano->getCTE2020_HS1_condensacionesIntersticiales(), comun::ErrorComplemento);
}

}  // namespace
}  // namespace interfazTesk
