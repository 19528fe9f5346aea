/*
 * Checks the dynamic value type Valor and its ordered dictionary Diccionario against the behaviour
 * of a Python 2 runtime: equality across types, hashing, truth, printed forms, indexing and
 * errors. Small helpers build model objects, host objects, dates and dictionaries, and most tests
 * then walk a table of cases. Lists, dictionaries and host objects are shared by the copies of a
 * value, while model objects are referred to without being kept alive, and several tests rest on
 * that difference. Values that contain themselves are emptied at the end of their test so that
 * they can be freed. The last tests cover dictionary order, equal keys of different types and the
 * key tables that dictionaries share.
 */
#include "comun/Valor.h"
#include "comun/jsonValor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "comun/codificacion.h"
#include "comun/formatoPickle.h"

namespace comun {

// Shows values by their repr in failure messages.
void PrintTo(const Valor& v, std::ostream* os) { *os << v.repr(); }

namespace {

using namespace std::string_literals;

// The smallest model object with a name. Two of them with the same name print alike, which lets
// the tests show that equality goes by identity and not by text.
class Elemento : public ObjetoModelo {
public:
  explicit Elemento(std::string nombre) : nombre_(std::move(nombre)) {}
  std::string nombreClase() const override { return "Elemento"; }
  std::string repr() const override { return "<Elemento: " + nombre_ + ">"; }

private:
  std::string nombre_;
};

// A model object holding another one as a member, reachable through an aliasing pointer.
class Conjunto : public ObjetoModelo {
public:
  std::string nombreClase() const override { return "Conjunto"; }
  std::string repr() const override { return "<Conjunto>"; }
  Elemento parte{"parte"};
};

// The parameter type turns a pointer to a derived object into one to ObjetoModelo before the value
// is made. The value does not own the object: the caller must keep its shared_ptr for as long as
// the value should read as an object.
Valor refModelo(const std::shared_ptr<ObjetoModelo>& objeto) { return Valor(objeto); }

// Entries go in by key, so equal keys collapse into one even when their types differ: {1: 2, 1.0:
// 3} ends with a single entry.
Valor dicc(std::initializer_list<Diccionario::Entrada> entradas) {
  return Valor::diccionario(Diccionario(entradas));
}

// The last member is the date-only flag. It is false here, so a date built at midnight is still a
// date with time and differs from the soloFecha of the same day.
FechaHora fechaHora(int a, int m, int d, int h = 0, int min = 0, int s = 0, int us = 0) {
  return FechaHora{a, m, d, h, min, s, us, false};
}

FechaHora soloFecha(int a, int m, int d) {
  FechaHora f{a, m, d};
  f.soloFecha = true;
  return f;
}

// Each call makes a new object with the same module and attributes, so two calls with the same
// class give values that look alike but are not equal.
std::shared_ptr<ObjetoHost> objetoHost(std::string clase) {
  auto o = std::make_shared<ObjetoHost>();
  o->modulo = "Envolvente";
  o->clase = std::move(clase);
  o->atributos.asignar("nombre", "M1");
  return o;
}

// From 2**53 on, a double no longer holds every integer: 2**53 + 1 has no double of its own and
// rounds to 2**53. This makes it the place to catch a comparison that converts the integer to
// double.
constexpr std::int64_t k2a53 = std::int64_t{1} << 53;
constexpr std::int64_t kMinimo = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kMaximo = std::numeric_limits<std::int64_t>::max();

TEST(ValorIgualdad, ComoElEntornoDelPrograma) {
  const auto elemento = std::make_shared<Elemento>("muro");
  const auto otroElemento = std::make_shared<Elemento>("muro");
  const auto host = objetoHost("Muro");
  // Kept in a variable because the case "misma lista" needs the same list on both sides, not two
  // lists with equal contents.
  const Valor lista12 = Valor::lista({1, 2});

  struct Caso {
    const char* nombre;
    Valor a, b;
    bool igual;
  };
  // Integers and reals are compared exactly: turned into doubles, 2**53 + 1 would equal 2**53, and
  // the largest int64, 2**63 - 1, would equal 2**63. Byte texts equal Unicode texts only when they
  // are ASCII, so neither "\xe9" nor the UTF-8 bytes of é equal "é". Lists and tuples differ even
  // when both are empty, while inside them the elements follow the same cross-type rules.
  const Caso casos[] = {
      {"1 y 1.0", 1, 1.0, true},
      {"1 y True", 1, true, true},
      {"1.0 y True", 1.0, true, true},
      {"0 y False", 0, false, true},
      {"False y 0.0", false, 0.0, true},
      {"0 y -0.0", 0, -0.0, true},
      {"True y 2", true, 2, false},
      {"0.5 y 0", 0.5, 0, false},
      {"2**53 y su float", k2a53, static_cast<double>(k2a53), true},
      {"2**53+1 y float(2**53)", k2a53 + 1, static_cast<double>(k2a53), false},
      {"mínimo int64 y -2**63", kMinimo, -9223372036854775808.0, true},
      {"máximo int64 y 2**63", kMaximo, 9223372036854775808.0, false},
      {"nan", std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN(), false},
      {"texto y número", "1", 1, false},
      {"texto vacío y 0", "", 0, false},
      {"texto vacío y None", "", Valor(), false},
      {"0 y None", 0, Valor(), false},
      {"False y None", false, Valor(), false},
      {"None y None", Valor(), nullptr, true},
      {"bytes y unicode ascii", Valor::bytes("abc"), "abc", true},
      {"bytes e9 y é", Valor::bytes("\xe9"), "é", false},
      {"bytes UTF-8 de é y é", Valor::bytes("\xc3\xa9"), "é", false},
      {"bytes y bytes", Valor::bytes("\xe9"), Valor::bytes("\xe9"), true},
      {"mayúsculas", "a", "A", false},
      {"lista y tupla", lista12, Valor::tupla({1, 2}), false},
      {"lista vacía y tupla vacía", Valor::lista(), Valor::tupla(), false},
      {"listas por valor", Valor::lista({1, 2.0}), Valor::lista({1.0, 2}), true},
      {"misma lista", lista12, lista12, true},
      {"listas de distinto largo", Valor::lista({1}), lista12, false},
      {"listas anidadas", Valor::lista({1, Valor::lista({2, "a"})}),
       Valor::lista({1.0, Valor::lista({2.0, Valor::bytes("a")})}), true},
      {"anidadas distintas", Valor::lista({Valor::lista({1})}), Valor::lista({Valor::lista({2})}), false},
      {"tuplas", Valor::tupla({1}), Valor::tupla({1.0}), true},
      {"dict por valor", dicc({{1, "a"}}), dicc({{1.0, Valor::bytes("a")}}), true},
      {"dict sin orden", dicc({{"a", 1}, {"b", 2}}), dicc({{"b", 2}, {"a", 1}}), true},
      {"dict valor distinto", dicc({{1, 2}}), dicc({{1, 3}}), false},
      {"dict clave distinta", dicc({{1, 2}}), dicc({{2, 2}}), false},
      {"dict anidado", dicc({{"l", Valor::lista({1})}}), dicc({{"l", Valor::lista({1.0})}}), true},
      {"dict y lista vacíos", Valor::diccionario(), Valor::lista(), false},
      {"datetime", fechaHora(2020, 1, 2, 3, 4), fechaHora(2020, 1, 2, 3, 4), true},
      {"datetime microsegundo", fechaHora(2020, 1, 2, 3, 4), fechaHora(2020, 1, 2, 3, 4, 0, 1), false},
      {"date y datetime", soloFecha(2020, 1, 2), fechaHora(2020, 1, 2), false},
      {"date", soloFecha(2020, 1, 2), soloFecha(2020, 1, 2), true},
      {"mismo objeto del modelo", refModelo(elemento), refModelo(elemento), true},
      {"objetos del modelo iguales en texto", refModelo(elemento), refModelo(otroElemento), false},
      {"mismo objeto del programa", Valor(host), Valor(host), true},
      {"objetos del programa con iguales atributos", Valor(objetoHost("Muro")), Valor(objetoHost("Muro")),
       false},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(c.a == c.b, c.igual) << c.nombre;
    // The table gives each pair in one order only. The reverse matters because the two operands
    // often have different types and may be handled by different branches.
    EXPECT_EQ(c.b == c.a, c.igual) << c.nombre << " (al revés)";
  }
}

TEST(ValorIgualdad, ObjetosDelModeloPorIdentidadAunqueCompartanDueno) {
  const auto conjunto = std::make_shared<Conjunto>();
  // The aliasing constructor: this pointer shares the ownership of conjunto but points at its
  // member. Comparing owners would take the whole and its part for one object, so identity has to
  // follow the address pointed to.
  const std::shared_ptr<ObjetoModelo> parte(conjunto, &conjunto->parte);
  const Valor vConjunto = refModelo(conjunto);
  const Valor vParte = refModelo(parte);
  EXPECT_FALSE(vConjunto == vParte);
  EXPECT_FALSE(vConjunto.mismoObjeto(vParte));
  EXPECT_TRUE(vParte == refModelo(parte));
  // Two values made separately from the same pointer are equal, so they must also hash alike to
  // work as one key.
  EXPECT_EQ(vParte.hash(), refModelo(parte).hash());
  EXPECT_EQ(vParte.repr(), "<Elemento: parte>");
}

TEST(ValorIgualdad, ValoresQueSeContienenOMuyAnidados) {
  const Valor a = Valor::lista({1});
  // The list now holds itself. The const on a only fixes which list the value refers to; the
  // contents can still be changed through it.
  a.elementosLista().push_back(a);
  const Valor b = a.copiaProfunda();
  // A list that contains itself is equal to itself because the same object is accepted without
  // walking its elements. The next line needs that shortcut one level down: two different outer
  // lists around the same inner one.
  EXPECT_TRUE(a == a);
  EXPECT_TRUE(Valor::lista({a}) == Valor::lista({a}));
  // Here a and b are different lists of the same endless shape, so no shortcut applies and the
  // comparison descends until it is stopped with an exception instead of exhausting the stack.
  EXPECT_THROW((void)(a == b), ErrorComplemento);  // the runtime stops at its recursion limit
  const Valor d = Valor::diccionario();
  d.dicc().asignar("d", d);
  const Valor e = d.copiaProfunda();
  EXPECT_THROW((void)(d == e), ErrorComplemento);

  // 500 wrappings around an empty list are deep but finite, so the limit that stops the endless
  // cases must lie above them.
  Valor x = Valor::lista(), y = Valor::lista();
  for (int i = 0; i < 500; ++i) {
    x = Valor::lista({x});
    y = Valor::lista({y});
  }
  EXPECT_TRUE(x == y);  // also shows the failed comparisons above left no level counted

  // A list that refers to itself keeps itself alive under shared ownership. Clearing both
  // originals and both copies breaks those cycles.
  a.elementosLista().clear();
  b.elementosLista().clear();
  d.dicc().borrar("d");
  e.dicc().borrar("d");
}

TEST(ValorHash, CoherenteConLaIgualdad) {
  const auto elemento = std::make_shared<Elemento>("p");
  const auto host = objetoHost("Hueco");
  // Chosen so that many pairs are equal across types: true, 1 and 1.0; 0, false and both zeros;
  // the smallest int64 and -2**63 as a real; "a" as text and as bytes; and tuples of such values,
  // nested ones too.
  const std::vector<Valor> valores = {
      Valor(), true, false, 0, 1, -1, 2, 0.0, -0.0, 1.0, 2.0, 0.5, -1.0, 1e300,
      k2a53, k2a53 + 1, static_cast<double>(k2a53), kMinimo, -9223372036854775808.0, kMaximo,
      9223372036854775808.0, "", "a", "é", "1", Valor::bytes(""), Valor::bytes("a"), Valor::bytes("\xe9"),
      Valor::bytes("\xc3\xa9"), Valor::tupla(), Valor::tupla({1, "a"}), Valor::tupla({1.0, Valor::bytes("a")}),
      Valor::tupla({true, Valor::tupla({0})}), Valor::tupla({1, Valor::tupla({false})}),
      fechaHora(2020, 1, 2), soloFecha(2020, 1, 2), refModelo(elemento), Valor(host)};
  for (const Valor& a : valores) {
    for (const Valor& b : valores) {
      // The rule runs one way only: equal values must hash alike, or a dictionary would miss a key
      // it holds. Different values may share a hash, so nothing is asked of them.
      if (a == b) {
        EXPECT_EQ(a.hash(), b.hash()) << a.repr() << " == " << b.repr();
      }
    }
  }
}

TEST(ValorHash, ListasYDiccionariosNoSonClaves) {
  EXPECT_THROW(Valor::lista().hash(), ErrorComplemento);
  EXPECT_THROW(Valor::diccionario().hash(), ErrorComplemento);
  // A tuple is a valid key only when its elements are. The list inside must make the whole hash
  // fail, not be skipped.
  EXPECT_THROW(Valor::tupla({1, Valor::lista()}).hash(), ErrorComplemento);
}

TEST(ValorVerdad, FalsosYVerdaderos) {
  const std::vector<Valor> falsos = {Valor(), false, 0, 0.0, -0.0, "", Valor::bytes(""), Valor::lista(),
                                     Valor::tupla(), Valor::diccionario()};
  for (const Valor& v : falsos) EXPECT_FALSE(v.verdad()) << v.repr();

  // Truth follows emptiness and zero, not content: "0", a blank, a list holding only None and a
  // NaN are all true. The s suffix keeps the NUL as one real byte; as a plain C string it would be
  // read as empty and so be false.
  const std::vector<Valor> verdaderos = {
      true, 1, -1, 0.5, std::numeric_limits<double>::quiet_NaN(), "0", " ", Valor::bytes("\0"s),
      Valor::lista({Valor()}), Valor::tupla({0}), dicc({{0, 0}}), fechaHora(1, 1, 1), soloFecha(2000, 1, 1),
      Valor(objetoHost("Muro"))};
  for (const Valor& v : verdaderos) EXPECT_TRUE(v.verdad()) << v.repr();
}

// A number a field or the host holds: integers and reals, infinite and NaN too, never a boolean.
TEST(ValorForma, EnteroOFlotanteNoEsBooleanoNiTextoNiEnteroLargo) {
  const std::vector<Valor> si = {0, -7, 2.5, -0.0, std::numeric_limits<double>::infinity(),
                                 std::numeric_limits<double>::quiet_NaN()};
  for (const Valor& v : si) EXPECT_TRUE(v.esEnteroOFlotante()) << v.repr();
  // true and false compare equal to 1 and 0 yet do not count as numbers here, and neither does an
  // integer too long for 64 bits. A caller that accepts those has to ask for them separately.
  const std::vector<Valor> no = {true, false, Valor(), "2.5", Valor::bytes("1"), Valor::enteroLargo("123456789012345678901234"),
                                 Valor::lista({1}), Valor::tupla({1.0})};
  for (const Valor& v : no) EXPECT_FALSE(v.esEnteroOFlotante()) << v.repr();
}

TEST(ValorReferencias, LasCopiasCompartenListasYDiccionarios) {
  const Valor a = Valor::lista({1});
  const Valor b = a;
  // The append through b must be seen through a: copying a value copies the reference to the list,
  // not the list.
  b.elementosLista().push_back(2);
  EXPECT_EQ(a.tamano(), 2u);
  EXPECT_TRUE(a.mismoObjeto(b));
  // mismoObjeto asks for the same list, so a new list with equal contents does not pass.
  EXPECT_FALSE(a.mismoObjeto(Valor::lista({1, 2})));

  const Valor d = Valor::diccionario();
  const Valor e = d;
  e.dicc().asignar("k", 1);
  EXPECT_TRUE(d.dicc().contiene("k"));
}

TEST(ValorReferencias, CopiaProfundaNoCompartePeroConservaLoCompartidoDentro) {
  const auto elemento = std::make_shared<Elemento>("p");
  const Valor interior = Valor::lista({1});
  // The same inner list is reached directly twice, through a dictionary and through a tuple, and
  // the next statement adds a way through a host object's attribute. The copy must hold one new
  // inner list that is reached in those five ways.
  const Valor original = Valor::lista(
      {interior, interior, dicc({{"l", interior}}), Valor::tupla({interior}), refModelo(elemento), Valor(objetoHost("Muro"))});
  original[5].objetoHost().atributos.asignar("lista", interior);

  const Valor copia = original.copiaProfunda();
  EXPECT_FALSE(copia.mismoObjeto(original));
  // Stops before index 5, the host object: it is copied and equals only itself, so that element
  // differs from its original.
  for (long i = 0; i < 5; ++i) EXPECT_TRUE(copia[i] == original[i]) << i;
  EXPECT_FALSE(copia == original);  // the copied host object is another object

  const Valor& nuevoInterior = copia[0];
  EXPECT_FALSE(nuevoInterior.mismoObjeto(interior));
  EXPECT_TRUE(nuevoInterior.mismoObjeto(copia[1]));
  EXPECT_TRUE(nuevoInterior.mismoObjeto(copia[2].dicc().en("l")));
  EXPECT_TRUE(nuevoInterior.mismoObjeto(copia[3][0]));
  EXPECT_TRUE(nuevoInterior.mismoObjeto(copia[5].objetoHost().atributo("lista")));
  EXPECT_TRUE(copia[4].mismoObjeto(refModelo(elemento)));  // model objects are referred to, never copied
  EXPECT_FALSE(copia[5].mismoObjeto(original[5]));
  EXPECT_EQ(copia[5].objetoHost().clase, "Muro");
  EXPECT_EQ(copia[5].objetoHost().atributo("nombre"), "M1");

  // The change goes in through one path of the copy. It must show through another path of the copy
  // and must not reach the original.
  nuevoInterior.elementosLista().push_back(2);
  EXPECT_EQ(interior.tamano(), 1u);
  EXPECT_EQ(copia[1].tamano(), 2u);
}

TEST(ValorReferencias, CopiaProfundaDeUnaListaQueSeContiene) {
  const Valor lista = Valor::lista({1});
  lista.elementosLista().push_back(lista);
  const Valor copia = lista.copiaProfunda();
  EXPECT_FALSE(copia.mismoObjeto(lista));
  // The copy's second element has to be the copy itself, not the original and not a further copy.
  // That requires the new list to be known before its elements are copied; otherwise the copying
  // would never end.
  EXPECT_TRUE(copia[1].mismoObjeto(copia));
  // Break the cycles so the lists are freed.
  lista.elementosLista().clear();
  copia.elementosLista().clear();
}

// Every kind of value, texts and bytes on both sides of the length a value holds in itself.
std::vector<Valor> valoresDeCadaForma() {
  // 22 and 23 bytes are the two sides of the limit between a text held inside the value and one
  // held outside it. The limit counts bytes, so the text with the euro sign, 3 + 20 = 23 bytes,
  // falls on the long side with just 21 characters.
  const std::string corto(22, 'c'), largo(23, 'l');
  return {Valor(),
          Valor(true),
          Valor(-7),
          Valor(2.5),
          Valor(""),
          Valor(corto),
          Valor(largo),
          Valor("€" + std::string(20, 'x')),  // 23 bytes, 21 characters
          Valor::bytes(corto),
          Valor::bytes(largo),
          Valor::enteroLargo("123456789012345678901234567890"),
          Valor::lista({Valor(largo), 1}),
          Valor::tupla({Valor(corto)}),
          dicc({{"k", Valor(largo)}}),
          Valor(fechaHora(2024, 2, 29, 23, 59, 58, 1)),
          Valor(objetoHost("Muro"))};
}

TEST(ValorGuardado, CopiasMovimientosYAsignacionesEntreFormas) {
  const std::vector<Valor> originales = valoresDeCadaForma();
  for (const Valor& a : originales) {
    const std::string repr = a.repr();
    const Valor copia = a;
    EXPECT_EQ(copia.tipo(), a.tipo()) << repr;
    EXPECT_EQ(copia.repr(), repr);
    // Containers and host objects must be the same object after a copy, which equality alone would
    // not prove for lists. The other forms only have to be equal.
    EXPECT_TRUE(a.esSecuencia() || a.esDiccionario() || a.esObjetoHost() ? copia.mismoObjeto(a) : copia == a) << repr;
    // Walks the 16 by 16 pairs of forms, since an assignment must first release what the
    // destination held and then take a form that may be stored differently. Copy and move
    // assignment are both tried on each pair.
    for (const Valor& b : originales) {
      Valor destino = b;
      destino = a;
      EXPECT_EQ(destino.repr(), repr) << "sobre " << b.repr();
      Valor movido = a;
      destino = b;
      destino = std::move(movido);
      EXPECT_EQ(destino.repr(), repr) << "movido sobre " << b.repr();
    }
    Valor propio = a;
    // Assigning a value to itself, through a reference. An assignment that released the old
    // contents first would destroy what it is about to copy.
    const Valor& mismo = propio;
    propio = mismo;
    EXPECT_EQ(propio.repr(), repr);
    Valor tomado(std::move(propio));
    EXPECT_EQ(tomado.repr(), repr);
    EXPECT_EQ(a.repr(), repr);  // the original is untouched by all of it
  }
}

TEST(ValorGuardado, TextoCompartidoSobreviveASuOrigenYAlContenedorQueLoGuarda) {
  const std::string largo(100, 'z');
  Valor a(largo);
  const Valor b = a;
  // a drops its hold on the 100-byte text by becoming a number. b shares that text and must still
  // read it whole.
  a = 1;
  EXPECT_EQ(b.texto(), largo);

  // Assigning a value what only that value keeps alive.
  Valor lista = Valor::lista({Valor(largo), Valor::lista({Valor("dentro")})});
  // The source lives inside the list that only the destination keeps alive. If the assignment
  // released the list before taking the element, it would read freed memory.
  lista = lista[0];
  EXPECT_EQ(lista.texto(), largo);
  Valor otra = Valor::lista({Valor::lista({Valor(largo)})});
  // The same hazard with a move: the inner list must be taken out before the outer one that holds
  // it is released.
  otra = std::move(otra.elementosLista()[0]);
  ASSERT_TRUE(otra.esLista());
  EXPECT_EQ(otra[0].texto(), largo);

  // Equal texts are equal, hash alike and are the same key, however they are held.
  EXPECT_EQ(Valor(largo), Valor(std::string_view(largo)));
  // The same text arriving as std::string or as a C string must give one hash, or it would make
  // two different keys.
  EXPECT_EQ(Valor(largo).hash(), Valor(largo.c_str()).hash());
  EXPECT_EQ(Valor::bytes(largo), Valor(largo));
  EXPECT_EQ(Valor::bytes(largo).hash(), Valor(largo).hash());
  EXPECT_EQ(Valor(std::string(22, 'c')).tamano(), 22u);
  EXPECT_EQ(Valor("€" + std::string(20, 'x')).tamano(), 21u);
}

// Texts of every length from 0 to 64 bytes, on both sides of what a value holds in itself: Unicode
// of one- to four-byte characters (one ending on a wide character, so a lost last byte breaks it) and
// byte texts of every byte value, NUL included. Each comes back whole, byte for byte, from copies,
// moves, assignments over other forms, and a write and read of the host's stream.
TEST(ValorGuardado, TextosDeCadaLargoVuelvenEnterosPorCopiaMovimientoYFlujo) {
  const std::string anchos[] = {"a", "é", "€", "😀"};
  // Cycles through the four widths from the one asked for, and puts one ASCII byte wherever the
  // next character would not fit, so the result is exactly largo bytes of valid UTF-8. For largo 4
  // and primero 1: é takes 2 bytes, € would make 5, so 'd' goes in, then the four-byte character
  // does not fit either and 'e' completes "éde".
  const auto unicode = [&](std::size_t largo, std::size_t primero) {
    std::string t;
    for (std::size_t i = primero; t.size() < largo; ++i) {
      const std::string& c = anchos[i % 4];
      t += t.size() + c.size() <= largo ? c : std::string(1, static_cast<char>('b' + t.size() % 20));
    }
    return t;
  };
  std::vector<std::pair<std::string, bool>> textos;  // text, whether a byte text
  // Each of the 65 lengths gives seven texts: four Unicode ones, an ASCII one as text, the same
  // ASCII one as bytes, and one of arbitrary bytes.
  for (std::size_t largo = 0; largo <= 64; ++largo) {
    for (std::size_t primero = 0; primero < 4; ++primero) textos.emplace_back(unicode(largo, primero), false);
    std::string ascii, bytes;
    for (std::size_t i = 0; i < largo; ++i) {
      ascii += static_cast<char>('A' + (i * 7 + largo) % 26);
      // 37 is odd, so within 64 bytes no value repeats, and a lost, doubled or swapped byte shows
      // up as a difference.
      bytes += static_cast<char>((i * 37 + largo * 11) % 256);
    }
    textos.emplace_back(ascii, false);
    textos.emplace_back(ascii, true);
    textos.emplace_back(bytes, true);
  }
  const Valor otros[] = {Valor(), Valor(7), Valor("corto"), Valor(std::string(40, 'L')), Valor::bytes("b"),
                         Valor::lista({Valor(std::string(30, 'x'))})};
  for (const auto& [texto, esBytes] : textos) {
    SCOPED_TRACE((esBytes ? "bytes de " : "texto de ") + std::to_string(texto.size()) + ": " + (esBytes ? "" : texto));
    ASSERT_TRUE(esBytes || esUtf8Valido(texto));
    // A failed ASSERT inside the lambda leaves only the lambda, so the test goes on to its next
    // check; the word passed in como says which step failed.
    const auto igual = [&](const Valor& v, const char* como) {
      ASSERT_EQ(v.tipo(), esBytes ? Valor::Tipo::Bytes : Valor::Tipo::Texto) << como;
      EXPECT_EQ(esBytes ? v.bytesCrudos() : v.texto(), texto) << como;
      // Length is counted in bytes for a byte text and in characters for a Unicode one: "€" has
      // length 1 as text, and its UTF-8 bytes have length 3.
      EXPECT_EQ(v.tamano(), esBytes ? texto.size() : caracteresUtf8(texto)) << como;
    };
    const Valor original = esBytes ? Valor::bytes(texto) : Valor(texto);
    igual(original, "hecho");
    Valor copia = original;
    igual(copia, "copia");
    Valor movido = std::move(copia);
    igual(movido, "movido");
    for (const Valor& otro : otros) {
      Valor destino = otro;
      destino = original;
      igual(destino, "copia asignada");
      Valor llevado = otro;
      // A new source on each round, because the move may leave it without its text.
      Valor fuente = original;
      llevado = std::move(fuente);
      igual(llevado, "movido asignado");
      // Going back to the other form checks the opposite direction too: the text just taken has to
      // be released and replaced cleanly.
      llevado = otro;
      EXPECT_EQ(llevado.repr(), otro.repr());
    }
    const Valor lista = Valor::lista({original, movido});
    const Valor copiaProfunda = lista.copiaProfunda();
    igual(copiaProfunda[0], "copia profunda");
    // The stream is written with CRLF line ends, yet the line feeds inside a text must come back
    // unchanged. The 64-byte text has one at i = 2: 2 * 37 + 64 * 11 = 778, and 778 % 256 = 10.
    // The list holds the text twice, so both places are read back.
    pickle::Escritor escritor(pickle::FinDeLinea::CRLF);
    escritor.escribirRegistro(lista);
    const std::string flujo = escritor.tomarDatos();
    const Valor leido = pickle::Lector(flujo, {}).leerRegistro();
    ASSERT_TRUE(leido.esLista());
    ASSERT_EQ(leido.tamano(), 2u);
    igual(leido[0], "leído");
    igual(leido[1], "leído");
    igual(original, "original al final");
  }
}

TEST(ValorTexto, ReprYStrComoElEntorno) {
  const auto elemento = std::make_shared<Elemento>("muro");
  struct Caso {
    Valor v;
    const char* repr;
    std::string str;
  };
  // repr gives the shortest digits that read back to the same real, while str keeps 12 significant
  // ones: 123456789012345.0 becomes 1.23456789012e+14. Inside a container the repr of the elements
  // is used for both, so 0.1 + 0.2 prints in full there. repr uses single quotes unless the text
  // has an apostrophe and no double quote. str shows bytes as Windows-1252 text, \x80 as €, and an
  // unassigned byte such as \x81 as the control character of that number.
  const Caso casos[] = {
      {Valor(), "None", "None"},
      {true, "True", "True"},
      {false, "False", "False"},
      {42, "42", "42"},
      {kMinimo, "-9223372036854775808", "-9223372036854775808"},
      {0.1, "0.1", "0.1"},
      {0.1 + 0.2, "0.30000000000000004", "0.3"},
      {1.0, "1.0", "1.0"},
      {1e16, "1e+16", "1e+16"},
      {123456789012345.0, "123456789012345.0", "1.23456789012e+14"},
      {"é", "u'\\xe9'", "é"},
      {"€", "u'\\u20ac'", "€"},
      {"\U0001F600", "u'\\U0001f600'", "\U0001F600"},
      {"it's", "u\"it's\"", "it's"},
      {"a\"b", "u'a\"b'", "a\"b"},
      {"it's \"x\"", "u'it\\'s \"x\"'", "it's \"x\""},
      {"t\t\n\r\\", "u't\\t\\n\\r\\\\'", "t\t\n\r\\"},
      {"\x01\x7f", "u'\\x01\\x7f'", "\x01\x7f"},
      {Valor::bytes("abc"), "'abc'", "abc"},
      {Valor::bytes("it's"), "\"it's\"", "it's"},
      {Valor::bytes("caf\xe9"), "'caf\\xe9'", "café"},
      {Valor::bytes("\x80\t\x00\x7f"s), "'\\x80\\t\\x00\\x7f'", "€\t\0\x7f"s},
      {Valor::bytes("\x81"), "'\\x81'", "\u0081"},
      {Valor::bytes("a\\b\ncd\xff'e"), "\"a\\\\b\\ncd\\xff'e\"", "a\\b\ncd\u00ff'e"},
      {Valor::lista({1, 2.5, "a"}), "[1, 2.5, u'a']", "[1, 2.5, u'a']"},
      {Valor::lista({0.1 + 0.2}), "[0.30000000000000004]", "[0.30000000000000004]"},
      {Valor::lista(), "[]", "[]"},
      {Valor::tupla({1}), "(1,)", "(1,)"},
      {Valor::tupla(), "()", "()"},
      {Valor::tupla({1, Valor::bytes("b")}), "(1, 'b')", "(1, 'b')"},
      {Valor::diccionario(), "{}", "{}"},
      {dicc({{"a", 1}}), "{u'a': 1}", "{u'a': 1}"},
      {dicc({{Valor::bytes("x"), 0.5}, {2, Valor()}}), "{'x': 0.5, 2: None}", "{'x': 0.5, 2: None}"},
      {Valor::lista({Valor::tupla({1, Valor::lista({Valor(), true})}), dicc({{"k", Valor::tupla({2.0})}})}),
       "[(1, [None, True]), {u'k': (2.0,)}]", "[(1, [None, True]), {u'k': (2.0,)}]"},
      {fechaHora(2020, 1, 2, 3, 4), "datetime.datetime(2020, 1, 2, 3, 4)", "2020-01-02 03:04:00"},
      {fechaHora(2020, 1, 2, 3, 4, 5), "datetime.datetime(2020, 1, 2, 3, 4, 5)", "2020-01-02 03:04:05"},
      {fechaHora(2020, 1, 2, 3, 4, 0, 7), "datetime.datetime(2020, 1, 2, 3, 4, 0, 7)",
       "2020-01-02 03:04:00.000007"},
      {fechaHora(2020, 1, 2), "datetime.datetime(2020, 1, 2, 0, 0)", "2020-01-02 00:00:00"},
      {fechaHora(5, 1, 2), "datetime.datetime(5, 1, 2, 0, 0)", "0005-01-02 00:00:00"},
      {soloFecha(2020, 1, 2), "datetime.date(2020, 1, 2)", "2020-01-02"},
      {Valor::lista({fechaHora(2020, 1, 2, 3, 4)}), "[datetime.datetime(2020, 1, 2, 3, 4)]",
       "[datetime.datetime(2020, 1, 2, 3, 4)]"},
      {refModelo(elemento), "<Elemento: muro>", "<Elemento: muro>"},
  };
  for (const auto& c : casos) {
    EXPECT_EQ(c.v.repr(), c.repr);
    EXPECT_EQ(c.v.str(), c.str) << c.repr;
  }
}

TEST(ValorTexto, ReprDeContenedoresQueSeContienen) {
  const Valor lista = Valor::lista({1});
  lista.elementosLista().push_back(lista);
  // A container met again while it is still being written is shown as an ellipsis in its own
  // brackets, which is what ends the recursion.
  EXPECT_EQ(lista.repr(), "[1, [...]]");
  EXPECT_EQ(lista.str(), "[1, [...]]");

  const Valor d = Valor::diccionario();
  d.dicc().asignar("a", d);
  EXPECT_EQ(d.repr(), "{u'a': {...}}");

  const Valor l2 = Valor::lista({1});
  const Valor t = Valor::tupla({l2});
  l2.elementosLista().push_back(t);
  // The cycle list, tuple, list prints differently depending on where it is entered: the ellipsis
  // stands for the container the call started from.
  EXPECT_EQ(l2.repr(), "[1, ([...],)]");
  EXPECT_EQ(t.repr(), "([1, (...)],)");
  // The same list twice side by side is no cycle.
  EXPECT_EQ(Valor::lista({Valor::tupla(), Valor::tupla()}).repr(), "[(), ()]");
  const Valor x = Valor::lista({1});
  // Only the containers still open count as repeated. The mark on x must go once it has been
  // written, or its second appearance would print as [...].
  EXPECT_EQ(Valor::lista({x, x}).repr(), "[[1], [1]]");

  // l2 and the tuple t hold each other, so emptying l2 is enough to break that cycle.
  lista.elementosLista().clear();
  d.dicc().borrar("a");
  l2.elementosLista().clear();
}

TEST(ValorAcceso, IndicesNegativosYFueraDeRango) {
  const Valor l = Valor::lista({10, 20, 30});
  // Negative indexes count from the end: with three elements, -1 is the last and -3 the first, so
  // the valid range is -3 to 2 and the values just outside it must throw.
  EXPECT_EQ(l[0], 10);
  EXPECT_EQ(l[-1], 30);
  EXPECT_EQ(l[-3], 10);
  EXPECT_THROW(l[3], ErrorComplemento);
  EXPECT_THROW(l[-4], ErrorComplemento);
  EXPECT_EQ(Valor::tupla({"a", "b"})[-1], "b");
  EXPECT_THROW(Valor::tupla()[0], ErrorComplemento);
  EXPECT_THROW(Valor::tupla()[-1], ErrorComplemento);
  // A text has a length but cannot be indexed, and a dictionary takes no position this way: index
  // 0 is not read as the key 0.
  EXPECT_THROW(Valor("abc")[0], ErrorComplemento);
  EXPECT_THROW(Valor::diccionario()[0], ErrorComplemento);
}

TEST(ValorAcceso, TamanoCuentaCaracteres) {
  // The text takes 2 + 3 + 4 + 1 = 10 bytes in UTF-8 but counts as 4 characters.
  EXPECT_EQ(Valor("é€\U0001F600a").tamano(), 4u);
  EXPECT_EQ(Valor("").tamano(), 0u);
  EXPECT_EQ(Valor::bytes("\xe9\x80").tamano(), 2u);
  EXPECT_EQ(Valor::bytes("a\0b"s).tamano(), 3u);
  EXPECT_EQ(Valor::lista({1, 2, 3}).tamano(), 3u);
  EXPECT_EQ(Valor::tupla({1}).tamano(), 1u);
  // 1 and 1.0 are one key and the text "1" is another, so three entries leave two.
  EXPECT_EQ(dicc({{1, 2}, {1.0, 3}, {"1", 4}}).tamano(), 2u);
  EXPECT_THROW(Valor(5).tamano(), ErrorComplemento);
  EXPECT_THROW(Valor().tamano(), ErrorComplemento);
}

TEST(ValorAcceso, TipoEquivocadoLanzaConMensaje) {
  // The accepted conversions go one way: a boolean reads as an integer or a number, and an integer
  // as a number. A real is not cut to an integer, an integer is not taken as a boolean, and a text
  // is not parsed.
  EXPECT_EQ(Valor(true).entero(), 1);
  EXPECT_EQ(Valor(3).numero(), 3.0);
  EXPECT_EQ(Valor(false).numero(), 0.0);
  EXPECT_THROW(Valor(1.5).entero(), ErrorComplemento);
  EXPECT_THROW(Valor(1).booleano(), ErrorComplemento);
  EXPECT_THROW(Valor("1").numero(), ErrorComplemento);
  EXPECT_THROW(Valor("a").bytesCrudos(), ErrorComplemento);
  EXPECT_THROW(Valor::bytes("a").texto(), ErrorComplemento);
  EXPECT_THROW(Valor::tupla().elementosLista(), ErrorComplemento);
  EXPECT_THROW(Valor().dicc(), ErrorComplemento);
  EXPECT_THROW(Valor(1).fecha(), ErrorComplemento);
  // objeto does not follow the other accessors: on a value of another kind it returns null instead
  // of throwing, so callers have to check the result.
  EXPECT_EQ(Valor(1).objeto(), nullptr);
  // The kind expected and the value met in words, never a type name of code or a repr.
  const struct {
    std::function<void()> acceso;
    const char* mensaje;
  } casos[] = {
      {[] { (void)Valor::lista({1}).texto(); }, "se esperaba un texto y es una lista"},
      {[] { (void)Valor("1").numero(); }, "se esperaba un número y es «1»"},
      {[] { (void)Valor().dicc(); }, "se esperaba un diccionario y es ningún valor"},
      {[] { (void)Valor(2.5).entero(); }, "se esperaba un número entero y es 2.5"},
      {[] { (void)Valor(5).tamano(); }, "un número no tiene longitud"},
      {[] { (void)Valor::lista().hash(); }, "una lista no puede ser clave de un diccionario"},
  };
  // The wording is compared whole, so a change in any of these messages has to be made here as
  // well. ADD_FAILURE notes a missing exception without ending the loop, and the remaining cases
  // still run.
  for (const auto& c : casos) {
    try {
      c.acceso();
      ADD_FAILURE() << c.mensaje;
    } catch (const ErrorComplemento& e) {
      EXPECT_EQ(std::string(e.what()), c.mensaje);
    }
  }
}

TEST(ValorConstruccion, TextoUnicodeEstrictoYEnterosSinDesbordar) {
  // In UTF-8, \xe9 opens a three-byte character that never comes, so this is no valid text. The
  // next line is a lone surrogate, U+D800, which UTF-8 does not allow either. Such bytes can be
  // held only as a byte text.
  EXPECT_THROW(Valor("caf\xe9"), ErrorComplemento);
  EXPECT_THROW(Valor(std::string("\xed\xa0\x80")), ErrorComplemento);
  EXPECT_NO_THROW(Valor::bytes("caf\xe9"));
  EXPECT_TRUE(Valor("a").esTexto());
  EXPECT_TRUE(Valor(std::string_view("a")).esTexto());
  EXPECT_TRUE(Valor(1.5f).esFlotante());
  // A null pointer to a host or model object becomes None when the value is made, so no value of
  // an object kind starts out holding a null.
  EXPECT_TRUE(Valor(std::shared_ptr<ObjetoHost>()).esNada());
  EXPECT_TRUE(Valor(std::shared_ptr<ObjetoModelo>()).esNada());

  EXPECT_EQ(Valor(std::uint64_t{kMaximo}).entero(), kMaximo);
  EXPECT_EQ(Valor(std::numeric_limits<unsigned>::max()).entero(), 4294967295);
  // One above the largest int64. It must be refused, since a plain conversion would wrap it to a
  // negative number.
  EXPECT_THROW(Valor(std::uint64_t{kMaximo} + 1), ErrorComplemento);
  EXPECT_THROW(Valor{std::numeric_limits<unsigned long>::max()}, ErrorComplemento);
}

TEST(ValorConstruccion, EnterosLargosComoSusCifras) {
  // Thirty digits do not fit in 64 bits, so the number is kept as its decimal digits. Equality and
  // hash follow the digits and the sign, but a text with the same digits is still a different
  // value.
  const Valor largo = Valor::enteroLargo("-123456789012345678901234567890");
  ASSERT_TRUE(largo.esEnteroLargo());
  EXPECT_EQ(largo.repr(), "-123456789012345678901234567890L");
  EXPECT_EQ(largo.str(), "-123456789012345678901234567890");
  EXPECT_EQ(nombreTipo(largo), "long");
  EXPECT_TRUE(largo.verdad());
  EXPECT_EQ(largo, Valor::enteroLargo("-123456789012345678901234567890"));
  EXPECT_EQ(largo.hash(), Valor::enteroLargo("-123456789012345678901234567890").hash());
  EXPECT_FALSE(largo == Valor::enteroLargo("123456789012345678901234567890"));
  EXPECT_FALSE(largo == Valor("-123456789012345678901234567890"));
  EXPECT_EQ(largo.copiaProfunda(), largo);
  // Only the readable JSON form has a way to show such a number, as an object with its digits; the
  // plain form refuses it instead of losing digits.
  EXPECT_EQ(aJsonLegible(largo), nlohmann::ordered_json({{"__long__", "-123456789012345678901234567890"}}));
  EXPECT_THROW(aJson(largo), ErrorComplemento);
  // What fits in 64 bits is a plain int.
  EXPECT_EQ(Valor::enteroLargo("-9223372036854775808").tipo(), Valor::Tipo::Entero);
  // Leading zeros, a plus sign and minus zero are refused along with what is not an integer, so
  // each number has a single spelling and comparing digits is enough to compare numbers.
  for (const char* malo : {"", "-", "12a", "007", "-0", "+5", "1.0"})
    EXPECT_THROW(Valor::enteroLargo(malo), ErrorComplemento) << malo;
  EXPECT_THROW(largo.entero(), ErrorComplemento);
}

TEST(ValorObjetoModelo, SeLeeComoNoneCuandoElObjetoDesaparece) {
  auto elemento = std::make_shared<Elemento>("muro");
  const Valor v = refModelo(elemento);
  const Valor enLista = Valor::lista({v});
  ASSERT_EQ(v.tipo(), Valor::Tipo::Objeto);
  EXPECT_TRUE(v.verdad());
  EXPECT_EQ(v.objeto(), elemento);
  EXPECT_EQ(nombreTipo(v), "Elemento");

  // This drops the last owner. The value is not told: it finds out when it is next read, and from
  // then on acts as None in type, truth, equality, hash and text.
  elemento.reset();
  EXPECT_EQ(v.tipo(), Valor::Tipo::Nada);
  EXPECT_TRUE(v.esNada());
  EXPECT_FALSE(v.verdad());
  EXPECT_EQ(v.objeto(), nullptr);
  EXPECT_TRUE(v == Valor());
  EXPECT_EQ(v.hash(), Valor().hash());
  EXPECT_EQ(v.repr(), "None");
  EXPECT_EQ(v.str(), "None");
  EXPECT_EQ(nombreTipo(v), "NoneType");
  // The list was built while the object lived and was not touched since. Its element still reads
  // as None, because it holds the same kind of non-owning reference.
  EXPECT_EQ(enLista.repr(), "[None]");
  EXPECT_TRUE(enLista == Valor::lista({Valor()}));
}

TEST(ObjetoHostAtributos, AtributoAusenteLanzaNombrandolo) {
  const auto host = objetoHost("Muro");
  // The key is a byte text, and the lookup below uses the plain name. It is found because ASCII
  // bytes and text are the same key.
  host->atributos.asignar(Valor::bytes("espesor"), 0.25);
  EXPECT_EQ(host->atributo("nombre"), "M1");
  EXPECT_EQ(host->atributo("espesor"), 0.25);  // attribute names kept as byte text
  try {
    host->atributo("altura");
    FAIL();
  } catch (const ErrorComplemento& e) {
    // the datum by its name in the host's file, the object by where the caller reads it (no class name)
    EXPECT_EQ(std::string(e.what()), "Un objeto del host no tiene su dato «altura»");
  }
}

// Returns copies in the dictionary's own order, so the result stays valid while the dictionary
// changes. Comparing two results uses the equality of values, so it does not tell a byte key from
// the equal text key.
std::vector<Valor> claves(const Diccionario& d) {
  std::vector<Valor> r;
  for (const auto& [k, v] : d) r.push_back(k);
  return r;
}

TEST(DiccionarioOrden, InsercionSustitucionYBorrado) {
  Diccionario d;
  d.asignar("b", 1);
  d.asignar("a", 2);
  d.asignar(3, 3);
  d.asignar(Valor::tupla({1, "x"}), 4);
  // Printed in order of insertion, whatever the type or the hash of the keys.
  EXPECT_EQ(Valor::diccionario(d).repr(), "{u'b': 1, u'a': 2, 3: 3, (1, u'x'): 4}");

  d.asignar("b", 10);  // replacing keeps the position
  EXPECT_EQ(claves(d), (std::vector<Valor>{"b", "a", 3, Valor::tupla({1, "x"})}));
  EXPECT_EQ(d.en("b"), 10);

  EXPECT_TRUE(d.borrar("a"));
  EXPECT_FALSE(d.borrar("a"));
  // Keys after the removed one are still found.
  EXPECT_EQ(d.en(3), 3);
  // The tuple is found with elements of other types, 1.0 for 1 and bytes for text, after a removal
  // has moved its position from 3 to 2.
  EXPECT_EQ(d.en(Valor::tupla({1.0, Valor::bytes("x")})), 4);
  d.asignar("a", 20);  // reinserted: goes last
  EXPECT_EQ(claves(d), (std::vector<Valor>{"b", 3, Valor::tupla({1, "x"}), "a"}));
  EXPECT_EQ(d.tamano(), 4u);

  // claves(d) is a separate list, so removing entries inside the loop does not disturb what is
  // being walked.
  for (const auto& k : claves(d)) EXPECT_TRUE(d.borrar(k));
  EXPECT_TRUE(d.vacio());
  EXPECT_EQ(d.buscar("b"), nullptr);
}

TEST(DiccionarioClaves, ClavesIgualesDeDistintoTipoSonLaMisma) {
  Diccionario d{{1, "uno"}, {"a", "letra"}};
  EXPECT_EQ(*d.buscar(1.0), "uno");
  EXPECT_EQ(*d.buscar(true), "uno");
  EXPECT_EQ(*d.buscar(Valor::bytes("a")), "letra");
  EXPECT_EQ(d.buscar(0), nullptr);
  EXPECT_EQ(d.buscar(Valor::bytes("\xe9")), nullptr);

  // Assigning with an equal key of another type replaces the value and keeps the stored key: after
  // 1.0 and true, the entry still has the integer 1 as its key, and the size stays 2.
  d.asignar(1.0, "otro");
  d.asignar(true, "verdad");
  EXPECT_EQ(d.tamano(), 2u);
  EXPECT_TRUE(d.clave(0).esEntero());  // the first key stays
  EXPECT_EQ(d.en(1), "verdad");

  Diccionario e{{Valor::bytes("\xe9"), 1}, {"é", 2}};  // never the same key
  EXPECT_EQ(e.tamano(), 2u);
  EXPECT_EQ(e.en("é"), 2);
  EXPECT_EQ(e.en(Valor::bytes("\xe9")), 1);

  Diccionario f{{kMinimo, "mínimo"}};
  // -2**63 is exact as a real and equals the smallest int64, so it must find that key; the hashes
  // of both forms have to agree for this.
  EXPECT_NE(f.buscar(-9223372036854775808.0), nullptr);
  Diccionario g{{0, "cero"}};
  EXPECT_EQ(g.en(-0.0), "cero");
  EXPECT_EQ(g.en(false), "cero");
}

// A lookup by a name finds what a lookup by its text value finds, in a small dict and an indexed one;
// so does one that starts at any position (a key equal to the name's text or not, or past the end),
// leaving the position found, or its start when there is none.
TEST(DiccionarioClaves, BuscarPorTextoEsBuscarPorSuValor) {
  for (const int relleno : {0, 20}) {
    // The keys include near misses for the names below: the bytes "caf\xe9" are not the text
    // "café", the number 5 is not the text "5", and "nombr" is only the beginning of a key. "k3"
    // exists only when the 20 filler keys are added.
    Diccionario d{{Valor::bytes("nombre"), 1}, {"é", 2}, {Valor::bytes("\xe9"), 3}, {Valor::bytes("caf\xe9"), 4}, {5, 5}};
    for (int i = 0; i < relleno; ++i) d.asignar("k" + std::to_string(i), i);
    for (const char* texto : {"nombre", "nombr", "é", "café", "5", "", "k3", "falta"}) {
      const Valor* esperado = d.buscar(Valor(texto));
      // Compares pointers, so both lookups must reach the very same stored value and not merely
      // equal ones; for an absent name both give null.
      EXPECT_EQ(d.buscarTexto(texto), esperado) << texto << " con " << relleno;
      // Finds the position by the address of the value, without using the lookup under test. When
      // the name is absent it runs to the size, and the check below then expects the hint to be
      // unchanged.
      std::size_t posicion = 0;
      while (posicion < d.tamano() && &d.valor(posicion) != esperado) ++posicion;
      for (std::size_t inicio = 0; inicio <= d.tamano() + 1; ++inicio) {
        // The hint is read and written: it goes in as the place to start and comes back as the
        // place found, so each round needs its own copy.
        std::size_t pista = inicio;
        EXPECT_EQ(d.buscarTexto(texto, pista), esperado) << texto << " desde " << inicio << " con " << relleno;
        EXPECT_EQ(pista, esperado ? posicion : inicio) << texto << " desde " << inicio;
      }
    }
  }
}

TEST(DiccionarioClaves, AusentesYNoHasheables) {
  Diccionario d{{"a", 1}};
  try {
    d.en("falta");
    FAIL();
  } catch (const ErrorComplemento& e) {
    // Pins the exact message, which shows the missing key between quotation marks so that a reader
    // can find it in the data.
    EXPECT_EQ(std::string(e.what()), "Falta la clave «falta»");
  }
  EXPECT_THROW(d.en(Valor::bytes("\xe1")), ErrorComplemento);
  EXPECT_FALSE(d.contiene("b"));

  // Reading through the brackets changes the dictionary: an absent key is added with None. Code
  // that only wants to look must use buscar, contiene or en.
  EXPECT_TRUE(d["b"].esNada());  // operator[] inserts none, last
  EXPECT_EQ(claves(d), (std::vector<Valor>{"a", "b"}));

  // A key that cannot be hashed throws in each operation, contiene included, instead of counting
  // as absent. The size checked at the end shows that the failed insertions left nothing behind.
  EXPECT_THROW(d[Valor::lista()], ErrorComplemento);
  EXPECT_THROW(d.asignar(Valor::diccionario(), 1), ErrorComplemento);
  EXPECT_THROW(d.contiene(Valor::tupla({Valor::lista()})), ErrorComplemento);
  EXPECT_EQ(d.tamano(), 2u);
}

TEST(DiccionarioIgualdad, PorContenidoSinOrden) {
  const Diccionario a{{"x", 1}, {"y", Valor::lista({2})}};
  // The order is reversed, one key is bytes, and the values are 2.0 for 2 and true for 1, yet both
  // dictionaries are equal.
  const Diccionario b{{"y", Valor::lista({2.0})}, {Valor::bytes("x"), true}};
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a == (Diccionario{{"x", 1}}));
  // The same size with one other key, a case that comparing sizes alone would let through.
  EXPECT_FALSE(a == (Diccionario{{"x", 1}, {"z", Valor::lista({2})}}));
  EXPECT_TRUE(Diccionario{} == Diccionario{});
}

// Dicts of the same keys share one key table: a copy, a dict given compartirClaves, a deep copy. A
// change of keys in one (added or removed) is its own; a change of a value never touches the keys.
TEST(DiccionarioClavesCompartidas, UnCambioEnUnoNoSeVeEnElOtro) {
  enum class Cambio { Asignar, Corchetes, Entrada, Borrar, Valor };
  enum class Como { Copia, Compartir, CopiaProfunda };
  for (const std::size_t n : {std::size_t{3}, std::size_t{20}})  // walked, and through the index
    for (const Como como : {Como::Copia, Como::Compartir, Como::CopiaProfunda})
      for (const Cambio cambio : {Cambio::Asignar, Cambio::Corchetes, Cambio::Entrada, Cambio::Borrar, Cambio::Valor})
        for (const bool enElPrimero : {false, true}) {
          // Builds the dictionary from scratch on each call, with bytes for the even keys and text
          // for the odd ones, so "k0" is a byte key. Calling it again gives equal keys that share
          // nothing yet.
          const auto hacer = [&] {
            Diccionario d;
            for (std::size_t i = 0; i < n; ++i)
              d.asignar(i % 2 ? Valor("k" + std::to_string(i)) : Valor::bytes("k" + std::to_string(i)),
                        static_cast<long long>(i));
            return d;
          };
          Diccionario a = hacer(), b;
          switch (como) {
            case Como::Copia: b = a; break;
            case Como::Compartir:
              // The two dictionaries are built apart, and each is passed through compartirClaves;
              // only after both calls do they use the same table.
              a.compartirClaves();
              b = hacer();
              b.compartirClaves();
              break;
            case Como::CopiaProfunda: b = Valor::diccionario(a).copiaProfunda().dicc(); break;
          }
          const std::string caso = std::to_string(n) + " claves, forma " + std::to_string(static_cast<int>(como)) +
                                   ", cambio " + std::to_string(static_cast<int>(cambio)) + (enElPrimero ? " en a" : " en b");
          // Without this the checks below could pass for dictionaries that never shared anything.
          ASSERT_TRUE(a.comparteClavesCon(b)) << caso;
          Diccionario& cambiado = enElPrimero ? a : b;
          const Diccionario& quieto = enElPrimero ? b : a;
          switch (cambio) {
            case Cambio::Asignar: cambiado.asignar("nueva", -1); break;
            case Cambio::Corchetes: cambiado["nueva"] = -1; break;
            // entrada adds the key when it is missing, and first leads to its value. It is one
            // more way to add a key, so it must also separate the table first.
            case Cambio::Entrada: *cambiado.entrada(Valor("nueva")).first = -1; break;
            case Cambio::Borrar: EXPECT_TRUE(cambiado.borrar(Valor::bytes("k0"))) << caso; break;
            case Cambio::Valor: cambiado.asignar(Valor::bytes("k0"), -1); break;
          }
          // Built anew and never shared, so it is a dependable reference for what the untouched
          // dictionary should still hold.
          const Diccionario original = hacer();
          EXPECT_EQ(claves(quieto), claves(original)) << caso;
          for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(quieto.en(original.clave(i)), original.valor(i)) << caso;
          EXPECT_EQ(quieto.buscar("nueva"), nullptr) << caso;
          const bool otrasClaves = cambio != Cambio::Valor;
          // Adding or removing a key gives the changed dictionary a table of its own, while
          // replacing a value leaves the sharing in place.
          EXPECT_EQ(a.comparteClavesCon(b), !otrasClaves) << caso;
          // Starts at 1 because key 0 is the one removed or given a new value; the other entries
          // must remain in the changed dictionary too.
          for (std::size_t i = 1; i < n; ++i) EXPECT_EQ(cambiado.en(original.clave(i)), original.valor(i)) << caso;
          if (cambio == Cambio::Borrar)
            EXPECT_EQ(cambiado.buscar(Valor::bytes("k0")), nullptr) << caso;
          else
            EXPECT_EQ(cambiado.en(cambio == Cambio::Valor ? Valor::bytes("k0") : Valor("nueva")), -1) << caso;
        }
}

TEST(DiccionarioClavesCompartidas, SoloSeCompartenLasMismasClavesDelMismoTipoEnElMismoOrden) {
  const Diccionario base{{"a", 1}, {Valor::bytes("b"), 2}, {"c", 3}};
  const struct {
    const char* caso;
    Diccionario otro;
    bool comparte;
  } casos[] = {
      {"las mismas", {{"a", 10}, {Valor::bytes("b"), 20}, {"c", 30}}, true},
      {"otro orden", {{Valor::bytes("b"), 2}, {"a", 1}, {"c", 3}}, false},
      {"un texto por bytes", {{Valor::bytes("a"), 1}, {Valor::bytes("b"), 2}, {"c", 3}}, false},
      {"menos", {{"a", 1}, {Valor::bytes("b"), 2}}, false},
      {"más", {{"a", 1}, {Valor::bytes("b"), 2}, {"c", 3}, {"d", 4}}, false},
  };
  Diccionario compartido = base;
  // Done first, so that its keys are the ones the dictionaries in the table can come to share.
  compartido.compartirClaves();
  for (const auto& c : casos) {
    Diccionario d = c.otro;
    d.compartirClaves();
    EXPECT_EQ(d.comparteClavesCon(compartido), c.comparte) << c.caso;
    // Sharing must not alter the contents. The case with "a" as bytes has keys equal to the
    // base's, but taking over that table would turn a byte key into a text one, so it keeps its
    // own.
    EXPECT_TRUE(d == c.otro) << c.caso;
  }
  // Keys that are not texts are never shared this way, nor is an empty dict's lack of keys.
  const auto otrasClaves = [] {
    return std::vector<Diccionario>{Diccionario{{1, 1}, {"a", 2}}, Diccionario{{Valor::tupla({1}), 1}}, Diccionario{}};
  };
  // Two sets built apart, so any sharing found below could come only from compartirClaves and not
  // from copying.
  std::vector<Diccionario> unos = otrasClaves(), otros = otrasClaves();
  for (std::size_t i = 0; i < unos.size(); ++i) {
    unos[i].compartirClaves();
    otros[i].compartirClaves();
    EXPECT_FALSE(unos[i].comparteClavesCon(otros[i])) << Valor::diccionario(unos[i]).repr();
  }
  // A deep copy shares no tuple key with its original.
  const Valor conTupla = Valor::diccionario({{Valor::tupla({1, "x"}), 1}});
  const Valor copia = conTupla.copiaProfunda();
  EXPECT_FALSE(copia.dicc().comparteClavesCon(conTupla.dicc()));
  // The tuple in the key is itself copied, so the copy holds another object. Text and byte keys
  // are different: the deep copies in the test above go on sharing their table.
  EXPECT_FALSE(copia.dicc().clave(0).mismoObjeto(conTupla.dicc().clave(0)));
  // conClavesDe takes the keys of one dictionary and a list of values, one for each key. Three
  // keys with one value must be refused, or some keys would have no value.
  EXPECT_THROW(Diccionario::conClavesDe(base, {Valor(1)}), ErrorComplemento);
}

}  // namespace
}  // namespace comun
