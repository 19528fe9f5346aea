// Reading the documents of an import: the hardened parse, the searches with their prefix map, the
// presence test, number texts and the error's message.

#include "librerias/interfazTesk_v23441/models/importacion/lecturaImportacion.h"

#include <gtest/gtest.h>

#include <string>

#include "librerias/interfazTesk_v23441/models/exportacion/documentosXML.h"
#include "librerias/interfazTesk_v23441/models/importacion/importacionQuil.h"
#include "librerias/interfazTesk_v23441/models/importacion/numerosImportacion.h"

namespace interfazTesk::importacion {
namespace {

using xml::Documento;

TEST(LecturaXMLExterna, GuardaLosBlancosYLasLineas) {
  const Documento d = Documento::leerExterno("<a>\n  <b>\n</b>\n  <c/><d></d><e> x <f/>y</e>&amp;&#233;</a>");
  const Elemento a = d.raiz();
  EXPECT_EQ(a.texto(), "\n  ");
  const auto hijos = a.hijos();
  ASSERT_EQ(hijos.size(), 4u);
  EXPECT_EQ(hijos[0].texto(), "\n");
  EXPECT_EQ(hijos[0].linea(), 2);
  EXPECT_EQ(hijos[1].texto(), std::nullopt);  // no text is not ""
  EXPECT_EQ(hijos[2].texto(), std::nullopt);
  EXPECT_EQ(hijos[3].texto(), " x ");         // only the text before the first child element
  EXPECT_EQ(hijos[3].linea(), 4);
}

TEST(LecturaXMLExterna, RechazaLoPeligrosoOMalFormado) {
  struct Caso {
    const char* nombre;
    std::string texto;
    const char* mensaje;
  };
  std::string profundo;
  for (int i = 0; i < 70; ++i) profundo += "<a>";
  for (int i = 0; i < 70; ++i) profundo += "</a>";
  const Caso casos[] = {
      {"doctype", "<!DOCTYPE a><a/>", "DOCTYPE"},
      {"entidades", "<!DOCTYPE a [<!ENTITY x \"yyyy\"><!ENTITY y \"&x;&x;\">]><a>&y;</a>", "DOCTYPE"},
      {"externa", "<!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><a>&x;</a>", "DOCTYPE"},
      {"sin declarar", "<a>&x;</a>", "mal formado"},
      {"mal formado", "<a>\n<b></a>", "línea 2"},
      {"vacío", "", "mal formado"},
      {"profundo", profundo, "anidado"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    try {
      Documento::leerExterno(c.texto);
      ADD_FAILURE() << "se ha leído";
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find(c.mensaje), std::string::npos) << e.what();
    }
  }
  EXPECT_THROW(Documento::leerExterno("<a>xxxxxxxxxx</a>", {.bytes = 10}), comun::ErrorComplemento);
  EXPECT_NO_THROW(Documento::leerExterno("<a><b/></a>", {.profundidad = 2}));
  EXPECT_THROW(Documento::leerExterno("<a><b><c/></b></a>", {.profundidad = 2}), comun::ErrorComplemento);
}

TEST(LecturaXMLExterna, CompruebaLasRaices) {
  const std::string gb = std::string("<gbXML xmlns=\"") + xml::kEspacioNombresGbXML + "\"/>";
  const std::string quil = std::string("<Quilxml xmlns=\"") + xml::kEspacioNombresQuil + "\"/>";
  EXPECT_NO_THROW(leerDocumentosQuil(gb, quil));
  struct Caso {
    std::string gb, quil, documento;
  };
  const Caso casos[] = {
      {quil, quil, "gbXML"},
      {"<gbXML/>", quil, "gbXML"},
      {gb, "<Quilxml xmlns=\"urn:otro\"/>", "Quil XML"},
      {gb, "<Quilxml", "Quil XML"},
  };
  for (const Caso& c : casos) {
    try {
      leerDocumentosQuil(c.gb, c.quil);
      ADD_FAILURE() << c.gb << " / " << c.quil;
    } catch (const ErrorImportacion& e) {
      EXPECT_EQ(e.lugar().documento, c.documento) << e.what();
    }
  }
}

const char* kPar =
    "<gbXML xmlns='http://www.gbxml.org/schema' xmlns:d='https://www.orvel.es/esquemas/quilxml'>\n"
    "<Campus><Building id='b'><Area>\n</Area><Space id='s1'/></Building></Campus>\n"
    "<Space id='s2'><Name/><d:Space id='intruso'/></Space>\n"
    "<Surface id='x' empty=''><Tilt>\n  </Tilt></Surface>\n"
    "</gbXML>";

TEST(LecturaImportacion, BuscaConElMapaDePrefijos) {
  const Documento d = Documento::leerExterno(kPar);
  const Lectura l(espaciosNombresQuil());
  const Elemento raiz = d.raiz();
  // The index: descendants at any depth in document order; the Quil Space is another element, and a
  // "d:" name is looked for in the Quil document alone; by "id", with the parent.
  const IndiceElementos indice(l, raiz, Elemento());
  std::vector<std::string> ids;
  for (const Elemento& e : indice.deNombre("g:Space")) ids.push_back(*e.atributo("id"));
  EXPECT_EQ(ids, (std::vector<std::string>{"s1", "s2"}));
  EXPECT_TRUE(indice.deNombre("d:Space").empty());
  EXPECT_EQ(indice.conId("g:Space", "s1").at(0).padre.tag(), "Building");
  EXPECT_FALSE(indice.primeroConId("g:Space", "s3"));
  // Children only at the first level.
  EXPECT_EQ(l.hijos(raiz, "g:Space").size(), 1u);
  EXPECT_EQ(l.descendiente(raiz, "d:Space").atributo("id"), "intruso");
  EXPECT_FALSE(l.hijo(raiz, "g:Building"));
  EXPECT_FALSE(l.hijo(Elemento(), "g:Building"));
  // Attributes: absent is not "".
  const Elemento surface = l.descendiente(raiz, "g:Surface");
  EXPECT_EQ(surface.atributo("empty"), "");
  EXPECT_EQ(surface.atributo("otro"), std::nullopt);
  // Presence test: found, has a text, the text is not exactly "\n".
  EXPECT_FALSE(pasaPresencia(l.hijo(surface, "g:Nada")));
  EXPECT_FALSE(pasaPresencia(l.descendiente(raiz, "g:Name")));
  EXPECT_FALSE(pasaPresencia(l.descendiente(raiz, "g:Area")));
  EXPECT_TRUE(pasaPresencia(l.hijo(surface, "g:Tilt")));
  EXPECT_EQ(l.textoPresente(surface, "g:Tilt"), "\n  ");
  EXPECT_THROW(l.numeroPresente(l.descendiente(raiz, "g:Building"), "g:Area"), ErrorImportacion);  // empty: missing
  // A line feed followed by blanks passes the test and fails as a number, naming where.
  try {
    l.numeroPresente(surface, "g:Tilt");
    ADD_FAILURE();
  } catch (const ErrorImportacion& e) {
    EXPECT_EQ(e.lugar().documento, "gbXML");
    EXPECT_EQ(e.lugar().linea, 5);
    EXPECT_EQ(e.lugar().elemento, "Tilt");
    EXPECT_EQ(e.lugar().texto, "\n  ");
  }
  try {
    l.hijoObligatorio(surface, "g:RectangularGeometry");
    ADD_FAILURE();
  } catch (const ErrorImportacion& e) {
    EXPECT_EQ(std::string(e.what()),
              "Error al importar el documento gbXML, línea 5, elemento «Surface» (id «x»), "
              "«g:RectangularGeometry»: falta el elemento");
  }
}

// The id and the text at fault are cut as every value a message shows: whole up to 200 characters,
// a longer one to its first 200, never inside a character, with its length.
TEST(LecturaImportacion, ElIdYElTextoDelErrorSeCortanComoTodoValor) {
  std::string enes;
  for (int i = 0; i < 300; ++i) enes += "ñ";
  const std::string cien(100, 'x');
  const ErrorImportacion e("no es un número",
                           {.documento = "gbXML", .linea = 3, .elemento = "Surface", .id = cien, .texto = enes});
  const std::string m = e.what();
  EXPECT_NE(m.find("(id «" + cien + "»)"), std::string::npos) << m;
  EXPECT_NE(m.find(": no es un número: «" + enes.substr(0, 400) + "… (300 caracteres)»"), std::string::npos) << m;
}

TEST(LecturaImportacion, ElMapaDePrefijosDeclaraExactamenteDyG) {
  EXPECT_NO_THROW(Lectura{espaciosNombresQuil()});
  for (const EspaciosNombres& ns : {EspaciosNombres{}, EspaciosNombres{{"d", "a"}},
                                    EspaciosNombres{{"d", "a"}, {"g", "b"}, {"x", "c"}},
                                    EspaciosNombres{{"d", "a"}, {"h", "b"}}})
    EXPECT_THROW(Lectura{ns}, ErrorImportacion);
}

TEST(NumerosImportacion, FlotantesFinitosYEnterosEstrictos) {
  struct Caso {
    const char* texto;
    std::optional<double> flotante;
    std::optional<std::int64_t> entero;
  };
  const Caso casos[] = {
      {"3", 3.0, 3},          {" 3 ", 3.0, 3},      {"\n 3\t", 3.0, 3}, {"+3", 3.0, 3},
      {"-2.5", -2.5, {}},     {".5", 0.5, {}},      {"5.", 5.0, {}},    {"1e-3", 1e-3, {}},
      {"1E+12", 1e12, {}},    {"90.0", 90.0, {}},   {"2,5", {}, {}},    {"inf", {}, {}},
      {"-infinity", {}, {}},  {"nan", {}, {}},      {"1e999", {}, {}},  {"0x10", {}, {}},
      {"", {}, {}},           {" ", {}, {}},        {"None", {}, {}},   {"+-3", {}, {}},
      {"--3", {}, {}},        {"3 4", {}, {}},      {"1e", {}, {}},     {"99999999999999999999", 1e20, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string("«") + c.texto + "»");
    EXPECT_EQ(aFlotante(c.texto), c.flotante);
    EXPECT_EQ(aEntero(c.texto), c.entero);
  }
}

TEST(NumerosImportacion, NoneEsSinValor) {
  const Documento d = Documento::leerExterno(std::string("<a xmlns='") + xml::kEspacioNombresQuil +
                                             "'><n>None</n><m>none</m><v/></a>");
  const Lectura l(espaciosNombresQuil());
  EXPECT_TRUE(l.numeroPresente(d.raiz(), "d:n")->esNada());
  EXPECT_THROW(l.numeroPresente(d.raiz(), "d:m"), ErrorImportacion);
  EXPECT_THROW(l.numero(l.hijo(d.raiz(), "d:v")), ErrorImportacion);  // no text at all
  EXPECT_EQ(l.numeroPresente(d.raiz(), "d:v"), std::nullopt);  // the Quil document's empty: no value
}

// In the gbXML document an empty number is a number missing, whether the number is asked for or only
// read when there: never no value.
TEST(LecturaImportacion, UnNumeroVacioDelGbXMLFalta) {
  const Documento d = Documento::leerExterno(
      "<a xmlns='http://www.gbxml.org/schema'><v/><w></w><x>\n</x><y><z>1</z></y></a>");
  const Lectura l(espaciosNombresQuil());
  for (const char* vacio : {"g:v", "g:w", "g:x"}) {
    try {
      l.numeroPresente(d.raiz(), vacio);
      ADD_FAILURE() << vacio;
    } catch (const ErrorImportacion& e) {
      EXPECT_EQ(e.lugar().documento, "gbXML");
      EXPECT_NE(std::string(e.what()).find("falta el número"), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(l.numeroPresente(d.raiz(), "g:y"), std::nullopt);  // it holds an element, not a number
  EXPECT_EQ(l.numeroPresente(d.raiz(), "g:nada"), std::nullopt);
}

}  // namespace
}  // namespace interfazTesk::importacion
