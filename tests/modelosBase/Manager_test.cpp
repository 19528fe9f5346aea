// Registries and relations of the model base: lookups, shared registries, reverse lists kept in
// step, delete and reset.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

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

// A reverse list keeps attach order at every length (a short one is walked, a long one kept by
// address, compacted when half empty): children cleared, deleted, or destroyed while still listed,
// then others attached after them.
TEST_F(ManagerTest, ReverseListsKeepAttachOrderThroughRemovalsAtEveryLength) {
  struct Caso {
    std::size_t hijos, cadaCuantos;  // every cadaCuantos-th child leaves
  };
  const Caso casos[] = {{3, 2}, {16, 3}, {17, 2}, {17, 1}, {40, 1}, {100, 2}, {100, 1}};
  for (const auto& [hijos, cadaCuantos] : casos) {
    SCOPED_TRACE(std::to_string(hijos) + " / " + std::to_string(cadaCuantos));
    auto p = nuevo<Proyecto>();
    std::vector<std::weak_ptr<Elemento>> adjuntos;  // attach order
    const auto adjuntar = [&](const std::shared_ptr<Elemento>& e) {
      e->proyecto = p;
      adjuntos.push_back(e);
    };
    const auto vivos = [&] {
      std::vector<std::shared_ptr<Model>> r;
      for (const auto& w : adjuntos)
        if (auto e = w.lock()) r.push_back(e);
      return r;
    };
    for (std::size_t i = 0; i < hijos; ++i) adjuntar(nuevo<Fachada>());

    std::vector<std::shared_ptr<Elemento>> soltados;  // cleared, still registered
    for (std::size_t i = 0; i < hijos; i += cadaCuantos) {
      auto e = adjuntos[i].lock();
      adjuntos[i].reset();
      switch (i / cadaCuantos % 3) {
        case 0: e->proyecto = nullptr; soltados.push_back(e); break;
        case 1: e->delete_(); break;
        default: e->delete_(&Proyecto::clase()); break;  // still listed when destroyed
      }
      std::weak_ptr<Elemento> testigo = e;
      e.reset();
      if (i / cadaCuantos % 3 != 0) {
        ASSERT_TRUE(testigo.expired());
      }
    }
    ASSERT_EQ(p->inversos("elementos"), vivos());

    for (const auto& e : soltados) adjuntar(e);
    for (int i = 0; i < 20; ++i) adjuntar(nuevo<Cubierta>());
    EXPECT_EQ(p->inversos("elementos"), vivos());

    soltados.clear();
    Elemento::objects().reset();
    Cubierta::objects().reset();
    EXPECT_TRUE(p->inversos("elementos").empty());
  }
}

// A lookup by criteria answers what a walk over the registry answers, and a reverse list lists the
// attached children in attach order, whatever happened since the last lookup: objects made and
// deleted (many, so that the lists are compacted), names set through asignar (shared ones too) or
// written directly (a name of its own: among several matches, one that took its value behind the
// registry's back may lose its place), relations set, changed and cleared, a registry emptied.
// Names shared by several objects, the name index built, then the objects leave one by one in a
// shuffled order, past the point where the registry compacts (half of its places empty, twice over as
// it shrinks), with new ones made after each compaction: a lookup by name is, after every step, the
// first match a walk of the registry finds, the index itself answers every one that finds an object
// (an index left stale by a compaction would send them to the walk), and the absent name finds
// nothing; the objects made since an id (one that left too) are those a walk finds.
TEST_F(ManagerTest, ALookupByNameAfterTheRegistryCompactsIsTheWalksFirstMatch) {
  std::mt19937 azar(7);
  std::vector<std::shared_ptr<Elemento>> vivos;
  std::vector<std::int64_t> ids;  // of every object made
  int hechos = 0;
  const auto crear = [&](int n) {
    for (int i = 0; i < n; ++i, ++hechos) {
      std::shared_ptr<Elemento> e;
      if (hechos % 3 == 0) e = nuevo<Cubierta>();
      else e = nuevo<Fachada>();
      e->asignar("nombre", Valor("E" + std::to_string(hechos % 40)));  // five objects a name
      vivos.push_back(e);
      ids.push_back(e->id());
    }
  };
  // The lookup, and whether the index answered it: a found object must come from it.
  const auto porNombre = [](const modelosBase::Manager& registro, const Valor& nombre) {
    const auto antes = registro.respuestas();
    auto encontrado = registro.get({{"nombre", nombre}});
    const auto despues = registro.respuestas();
    EXPECT_EQ(despues.porIndice - antes.porIndice, encontrado ? 1u : 0u) << nombre.repr();
    EXPECT_EQ(despues.porRecorrido - antes.porRecorrido, encontrado ? 0u : 1u) << nombre.repr();
    return encontrado;
  };
  const auto compruebaBusquedas = [&](int paso) {
    for (int n = 0; n <= 40; ++n) {  // "E40" is nobody's name
      const Valor nombre("E" + std::to_string(n));
      const auto recorrido = [&](const Model& m) { return m.valor("nombre") == nombre; };
      ASSERT_EQ(porNombre(Elemento::objects(), nombre), Elemento::objects().get(recorrido)) << paso << " " << n;
      ASSERT_EQ(porNombre(Cubierta::objects(), nombre), Cubierta::objects().get(recorrido)) << paso << " " << n;
      ASSERT_EQ(Elemento::objects().filter({{"nombre", nombre}}), Elemento::objects().filter(recorrido)) << paso;
    }
    ASSERT_EQ(Elemento::objects().count(), vivos.size()) << paso;
    for (const std::int64_t desde : {ids.front(), ids[ids.size() / 2], ids.back(), ids.back() + 1}) {
      const auto recorrido = [&](const Model& m) { return m.id() >= desde; };
      ASSERT_EQ(Elemento::objects().desde(desde), Elemento::objects().filter(recorrido)) << paso;
      ASSERT_EQ(Elemento::objects().desde<Cubierta>(desde), Elemento::objects().filter<Cubierta>(recorrido)) << paso;
    }
  };
  crear(200);
  compruebaBusquedas(-1);  // the indexes are built over the full registry
  for (int paso = 0; !vivos.empty(); ++paso) {
    const auto i = static_cast<std::ptrdiff_t>(azar() % vivos.size());
    vivos[static_cast<std::size_t>(i)]->delete_();
    vivos.erase(vivos.begin() + i);
    if (paso == 120 || paso == 180) crear(15);
    compruebaBusquedas(paso);
  }
}

