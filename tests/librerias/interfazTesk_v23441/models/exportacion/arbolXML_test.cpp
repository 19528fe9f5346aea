// The element tree: namespaces on the root, names and texts refused when XML cannot carry them,
// texts set once, the written form and a reading that fetches nothing from outside.

#include "librerias/interfazTesk_v23441/models/exportacion/arbolXML.h"

#include <gtest/gtest.h>

#include "comun/ErrorComplemento.h"

namespace interfazTesk::xml {
namespace {

Documento documentoConEspacios() {
  return Documento("Raiz", {{"", "urn:prueba"}, {"xsi", "http://www.w3.org/2001/XMLSchema-instance"}},
                   {{"xsi:schemaLocation", "urn:prueba prueba.xsd"}, {"version", "1"}});
}

TEST(ArbolXML, LaRaizDeclaraLosEspaciosYLosHijosNoLlevanPrefijo) {
  const Documento d = documentoConEspacios();
  const ET et;
  const Elemento a = et.SubElement(d.raiz(), "A", {{"id", "a&<\"1"}});
  et.SubElement(a, "B").fijarTexto("uno & <dos> ñ");
  et.SubElement(a, "C");
  et.SubElement(a, "D").fijarTexto("");
  EXPECT_EQ(d.serializar(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<Raiz xmlns=\"urn:prueba\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
            "xsi:schemaLocation=\"urn:prueba prueba.xsd\" version=\"1\">\n"
            "  <A id=\"a&amp;&lt;&quot;1\">\n"
            "    <B>uno &amp; &lt;dos&gt; ñ</B>\n"
            "    <C/>\n"
            "    <D></D>\n"
            "  </A>\n"
            "</Raiz>\n");

  // Read back, every element is in the default namespace, without prefix, texts as set.
  const Documento leido = Documento::leer(d.serializar());
  const Elemento leidoA = leido.raiz().hijos().at(0);
  for (const Elemento& e : {leido.raiz(), leidoA, leidoA.hijos().at(0), leidoA.hijos().at(1)}) {
    EXPECT_EQ(e.espacioNombres(), "urn:prueba") << e.tag();
    EXPECT_FALSE(e.prefijo()) << e.tag();
  }
  EXPECT_EQ(leidoA.atributo("id"), "a&<\"1");
  EXPECT_EQ(leidoA.hijos().at(0).texto(), "uno & <dos> ñ");
  EXPECT_EQ(leidoA.hijos().at(1).texto(), std::nullopt);
  EXPECT_EQ(leido.raiz().atributo("xsi:schemaLocation"), "urn:prueba prueba.xsd");
  EXPECT_EQ(leido.canonico(), Documento::leer(leido.serializar()).canonico());
}

TEST(ArbolXML, RechazaNombresYTextosQueXmlNoAdmite) {
  const Documento d = documentoConEspacios();
  const ET et;
  for (const char* tag : {"", "a b", "1a", "TotalConsumoElectrico ", "xsi:tipo", "a>"})
    EXPECT_THROW(et.SubElement(d.raiz(), tag), comun::ErrorComplemento) << "«" << tag << "»";
  EXPECT_THROW(et.SubElement(d.raiz(), "A", {{"sin:declarar", "x"}}), comun::ErrorComplemento);
  EXPECT_THROW(et.SubElement(d.raiz(), "A", {{"a", std::string("\x01", 1)}}), comun::ErrorComplemento);
  EXPECT_TRUE(d.raiz().hijos().empty());

  const Elemento e = et.SubElement(d.raiz(), "E");
  for (const std::string& malo : {std::string("\x01", 1), std::string("\xc3", 1), std::string("a\0b", 3),
                                  std::string("\xef\xbf\xbe")})
    EXPECT_THROW(e.fijarTexto(malo), comun::ErrorComplemento);
  EXPECT_FALSE(e.texto());
  e.fijarTexto("bien\ttab\n");
  EXPECT_THROW(e.fijarTexto("otra vez"), comun::ErrorComplemento);
  EXPECT_EQ(e.texto(), "bien\ttab\n");
}

TEST(ArbolXML, LaLecturaNoExpandeEntidadesExternasYRechazaLoMalFormado) {
  const Documento d = Documento::leer(
      "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/hostname\">]><r><a>&x;</a></r>");
  EXPECT_EQ(d.raiz().hijos().at(0).texto().value_or(""), "");
  EXPECT_THROW(Documento::leer("<r><a></r>"), comun::ErrorComplemento);
  EXPECT_THROW(Documento::leer(""), comun::ErrorComplemento);
}

}  // namespace
}  // namespace interfazTesk::xml
