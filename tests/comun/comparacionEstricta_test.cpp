// Values compared strictly: kinds all the way down, the walk stopping where it is told to.

#include "comun/comparacionEstricta.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "comun/Diccionario.h"

namespace comun {
namespace {

// Its repr is the same for every instance, so two of them can only be told apart by identity, not
// by their text.
class ModeloSuelto : public ObjetoModelo {
public:
  std::string nombreClase() const override { return "Modelo"; }
  std::string repr() const override { return "<Modelo>"; }
};

// Each call allocates a new object with the same module and a single attribute under the bytes key
// "x". Two calls with equal arguments therefore test comparison by content, and only the class or
// the attribute value can make a pair differ.
Valor hostDeClase(const char* clase, Valor x) {
  auto o = std::make_shared<ObjetoHost>();
  o->modulo = "m";
  o->clase = clase;
  o->atributos.asignar(Valor::bytes("x"), std::move(x));
  return Valor(std::move(o));
}

TEST(ComparacionEstricta, MismosTiposHastaElFondo) {
  const auto uno = std::make_shared<ModeloSuelto>(), otro = std::make_shared<ModeloSuelto>();
  const struct {
    const char* que;
    Valor a, b;
    bool iguales;
  } casos[] = {
      {"entero y flotante", Valor(1), Valor(1.0), false},
      {"verdadero y uno", Valor(true), Valor(1), false},
      {"bytes y Unicode", Valor::bytes("a"), Valor("a"), false},
      {"cero y menos cero", Valor(0.0), Valor(-0.0), false},
      {"lista y tupla", Valor::lista({1}), Valor::tupla({1}), false},
      {"listas anidadas iguales", Valor::lista({Valor::lista({1, Valor("a")})}), Valor::lista({Valor::lista({1, Valor("a")})}),
       true},
      {"un flotante dentro", Valor::lista({Valor::lista({1})}), Valor::lista({Valor::lista({1.0})}), false},
      {"lista más corta", Valor::lista({1}), Valor::lista({1, 2}), false},
      {"clave de más", Valor::diccionario({{Valor("k"), 1}}), Valor::diccionario({{Valor("k"), 1}, {Valor("j"), 1}}),
       false},
      {"diccionarios en otro orden", Valor::diccionario({{Valor("k"), 1}, {Valor("j"), 2}}),
       Valor::diccionario({{Valor("j"), 2}, {Valor("k"), 1}}), true},
      {"objetos del host iguales", hostDeClase("C", Valor("a")), hostDeClase("C", Valor("a")), true},
      {"otra clase", hostDeClase("C", Valor("a")), hostDeClase("D", Valor("a")), false},
      {"atributo de otro tipo", hostDeClase("C", Valor("a")), hostDeClase("C", Valor::bytes("a")), false},
      {"el mismo objeto del modelo", Valor(uno), Valor(uno), true},
      {"otro objeto del modelo con el mismo repr", Valor(uno), Valor(otro), false},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(igualesEstrictos(c.a, c.b), c.iguales) << c.que;
    // Swapping the operands matters for uneven pairs: in "clave de más" the extra key "j" moves
    // from the right side to the left, and must be noticed from either one.
    EXPECT_EQ(igualesEstrictos(c.b, c.a), c.iguales) << c.que << " (al revés)";
  }
}

TEST(ComparacionEstricta, ElRecorridoSeDetieneCuandoSeLePide) {
  // The lists differ at three leaves, by kind alone: 1 and 1.0, 2 and 2.0 inside the dictionary, 3
  // and 3.0.
  const Valor a = Valor::lista({1, Valor::diccionario({{Valor("k"), 2}}), 3});
  const Valor b = Valor::lista({1.0, Valor::diccionario({{Valor("k"), 2.0}}), 3.0});
  std::vector<std::string> vistas;
  const auto hasta = [&](std::size_t n) {
    // The stop condition counts the entries, so leftovers from an earlier run would end the walk
    // too soon.
    vistas.clear();
    return recorrerDiferencias(a, b, [&](const RutaValor& ruta, const Valor*, const Valor*) {
      vistas.push_back(ruta.texto("r"));
      // The path is stored before the check, so the nth difference is still recorded: with n = 2
      // the second call gives 2 < 2, false, and r[2] is never reached.
      return vistas.size() < n;
    });
  };
  // True means the walk ran to its end, not that the values are equal.
  EXPECT_TRUE(hasta(10));
  EXPECT_EQ(vistas, (std::vector<std::string>{"r[0]", "r[1][u'k']", "r[2]"}));
  EXPECT_FALSE(hasta(2));
  EXPECT_EQ(vistas, (std::vector<std::string>{"r[0]", "r[1][u'k']"}));
}

}  // namespace
}  // namespace comun
