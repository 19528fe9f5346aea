// Fields, defaults, descriptors, validation and duplication of the model base.

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "ClasesDePrueba.h"
#include "modelosBase/comprobacionCampos.h"
#include "modelosBase/encoded_dict.h"

namespace pruebas {
namespace {

using modelosBase::nuevo;

// Several tests expect exact registry counts, such as 2 from Fachada::objects().count(), so
// objects left over from an earlier test would break them; the registries are emptied after each
// test for that reason.
class ModelTest : public ::testing::Test {
protected:
  void TearDown() override { vaciarRegistros(); }
};

// Keeps the order that campos() gives, so comparing the result checks the position of each field
// as well as its presence.
std::vector<std::string> nombres(const Clase& c) {
  std::vector<std::string> r;
  for (const auto* d : c.campos()) r.push_back(d->nombre);
  return r;
}

TEST_F(ModelTest, FieldsComeInheritedFirstAndTheLookupOrderDecidesARedeclaredField) {
  EXPECT_EQ(nombres(Proyecto::clase()),
            (std::vector<std::string>{"nombre", "superficie", "numPlantas", "zona", "perfil", "etiquetas", "notas"}));
  EXPECT_EQ(nombres(Fachada::clase()), (std::vector<std::string>{"proyecto", "nombre", "U", "orientacion"}));
  EXPECT_EQ(nombres(FachadaPatio::clase()),
            (std::vector<std::string>{"proyecto", "nombre", "U", "orientacion", "esPatio", "anchoPatio"}));
  // U stands once in the Fachada list above, yet the two classes hold different definitions of it:
  // looked up from Fachada it has an exclusive minimum, looked up from Elemento it has none.
  EXPECT_TRUE(Fachada::clase().buscarCampo("U")->definicion.minimoExclusivo.has_value());
  EXPECT_FALSE(Elemento::clase().buscarCampo("U")->definicion.minimoExclusivo.has_value());

  // The lookup runs from the class itself towards Model, the reverse of the field lists, which put
  // the inherited fields first. Elemento comes once, after both Patio and Fachada.
  std::vector<std::string> orden;
  for (const auto* k : FachadaPatio::clase().linearizacion()) orden.push_back(k->nombre());
  EXPECT_EQ(orden, (std::vector<std::string>{"FachadaPatio", "Patio", "Fachada", "Elemento", "Model"}));
}

TEST_F(ModelTest, NewObjectsHoldTheirDefaultsAndNoValueElsewhere) {
  auto p = nuevo<Proyecto>();
  EXPECT_TRUE(p->nombre.esNada());
  EXPECT_EQ(p->numPlantas, Valor(1.0));
  EXPECT_EQ(p->zona, Valor("B"));
  // A container default is each object's own.
  p->etiquetas.elementosLista().push_back(Valor("x"));
  // If the default list were shared between objects, the "x" added above would make this 1.
  EXPECT_EQ(nuevo<Proyecto>()->etiquetas.tamano(), 0u);

  auto f = nuevo<FachadaPatio>();
  EXPECT_EQ(f->esPatio, Valor(true));
  EXPECT_EQ(f->valor("orientacion"), Valor("Norte"));
  // The two objects are of different classes, so ids must differ across classes and not just
  // within one.
  EXPECT_NE(p->id(), f->id());
}

TEST_F(ModelTest, FieldsAndAttributesByName) {
  // Writing by name and reading through the member, as with espesor, shows that both reach the
  // same value.
  auto c = nuevo<Capa>();
  c->asignar("espesor", 0.2);
  c->asignar("material1", "ladrillo");
  EXPECT_EQ(c->espesor, Valor(0.2));
  EXPECT_EQ(c->valor("material1"), Valor("ladrillo"));
  // An unknown name throws on writing as well as on reading: asignar does not create an attribute.
  // A free one has to be made with fijarAtributoLibre, after which valor reads it like a field.
  EXPECT_THROW(c->asignar("noExiste", 1), comun::ErrorComplemento);
  EXPECT_THROW(c->valor("noExiste"), comun::ErrorComplemento);
  EXPECT_FALSE(c->tieneAtributo("texto"));
  c->fijarAtributoLibre("texto", "justificación");
  EXPECT_TRUE(c->tieneAtributo("texto"));
  EXPECT_EQ(c->valor("texto"), Valor("justificación"));
}

// One row: the field to set, the value to put in it, and whether validation must accept it.
struct CasoValidacion {
  const char* campo;
  Valor valor;
  bool correcto;
};

TEST_F(ModelTest, DeclaredOptionsOfEachField) {
  // Rows come in pairs around each limit, so a change from inclusive to exclusive shows up: 0.0
  // fails for superficie but passes for numPlantas. In the ñ row each letter takes two bytes in
  // UTF-8, so counting bytes would exceed max_length 10 where counting characters does not.
  const CasoValidacion casos[] = {
      {"superficie", 0.0, false},        // minNoPuedeSerIgual 0.0 rejects 0.0
      {"superficie", 0.01, true},
      {"superficie", -3, false},
      {"superficie", Valor(), false},    // required
      {"superficie", "12", false},       // not a number
      {"superficie", true, false},
      {"numPlantas", 0.0, true},         // min 0.0 accepts 0.0
      {"numPlantas", -0.5, false},
      {"numPlantas", 50, true},          // max inclusive
      {"numPlantas", 50.5, false},
      {"numPlantas", Valor(), true},     // not required
      {"numPlantas", std::numeric_limits<double>::quiet_NaN(), false},  // a NaN passes no comparison
      {"numPlantas", -std::numeric_limits<double>::infinity(), false},
      {"superficie", std::numeric_limits<double>::infinity(), false},   // no max to catch it
      {"nombre", "", false},             // required: an empty text is no value
      {"nombre", "Casa", true},
      {"nombre", Valor::bytes("Casa"), true},
      {"nombre", "Casa grande y bonita", false},  // max_length 10
      {"nombre", "ñññññññññ", true},      // length counts characters
      {"nombre", 3, false},
      {"zona", "C", true},
      {"zona", "D", false},              // not among the choices
      {"zona", Valor::bytes("A"), true}, // same text in the host's byte form
      {"perfil", "", true},              // required, but the empty text is one of its choices
      {"perfil", Valor(), false},
      {"perfil", "Bajo", false},
      {"etiquetas", Valor::tupla({1}), true},
      {"etiquetas", 5, false},
  };
  for (const auto& caso : casos) {
    // Each row starts from a new project that is correct once nombre and superficie are set. The
    // value under test is then the sole possible cause of an error, which is why the check of the
    // field and the check of the whole object must agree. With numPlantas at 50.5, for example,
    // the field lists an error and esCorrecto() is false.
    auto p = nuevo<Proyecto>();
    p->nombre = "Casa";
    p->superficie = 100.0;
    p->asignar(caso.campo, caso.valor);
    EXPECT_EQ(p->getListaErroresDeDescriptor(caso.campo).empty(), caso.correcto)
        << caso.campo << " = " << caso.valor.repr();
    EXPECT_EQ(p->esCorrecto(), caso.correcto) << caso.campo << " = " << caso.valor.repr();
  }
}

// A number a reader stores: finite and inside the field's range as the object sees it, or the line
// "<object>, <label>: <reason>" (no id: a person cannot act on one).
TEST_F(ModelTest, NumeroParaCampoRefusesWhatTheFieldCannotHold) {
  // superficie is required and stays unset here, yet numbers for numPlantas are accepted:
  // numeroParaCampo judges the number it is given, not the state of the object.
  auto p = nuevo<Proyecto>();
  p->nombre = "Casa";
  const std::string quien = "Proyecto «Casa», ";
  const struct {
    const char* campo;
    double x;
    std::string error;  // empty: accepted
  } casos[] = {
      {"numPlantas", 0.0, ""},
      {"numPlantas", 50.0, ""},
      {"numPlantas", 50.5, "numPlantas: debe ser menor o igual que 50"},
      {"numPlantas", -1.0, "numPlantas: debe ser mayor o igual que 0"},
      {"superficie", 0.0, "superficie: debe ser mayor que 0"},
      {"superficie", 1e308, ""},
      {"superficie", std::numeric_limits<double>::infinity(), "superficie: no es un número finito"},
      {"superficie", std::numeric_limits<double>::quiet_NaN(), "superficie: no es un número finito"},
      {"superficie", 5e-324, "superficie: es demasiado pequeño para ser una medida"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.campo) + " " + std::to_string(c.x));
    // Both ways out check c.error, so no row can pass by accident: a refused number that is
    // returned fails on the comparison with "", and an accepted number that throws fails on the
    // EXPECT_NE in the handler.
    try {
      EXPECT_EQ(modelosBase::numeroParaCampo(*p, c.campo, c.x), c.x);
      EXPECT_EQ(c.error, "");
    } catch (const comun::ErrorComplemento& e) {
      const std::string mensaje = e.what();
      EXPECT_NE(c.error, "");
      EXPECT_EQ(mensaje, quien + c.error);
    }
  }
  // The object's own range counts, and the field must be a number field.
  p->getInstanciaDescriptor("numPlantas").setMax(3.0);
  EXPECT_THROW(modelosBase::numeroParaCampo(*p, "numPlantas", 4.0), comun::ErrorComplemento);
  EXPECT_THROW(modelosBase::numeroParaCampo(*p, "nombre", 1.0), comun::ErrorComplemento);
}

TEST_F(ModelTest, NumerosNoValidosWalksEveryFieldAndList) {
  auto p = nuevo<Proyecto>();
  p->nombre = "Casa";
  p->superficie = 100.0;
  EXPECT_EQ(modelosBase::numerosNoValidos(*p), std::vector<std::string>{});
  EXPECT_NO_THROW(modelosBase::compruebaNumeros(*p));
  // Infinity is also above the maximum of 50, but the field gives a single message, the one about
  // not being finite.
  p->numPlantas = std::numeric_limits<double>::infinity();
  // The indexes in the message count from 0 and go down one level at a time: [1] is the tuple, and
  // [1] inside it is the NaN. The 1.0 and the text "a" raise nothing.
  p->etiquetas = Valor::lista({1.0, Valor::tupla({"a", std::numeric_limits<double>::quiet_NaN()})});
  EXPECT_EQ(modelosBase::numerosNoValidos(*p), (std::vector<std::string>{"numPlantas: no es un número finito",
                                                                          "etiquetas [1] [1]: no es un número finito"}));
  // compruebaNumeros throws for the first failure alone, with the object's name in front; the NaN
  // in etiquetas does not appear in the message.
  try {
    modelosBase::compruebaNumeros(*p);
    ADD_FAILURE() << "no error";
  } catch (const comun::ErrorComplemento& e) {
    EXPECT_EQ(std::string(e.what()), "Proyecto «Casa», numPlantas: no es un número finito");
  }
}

// The walk holds every number field to the range its class declares (an object's own range is a check of
// its validation, not of the walk); values of another kind in a number field are left to the validation.
TEST_F(ModelTest, NumerosNoValidosHoldsTheDeclaredRange) {
  const struct {
    const char* campo;
    Valor valor;
    std::string fallo;  // empty: accepted
  } casos[] = {
      {"numPlantas", 0.0, ""},
      {"numPlantas", 50, ""},
      {"numPlantas", 51, "numPlantas: debe ser menor o igual que 50"},
      {"numPlantas", -0.5, "numPlantas: debe ser mayor o igual que 0"},
      {"superficie", 1e-9, ""},
      {"superficie", 0.0, "superficie: debe ser mayor que 0"},
      {"superficie", "-", ""},
      {"superficie", Valor(), ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.campo) + " = " + c.valor.repr());
    auto p = nuevo<Proyecto>();
    // nombre stays empty on purpose of the check: the walk looks at numbers, so a missing required
    // text adds no entry to the list.
    p->superficie = 100.0;
    p->asignar(c.campo, c.valor);
    const auto fallos = modelosBase::numerosNoValidos(*p);
    EXPECT_EQ(fallos, c.fallo.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.fallo});
  }
  auto p = nuevo<Proyecto>();
  p->superficie = 100.0;
  p->numPlantas = 4.0;
  // The value 4 is above the object's own maximum of 3 but within the declared 50, so the walk
  // reports nothing. numeroParaCampo differs here, since it does apply the object's own range.
  p->getInstanciaDescriptor("numPlantas").setMax(3.0);
  EXPECT_EQ(modelosBase::numerosNoValidos(*p), std::vector<std::string>{});
}

