// The JSON texts of a submission, against what python3's json.dumps(x, indent=4) writes for the same
// values.

#include "librerias/interfazTesk_v23441/caes/textoJson.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"

namespace interfazTesk::caes {
namespace {

using comun::Valor;

// Compares whole texts, so indentation and number forms count too. Empty containers stay on one
// line, a tuple becomes an array, and non-ASCII text is escaped in UTF-16 units, so U+1F600 takes
// a pair of escapes, d83d and de00.
TEST(TextoJson, ComoJsonDumpsConSangriaDeCuatro) {
  // Numbers keep their kind: the float 50.0 is written with its .0, -0.0 with its sign and 1e16 as
  // 1e+16, while the integer -250 has no point.
  const struct {
    Valor valor;
    const char* esperado;
  } casos[] = {
      {Valor::diccionario({{Valor("codigo"), Valor("RES010")}}), "{\n    \"codigo\": \"RES010\"\n}"},
      {Valor::diccionario({{Valor("a"), Valor::lista({Valor(1), Valor(2.5), Valor(true), Valor()})},
                           {Valor("b"), Valor::diccionario()},
                           {Valor("c"), Valor::tupla()},
                           {Valor("d"), Valor::diccionario({{Valor("x"), Valor("ñ€😀\"\\\n\t\x01\x7f/")}})}}),
       "{\n    \"a\": [\n        1,\n        2.5,\n        true,\n        null\n    ],\n    \"b\": {},\n    \"c\": [],\n"
       "    \"d\": {\n        \"x\": \"\\u00f1\\u20ac\\ud83d\\ude00\\\"\\\\\\n\\t\\u0001\\u007f/\"\n    }\n}"},
      {Valor::lista({Valor(0.1), Valor(1e-06), Valor(1e16), Valor(50.0), Valor(-0.0), Valor(123456789.123),
                     Valor(1e22), Valor(0.0625), Valor(-250), Valor(47309), Valor(2.9399999999999995)}),
       "[\n    0.1,\n    1e-06,\n    1e+16,\n    50.0,\n    -0.0,\n    123456789.123,\n    1e+22,\n    0.0625,\n"
       "    -250,\n    47309,\n    2.9399999999999995\n]"},
      {Valor("Situación «x»"), "\"Situaci\\u00f3n \\u00abx\\u00bb\""},
  };
  for (const auto& c : casos) EXPECT_EQ(textoJson(c.valor), c.esperado);
}

// NaN, infinity and bytes have no JSON form here; the error must name the key that holds the
// value, so that the field can be found.
TEST(TextoJson, LoQueJsonNoPuedeLlevarNombraSuClave) {
  const Valor casos[] = {
      Valor::diccionario({{Valor("sCOPbdc"), Valor(std::numeric_limits<double>::quiet_NaN())}}),
      Valor::diccionario({{Valor("sCOPbdc"), Valor(std::numeric_limits<double>::infinity())}}),
      Valor::diccionario({{Valor("sCOPbdc"), Valor::bytes("x")}}),
  };
  for (const Valor& v : casos) {
    try {
      textoJson(v);
      // Reached when nothing was thrown; repr shows the value that got through.
      ADD_FAILURE() << v.repr();
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find("sCOPbdc"), std::string::npos) << e.what();
    }
  }
  // A key must be text: the integer 1 is refused, where json.dumps would turn it into "1".
  EXPECT_THROW(textoJson(Valor::diccionario({{Valor(1), Valor(1)}})), comun::ErrorComplemento);
}

}  // namespace
}  // namespace interfazTesk::caes
