/*
 * Checks paragraphs from mark-up to placed lines. Most tests go through construir, which builds a
 * whole document in a temporary folder and hands back its layout record, and then compare the
 * recorded x, y, width, page and text of each line with the edges of the frame. The record also
 * counts the texts laid out, which is how the reuse of equal paragraphs is tested. Faces must be
 * registered before anything is laid out, so the fixture does it first. The last two tests use a
 * Parrafo directly, without a document.
 */
#include "informe/maquetacion/Parrafo.h"

#include <gtest/gtest.h>

#include "ayudaMaquetacion.h"
#include "informe/maquetacion/Documento.h"
#include "informe/maquetacion/ErrorMaquetacion.h"
#include "informe/maquetacion/Fuentes.h"
#include "informe/maquetacion/Tabla.h"

using namespace maquetacion;

namespace {

// Long enough to break into two lines or more at 12 points, which the alignment test needs to tell
// a full line from the last one.
const std::string texto =
    "La envolvente del edificio se rehabilita con aislamiento por el exterior y se sustituyen las "
    "ventanas de la fachada principal por otras de mejores prestaciones térmicas y acústicas.";

class Parrafos : public testing::Test {
protected:
  void SetUp() override { pruebasMaquetacion::registrarFuentesPrueba(); }
  // The record is returned by value, so it stays good after the Documento that made it is gone.
  RegistroMaquetacion construir(const Story& story) {
    Documento doc(pruebasMaquetacion::carpetaTemporal() / "p.pdf");
    doc.build(story);
    return doc.registro();
  }
  // Left and right edges of the frame with the document's default margins, in points from the left
  // of the page.
  static constexpr double izquierda = 72.0;
  const double derecha = A4.ancho - 72.0;
};

TEST_F(Parrafos, Alineaciones) {
  for (Alineacion a : {TA_LEFT, TA_CENTER, TA_RIGHT, TA_JUSTIFY}) {
    ParagraphStyle e{.fontName = "Sans", .fontSize = 12, .alignment = a};
    auto reg = construir({std::make_shared<Parrafo>(texto, e)});
    // The checks below read a second line, and a justified paragraph of one line would have no
    // stretched line to measure.
    ASSERT_GE(reg.lineas.size(), 2u);
    const auto& primera = reg.lineas.front();
    const auto& ultima = reg.lineas.back();
    const double fin = primera.x + primera.ancho;
    switch (a) {
      case TA_LEFT:
        EXPECT_NEAR(primera.x, izquierda, 0.01);
        // A ragged line must end short of the right edge by more than a point; otherwise a
        // justified one would pass as well.
        EXPECT_LT(fin, derecha - 1);
        break;
      case TA_CENTER:
        EXPECT_NEAR(primera.x + primera.ancho / 2, (izquierda + derecha) / 2, 0.01);
        EXPECT_GT(primera.x, izquierda + 1);
        break;
      case TA_RIGHT:
        EXPECT_NEAR(fin, derecha, 0.01);
        EXPECT_NEAR(ultima.x + ultima.ancho, derecha, 0.01);
        break;
      case TA_JUSTIFY:
        EXPECT_NEAR(primera.x, izquierda, 0.01);
        EXPECT_NEAR(fin, derecha, 0.5);
        EXPECT_LT(ultima.x + ultima.ancho, derecha - 1);  // the last line is not stretched
        break;
    }
    // Lines go down by the leading, 1.2 times the size.
    EXPECT_NEAR(reg.lineas[0].y - reg.lineas[1].y, 14.4, 0.01);
  }
}

TEST_F(Parrafos, SangriaYBlancosColapsados) {
  ParagraphStyle e{.fontName = "Sans", .leftIndent = 70};
  auto reg = construir({std::make_shared<Parrafo>("  dos\n   palabras  ", e)});
  ASSERT_EQ(reg.lineas.size(), 1u);
  EXPECT_EQ(reg.lineas[0].texto, "dos palabras");
  // The indent counts from the frame and not from the page: 72 + 70 = 142.
  EXPECT_NEAR(reg.lineas[0].x, izquierda + 70, 0.01);
}

TEST_F(Parrafos, PalabraMasLargaQueLaLineaLaDesborda) {
  // Sixty capitals at 14 points are wider than the frame, and no blank among them offers a place
  // to break.
  const std::string larga(60, 'W');
  ParagraphStyle e{.fontName = "Sans", .fontSize = 14};
  auto reg = construir({std::make_shared<Parrafo>("antes " + larga + " despues", e)});
  // Without this flag the test would pass if the word were cut in two, since no line would then
  // hold it and the width would never be checked.
  bool entera = false;
  for (const auto& l : reg.lineas)
    if (l.texto.find(larga) != std::string::npos) {
      entera = true;
      EXPECT_GT(l.x + l.ancho, derecha);
    }
  EXPECT_TRUE(entera);
}

TEST_F(Parrafos, SeParteEntreLineasAlFinalDeLaPagina) {
  std::string largo;
  for (int i = 0; i < 120; ++i) largo += "linea" + std::to_string(i) + " con bastantes palabras de relleno ";
  ParagraphStyle e{.fontName = "Sans", .fontSize = 11};
  // The spacer takes 600 of the roughly 698 points between the margins, so only a few lines fit on
  // page 1 and the paragraph has to be split.
  Story story{std::make_shared<Espaciador>(0, 600), std::make_shared<Parrafo>(largo, e)};
  auto reg = construir(story);
  EXPECT_GE(reg.paginas, 2);
  int paginaAnterior = 1;
  // Higher than any line, so the first comparison holds. On a new page y starts again from the
  // top, which is why only lines of the same page are compared.
  double yAnterior = 1e9;
  std::string leido;
  for (const auto& l : reg.lineas) {
    if (l.pagina == paginaAnterior) {
      EXPECT_LT(l.y, yAnterior);
    }
    paginaAnterior = l.pagina;
    yAnterior = l.y;
    leido += l.texto;
  }
  // Every word once, in order: joining the lines gives the text back.
  std::string sinBlancos, esperado;
  // Blanks are left out on both sides because the one at a line break need not appear in either
  // line's text.
  for (char c : leido)
    if (c != ' ') sinBlancos += c;
  for (char c : largo)
    if (c != ' ') esperado += c;
  EXPECT_EQ(sinBlancos, esperado);
  EXPECT_EQ(reg.lineas.front().pagina, 1);
  EXPECT_EQ(reg.lineas.back().pagina, reg.paginas);
}

// Within a build a paragraph laid out before is not laid out again: the same mark-up in the same
// style at the same width is laid out once, and a paragraph that differs from it in any one thing
// that shapes its lines (text, run, face, size, colour, alignment, indents, leading, width) is laid
// out on its own, as it would be alone.
TEST_F(Parrafos, UnTextoUsadoOtraVezSeMaquetaUnaVezYComoNuevo) {
  const std::string marcado = "Un texto de prueba que ocupa algo más de una línea cuando la columna es estrecha";
  const ParagraphStyle base{.fontName = "Sans", .fontSize = 10};
  // Copies the base style and applies one change, so a case differs from it in that single thing.
  const auto con = [&](auto cambio) {
    ParagraphStyle e = base;
    cambio(e);
    return e;
  };
  struct Caso {
    const char* que;
    std::string marcado;
    ParagraphStyle estilo;
    double ancho = 0.0;  // the column it goes in; 0: the frame
  };
  // Replacing the first two bytes, "Un", with the same word inside a tag keeps the text equal, so
  // only the run's attributes can set these cases apart.
  const Caso casos[] = {
      {"texto", marcado + ".", base},
      {"negrita", "<b>Un</b>" + marcado.substr(2), base},
      {"cursiva", "<i>Un</i>" + marcado.substr(2), base},
      {"subrayado", "<u>Un</u>" + marcado.substr(2), base},
      {"superíndice", "<super>Un</super>" + marcado.substr(2), base},
      {"tamaño de un tramo", "<font size=12>Un</font>" + marcado.substr(2), base},
      {"color de un tramo", "<font color=red>Un</font>" + marcado.substr(2), base},
      {"cara de un tramo", "<font name=Mono>Un</font>" + marcado.substr(2), base},
      {"cara", marcado, con([](ParagraphStyle& e) { e.fontName = "Mono"; })},
      {"tamaño", marcado, con([](ParagraphStyle& e) { e.fontSize = 11; })},
      {"interlineado", marcado, con([](ParagraphStyle& e) { e.leading = 20; })},
      {"color", marcado, con([](ParagraphStyle& e) { e.textColor = Color{0, 0, 1}; })},
      {"centrado", marcado, con([](ParagraphStyle& e) { e.alignment = TA_CENTER; })},
      {"a la derecha", marcado, con([](ParagraphStyle& e) { e.alignment = TA_RIGHT; })},
      {"justificado", marcado, con([](ParagraphStyle& e) { e.alignment = TA_JUSTIFY; })},
      {"sangría izquierda", marcado, con([](ParagraphStyle& e) { e.leftIndent = 30; })},
      {"sangría derecha", marcado, con([](ParagraphStyle& e) { e.rightIndent = 30; })},
      {"primera línea", marcado, con([](ParagraphStyle& e) { e.firstLineIndent = 30; })},
      {"ancho", marcado, base, 200.0},
  };
  // A width of 0 puts the paragraph straight in the frame; any other wraps it in a table of one
  // cell and one column of that width. The return type is written out because the two branches
  // return different types.
  const auto enSuSitio = [](const std::string& m, const ParagraphStyle& e, double ancho) -> std::shared_ptr<Flowable> {
    auto p = std::make_shared<Parrafo>(m, e);
    if (ancho == 0.0) return p;
    return std::make_shared<Tabla>(std::vector<FilaCeldas>{{p}}, std::vector<std::optional<double>>{ancho});
  };
  for (const auto& c : casos) {
    // For the width case the base goes in a table too, 300 wide against 200, so that the column's
    // width is the only difference.
    const double anchoBase = c.ancho == 0.0 ? 0.0 : 300.0;
    const auto sola = construir({enSuSitio(c.marcado, c.estilo, c.ancho)});
    // Two base paragraphs and two of the case: four on the page but two distinct ones, hence two
    // texts laid out.
    const auto juntas = construir({enSuSitio(marcado, base, anchoBase), enSuSitio(marcado, base, anchoBase),
                                   enSuSitio(c.marcado, c.estilo, c.ancho), enSuSitio(c.marcado, c.estilo, c.ancho)});
    EXPECT_EQ(sola.textosFormados, 1) << c.que;
    EXPECT_EQ(juntas.textosFormados, 2) << c.que;
    // The last paragraph's lines are those it has alone.
    ASSERT_GE(juntas.lineas.size(), sola.lineas.size()) << c.que;
    // First line of the last paragraph, counted from the end. If the base takes 2 lines and the
    // case 3, there are 10 lines in all and this is 7.
    const size_t desde = juntas.lineas.size() - sola.lineas.size();
    for (size_t i = 0; i < sola.lineas.size(); ++i) {
      const auto &a = sola.lineas[i], &b = juntas.lineas[desde + i];
      EXPECT_EQ(b.texto, a.texto) << c.que;
      EXPECT_DOUBLE_EQ(b.x, a.x) << c.que;
      EXPECT_DOUBLE_EQ(b.ancho, a.ancho) << c.que;
      // Heights are taken from each paragraph's own first line, as this one stands lower on the
      // page than it does alone.
      EXPECT_DOUBLE_EQ(b.y - juntas.lineas[desde].y, a.y - sola.lineas[0].y) << c.que;
    }
  }
}

// A paragraph is named (in the layout's record, in its errors) by the first 40 bytes of its text,
// cut between characters: one that ends at the 40th byte stays, one that would pass it goes.
TEST_F(Parrafos, SeNombraPorElPrincipioDeSuTextoEntreCaracteres) {
  // With 38 bytes before it, the two-byte é ends exactly at 40 and stays. After 39, é would reach
  // 41 and € 42, so both go and the name keeps 39 bytes.
  const std::string x38(38, 'x');
  const struct {
    std::string texto, nombre;
  } casos[] = {
      {"corto", "Parrafo \"corto\""},
      {x38 + "éz", "Parrafo \"" + x38 + "é\""},
      {x38 + "xé", "Parrafo \"" + x38 + "x\""},
      {x38 + "x€", "Parrafo \"" + x38 + "x\""},
  };
  for (const auto& c : casos) EXPECT_EQ(Parrafo(c.texto, ParagraphStyle{}).descripcion(), c.nombre) << c.texto;
}

TEST_F(Parrafos, CaraNoRegistradaFallaAlMaquetar) {
  // Made outside the try: an unknown face must not fail here, only when wrap needs it. Bad
  // mark-up, in contrast, already fails in the constructor.
  Parrafo p("texto", ParagraphStyle{.fontName = "Inexistente"});
  try {
    p.wrap(100, 100);
    FAIL();
  } catch (const ErrorMaquetacion& e) {
    EXPECT_NE(std::string(e.what()).find("Inexistente"), std::string::npos);
  }
  EXPECT_THROW(Parrafo("<b>mal", ParagraphStyle{}), ErrorMaquetacion);
}

}  // namespace
