#include "informe/funcionesPDF.h"

#include <gtest/gtest.h>

#include "maquetacion/ayudaMaquetacion.h"
#include "informe/maquetacion/Documento.h"
#include "informe/maquetacion/Fuentes.h"

using externos::Etiqueta;
using externos::formateaNumero;

namespace {

TEST(FormateaNumero, PuntoDeMilesComaDecimalYSinValor) {
  struct Caso {
    std::optional<double> numero;
    std::optional<int> precision;
    const char* texto;
  } casos[] = {
      {1234.5, {}, "1.234,50"},       {1234567.891, 3, "1.234.567,891"}, {0.0, 3, "0,000"},
      {-0.001, 2, "0,00"},            {-1500.0, 0, "-1.500"},            {2.675, 2, "2,67"},
      {std::nullopt, 2, ""},          {std::nullopt, {}, ""},
  };
  for (const auto& c : casos)
    EXPECT_EQ(c.precision ? formateaNumero(c.numero, *c.precision) : formateaNumero(c.numero), c.texto);
}

class Etiquetas : public testing::Test {
protected:
  void SetUp() override {
    maquetacion::olvidarFuentes();
    const std::filesystem::path l = ORVEL_FUENTES_LIBERATION;
    maquetacion::registrarFuente("Arial", l / "LiberationSans-Regular.ttf");
    maquetacion::registrarFuente("ArialBD", l / "LiberationSans-Bold.ttf");
  }
};

TEST_F(Etiquetas, EscalaYDesplazamientoActuanAlDibujar) {
  Etiqueta e("C", "45,20", {10.0, 20.0, 30.0, 40.0, 50.0, 60.0});
  const auto propio = e.tamanoPropio();
  const auto sinEscala = e.wrap(500, 500);
  EXPECT_NEAR(sinEscala.ancho, propio.ancho, 1e-9);
  e.scaleX = e.scaleY = 0.75;
  e.translateX = 28.35;
  e.translateY = 56.7;
  e.punto = 18.4;
  const auto t = e.wrap(500, 500);
  EXPECT_NEAR(t.alto, e.tamanoPropio().alto * 0.75 + 56.7, 1e-9);
  EXPECT_NEAR(t.ancho, e.tamanoPropio().ancho * 0.75 + 28.35, 1e-9);

  const auto dir = pruebasMaquetacion::carpetaTemporal();
  maquetacion::Documento doc(dir / "e.pdf");
  doc.build({std::make_shared<Etiqueta>(e)});
  const std::string texto = pruebasMaquetacion::ejecutar("pdftotext", "-layout", dir / "e.pdf");
  for (const char* s : {"A", "G", "C 45,20", "10,0", "60,0"}) EXPECT_NE(texto.find(s), std::string::npos) << s;
}

// Every text of the label, the scale's limits as much as the letters and the pointer, is as large as
// the report's table text (9 points; the words' boxes as pdftotext reads them are about 1.1 times the
// size), and a bar widens for a limit of many digits so that it holds it beside its letter.
TEST_F(Etiquetas, TextosDelTamanoDeLaTabla) {
  const auto dir = pruebasMaquetacion::carpetaTemporal();
  Etiqueta e("D", "1.234,56", {1052.2, 1089.6, 1141.8, 1194.0, 1253.7, 12328.4});
  maquetacion::Documento doc(dir / "e.pdf");
  doc.build({std::make_shared<Etiqueta>(e)});
  const auto palabras = pruebasMaquetacion::palabras(dir / "e.pdf");
  for (const auto& p : palabras) EXPECT_GE(p.yMax - p.yMin, 9.0) << p.texto;
  EXPECT_EQ(palabras.size(), 7u + 6 + 2);  // letters, limits, the pointer's letter and value
  // Bar A holds the widest limit shifted by the bars' steps: the label is wider than with short ones.
  EXPECT_GT(e.tamanoPropio().ancho, Etiqueta("D", "1.234,56", {52.2}).tamanoPropio().ancho);
}

TEST_F(Etiquetas, CualquierLetraOLimitesSeDibujan) {
  const auto dir = pruebasMaquetacion::carpetaTemporal();
  maquetacion::Story story;
  for (const char* letra : {"A", "G", "No calificable", "x", ""})
    story.push_back(std::make_shared<Etiqueta>(letra, "1,00", std::vector<double>{}));
  story.push_back(std::make_shared<Etiqueta>("B", "2,00", std::vector<double>(20, 1.0)));
  maquetacion::Documento doc(dir / "e.pdf");
  EXPECT_NO_THROW(doc.build(story));
  EXPECT_NE(pruebasMaquetacion::ejecutar("pdftotext", "", dir / "e.pdf").find("No calificable 1,00"), std::string::npos);
}

}  // namespace