// Reading a relation without a target names the holder and the relation.
TEST_F(ModelTest, RelationWithoutTargetNamesItsHolder) {
  // proyecto is never assigned, so going through it with -> must throw instead of following an
  // empty pointer.
  auto f = nuevo<Fachada>();
  f->nombre = "Norte";
  try {
    (void)f->proyecto->nombre;
    ADD_FAILURE() << "no error";
  } catch (const comun::ErrorComplemento& e) {
    EXPECT_EQ(std::string(e.what()), "La relación proyecto de Fachada «Norte» no tiene objeto asignado");
  }
}

// The model that declares the classes names its objects as its windows do; the model base asks it.
TEST_F(ModelTest, ElNombreMostradoLoDaElModeloQueDeclaraLasClases) {
  auto f = nuevo<Fachada>();
  f->nombre = "Norte";
  // The function set here is not tied to one object: it changes the names given by nombreObjeto
  // and those in the errors of numeroParaCampo. nombrePropio brings its own leading space and
  // quotes, so "Muro" is joined to it directly.
  modelosBase::fijarNombreMostrado([](const modelosBase::Model& o) { return "Muro" + modelosBase::nombrePropio(o); });
  const std::string conModelo = modelosBase::nombreObjeto(*f);
  // The texts are stored first and compared after the naming function has been removed, so the
  // checks do not run while it is in force.
  std::string error;
  try {
    modelosBase::numeroParaCampo(*f, "U", -1.0);
  } catch (const comun::ErrorComplemento& e) {
    error = e.what();
  }
  // A null function brings back the class name. Left in place, the function would change the names
  // that other tests expect, such as "Proyecto «Casa»".
  modelosBase::fijarNombreMostrado(nullptr);
  EXPECT_EQ(conModelo, "Muro «Norte»");
  // rfind with position 0 tests for a prefix, so the reason that follows the name is left open.
  EXPECT_EQ(error.rfind("Muro «Norte», ", 0), 0u) << error;
  EXPECT_EQ(modelosBase::nombreObjeto(*f), "Fachada «Norte»");
  // With an empty name the quotes go too, leaving just the class name.
  f->nombre = "";
  EXPECT_EQ(modelosBase::nombreObjeto(*f), "Fachada");
}

