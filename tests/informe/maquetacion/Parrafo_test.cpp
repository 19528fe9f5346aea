#include "informe/maquetacion/Parrafo.h"

#include <gtest/gtest.h>

#include "ayudaMaquetacion.h"
#include "informe/maquetacion/Documento.h"
#include "informe/maquetacion/ErrorMaquetacion.h"
#include "informe/maquetacion/Fuentes.h"

using namespace maquetacion;

namespace {

const std::string texto =
    "La envolvente del edificio se rehabilita con aislamiento por el exterior y se sustituyen las "
    "ventanas de la fachada principal por otras de mejores prestaciones térmicas y acústicas.";

class Parrafos : public testing::Test {
protected:
  void SetUp() override { pruebasMaquetacion::registrarFuentesPrueba(); }
  RegistroMaquetacion construir(const Story& story) {
    Documento doc(pruebasMaquetacion::carpetaTemporal() / "p.pdf");
    doc.build(story);
    return doc.registro();
  }
  static constexpr double izquierda = 72.0;
  const double derecha = A4.ancho - 72.0;
};

TEST_F(Parrafos, Alineaciones) {
  for (Alineacion a : {TA_LEFT, TA_CENTER, TA_RIGHT, TA_JUSTIFY}) {
    ParagraphStyle e{.fontName = "Sans", .fontSize = 12, .alignment = a};
    auto reg = construir({std::make_shared<Parrafo>(texto, e)});
    ASSERT_GE(reg.lineas.size(), 2u);
    const auto& primera = reg.lineas.front();
    const auto& ultima = reg.lineas.back();
    const double fin = primera.x + primera.ancho;
    switch (a) {
      case TA_LEFT:
        EXPECT_NEAR(primera.x, izquierda, 0.01);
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
  EXPECT_NEAR(reg.lineas[0].x, izquierda + 70, 0.01);
}

TEST_F(Parrafos, PalabraMasLargaQueLaLineaLaDesborda) {
  const std::string larga(60, 'W');
  ParagraphStyle e{.fontName = "Sans", .fontSize = 14};
  auto reg = construir({std::make_shared<Parrafo>("antes " + larga + " despues", e)});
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
  Story story{std::make_shared<Espaciador>(0, 600), std::make_shared<Parrafo>(largo, e)};
  auto reg = construir(story);
  EXPECT_GE(reg.paginas, 2);
  int paginaAnterior = 1;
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
  for (char c : leido)
    if (c != ' ') sinBlancos += c;
  for (char c : largo)
    if (c != ' ') esperado += c;
  EXPECT_EQ(sinBlancos, esperado);
  EXPECT_EQ(reg.lineas.front().pagina, 1);
  EXPECT_EQ(reg.lineas.back().pagina, reg.paginas);
}

TEST_F(Parrafos, CaraNoRegistradaFallaAlMaquetar) {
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
