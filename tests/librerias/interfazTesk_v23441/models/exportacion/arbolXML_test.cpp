// The element tree: namespaces on the root, names and texts refused when XML cannot carry them,
// texts set once, the written form (libxml2's, byte for byte, for every kind of node) and a reading
// that fetches nothing from outside; the walk over a file's elements.

#include "librerias/interfazTesk_v23441/models/exportacion/arbolXML.h"

#include <gtest/gtest.h>
#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/xmlsave.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "comun/ErrorComplemento.h"
#include "comun/archivos.h"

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

// libxml2's own parse of `texto`, then its written form (UTF-8, indented) and its canonical form.
struct FormasLibxml {
  std::string escrita, canonica;
};

FormasLibxml formasLibxml(const std::string& texto, int opciones) {
  const std::unique_ptr<xmlDoc, void (*)(xmlDocPtr)> doc(
      xmlReadMemory(texto.data(), static_cast<int>(texto.size()), nullptr, nullptr,
                    opciones | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING),
      xmlFreeDoc);
  if (!doc) return {};
  const std::unique_ptr<xmlBuffer, void (*)(xmlBufferPtr)> buffer(xmlBufferCreate(), xmlBufferFree);
  xmlSaveCtxtPtr ctxt = xmlSaveToBuffer(buffer.get(), "UTF-8", XML_SAVE_FORMAT);
  xmlSaveDoc(ctxt, doc.get());
  xmlSaveClose(ctxt);
  FormasLibxml r{std::string(reinterpret_cast<const char*>(xmlBufferContent(buffer.get())),
                             static_cast<std::size_t>(xmlBufferLength(buffer.get()))),
                 ""};
  xmlChar* c14n = nullptr;
  const int n = xmlC14NDocDumpMemory(doc.get(), nullptr, XML_C14N_1_0, nullptr, 0, &c14n);
  if (n >= 0) r.canonica.assign(reinterpret_cast<const char*>(c14n), static_cast<std::size_t>(n));
  xmlFree(c14n);
  return r;
}

std::string profundo(int niveles) {
  std::string r;
  for (int i = 0; i < niveles; ++i) r += "<n" + std::to_string(i) + ">";
  r += "<hoja/>";
  for (int i = niveles - 1; i >= 0; --i) r += "</n" + std::to_string(i) + ">";
  return r;
}

// A document read, in either reading, is written and made canonical exactly as libxml2 does with its
// own tree: elements, namespaces, attributes, texts, CDATA, comments and instructions.
TEST(ArbolXML, CadaClaseDeNodoSeEscribeComoLaEscribeLibxml2) {
  const std::vector<std::string> casos{
      "<a xmlns=\"urn:x\" xmlns:p=\"urn:p\"><p:b p:c=\"1\" d=\"&quot;&#10;&#9;&#13;'&lt;&gt;&amp;\"/>"
      "<e>t&amp;&lt;&gt;&#13;\"'</e><f></f><g> </g></a>",
      "<a> x <f/>y<g><h/>z</g><i><j/></i></a>",
      "<a><![CDATA[x]]]]><![CDATA[>y]]><![CDATA[]]><b><![CDATA[<c/>]]></b></a>",
      "<?xml version=\"1.0\" standalone=\"yes\"?><?pi datos?><!--c--><a><!--d--><?q?><b/>\n<!--e--></a><!--f-->",
      "<?xml version=\"1.1\"?><a xml:lang=\"es\" b=\"ñ€\">ñ<b xmlns=\"\"/></a>",
      "<a xmlns:q='urn:\"x\"' xmlns:r=\"urn:&quot;'\"><q:b/><r:c r:d=\"1\"/></a>",
      "<a>\n  <b>\n</b>\n  <c/><d></d><e> x <f/>y</e>&amp;&#233;</a>",
      profundo(34),
  };
  for (const std::string& texto : casos) {
    const FormasLibxml conBlancos = formasLibxml(texto, 0), sinBlancos = formasLibxml(texto, XML_PARSE_NOBLANKS);
    ASSERT_FALSE(conBlancos.escrita.empty()) << texto;
    const Documento externo = Documento::leerExterno(texto);
    EXPECT_EQ(externo.serializar(), conBlancos.escrita) << texto;
    const Documento leido = Documento::leer(texto);
    EXPECT_EQ(leido.serializar(), sinBlancos.escrita) << texto;
    // libxml2 gives no canonical form of a namespace that is no URI; neither does the tree.
    if (conBlancos.canonica.empty()) {
      EXPECT_THROW(externo.canonico(), comun::ErrorComplemento) << texto;
      continue;
    }
    EXPECT_EQ(externo.canonico(), conBlancos.canonica) << texto;
    EXPECT_EQ(leido.canonico(), sinBlancos.canonica) << texto;
  }
}