TEST_F(ModelTest, ZeroCountsAsPresentAndMessagesUseTheLabel) {
  auto p = nuevo<Proyecto>();
  // A zero is a value, so superficie fails on its exclusive minimum, while nombre fails because it
  // has none.
  p->superficie = 0;
  const auto errores = p->getDiccErrores();
  // An ASSERT, because the lines below index both entries. They come in field order, keyed by the
  // field name, while the message text uses the label.
  ASSERT_EQ(errores.size(), 2u);
  EXPECT_EQ(errores[0].first, "nombre");
  EXPECT_NE(errores[0].second[0].find("Nombre"), std::string::npos);
  EXPECT_EQ(errores[1].first, "superficie");
  EXPECT_EQ(p->getListaErrores().size(), 2u);
}

TEST_F(ModelTest, HooksStandForTheFieldAndReceiveTheOptions) {
  auto p = nuevo<Proyecto>();
  p->nombre = "Casa";
  p->superficie = 10.0;
  // The text is refused by the hook of notas, and its message arrives with the label in front.
  p->notas = "prohibido";
  EXPECT_EQ(p->getListaErrores(), std::vector<std::string>{"Notas: texto no admitido"});
  p->notas = Valor();
  EXPECT_TRUE(p->esCorrecto());
  // notas is empty here, which is accepted without options; asking for "required" makes the same
  // state an error. The option lasts for that call alone, as the last check of this test shows for
  // numPlantas.
  EXPECT_FALSE(p->esCorrecto({{"notas", "required"}}));  // the hook asks for the declared check
  // The "required" option reaches fields without a hook too.
  p->numPlantas = Valor();
  EXPECT_FALSE(p->esCorrecto({{"numPlantas", "required"}}));
  EXPECT_TRUE(p->esCorrecto());
}

