/*
 * Checks how paragraph mark-up becomes a list of runs, each with its text and its own attributes.
 * Most cases join the runs' texts with textoDe and compare the result with the expected string, so
 * they test entities, tags and blanks without depending on where runs are cut; the attribute tests
 * look at the runs one by one. Bad mark-up has to throw ErrorMaquetacion with the offending piece
 * in its message. The last test closes the circle with escaparMarcas, whose output must parse back
 * to the original data.
 */
#include "informe/maquetacion/Marcado.h"

#include <gtest/gtest.h>

#include "comun/marcado.h"
#include "informe/maquetacion/ErrorMaquetacion.h"

using namespace maquetacion;

namespace {

std::string textoDe(const std::vector<Tramo>& tramos) {
  std::string s;
  for (const auto& t : tramos) s += t.texto;
  return s;
}

TEST(Marcado, TextoResultante) {
  struct Caso {
    const char* marcado;
    const char* texto;
  } casos[] = {
      {"  uno \n\t dos  ", "uno dos"},
      {"a <b>b</b> c", "a b c"},
      {"a<b> b </b>c", "a b c"},
      {"&amp; &lt;x&gt; &quot;&apos;", "& <x> \"'"},
      {"&#981;x", "\xCF\x95x"},
      {"&#x3A9;", "\xCE\xA9"},
      {"fin &#981", "fin \xCF\x95"},
      {"CO<sub>2</sub> m<super>2</super>", "CO2 m2"},
      {"U<sub size=6 rise=3>H</sub> m<sup size=6 rise=3>2</sup> m<super rise=3 size=6>2</super>", "UH m2 m2"},
      {"<greek>S</greek>UA <greek>abgD</greek>", "\u03A3UA \u03B1\u03B2\u03B3\u0394"},
      {"uno <br/> dos<br/><br/>  tres", "uno\ndos\n\ntres"},
      {"<strong>SITUACIÓN<br/></strong>", "SITUACIÓN\n"},
      {"", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(textoDe(analizarMarcado(c.marcado)), c.texto) << c.marcado;
}

// Text without tags or entities, blanks of every kind and place among it, reads as the same text after
// an empty tag: one plain run, its blanks collapsed alike.
TEST(Marcado, TextoSinMarcasComoTrasUnaEtiquetaVacia) {
  for (const char* texto : {"", "a", "dos palabras", "a  b", " a", "a ", "  ", "a\tb", "a\nb", "a \n b", "ñandú, 0,380 m²",
                            "x y z", " ", "a b  c   d"}) {
    // The empty tag leaves no run of its own, since both lists must have the same size; for the
    // empty text and for blanks alone too.
    const auto plano = analizarMarcado(texto), tras = analizarMarcado(std::string("<b></b>") + texto);
    ASSERT_EQ(plano.size(), tras.size()) << texto;
    for (size_t i = 0; i < plano.size(); ++i) {
      EXPECT_EQ(plano[i].texto, tras[i].texto) << texto;
      EXPECT_FALSE(plano[i].negrita || plano[i].cursiva || plano[i].subrayado || plano[i].griego || plano[i].posicion ||
                   plano[i].tamano || plano[i].color || !plano[i].fuente.empty())
          << texto;
    }
  }
}

// A blank is kept once wherever it separates text, whether an entity or a tag stands beside it, and
// dropped at the ends of the paragraph and around a line break.
TEST(Marcado, BlancosJuntoAEntidadesYEtiquetas) {
  // U+03D5, decimal 981, in UTF-8. The cases write it mostly without the closing semicolon, where
  // the blank that ends the number must still count as a blank of the text.
  const std::string fi = "\xCF\x95";
  struct Caso {
    std::string marcado;
    std::string texto;
  } casos[] = {
      {"&#981 antes de la actuación", fi + " antes de la actuación"},
      {"&#981  prevista\n después", fi + " prevista después"},
      {"&#981\nprevista", fi + " prevista"},
      {"&#981;prevista", fi + "prevista"},
      {"&#981; prevista", fi + " prevista"},
      {"&#x3d5 x", fi + " x"},
      {"a &#981 b", "a " + fi + " b"},
      {"a&#981b", ""},
      {"  &#981 ", fi},
      {"<b>&#981 </b>x", fi + " x"},
      {"x <i> &#981 </i> y", "x " + fi + " y"},
      {"&amp; y", "& y"},
      {"x &amp;y", "x &y"},
      {"&lt;b&gt; no es etiqueta", "<b> no es etiqueta"},
      {"a<b>b</b>c", "abc"},
      {"a <b> </b> c", "a c"},
      {"<b> a</b>", "a"},
      {"CO<sub>2</sub> (kg)", "CO2 (kg)"},
      {"&#981 <br/> x", fi + "\nx"},
  };
  for (const auto& c : casos) {
    // An empty expected text marks mark-up that must be refused: in "a&#981b" a letter follows the
    // digits, so the number has neither a semicolon nor a blank to end it.
    if (c.texto.empty()) {
      EXPECT_THROW(analizarMarcado(c.marcado), ErrorMaquetacion) << c.marcado;
      continue;
    }
    EXPECT_EQ(textoDe(analizarMarcado(c.marcado)), c.texto) << c.marcado;
  }
}

TEST(Marcado, AtributosDeLosTramos) {
  // Six runs: n, b, bi, u, f and s. The bold and italic opened early must be gone by the u run,
  // and the font tag takes its values bare, in single quotes and in double quotes.
  auto t = analizarMarcado("n<b>b<i>bi</i></b><u>u</u><font size=20 name='Mono' color=\"#FF0000\">f</font><sub>s</sub>");
  ASSERT_EQ(t.size(), 6u);
  EXPECT_FALSE(t[0].negrita);
  EXPECT_TRUE(t[1].negrita && !t[1].cursiva);
  EXPECT_TRUE(t[2].negrita && t[2].cursiva);
  EXPECT_TRUE(t[3].subrayado && !t[3].negrita);
  EXPECT_EQ(t[4].tamano, 20.0);
  EXPECT_EQ(t[4].fuente, "Mono");
  // The parentheses keep the macro from taking the commas inside the braces as separators of its
  // arguments.
  EXPECT_EQ(t[4].color, (Color{1, 0, 0}));
  EXPECT_EQ(t[5].posicion, -1);

  const auto g = analizarMarcado("<greek>S</greek>x");
  ASSERT_EQ(g.size(), 2u);
  EXPECT_TRUE(g[0].griego);
  EXPECT_FALSE(g[1].griego);
}

TEST(Marcado, ErroresNombranLoQueFalla) {
  struct Caso {
    const char* marcado;
    const char* nombrado;
  } casos[] = {
      {"a <blink>b</blink>", "<blink>"},
      {"a <b>b", "<b>"},
      {"a </i>", "</i>"},
      {"a <b>b</i></b>", "</i>"},
      {"a & b", "&"},
      {"&nada;", "&nada"},
      {"&#12x;", "&#12x"},
      {"<font size=grande>x</font>", "grande"},
      {"<font peso=1>x</font>", "peso"},
      {"<font color=malva>x</font>", "malva"},
      {"a <b", "<b"},
      {"a <br>b", "<br>"},
      {"a <br x=1/>b", "<br x=1/>"},
      {"a <b/>b", "<b/>"},
      {"<sub size=0>x</sub>", "0"},
      {"<sup alto=3>x</sup>", "alto"},
  };
  // ADD_FAILURE does not stop the test, so the remaining cases still run after one that fails to
  // throw.
  for (const auto& c : casos) {
    try {
      analizarMarcado(c.marcado);
      ADD_FAILURE() << "sin error: " << c.marcado;
    } catch (const ErrorMaquetacion& e) {
      EXPECT_NE(std::string(e.what()).find(c.nombrado), std::string::npos) << e.what();
    }
  }
}

TEST(Marcado, EscaparDevuelveElTextoTalCual) {
  // The text comes back unchanged because its blanks are single and none stands at either end;
  // analizarMarcado would collapse or drop others. The double quotes need no escaping outside a
  // tag.
  const std::string datos = "Casa <A & B> \"1\"";
  EXPECT_EQ(comun::escaparMarcas(datos), "Casa &lt;A &amp; B&gt; \"1\"");
  EXPECT_EQ(textoDe(analizarMarcado(comun::escaparMarcas(datos))), datos);
}

}  // namespace