TEST_F(ManagerTest, LookupsAndReverseListsFollowEveryChange) {
  std::mt19937 azar(48);
  const auto alAzar = [&](std::size_t n) { return static_cast<std::size_t>(azar() % n); };
  const std::shared_ptr<Proyecto> proyectos[] = {nuevo<Proyecto>(), nuevo<Proyecto>()};
  std::vector<std::shared_ptr<Elemento>> vivos;
  std::vector<std::weak_ptr<Elemento>> adjuntos[2];  // expected reverse lists, attach order
  const auto soltar = [&](const Elemento& e) {
    for (auto& lista : adjuntos)
      std::erase_if(lista, [&](const auto& w) { return w.lock().get() == &e; });
  };
  const auto enlazar = [&](Elemento& e, int cual) {
    if (e.proyecto.get() == (cual < 0 ? nullptr : proyectos[cual])) return;  // no change, no move
    soltar(e);
    if (cual < 0) {
      e.proyecto = nullptr;
      return;
    }
    e.proyecto = proyectos[cual];
    adjuntos[cual].push_back(std::static_pointer_cast<Elemento>(e.shared_from_this()));
  };
  const auto nombre = [&] { return Valor("E" + std::to_string(alAzar(30))); };

  for (int paso = 0; paso < 4000; ++paso) {
    const std::size_t op = alAzar(10);
    if (op < 3 || vivos.empty()) {
      std::shared_ptr<Elemento> e;
      if (alAzar(2) == 0) e = nuevo<Fachada>();
      else e = nuevo<Cubierta>();
      if (alAzar(3) > 0) e->nombre = nombre();
      enlazar(*e, static_cast<int>(alAzar(3)) - 1);
      vivos.push_back(e);
      continue;
    }
    const std::size_t i = alAzar(vivos.size());
    Elemento& e = *vivos[i];
    switch (op) {
      case 3: e.nombre = Valor("D" + std::to_string(paso)); break;  // behind the registry's back
      case 4: e.asignar("nombre", nombre()); break;
      case 5: enlazar(e, static_cast<int>(alAzar(3)) - 1); break;
      case 6:
      case 7:
        soltar(e);
        e.delete_();
        vivos.erase(vivos.begin() + static_cast<long>(i));
        break;
      default:
        if (paso % 997 == 0) {  // everything goes at once
          Elemento::objects().reset();
          Cubierta::objects().reset();
          vivos.clear();
        }
        break;
    }
    const Valor buscado = alAzar(4) == 0 ? Valor("D" + std::to_string(paso - static_cast<int>(alAzar(3)))) : nombre();
    const Valor proyecto = alAzar(4) == 0 ? Valor() : Valor(proyectos[alAzar(2)]);
    const modelosBase::Criterios casos[] = {
        {{"nombre", buscado}}, {{"proyecto", proyecto}, {"nombre", buscado}}, {{"nombre", buscado}, {"proyecto", proyecto}}};
    for (const auto& criterios : casos) {
      const auto cumple = [&](const Model& m) {
        return std::all_of(criterios.begin(), criterios.end(), [&](const auto& c) { return m.valor(c.first) == c.second; });
      };
      ASSERT_EQ(Elemento::objects().get(criterios), Elemento::objects().get(cumple)) << paso;
      ASSERT_EQ(Elemento::objects().get<Cubierta>(criterios), Elemento::objects().get<Cubierta>(cumple)) << paso;
      ASSERT_EQ(Cubierta::objects().get(criterios), Cubierta::objects().get(cumple)) << paso;
    }
    ASSERT_EQ(Elemento::objects().count(), vivos.size()) << paso;
    for (int p = 0; p < 2; ++p) {
      std::vector<std::shared_ptr<Model>> esperados;
      for (const auto& w : adjuntos[p])
        if (auto e = w.lock()) esperados.push_back(e);
      ASSERT_EQ(proyectos[p]->inversos("elementos"), esperados) << paso;
    }
  }
}

}  // namespace
}  // namespace pruebas