TEST_F(ModelTest, InstanceDescriptorChangesOnlyThatObject) {
  auto a = nuevo<Proyecto>();
  auto b = nuevo<Proyecto>();
  // d acts as a handle on the options of a: a second descriptor fetched after setRequired sees the
  // change, so it is kept with the object and not in d.
  auto d = a->getInstanciaDescriptor("notas");
  EXPECT_FALSE(d.required());
  d.setRequired(true);
  EXPECT_TRUE(a->getInstanciaDescriptor("notas").required());
  EXPECT_FALSE(b->getInstanciaDescriptor("notas").required());
  EXPECT_FALSE(a->getListaErroresDeDescriptor("notas").empty());
  EXPECT_TRUE(b->getListaErroresDeDescriptor("notas").empty());

  a->numPlantas = 2.0;
  a->getInstanciaDescriptor("numPlantas").setMin(3.0);
  EXPECT_FALSE(a->getListaErroresDeDescriptor("numPlantas").empty());
  EXPECT_EQ(a->getInstanciaDescriptor("nombre").verbose_name(), "Nombre");
  EXPECT_THROW(a->getInstanciaDescriptor("inexistente"), comun::ErrorComplemento);
}

TEST_F(ModelTest, InstanceDescriptorMaxAndChoices) {
  auto a = nuevo<Proyecto>();
  auto b = nuevo<Proyecto>();
  // 20 lies between the new maximum of 10 and the declared 50, so the same value fails in a and
  // passes in b.
  a->numPlantas = 20.0;
  b->numPlantas = 20.0;
  a->getInstanciaDescriptor("numPlantas").setMax(10.0);
  EXPECT_EQ(a->getInstanciaDescriptor("numPlantas").max(), 10.0);
  EXPECT_EQ(b->getInstanciaDescriptor("numPlantas").max(), 50.0);
  EXPECT_FALSE(a->getListaErroresDeDescriptor("numPlantas").empty());
  EXPECT_TRUE(b->getListaErroresDeDescriptor("numPlantas").empty());

  a->zona = "D";
  b->zona = "D";
  // The new choices replace the declared ones and are not added to them: "D" becomes valid for a,
  // and "A" stops being so.
  a->getInstanciaDescriptor("zona").setChoices({"C", "D"});
  EXPECT_EQ(a->getInstanciaDescriptor("zona").choices()->size(), 2u);
  EXPECT_TRUE(a->getListaErroresDeDescriptor("zona").empty());
  EXPECT_FALSE(b->getListaErroresDeDescriptor("zona").empty());
  a->zona = "A";  // the declared choices no longer count for this object
  EXPECT_FALSE(a->getListaErroresDeDescriptor("zona").empty());
}