// A document built in memory: texts with every character the writer escapes, texts beside children, a
// long text and enough texts to fill more than one block of the store. Its written form is the one
// libxml2 gives the same tree (read back without the indentation), and it reads back as built.
TEST(ArbolXML, UnDocumentoConstruidoSeEscribeComoLibxml2YSeLeeIgual) {
  const Documento d = documentoConEspacios();
  const ET et;
  const Elemento a = et.SubElement(d.raiz(), "A", {{"b", "\"\n\t\r<>&'ñ"}, {"xml:lang", "es"}});
  a.fijarTexto("antes de los hijos \r\n & <>");
  et.SubElement(et.SubElement(a, "B"), "C").fijarTexto("c");
  const std::string largo(100000, 'x');
  et.SubElement(d.raiz(), "Largo").fijarTexto(largo);
  const std::string mil(1000, 'y');
  for (int i = 0; i < 1500; ++i) et.SubElement(d.raiz(), "T").fijarTexto(mil + std::to_string(i));
  const std::string escrito = d.serializar();
  // Compared by their first difference: the texts are too long to show.
  const std::string libxml = formasLibxml(escrito, XML_PARSE_NOBLANKS).escrita;
  const auto diferencia = std::mismatch(escrito.begin(), escrito.end(), libxml.begin(), libxml.end());
  EXPECT_TRUE(diferencia.first == escrito.end() && diferencia.second == libxml.end())
      << escrito.substr(static_cast<std::size_t>(diferencia.first - escrito.begin()), 80);

  std::string porTrozos;
  std::size_t trozos = 0;
  d.serializar([&](std::string_view t) {
    porTrozos.append(t);
    ++trozos;
  });
  EXPECT_TRUE(porTrozos == escrito);
  EXPECT_GT(trozos, 1u);

  const Documento leido = Documento::leer(escrito);
  const auto hijos = leido.raiz().hijos();
  ASSERT_EQ(hijos.size(), 1502u);
  EXPECT_EQ(hijos[0].texto(), "antes de los hijos \r\n & <>");
  EXPECT_EQ(hijos[0].atributo("b"), "\"\n\t\r<>&'ñ");
  EXPECT_NE(escrito.find(">antes de los hijos &#13;\n &amp; &lt;&gt;<B><C>c</C></B></A>\n"), std::string::npos);
  EXPECT_TRUE(hijos[1].texto() == largo);
  EXPECT_EQ(hijos[1501].texto(), mil + "1499");
  EXPECT_TRUE(leido.canonico() == d.canonico());
}

TEST(ArbolXML, ElRecorridoDaLaRutaDeCadaElementoSinGuardarElArbol) {
  std::string plantilla = (std::filesystem::temp_directory_path() / "recorridoXML.XXXXXX").string();
  ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
  const std::filesystem::path carpeta = plantilla;
  std::ofstream(carpeta / "bien.xml") << "<r xmlns='urn:x' xmlns:p='urn:p'><a><p:b/>texto<c><d/></c></a><!--x--><a/></r>";
  std::ofstream(carpeta / "mal.xml") << "<r><a></r>";
  std::vector<std::string> rutas;
  recorrerElementos(carpeta / "bien.xml", [&](const std::vector<std::string>& ruta) {
    std::string r;
    for (const std::string& tag : ruta) r += "/" + tag;
    rutas.push_back(r);
  });
  EXPECT_EQ(rutas, (std::vector<std::string>{"/r", "/r/a", "/r/a/b", "/r/a/c", "/r/a/c/d", "/r/a"}));
  EXPECT_THROW(recorrerElementos(carpeta / "mal.xml", [](const auto&) {}), comun::ErrorComplemento);
  EXPECT_THROW(recorrerElementos(carpeta / "falta.xml", [](const auto&) {}), comun::ErrorComplemento);
  std::filesystem::remove_all(carpeta);
}

