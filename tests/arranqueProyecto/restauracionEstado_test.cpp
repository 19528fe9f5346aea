// The restore of the add-on's saved state onto the add-on model (the JSON text given directly).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "arranqueProyecto/arranqueProyecto.h"
#include "complemento/entornoPruebas.h"
#include "complemento/traduccionTextos.h"
#include "formaRechazo.h"
#include "comun/ErrorComplemento.h"
#include "costeCPU.h"
#include "modeloComplemento/CriterioMejora.h"
#include "modeloComplemento/Proyecto.h"
#include "modeloComplemento/elementos.h"
#include "modeloComplemento/registrosVacios.h"
#include "librerias/interfazTesk_v23441/models/envolvente/PuenteTermico.h"

namespace complemento {
namespace {

using comun::Valor;
using Json = nlohmann::ordered_json;
using namespace externos;

// Runs once, while the test program's globals are initialised, and keeps the result so that SetUp
// can stop a test whose environment did not come up. The language chosen here is why the expected
// notices are in English although the labels and criterion names in the code are Spanish and pass
// through _C.
const bool preparado = pruebas::prepararEntorno("en");

// Stands in for the progress display and keeps the whole sequence of updates, so a test can check
// each step and not just the end. Clearing valores also takes GetValue back to 0, which gives the
// next restore a fresh display.
struct BarraAnotada : BarraProgreso {
  std::vector<int> valores;
  void Update(int valor) override { valores.push_back(valor); }
  int GetValue() const override { return valores.empty() ? 0 : valores.back(); }
};

// Gives each test an empty set of registries and a new project. Elements and criteria are found
// through those registries, so a test builds its elements first, then creates the criteria, and
// only then restores.
class Restauracion : public ::testing::Test {
protected:
  // Several tests also call this by hand, paired with TearDown, to start each table row on a new
  // project. Every call replaces proyecto, so pointers to elements built before it belong to the
  // former project.
  void SetUp() override {
    ASSERT_TRUE(preparado);
    externos::pruebas::vaciarRegistros();
    proyecto = modelosBase::nuevo<Proyecto>();
  }
  // Drops the fixture's handle on the project and then empties the registries. It can run twice in
  // a row, as happens when a loop ends with it and the framework calls it again after the test.
  void TearDown() override {
    proyecto.reset();
    externos::pruebas::vaciarRegistros();
  }

  // Builds an element of class T tied to the current project and named as the saved state will key
  // it. Callers may discard the returned pointer: the restore still finds the element, as the
  // tests that call fachada("F1") as a bare statement rely on.
  template <class T>
  std::shared_ptr<T> elemento(const std::string& nombre) {
    auto e = modelosBase::nuevo<T>();
    e->proyecto = proyecto;
    e->nombre = Valor(nombre);
    return e;
  }
  std::shared_ptr<Fachada> fachada(const std::string& nombre, bool esPatio = false) {
    auto f = elemento<Fachada>(nombre);
    f->esPatio = Valor(esPatio);
    return f;
  }
  // Names run from F1 to Fn, counted from 1, to match the keys the progress test writes into its
  // document.
  std::vector<std::shared_ptr<Fachada>> fachadas(int n) {
    std::vector<std::shared_ptr<Fachada>> r;
    for (int i = 1; i <= n; ++i) r.push_back(fachada("F" + std::to_string(i)));
    return r;
  }
  // A bridge whose host length is 10 m.
  std::shared_ptr<PuenteTermico> puente(const std::string& nombre) {
    auto p = modelosBase::nuevo<PuenteTermico>();
    p->proyecto = proyecto;
    p->nombre = Valor(nombre);
    // The length is set in three places: on the interface object, as the initial length and as the
    // length in use. The balcony test then checks that a restore shortens only the length in use
    // and leaves the initial one at 10.
    p->puenteTermicoInterfazTesk = interfazTesk::PuenteTermico::crear();
    p->puenteTermicoInterfazTesk->longitud = Valor(10.0);
    p->longitudInicial = p->longitud = Valor(10.0);
    return p;
  }
  // Looks the criterion up by its name in the running language, hence the _C around the Spanish
  // text. The criteria must have been created since the last SetUp, because that call empties the
  // registries.
  static std::shared_ptr<CriterioMejora> criterio(const std::string& parametro) {
    return CriterioMejora::objects().get<CriterioMejora>({{"parametro", Valor(_C(parametro))}});
  }
  // The names of the façades a criterion covers.
  static std::vector<std::string> listado(const std::string& parametro) {
    std::vector<std::string> r;
    // Each listed object is cast to Fachada and used at once, so this helper suits only criteria
    // whose list holds façades. The names come back in list order, which the expected vectors
    // depend on.
    for (const auto& v : criterio(parametro)->listado.elementos())
      r.push_back(std::dynamic_pointer_cast<Fachada>(v.objeto())->nombre.texto());
    return r;
  }

  // Serialises the document first, so the tests written with JSON literals still go through the
  // reading of the text. The fixture's bar is passed each time and its values accumulate over
  // calls until a test clears them.
  ResultadoRestauracion restaurar(const Json& doc) { return restaurarEstadoGuardado(*proyecto, doc.dump(), &barra); }
  // Looks for a fragment in any notice, for tests that do not fix the full list or its order.
  // Tests that must also rule out extra notices compare r.avisos as a whole instead.
  static bool algunAviso(const ResultadoRestauracion& r, const std::string& trozo) {
    for (const auto& a : r.avisos)
      if (a.find(trozo) != std::string::npos) return true;
    return false;
  }

