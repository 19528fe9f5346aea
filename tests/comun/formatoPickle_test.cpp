/*
 * Checks the protocol 0 pickle writer and reader against fixed byte strings, against each other
 * and against malformed input. The writer tests compare exact output, memo numbering included; the
 * round trips feed that output to the reader and compare kinds, contents and sharing with
 * `mismoContenido`. The error tests read a record that fails and check the message, and in the
 * main table its record number and byte offset too. The last tests use very deep or heavily shared
 * records, which must be refused or dropped without recursion and without walking their expansion.
 * Allowed classes come from `kClases`, which most reading tests pass to the reader.
 */
#include "comun/formatoPickle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <string>

#include "comun/Diccionario.h"

namespace comun::pickle {
namespace {

using namespace std::string_literals;

// modulo.Otra is left out on purpose: one of the error cases expects it to be refused as a global
// that is not allowed.
const ClasesPermitidas kClases{{"modulo", "Clase"}, {"envolvente", "Muro"}};
constexpr double kInf = std::numeric_limits<double>::infinity();

// Reads one record and expects it to use up the input, so a reader that stops early is noticed. An
// ErrorFlujo passes through to the caller.
Valor leerUno(std::string_view datos) {
  Lector lector(datos, kClases);
  Valor v = lector.leerRegistro();
  EXPECT_TRUE(lector.alFinal()) << "quedan datos tras el registro";
  return v;
}

// A new writer per call, so memo keys start at 0 and lines end in LF.
std::string escribirUno(const Valor& v) {
  Escritor e;
  e.escribirRegistro(v);
  return e.datos();
}

Valor bytes(std::string s) { return Valor::bytes(std::move(s)); }

// Derives the module from the class, so that the pair is one that `kClases` allows. The module has
// to be chosen before `clase` is moved from.
Valor objeto(ObjetoHost::Forma forma, Diccionario atributos, std::string clase = "Clase") {
  auto o = std::make_shared<ObjetoHost>();
  o->modulo = clase == "Muro" ? "envolvente" : "modulo";
  o->clase = std::move(clase);
  o->forma = forma;
  o->atributos = std::move(atributos);
  return Valor(std::move(o));
}

// Same content and same kinds all the way down (Valor's == lets ASCII bytes equal Unicode text and
// 1 equal True); floats compare by bits so that nan and -0.0 count.
::testing::AssertionResult mismoContenido(const Valor& a, const Valor& b, const std::string& ruta = "raíz") {
  using T = Valor::Tipo;
  // Comes first because the accessors used further down read `b` as the kind found in `a`.
  if (a.tipo() != b.tipo())
    return ::testing::AssertionFailure() << ruta << ": " << nombreTipo(a) << " frente a " << nombreTipo(b);
  // Returns the first difference, with its path: "raíz[2][0]" is the first item of the third item.
  const auto hijos = [&](const Lista& x, const Lista& y) -> ::testing::AssertionResult {
    if (x.size() != y.size()) return ::testing::AssertionFailure() << ruta << ": longitudes distintas";
    for (std::size_t i = 0; i < x.size(); ++i)
      if (auto r = mismoContenido(x[i], y[i], ruta + "[" + std::to_string(i) + "]"); !r) return r;
    return ::testing::AssertionSuccess();
  };
  // Entries are paired by position, not looked up by key, so a change in the order of insertion
  // counts as a difference.
  const auto entradas = [&](const Diccionario& x, const Diccionario& y) -> ::testing::AssertionResult {
    if (x.tamano() != y.tamano()) return ::testing::AssertionFailure() << ruta << ": tamaños distintos";
    for (std::size_t i = 0; i < x.tamano(); ++i) {
      const Valor& kx = x.clave(i);
      const Valor& vx = x.valor(i);
      const Valor& ky = y.clave(i);
      const Valor& vy = y.valor(i);
      if (auto r = mismoContenido(kx, ky, ruta + ".clave" + std::to_string(i)); !r) return r;
      if (auto r = mismoContenido(vx, vy, ruta + "[" + kx.repr() + "]"); !r) return r;
    }
    return ::testing::AssertionSuccess();
  };
  switch (a.tipo()) {
    case T::Flotante: {
      const double x = a.numero(), y = b.numero();
      // Comparing bytes tells -0.0 from 0.0, which `==` does not. Two nan are accepted even with
      // different bits.
      if (std::memcmp(&x, &y, sizeof x) == 0 || (std::isnan(x) && std::isnan(y))) return ::testing::AssertionSuccess();
      return ::testing::AssertionFailure() << ruta << ": " << x << " frente a " << y;
    }
    case T::Lista:
    case T::Tupla: return hijos(a.elementos(), b.elementos());
    case T::Diccionario: return entradas(a.dicc(), b.dicc());
    case T::ObjetoHost: {
      const ObjetoHost& x = a.objetoHost();
      const ObjetoHost& y = b.objetoHost();
      // `forma` counts too: the reader has to recover which of the two encodings the object came
      // in, or writing it again would give other bytes.
      if (x.modulo != y.modulo || x.clase != y.clase || x.forma != y.forma)
        return ::testing::AssertionFailure() << ruta << ": otra clase o forma";
      return entradas(x.atributos, y.atributos);
    }
    default:
      // `==` is enough for the remaining kinds, as both values are known to be of the same one.
      if (a == b) return ::testing::AssertionSuccess();
      return ::testing::AssertionFailure() << ruta << ": " << a.repr() << " frente a " << b.repr();
  }
}

// ---------------------------------------------------------------------------------------------
// Writer output, byte for byte, as the host's runtime writes protocol 0

struct CasoEscritura {
  const char* nombre;
  Valor valor;
  std::string esperado;
};

// The expected strings fix the memo numbering as well. Lists, dictionaries, non-empty tuples,
// strings and objects take the next key as they are written; numbers, booleans and None take none.
// In the case "lista" the list is p0, the Unicode text p1 and the bytes p2, while I1 has no key.
TEST(EscritorPickle, EscribeLoMismoQueElProgramaAnfitrion) {
  // Appears three times in one case: written in full once, as p1, and then fetched twice with g1.
  const Valor compartida = Valor::lista();
  FechaHora fechaHora{2020, 1, 2, 3, 4, 5, 6};
  FechaHora fecha{2021, 12, 31};
  // Turns the value into a `date`, whose state has four bytes instead of ten: 07 e5 is 7 * 256 +
  // 229 = 2021, then 0c for month 12 and 1f for day 31.
  fecha.soloFecha = true;
  const CasoEscritura casos[] = {
      {"None", Valor(), "N."},
      {"True", Valor(true), "I01\n."},
      {"False", Valor(false), "I00\n."},
      {"int", Valor(5), "I5\n."},
      {"int mínimo de 32 bits", Valor(-2147483648LL), "I-2147483648\n."},
      {"long por encima de 32 bits", Valor(2147483648LL), "L2147483648L\n."},
      {"long por debajo de 32 bits", Valor(-2147483649LL), "L-2147483649L\n."},
      {"float", Valor(0.1), "F0.1\n."},
      {"float grande", Valor(1e16), "F1e+16\n."},
      {"-0.0", Valor(-0.0), "F-0.0\n."},
      {"inf", Valor(-kInf), "F-inf\n."},
      {"nan", Valor(std::nan("")), "Fnan\n."},
      {"str con comilla simple", bytes("it's"), "S\"it's\"\np0\n."},
      {"str con ambas comillas", bytes("a\"b'c\n\xff\x00\\"s), "S'a\"b\\'c\\n\\xff\\x00\\\\'\np0\n."},
      {"unicode", Valor("a\\b\nc\r\0\x1a é€😀"s), "Va\\u005cb\\u000ac\\u000d\\u0000\\u001a \xe9\\u20ac\\U0001f600\np0\n."},
      {"lista", Valor::lista({1, Valor("x"), bytes("y")}), "(lp0\nI1\naVx\np1\naS'y'\np2\na."},
      {"tupla vacía", Valor::tupla(), "(t."},
      {"tupla", Valor::tupla({1}), "(I1\ntp0\n."},
      {"diccionario", Valor::diccionario({{bytes("a"), Valor::tupla({Valor()})}}), "(dp0\nS'a'\np1\n(Ntp2\ns."},
      {"lista compartida", Valor::lista({compartida, Valor::tupla({compartida, compartida})}),
       "(lp0\n(lp1\na(g1\ng1\ntp2\na."},
      {"objeto clásico", objeto(ObjetoHost::Forma::Clasica, {{bytes("x"), 1}}),
       "(imodulo\nClase\np0\n(dp1\nS'x'\np2\nI1\nsb."},
      {"objeto reconstruido", objeto(ObjetoHost::Forma::Reconstructor, {{bytes("x"), 1}}),
       "ccopy_reg\n_reconstructor\np0\n(cmodulo\nClase\np1\nc__builtin__\nobject\np2\nNtp3\nRp4\n(dp5\nS'x'\np6\nI1\nsb."},
      {"dos objetos reconstruidos, el segundo sin atributos",
       Valor::lista({objeto(ObjetoHost::Forma::Reconstructor, {{bytes("x"), 1}}), objeto(ObjetoHost::Forma::Reconstructor, {})}),
       "(lp0\nccopy_reg\n_reconstructor\np1\n(cmodulo\nClase\np2\nc__builtin__\nobject\np3\nNtp4\nRp5\n"
       "(dp6\nS'x'\np7\nI1\nsbag1\n(g2\ng3\nNtp8\nRp9\na."},
      {"datetime", Valor(fechaHora),
       "cdatetime\ndatetime\np0\n(S'\\x07\\xe4\\x01\\x02\\x03\\x04\\x05\\x00\\x00\\x06'\np1\ntp2\nRp3\n."},
      {"date", Valor(fecha), "cdatetime\ndate\np0\n(S'\\x07\\xe5\\x0c\\x1f'\np1\ntp2\nRp3\n."},
  };
  for (const auto& c : casos) EXPECT_EQ(escribirUno(c.valor), c.esperado) << c.nombre;
}

// The same list is p0 in the first record and p1 in the second, where the outer list takes p0. It
// is written out again because a `g` may not name a key from an earlier record.
TEST(EscritorPickle, CadaRegistroTerminaEnPuntoConSuPropioMemo) {
  const Valor l = Valor::lista({1});
  Escritor e;
  e.escribirRegistro(l);
  e.escribirRegistro(Valor::lista({l, l}));
  EXPECT_EQ(e.datos(), "(lp0\nI1\na.(lp0\n(lp1\nI1\naag1\na.");
}

// Exists to be refused by the writer: a live model object has no form in the stream.
class ModeloDePrueba : public ObjetoModelo {
public:
  std::string nombreClase() const override { return "Muro"; }
  std::string repr() const override { return "<Muro>"; }
};

// A record that fails halfway must leave the output as it was, and the writer must remain usable.
// Each case goes second, after a good record, so both the record number and the preserved bytes
// can be checked.
TEST(EscritorPickle, LoQueNoCabeEnElFlujoFallaSinTocarLaSalida) {
  const auto modelo = std::make_shared<ModeloDePrueba>();
  Valor ciclo = Valor::lista();
  // The list now holds itself. It has to be emptied at the end of the test.
  ciclo.elementosLista().push_back(ciclo);
  Valor cicloPorTupla = Valor::lista();
  // The list reaches itself through a tuple, so the cycle is found only if the search also goes
  // down through tuples.
  cicloPorTupla.elementosLista().push_back(Valor::tupla({1, cicloPorTupla}));
  Valor profundo = Valor::lista();
  // The empty list plus 1000 wrappings. Taking off the outermost one leaves exactly 1000, the
  // deepest nesting accepted, which the end of the test writes without error.
  for (int i = 0; i < 1000; ++i) profundo = Valor::lista({profundo});  // 1001 levels
  FechaHora mesMalo{2020, 13, 1};
  auto sinNombre = std::make_shared<ObjetoHost>();
  sinNombre->modulo = "modulo";
  // Module and class names are written each on a line of its own; a line end inside the name would
  // split it and shift what follows.
  sinNombre->clase = "Cla\nse";

  const struct {
    const char* nombre;
    Valor valor;
    const char* detalle;
  } casos[] = {
      {"referencia a un objeto del modelo", Valor::lista({1, Valor(std::shared_ptr<ObjetoModelo>(modelo))}), "objeto del modelo no se puede guardar en el flujo"},
      {"ciclo", Valor::diccionario({{1, ciclo}}), "estructura cíclica"},
      {"ciclo a través de una tupla", Valor::tupla({cicloPorTupla}), "estructura cíclica"},
      {"anidamiento", profundo, "anidamiento de más de 1000 niveles"},
      {"fecha imposible", Valor(mesMalo), "fecha no válida"},
      {"nombre de clase con fin de línea", Valor(sinNombre), "nombre de clase no válido"},
  };
  for (const auto& c : casos) {
    Escritor e;
    e.escribirRegistro(Valor(7));
    try {
      e.escribirRegistro(c.valor);
      ADD_FAILURE() << c.nombre << ": no ha fallado";
    } catch (const ErrorFlujo& error) {
      EXPECT_EQ(error.registro(), 2u) << c.nombre;
      EXPECT_NE(std::string(error.what()).find(c.detalle), std::string::npos) << c.nombre << ": " << error.what();
      // `rfind` with position 0 looks at the start alone: the message has to begin with this
      // prefix.
      EXPECT_EQ(std::string(error.what()).rfind("Registro 2, byte ", 0), 0u) << error.what();
    }
    // The bytes already produced for the failed record are gone; what remains is the first record
    // alone.
    EXPECT_EQ(e.datos(), "I7\n.") << c.nombre;
    e.escribirRegistro(Valor());  // the writer goes on, numbering as before
    EXPECT_EQ(e.datos(), "I7\n.N.") << c.nombre;
  }
  // Emptying the lists breaks the cycles, which counting references would never release.
  ciclo.elementosLista().clear();
  cicloPorTupla.elementosLista().clear();
  // One level less is fine.
  EXPECT_NO_THROW(escribirUno(profundo.elementos()[0]));
}

// ---------------------------------------------------------------------------------------------
// Round trips

Valor valorCompleto() {
  FechaHora fh{1999, 12, 31, 23, 59, 58, 999999};
  FechaHora f{2024, 2, 29};
  f.soloFecha = true;
  const Valor compartida = Valor::lista({Valor("compartida")});
  // The keys are distinct under Valor's `==`, where the bytes "ascii" and the text "ascii" would
  // be equal; that is why the second one is "ascii2".
  const Valor dicc = Valor::diccionario({{bytes("ascii"), 1}, {Valor("ascii2"), 2}, {3, bytes("\x80\xff\n\r'\"\\")},
                                        {Valor::tupla({1, bytes("t")}), Valor::tupla()}, {Valor(2.5), Valor()}});
  // Holds `compartida`, so sharing also has to survive inside the attributes of an object.
  const Valor clasico = objeto(ObjetoHost::Forma::Clasica,
                               {{bytes("nombre"), bytes("Muro 1")}, {bytes("capas"), Valor::lista({compartida, 0.25})}}, "Muro");
  const Valor reconstruido = objeto(ObjetoHost::Forma::Reconstructor, {{Valor("u"), clasico}, {bytes("f"), Valor(fh)}});
  // The round-trip test refers to these items by index: 17 and 18 are "ascii" as bytes and as
  // text, 21 and 22 `compartida`, 23 `dicc`, 24 the tuple, 25 and 27 `clasico`, 26 `reconstruido`.
  // Add new values at the end, or adjust the indices there.
  return Valor::lista({Valor(), true, false, 0, -1, 2147483647, 2147483648LL, std::numeric_limits<std::int64_t>::min(),
                       0.1, -0.0, 1e300, kInf, std::nan(""), Valor(""), bytes(""), Valor("ñandú € 😀 \\ \n\r\t\x1a"s),
                       Valor("x\0y"s), bytes("ascii"), Valor("ascii"), Valor(f), Valor(fh), compartida, compartida, dicc,
                       Valor::tupla({compartida, dicc, Valor::tupla({Valor::tupla()})}), clasico, reconstruido, clasico,
                       objeto(ObjetoHost::Forma::Reconstructor, {})});
}

// Every line the writer ends, and only those, ends in CR LF: texts and bytes holding CR or LF stay escaped.
TEST(EscritorPickle, ConFinesDeLineaWindows) {
  Escritor lf;
  Escritor crlf(FinDeLinea::CRLF);
  for (const Valor& v : {valorCompleto(), Valor::lista({true, false}), Valor()}) {
    lf.escribirRegistro(v);
    crlf.escribirRegistro(v);
  }
  std::string esperado;
  // The expected text comes from the LF output by replacing each LF. That works because an LF
  // inside a string is written escaped, so a raw one always ends a line.
  for (const char c : lf.datos()) esperado += c == '\n' ? "\r\n" : std::string(1, c);
  EXPECT_EQ(crlf.datos(), esperado);
  // `tomarDatos` hands over the output and leaves the writer empty, yet still writing CR LF, as
  // the next record shows.
  EXPECT_EQ(crlf.tomarDatos(), esperado);
  EXPECT_EQ(crlf.datos(), "");
  crlf.escribirRegistro(Valor::lista({1}));
  EXPECT_EQ(crlf.datos(), "(lp0\r\nI1\r\na.");
}

TEST(PickleIdaYVuelta, ConservaValoresTiposYComparticion) {
  const Valor original = valorCompleto();
  // The content read must not depend on the line ends, so the reader has to drop the CR before
  // each LF.
  for (const bool windows : {false, true}) {
    Escritor e(windows ? FinDeLinea::CRLF : FinDeLinea::LF);
    e.escribirRegistro(original);
    const std::string& datos = e.datos();
    const Valor leido = leerUno(datos);
    EXPECT_TRUE(mismoContenido(original, leido)) << (windows ? "CR LF" : "LF");
    const Lista& l = leido.elementos();
    // bytes and Unicode keep their kinds
    EXPECT_TRUE(l[17].esBytes());
    EXPECT_TRUE(l[18].esTexto());
    // sharing inside the record
    EXPECT_TRUE(l[21].mismoObjeto(l[22]));
    EXPECT_TRUE(l[21].mismoObjeto(l[24][0]));
    EXPECT_TRUE(l[23].mismoObjeto(l[24][1]));
    EXPECT_TRUE(l[25].mismoObjeto(l[27]));
    EXPECT_TRUE(l[25].mismoObjeto(l[26].objetoHost().atributo("u")));
    EXPECT_TRUE(l[21].mismoObjeto(l[25].objetoHost().atributo("capas")[0]));
    // `compartida` had one item, so its other appearance now shows two. The list is written once
    // per record however often it appears, so the new text grows by a single "I9\na", four bytes;
    // an integer takes no memo key and the other numbers keep their length.
    l[21].elementosLista().push_back(Valor(9));
    EXPECT_EQ(l[22].tamano(), 2u);
    // and the same text again
    EXPECT_EQ(escribirUno(leido).size(), escribirUno(original).size() + std::string("I9\na").size());
  }
}

TEST(PickleIdaYVuelta, LongsMasAllaDe64BitsSinPerderCifras) {
  // Thirty digits, beyond 64 bits: the value is kept as digits and has to come back with the same
  // ones. The maximum of int64 next to it is also written with L but must compare equal to an
  // ordinary integer.
  const Valor largo = Valor::enteroLargo("123456789012345678901234567890");
  const std::string datos = escribirUno(Valor::lista({largo, Valor(std::numeric_limits<std::int64_t>::max())}));
  EXPECT_NE(datos.find("L123456789012345678901234567890L\n"), std::string::npos) << datos;
  const Valor leido = leerUno(datos);
  ASSERT_TRUE(leido[0].esEnteroLargo());
  EXPECT_EQ(leido[0].digitos(), "123456789012345678901234567890");
  EXPECT_EQ(leido[1], Valor(std::numeric_limits<std::int64_t>::max()));
  EXPECT_EQ(escribirUno(leido), datos);
}

// Two records written from the same list come back as two separate lists; the sharing inside the
// first one is kept.
TEST(PickleIdaYVuelta, LaComparticionNoCruzaRegistros) {
  const Valor l = Valor::lista({1});
  Escritor e;
  e.escribirRegistro(Valor::lista({l, l}));
  e.escribirRegistro(l);
  Lector lector(e.datos(), kClases);
  const Valor primero = lector.leerRegistro();
  const Valor segundo = lector.leerRegistro();
  EXPECT_TRUE(lector.alFinal());
  EXPECT_EQ(lector.registrosLeidos(), 2u);
  EXPECT_TRUE(primero[0].mismoObjeto(primero[1]));
  EXPECT_FALSE(primero[0].mismoObjeto(segundo));
}

TEST(PickleIdaYVuelta, AnidamientoHastaElLimite) {
  Valor v = Valor(1);
  // Cycles through list, tuple, dictionary and object, 1000 containers around the 1. It fits the
  // limit exactly because an object and its attributes count as one level.
  for (int i = 0; i < 1000; ++i) v = i % 4 == 3 ? objeto(ObjetoHost::Forma::Clasica, {{bytes("a"), v}})
                                     : i % 4 == 2 ? Valor::diccionario({{1, v}})
                                     : i % 4 == 1 ? Valor::tupla({v})
                                                  : Valor::lista({v});
  EXPECT_TRUE(mismoContenido(v, leerUno(escribirUno(v))));
}

// A tuple shared at every level: 2^n paths through n tuples. Writing follows the sharing, not the
// paths; reading keeps it, and refuses a record whose tree walk (repr, comparison, export) would be
// too large instead of leaving it to whatever walks it later.
TEST(PickleIdaYVuelta, EstructuraCompartidaEnCadenaSinExplosion) {
  // Builds two spellings of the same chain. `datos` makes each tuple, drops it and fetches it
  // twice from the memo; `escrito` is what the writer gives. For two levels they are
  // "(NNtp0\n0(g0\ng0\ntp1\n." and "((NNtp0\ng0\ntp1\n.".
  const auto cadena = [](int niveles) {
    std::string datos = "(NNtp0\n";  // each tuple is taken from the memo, then dropped from the stack
    // The writer goes down the first item before closing anything, so the marks of the outer
    // tuples come together at the front.
    std::string escrito = std::string(niveles - 1, '(') + "(NNtp0\n";
    for (int k = 1; k < niveles; ++k) {
      const std::string previo = std::to_string(k - 1), actual = std::to_string(k);
      datos += "0(g" + previo + "\ng" + previo + "\ntp" + actual + "\n";
      escrito += "g" + previo + "\ntp" + actual + "\n";
    }
    return std::pair{datos + ".", escrito + "."};
  };
  const auto [datos, escrito] = cadena(12);  // 2^12 paths: within the bound
  const Valor v = leerUno(datos);
  // The two items are one tuple, not equal copies; otherwise writing `v` again could not give the
  // short form.
  EXPECT_TRUE(v[0].mismoObjeto(v[1]));
  EXPECT_EQ(escribirUno(v), escrito);
  EXPECT_EQ(escribirUno(leerUno(escrito)), escrito);

  // 200 tuples but 2^200 paths. Writing has to stay proportional to the tuples, and reading has to
  // refuse both spellings.
  const auto [hostil, escritoHostil] = cadena(200);
  Valor t = Valor::tupla({Valor(), Valor()});
  for (int k = 1; k < 200; ++k) t = Valor::tupla({t, t});
  EXPECT_EQ(escribirUno(t), escritoHostil);
  for (const std::string& d : {hostil, escritoHostil})
    EXPECT_THROW(leerUno(d), ErrorFlujo);
}

// ---------------------------------------------------------------------------------------------
// Reader: accepted forms

struct CasoLectura {
  std::string datos;
  Valor esperado;
};

// Covers forms that the writer does not produce but the reader must accept: signs and leading
// zeros in I, L without its suffix, CR LF, memo keys with gaps, the python3 module names, and
// stack opcodes such as POP, DUP and POP_MARK.
TEST(LectorPickle, FormasAceptadas) {
  const CasoLectura casos[] = {
      {"I01\n.", true},
      {"I00\n.", false},
      {"I1\n.", 1},
      {"I+7\n.", 7},
      {"I-0\n.", 0},
      {"I007\n.", 7},
      {"I9223372036854775807\n.", std::numeric_limits<std::int64_t>::max()},
      {"L5\n.", 5},
      {"L-9223372036854775808L\n.", std::numeric_limits<std::int64_t>::min()},
      {"L0L\n.", 0},
      {"L-99999999999999999999L\n.", Valor::enteroLargo("-99999999999999999999")},
      {"L+18446744073709551616L\n.", Valor::enteroLargo("18446744073709551616")},
      {"F1\n.", 1.0},
      {"F .5 \n.", 0.5},
      {"F-1.5E-3\n.", -0.0015},
      {"FInfinity\n.", kInf},
      {"F-inf\n.", -kInf},
      {"Fnan\n.", std::nan("")},
      {"F1e400\n.", kInf},
      {"F1e-400\n.", 0.0},
      {"F-2e-324\n.", -0.0},
      {"S''\n.", bytes("")},
      {"S'a\\tb'\n.", bytes("a\tb")},
      {"S\"it's\"\n.", bytes("it's")},
      {"S'\\101\\x4a\\q\\0\\'\\\"'\n.", bytes("AJ\\q\0'\""s)},
      {"S'\\a\\b\\f\\v\\n\\r\\\\'\n.", bytes("\a\b\f\v\n\r\\")},
      {"V\n.", Valor("")},
      {"V\\u0041\n.", Valor("A")},
      {"V\\\\u0041\n.", Valor("\\\\u0041")},  // an even run of backslashes escapes nothing
      {"V\\\\\\u0041\n.", Valor("\\\\A")},
      {"V\\x41\\\n.", Valor("\\x41\\")},
      {"V\\ud83d\\ude00\n.", Valor("😀")},
      {"V\\U0001F600\n.", Valor("😀")},
      {"V\xe9\xff\n.", Valor("éÿ")},
      {"I1\r\n.", 1},
      {"S'a'\r\n.", bytes("a")},
      {"V\r\r\n.", Valor("\r")},
      {"N(I1\nI2\n1.", Valor()},
      {"(I5\n2t.", Valor::tupla({5, 5})},
      {"(I5\n0t.", Valor::tupla()},
      {"(0I1\n.", 1},  // a POP with nothing above a mark drops the mark
      {"Np0\np0\n0g0\n.", Valor()},
      {"I1\np5\n0I2\np3\n0g5\n.", 1},  // keys out of order and with gaps
      {"I1\np100000000000\n0g100000000000\n.", 1},
      // The memo gives back each kind of scalar read from its line, whatever the stack did since.
      {"(Va\\u00e9\np0\nS'x\\n'\np1\nF1.5\np2\nL7L\np3\nI01\np4\nNp5\n1(g0\ng1\ng2\ng3\ng4\ng5\nt.",
       Valor::tupla({Valor("aé"), bytes("x\n"), 1.5, 7, true, Valor()})},
      {"Va\np0\np1\n0g1\n.", Valor("a")},   // stored twice
      {"I1\n2p0\n00g0\n.", 1},              // a duplicate stored
      {"(lp0\n0Vb\np0\n0g0\n.", Valor("b")},  // a list's key taken by a text
      {"(I1\nI2\nF1.0\nI3\nd.", Valor::diccionario({{1, 3}})},
      {"c_codecs\nencode\np0\n(V\xff\np1\nVlatin1\np2\ntp3\nRp4\n.", bytes("\xff")},
      {"ccopyreg\n_reconstructor\n(cenvolvente\nMuro\ncbuiltins\nobject\nNtR.", objeto(ObjetoHost::Forma::Reconstructor, {}, "Muro")},
      {"(imodulo\nClase\n(dS'a'\nI1\nsb(dVa\nI2\nsS'b'\nI3\nsb.", objeto(ObjetoHost::Forma::Clasica, {{bytes("a"), 2}, {bytes("b"), 3}})},
      // A state the record refers to again (fetched from the memo after BUILD, or before it).
      {"((imodulo\nClase\np0\n(dp1\nVa\nI1\nsbg1\nt.",
       Valor::tupla({objeto(ObjetoHost::Forma::Clasica, {{Valor("a"), 1}}), Valor::diccionario({{Valor("a"), 1}})})},
      {"((dp1\nVa\nI1\ns0(imodulo\nClase\ng1\nbg1\nt.",
       Valor::tupla({objeto(ObjetoHost::Forma::Clasica, {{Valor("a"), 1}}), Valor::diccionario({{Valor("a"), 1}})})},
  };
  for (const auto& c : casos) {
    try {
      // `mismoContenido` instead of `==`, so that 1 read as True, or bytes read as text, does not
      // pass. The input is shown through `repr`, which keeps its control bytes visible.
      EXPECT_TRUE(mismoContenido(c.esperado, leerUno(c.datos))) << Valor::bytes(c.datos).repr();
    } catch (const ErrorFlujo& e) {
      ADD_FAILURE() << Valor::bytes(c.datos).repr() << ": " << e.what();
    }
  }
}

// An object's state that the record names again stays a dict of its own: changing one leaves the other.
TEST(LectorPickle, UnEstadoNombradoOtraVezNoSeComparteConSuObjeto) {
  // The first stream fetches the state after BUILD has used it; the second stores it in the memo
  // beforehand and fetches it both for BUILD and afterwards.
  for (const char* datos : {"((imodulo\nClase\np0\n(dp1\nVa\nI1\nsbg1\nt.", "((dp1\nVa\nI1\ns0(imodulo\nClase\ng1\nbg1\nt."}) {
    const Valor leido = leerUno(datos);
    // Changes the dictionary that was named again; the attribute of the object must still be 1.
    leido[1].dicc().asignar(Valor("a"), Valor(2));
    EXPECT_EQ(leido[0].objetoHost().atributos.en(Valor("a")), Valor(1)) << datos;
  }
}

// ---------------------------------------------------------------------------------------------
// Reader: malformed streams

struct CasoError {
  const char* nombre;
  std::string datos;
  std::size_t byte;  // offset of the failing opcode in `datos`
  // A fragment that the message has to contain, not the whole text.
  const char* detalle;
};

// Opens `n` containers and closes `n - 1`, as the outermost stays on the stack for STOP: with
// "(l", "a" and 3 it gives "(l(l(laa.".
std::string anidadas(const char* apertura, const char* cierre, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += apertura;
  for (int i = 1; i < n; ++i) s += cierre;
  return s + ".";
}

TEST(LectorPickle, ErroresConRegistroYByte) {
  // The offsets point at the opcode that fails, not at the argument to blame. With 1001 lists the
  // openings take 2002 bytes and the appends 1000, so the error at 3002 is raised by STOP; with
  // 1001 tuples it is raised at 2001, by the last `t`. A class used as data is noticed when
  // something consumes it: in "cmodulo\nClase\n." that is the STOP at byte 14.
  const CasoError casos[] = {
      {"código desconocido", "X.", 0, "código de operación desconocido: 'X'"},
      {"cabecera de protocolo 2", "\x80\x02N.", 0, "código de operación desconocido: '\\x80'"},
      {"PERSID", "P1\n.", 0, "código de operación desconocido: 'P'"},
      {"fin de línea suelto entre registros", "\n", 0, "código de operación desconocido: '\\n'"},
      {"clase desconocida", "(imodulo\nOtra\np0\n(db.", 1, "global no permitido: modulo.Otra"},
      {"os.system", "cos\nsystem\n(S'ls'\ntR.", 0, "global no permitido: os.system"},
      {"__builtin__.eval", "(c__builtin__\neval\nS'1'\ntR.", 1, "global no permitido: __builtin__.eval"},
      {"nombre con bytes raros", "cos\xff\nsystem\n.", 0, "global no permitido: 'os\\xff'.system"},
      {"clase como dato final", "cmodulo\nClase\n.", 14, "clase usada como dato: modulo.Clase"},
      {"clase dentro de una lista", "(lcmodulo\nClase\na.", 16, "clase usada como dato"},
      {"clase en una tupla cualquiera", "(cmodulo\nClase\nI1\nt.", 18, "clase usada como dato"},
      {"llamada a una clase", "cmodulo\nClase\n(tR.", 16, "no se puede llamar a modulo.Clase"},
      {"llamada a object", "c__builtin__\nobject\n(tR.", 22, "no se puede llamar"},
      {"reconstructor con otros argumentos", "ccopy_reg\n_reconstructor\n(tR.", 27, "argumentos no válidos"},
      {"reconstructor sin None", "ccopy_reg\n_reconstructor\n(cmodulo\nClase\nc__builtin__\nobject\nI1\ntR.", 63,
       "clase usada como dato"},
      {"INST con argumentos", "(I1\nimodulo\nClase\n.", 4, "'i' con argumentos"},
      {"INST de algo que no es clase", "(idatetime\ndate\n.", 1, "no es una clase del programa"},
      {"INST sin marca", "imodulo\nClase\n.", 0, "falta la marca"},
      {"REDUCE sin invocable", "NNR.", 2, "no se puede llamar"},
      {"datetime con estado corto", "cdatetime\ndatetime\n(S'abc'\ntR.", 28, "se esperaba su estado binario"},
      {"date con mes 13", "cdatetime\ndate\n(S'\\x07\\xe4\\r\\x01'\ntR.", 35, "no válido"},
      {"date del 30 de febrero", "cdatetime\ndate\n(S'\\x07\\xe4\\x02\\x1e'\ntR.", 37, "no válido"},
      {"_codecs.encode a otra codificación", "c_codecs\nencode\n(Vx\nVutf8\ntR.", 27, "'latin1'"},
      {"_codecs.encode fuera de latin1", "c_codecs\nencode\n(V\\u20ac\nVlatin1\ntR.", 34, "fuera de latin1"},
      {"sin STOP", "(I1\n", 4, "datos truncados"},
      {"línea sin fin", "I1", 0, "línea sin fin"},
      {"cadena sin comilla final", "S'abc\n.", 0, "comillas"},
      {"cadena con comillas distintas", "S'abc\"\n.", 0, "comillas"},
      {"cadena de un carácter", "S'\n.", 0, "comillas"},
      {"escape \\x corto", "S'a\\x4g'\n.", 0, "escape \\x no válido"},
      {"barra al final de la cadena", "S'a\\'\n.", 0, "barra invertida al final"},
      {"octal fuera de rango", "S'\\777'\n.", 0, "octal fuera de rango"},
      {"\\u corto", "V\\u12\n.", 0, "escape \\u incompleto"},
      {"\\u con cifra no hexadecimal", "V\\u12g4\n.", 0, "escape \\u incompleto"},
      {"sustituto suelto", "V\\ud800\n.", 0, "sin pareja"},
      {"sustituto bajo suelto", "Va\\udc00\n.", 0, "sin pareja"},
      {"más allá de Unicode", "V\\U00110000\n.", 0, "fuera del rango"},
      {"GET desconocido", "(lp0\ng1\n.", 5, "clave de memo desconocida: 1"},
      {"clave de memo no numérica", "Npx\n.", 1, "clave de memo no válida"},
      {"clave de memo negativa", "Np-1\n.", 1, "clave de memo no válida"},
      {"PUT sin valor", "p0\n.", 0, "falta un valor en la pila para 'p'"},
      {"APPEND sin valor", "(la.", 2, "falta un valor en la pila para 'a'"},
      {"APPEND sin lista bajo la marca", "(l(I1\na.", 6, "falta un valor en la pila para 'a'"},
      {"POP con la pila vacía", "0.", 0, "falta un valor en la pila para '0'"},
      {"TUPLE sin marca", "I1\nt.", 3, "falta la marca '(' para 't'"},
      {"DUP sin valor", "2.", 0, "falta un valor"},
      {"STOP con la pila vacía", ".", 0, "pila vacía"},
      {"STOP con dos valores", "NN.", 2, "2 valores en la pila"},
      {"STOP con una marca abierta", "N(.", 2, "marca '(' sin cerrar"},
      {"lista que se contiene", "(lp0\ng0\na.", 9, "estructura cíclica"},
      {"diccionario que se contiene", "(dp0\nS'a'\ng0\ns.", 14, "estructura cíclica"},
      {"objeto que se contiene", "(imodulo\nClase\np0\n(dS'yo'\ng0\nsb.", 31, "estructura cíclica"},
      {"lista que se contiene por DUP", "(l2a.", 4, "estructura cíclica"},
      {"1001 listas anidadas", anidadas("(l", "a", 1001), 3002, "anidamiento de más de 1000 niveles"},
      {"1001 tuplas anidadas", std::string(1001, '(') + std::string(1001, 't') + ".", 2001, "anidamiento de más de 1000 niveles"},
      {"entero no numérico", "Ix\n.", 0, "entero no válido"},
      {"entero vacío", "I\n.", 0, "entero no válido"},
      {"entero con doble signo", "I+-1\n.", 0, "entero no válido"},
      {"entero con espacios", "I 1\n.", 0, "entero no válido"},
      {"entero enorme", "I99999999999999999999\n.", 0, "fuera del rango de 64 bits"},
      {"long con ceros delante", "L012L\n.", 0, "entero no válido"},
      {"long hexadecimal", "L0x10L\n.", 0, "entero no válido"},
      {"flotante no numérico", "Fabc\n.", 0, "flotante no válido"},
      {"flotante hexadecimal", "F0x1p3\n.", 0, "flotante no válido"},
      {"flotante con exponente vacío", "F1e\n.", 0, "flotante no válido"},
      {"BUILD sobre una lista", "(lp0\n(dS'a'\nI1\nsb.", 16, "'b' sobre un valor que no es un objeto del programa: una lista"},
      {"BUILD con estado None", "(imodulo\nClase\nNb.", 16, "estado que no es un diccionario"},
      {"BUILD con clave no textual", "(imodulo\nClase\n(dI1\nI2\nsb.", 24, "nombre de atributo que no es texto"},
      {"APPEND sobre un diccionario", "(dI1\na.", 5, "'a' sobre un valor que no es una lista: un diccionario"},
      {"SETITEM sobre una lista", "(lI1\nI2\ns.", 8, "'s' sobre un valor que no es un diccionario: una lista"},
      {"clave lista", "(d(lI1\ns.", 7, "una lista no puede ser clave de un diccionario"},
      {"clave diccionario en DICT", "((dI1\nd.", 6, "un diccionario no puede ser clave de un diccionario"},
      {"clave tupla con una lista", "(d((ltI1\ns.", 9, "una lista no puede ser clave de un diccionario"},
      {"DICT impar", "(I1\nd.", 4, "número impar"},
  };
  for (const auto& c : casos) {
    // Each case as the second record of a stream, so that the record number and offsets are checked.
    const std::string datos = "N." + c.datos;
    Lector lector(datos, kClases);
    EXPECT_TRUE(lector.leerRegistro().esNada());
    try {
      lector.leerRegistro();
      ADD_FAILURE() << c.nombre << ": no ha fallado";
    } catch (const ErrorFlujo& e) {
      EXPECT_EQ(e.registro(), 2u) << c.nombre;
      // Offsets count from the start of the stream, so the two bytes of "N." are added: an opcode
      // that fails at 0 in the table is reported at 2.
      EXPECT_EQ(e.desplazamiento(), c.byte + 2) << c.nombre << ": " << e.what();
      const std::string esperado = "Registro 2, byte " + std::to_string(c.byte + 2) + ": ";
      EXPECT_EQ(std::string(e.what()).rfind(esperado, 0), 0u) << c.nombre << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find(c.detalle), std::string::npos) << c.nombre << ": " << e.what();
    }
  }
}

// The Q at byte 4 fails and the reader stays at 5, just after it, from where the next call reads
// "N." as a record. The failed record counts, so the good one after it is the third, and the
// attempt at the end of the data reports record 4 at byte 7.
TEST(LectorPickle, TrasUnErrorSigueDesdeDondeQuedo) {
  const std::string datos = "I1\n.QN.";
  Lector lector(datos, kClases);
  EXPECT_EQ(lector.leerRegistro(), Valor(1));
  EXPECT_THROW(lector.leerRegistro(), ErrorFlujo);
  EXPECT_EQ(lector.posicion(), 5u);
  EXPECT_EQ(lector.registrosLeidos(), 2u);
  EXPECT_TRUE(lector.leerRegistro().esNada());
  EXPECT_EQ(lector.registrosLeidos(), 3u);
  EXPECT_TRUE(lector.alFinal());
  try {
    lector.leerRegistro();
    ADD_FAILURE() << "leer más allá del final no ha fallado";
  } catch (const ErrorFlujo& e) {
    EXPECT_EQ(e.registro(), 4u);
    EXPECT_EQ(e.desplazamiento(), datos.size());
  }
}

TEST(LectorPickle, LineaCortadaDejaElLectorAlFinal) {
  // The string has no line end. The reader must consume the rest all the same, or a loop on
  // `alFinal()` would fail here again and again.
  Lector lector("(S'abc", kClases);
  EXPECT_THROW(lector.leerRegistro(), ErrorFlujo);
  EXPECT_TRUE(lector.alFinal());
}

// Deep enough that a recursive destructor overflows the stack in this build.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kNivelesHostiles = 60000;  // sanitizer frames are large: recursion dies near 20 000 levels
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The same figure as above, for compilers that announce the address sanitizer through
// `__has_feature`. The test is nested because other compilers could not parse that call in the
// outer condition.
constexpr int kNivelesHostiles = 60000;
#else
// Must stay above the depth at which recursion overflows the stack; with fewer levels the test
// would pass even with a recursive destructor.
constexpr int kNivelesHostiles = 250000;  // dies near 100 000 levels
#endif
#else
// For compilers that have neither macro; taken as a build without the sanitizer.
constexpr int kNivelesHostiles = 250000;
#endif

// Hostile shapes far beyond the nesting limit: they must fail (or be dropped) without recursion in
// any destructor, and leave nothing behind (the leak checker of the sanitizer build watches).
TEST(LectorPickle, EstructurasHostilesSeDesmontanSinRecursion) {
  constexpr int n = kNivelesHostiles;
  const std::string listas = anidadas("(l", "a", n);
  // Stores each list in the memo, so they have a second owner besides the stack. It carries no
  // STOP: the cases add their own ending, with list 0, the outermost, on top of the stack.
  const std::string listasEnMemo = [] {
    std::string s;
    for (int i = 0; i < n; ++i) s += "(lp" + std::to_string(i) + "\n";
    for (int i = 1; i < n; ++i) s += "a";
    return s;
  }();
  // The POP, POP_MARK, memo and dictionary cases drop the deep structure before STOP, so the
  // record itself is shallow and reads without error. What they exercise is the release of 250000
  // nested lists (60000 with the sanitizer).
  const struct {
    const char* nombre;
    std::string datos;
    const char* detalle;  // null when the record reads fine
  } casos[] = {
      {"listas anidadas", listas, "anidamiento"},
      {"diccionarios anidados", [] {
         // Each level pushes a dictionary and its key 1, and the innermost one has nothing; the
         // `s` opcodes then store them from the inside out.
         std::string s;
         for (int i = 1; i < n; ++i) s += "(dI1\n";
         s += "(d";
         for (int i = 1; i < n; ++i) s += "s";
         return s + ".";
       }(), "anidamiento"},
      {"tuplas anidadas", std::string(n, '(') + std::string(n, 't') + ".", "anidamiento"},
      {"listas anidadas con un ciclo", listasEnMemo + "g0\na.", "anidamiento"},
      {"ciclo largo", [] {
         // Appends list 0, the outermost, to list 499, the innermost. With 500 levels it stays
         // below the limit of 1000, so the error has to be the cycle and not the nesting.
         std::string s;
         for (int i = 0; i < 500; ++i) s += "(lp" + std::to_string(i) + "\n";
         return s + std::string(499, 'a') + "g499\ng0\na0.";
       }(), "estructura cíclica"},
      {"listas anidadas usadas como clave", "(d" + listasEnMemo + "I1\ns.", "no puede ser clave de un diccionario"},
      {"listas anidadas sin cerrar", listasEnMemo, "datos truncados"},
      {"listas anidadas descartadas con POP", listasEnMemo + "0N.", nullptr},
      {"listas anidadas descartadas con POP_MARK", "(" + listasEnMemo + "1N.", nullptr},
      {"listas anidadas pisadas en el memo", listasEnMemo + "0Np0\n0g0\n.", nullptr},
      {"listas anidadas sustituidas en un diccionario",
       "(dI1\n" + listasEnMemo + "sI1\nNs.", nullptr},
  };
  for (const auto& c : casos) {
    Lector lector(c.datos, kClases);
    if (!c.detalle) {
      // The reader goes out of scope right afterwards, so the release of its memo is tested as
      // well.
      EXPECT_NO_THROW(lector.leerRegistro()) << c.nombre;
      continue;
    }
    try {
      lector.leerRegistro();
      ADD_FAILURE() << c.nombre << ": no ha fallado";
    } catch (const ErrorFlujo& e) {
      EXPECT_NE(std::string(e.what()).find(c.detalle), std::string::npos) << c.nombre << ": " << e.what();
    }
  }
}

// A key of 100 tuples with 2^100 paths. Checking or hashing it by its tree would not end, so `s`
// must refuse it, with a message of its own and not the one about shared structures.
TEST(LectorPickle, ClaveCompartidaEnCadenaDemasiadoGrande) {
  std::string datos = "(d(NNtp0\n";
  for (int k = 1; k < 100; ++k) {
    const std::string previo = std::to_string(k - 1);
    datos += "0(g" + previo + "\ng" + previo + "\ntp" + std::to_string(k) + "\n";
  }
  try {
    leerUno(datos + "I1\ns.");
    ADD_FAILURE() << "no ha fallado";
  } catch (const ErrorFlujo& e) {
    EXPECT_NE(std::string(e.what()).find("clave de diccionario demasiado grande"), std::string::npos) << e.what();
  }
}

// Records that reference shared parts many times: each is refused at reading, naming the fault, whatever
// walks the shared part (nested lists, dict values, host-object states, texts copied out of the memo);
// within the bound the same shapes read. The bound is counted as the record is read, never by walking
// the expansion: a walk of 60^60 values would not end.
TEST(LectorPickle, ExpansionAcotadaPorElTamanoDelRegistro) {
  // A list holding `veces` references to the previous level's list, `niveles` deep, around `hoja`.
  const auto listas = [](int niveles, int veces, const std::string& hoja) {
    // Stores the leaf under key 0 and pops it; each level then fetches the previous key `veces`
    // times. With one level, two references and "N" the record is "Np0\n0(lg0\nag0\nap1\n0g1\n.".
    std::string s = hoja + "p0\n0";
    for (int k = 1; k <= niveles; ++k) {
      s += "(l";
      for (int i = 0; i < veces; ++i) s += "g" + std::to_string(k - 1) + "\na";
      s += "p" + std::to_string(k) + "\n0";
    }
    return s + "g" + std::to_string(niveles) + "\n.";
  };
  // Shows that the bound weighs the length of texts and not just the number of values: 200 copies
  // add up to 20 million characters and are refused, while 10 copies, one million, are accepted.
  const std::string textoLargo = "V" + std::string(100000, 'x') + "\n";
  const struct {
    const char* nombre;
    std::string datos;
    // False marks the same shapes at a smaller scale, which keep the bound from being so tight
    // that ordinary sharing fails: 2^10 is just 1024 leaves.
    bool refusado;
  } casos[] = {
      {"60 referencias por nivel, 60 niveles", listas(60, 60, "N"), true},
      {"2 referencias por nivel, 64 niveles", listas(64, 2, "N"), true},
      {"2 referencias por nivel, 10 niveles", listas(10, 2, "N"), false},
      {"texto largo copiado del memo 200 veces", [&] {
         std::string s = textoLargo + "p0\n0(l";
         for (int i = 0; i < 200; ++i) s += "g0\na";
         return s + ".";
       }(), true},
      {"texto largo copiado del memo 10 veces", [&] {
         std::string s = textoLargo + "p0\n0(l";
         for (int i = 0; i < 10; ++i) s += "g0\na";
         return s + ".";
       }(), false},
      {"diccionario compartido como valor", [] {
         // Each dictionary holds the previous one under the keys 0 and 1, so 60 levels expand to
         // 2^60 leaves without a single list.
         std::string s = "(dp0\nI0\nNs";
         for (int k = 1; k <= 60; ++k)
           s += "0(dp" + std::to_string(k) + "\nI0\ng" + std::to_string(k - 1) + "\nsI1\ng" +
                std::to_string(k - 1) + "\ns";
         return s + "0g60\n.";
       }(), true},
      {"estado compartido con un texto largo", [&] {
         // One state with a text of 100000 bytes is given to 200 objects through BUILD. The copies
         // are made by building objects rather than by appending, and they must count towards the
         // bound too.
         std::string s = "(l(dp0\nS'a'\n" + std::string("S'") + std::string(100000, 'y') + "'\nsp1\n0";
         for (int i = 0; i < 200; ++i) s += "(imodulo\nClase\ng1\nba";
         return s + ".";
       }(), true},
  };
  for (const auto& c : casos) {
    Lector lector(c.datos, kClases);
    if (!c.refusado) {
      EXPECT_NO_THROW(lector.leerRegistro()) << c.nombre;
    } else {
      try {
        lector.leerRegistro();
        ADD_FAILURE() << c.nombre << ": no ha fallado";
      } catch (const ErrorFlujo& e) {
        // Asks for this message in particular: being refused for another reason, such as the
        // nesting limit, would not show that the expansion is bounded.
        EXPECT_NE(std::string(e.what()).find("estructura compartida demasiado grande"), std::string::npos)
            << c.nombre << ": " << e.what();
      }
    }
  }
}

}  // namespace
}  // namespace comun::pickle
