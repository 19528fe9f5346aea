/*
 * Builds certificate sheets as PDFs from nested dictionaries and checks them by reading back their
 * text with pdftotext. The fixture registers the fonts and gives each test a temporary folder, the
 * helpers make the dictionaries, and each test passes a dictionary, a title and a path to a sheet
 * function. Good data must show its figures in the text; bad data must raise an ErrorComplemento
 * that names the culprit and leave no file at the path.
 */
#include "hojasCae/pdf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "comun/Diccionario.h"
#include "comun/ErrorComplemento.h"
#include "informe/maquetacion/Fuentes.h"
#include "../informe/maquetacion/ayudaMaquetacion.h"

namespace {

namespace fs = std::filesystem;
namespace pdf = externos::Velmora::pdf;
using comun::Valor;

// The break inside each strong element ends the heading's line, which the first test relies on
// when it looks for a heading followed by a newline. The greek S must come out as Σ, read back as
// "ΣA = 2.0".
const std::string kCabeceras =
    "<br/><font size='12'><strong>SITUACIÓN DE PARTIDA<br/></strong></font>"
    "U<sub size=6 rise=3>H</sub> = 2.94W/m<sup size=6 rise=3>2</sup>K · 2.0m<sup size=6 rise=3>2</sup>"
    "<br/><br/><font size='12'><strong>TRAS LA ACTUACIÓN<br/></strong></font><greek>S</greek>A = 2.0";

Valor dicc(std::initializer_list<std::pair<const char*, Valor>> entradas) {
  Valor d = Valor::diccionario();
  for (const auto& [clave, valor] : entradas) d.dicc().asignar(Valor(clave), valor);
  return d;
}

// Builds a new dictionary on every call, so a test can delete or overwrite keys in one without
// touching another case's data. "huecos" is a list with one dictionary per opening, here a single
// one.
Valor fichaHuecos() {
  return dicc({{"codigo", Valor("RES071 ")},
               {"duracion", Valor(30.0)},
               {"huecos", Valor::lista({dicc({{"UhuecoExistente", Valor(2.94)},
                                              {"UhuecoMejorado", Valor(1.3)},
                                              {"superficie", Valor(2.0)}})})},
               {"justificacion", Valor(kCabeceras)}});
}

class FichasPdf : public ::testing::Test {
protected:
  // Runs before each test, so the same names are registered repeatedly within one process. The
  // four faces come first because the family refers to them by name.
  void SetUp() override {
    const fs::path carlito = ORVEL_FUENTES_CARLITO;
    maquetacion::registrarFuente("Calibri", carlito / "Carlito-Regular.ttf");
    maquetacion::registrarFuente("CalibriB", carlito / "Carlito-Bold.ttf");
    maquetacion::registrarFuente("CalibriI", carlito / "Carlito-Italic.ttf");
    maquetacion::registrarFuente("CalibriBI", carlito / "Carlito-BoldItalic.ttf");
    maquetacion::registrarFamilia("Calibri", "Calibri", "CalibriB", "CalibriI", "CalibriBI");
  }
  fs::path carpeta = pruebasMaquetacion::carpetaTemporal();
};

TEST_F(FichasPdf, FichaDeHuecosConSusValoresYSuJustificacion) {
  const fs::path ruta = carpeta / "ficha RES071.pdf";
  pdf::caePDF_ficha_Res070_envolvente_renovacionHuecos(
      fichaHuecos(), "Renovación o sustitución de ventanas en edificios de viviendas (Canarias)", ruta);
  const std::string texto = pruebasMaquetacion::ejecutar("pdftotext", "-layout", ruta);
  // The title and "Huecos que han cambiado" are not in the dictionary: the first is the argument,
  // the second the sheet's own text. 1.3 can only come from the opening's entry, as the
  // justification does not contain it.
  for (const char* parte : {"RES071", "Renovación o sustitución de ventanas", "2.94", "1.3", "2.0",
                            "SITUACIÓN DE PARTIDA", "TRAS LA ACTUACIÓN", "Huecos que han cambiado", "ΣA = 2.0"})
    EXPECT_NE(texto.find(parte), std::string::npos) << parte << "\n" << texto;
  // The headings stand on lines of their own.
  EXPECT_NE(texto.find("SITUACIÓN DE PARTIDA\n"), std::string::npos) << texto;
}

TEST_F(FichasPdf, CadaFamiliaConSuDiccionario) {
  const Valor j(kCabeceras);
  const struct {
    const char* caso;
    std::function<void(const Valor&, const std::string&, const fs::path&)> funcion;
    Valor datos;
    // A figure from this case's data that the shared justification lacks, so finding it shows that
    // the dictionary's value was printed. For example, 960.0 comes from e_st_nueva.
    const char* valor;
  } casos[] = {
      {"RES010", pdf::caePDF_ficha_Res010_envolvente_reformaMas25,
       dicc({{"codigo", Valor("RES010")}, {"duracion", Valor(50.0)}, {"K_casoBase", Valor(1.4)},
             {"K_cM", Valor(0.96)}, {"superficieEnvolvente", Valor(200.0)}, {"justificacion", j}}),
       "0.96"},
      {"RES020", pdf::caePDF_ficha_Res020_rehabilitacionEnvolventeTermicaFinal,
       dicc({{"codigo", Valor("TER021")}, {"duracion", Valor(50.0)}, {"u_casoBase", Valor(1.04)},
             {"u_cM", Valor(0.35)}, {"superficieEnvolvente", Valor(12.3)}, {"justificacion", j}}),
       "1.04"},
      {"RES030", pdf::caePDF_ficha_Res030_instalacion_termicaConSolarTermica,
       dicc({{"codigo", Valor("RES030")}, {"e_st_anterior", Valor(800.0)}, {"e_st_nueva", Valor(960.0)},
             {"justificacion", j}}),
       "960.0"},
      {"RES080", pdf::caePDF_ficha_Res080_rehabilitacionProfunda,
       dicc({{"codigo", Valor("RES080")}, {"enFinalAntesActuacion", Valor(800.0)},
             {"enFinalDespuesActuacion", Valor(415.0)}, {"duracion", Valor(30.0)}, {"justificacion", j}}),
       "415.0"},
  };
  for (const auto& c : casos) {
    const fs::path ruta = carpeta / (std::string(c.caso) + ".pdf");
    c.funcion(c.datos, "Título", ruta);
    const std::string texto = pruebasMaquetacion::ejecutar("pdftotext", "-layout", ruta);
    EXPECT_NE(texto.find(c.valor), std::string::npos) << c.caso << "\n" << texto;
  }
}

TEST_F(FichasPdf, DatosMalosNoDejanArchivo) {
  // Each variant spoils one thing in an otherwise valid dictionary: a missing key, an unknown tag,
  // or text where a number belongs.
  Valor sinJustificacion = fichaHuecos();
  sinJustificacion.dicc().borrar(Valor("justificacion"));
  Valor etiquetaDesconocida = fichaHuecos();
  etiquetaDesconocida.dicc().asignar(Valor("justificacion"), Valor("<blink>x</blink>"));
  Valor valorDeTexto = fichaHuecos();
  valorDeTexto.dicc().asignar(Valor("duracion"), Valor("treinta"));
  const struct {
    const char* caso;
    Valor datos;
    fs::path ruta;
    // Text the error message must contain: the missing or wrong key, the tag, or the file name.
    const char* nombrado;
  } casos[] = {
      {"otra familia", fichaHuecos(), carpeta / "a.pdf", "K_casoBase"},
      {"falta una clave", sinJustificacion, carpeta / "b.pdf", "justificacion"},
      {"etiqueta desconocida", etiquetaDesconocida, carpeta / "c.pdf", "<blink>"},
      {"valor que no es un número", valorDeTexto, carpeta / "d.pdf", "duracion"},
      {"carpeta que no existe", fichaHuecos(), carpeta / "no" / "e.pdf", "e.pdf"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    try {
      // The label selects the function, so renaming it in the table would send valid window data
      // to its own sheet and no error would come.
      if (std::string(c.caso) == "otra familia")
        pdf::caePDF_ficha_Res010_envolvente_reformaMas25(c.datos, "Título", c.ruta);
      else
        pdf::caePDF_ficha_Res070_envolvente_renovacionHuecos(c.datos, "Título", c.ruta);
      ADD_FAILURE() << "sin error";
    } catch (const comun::ErrorComplemento& e) {
      EXPECT_NE(std::string(e.what()).find(c.nombrado), std::string::npos) << e.what();
    }
    // Checked after the catch, so it covers the path whichever way the call ended.
    EXPECT_FALSE(fs::exists(c.ruta));
  }
}

}  // namespace
