#include "informe/maquetacion/Formado.h"

#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include "ayudaMaquetacion.h"

using namespace maquetacion;
using maquetacion::detalle::TextoFormado;

namespace {

struct Corrida {
  int offset, length, level;
  cairo_scaled_font_t* fuente;
  std::vector<std::tuple<unsigned, int, int, int>> glifos;  // glyph, width, x and y offsets
  std::vector<std::tuple<int, int, int>> colores;
  bool operator==(const Corrida&) const = default;
};

Corrida corrida(const PangoGlyphItem* g) {
  Corrida c{g->item->offset, g->item->length, g->item->analysis.level,
            pango_cairo_font_get_scaled_font(PANGO_CAIRO_FONT(g->item->analysis.font)), {}, {}};
  for (int i = 0; i < g->glyphs->num_glyphs; ++i) {
    const auto& x = g->glyphs->glyphs[i];
    c.glifos.emplace_back(x.glyph, x.geometry.width, x.geometry.x_offset, x.geometry.y_offset);
  }
  for (GSList* a = g->item->analysis.extra_attrs; a; a = a->next) {
    const auto* atributo = static_cast<const PangoAttribute*>(a->data);
    EXPECT_EQ(atributo->klass->type, PANGO_ATTR_FOREGROUND);
    const auto& col = reinterpret_cast<const PangoAttrColor*>(atributo)->color;
    c.colores.emplace_back(col.red, col.green, col.blue);
  }
  return c;
}

std::vector<Corrida> corridasDe(const TextoFormado& t) {
  std::vector<Corrida> r;
  if (t.layout) {
    for (GSList* l = pango_layout_get_line_readonly(t.layout, 0)->runs; l; l = l->next)
      r.push_back(corrida(static_cast<const PangoGlyphItem*>(l->data)));
  } else {
    for (const PangoGlyphItem* g : t.corridas) r.push_back(corrida(g));
  }
  return r;
}

class Formados : public testing::Test {
protected:
  void SetUp() override { pruebasMaquetacion::registrarFuentesPrueba(); }
};

// A text shaped as one line without a layout is what pango's layout makes of it, run by run and
// glyph by glyph, with the same line place and height: faces and colours changing inside a word,
// kerned pairs, accents, figures alone, every alignment, widths in whole and fractional points,
// indents and leading.
TEST_F(Formados, UnaLineaSinLayoutComoLaDePango) {
  const ParagraphStyle base{.fontName = "Sans", .fontSize = 9};
  const auto con = [&](auto cambio) {
    ParagraphStyle e = base;
    cambio(e);
    return e;
  };
  const std::vector<ParagraphStyle> estilos{
      base,
      con([](ParagraphStyle& e) { e.alignment = TA_CENTER; }),
      con([](ParagraphStyle& e) { e.alignment = TA_RIGHT; }),
      con([](ParagraphStyle& e) { e.alignment = TA_JUSTIFY; }),
      con([](ParagraphStyle& e) {
        e.alignment = TA_CENTER;
        e.leftIndent = 7.3;
        e.rightIndent = 2;
        e.leading = 30;
      }),
      con([](ParagraphStyle& e) {
        e.fontName = "Mono";
        e.fontSize = 11.5;
        e.textColor = Color{0.2, 0.4, 0.6};
      }),
  };
  const char* marcados[] = {
      "Fachada 123 orientada al sur",
      "AVAWAT Tó fi ffi",
      "0,<b>38</b>",
      "1,25",
      "<b>U después</b>",
      "rojo<font color=red>ROJO</font>negro",
      "a<font name=Mono>b</font><font size=14>c</font>d",
      "<i>Transmitancia</i> prevista (W/m²K)",
      "&#981; y &#968; en m · 3 × 2",
      "Cerramiento&#8288;(m)&#160;[W]",
      "espacio al final ",
  };
  int sinLayout = 0;
  for (const auto& e : estilos)
    for (const char* m : marcados)
      for (double ancho : {400.0, 188.0, 150.25, 120.0}) {
        const auto tramos = analizarMarcado(m);
        std::string texto;
        for (const auto& t : tramos) texto += t.texto;
        const auto rapido = detalle::formarEnUnaLinea(tramos, texto, e, ancho);
        const auto pango = detalle::formarConPango(tramos, texto, e, ancho);
        if (!rapido) {
          // Only a text wider than its room: broken, or overflowing where it cannot break.
          EXPECT_TRUE(pango->lineas.size() > 1 || pango->lineas[0].ancho > ancho - e.leftIndent - e.rightIndent)
              << m << " at " << ancho;
          continue;
        }
        ++sinLayout;
        ASSERT_EQ(pango->lineas.size(), 1u) << m << " at " << ancho;
        EXPECT_EQ(rapido->layout, nullptr);
        const auto &a = rapido->lineas[0], &b = pango->lineas[0];
        EXPECT_EQ(a.x, b.x) << m << " at " << ancho;
        EXPECT_EQ(a.ancho, b.ancho) << m << " at " << ancho;
        EXPECT_EQ(a.avance, b.avance) << m << " at " << ancho;
        EXPECT_EQ(a.base, b.base) << m << " at " << ancho;
        EXPECT_EQ(rapido->ancho, ancho);
        EXPECT_TRUE(corridasDe(*rapido) == corridasDe(*pango)) << m << " at " << ancho;
      }
  // All but the narrowest widths of the longest texts.
  EXPECT_GT(sinLayout, 200);
}

// What the way without a layout does not do goes to pango: a line too long for the width, a break,
// a tab, a soft hyphen, underline, rise, a first-line indent, right-to-left text, a glyph no face has.
TEST_F(Formados, LoQueNoEsUnaLineaSencillaVaAPango) {
  const ParagraphStyle e{.fontName = "Sans", .fontSize = 10};
  struct Caso {
    const char* que;
    std::string marcado;
    ParagraphStyle estilo;
    double ancho;
  };
  ParagraphStyle sangrado = e;
  sangrado.firstLineIndent = 5;
  const Caso casos[] = {
      {"demasiado ancho", "Fachada 123 orientada al sur", e, 60},
      {"salto", "uno<br/>dos", e, 300},
      {"tabulador", "uno&#9;dos", e, 300},
      {"guion blando", "uno&#173;dos", e, 300},
      {"separador de línea", "uno&#8232;dos", e, 300},
      {"subrayado", "uno <u>dos</u>", e, 300},
      {"superíndice", "m<super>2</super>", e, 300},
      {"sangría de la primera línea", "uno dos", sangrado, 300},
      {"de derecha a izquierda", "&#1513;&#1500;&#1493;&#1501;", e, 300},
      {"mezcla con derecha a izquierda", "abc &#1513;&#1500;&#1493;&#1501;", e, 300},
      {"glifo que no hay", "&#19990;", e, 300},
  };
  for (const auto& c : casos) {
    const auto tramos = analizarMarcado(c.marcado);
    std::string texto;
    for (const auto& t : tramos) texto += t.texto;
    EXPECT_EQ(detalle::formarEnUnaLinea(tramos, texto, c.estilo, c.ancho), nullptr) << c.que;
    EXPECT_NE(detalle::formarConPango(tramos, texto, c.estilo, c.ancho)->layout, nullptr) << c.que;
  }
}

}  // namespace
