// What a writer writes in forms of its own goes back as it was read; what changed stands.

#include "comun/devolucion.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/lugaresCompartidos.h"
#include "costeCPU.h"

namespace comun {
namespace {

Valor host(const char* clase, std::initializer_list<std::pair<const char*, Valor>> atributos) {
  auto o = std::make_shared<ObjetoHost>();
  o->modulo = "m";
  o->clase = clase;
  for (const auto& [nombre, valor] : atributos) o->atributos.asignar(Valor::bytes(nombre), valor);
  return Valor(std::move(o));
}

// A row as a reader holds it: a name, a number and a text.
Valor fila(const char* nombre, Valor numero, Valor texto = Valor("a")) { return Valor::lista({Valor(nombre), numero, texto}); }

Devolucion sinPerdidos(const Valor& leido, const Valor& escrito) {
  return Devolucion::entre(leido, escrito, [](const RutaValor& r, const Valor&) {
    ADD_FAILURE() << "perdido en " << r.texto("raíz");
  });
}

// Each case: what was read, what the writer writes of it unchanged, what it writes after a change (or
// nothing changed: the same), and what must be written then.
TEST(Devolucion, LoQueNoCambiaVuelveComoSeLeyoYLoQueCambiaSeEscribe) {
  const struct {
    const char* que;
    Valor leido, escrito, nuevo, esperado;
  } casos[] = {
      {"un número con tres decimales, escrito con dos", fila("techo", 0.455), fila("techo", 0.46), fila("techo", 0.46),
       fila("techo", 0.455)},
      {"el mismo, cambiado", fila("techo", 0.455), fila("techo", 0.46), fila("techo", 0.30), fila("techo", 0.30)},
      {"otro dato de la fila cambiado: el número vuelve", fila("techo", 0.455), fila("techo", 0.46),
       fila("techo", 0.46, Valor("b")), fila("techo", 0.455, Valor("b"))},
      {"un entero escrito como flotante", fila("x", 1), fila("x", 1.0), fila("x", 1.0), fila("x", 1)},
      {"un texto en bytes escrito en Unicode", fila("x", 1, Valor::bytes("Sux")), fila("x", 1, Valor("Sur")),
       fila("x", 1, Valor("Sur")), fila("x", 1, Valor::bytes("Sux"))},
      {"un texto que el escritor borra", fila("x", 1, Valor("1,5")), fila("x", 1, Valor("")), fila("x", 1, Valor("")),
       fila("x", 1, Valor("1,5"))},
      {"una tupla", Valor::tupla({1, Valor("a")}), Valor::tupla({1.0, Valor("a")}), Valor::tupla({1.0, Valor("a")}),
       Valor::tupla({1, Valor("a")})},
      {"un elemento que el escritor añade al final se quita", Valor::lista({1, 2}), Valor::lista({1, 2, Valor()}),
       Valor::lista({1, 2, Valor()}), Valor::lista({1, 2})},
      {"y se queda si cambió", Valor::lista({1, 2}), Valor::lista({1, 2, Valor()}), Valor::lista({1, 2, 7}),
       Valor::lista({1, 2, 7})},
      {"un elemento añadido al final de secciones reescritas",
       Valor::tupla({Valor::lista({1, Valor::lista({Valor("0.080")}), Valor::lista({fila("a", 1.455)})})}),
       Valor::tupla({Valor::lista({1, Valor::lista({Valor("0.08")}), Valor::lista({fila("a", 1.46)}), Valor()})}),
       Valor::tupla({Valor::lista({1, Valor::lista({Valor("0.08")}), Valor::lista({fila("a", 1.46), fila("b", 2)}), Valor()})}),
       Valor::tupla({Valor::lista({1, Valor::lista({Valor("0.080")}), Valor::lista({fila("a", 1.455), fila("b", 2)})})})},
      {"un atributo que el escritor no escribe vuelve en su sitio",
       host("H", {{"a", Valor(1)}, {"propio", Valor("host")}, {"b", Valor(2)}}), host("H", {{"a", Valor(1)}, {"b", Valor(2)}}),
       host("H", {{"a", Valor(5)}, {"b", Valor(2)}}), host("H", {{"a", Valor(5)}, {"propio", Valor("host")}, {"b", Valor(2)}})},
      {"un atributo que el escritor añade se quita", host("H", {{"a", Valor(1)}}),
       host("H", {{"a", Valor(1)}, {"calculado", Valor(3.0)}}), host("H", {{"a", Valor(1)}, {"calculado", Valor(3.0)}}),
       host("H", {{"a", Valor(1)}})},
      {"los atributos en el orden leído", host("H", {{"a", Valor(1)}, {"b", Valor(2)}}),
       host("H", {{"b", Valor(2)}, {"a", Valor(1)}}), host("H", {{"b", Valor(2)}, {"a", Valor(1)}}),
       host("H", {{"a", Valor(1)}, {"b", Valor(2)}})},
      {"un objeto de otra clase", Valor::lista({host("Estimado", {{"u", Valor(2)}})}),
       Valor::lista({host("Conocido", {{"u", Valor(2)}})}), Valor::lista({host("Conocido", {{"u", Valor(2)}})}),
       Valor::lista({host("Estimado", {{"u", Valor(2)}})})},
      {"un dato cambiado junto a otro igual que se leyó de otra clase: cada uno sigue en su sitio",
       Valor::tupla({Valor::lista({Valor("x"), 1, 1.0})}), Valor::tupla({Valor::lista({Valor("x"), 1.0, 1.0})}),
       Valor::tupla({Valor::lista({Valor("x"), 2.0, 1.0})}), Valor::tupla({Valor::lista({Valor("x"), 2.0, 1.0})})},
      {"una clave de diccionario que el escritor añade queda",
       Valor::diccionario({{Valor("host"), Valor::bytes("t")}}),
       Valor::diccionario({{Valor("host"), Valor("t")}}),
       Valor::diccionario({{Valor("host"), Valor("t")}, {Valor("complemento"), Valor("estado")}}),
       Valor::diccionario({{Valor("host"), Valor::bytes("t")}, {Valor("complemento"), Valor("estado")}})},
  };
  for (const auto& c : casos) {
    const Devolucion d = sinPerdidos(c.leido, c.escrito);
    EXPECT_FALSE(d.vacia()) << c.que;
    const Valor antes = c.nuevo.copiaProfunda();
    const Valor r = d.aplicada(c.nuevo);
    EXPECT_TRUE(igualesEstrictos(r, c.esperado)) << c.que << ": " << r.repr();
    EXPECT_TRUE(igualesEstrictos(c.nuevo, antes)) << c.que << ": lo escrito no cambia";
    // The order of a host object's attributes, which the strict comparison leaves aside.
    if (r.esObjetoHost()) {
      for (std::size_t i = 0; i < c.esperado.objetoHost().atributos.tamano(); ++i)
        EXPECT_EQ(r.objetoHost().atributos.clave(i), c.esperado.objetoHost().atributos.clave(i)) << c.que;
    }
  }
  const Valor igual = Valor::lista({fila("a", 1.5), Valor::diccionario({{Valor("k"), Valor::bytes("v")}})});
  EXPECT_TRUE(sinPerdidos(igual, igual.copiaProfunda()).vacia());
}

// Rows taken out and put in below the top level (a record of fixed places): each departure follows its
// row, found by the rows that did not change, and goes to no other.
TEST(Devolucion, CadaDatoSigueASuElemento) {
  const auto registro = [](Valor filas) { return Valor::tupla({Valor("version"), std::move(filas)}); };
  const Valor leido = registro(Valor::lista({fila("techo", 0.455), fila("muro", 1.35), fila("suelo", 0.375)}));
  const Valor escrito = registro(Valor::lista({fila("techo", 0.46), fila("muro", 1.35), fila("suelo", 0.38)}));
  const Devolucion d = sinPerdidos(leido, escrito);
  const struct {
    const char* que;
    Valor nuevo, esperado;
  } casos[] = {
      {"una fila nueva delante, la última quitada: la nueva conserva su número",
       registro(Valor::lista({fila("nuevo", 0.46), fila("techo", 0.46), fila("muro", 1.35)})),
       registro(Valor::lista({fila("nuevo", 0.46), fila("techo", 0.455), fila("muro", 1.35)}))},
      {"la primera quitada y una nueva al final", registro(Valor::lista({fila("muro", 1.35), fila("suelo", 0.38), fila("nuevo", 0.46)})),
       registro(Valor::lista({fila("muro", 1.35), fila("suelo", 0.375), fila("nuevo", 0.46)}))},
      {"el techo cambiado en otro dato, en su sitio entre las que no cambian",
       registro(Valor::lista({fila("techo", 0.46, Valor("b")), fila("muro", 1.35), fila("suelo", 0.38), fila("nuevo", 0.46)})),
       registro(Valor::lista({fila("techo", 0.455, Valor("b")), fila("muro", 1.35), fila("suelo", 0.375), fila("nuevo", 0.46)}))},
      {"el techo cambiado y una fila nueva junto a él: ninguna toma el dato de la otra",
       registro(Valor::lista({fila("nuevo", 0.46), fila("techo", 0.46, Valor("b")), fila("muro", 1.35), fila("suelo", 0.38)})),
       registro(Valor::lista({fila("nuevo", 0.46), fila("techo", 0.46, Valor("b")), fila("muro", 1.35), fila("suelo", 0.375)}))},
  };
  for (const auto& c : casos) {
    const Valor r = d.aplicada(c.nuevo);
    EXPECT_TRUE(igualesEstrictos(r, c.esperado)) << c.que << ": " << r.repr();
  }
}

// An item the writer leaves out cannot go back: told with its place among those read, the writer's
// other items matched around it.
TEST(Devolucion, UnElementoQueElEscritorDejaFueraSeDice) {
  const struct {
    const char* que;
    Valor leido, escrito;
    std::string ruta;
  } casos[] = {
      {"una fila entre otras", Valor::lista({fila("a", 1.455), fila("b", 2), fila("PX", 3), fila("c", 4)}),
       Valor::lista({fila("a", 1.46), fila("b", 2), fila("c", 4)}), "r[2]"},
      {"una celda al final de una fila", Valor::lista({Valor::lista({1, 2, Valor("extra")})}),
       Valor::lista({Valor::lista({1, 2})}), "r[0][2]"},
      {"dentro de un objeto del host", host("H", {{"celdas", Valor::lista({1, 2})}}), host("H", {{"celdas", Valor::lista({1})}}),
       "r.H['celdas'][1]"},
  };
  for (const auto& c : casos) {
    std::vector<std::string> rutas;
    Devolucion::entre(c.leido, c.escrito, [&](const RutaValor& r, const Valor&) { rutas.push_back(r.texto("r")); });
    EXPECT_EQ(rutas, std::vector<std::string>{c.ruta}) << c.que;
  }
  // What the caller throws ends the search.
  EXPECT_THROW(Devolucion::entre(casos[0].leido, casos[0].escrito,
                                 [](const RutaValor&, const Valor&) { throw ErrorComplemento("fuera"); }),
               ErrorComplemento);
}

// A container read in several places (a heat pump's service rows, two towers' steps) goes back as one
// container wherever the writer writes it as read, the departures inside it put back too; a place that
// changed gets its own, the others keep sharing; equal containers read apart stay apart.
TEST(Devolucion, LoQueSeLeyoCompartidoVuelveCompartido) {
  using Grupos = std::vector<std::vector<std::string>>;
  const Valor cubierta = Valor::lista({Valor(160.455), Valor(100)});
  const Valor pasos = host("Pasos", {{"p", Valor::lista({Valor::bytes("a"), Valor::bytes("b")})}});
  const Valor leido = Valor::tupla({Valor::lista({
      Valor::lista({Valor("bomba"), cubierta, cubierta, Valor::lista({Valor(160.455), Valor(100)})}),
      Valor::lista({Valor("torre 0"), pasos, cubierta}),
      Valor::lista({Valor("torre 2"), pasos}),
  })});
  // What the writer writes: every place anew, the area to two decimals, the steps as Unicode texts.
  const auto escrito = [&](Valor calefaccion, Valor pasosTorre0) {
    const auto c = [] { return Valor::lista({Valor(160.46), Valor(100.0)}); };
    const auto p = [] { return host("Pasos", {{"p", Valor::lista({Valor("a"), Valor("b")})}}); };
    return Valor::tupla({Valor::lista({
        Valor::lista({Valor("bomba"), std::move(calefaccion), c(), c()}),
        Valor::lista({Valor("torre 0"), std::move(pasosTorre0), c()}),
        Valor::lista({Valor("torre 2"), p()}),
    })});
  };
  const auto mismo = [] { return Valor::lista({Valor(160.46), Valor(100.0)}); };
  const auto pasosEscritos = [] { return host("Pasos", {{"p", Valor::lista({Valor("a"), Valor("b")})}}); };
  const Devolucion d = sinPerdidos(leido, escrito(mismo(), pasosEscritos()));
  const Grupos todos{{"r[0][0][1]", "r[0][0][2]", "r[0][1][2]"}, {"r[0][1][1]", "r[0][2][1]"}};
  const struct {
    const char* que;
    Valor nuevo, esperado;
    Grupos grupos;
  } casos[] = {
      {"nada cambió", escrito(mismo(), pasosEscritos()), leido, todos},
      {"la calefacción cambió: la suya es otra lista, las otras dos siguen compartiendo una",
       escrito(Valor::lista({Valor(80.0), Valor(50.0)}), pasosEscritos()),
       Valor::tupla({Valor::lista({
           Valor::lista({Valor("bomba"), Valor::lista({Valor(80.0), Valor(50.0)}), cubierta, leido[0][0][3]}),
           leido[0][1], leido[0][2]})}),
       {{"r[0][0][2]", "r[0][1][2]"}, {"r[0][1][1]", "r[0][2][1]"}}},
      {"los pasos de una torre cambiaron", escrito(mismo(), host("Pasos", {{"p", Valor::lista({Valor("0.5"), Valor("b")})}})),
       Valor::tupla({Valor::lista({leido[0][0],
                                   Valor::lista({Valor("torre 0"),
                                                 host("Pasos", {{"p", Valor::lista({Valor("0.5"), Valor::bytes("b")})}}),
                                                 cubierta}),
                                   leido[0][2]})}),
       {{"r[0][0][1]", "r[0][0][2]", "r[0][1][2]"}}},
  };
  for (const auto& c : casos) {
    const Valor r = d.aplicada(c.nuevo);
    EXPECT_TRUE(igualesEstrictos(r, c.esperado)) << c.que << ": " << r.repr();
    EXPECT_EQ(comun::lugaresCompartidos(r), c.grupos) << c.que;
  }
  // A writer that gives the read container back in one place: it goes to the others.
  const auto devuelto = [&] {
    const Valor e = escrito(mismo(), pasosEscritos());
    return Valor::tupla({Valor::lista({Valor::lista({Valor("bomba"), cubierta, mismo(), mismo()}), e[0][1], e[0][2]})});
  };
  const Valor r = sinPerdidos(leido, devuelto()).aplicada(devuelto());
  EXPECT_TRUE(igualesEstrictos(r, leido)) << r.repr();
  EXPECT_EQ(comun::lugaresCompartidos(r), todos);
  EXPECT_TRUE(r[0][1][2].mismoObjeto(cubierta));
}

// A stretch of items of one form read where the writer writes as many and one more of another: no
// pair is found, and finding that costs the items once each, not each against all the others.
TEST(Devolucion, UnTramoDesigualSeRecorreEnCosteLineal) {
  std::vector<Valor> leidos, escritos;
  const auto tramo = [&](std::size_t n) {
    Lista a, b;
    for (std::size_t i = 0; i < n; ++i) a.push_back(host("A", {{"i", Valor(static_cast<long>(i))}}));
    for (std::size_t i = 0; i <= n; ++i) b.push_back(host("B", {{"i", Valor(static_cast<long>(i))}}));
    leidos.push_back(Valor::lista(std::move(a)));
    escritos.push_back(Valor::lista(std::move(b)));
  };
  constexpr std::size_t kPequeno = 1000, kFactor = 8;
  tramo(kPequeno);
  tramo(kPequeno * kFactor);
  const auto coste = [&](std::size_t k) {
    std::size_t perdidos = 0;
    const double c = pruebas::costeMinimo(
        [] {}, [&] { Devolucion::entre(leidos[k], escritos[k], [&](const RutaValor&, const Valor&) { ++perdidos; }); },
        pruebas::segundosCPU);
    EXPECT_EQ(perdidos, 3 * leidos[k].tamano());
    return c;
  };
  const double pequeno = coste(0), grande = coste(1);
  EXPECT_LT(grande, pruebas::limiteLineal(kFactor) * pequeno) << pequeno << " s frente a " << grande << " s";
}

}  // namespace
}  // namespace comun