TEST_F(ModelTest, ObligatoryPlainAttributes) {
  auto c = nuevo<Capa>();
  EXPECT_FALSE(c->esCorrecto());
  EXPECT_EQ(c->getDiccErrores()[0].first, "material1");
  // Setting material1 is enough to make the object correct, so espesor, which this test leaves
  // alone, is not demanded.
  c->material1 = "ladrillo";
  EXPECT_TRUE(c->esCorrecto());
  EXPECT_FALSE(Capa::clase().duplicarDescendientes());
}

TEST_F(ModelTest, DuplicarCopiesFieldsReplacesTheGivenOnesAndSharesNoContainer) {
  auto p = nuevo<Proyecto>();
  auto otro = nuevo<Proyecto>();
  auto f = nuevo<Fachada>();
  f->proyecto = p;
  f->nombre = "F1";
  f->U = 1.2;
  auto copia = f->duplicar<Fachada>({{"nombre", "F2"}});
  EXPECT_EQ(copia->nombre, Valor("F2"));
  EXPECT_EQ(copia->U, Valor(1.2));
  EXPECT_EQ(copia->proyecto.get(), p);
  // The copy keeps the relation and enters the reverse list of the project beside the original,
  // which gives 2; it is also counted in the registry.
  EXPECT_EQ(p->inversos("elementos").size(), 2u);
  EXPECT_EQ(Fachada::objects().count(), 2u);

  // A relation can be replaced in the same way as a plain field, with the new target wrapped in a
  // Valor.
  auto movida = f->duplicar<Fachada>({{"proyecto", Valor(otro)}});
  EXPECT_EQ(movida->proyecto.get(), otro);

  // The list holds one element when p is copied. If the copy shared it, the second push_back would
  // leave 2 in p.
  p->etiquetas.elementosLista().push_back(1);
  auto pc = p->duplicar<Proyecto>();
  pc->etiquetas.elementosLista().push_back(2);
  EXPECT_EQ(p->etiquetas.tamano(), 1u);
}

