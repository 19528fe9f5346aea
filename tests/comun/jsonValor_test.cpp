/*
 * Checks the conversions between Valor and JSON in both directions. The strict one, aJson, has to
 * give text that deJson can turn back into an equal value, so it throws ErrorComplemento for what
 * JSON cannot carry. The readable one, aJsonLegible, shows many of those same values under marker
 * keys such as __bytes__ or __objeto__. Most tests walk a table of cases, compare the compact
 * dump() with the expected text and print the case's name on a mismatch.
 */
#include "comun/jsonValor.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <ostream>
#include <string>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"

namespace comun {

// GoogleTest finds this by argument-dependent lookup, which does not search the unnamed namespace
// below, so it has to stay outside it. Failed comparisons then print repr().
void PrintTo(const Valor& v, std::ostream* os) { *os << v.repr(); }

namespace {

using Json = nlohmann::ordered_json;

// The least a model object needs. Its repr is the text the readable form puts under __objeto__.
class Pieza : public ObjetoModelo {
public:
  std::string nombreClase() const override { return "Pieza"; }
  std::string repr() const override { return "<Pieza>"; }
};

// Builds a host object whose module and class the readable form joins with a dot under __clase__.
Valor objetoHost(std::string modulo, std::string clase, Diccionario atributos) {
  auto o = std::make_shared<ObjetoHost>();
  o->modulo = std::move(modulo);
  o->clase = std::move(clase);
  o->atributos = std::move(atributos);
  return Valor(o);
}

struct Caso {
  const char* nombre;
  Valor valor;
  const char* json;  // aJson(valor).dump()
};

TEST(AJson, CadaTipoEnSuFormaDeIntercambio) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold: a conversion through double would
  // end in 992. The cp1252 bytes f3 and 80 come out as ó and €, and a tuple gives the same array
  // as a list.
  const Caso casos[] = {
      {"nada", Valor(), "null"},
      {"booleano", Valor(true), "true"},
      {"entero", Valor(7), "7"},
      {"entero grande", Valor(9007199254740993LL), "9007199254740993"},
      {"flotante entero sigue flotante", Valor(3.0), "3.0"},
      {"flotante corto", Valor(0.1 + 0.2), "0.30000000000000004"},
      {"flotante exponente", Valor(1e-7), "1e-07"},
      {"unicode", Valor("Pequeño"), "\"Pequeño\""},
      {"bytes cp1252", Valor::bytes("Partici\xf3n \x80"), "\"Partición €\""},
      {"lista", Valor::lista({1, "a", Valor()}), "[1,\"a\",null]"},
      {"tupla", Valor::tupla({false, 2.5}), "[false,2.5]"},
      {"dicc en orden de inserción",
       Valor::diccionario({{Valor("z"), 1}, {Valor("a"), Valor::lista()}, {Valor::bytes("m"), 2}}),
       "{\"z\":1,\"a\":[],\"m\":2}"},
  };
  for (const auto& c : casos) EXPECT_EQ(aJson(c.valor).dump(), c.json) << c.nombre;
}

TEST(AJson, LoQueNoTieneFormaDeIntercambioFallaConClaridad) {
  struct Malo {
    const char* nombre;
    Valor valor;
    const char* mensaje;  // part of the error text
  };
  auto pieza = std::make_shared<Pieza>();
  const Malo casos[] = {
      {"clave entera", Valor::diccionario({{Valor(1), Valor("x")}}), "claves han de ser textos"},
      {"clave anidada", Valor::lista({Valor::diccionario({{Valor::tupla({1, 2}), 3}})}), "con la clave una lista no se puede pasar a JSON"},
      {"objeto del modelo", Valor(pieza), "Un objeto del modelo no se puede pasar a JSON"},
      {"objeto de la aplicación", objetoHost("ventanaSubgrupo", "claseZona", {}), "Un objeto del host no se puede pasar a JSON"},
      {"fecha", Valor(FechaHora{2024, 3, 15, 0, 0, 0, 0, true}), "fecha"},
      {"infinito", Valor(std::numeric_limits<double>::infinity()), "inf"},
      {"bytes fuera de cp1252", Valor::bytes("\x81"), ""},
  };
  // Catches ErrorComplemento alone: an exception of another type leaves the loop and fails the
  // whole test, while a case that does not throw is recorded and the next one still runs.
  for (const auto& c : casos) {
    try {
      aJson(c.valor);
      ADD_FAILURE() << c.nombre << ": no falló";
    } catch (const ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find(c.mensaje), std::string::npos) << c.nombre << ": " << e.what();
    }
  }
}

TEST(AJson, UnaEstructuraCiclicaFallaYUnaCompartidaNo) {
  // The same list appears twice but not inside itself, so it is written twice. A check that
  // refused every list already seen would wrongly reject it.
  Valor compartida = Valor::lista({1});
  EXPECT_EQ(aJson(Valor::lista({compartida, compartida})).dump(), "[[1],[1]]");

  Valor ciclica = Valor::lista({1});
  // The pushed copy refers to the same list, which so becomes its own second element; a walk
  // without a cycle check would never end.
  ciclica.elementosLista().push_back(ciclica);
  EXPECT_THROW(aJson(ciclica), ErrorComplemento);
  EXPECT_THROW(aJsonLegible(ciclica), ErrorComplemento);
  ciclica.elementosLista().clear();  // breaks the cycle so the list is freed
}