  std::shared_ptr<Proyecto> proyecto;
  BarraAnotada barra;
};

// The advance is the integer quotient of 10 and twice the saved façades, counted from 1. It is
// added once for each façade in the project and once more, and a last update sets 99. With 1 saved
// and 2 in the project the advance is 10 / 2 = 5, giving 6, 11, 16 and then 99.
TEST_F(Restauracion, ElProgresoAvanzaDiezEntreElDobleDeLasFachadasGuardadas) {
  struct Caso {
    int guardadas, enProyecto;
    std::vector<int> valores;
  };
  // The third row shows the truncation: 6 saved façades give 10 / 12 = 0, so the bar is updated
  // seven times but stays at 1. The second gives 10 / 6 = 1, hence 2, 3, 4, 5.
  const Caso casos[] = {
      {1, 2, {6, 11, 16, 99}},
      {3, 3, {2, 3, 4, 5, 99}},
      {6, 6, {1, 1, 1, 1, 1, 1, 1, 99}},
      {1, 30, {}},  // filled below: held at 99 once past it
  };
  for (const auto& c : casos) {
    SetUp();
    fachadas(c.enProyecto);
    CriterioMejora::creacionCriteriosDeMejora(*proyecto);
    Json doc{{"fachadas", Json::object()}};
    for (int i = 1; i <= c.guardadas; ++i) doc["fachadas"]["F" + std::to_string(i)] = Json::object();
    barra.valores.clear();
    const auto r = restaurar(doc);
    EXPECT_TRUE(r.encontrado);
    EXPECT_TRUE(r.avisos.empty());
    // With an advance of 5, the update at index 18 is 1 + 19 × 5 = 96. The next would be 101 and
    // is held at 99, as are those after it. The 32 updates are 30 façades, the extra one and the
    // closing 99.
    if (c.enProyecto == 30) {
      ASSERT_EQ(barra.valores.size(), 32u);
      EXPECT_EQ(barra.valores[18], 96);
      EXPECT_EQ(barra.valores[19], 99);
      EXPECT_EQ(barra.valores[30], 99);
    } else {
      EXPECT_EQ(barra.valores, c.valores) << c.guardadas << " fachadas guardadas";
    }
    EXPECT_EQ(barra.valores.back(), 99);
    TearDown();
  }
}

// Follows one saved façade through the whole restore: its own fields change, the façade absent
// from the state keeps its defaults, and the criteria's lists are drawn up again from the restored
// data. F1 moves to the courtyard criterion because esPatio became true, even though
// sePuedeMejorar is false.
TEST_F(Restauracion, UnaFachadaGuardadaRecibeSusDatosYLosCriteriosSusListas) {
  auto f1 = fachada("F1");
  auto f2 = fachada("F2");
  CriterioMejora::creacionCriteriosDeMejora(*proyecto);
  EXPECT_EQ(listado("Rehabilitación fachadas"), (std::vector<std::string>{"F1", "F2"}));
  EXPECT_TRUE(listado("Aislamiento patios").empty());

  const auto r = restaurar({{"fachadas", {{"F1", {{"esPatio", true}, {"sePuedeMejorar", false},
                                                  {"sePuedeMejorarCamara", true}, {"espesor", 10}}}}}});
  EXPECT_TRUE(r.avisos.empty());
  EXPECT_EQ(f1->esPatio, Valor(true));
  EXPECT_EQ(f1->sePuedeMejorar, Valor(false));
  EXPECT_EQ(f1->sePuedeMejorarCamara, Valor(true));
  // The kind is checked apart from the value: a thickness saved as the whole number 10 must come
  // back as an integer and not as 10.0.
  EXPECT_TRUE(f1->espesor.esEntero());
  EXPECT_EQ(f1->espesor, Valor(10));
  EXPECT_EQ(f2->esPatio, Valor(false));
  EXPECT_EQ(f2->sePuedeMejorar, Valor(true));
  EXPECT_EQ(f2->espesor, Valor(0.0));
  EXPECT_EQ(barra.valores, (std::vector<int>{6, 11, 16, 99}));
  EXPECT_EQ(listado("Rehabilitación fachadas"), std::vector<std::string>{"F2"});
  EXPECT_EQ(listado("Aislamiento patios"), std::vector<std::string>{"F1"});
}

// A bare true or false in place of an element's object is accepted without a notice and without
// changing the element, not even its sePuedeMejorar. It still counts for the progress: one saved
// façade gives an advance of 5, applied for F1, for C1 and once more. Another scalar, such as 7,
// is reported instead, as a later test shows.
TEST_F(Restauracion, UnaFachadaGuardadaComoIndicadorNoCambiaPeroAvanza) {
  auto f1 = fachada("F1");
  auto c1 = elemento<Cubierta>("C1");
  CriterioMejora::creacionCriteriosDeMejora(*proyecto);
  const auto r = restaurar({{"fachadas", {{"F1", true}}}, {"cubiertas", {{"C1", false}}}});
  EXPECT_TRUE(r.avisos.empty());
  EXPECT_EQ(f1->sePuedeMejorar, Valor(true));
  EXPECT_EQ(c1->sePuedeMejorar, Valor(true));
  EXPECT_EQ(barra.valores, (std::vector<int>{6, 11, 16, 99}));
}

TEST_F(Restauracion, SinFachadasGuardadasLasListasDeLosCriteriosQuedanComoSeCrearon) {
  auto f1 = fachada("F1");
  CriterioMejora::creacionCriteriosDeMejora(*proyecto);
  // Changed after the criteria were created, so the lists are now out of step with the façade. If
  // the restore drew them up again, F1 would move to the courtyard list; the checks below require
  // that it does not when the state has no façades section.
  f1->esPatio = Valor(true);
  // Both project values stand at the top level here. The restore also accepts them inside a
  // "proyecto" section, which other tests use.
  const auto r = restaurar({{"numViviendas", 4}, {"seHanActualizadoCriterios", true}});
  EXPECT_EQ(listado("Rehabilitación fachadas"), std::vector<std::string>{"F1"});
  EXPECT_TRUE(listado("Aislamiento patios").empty());
  EXPECT_EQ(proyecto->numViviendas, Valor(4));
  EXPECT_EQ(proyecto->seHanActualizadoCriterios, Valor(true));
  EXPECT_EQ(barra.valores, (std::vector<int>{1, 99}));  // no count yet: the advance adds nothing
}

TEST_F(Restauracion, CadaSeccionDeElementosEscribeSoloLosDatosDeSuClase) {
  auto c1 = elemento<Cubierta>("C1");
  auto s1 = elemento<Forjado>("S1");
  auto h1 = elemento<Hueco>("H1");
  CriterioMejora::creacionCriteriosDeMejora(*proyecto);
  // The opening's values for a window criterion carry that criterion's nombreAtributo as a suffix.
  // It is read from the criterion and not written out, so the test does not depend on its actual
  // text.
  const std::string n = criterio("Doblado de ventanas")->nombreAtributo.texto();
  // Mixes accepted and refused values within the same elements to show that each value is judged
  // alone. For H1, 1.4 and the empty text are stored, while the text "2,1" leaves the frame value
  // at 0.0. A suffix that belongs to no criterion must not create an attribute.
  const auto r = restaurar({
      {"cubiertas", {{"C1", {{"espesor", 8.5}, {"esPatio", true}}}}},
      {"forjados", {{"S1", {{"sePuedeMejorar", "0"}, {"espesor", "mucho"}}}}},
      {"huecos",
       {{"H1", {{"uVidrio_" + n, 1.4}, {"gVidrio_" + n, ""}, {"uMarco_" + n, "2,1"}, {"uVidrio_99", 1.0},
                {"nombre", "H9"}, {"proyecto", nullptr}}}}},
  });
  // The flag saved as the text "0" is read as false, while the refused thickness beside it leaves
  // the default 0.0 in place.
  EXPECT_EQ(c1->espesor, Valor(8.5));
  EXPECT_EQ(s1->sePuedeMejorar, Valor(false));
  EXPECT_EQ(s1->espesor, Valor(0.0));
  EXPECT_EQ(h1->valor("uVidrio_" + n), Valor(1.4));
  EXPECT_EQ(h1->valor("gVidrio_" + n), Valor(""));
  EXPECT_EQ(h1->valor("uMarco_" + n), Valor(0.0));
  EXPECT_FALSE(h1->tieneAtributo("uVidrio_99"));
  // Members outside each class's list are never written.
  EXPECT_EQ(h1->nombre, Valor("H1"));
  EXPECT_EQ(h1->proyecto.get(), proyecto);
  // Each line names the element and the value as the windows do, in the window's language.
  EXPECT_EQ(r.avisos, (std::vector<std::string>{
                          "C1: «esPatio» is not a value the add-on saves",
                          "S1, Thickness (cm): must be a number or the empty text, not \"mucho\"",
                          "H1: «nombre» is not a value the add-on saves",
                          "H1: «proyecto» is not a value the add-on saves",
                          "H1, Frame U: must be a number or the empty text, not \"2,1\"",
                          "H1: «uVidrio_99» is not a value the add-on saves",
                      }));
}

// The advance is worked out again when a section brings its own count. One saved façade gives 10 /
// 2 = 5, so the first value is 6; three saved openings give 10 / 6 = 1, so the rest climb one at a
// time from 7 to 11. The notice list stays empty although the saved objects hold no data.
TEST_F(Restauracion, LosHuecosGuardadosFijanSuPropiaCuenta) {
  fachada("F1");
  for (const char* n : {"H1", "H2", "H3"}) elemento<Hueco>(n);
  CriterioMejora::creacionCriteriosDeMejora(*proyecto);
  const auto r = restaurar({{"fachadas", {{"F1", Json::object()}}},
                            {"huecos", {{"H1", Json::object()}, {"H2", Json::object()}, {"H3", Json::object()}}},
                            {"proyecto", {{"numViviendas", 2}}}});
  EXPECT_TRUE(r.avisos.empty());
  EXPECT_EQ(barra.valores, (std::vector<int>{6, 7, 8, 9, 10, 11, 99}));
  EXPECT_EQ(proyecto->numViviendas, Valor(2));
}

// With no saved façade there is nothing to divide by, so the advance must stay 0 instead of
// failing. The bar is still updated at 1 for each roof of the project, including C2, which has no
// saved state, and once more before 99. An empty section and an absent one give the same sequence.
TEST_F(Restauracion, UnaSeccionVaciaOAusenteNoMueveElProgresoYLaRestauracionAcaba) {
  elemento<Cubierta>("C1");
  elemento<Cubierta>("C2");
  CriterioMejora::creacionCriteriosDeMejora(*proyecto);
  restaurar({{"fachadas", Json::object()}, {"cubiertas", {{"C1", Json::object()}}}});
  EXPECT_EQ(barra.valores, (std::vector<int>{1, 1, 1, 99}));
  // The same project is restored a second time, so the recorded values are cleared to compare the
  // second sequence alone.
  barra.valores.clear();
  restaurar({{"cubiertas", {{"C1", Json::object()}}}});
  EXPECT_EQ(barra.valores, (std::vector<int>{1, 1, 1, 99}));
  // Without a progress display too.
  EXPECT_TRUE(restaurarEstadoGuardado(*proyecto, R"({"fachadas": {}, "huecos": {}})").avisos.empty());
}

// Goes through the forms in which a bridge's balcony state may be stored and checks the flag, the
// balcony length and the length left in use. A row refused for its flag or its length must leave
// the whole pair untouched: a valid flag beside a bad length is not applied either.
TEST_F(Restauracion, EstadosDeBalconDeLosPuentesTermicos) {
  struct Caso {
    const char* que;
    Json estado;
    bool esBalcon;
    Valor longitudBalcon;
    double enUso;  // the length in use afterwards (10 m bridges)
    bool aviso;
  };
  // When the flag is set, the length in use is the initial one less the balcony: 10 - 2.5 = 7.5,
  // and 10 - 10 = 0 is still accepted. With the flag off the length 4 is stored but nothing is
  // subtracted. An unknown member only adds a notice, so the last row still applies its balcony
  // and leaves 9.
  const Caso casos[] = {
      {"objeto completo", {{"esBalcon", true}, {"longitudBalcon", 2.5}}, true, Valor(2.5), 7.5, false},
      {"el puente entero", {{"esBalcon", true}, {"longitudBalcon", 10}}, true, Valor(10), 0.0, false},
      {"sin longitud", {{"esBalcon", true}}, true, Valor(), 10.0, false},
      {"forma antigua: el indicador solo", true, true, Valor(), 10.0, false},
      {"longitud nula", {{"esBalcon", true}, {"longitudBalcon", nullptr}}, true, Valor(), 10.0, false},
      {"desmarcado con longitud", {{"esBalcon", false}, {"longitudBalcon", 4}}, false, Valor(4), 10.0, false},
      {"longitud que no es un número", {{"esBalcon", true}, {"longitudBalcon", "2,5"}}, false, Valor(), 10.0, true},
      {"longitud negativa", {{"esBalcon", true}, {"longitudBalcon", -1}}, false, Valor(), 10.0, true},
      {"más larga que el puente", {{"esBalcon", true}, {"longitudBalcon", 10.5}}, false, Valor(), 10.0, true},
      {"indicador que no lo es", {{"esBalcon", "1"}, {"longitudBalcon", 1}}, false, Valor(), 10.0, true},
      {"ni indicador ni objeto", 3, false, Valor(), 10.0, true},
      {"un dato de más", {{"esBalcon", true}, {"longitudBalcon", 1}, {"color", "rojo"}}, true, Valor(1), 9.0, true},
  };
  for (const auto& c : casos) {
    SetUp();
    // Two bridges share the name PT1 on purpose: the saved state must reach both of them. PT2 has
    // no saved state and shows that the change does not spread to other names.
    auto a = puente("PT1");
    auto b = puente("PT1");
    auto otro = puente("PT2");
    const auto r = restaurar({{"puentesTermicos", {{"PT1", c.estado}}}});
    for (const auto& p : {a, b}) {
      EXPECT_EQ(p->esBalcon, Valor(c.esBalcon)) << c.que;
      EXPECT_EQ(p->longitudBalcon, c.longitudBalcon) << c.que;
      EXPECT_EQ(p->longitud, Valor(c.enUso)) << c.que;
      EXPECT_EQ(p->longitudInicial, Valor(10.0)) << c.que;
    }
    EXPECT_EQ(otro->esBalcon, Valor(false)) << c.que;
    EXPECT_EQ(!r.avisos.empty(), c.aviso) << c.que;
    // The bar is not cleared between rows, so only the last value is looked at: the restore runs
    // to its end even when the row's state is refused.
    EXPECT_EQ(barra.valores.back(), 99);
    TearDown();
  }
}

// These flags take JSON booleans and the texts "0" and "1". Another text is skipped with a notice
// that names the opening and the flag by its label, and the other two flags of the same opening
// are still written.
TEST_F(Restauracion, ExcepcionesDeContornoDeLosHuecos) {
  auto h = elemento<Hueco>("V1");
  const auto r = restaurar({{"huecos",
                             {{"V1", {{"excepcionJamba", true}, {"excepcionDintel", "sí"}, {"excepcionAlfeizar", "1"}}}}}});
  EXPECT_EQ(h->excepcionJamba, Valor(true));
  EXPECT_EQ(h->excepcionDintel, Valor(false)) << "no boolean: skipped";
  EXPECT_EQ(h->excepcionAlfeizar, Valor(true));
  EXPECT_EQ(r.avisos, std::vector<std::string>{"V1, Head: must be true or false, not \"sí\""});
}

// Covers the criteria section in three parts: one restore with mixed data, then the forms a flag
// may take, then the forms of the numeric values. The list of covered elements is never read from
// the state: the empty array given for it is reported and F1 stays listed.
TEST_F(Restauracion, LosCriteriosRecibenSusDatosYNuncaSuListado) {
  fachada("F1");
  CriterioMejora::creacionCriteriosDeMejora(*proyecto);
  const auto rehabilitacion = criterio("Rehabilitación fachadas");
  const auto patios = criterio("Aislamiento patios");
  const auto r = restaurar({{"criterios",
                             {{_C("Rehabilitación fachadas"), {{"sePuedeMejorar", "0"}, {"espesorAislamiento", 0.12},
                                                               {"listado", Json::array()}, {"sinEsteDato", 1}}},
                              {_C("Aislamiento patios"), {{"sePuedeMejorar", "1"}, {"espesorAislamiento", "mucho"}}},
                              {"Criterio que no existe", {{"sePuedeMejorar", "1"}}}}}});
  EXPECT_EQ(rehabilitacion->sePuedeMejorar, Valor(false));
  EXPECT_EQ(rehabilitacion->espesorAislamiento, Valor(0.12));
  EXPECT_EQ(listado("Rehabilitación fachadas"), std::vector<std::string>{"F1"});
  // The flag is applied although the thickness beside it was refused; the thickness keeps the 0.04
  // the criterion was created with.
  EXPECT_EQ(patios->sePuedeMejorar, Valor(true));
  EXPECT_EQ(patios->espesorAislamiento, Valor(0.04));
  EXPECT_TRUE(algunAviso(r, "Façade renovation: «listado» is not a value the add-on saves"));
  EXPECT_TRUE(algunAviso(r, "Façade renovation: «sinEsteDato» is not a value the add-on saves"));
  EXPECT_TRUE(algunAviso(r, "Courtyard insulation, Insulation thickness (m): must be a number, not \"mucho\""));
  EXPECT_TRUE(algunAviso(r, "Criterion «Criterio que no existe»: not in the project"));
  // No façades were saved, so the advance is 0 and the bar stays at 1. It is updated once for each
  // of the three saved criteria, counting the one the project lacks, and once more before 99.
  EXPECT_EQ(barra.valores, (std::vector<int>{1, 1, 1, 1, 99}));

  // A flag stored as JSON true or false is taken as it is; any other form is refused.
  struct Caso {
    Json guardado;
    bool aplicar;
    bool aviso;
  };
  const Caso casos[] = {{true, true, false}, {false, false, false}, {"1", true, false},
                        {"0", false, false}, {1, false, true}, {"sí", false, true}};
  for (const auto& c : casos) {
    // Starts each row from false, so a true afterwards can only come from the saved value. For the
    // rows that end in false, the presence or absence of a notice is what tells a refusal from an
    // accepted false.
    rehabilitacion->sePuedeMejorar = Valor(false);
    const auto r2 = restaurar({{"criterios", {{_C("Rehabilitación fachadas"), {{"sePuedeMejorar", c.guardado}}}}}});
    EXPECT_EQ(rehabilitacion->sePuedeMejorar, Valor(c.aplicar)) << c.guardado.dump();
    EXPECT_EQ(!r2.avisos.empty(), c.aviso) << c.guardado.dump();
  }

  // The priority and the forced values: a number, or null where the criterion may lack one.
  struct CasoValor {
    const char* miembro;
    Json guardado;
    Valor esperado;
    bool aviso;
  };
  // The order of the rows matters for rendNominalACS: the loop does not reset it, so the refused
  // 3.2 is expected to leave the 320 written by the row before it. Null is refused for the
  // priority but accepted for superficieCubiertas, where it stands for no value.
  const CasoValor valores[] = {{"prioridad", 4, Valor(4), false},
                               {"prioridad", 4.0, Valor(4.0), false},
                               {"prioridad", 2.5, Valor(1), true},  // a priority is a whole number
                               {"prioridad", nullptr, Valor(1), true},
                               {"prioridad", "4", Valor(1), true},
                               {"rendNominalACS", 320, Valor(320), false},
                               {"rendNominalACS", 3.2, Valor(320), true},  // a coefficient, not a percentage: kept as it was
                               {"porcACS", 60, Valor(60), false},
                               {"superficieCubiertas", nullptr, Valor(), false}};
  for (const auto& c : valores) {
    // Known starting values for the two fields whose rows depend on them: a refused priority must
    // still read 1, and the null must replace the 12.0 with no value.
    rehabilitacion->prioridad = Valor(1);
    rehabilitacion->superficieCubiertas = Valor(12.0);
    const auto r2 = restaurar({{"criterios", {{_C("Rehabilitación fachadas"), {{c.miembro, c.guardado}}}}}});
    EXPECT_EQ(rehabilitacion->valor(c.miembro), c.esperado) << c.miembro << " " << c.guardado.dump();
    EXPECT_EQ(!r2.avisos.empty(), c.aviso) << c.miembro << " " << c.guardado.dump();
  }
}

// A state keys each criterion by its name as the program is written; states saved before that key
// it by its name in the language of the day. Each is restored whatever the language now (this
// program runs in English; the simulator's start-up test restores an English state in Spanish).
TEST_F(Restauracion, LosCriteriosSeRestauranGuardadosEnCualquierIdiomaYEnCualquierForma) {
  fachada("F1");
  CriterioMejora::creacionCriteriosDeMejora(*proyecto);
  const auto criterios = proyecto->criteriosMejora();
  // The figures below are built from this count: priorities run from 11 down to 1 and thicknesses
  // from 0.01 to 0.11, so each criterion ends up with a combination no other has. A state restored
  // onto the wrong criterion would therefore show.
  ASSERT_EQ(criterios.size(), 11u);
  // Every criterion changed: switched over, priority reversed, a thickness of its own.
  for (std::size_t i = 0; i < criterios.size(); ++i) {
    criterios[i]->sePuedeMejorar = Valor(!criterios[i]->sePuedeMejorar.verdad());
    criterios[i]->prioridad = Valor(static_cast<std::int64_t>(criterios.size() - i));
    criterios[i]->espesorAislamiento = Valor(0.01 * static_cast<double>(i + 1));
  }
  // The three values are kept as text because the project and its criteria are replaced before
  // each restore; the later comparison goes criterion by criterion, in the order criteriosMejora
  // returns them.
  std::vector<std::string> esperado;
  for (const auto& c : criterios)
    esperado.push_back(c->sePuedeMejorar.str() + " " + c->prioridad.str() + " " + c->espesorAislamiento.str());
  // Taken once, from the changed project, before deNuevo discards it. Each case below starts from
  // a copy of this state.
  const Json escrito = proyecto->estadoGuardado();
  // Puts a project with default criteria in place before each case, so that values left by the
  // previous restore cannot make the next one pass.
  const auto deNuevo = [&] {
    TearDown();
    SetUp();
    fachada("F1");
    CriterioMejora::creacionCriteriosDeMejora(*proyecto);
  };

  // The names an English session wrote before the catalogue's wording of these criteria changed.
  const std::map<std::string, std::string> inglesAnterior = {{"Aislamiento forjado inferior", "Lower floor insulation"},
                                                             {"Doblado de ventanas", "Window doubling"},
                                                             {"Climatización bombas de calor", "Heat-pump air conditioning"},
                                                             {"Aerotermia", "Aerothermal"},
                                                             {"Fotovoltaica", "Photovoltaic"}};
  struct Caso {
    const char* idioma;  // the language of the names the state keys its criteria by
    bool escritor;       // the state as the writer writes it now, else with names of that language
    bool anterior;       // with the earlier English wording where it differed
  };
  for (const Caso c : {Caso{"es", true, false}, Caso{"es", false, false}, Caso{"en", false, false},
                       Caso{"en", false, true}}) {
    SCOPED_TRACE(std::string(c.idioma) + (c.escritor ? ", escrito ahora" : ", forma anterior") +
                 (c.anterior ? ", nombres anteriores" : ""));
    Json doc = escrito;
    // Rebuilds the criteria section with the keys an earlier state would have: the name in the
    // case's language, or the earlier English wording where the table has one. The saved data
    // under each key is left as it was, so only the recognition of the names is put to the test.
    if (!c.escritor) {
      const Traduccion t = abrirTraduccion(pruebas::directorioTesk, "Plugins", c.idioma);
      Json porNombre = Json::object();
      for (const auto& [clave, estado] : escrito["criterios"].items()) {
        const auto antes = inglesAnterior.find(clave);
        porNombre[c.anterior && antes != inglesAnterior.end() ? antes->second : t.t.traducir(clave)] = estado;
      }
      doc["criterios"] = porNombre;
      // The earlier form is imitated without this section too, so the restore must give the same
      // criteria and no notice when it is absent.
      doc.erase("conjuntosGenerados");
    }
    deNuevo();
    const auto r = restaurar(doc);
    // No notice may appear: a name that was not recognised would be reported as not in the
    // project, even if the values happened to match.
    EXPECT_EQ(r.avisos, std::vector<std::string>{});
    std::vector<std::string> restaurado;
    for (const auto& k : proyecto->criteriosMejora())
      restaurado.push_back(k->sePuedeMejorar.str() + " " + k->prioridad.str() + " " + k->espesorAislamiento.str());
    EXPECT_EQ(restaurado, esperado);
  }
  // The writer's key is the name as written, the same whatever the language.
  for (const auto& k : {"Rehabilitación fachadas", "Fotovoltaica", "Bomba de calor sólo para ACS"})
    EXPECT_TRUE(escrito["criterios"].contains(k)) << k;
}

TEST_F(Restauracion, LoQueNoEsDeEsteComplementoSeSaltaConUnAviso) {
  auto f1 = fachada("F1");
  // Kept so the end of the test can show that the path in the state, which is not a saved value,
  // did not replace the project's own.
  const auto ruta = proyecto->rutaArchivosEscenarios;
  // Each entry is wrong in a different way: an unknown key, a scalar for an element, an absent
  // element, a list or a text for a section, a bad value inside a good section. None of them stops
  // the restore. The notices follow the restore's own order of sections and not the document's:
  // "proyecto" is reported before "puentesTermicos", although it is written after it here.
  const auto r = restaurar({{"otraClave", 1},
                            {"fachadas", {{"F1", 7}, {"F9", {{"sePuedeMejorar", false}}}}},
                            {"forjados", {1, 2}},
                            {"puentesTermicos", "PT1"},
                            {"proyecto", {{"rutaArchivosEscenarios", "/etc"}, {"numViviendas", "dos"},
                                          {"seHanActualizadoCriterios", nullptr}}},
                            {"numViviendas", 18446744073709551615ULL},
                            {"criterios", {{"x", 5}}}});
  // One line each, in the window's language, naming the element or the value as the windows do.
  EXPECT_EQ(r.avisos, (std::vector<std::string>{
                          "«otraClave» is no data of this add-on",
                          "Façade «F1»: its saved state is not a JSON object: 7",
                          "Façade «F9»: not in the project",
                          "The section «forjados» is not a JSON object",
                          "Number of dwellings: must be a number, not \"dos\"",
                          "Project: «rutaArchivosEscenarios» is not a value the add-on saves",
                          "Criteria updated: must be true or false, not null",
                          "The section «puentesTermicos» is not a JSON object",
                          "Number of dwellings: must be less than or equal to 10,000",
                          "Criterion «x»: its saved state is not a JSON object: 5",
                      }));
  EXPECT_EQ(proyecto->rutaArchivosEscenarios, ruta);
  // Both saved forms of the number of dwellings were refused, the text inside the section and the
  // number at the top level, so the initial 1 remains.
  EXPECT_EQ(proyecto->numViviendas, Valor(1));
  EXPECT_EQ(proyecto->seHanActualizadoCriterios, Valor(false));
  EXPECT_EQ(barra.valores.back(), 99);
}

// A value past its field's physical range is refused with one line naming the object and the value as
// the windows do (the same words as a typed cell, tests/paneles/rangosCampos_test.cpp), and the rest
// of the state is kept. A window value is held to the range of the improvement measure's field it
// becomes; 0 there is the criterion's own.
TEST_F(Restauracion, UnValorFueraDelRangoDeSuCampoSeRechazaYElRestoSeGuarda) {
  const std::string bombas = _C("Climatización bombas de calor"), fachadas = _C("Rehabilitación fachadas");
  // Builds the expected notice from the same label the windows show. Some labels are split over
  // two lines, as "Espesor\n(cm)" is, and a notice is a single line, so the break becomes a space.
  // An empty name, used for project values, leaves out the prefix.
  const auto linea = [](const std::string& quien, const char* etiqueta, const std::string& motivo) {
    std::string e = _C(etiqueta);
    std::replace(e.begin(), e.end(), '\n', ' ');
    return (quien.empty() ? "" : quien + ", ") + e + ": " + motivo;
  };
  const std::string menorQue = "must be less than or equal to ", mayorQue = "must be greater than or equal to ";
  const std::string diminuto = "is too small to be a measurement";
  const std::string conVidrio = " (in an opening with glass; the best glazing made, vacuum triple glazing, has about 0.3)";
  // Takes the criterion's name as given, so the rows can key it either by its Spanish text or by
  // its translated name. The expected notice shows the translated name in both cases.
  const auto criterioCon = [](const std::string& c, const char* campo, Json v) {
    return Json{{"criterios", {{c, {{campo, std::move(v)}}}}}};
  };
  // Holds only the front part of the value's name. The suffix depends on the criteria, which do
  // not exist until the loop creates them, so it is added there.
  const auto huecoCon = [](const char* patron, Json v) { return Json{{"huecos", {{"H1", {{patron, std::move(v)}}}}}}; };
  // Most rows sit just past a bound, the others far beyond it or exactly on it. Thickness is held
  // to the same micrometre in two units: 0.0001 cm for an element and 0.000001 m for a criterion.
  // The value 5e-324, the smallest positive double, gets a message of its own. The priorities
  // 1e19, 2^64 and 2^63 do not fit a signed 64-bit integer and must still be refused by range.
  const struct {
    const char* que;
    Json doc;
    std::string aviso;  // empty: kept
  } casos[] = {
      {"viviendas negativas", {{"numViviendas", -3}}, linea("", "Número de viviendas", mayorQue + "1")},
      {"ninguna vivienda", {{"numViviendas", 0}}, linea("", "Número de viviendas", mayorQue + "1")},
      {"mil millones de viviendas", {{"proyecto", {{"numViviendas", 1e9}}}}, linea("", "Número de viviendas", menorQue + "10,000")},
      {"un millón de cm", {{"fachadas", {{"F1", {{"espesor", 1e6}}}}}}, linea("F1", "Espesor\n(cm)", menorQue + "100")},
      {"espesor negativo", {{"cubiertas", {{"C1", {{"espesor", -4}}}}}}, linea("C1", "Espesor\n(cm)", mayorQue + "0.0001")},
      {"espesor subnormal", {{"fachadas", {{"F1", {{"espesor", 5e-324}}}}}}, linea("F1", "Espesor\n(cm)", diminuto)},
      {"medio micrómetro", {{"fachadas", {{"F1", {{"espesor", 5e-5}}}}}}, linea("F1", "Espesor\n(cm)", mayorQue + "0.0001")},
      {"el del criterio", {{"fachadas", {{"F1", {{"espesor", 0}}}}}}, ""},
      {"criterio subnormal", criterioCon(fachadas, "espesorAislamiento", 5e-324),
       linea(fachadas, "Espesor aislamiento (m)", diminuto)},
      {"criterio de un kilómetro", criterioCon(fachadas, "espesorAislamiento", 1000),
       linea(fachadas, "Espesor aislamiento (m)", menorQue + "1")},
      {"criterio de un nanómetro", criterioCon("Rehabilitación fachadas", "espesorAislamiento", 1e-9),
       linea(fachadas, "Espesor aislamiento (m)", mayorQue + "0.000001")},
      {"rendimiento de 1e308", criterioCon("Climatización bombas de calor", "rendNominalCal", 1e308),
       linea(bombas, "Rendimiento Nominal Cal", menorQue + "1,500")},
      {"prioridad 1e300", criterioCon(bombas, "prioridad", 1e300), linea(bombas, "Prioridad", menorQue + "1,000")},
      {"prioridad 1e19", criterioCon(bombas, "prioridad", 1e19), linea(bombas, "Prioridad", menorQue + "1,000")},
      {"prioridad 2^64", criterioCon(bombas, "prioridad", 18446744073709551616.0), linea(bombas, "Prioridad", menorQue + "1,000")},
      {"prioridad 2^63", criterioCon(bombas, "prioridad", std::uint64_t{9223372036854775808ULL}),
       linea(bombas, "Prioridad", menorQue + "1,000")},
      // The glass a window measure puts in: the bounds of an opening with glass, each taken, one step
      // past refused with its reason.
      {"U de vidrio 11", huecoCon("uVidrio_", 11), linea("H1", "U vidrio", menorQue + "10")},
      {"U de vidrio 10", huecoCon("uVidrio_", 10), ""},
      {"U de vidrio sobre 10", huecoCon("uVidrio_", std::nextafter(10.0, 11.0)), linea("H1", "U vidrio", menorQue + "10")},
      {"U de vidrio 0,1", huecoCon("uVidrio_", 0.1), ""},
      {"U de vidrio bajo 0,1", huecoCon("uVidrio_", std::nextafter(0.1, 0.0)), linea("H1", "U vidrio", mayorQue + "0.1" + conVidrio)},
      {"U de vidrio negativa", huecoCon("uVidrio_", -1.0), linea("H1", "U vidrio", mayorQue + "0.1" + conVidrio)},
      {"U de vidrio del criterio", huecoCon("uVidrio_", 0.0), ""},
      {"factor solar 5", huecoCon("gVidrio_", 5.0), linea("H1", "G vidrio", menorQue + "1")},
      {"factor solar 0.5", huecoCon("gVidrio_", 0.5), ""},
      {"U de marco negativa", huecoCon("uMarco_", -0.1), linea("H1", "U marco", mayorQue + "0.1")},
      {"permeabilidad 1e300", huecoCon("permeabilidad_", 1e300), linea("H1", "Permeabilidad", menorQue + "1,000")},
      {"permeabilidad nula", huecoCon("permeabilidad_", 0), ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    TearDown();
    SetUp();
    auto f1 = fachada("F1");
    auto c1 = elemento<Cubierta>("C1");
    auto h1 = elemento<Hueco>("H1");
    CriterioMejora::creacionCriteriosDeMejora(*proyecto);
    // A snapshot of the values the rows aim at, for all the criteria and for the opening's values
    // of the first window criterion. Comparing it before and after shows that a refused value
    // changed neither its own field nor another of these.
    const auto estado = [&] {
      std::vector<std::string> r{proyecto->numViviendas.repr(), f1->espesor.repr(), c1->espesor.repr()};
      for (const auto& k : proyecto->criteriosMejora())
        r.push_back(k->espesorAislamiento.repr() + k->rendNominalCal.repr() + k->prioridad.repr());
      for (const auto& n : Hueco::nombresValoresCriterio(criterio("Doblado de ventanas")->nombreAtributo.texto()))
        r.push_back(h1->valor(n).repr());
      return r;
    };
    const auto antes = estado();
    Json doc = c.doc;
    if (doc.contains("huecos")) {  // the value of the first window criterion
      auto& valores = doc["huecos"]["H1"];
      // Copied before the object is replaced, since the key belongs to the object about to be
      // overwritten. The replacement holds the same value under the full name, with the
      // criterion's suffix.
      const std::string patron = valores.begin().key();
      valores = {{patron + criterio("Doblado de ventanas")->nombreAtributo.texto(), valores.begin().value()}};
    }
    // Shows in each row that one refused value does not stop the valid ones beside it from being
    // written.
    doc["seHanActualizadoCriterios"] = true;  // a valid neighbour, kept
    const auto r = restaurar(doc);
    EXPECT_EQ(proyecto->seHanActualizadoCriterios, Valor(true));
    // An accepted value only has to produce no notice here; a refused one must produce exactly the
    // expected line and leave the snapshot as it was.
    if (c.aviso.empty()) {
      EXPECT_EQ(r.avisos, std::vector<std::string>{});
    } else {
      EXPECT_EQ(r.avisos, std::vector<std::string>{c.aviso});
      EXPECT_EQ(estado(), antes) << "nothing refused is written";
    }
  }
}

// A stored value of the wrong kind — a list, an object, a text that is no flag — is said in the
// restore's list like any other refused value, for every restored field, and nothing is written; only a
// JSON null stands for none.
TEST_F(Restauracion, UnValorDeOtroTipoSeDiceComoCualquierOtro) {
  const std::string bombas = _C("Climatización bombas de calor");
  const auto etiqueta = [](const char* e) {
    std::string r = _C(e);
    std::replace(r.begin(), r.end(), '\n', ' ');
    return r;
  };
  // Each row supplies a function that wraps a value in the document for one field, so the same
  // wrong values can be tried on all of them. The wording differs by field: thickness and the
  // opening's values also admit the empty text, so their message mentions it.
  const struct {
    const char* que;
    std::function<Json(Json)> doc;
    std::string quien, etiqueta, motivo;
  } campos[] = {
      {"espesor", [](Json v) { return Json{{"fachadas", {{"F1", {{"espesor", std::move(v)}}}}}}; }, "F1",
       etiqueta("Espesor\n(cm)"), "must be a number or the empty text, not "},
      {"rendimiento", [&](Json v) { return Json{{"criterios", {{bombas, {{"rendNominalCal", std::move(v)}}}}}}; }, bombas,
       etiqueta("Rendimiento Nominal Cal"), "must be a number, not "},
      {"prioridad", [&](Json v) { return Json{{"criterios", {{bombas, {{"prioridad", std::move(v)}}}}}}; }, bombas,
       etiqueta("Prioridad"), "must be a number, not "},
      {"viviendas", [](Json v) { return Json{{"numViviendas", std::move(v)}}; }, "", etiqueta("Número de viviendas"),
       "must be a number, not "},
      {"valor de un hueco", [](Json v) { return Json{{"huecos", {{"H1", {{"uVidrio_", std::move(v)}}}}}}; }, "H1",
       etiqueta("U vidrio"), "must be a number or the empty text, not "},
  };
  // Crosses each field with an empty list, an empty object, an object with a member and a list of
  // numbers. The empty ones matter because they must not be taken for no value, which only null
  // stands for.
  for (const auto& c : campos)
    for (const Json& valor : {Json::array(), Json::object(), Json{{"x", 1}}, Json{1, 2}}) {
      SCOPED_TRACE(std::string(c.que) + " " + valor.dump());
      TearDown();
      SetUp();
      auto f1 = fachada("F1");
      auto h1 = elemento<Hueco>("H1");
      CriterioMejora::creacionCriteriosDeMejora(*proyecto);
      // The glazing U of the first window criterion.
      const std::string uVidrio = "uVidrio_" + criterio("Doblado de ventanas")->nombreAtributo.texto();
      Json doc = c.doc(valor);
      // Replaces the row's incomplete key with the full name of the value for the first window
      // criterion; left as it was, the notice would be about an unknown name and not about the
      // value's kind.
      if (doc.contains("huecos")) doc["huecos"]["H1"] = {{uVidrio, valor}};
      const auto estado = [&] {
        const auto k = criterio("Climatización bombas de calor");
        return std::vector<std::string>{f1->espesor.repr(), k->rendNominalCal.repr(), k->prioridad.repr(),
                                        proyecto->numViviendas.repr(), h1->valor(uVidrio).repr()};
      };
      const auto antes = estado();
      const auto r = restaurar(doc);
      // The refused value is quoted at the end of the notice as its JSON text, so the expected
      // line ends with the same dump the document was built from.
      EXPECT_EQ(r.avisos, std::vector<std::string>{(c.quien.empty() ? "" : c.quien + ", ") + c.etiqueta + ": " + c.motivo +
                                                   valor.dump()});
      EXPECT_EQ(estado(), antes) << "nothing refused is written";
      for (const auto& a : r.avisos) EXPECT_EQ(::pruebas::codigoEnMensaje(a), "") << a;
    }
  // A text that is no flag, for a flag.
  const auto r = restaurar({{"seHanActualizadoCriterios", "sí"}});
  EXPECT_EQ(r.avisos, std::vector<std::string>{_C("Criterios actualizados") + ": must be true or false, not \"sí\""});
}

// A text that cannot be read as a whole is set aside, never a stop: nothing of it is restored, the
// progress is left alone, and why is said in the window's language with the place of the fault (the
// column after the last character for a text cut short), never in the parser's words. The nesting
// limit holds at its boundary.
TEST_F(Restauracion, UnTextoQueNoSeLeeSeApartaEnteroYDiceElMotivo) {
  auto f1 = fachada("F1");
  struct Caso {
    std::string texto;
    const char* motivo;  // nullptr: read
  };
  // Builds a text nested exactly n levels deep: the outer object is one and the n - 1 lists inside
  // it are the others. The façade data after them shows whether the text was applied, so 64 is
  // read and 65 is set aside whole.
  const auto anidado = [](std::size_t n) {
    return "{\"x\": " + std::string(n - 1, '[') + std::string(n - 1, ']') + ", \"fachadas\": {\"F1\": {\"sePuedeMejorar\": false}}}";
  };
  // The texts are given raw because several are not JSON and could not come from a document. The
  // second has 46 characters and lacks its last brace, so the fault is at column 47; in the third
  // the stray word starts at column 49. The accepted text comes last because it changes F1, which
  // the rows before it expect untouched.
  const Caso casos[] = {
      {"", "is no valid JSON (line 1, column 1)"},
      {"{\"fachadas\": {\"F1\": {\"sePuedeMejorar\": false}}", "is no valid JSON (line 1, column 47)"},
      {"{\"fachadas\": {\"F1\": {\"sePuedeMejorar\": false}}} basura", "is no valid JSON (line 1, column 49)"},
      {"{\"fachadas\":\n {\"F1\": NaN}}", "is no valid JSON (line 2, column 9)"},
      {"{\"numViviendas\": 1e400}", "holds a number too large for a floating-point number"},
      {"[1, 2]", "must be a JSON object, not a list"},
      {"\"texto\"", "must be a JSON object, not a text"},
      {"null", "must be a JSON object, not a null value"},
      {std::string(200, '[') + std::string(200, ']'), "nests more than 64 levels"},
      {anidado(65), "nests more than 64 levels"},
      {"{\"fachadas\": {\"F1\": \"\xff\"}}", "is no valid JSON (line 1, column 22)"},
      {anidado(64), nullptr},  // last: it restores
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto.substr(0, 80));
    barra.valores.clear();
    // Calls the restore directly, without the fixture's helper, which would need a document that
    // already parsed.
    const ResultadoRestauracion r = restaurarEstadoGuardado(*proyecto, c.texto, &barra);
    // The state counts as found even when its text is set aside; apartado tells the two outcomes
    // apart and holds the reason.
    EXPECT_TRUE(r.encontrado);
    if (!c.motivo) {
      EXPECT_FALSE(r.apartado);
      EXPECT_EQ(f1->sePuedeMejorar, Valor(false));
      continue;
    }
    ASSERT_TRUE(r.apartado);
    EXPECT_EQ(*r.apartado, c.motivo);
    // A text set aside gives its reason in apartado alone: the list of notices stays empty and the
    // bar is never updated, not even with the closing 99.
    EXPECT_TRUE(r.avisos.empty());
    EXPECT_TRUE(barra.valores.empty());
    EXPECT_EQ(f1->sePuedeMejorar, Valor(true));
  }
}

// Many keys restore in time proportional to their number: elements of the project, names it lacks
// and criteria it lacks, 4 000 of each against 500 (a walk of the keys per key multiplies the cost by
// 64, not 8).
TEST_F(Restauracion, MuchasClavesSeRestauranEnCosteLineal) {
  Json doc;
  ResultadoRestauracion r;
  // The first function rebuilds the project and the document, and the second holds nothing but the
  // restore, so the work of preparing n façades and 3n keys stays apart from the work being
  // compared.
  const auto coste = [&](int n) {
    return ::pruebas::costeMinimo(
        [&] {
          TearDown();
          SetUp();
          for (int i = 0; i < n; ++i) fachada("F" + std::to_string(i));
          CriterioMejora::creacionCriteriosDeMejora(*proyecto);
          doc = {{"fachadas", Json::object()}, {"cubiertas", Json::object()}, {"criterios", Json::object()}};
          for (int i = 0; i < n; ++i) {
            const std::string nombre = "F" + std::to_string(i);
            doc["fachadas"][nombre] = {{"sePuedeMejorar", false}};
            // The roofs reuse the façades' names. They must still be reported as absent, since a
            // name is looked up among the elements of its own section's class.
            doc["cubiertas"][nombre] = {{"sePuedeMejorar", false}};
            doc["criterios"][nombre] = {{"prioridad", 2}};
          }
        },
        [&] { r = restaurar(doc); }, ::pruebas::segundosCPU, 3);
  };
  constexpr int pocas = 500, muchas = 4000;
  const double base = coste(pocas);
  // The larger size is eight times the smaller, so the cost may grow by about that factor, with
  // the margin limiteLineal allows. The ratio is used, and not a time, so the check does not
  // depend on the speed of the machine.
  EXPECT_LT(coste(muchas) / base, ::pruebas::limiteLineal(muchas / pocas));
  // The result is that of the last restore, the one with 4000 of each: 4000 roofs and 4000
  // criteria give 8000 notices. The next check confirms that the 4000 façades were really written,
  // so the cost measured is that of a complete restore.
  EXPECT_EQ(r.avisos.size(), 2u * muchas);  // the roofs and the criteria the project lacks
  EXPECT_EQ(Fachada::objects().filter<Fachada>({{"sePuedeMejorar", Valor(false)}}).size(), std::size_t{muchas});
}

}  // namespace
}  // namespace complemento