// A document holding a text its readers would not take (libxml2's limits without its "huge" option:
// a text, a start tag with its attributes, which the reader takes with a few kilobytes before it, an
// element's or an attribute's name) is refused before a byte is written: the save leaves no
// file. One just inside them is written and read back. libxml2 says nothing on stderr: a file past
// its limit is refused with its reason in our error.
TEST(ArbolXML, UnTextoQueSusLectoresNoAdmitenNoSeEscribe) {
  std::string plantilla = (std::filesystem::temp_directory_path() / "textoEnorme.XXXXXX").string();
  ASSERT_NE(::mkdtemp(plantilla.data()), nullptr);
  const std::filesystem::path carpeta = plantilla;
  const ET et;
  const struct {
    const char* que;
    std::function<void(const Documento&, std::size_t)> pon;  // a text of that many bytes
    std::size_t cabe;                                         // the longest that is written
    std::string mensaje;
  } casos[] = {
      {"texto", [&](const Documento& d, std::size_t n) { et.SubElement(et.SubElement(d.raiz(), "Campus"), "Name").fijarTexto(std::string(n, 'n')); },
       XML_MAX_TEXT_LENGTH, "el texto de «/Raiz/Campus/Name» tiene " + std::to_string(XML_MAX_TEXT_LENGTH + 1)},
      // <Campus id="…"> takes 14 bytes besides the value; a quote is written as 6.
      {"atributo", [&](const Documento& d, std::size_t n) { et.SubElement(d.raiz(), "Campus", {{"id", "\"" + std::string(n - 6, 'n')}}); },
       XML_MAX_LOOKUP_LIMIT - 65536 - 14, "la etiqueta con sus atributos de «/Raiz/Campus» tiene " + std::to_string(XML_MAX_LOOKUP_LIMIT - 65536 + 1)},
      // An ampersand is written as 5.
      {"ampersand", [&](const Documento& d, std::size_t n) { et.SubElement(d.raiz(), "Campus", {{"id", "&" + std::string(n - 5, 'n')}}); },
       XML_MAX_LOOKUP_LIMIT - 65536 - 14, "la etiqueta con sus atributos de «/Raiz/Campus» tiene " + std::to_string(XML_MAX_LOOKUP_LIMIT - 65536 + 1)},
      // Names have a limit of their own, far below a text's.
      {"elemento", [&](const Documento& d, std::size_t n) { et.SubElement(et.SubElement(d.raiz(), "Campus"), std::string(n, 'n')); },
       XML_MAX_NAME_LENGTH, "un nombre en «/Raiz/Campus» tiene " + std::to_string(XML_MAX_NAME_LENGTH + 1)},
      {"nombre de atributo", [&](const Documento& d, std::size_t n) { et.SubElement(d.raiz(), "Campus", {{std::string(n, 'a'), "v"}}); },
       XML_MAX_NAME_LENGTH, "el nombre de un atributo de «/Raiz/Campus» tiene " + std::to_string(XML_MAX_NAME_LENGTH + 1)},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.que);
    const auto ruta = carpeta / (std::string(c.que) + ".xml");
    const Documento malo = documentoConEspacios();
    c.pon(malo, c.cabe + 1);
    try {
      comun::escribeArchivoAtomico(ruta, [&](const auto& escribe) { malo.serializar(escribe); });
      ADD_FAILURE() << "se ha escrito";
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find(c.mensaje + " bytes y sus lectores admiten como máximo "), std::string::npos)
          << e.what();
    }
    EXPECT_TRUE(std::filesystem::is_empty(carpeta));

    const Documento justo = documentoConEspacios();
    c.pon(justo, c.cabe);
    comun::escribeArchivoAtomico(ruta, [&](const auto& escribe) { justo.serializar(escribe); });
    std::size_t elementos = 0;
    ::testing::internal::CaptureStderr();
    recorrerElementos(ruta, [&](const auto&) { ++elementos; });
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_GE(elementos, 2u);
    std::filesystem::remove(ruta);
  }
  // Written by someone else: refused on reading, with libxml2's reason and nothing on stderr.
  std::ofstream(carpeta / "ajeno.xml") << "<r><a>" << std::string(XML_MAX_TEXT_LENGTH + 1, 'n') << "</a></r>";
  ::testing::internal::CaptureStderr();
  try {
    recorrerElementos(carpeta / "ajeno.xml", [](const auto&) {});
    ADD_FAILURE() << "se ha leído";
  } catch (const comun::ErrorComplemento& e) {
    EXPECT_NE(std::string(e.what()).find("huge text node"), std::string::npos) << e.what();
  }
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  std::filesystem::remove_all(carpeta);
}

}  // namespace
}  // namespace interfazTesk::xml