TEST(DeJson, CadaTipoJsonDaSuValor) {
  const Json j = Json::parse(R"({"b": true, "i": -3, "u": 18446744073709551, "f": 2.0, "s": "ñ",
                                 "n": null, "l": [1, [2]], "o": {"y": 1, "x": 2}})");
  const Valor v = deJson(j);
  // Refers to the dictionary held by v, so v has to outlive it.
  const Diccionario& d = v.dicc();
  EXPECT_TRUE(d.en(Valor("b")).esBooleano());
  EXPECT_EQ(d.en(Valor("i")).entero(), -3);
  // Parsed as an unsigned number, yet below 2^63, so it fits a signed 64-bit integer.
  EXPECT_EQ(d.en(Valor("u")).entero(), 18446744073709551LL);
  EXPECT_TRUE(d.en(Valor("f")).esFlotante());
  EXPECT_TRUE(d.en(Valor("s")).esTexto());
  EXPECT_TRUE(d.en(Valor("n")).esNada());
  EXPECT_TRUE(d.en(Valor("l")).esLista());
  EXPECT_TRUE(d.en(Valor("l"))[1].esLista());
  const Diccionario& o = d.en(Valor("o")).dicc();
  // An assertion that stops the test, since the lines after it read the first key.
  ASSERT_EQ(o.tamano(), 2u);
  EXPECT_EQ(o.clave(0), Valor("y"));  // document order kept
  EXPECT_TRUE(o.clave(0).esTexto());

  // 2^64 - 1 does not fit a signed 64-bit integer and has to fail instead of wrapping round to -1.
  EXPECT_THROW(deJson(Json(std::numeric_limits<std::uint64_t>::max())), ErrorComplemento);
}

TEST(DeJson, IdaYVueltaConservaEnterosYFlotantes) {
  // Holds 1 next to 1.0: the dump writes the second with its decimal point, which is what lets the
  // parser tell them apart.
  const Valor v = Valor::lista(
      {1, 1.0, 0.1, -0.0, 1e300, "texto", Valor(), true, Valor::diccionario({{Valor("k"), Valor::lista({2.5})}})});
  const Valor vuelta = deJson(Json::parse(aJson(v).dump()));
  EXPECT_EQ(vuelta, v);
  // Types are compared separately, so a 1.0 that came back as the integer 1 is caught even if
  // equality accepts the pair.
  for (std::size_t i = 0; i < v.tamano(); ++i) EXPECT_EQ(vuelta[long(i)].tipo(), v[long(i)].tipo()) << i;
}

TEST(AJsonLegible, DistingueBytesYMuestraObjetosYFechas) {
  auto pieza = std::make_shared<Pieza>();
  const Valor hueco =
      objetoHost("Envolvente.objetosEnvolvente", "HuecoConocidas",
                 {{Valor::bytes("descripcion"), Valor("V1")}, {Valor::bytes("tipo"), Valor::bytes("Hueco")}});
  // Byte 81 has no cp1252 character, so it is shown as U+0081, the UTF-8 bytes c2 81, where aJson
  // throws. Bytes are marked when they are values but become plain text as attribute names. The
  // last field of FechaHora set to true leaves out the time; otherwise the microseconds are padded
  // to six digits, 12 giving .000012.
  const Caso casos[] = {
      {"bytes", Valor::bytes("Fachada"), R"({"__bytes__":"Fachada"})"},
      {"bytes no definidos se muestran", Valor::bytes("\x81"), "{\"__bytes__\":\"\xC2\x81\"}"},
      {"unicode", Valor("Fachada"), R"("Fachada")"},
      {"objeto", hueco,
       R"({"__clase__":"Envolvente.objetosEnvolvente.HuecoConocidas","descripcion":"V1","tipo":{"__bytes__":"Hueco"}})"},
      {"fecha", Valor(FechaHora{2024, 3, 15, 0, 0, 0, 0, true}), R"("2024-03-15")"},
      {"fecha y hora", Valor(FechaHora{2024, 3, 15, 9, 5, 7, 12, false}), R"("2024-03-15T09:05:07.000012")"},
      {"objeto del modelo", Valor(pieza), R"({"__objeto__":"<Pieza>"})"},
      {"no finito", Valor(-std::numeric_limits<double>::infinity()), R"({"__flotante__":"-inf"})"},
      {"clave entera", Valor::diccionario({{Valor(1), Valor("x")}}), R"({"1":"x"})"},
  };
  for (const auto& c : casos) EXPECT_EQ(aJsonLegible(c.valor).dump(), c.json) << c.nombre;
}

}  // namespace
}  // namespace comun
