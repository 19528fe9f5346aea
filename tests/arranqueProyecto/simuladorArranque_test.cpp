// The host simulator's program starting the add-on on a project file (the main job), run as users
// run it, with its settings in the environment.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "comun/Diccionario.h"
#include "tesk/archivoTesk.h"
#include "tesk/ayudaPruebas.h"
#include "tesk/muestra/viviendaD3.h"

namespace complemento {
namespace {

struct Salida {
  int codigo;
  std::string salida, errores;
};

class ProgramaArranque : public ::testing::Test {
protected:
  tesk::pruebas::CarpetaTemporal carpeta;

  // `entorno`: variable assignments for the program, after its usual settings.
  Salida ejecutar(const std::string& entorno, const std::filesystem::path& archivo, bool sinPantalla = false,
                  const std::string& orden_ = "arrancar") {
    const auto out = carpeta / "salida.txt";
    const auto err = carpeta / "errores.txt";
    const std::string orden = std::string("env ") + (sinPantalla ? "-u DISPLAY " : "") + "TESK_DIRECTORIO='" ORVEL_DIRECTORIO_TESK "' TESK_DIRECTORIO_DOC='" +
                              (carpeta / "Documentos").string() + "' NO_AT_BRIDGE=1 " + entorno + " '" +
                              SIMULADOR_TESK + "' " + orden_ + " '" + archivo.string() + "' >'" + out.string() +
                              "' 2>'" + err.string() + "'";
    const int estado = std::system(orden.c_str());
    return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, tesk::pruebas::leerBytes(out),
            tesk::pruebas::leerBytes(err)};
  }

  static void contiene(const Salida& s, const std::string& trozo) {
    EXPECT_NE(s.salida.find(trozo), std::string::npos) << trozo << "\n--- salida:\n" << s.salida << s.errores;
  }
};

TEST_F(ProgramaArranque, ArrancaElComplementoSobreLaMuestraYDaCuentaDelArranque) {
  const Salida s = ejecutar("TESK_IDIOMA=en", tesk::pruebas::rutaMuestra());
  ASSERT_EQ(s.codigo, 0) << s.errores;
  contiene(s, "[14] esEdificioExistente: True");
  contiene(s, "== Arranque del complemento Orvel_Brivant ==");
  contiene(s, "Idioma del programa: en (catálogo «en», dominio Plugins.Orvel_Brivant)");
  contiene(s, "Registros vaciados:");
  contiene(s, "con 1 registro(s) de información extra: «observaciones»");
  contiene(s, "Criterios de mejora creados: 11\n  - Façade renovation: se puede mejorar sí, prioridad 1\n"
              "  - Courtyard insulation: se puede mejorar no, prioridad 2\n");
  contiene(s, "Estado guardado: ausente");
  contiene(s, "Carpeta de escenarios: " + (carpeta / "Documentos" / "Orvel_Brivant" / "Escenarios" / "vivienda_D3").string() +
                  " (creada)");
  EXPECT_TRUE(std::filesystem::is_directory(carpeta / "Documentos" / "Orvel_Brivant" / "Escenarios" / "vivienda_D3"));
  // The building-code check of the imported house: a renovation without new installations has no HE0.
  contiene(s, "== Comprobación CTE 2020 (reformaMas25Envolvente, instalaciones térmicas no reformadas) ==\n"
              "Proyecto: Residencial, zona D3, 120,00 m², 8 cerramientos, 7 huecos");
  contiene(s, "  HE0 energía primaria no renovable (kWh/m²·año): no aplica\n");
  contiene(s, "  HE1 K (W/m²K): ");
  contiene(s, "HE0: no aplica; HE1: ");
  contiene(s, "Justificación de K:\n<greek>S</greek>UA =");
}

// A state saved in one language is restored in the other: criteria named in Spanish (as the add-on
// writes them now, and as a Spanish session wrote them before) or in English (an English session's, in the
// wording of an earlier catalogue).
TEST_F(ProgramaArranque, UnProyectoConEstadoGuardadoLoRestauraEnCualquierIdioma) {
  struct Caso {
    const char* entorno;  // the language of the start-up
    const char* clave;    // the criterion's name in the saved state
    const char* mostrado;
    const char* ventana;  // the add-on's message box, which this command writes out
    // Its lines, each naming the window or criterion and the value as the windows do, in the window's
    // language: an unknown member, and values past their physical ranges (a heat pump's, what the rating
    // takes of it in the sample's zone).
    const char* linea;
  };
  const Caso casos[] = {{"TESK_IDIOMA=es", "Photovoltaic", "  - Fotovoltaica: se puede mejorar no, prioridad 3",
                         "Aviso: Parte del estado guardado del complemento no se puede restaurar y no se tendrá en "
                         "cuenta:",
                         "- Ventana cocina, G vidrio: debe ser menor o igual que 1\n"
                         "- Climatización bombas de calor, Rendimiento Nominal Cal: debe ser menor o igual que 1.245 (corregido al "
                         "clima del edificio, da el rendimiento estacional más alto que admite una bomba de calor)\n"
                         "- Fotovoltaica: «color» no es un dato que se guarde\n"},
                        {"TESK_IDIOMA=en", "Fotovoltaica", "  - Photovoltaics: se puede mejorar no, prioridad 3",
                         "Warning: Part of the add-on's saved state cannot be restored and will be left out:",
                         "- Ventana cocina, Glazing g: must be less than or equal to 1\n"
                         "- Heat-pump heating and cooling, Rated efficiency heating: must be less than or equal to 1,245 (corrected "
                         "to the building's climate, it gives the highest seasonal efficiency a heat pump may have)\n"
                         "- Photovoltaics: «color» is not a value the add-on saves\n"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.entorno);
    auto registros = tesk::muestra::registrosViviendaD3();
    registros[12].dicc().asignar(comun::Valor("Orvel_Brivant"),
                                 comun::Valor(std::string(R"({"numViviendas": 2, "criterios": {")") + c.clave +
                                              R"(": {"sePuedeMejorar": "0", "prioridad": 3, "color": "azul"},)"
                                              R"("Climatización bombas de calor": {"rendNominalCal": 1e308}},)"
                                              R"("huecos": {"Ventana cocina": {"gVidrio_5": 5.0}}})"));
    const auto archivo = carpeta / "con_estado.tesk";
    std::filesystem::remove(archivo);
    tesk::escribirArchivoTesk(archivo, registros);
    const Salida s = ejecutar(c.entorno, archivo);
    ASSERT_EQ(s.codigo, 0) << s.errores;
    contiene(s, c.mostrado);
    contiene(s, "Estado guardado: restaurado, con 3 dato(s) ignorado(s)");
    contiene(s, "Proyecto del complemento: 2 vivienda(s)");
    contiene(s, "Escenarios/con_estado");
    contiene(s, std::string(c.ventana) + "\n" + c.linea);
    // Said once.
    EXPECT_EQ(s.salida.find("«color»"), s.salida.rfind("«color»")) << s.salida;
  }
}

