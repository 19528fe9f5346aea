// The fingerprint of values: alike for values the host runtime calls equal, apart for values it tells
// apart, whatever their size, their sharing or a container inside itself.

#include "comun/huellaValor.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "comun/Diccionario.h"

namespace comun {
namespace {

// A fresh Huella for each call, so no state passes from one value to the next and two results can
// be compared directly.
std::string huellaDe(const Valor& v) {
  Huella h;
  h.valor(v);
  return h.hex();
}

// The attributes are assigned in the order given and the module is fixed at "m", so two objects
// built here differ only in class, attributes or the order of assignment.
Valor objetoDelHost(const char* clase, std::initializer_list<Diccionario::Entrada> atributos) {
  auto o = std::make_shared<ObjetoHost>();
  o->modulo = "m";
  o->clase = clase;
  for (const auto& [k, v] : atributos) o->atributos.asignar(k, v);
  return Valor(std::move(o));
}

Valor diccionarioDe(std::initializer_list<Diccionario::Entrada> entradas) { return Valor::diccionario(Diccionario(entradas)); }

TEST(HuellaValor, IgualSiElHostLosLlamaIguales) {
  // Used twice in the last case below: once as the same row in both places, once beside a deep
  // copy of it.
  const Valor fila = Valor::lista({Valor("Cubierta"), Valor(60.0)});
  // The first case pairs 1 with true and 1.0 with 1, so integer, real and boolean must all meet.
  // In the third, the single byte \xf1 is ñ in Latin-1, while the Unicode text holds ñ in its own
  // encoding, so hashing the raw bytes would separate them.
  struct Caso {
    const char* que;
    Valor a, b;
  } casos[] = {
      {"1, 1.0, True", Valor::lista({Valor(1), Valor(1.0)}), Valor::lista({Valor(true), Valor(1)})},
      {"0.0 y -0.0", Valor(0.0), Valor(-0.0)},
      {"un texto de bytes y su Unicode", Valor::bytes("Fachada Sur \xf1"), Valor("Fachada Sur ñ")},
      {"lista y tupla", Valor::lista({Valor(2), Valor("a")}), Valor::tupla({Valor(2), Valor("a")})},
      {"un diccionario en otro orden", diccionarioDe({{Valor("a"), Valor(1)}, {Valor("b"), Valor(2)}}),
       diccionarioDe({{Valor("b"), Valor(2)}, {Valor("a"), Valor(1)}})},
      {"un objeto del host en otro orden", objetoDelHost("C", {{Valor::bytes("u"), Valor(0.5)}, {Valor::bytes("s"), Valor(3)}}),
       objetoDelHost("C", {{Valor::bytes("s"), Valor(3)}, {Valor::bytes("u"), Valor(0.5)}})},
      {"compartido o copiado", Valor::lista({fila, fila}), Valor::lista({fila, fila.copiaProfunda()})},
  };
  for (const auto& c : casos) EXPECT_EQ(huellaDe(c.a), huellaDe(c.b)) << c.que;
}

TEST(HuellaValor, DistintoSiCambiaUnDato) {
  // `u` is a Valor so that one position can hold a text, a number or nothing while the rest stays
  // the same.
  const auto edificio = [](double superficie, const char* nombre, Valor u) {
    return Valor::lista({Valor::lista({Valor(nombre), Valor(superficie), u}), objetoDelHost("Hueco", {{Valor::bytes("U"), Valor(2.7)}})});
  };
  const std::vector<std::pair<const char*, Valor>> casos{
      {"el edificio", edificio(60.0, "Cubierta", Valor("0.35"))},
      {"un número", edificio(120.0, "Cubierta", Valor("0.35"))},
      {"un texto", edificio(60.0, "Cubierta 2", Valor("0.35"))},
      {"un número escrito", edificio(60.0, "Cubierta", Valor("0.175"))},
      {"un número por su texto", edificio(60.0, "Cubierta", Valor(0.35))},
      {"nada", edificio(60.0, "Cubierta", Valor())},
      {"una lista más", Valor::lista({edificio(60.0, "Cubierta", Valor("0.35"))})},
      {"dos piezas en otro orden", Valor::lista({Valor(60.0), Valor("Cubierta")})},
      {"las mismas en su orden", Valor::lista({Valor("Cubierta"), Valor(60.0)})},
      {"otra clase del host", objetoDelHost("Puente", {{Valor::bytes("U"), Valor(2.7)}})},
      {"un texto partido de otro modo", Valor::lista({Valor("ab"), Valor("c")})},
      {"el texto partido", Valor::lista({Valor("a"), Valor("bc")})},
  };
  std::set<std::string> vistas;
  // insert reports false for a fingerprint already in the set, so each case is checked against all
  // those before it: 12 cases, 66 pairs. A failure names the later of the two.
  for (const auto& [que, v] : casos) EXPECT_TRUE(vistas.insert(huellaDe(v)).second) << que;
}

// A list inside itself stands for a mark; a value shared in a thousand places is walked once, and
// gives what its copies give.
TEST(HuellaValor, UnCicloOUnaParteCompartidaSeRecorrenUnaVez) {
  Valor ciclo = Valor::lista({Valor(1)});
  // The list now holds 1 and itself, so a walk that simply followed its elements would not end.
  ciclo.elementosLista().push_back(ciclo);
  EXPECT_EQ(huellaDe(ciclo), huellaDe(ciclo));
  ciclo.elementosLista().pop_back();  // the cycle broken, nothing leaks

  Valor hoja = Valor::lista();
  for (int i = 0; i < 1000; ++i) hoja.elementosLista().push_back(Valor(i));
  const auto dobles = [](Valor v, int niveles, bool copiar) {
    // Each level is a list of two, so 3 levels over the leaf list reach it 8 times, by sharing or
    // through copies.
    for (int n = 0; n < niveles; ++n) v = Valor::lista({v, copiar ? v.copiaProfunda() : v});
    return v;
  };
  EXPECT_EQ(huellaDe(dobles(hoja, 3, false)), huellaDe(dobles(hoja, 3, true)));
  EXPECT_NE(huellaDe(dobles(hoja, 3, false)), huellaDe(dobles(hoja, 4, false)));
  // The real check is that this finishes: 60 nested lists are quick only if a shared part is not
  // walked again. With `copiar` true the copies alone would double at each level.
  EXPECT_FALSE(huellaDe(dobles(hoja, 60, false)).empty()) << "2^60 leaves as a tree";
}

TEST(HuellaValor, TextosYNumerosSeparan) {
  const auto de = [](auto&& f) {
    Huella h;
    f(h);
    return h.hex();
  };
  // Both sides feed the same three letters in the same order; only the boundary between the texts
  // differs.
  EXPECT_NE(de([](Huella& h) { h.texto("ab"); h.texto("c"); }), de([](Huella& h) { h.texto("a"); h.texto("bc"); }));
  // The second number is the next double after 1.0, so rounding to fewer digits before hashing
  // would merge them.
  EXPECT_NE(de([](Huella& h) { h.numero(1.0); }), de([](Huella& h) { h.numero(1.0000000000000002); }));
  // The two zeros compare equal but differ in their sign bit, so hashing the raw bits would
  // separate them.
  EXPECT_EQ(de([](Huella& h) { h.numero(0.0); }), de([](Huella& h) { h.numero(-0.0); }));
}

}  // namespace
}  // namespace comun