TEST_F(ModelTest, DetachedCopyStaysOutOfRegistriesAndReverseLists) {
  auto p = nuevo<Proyecto>();
  auto f = nuevo<Fachada>();
  f->proyecto = p;
  f->nombre = "F1";
  auto ficha = nuevo<Ficha>();
  ficha->proyecto = p;

  // Both kinds of relation are tried: Fachada appears in a list on the project, Ficha as a single
  // partner. A copy that registered itself would lengthen the first or take the place of the
  // second.
  auto copia = f->copiaAislada<Fachada>({{"nombre", "F2"}});
  auto copiaFicha = ficha->copiaAislada<Ficha>();
  EXPECT_TRUE(copia->esAislado());
  EXPECT_EQ(copia->nombre, Valor("F2"));
  EXPECT_EQ(copia->proyecto.get(), p);  // reads its target
  EXPECT_EQ(copiaFicha->proyecto.get(), p);
  EXPECT_EQ(p->inversos("elementos"), (std::vector<std::shared_ptr<Model>>{f}));
  EXPECT_EQ(p->inversoUnico<Ficha>("ficha"), ficha);  // the original keeps its partner
  EXPECT_EQ(ficha->proyecto.get(), p);
  EXPECT_EQ(Fachada::objects().count(), 1u);
  EXPECT_EQ(Ficha::objects().count(), 1u);

  copia->proyecto = nullptr;  // clearing or dropping a copy leaves the target's lists alone
  copiaFicha.reset();
  EXPECT_EQ(p->inversos("elementos").size(), 1u);
  EXPECT_EQ(p->inversoUnico<Ficha>("ficha"), ficha);
}

TEST_F(ModelTest, DetachedTargetListsAndKeepsItsDetachedChildren) {
  auto p = nuevo<Proyecto>();
  auto ficha = nuevo<Ficha>();
  ficha->proyecto = p;
  auto copia = p->copiaAislada<Proyecto>();
  // The shared pointer returned by copiaAislada dies at the end of this statement, and testigo is
  // weak, so from here on the child lives only if the copied project holds it.
  std::weak_ptr<Model> testigo = ficha->copiaAislada<Ficha>({{"proyecto", Valor(copia)}});
  ASSERT_FALSE(testigo.expired());  // held by the copied project
  EXPECT_EQ(copia->inversoUnico<Ficha>("ficha"), testigo.lock());
  EXPECT_EQ(p->inversoUnico<Ficha>("ficha"), ficha);
  EXPECT_EQ(Ficha::objects().count(), 1u);
  // Dropping the project must free the child too. If the child owned its target in turn, the two
  // would keep each other alive and testigo would not expire.
  copia.reset();
  EXPECT_TRUE(testigo.expired());
}