// A project whose saved state is damaged opens in either language, with the defaults, and says so in
// that language (where the text stays, what to do), never in the JSON parser's words; the file keeps
// the damaged text.
TEST_F(ProgramaArranque, UnEstadoGuardadoDanadoNoBloqueaElProyecto) {
  struct Caso {
    const char* entorno;
    const char* estado;
    const char* dice;
  };
  const std::string anidado = "{\"x\": " + std::string(70, '[') + std::string(70, ']') + "}";
  const Caso casos[] = {
      {"TESK_IDIOMA=es", R"({"numViviendas": NaN})", "El estado guardado del complemento no se puede leer (no es un JSON válido (línea 1, columna 18))"},
      {"TESK_IDIOMA=en", R"({"numViviendas": 1e400})", "The add-on's saved state cannot be read (holds a number too large"},
      {"TESK_IDIOMA=en", anidado.c_str(), "The add-on's saved state cannot be read (nests more than 64 levels)"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(std::string(c.entorno) + " " + c.estado);
    auto registros = tesk::muestra::registrosViviendaD3();
    registros[12].dicc().asignar(comun::Valor("Orvel_Brivant"), comun::Valor(c.estado));
    const auto archivo = carpeta / "danado.tesk";
    std::filesystem::remove(archivo);
    tesk::escribirArchivoTesk(archivo, registros);
    const std::string antes = tesk::pruebas::leerBytes(archivo);
    for (const char* orden : {"arrancar", "escenarios"}) {
      SCOPED_TRACE(orden);
      const Salida s = ejecutar(c.entorno, archivo, false, orden);
      ASSERT_EQ(s.codigo, 0) << s.errores;
      contiene(s, c.dice);
      EXPECT_EQ(s.salida.find("json.exception"), std::string::npos) << s.salida;
      EXPECT_EQ(s.errores.find("json.exception"), std::string::npos) << s.errores;
      contiene(s, orden == std::string("arrancar") ? "Estado guardado: apartado" : "Criterios: los de omisión");
      EXPECT_EQ(tesk::pruebas::leerBytes(archivo), antes);
    }
  }
}

// A file name that is not UTF-8 (a Latin-1 "é") is taken as the other commands take it: the toolkit,
// which could not turn it into Unicode, never sees it, and no message box waits for nobody.
TEST_F(ProgramaArranque, UnNombreQueNoEsUtf8ArrancaSinCuadroDeMensaje) {
  const auto archivo = carpeta / "caf\xe9.tesk";
  std::filesystem::copy_file(tesk::pruebas::rutaMuestra(), archivo);
  const Salida s = ejecutar("", archivo);
  ASSERT_EQ(s.codigo, 0) << s.errores;
  contiene(s, "caf\\xe9.tesk");
  contiene(s, "== Arranque del complemento Orvel_Brivant ==");
  contiene(s, "Escenarios/caf\u00e9 (creada)");  // the folder's name read in the host's code page
  EXPECT_EQ(s.errores.find("Unicode"), std::string::npos) << s.errores;
}

TEST_F(ProgramaArranque, SinPantallaOSinCatalogoEspanolAcabaConUnMensajeClaro) {
  // The start-up and the main wizard alike.
  for (const char* orden : {"arrancar", "asistente"}) {
    const Salida sinPantalla = ejecutar("", tesk::pruebas::rutaMuestra(), true, orden);
    EXPECT_EQ(sinPantalla.codigo, 1) << orden;
    EXPECT_NE(sinPantalla.errores.find("no hay pantalla"), std::string::npos) << orden << ": " << sinPantalla.errores;
  }

  const Salida sinCatalogo =
      ejecutar("TESK_DIRECTORIO='" + (carpeta / "vacia").string() + "'", tesk::pruebas::rutaMuestra());
  EXPECT_EQ(sinCatalogo.codigo, 1);
  EXPECT_NE(sinCatalogo.errores.find("No se encuentra el catálogo de traducciones en español"), std::string::npos)
      << sinCatalogo.errores;
}

}  // namespace
}  // namespace complemento
