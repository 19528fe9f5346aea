// Registries and relations of the model base: lookups, shared registries, reverse lists kept in
// step, delete and reset.

#include <gtest/gtest.h>

#include "ClasesDePrueba.h"

namespace pruebas {
namespace {

using modelosBase::nuevo;

class ManagerTest : public ::testing::Test {
protected:
  void TearDown() override { vaciarRegistros(); }
};

TEST_F(ManagerTest, GetFilterAndAll) {
  auto a = nuevo<Fachada>();
  a->nombre = "Norte 1";
  auto b = nuevo<Fachada>();
  b->nombre = "Sur 1";
  b->orientacion = "Sur";
  auto c = nuevo<Cubierta>();
  c->nombre = "Sur 1";

  EXPECT_EQ(Fachada::objects().get({{"nombre", "Sur 1"}, {"orientacion", "Sur"}}), b);
  EXPECT_EQ(Fachada::objects().get({{"nombre", "Oeste"}}), nullptr);  // nothing matches
  EXPECT_EQ(Elemento::objects().filter({{"nombre", "Sur 1"}}).size(), 2u);
  EXPECT_EQ(Elemento::objects().filter<Cubierta>({{"nombre", "Sur 1"}}).size(), 1u);
  EXPECT_EQ(Elemento::objects().get<Cubierta>({{"nombre", "Sur 1"}}), c);
  const auto conU = Elemento::objects().filter([](const Model& m) { return m.valor("nombre") == Valor("Norte 1"); });
  ASSERT_EQ(conU.size(), 1u);
  EXPECT_EQ(conU[0], a);
  EXPECT_EQ(Elemento::objects().all().size(), 3u);
  EXPECT_THROW(Elemento::objects().get({{"noEsCampo", 1}}), comun::ErrorComplemento);
}

TEST_F(ManagerTest, AClassWithoutItsOwnRegistrySharesItsParentsAndObjectsAreSeenInEveryAncestors) {
  EXPECT_FALSE(Fachada::clase().tieneRegistroPropio());
  EXPECT_EQ(&Fachada::objects(), &Elemento::objects());
  EXPECT_NE(&Cubierta::objects(), &Elemento::objects());

  auto f = nuevo<FachadaPatio>();
  auto c = nuevo<Cubierta>();
  EXPECT_EQ(Elemento::objects().count(), 2u);
  EXPECT_EQ(Cubierta::objects().count(), 1u);
  EXPECT_EQ(Fachada::objects().all()[0], f);

  Cubierta::objects().reset();  // the roof stays listed in the elements' registry
  EXPECT_EQ(Elemento::objects().count(), 2u);
}

TEST_F(ManagerTest, CreateAndGetOrCreate) {
  auto p = Proyecto::objects().create({{"nombre", "Casa"}, {"superficie", 90.0}});
  EXPECT_EQ(p->valor("nombre"), Valor("Casa"));
  EXPECT_EQ(Proyecto::objects().getOrCreate({{"nombre", "Casa"}}), p);
  auto otro = Proyecto::objects().getOrCreate({{"nombre", "Piso"}});
  EXPECT_NE(otro, p);
  EXPECT_EQ(Proyecto::objects().count(), 2u);
  EXPECT_THROW(Model::clase().crearObjeto(), comun::ErrorComplemento);
}

TEST_F(ManagerTest, ReverseListIsAbsentUntilAFirstChildAndFollowsSetChangeAndClear) {
  auto p1 = nuevo<Proyecto>();
  auto p2 = nuevo<Proyecto>();
  EXPECT_FALSE(p1->tieneInverso("elementos"));
  EXPECT_FALSE(p1->tieneAtributo("elementos"));
  EXPECT_TRUE(p1->inversos("elementos").empty());

  auto f = nuevo<Fachada>();
  auto c = nuevo<Cubierta>();
  f->proyecto = p1;
  c->asignar("proyecto", Valor(p1));  // by name, a subclass of the declaring class
  EXPECT_TRUE(p1->tieneAtributo("elementos"));
  EXPECT_EQ(p1->inversos("elementos"), (std::vector<std::shared_ptr<Model>>{f, c}));
  EXPECT_EQ(p1->inversos<Cubierta>("elementos"), std::vector<std::shared_ptr<Cubierta>>{c});

  f->proyecto = p1;  // setting the same target again adds nothing
  EXPECT_EQ(p1->inversos("elementos").size(), 2u);

  f->proyecto = p2;
  EXPECT_EQ(p1->inversos("elementos"), std::vector<std::shared_ptr<Model>>{c});
  EXPECT_EQ(p2->inversos("elementos"), std::vector<std::shared_ptr<Model>>{f});

  c->proyecto = nullptr;
  EXPECT_TRUE(p1->inversos("elementos").empty());
  EXPECT_EQ(c->valor("proyecto"), Valor());
  EXPECT_THROW(c->asignar("proyecto", Valor(nuevo<Ficha>())), comun::ErrorComplemento);
  EXPECT_THROW(c->asignar("proyecto", 3), comun::ErrorComplemento);
}

TEST_F(ManagerTest, OneToOneReverseExistsOnlyWhileReferred) {
  auto p = nuevo<Proyecto>();
  auto a = nuevo<Ficha>();
  EXPECT_FALSE(p->tieneInverso("ficha"));
  a->proyecto = p;
  EXPECT_EQ(p->inversoUnico<Ficha>("ficha"), a);
  auto b = nuevo<Ficha>();
  b->proyecto = p;  // the latest one wins and the former one lets go
  EXPECT_EQ(p->inversoUnico("ficha"), b);
  EXPECT_FALSE(a->proyecto);
  a->proyecto = nullptr;  // not the current one: nothing changes
  EXPECT_EQ(p->inversoUnico("ficha"), b);
  // A copy given another partner leaves the original with its own.
  auto otro = nuevo<Proyecto>();
  auto copia = b->duplicar<Ficha>({{"proyecto", Valor(otro)}});
  EXPECT_EQ(b->proyecto.get(), p);
  EXPECT_EQ(p->inversoUnico("ficha"), b);
  EXPECT_EQ(otro->inversoUnico("ficha"), copia);
  b->proyecto = nullptr;
  EXPECT_FALSE(p->tieneInverso("ficha"));
}

TEST_F(ManagerTest, DeleteLeavesRegistriesAndReverseLists) {
  auto p = nuevo<Proyecto>();
  auto c = nuevo<Cubierta>();
  c->proyecto = p;
  std::weak_ptr<Cubierta> vigilada = c;
  c->delete_();
  EXPECT_EQ(Cubierta::objects().count(), 0u);
  EXPECT_EQ(Elemento::objects().count(), 0u);
  EXPECT_TRUE(p->inversos("elementos").empty());
  EXPECT_FALSE(c->proyecto);
  c.reset();
  EXPECT_TRUE(vigilada.expired());
}

TEST_F(ManagerTest, DeleteWithAnExcludedAncestorClassKeepsThoseLinks) {
  auto p = nuevo<Proyecto>();
  auto f = nuevo<Fachada>();
  f->proyecto = p;
  f->delete_(&Proyecto::clase());
  EXPECT_EQ(Elemento::objects().count(), 0u);
  EXPECT_EQ(f->proyecto.get(), p);
  EXPECT_EQ(p->inversos("elementos"), std::vector<std::shared_ptr<Model>>{f});
}

TEST_F(ManagerTest, ResetDestroysObjectsAndSurvivorsKeepNoStaleReference) {
  auto p = nuevo<Proyecto>();
  std::weak_ptr<Model> hijo1, hijo2, ficha;
  {
    auto f = nuevo<Fachada>();
    auto c = nuevo<Cubierta>();
    auto k = nuevo<Ficha>();
    f->proyecto = p;
    c->proyecto = p;
    k->proyecto = p;
    p->notas = Valor(f);  // a plain reference to a child
    hijo1 = f, hijo2 = c, ficha = k;
  }
  for (const Clase* c : {&Elemento::clase(), &Cubierta::clase(), &Ficha::clase()}) c->objects().reset();

  EXPECT_TRUE(hijo1.expired());
  EXPECT_TRUE(hijo2.expired());
  EXPECT_TRUE(ficha.expired());
  EXPECT_EQ(Proyecto::objects().count(), 1u);
  EXPECT_TRUE(p->inversos("elementos").empty());
  EXPECT_FALSE(p->tieneInverso("ficha"));
  EXPECT_TRUE(p->notas.esNada());
  EXPECT_FALSE(p->notas.verdad());
}

}  // namespace
}  // namespace pruebas