// What an object keeps only once it needs it (reverse lists, free attributes, its own field options)
// reads as absent until then; whichever comes first, the others still read as absent, the later ones
// come in beside it, and copies start without any.
TEST_F(ModelTest, ReverseListsFreeAttributesAndOwnOptionsComeInWhenFirstNeeded) {
  // A name for the trace and an action that makes the project need one kind of extra storage.
  struct Necesidad {
    const char* nombre;
    std::function<void(const std::shared_ptr<Proyecto>&)> crear;
  };
  // The order must match that of the vector built by presentes, since esperados uses the same
  // index for both.
  const Necesidad necesidades[] = {
      {"hijo", [](const auto& p) { nuevo<Fachada>()->proyecto = p; }},
      {"unico", [](const auto& p) { nuevo<Ficha>()->proyecto = p; }},
      {"libre", [](const auto& p) { p->fijarAtributoLibre("texto", "x"); }},
      {"requerido", [](const auto& p) { p->getInstanciaDescriptor("notas").setRequired(true); }},
      {"minimo", [](const auto& p) { p->getInstanciaDescriptor("numPlantas").setMin(2.0); }},
      {"maximo", [](const auto& p) { p->getInstanciaDescriptor("numPlantas").setMax(9.0); }},
      {"opciones", [](const auto& p) { p->getInstanciaDescriptor("zona").setChoices({"Z"}); }},
  };
  constexpr std::size_t n = std::size(necesidades);
  // What each need shows, in the order above.
  const auto presentes = [](Proyecto& p) {
    // The limits are chosen against the defaults: numPlantas is 1, so a minimum of 2 gives an
    // error, while a maximum of 9 gives none and is read back directly. zona is "B", which is
    // outside {"Z"}.
    return std::vector<bool>{
        p.tieneInverso("elementos") && p.inversos("elementos").size() == 1,
        p.tieneInverso("ficha") && p.inversoUnico<Ficha>("ficha") != nullptr,
        p.tieneAtributo("texto") && p.buscarValor("texto") == std::optional<Valor>("x"),
        !p.getListaErroresDeDescriptor("notas").empty(),
        p.getInstanciaDescriptor("numPlantas").min() == 2.0 && !p.getListaErroresDeDescriptor("numPlantas").empty(),
        p.getInstanciaDescriptor("numPlantas").max() == 9.0,
        p.getInstanciaDescriptor("zona").choices()->size() == 1 && !p.getListaErroresDeDescriptor("zona").empty()};
  };
  // Each need takes a turn at being first on a new project. In the round of "minimo", for example,
  // just the fifth entry turns true; the other six are then added and all seven must hold, so a
  // later one cannot wipe out an earlier one.
  for (std::size_t primera = 0; primera < n; ++primera) {
    SCOPED_TRACE(necesidades[primera].nombre);
    auto p = nuevo<Proyecto>();
    std::vector<bool> esperados(n, false);
    EXPECT_EQ(presentes(*p), esperados);
    EXPECT_THROW(p->valorIgual("texto", "x"), comun::ErrorComplemento);
    necesidades[primera].crear(p);
    esperados[primera] = true;
    EXPECT_EQ(presentes(*p), esperados);
    for (std::size_t i = 0; i < n; ++i) {
      if (i != primera) necesidades[i].crear(p);
    }
    EXPECT_EQ(presentes(*p), std::vector<bool>(n, true));

    for (const auto& copia : {p->duplicar<Proyecto>(), p->copiaAislada<Proyecto>()}) {
      EXPECT_EQ(presentes(*copia), std::vector<bool>(n, false));
      // Writing to the copy must not reach the original, which keeps "x" and its minimum of 2
      // instead of "y" and 0.5.
      copia->fijarAtributoLibre("texto", "y");
      copia->getInstanciaDescriptor("numPlantas").setMin(0.5);
      EXPECT_EQ(p->valor("texto"), Valor("x"));
      EXPECT_EQ(p->getInstanciaDescriptor("numPlantas").min(), 2.0);
    }
  }

  // A detached copy that points at an object listing nothing leaves it so when it lets go.
  auto solo = nuevo<Proyecto>();
  auto copiaFicha = nuevo<Ficha>()->copiaAislada<Ficha>({{"proyecto", Valor(solo)}});
  EXPECT_EQ(copiaFicha->proyecto.get(), solo);
  copiaFicha.reset();
  EXPECT_EQ(presentes(*solo), std::vector<bool>(n, false));
}

// Uses no fixture because it builds a dictionary and no model objects.
TEST(EncodedDict, TurnsByteTextsIntoUnicodeAtAnyDepth) {
  comun::Diccionario d;
  // The bytes are read as Windows-1252: 0xF3 becomes ó, and 0x80 becomes €, which in Latin-1 would
  // be a control character. The key is converted as well, so it can be found by its text, and the
  // number 1.5 passes through unchanged.
  d.asignar(Valor::bytes("nombre"), Valor::bytes("Cami\xf3n"));
  d.asignar("lista", Valor::lista({Valor::bytes("\x80"), 1.5}));
  const auto r = modelosBase::encoded_dict(d);
  ASSERT_EQ(r.tamano(), 2u);
  EXPECT_TRUE(r.clave(0).esTexto());
  EXPECT_EQ(r.en("nombre").texto(), "Camión");
  EXPECT_EQ(r.en("lista")[0].texto(), "€");
  EXPECT_EQ(r.en("lista")[1], Valor(1.5));
}

}  // namespace
}  // namespace pruebas
