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
      {"&#981 x", "\xCF\x95x"},
      {"&#x3A9;", "\xCE\xA9"},
      {"fin &#981", "fin \xCF\x95"},
      {"CO<sub>2</sub> m<super>2</super>", "CO2 m2"},
      {"", ""},
  };
  for (const auto& c : casos) EXPECT_EQ(textoDe(analizarMarcado(c.marcado)), c.texto) << c.marcado;
}

TEST(Marcado, AtributosDeLosTramos) {
  auto t = analizarMarcado("n<b>b<i>bi</i></b><u>u</u><font size=20 name='Mono' color=\"#FF0000\">f</font><sub>s</sub>");
  ASSERT_EQ(t.size(), 6u);
  EXPECT_FALSE(t[0].negrita);
  EXPECT_TRUE(t[1].negrita && !t[1].cursiva);
  EXPECT_TRUE(t[2].negrita && t[2].cursiva);
  EXPECT_TRUE(t[3].subrayado && !t[3].negrita);
  EXPECT_EQ(t[4].tamano, 20.0);
  EXPECT_EQ(t[4].fuente, "Mono");
  EXPECT_EQ(t[4].color, (Color{1, 0, 0}));
  EXPECT_EQ(t[5].posicion, -1);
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
  };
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
  const std::string datos = "Casa <A & B> \"1\"";
  EXPECT_EQ(comun::escaparMarcas(datos), "Casa &lt;A &amp; B&gt; \"1\"");
  EXPECT_EQ(textoDe(analizarMarcado(comun::escaparMarcas(datos))), datos);
}

}  // namespace
