// Runs the built program with each subcommand.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ayudaPruebas.h"
#include "comun/Diccionario.h"
#include "comun/archivos.h"
#include "comun/codificacion.h"
#include "comun/comparacionEstricta.h"
#include "comun/formato.h"
#include "costeCPU.h"
#include "comun/formatoPickle.h"
#include "tesk/archivoTesk.h"
#include "tesk/clasesHost.h"
#include "tesk/filas/analisisEconomico.h"
#include "tesk/filas/medidas.h"
#include "tesk/filas/puenteTermico.h"
#include "tesk/muestra/oficinaB4.h"
#include "tesk/muestra/viviendaD3.h"

namespace tesk {
namespace {

struct Salida {
  int codigo;
  std::string salida;
  std::string errores;
};

class Programa : public ::testing::Test {
protected:
  pruebas::CarpetaTemporal carpeta;

  // `entorno`: variable assignments put before the program.
  Salida ejecutar(const std::string& argumentos, const std::string& entorno = "") {
    const auto out = carpeta / "salida.txt";
    const auto err = carpeta / "errores.txt";
    const std::string orden = entorno + "'" + SIMULADOR_TESK + "' " + argumentos + " >'" + out.string() + "' 2>'" +
                              err.string() + "'";
    const int estado = std::system(orden.c_str());
    return {WIFEXITED(estado) ? WEXITSTATUS(estado) : -1, pruebas::leerBytes(out), pruebas::leerBytes(err)};
  }

  static std::string entre(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

  // The records of `muestra`, changed by `cambio` when given, written as kArchivo and put through
  // `recorrido` into kCopia.
  static constexpr const char* kArchivo = "archivo.tesk";
  static constexpr const char* kCopia = "copia.tesk";
  Salida recorridoDe(const std::filesystem::path& muestra, const std::function<void(std::vector<comun::Valor>&)>& cambio,
                     const std::string& entorno) {
    std::vector<comun::Valor> r = leerArchivoTesk(muestra);
    if (cambio) cambio(r);
    escribirArchivoTesk(carpeta / kArchivo, r);
    return ejecutar("recorrido " + entre(carpeta / kArchivo) + " " + entre(carpeta / kCopia), entorno);
  }
  // The road's verdict as a case expects it: its exit code and a line of its output; whether it
  // passed, with no difference it did not mean to make.
  static bool pasaComoSeEspera(const Salida& s, int codigo, const std::string& linea) {
    EXPECT_EQ(s.codigo, codigo) << s.errores;
    EXPECT_NE(s.salida.find(linea), std::string::npos) << s.salida;
    if (codigo != 0) return false;
    EXPECT_EQ(s.salida.find("no buscada"), std::string::npos) << s.salida;
    return true;
  }
};

TEST_F(Programa, EscribeLaMuestraYLaAbreComoTextoYComoJson) {
  const auto ruta = carpeta / "vivienda.tesk";
  const Salida escrita = ejecutar("escribir-muestra " + entre(ruta));
  ASSERT_EQ(escrita.codigo, 0) << escrita.errores;
  EXPECT_EQ(pruebas::leerBytes(ruta), pruebas::leerBytes(pruebas::rutaMuestra()));

  const Salida texto = ejecutar("abrir " + entre(ruta));
  ASSERT_EQ(texto.codigo, 0) << texto.errores;
  for (std::size_t i = 0; i < kRegistrosArchivo; ++i) {
    const std::string cabecera = "[" + std::to_string(i + 1) + "] " + std::string(nombresRegistros()[i]) + ":";
    EXPECT_NE(texto.salida.find(cabecera), std::string::npos) << cabecera;
  }
  EXPECT_NE(texto.salida.find("[1] version: \"TESKv2.3 Residencial\""), std::string::npos);
  EXPECT_NE(texto.salida.find("<ventanaSubgrupo.claseZona>"), std::string::npos);
  EXPECT_NE(texto.salida.find("b\"Fachada\""), std::string::npos);
  // The sample's photo and plan (Base64) show their start and size, not the whole text.
  EXPECT_NE(texto.salida.find("[17] \"/9j/"), std::string::npos);
  EXPECT_NE(texto.salida.find("…\" (texto de "), std::string::npos);
  std::size_t lineaMasLarga = 0;
  for (std::size_t inicio = 0, fin; inicio < texto.salida.size(); inicio = fin + 1) {
    fin = texto.salida.find('\n', inicio);
    if (fin == std::string::npos) fin = texto.salida.size();
    lineaMasLarga = std::max(lineaMasLarga, fin - inicio);
  }
  EXPECT_LT(lineaMasLarga, 300u);

  const Salida json = ejecutar("abrir " + entre(ruta) + " --json");
  ASSERT_EQ(json.codigo, 0) << json.errores;
  const auto j = nlohmann::ordered_json::parse(json.salida);
  ASSERT_EQ(j.size(), kRegistrosArchivo);
  std::size_t i = 0;
  for (const auto& [clave, valor] : j.items()) EXPECT_EQ(clave, nombresRegistros()[i++]);
  EXPECT_EQ(j["version"], "TESKv2.3 Residencial");
  EXPECT_EQ(j["datosEnvolvente"][0][0][1], nlohmann::ordered_json({{"__bytes__", "Fachada"}}));
  EXPECT_EQ(j["datosEnvolvente"][3][0]["__clase__"], "ventanaSubgrupo.claseZona");
}

TEST_F(Programa, CalificaLaMuestraDeExtremoAExtremo) {
  const Salida s = ejecutar("calificar " + entre(pruebas::rutaMuestra()));
  ASSERT_EQ(s.codigo, 0) << s.errores;
  for (const char* esperado : {"Edificio: Vivienda unifamiliar Los Almendros", "Referencia catastral: 0000001VK6800S0001AA",
                               "Programa: Residencial, tipo Unifamiliar", "(clima de referencia D3_peninsular)", "Demanda (kWh/m²·año): calefacción",
                               "Gas Natural", "Energía primaria no renovable:", "Emisiones:", "letra "})
    EXPECT_NE(s.salida.find(esperado), std::string::npos) << esperado << "\n" << s.salida;
}

// The levels a generation saves back to the file are the host's sets: `calificar` rates each with
// its investment; without --guardar the file is left as it was. The file's building holds its numbers
// in forms the host writes and the add-on does not (four decimals, texts with more zeros): the save
// gives them back, so the host rates the building as before and the report of the saved file finds its
// plan current.
TEST_F(Programa, LosNivelesGuardadosLosCalificaElHost) {
  const std::string entorno = std::string("TESK_DIRECTORIO='") + ORVEL_DIRECTORIO_TESK + "' ";
  const auto ruta = carpeta / "vivienda.tesk";
  std::vector<comun::Valor> registros = leerArchivoTesk(pruebas::rutaMuestra());
  pruebas::edificioEnFormasDelHost(registros);
  escribirArchivoTesk(ruta, registros);
  const std::string leido = pruebas::leerBytes(ruta);
  const auto lineaBase = [](const std::string& salida) {
    const auto desde = salida.find("Energía primaria no renovable:");
    return salida.substr(desde, salida.find('\n', desde) - desde);
  };
  const Salida antes = ejecutar("calificar " + entre(ruta), entorno);
  ASSERT_EQ(antes.codigo, 0) << antes.errores;
  const Salida sinGuardar = ejecutar("escenarios " + entre(ruta), entorno);
  ASSERT_EQ(sinGuardar.codigo, 0) << sinGuardar.errores;
  EXPECT_EQ(pruebas::leerBytes(ruta), leido);
  const Salida guardado = ejecutar("escenarios " + entre(ruta) + " --guardar", entorno);
  ASSERT_EQ(guardado.codigo, 0) << guardado.errores;
  EXPECT_NE(guardado.salida.find("Proyecto guardado en "), std::string::npos) << guardado.salida;
  const Salida s = ejecutar("calificar " + entre(ruta), entorno);
  ASSERT_EQ(s.codigo, 0) << s.salida << s.errores;
  EXPECT_EQ(lineaBase(s.salida), lineaBase(antes.salida));
  for (const char* nivel : {"Nivel 2", "Nivel 3"}) {
    const auto cabecera = s.salida.find(std::string("== Conjunto de medidas «") + nivel + "» ==");
    ASSERT_NE(cabecera, std::string::npos) << nivel << "\n" << s.salida;
    const auto siguiente = s.salida.find("== Conjunto", cabecera + 1);
    const std::string bloque = s.salida.substr(cabecera, siguiente - cabecera);
    EXPECT_NE(bloque.find("\nInversión "), std::string::npos) << bloque;
    EXPECT_EQ(bloque.find("No calificado"), std::string::npos) << bloque;
  }
  const Salida informe = ejecutar("informe " + entre(ruta), entorno);
  EXPECT_EQ(informe.codigo, 0) << informe.salida << informe.errores;
  EXPECT_NE(informe.salida.find("Informe escrito en "), std::string::npos) << informe.salida;
}

// A cost the certifier typed in the host for a saved level's set, then `escenarios --guardar` (or
// --informe) again, in the language of the save or the other: where the set comes back with the same
// measures the typed value stays in the file's row and is the report's; where it would be replaced (the
// set comes back otherwise, its heat pump's criterion switched off since, or a typed price would change
// what the plan offers) the command names the level, its set, the measure and what the generation
// brings in a line on standard output, nothing on standard error, and writes nothing (exit 1). Price,
// service life and upkeep alike.
TEST_F(Programa, UnCosteTecleadoParaUnNivelSeConservaOSeNombra) {
  using R = RegistrosArchivo;
  using F = filas::FilaCoste;
  using comun::Valor;
  const std::string entorno = std::string("TESK_DIRECTORIO='") + ORVEL_DIRECTORIO_TESK + "' ";
  const auto ruta = carpeta / "vivienda.tesk";
  // The air-conditioning heat pump's criterion switched off in the saved state.
  const auto sinBombaEn = [](std::vector<Valor>& registros) {
    Valor& extra = registros[R::kInformacionExtra];
    auto estado = nlohmann::json::parse(extra.dicc().en(Valor("Orvel_Brivant")).str());
    estado["criterios"]["Climatización bombas de calor"]["sePuedeMejorar"] = "0";
    extra.dicc().asignar(Valor("Orvel_Brivant"), Valor(estado.dump()));
  };
  // The sample's levels saved by a session of each language.
  std::map<std::string, std::vector<Valor>> guardados;
  for (const char* idioma : {"es", "en"}) {
    escribirArchivoTesk(ruta, leerArchivoTesk(pruebas::rutaMuestra()));
    const Salida primera = ejecutar("escenarios " + entre(ruta) + " --guardar", entorno + "TESK_IDIOMA=" + idioma + " ");
    ASSERT_EQ(primera.codigo, 0) << primera.salida << primera.errores;
    guardados[idioma] = leerArchivoTesk(ruta);
  }
  // The row of the second level's one measure, its heat pump, under the level's name in either language.
  const auto fila = [](std::vector<Valor>& registros) -> comun::Lista& {
    for (Valor& f : registros[R::kDatosAnalisis].elementosLista()[filas::DatosAnalisis::kCostesMedidas].elementosLista())
      if (f[F::kConjunto].str() == "Nivel 2" || f[F::kConjunto].str() == "Level 2") return f.elementosLista();
    throw std::runtime_error("no row of the second level");
  };
  struct Caso {
    long posicion;
    const char* tecleado;
    bool sinBomba;         // the air-conditioning heat pump's criterion switched off in the saved state
    const char* guardadoEn;  // the language of the session that saved the levels
    const char* generadoEn;  // and of this one
    const char* opcion;
    const char* nombrado;  // the command's words for it; none: kept
  };
  // The measure named as the sets wizard names it; an amount bound to its unit (a no-break space).
  const std::string otras = "al generar, el Nivel 2 vuelve con otras medidas, a 13.816,52\u00a0€";
  const std::string bomba = "«Nivel 2» del Nivel 2, «Climatización bombas de calor», ";
  const std::string conOtras[] = {bomba + "inversión: 7.500,00\u00a0€ en el proyecto, " + otras,
                                  bomba + "vida útil: 30\u00a0años en el proyecto, " + otras,
                                  bomba + "mantenimiento anual: 120,00\u00a0€ en el proyecto, " + otras};
  const std::string veinteMil = bomba + "inversión: 20.000,00\u00a0€ en el proyecto, 7.140,00\u00a0€ al generar";
  const Caso casos[] = {
      {F::kInversion, "7500", false, "es", "es", "--guardar", nullptr},
      {F::kVidaUtil, "30", false, "es", "es", "--guardar", nullptr},
      {F::kMantenimiento, "120", false, "es", "es", "--guardar", nullptr},
      {F::kInversion, "7500", false, "es", "en", "--guardar", nullptr},
      {F::kInversion, "7500", false, "en", "es", "--guardar", nullptr},
      {F::kInversion, "7500", false, "es", "es", "--informe", nullptr},
      {F::kInversion, "20000", false, "es", "es", "--guardar", veinteMil.c_str()},
      {F::kInversion, "20000", false, "es", "es", "--informe", veinteMil.c_str()},
      {F::kInversion, "7500", true, "es", "es", "--guardar", conOtras[0].c_str()},
      {F::kVidaUtil, "30", true, "es", "es", "--guardar", conOtras[1].c_str()},
      {F::kMantenimiento, "120", true, "es", "es", "--guardar", conOtras[2].c_str()},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(std::string(caso.tecleado) + (caso.sinBomba ? ", sin la bomba de calor" : "") + ", " + caso.guardadoEn + " → " +
                 caso.generadoEn + " " + caso.opcion);
    std::vector<Valor> registros = guardados[caso.guardadoEn];
    for (Valor& r : registros) r = r.copiaProfunda();
    fila(registros)[caso.posicion] = Valor(caso.tecleado);
    if (caso.sinBomba) sinBombaEn(registros);
    escribirArchivoTesk(ruta, registros);
    const auto pdf = carpeta / "vivienda_Orvel.pdf";
    std::filesystem::remove(pdf);
    const std::string antes = pruebas::leerBytes(ruta);
    const bool guardar = std::string(caso.opcion) == "--guardar";
    const Salida s = ejecutar("escenarios " + entre(ruta) + " " + caso.opcion, entorno + "TESK_IDIOMA=" + caso.generadoEn + " ");
    if (!caso.nombrado) {
      ASSERT_EQ(s.codigo, 0) << s.salida << s.errores;
      if (!guardar) {
        // The report's plan gives the level at the typed price.
        ASSERT_TRUE(std::filesystem::exists(pdf)) << s.salida;
        const auto txt = carpeta / "informe.txt";
        ASSERT_EQ(std::system(("pdftotext " + entre(pdf) + " " + entre(txt)).c_str()), 0);
        const std::string texto = pruebas::leerBytes(txt);
        EXPECT_NE(texto.find("7.500,00 €"), std::string::npos);
        EXPECT_NE(s.salida.find("el Nivel 2 ahorra más y no cuesta más (56,3 %, 7.500,00 €)"), std::string::npos) << s.salida;
        continue;
      }
      EXPECT_NE(s.salida.find("Proyecto guardado en "), std::string::npos) << s.salida;
      std::vector<Valor> despues = leerArchivoTesk(ruta);
      EXPECT_EQ(comun::formato::numeroHostFinito(fila(despues)[caso.posicion]), std::stod(caso.tecleado)) << "the typed value kept in the file";
      if (caso.posicion == F::kInversion && std::string(caso.generadoEn) == "es") {  // the host rates the level at it, and the report's plan holds
        const Salida calificada = ejecutar("calificar " + entre(ruta), entorno);
        const auto nivel = calificada.salida.find("== Conjunto de medidas «Nivel 2» ==");
        ASSERT_NE(nivel, std::string::npos) << calificada.salida;
        EXPECT_EQ(calificada.salida.find("\nInversión 7.500,00 €; ", nivel), calificada.salida.find("\nInversión ", nivel)) << calificada.salida;
        const Salida informe = ejecutar("informe " + entre(ruta), entorno);
        EXPECT_EQ(informe.codigo, 0) << informe.salida << informe.errores;
      }
      continue;
    }
    EXPECT_EQ(s.codigo, 1) << s.salida << s.errores;
    EXPECT_EQ(s.errores, "");
    EXPECT_NE(s.salida.find(std::string("\nNo se han generado ni guardado los niveles: ")), std::string::npos) << s.salida;
    const auto linea = s.salida.find("No se han generado");
    const std::string renglon = s.salida.substr(linea, s.salida.find('\n', linea) - linea);
    EXPECT_NE(renglon.find(caso.nombrado), std::string::npos) << renglon;
    EXPECT_EQ(s.salida.find("Proyecto guardado en "), std::string::npos) << s.salida;
    EXPECT_FALSE(std::filesystem::exists(pdf)) << "no report at the generated price";
    EXPECT_EQ(pruebas::leerBytes(ruta), antes) << "the file kept as it was";
  }
}

// Which host sets are the levels of an earlier session is the saved state's record, never this
// session's language: the levels saved in one language and generated in the other (or the same), each
// edit of a level's set in the host is named as that level's change, never as a set to rename; a set
// of the certifier's under a level's name of the other language, or the levels of a state with no
// record, is a set to rename. On standard output, nothing on standard error, exit 1, the file as it was.
TEST_F(Programa, CadaEdicionDeUnNivelEnElHostSeNombraEnCualquierIdioma) {
  using R = RegistrosArchivo;
  using F = filas::FilaCoste;
  using E = filas::EntradaMedida;
  using comun::Valor;
  using Registros = std::vector<Valor>;
  const std::string entorno = std::string("TESK_DIRECTORIO='") + ORVEL_DIRECTORIO_TESK + "' ";
  const auto ruta = carpeta / "vivienda.tesk";
  std::map<std::string, Registros> guardados;
  for (const char* idioma : {"es", "en"}) {
    escribirArchivoTesk(ruta, leerArchivoTesk(pruebas::rutaMuestra()));
    const Salida primera = ejecutar("escenarios " + entre(ruta) + " --guardar", entorno + "TESK_IDIOMA=" + idioma + " ");
    ASSERT_EQ(primera.codigo, 0) << primera.salida << primera.errores;
    guardados[idioma] = leerArchivoTesk(ruta);
  }
  // A level's name as a generation in `idioma` gives it.
  const auto nivel = [](const std::string& idioma, int k) { return (idioma == "es" ? "Nivel " : "Level ") + std::to_string(k); };
  const auto otro = [](const std::string& idioma) { return idioma == "es" ? "en" : "es"; };
  const auto filasDe = [](Registros& r) -> comun::Lista& {
    return r[R::kDatosAnalisis].elementosLista()[filas::DatosAnalisis::kCostesMedidas].elementosLista();
  };
  const auto mejorasDe = [](Registros& r, const std::string& conjunto) -> Valor {
    for (const Valor& c : r[R::kConjuntosMedidas].elementos())
      if (atributo(c, "nombre").str() == conjunto) return atributo(c, "mejoras");
    throw std::runtime_error("no set " + conjunto);
  };
  // The host edits, on a file whose levels bear the names of `idioma`; «Nivel 3» holds the roof
  // insulation and the heat pump.
  using Edicion = std::function<void(Registros&, const std::string& idioma)>;
  const Edicion sinLaCubierta = [&](Registros& r, const std::string& idioma) {
    comun::Lista& envolvente = mejorasDe(r, nivel(idioma, 3))[filas::Mejoras::kEnvolvente].elementosLista();
    const Valor medida = envolvente.at(0)[E::kNombre];
    envolvente.erase(envolvente.begin());
    std::erase_if(filasDe(r), [&](const Valor& f) { return f[F::kConjunto].str() == nivel(idioma, 3) && f[F::kMedida] == medida; });
  };
  const Edicion otraCubierta = [&](Registros& r, const std::string& idioma) {
    comun::Lista& envolvente = mejorasDe(r, nivel(idioma, 3))[filas::Mejoras::kEnvolvente].elementosLista();
    Valor copia = envolvente.at(0).copiaProfunda();
    copia.elementosLista()[E::kNombre] = Valor("Otra cubierta");
    envolvente.push_back(copia);
  };
  const Edicion cubiertaRenombrada = [&](Registros& r, const std::string& idioma) {
    Valor& entrada = mejorasDe(r, nivel(idioma, 3))[filas::Mejoras::kEnvolvente].elementosLista().at(0);
    const Valor medida = entrada[E::kNombre];
    entrada.elementosLista()[E::kNombre] = Valor("Mi cubierta");
    for (Valor& f : filasDe(r))
      if (f[F::kConjunto].str() == nivel(idioma, 3) && f[F::kMedida] == medida) f.elementosLista()[F::kMedida] = Valor("Mi cubierta");
  };
  const Edicion sinMarcar = [&](Registros& r, const std::string& idioma) {
    mejorasDe(r, nivel(idioma, 3))[filas::Mejoras::kInstalaciones].elementosLista()[filas::EntradaInstalaciones::kCambia] = Valor(false);
  };
  // Every set and cost row named by `nuevo` where it gives a name.
  const auto renombrar = [](Registros& r, const std::function<std::optional<std::string>(const std::string&)>& nuevo) {
    std::vector<std::pair<Valor, std::string>> renombrados;
    for (const Valor& c : r[R::kConjuntosMedidas].elementos())
      if (const auto n = nuevo(atributo(c, "nombre").str())) renombrados.emplace_back(c, *n);
    for (const auto& [c, n] : renombrados) ponerAtributo(c, "nombre", Valor(n));
    for (Valor& f : r[R::kDatosAnalisis][filas::DatosAnalisis::kCostesMedidas].elementosLista())
      if (const auto n = nuevo(f[F::kConjunto].str())) f.elementosLista()[F::kConjunto] = Valor(*n);
  };
  const Edicion intercambiados = [&](Registros& r, const std::string& idioma) {
    renombrar(r, [&](const std::string& n) -> std::optional<std::string> {
      if (n == nivel(idioma, 2)) return nivel(idioma, 3);
      if (n == nivel(idioma, 3)) return nivel(idioma, 2);
      return std::nullopt;
    });
  };
  // The sample's own set under the second level's name of the other language, beside the levels.
  const Edicion propioComoNivel = [&](Registros& r, const std::string& idioma) {
    renombrar(r, [&](const std::string& n) -> std::optional<std::string> {
      if (n == "Fachadas y ventanas") return nivel(otro(idioma), 2);
      return std::nullopt;
    });
  };
  // A saved state with no record of the levels it generated.
  const Edicion sinRegistro = [](Registros& r, const std::string&) {
    Valor& extra = r[R::kInformacionExtra];
    auto estado = nlohmann::json::parse(extra.dicc().en(Valor("Orvel_Brivant")).str());
    ASSERT_TRUE(estado.contains("conjuntosGenerados"));
    for (const char* clave : {"conjuntosGenerados", "nombresGenerados", "plan"}) estado.erase(clave);
    extra.dicc().asignar(Valor("Orvel_Brivant"), Valor(estado.dump()));
  };
  // What the command says, in the language of the session that runs it.
  struct Textos {
    const char* del;
    const char* cambiado;
    const char* ocupados;  // the rename request's opening
  };
  const std::map<std::string, Textos> textos = {
      {"es", {"» del ", ": sus medidas no son las que se generaron, cambiadas en el proyecto, y generar borra el conjunto; ",
              "No se han generado los niveles: el proyecto tiene conjuntos de medidas propios con el nombre que la generación da a un nivel ("}},
      {"en", {"» of ", ": its measures are not those generated, changed in the project, and generating deletes the set; ",
              "The levels have not been generated: the project has measure sets of its own with the name the generation gives a level ("}},
  };
  struct Caso {
    const char* que;
    Edicion edicion;
    std::vector<int> cambiados;  // the levels named as changed
    std::vector<int> ocupados;   // the level names asked to be renamed, of the file's language
    bool delOtroIdioma = false;  // or of the other
    bool tambienEnElMismo = false;  // run in the save's language as well
  };
  const Caso casos[] = {
      {"a measure taken out", sinLaCubierta, {3}, {}, false, true},
      {"a measure added", otraCubierta, {3}, {}},
      {"a measure renamed", cubiertaRenombrada, {3}, {}},
      {"the installations unticked", sinMarcar, {3}, {}},
      {"two levels' names swapped", intercambiados, {2, 3}, {}, false, true},
      {"the certifier's set under a level's name of the other language", propioComoNivel, {}, {2}, true, true},
      {"a state without the record of its levels", sinRegistro, {}, {2, 3}},
  };
  for (const Caso& caso : casos)
    for (const char* guardadoEn : {"es", "en"})
      for (const std::string& generadoEn : {std::string(otro(guardadoEn)), std::string(guardadoEn)}) {
        if (generadoEn == guardadoEn && !caso.tambienEnElMismo) continue;
        SCOPED_TRACE(std::string(caso.que) + ", " + guardadoEn + " → " + generadoEn);
        Registros registros = guardados[guardadoEn];
        for (Valor& r : registros) r = r.copiaProfunda();
        caso.edicion(registros, guardadoEn);
        escribirArchivoTesk(ruta, registros);
        const std::string antes = pruebas::leerBytes(ruta);
        const Salida s = ejecutar("escenarios " + entre(ruta) + " --guardar", entorno + "TESK_IDIOMA=" + generadoEn + " ");
        EXPECT_EQ(s.codigo, 1) << s.salida << s.errores;
        EXPECT_EQ(s.errores, "");
        EXPECT_EQ(pruebas::leerBytes(ruta), antes) << "the file kept as it was";
        const Textos& t = textos.at(generadoEn);
        for (const int k : caso.cambiados)
          EXPECT_NE(s.salida.find("«" + nivel(guardadoEn, k) + t.del + nivel(generadoEn, k) + t.cambiado), std::string::npos) << s.salida;
        if (caso.ocupados.empty()) {
          for (const auto& [idioma, en] : textos) EXPECT_EQ(s.salida.find(en.ocupados), std::string::npos) << s.salida;
          continue;
        }
        const auto peticion = s.salida.find(t.ocupados);
        ASSERT_NE(peticion, std::string::npos) << s.salida;
        const std::string renglon = s.salida.substr(peticion, s.salida.find('\n', peticion) - peticion);
        // Those names and no other level's: never the levels themselves beside a set of the certifier's.
        const std::string idiomaOcupado = caso.delOtroIdioma ? otro(guardadoEn) : guardadoEn;
        for (const char* idioma : {"es", "en"})
          for (int k = 1; k <= 3; ++k) {
            const bool nombrado = idioma == idiomaOcupado && std::ranges::count(caso.ocupados, k) > 0;
            EXPECT_EQ(renglon.find("«" + nivel(idioma, k) + "»") != std::string::npos, nombrado) << nivel(idioma, k) << "\n" << renglon;
          }
      }
}

// Sets the host cannot rate, before one it can: one whose cost row gives its insulation no investment,
// one with no cost row for its windows (rated, but no economic figures). Each is named with
// its reason where it stands and again at the end, the sample's own set after them is still rated with
// its figures, and the command fails; in both languages. (A set the add-on cannot read refuses the
// whole file: UnVeredicto.)
TEST_F(Programa, UnConjuntoQueNoSeCalificaSeNombraYLosDemasSeCalifican) {
  using R = RegistrosArchivo;
  using comun::Valor;
  auto registros = leerArchivoTesk(pruebas::rutaMuestra());
  comun::Lista& conjuntos = registros[R::kConjuntosMedidas].elementosLista();
  comun::Lista& costes = registros[R::kDatosAnalisis][filas::DatosAnalisis::kCostesMedidas].elementosLista();
  const Valor muestra = conjuntos.at(0);
  const comun::Lista filasMuestra = costes;
  // The sample's set under another name, with its cost rows (the insulation's, the windows') as
  // `cambiar` leaves them.
  const auto copia = [&](const char* nombre, const std::function<void(std::vector<Valor>& filas)>& cambiar) {
    std::vector<Valor> filasCopia;
    for (const Valor& f : filasMuestra) {
      filasCopia.push_back(f.copiaProfunda());
      filasCopia.back().elementosLista()[filas::FilaCoste::kConjunto] = Valor(nombre);
    }
    cambiar(filasCopia);
    costes.insert(costes.end(), filasCopia.begin(), filasCopia.end());
    return grupoMedidasMejora({.nombre = Valor(nombre), .mejoras = atributo(muestra, "mejoras").copiaProfunda()});
  };
  conjuntos = {copia("Sin precio", [](std::vector<Valor>& f) { f[0].elementosLista()[filas::FilaCoste::kInversion] = Valor(""); }),
               copia("Sin fila", [](std::vector<Valor>& f) { f.pop_back(); }),
               muestra};
  const auto ruta = carpeta / "conjuntos.tesk";
  escribirArchivoTesk(ruta, registros);

  for (const char* idioma : {"es", "en"}) {
    SCOPED_TRACE(idioma);
    const Salida s = ejecutar("calificar " + entre(ruta), std::string("TESK_DIRECTORIO='") + ORVEL_DIRECTORIO_TESK + "' TESK_IDIOMA=" + idioma + " ");
    EXPECT_EQ(s.codigo, 1) << s.errores;
    const auto bloque = [&](const std::string& nombre) {
      const std::string cabecera = "== Conjunto de medidas «";
      const std::size_t i = s.salida.find(cabecera + nombre + "» ==\n");
      return i == std::string::npos ? std::string() : s.salida.substr(i, s.salida.find(cabecera, i + 1) - i);
    };
    for (const auto& [conjunto, medida] : {std::pair{"Sin precio", "«SATE en fachadas»"}, std::pair{"Sin fila", "«Ventanas nuevas»"}}) {
      const std::string b = bloque(conjunto);
      EXPECT_NE(b.find("\nNo calificado: "), std::string::npos) << s.salida;
      EXPECT_NE(b.find(medida), std::string::npos) << b;
    }
    EXPECT_EQ(bloque("Sin precio").find("\nInversión "), std::string::npos) << s.salida;
    EXPECT_NE(bloque("Fachadas y ventanas").find("\nInversión 16.000,00 €; VAN "), std::string::npos) << s.salida;
    EXPECT_TRUE(s.salida.ends_with("\nConjuntos de medidas sin calificar: «Sin precio», «Sin fila»\n")) << s.salida;
  }
}

TEST_F(Programa, CalculosISO52016YComprobacionComoEdificioNuevo) {
  const Salida s = ejecutar("iso52016 " + entre(pruebas::rutaMuestra()));
  ASSERT_EQ(s.codigo, 0) << s.errores;
  for (const char* esperado : {"== ISO 52016: método mensual ==", "== ISO 52016: cálculo horario ==",
                               "energía primaria total (enPrim)", "no renovable (enPrimNoRen)",
                               "Comprobación CTE 2020 (edificioNuevo", "HE0 energía primaria no renovable (kWh/m²·año): no cumple (valor",
                               "HS1 condensaciones intersticiales:"})
    EXPECT_NE(s.salida.find(esperado), std::string::npos) << esperado << "\n" << s.salida;
}

// A display amount ("12.345,67") as a number.
double importe(std::string texto) {
  texto.erase(std::remove(texto.begin(), texto.end(), '.'), texto.end());
  std::replace(texto.begin(), texto.end(), ',', '.');
  return std::stod(texto);
}

// Both samples with the default criteria, and the dwelling with the roofs' criterion switched off in
// its saved state (which the command starts from, as the add-on's start-up does): each level offered
// lies in its band (30–45, 45–60, 60 and more), is no copy of another and costs more than the offered
// ones below it; every measure is priced and the total is their sum; a level not offered names a
// higher level whose total is no more than its band's cheapest set. With --combinaciones every rated
// combination is listed once, the levels among them; with --informe the dwelling's report is written
// beside the file, its plan showing the offered levels.
TEST_F(Programa, LosEscenariosDeAmbasMuestrasCaenEnSusBandasConSusPrecios) {
  const auto oficina = carpeta / "oficina_B4.tesk";
  ASSERT_EQ(ejecutar("escribir-muestra-oficina " + entre(oficina)).codigo, 0);
  const auto vivienda = carpeta / "vivienda_D3.tesk";
  std::filesystem::copy_file(pruebas::rutaMuestra(), vivienda);
  const auto sinCubiertas = carpeta / "sin_cubiertas.tesk";
  auto registros = muestra::registrosViviendaD3();
  registros[12].dicc().asignar(comun::Valor("Orvel_Brivant"),
                               comun::Valor(R"({"criterios": {"Aislamiento cubiertas": {"sePuedeMejorar": false}}})"));
  escribirArchivoTesk(sinCubiertas, registros);
  // The add-on's translations from the build's installation.
  const std::string entorno = std::string("TESK_DIRECTORIO='") + ORVEL_DIRECTORIO_TESK + "' TESK_DIRECTORIO_DOC=" +
                              entre(carpeta / "documentos") + " ";
  const std::regex nivel(R"(Nivel (\d): nivel (\d+) % menos de energía primaria no renovable; alcanzado; ahorro calificado ([\d.,]+) %; coste total ([\d.,]+) €; (\d+) medida\(s\):)");
  const std::regex noOfrecido(R"(Nivel (\d): nivel (\d+) % menos de energía primaria no renovable; no ofrecido: Nivel (\d) ahorra más y no cuesta más; el más barato de su banda: (.+; ahorro calificado ([\d.,]+) %; coste total ([\d.,]+) €))");
  const std::regex medida(R"(  - «(.+)»: ([\d.,]+) €)");
  const std::regex combinacion(R"(Combinación: (.+; ahorro calificado ([\d.,]+) %; coste total ([\d.,]+) €))");
  const std::regex cuenta(R"(Búsqueda por orden de coste: (\d+) de (\d+) combinaciones válidas calificadas)");
  struct Caso {
    std::filesystem::path muestra;
    std::string opciones;
    const char* criterios;
  };
  const Caso casos[] = {
      {vivienda, " --informe --combinaciones", "Criterios: los de omisión (el archivo no tiene estado guardado del complemento)"},
      {oficina, "", "Criterios: los de omisión"},
      {sinCubiertas, " --combinaciones", "Criterios: los del estado guardado del archivo, como al arrancar el complemento\n"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.muestra.filename().string());
    const Salida s = ejecutar("escenarios " + entre(c.muestra) + c.opciones, entorno);
    ASSERT_EQ(s.codigo, 0) << s.errores;
    EXPECT_NE(s.salida.find(c.criterios), std::string::npos) << s.salida;
    EXPECT_EQ(s.salida.find("sin precio"), std::string::npos) << s.salida;
    std::istringstream lineas(s.salida);
    std::string linea;
    std::map<int, double> ofrecidos;                // level → total
    std::vector<std::pair<int, double>> cubiertos;  // covering level, the band's cheapest price
    std::set<std::string> ahorros, combinaciones, niveles;
    std::size_t calificadas = 0, conCubiertas = 0;
    while (std::getline(lineas, linea)) {
      std::smatch m;
      if (std::regex_match(linea, m, combinacion)) {
        EXPECT_TRUE(combinaciones.insert(m[1]).second) << "rated twice: " << linea;
        conCubiertas += linea.find("«Aislamiento cubiertas»") != std::string::npos;
        continue;
      }
      if (std::regex_match(linea, m, cuenta)) {
        calificadas = std::stoul(m[1]);
        EXPECT_LE(calificadas, std::stoul(m[2])) << linea;
        continue;
      }
      if (std::regex_match(linea, m, noOfrecido)) {
        EXPECT_GT(std::stoi(m[3]), std::stoi(m[1])) << linea;
        cubiertos.emplace_back(std::stoi(m[3]), importe(m[6]));
        niveles.insert(m[4]);
        continue;
      }
      if (!std::regex_match(linea, m, nivel)) continue;
      const double suelo = std::stod(m[2]), ahorro = importe(m[3]), total = importe(m[4]);
      EXPECT_EQ(suelo, std::vector<double>({30, 45, 60}).at(std::stoul(m[1]) - 1)) << linea;
      EXPECT_GE(ahorro, suelo) << linea;
      if (suelo < 60) {
        EXPECT_LT(ahorro, suelo + 15) << linea;
      }
      EXPECT_TRUE(ahorros.insert(m[3]).second) << "two levels alike: " << linea;
      if (!ofrecidos.empty()) {
        EXPECT_GT(total, ofrecidos.rbegin()->second) << "costs no more than a level below: " << linea;
      }
      ofrecidos[std::stoi(m[1])] = total;
      double suma = 0.0;
      for (int k = std::stoi(m[5]); k > 0; --k) {
        ASSERT_TRUE(std::getline(lineas, linea));
        std::smatch p;
        ASSERT_TRUE(std::regex_match(linea, p, medida)) << linea;
        suma += importe(p[2]);
      }
      EXPECT_NEAR(suma, total, 0.001) << "the total is the sum of the prices shown, to the cent\n" << s.salida;
    }
    EXPECT_GE(ofrecidos.size(), 1u) << s.salida;
    for (const auto& [cubre, precio] : cubiertos) {
      ASSERT_TRUE(ofrecidos.count(cubre)) << s.salida;
      EXPECT_LE(ofrecidos[cubre], precio) << s.salida;
    }
    if (c.opciones.find("--combinaciones") != std::string::npos) {
      EXPECT_EQ(combinaciones.size(), calificadas) << s.salida;
      for (const auto& n : niveles) EXPECT_TRUE(combinaciones.count(n)) << n;
      // The roofs' criterion rated unless the saved state switched it off.
      EXPECT_EQ(conCubiertas == 0, c.muestra == sinCubiertas) << s.salida;
    }
    if (c.muestra != vivienda) continue;
    EXPECT_EQ(ofrecidos.size() + cubiertos.size(), 3u) << s.salida;
    const auto pdf = c.muestra.parent_path() / "vivienda_D3_Orvel.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf)) << s.salida;
    EXPECT_NE(s.salida.find("los niveles generados"), std::string::npos) << s.salida;
    const auto txt = carpeta / "informe.txt";
    ASSERT_EQ(std::system(("pdftotext " + entre(pdf) + " " + entre(txt)).c_str()), 0);
    const std::string texto = pruebas::leerBytes(txt);
    for (int n = 1; n <= 3; ++n) {
      const std::string titulo = "NIVEL " + std::to_string(n) + ": Descripción de las medidas";
      EXPECT_EQ(texto.find(titulo) != std::string::npos, ofrecidos.count(n) == 1) << titulo;
    }
    if (!cubiertos.empty()) {
      EXPECT_NE(texto.find("No se ofrece el Nivel"), std::string::npos) << "the covering level's sentence";
    }
  }
}

TEST_F(Programa, UnaEntradaMalaAcabaConCodigoUnoYUnMensajeClaro) {
  const auto roto = carpeta / "roto.tesk";
  pruebas::escribirBytes(roto, "(lp0\r\nI1\r\na");
  // A small file whose first record references one list 60 times a level, 60 levels deep.
  const auto bomba = carpeta / "bomba.tesk";
  std::string datos = "(lp0\r\n0";
  for (int k = 1; k <= 60; ++k) {
    datos += "(l";
    for (int i = 0; i < 60; ++i) datos += "g" + std::to_string(k - 1) + "\r\na";
    datos += "p" + std::to_string(k) + "\r\n0";
  }
  pruebas::escribirBytes(bomba, datos + "g60\r\n.");
  struct Caso {
    std::string argumentos;
    int codigo;
    std::string mensaje;
  };
  const Caso casos[] = {
      {"abrir " + entre(carpeta / "no_existe.tesk"), 1, "no_existe.tesk"},
      {"abrir " + entre(roto), 1, "registro 1 (versión)"},
      {"abrir " + entre(carpeta.ruta()), 1, "es una carpeta"},
      {"abrir /dev/zero", 1, "«/dev/zero»: no es un archivo regular"},
      {"abrir " + entre(bomba), 1, "registro 1 (versión), byte"},
      {"calificar " + entre(bomba), 1, "estructura compartida demasiado grande"},
      {"calificar " + entre(roto), 1, "registro 1 (versión)"},
      {"iso52016 " + entre(roto), 1, "registro 1 (versión)"},
      {"escribir-muestra " + entre(carpeta / "no_existe" / "m.tesk"), 1, "no_existe"},
      {"", 2, "Uso:"},
      {"escribir-muestra-escalada 0 " + entre(carpeta / "m.tesk"), 2, "Uso:"},
      {"escribir-muestra-escalada 2x " + entre(carpeta / "m.tesk"), 2, "Uso:"},
      {"abrir", 2, "Uso:"},
      {"abrir " + entre(roto) + " --xml", 2, "Uso:"},
  };
  for (const auto& c : casos) {
    const Salida s = ejecutar(c.argumentos);
    EXPECT_EQ(s.codigo, c.codigo) << c.argumentos;
    EXPECT_NE(s.errores.find(c.mensaje), std::string::npos) << c.argumentos << ": " << s.errores;
    EXPECT_TRUE(s.salida.empty()) << c.argumentos;
  }
}

// A building name of 1 MiB, which the host does not limit: the report (which shows its first 50
// characters) and the road (which saves it whole) cost what grows with the name, not with its square:
// against a name of 128 KiB at most a few times more (a walk of the name per character would take hours).
TEST_F(Programa, UnNombreDeEdificioEnormeCuestaLoQueCreceElNombre) {
  const std::string muestra = pruebas::leerBytes(pruebas::rutaMuestra());
  const std::string corto = "VVivienda unifamiliar Los Almendros\r\n";
  const auto donde = muestra.find(corto);
  ASSERT_NE(donde, std::string::npos);
  const auto ruta = carpeta / "largo.tesk", guardado = carpeta / "guardado.tesk";
  const auto largo = [](std::size_t n) { return "V" + std::string(n, 'n') + "\r\n"; };
  const std::string entorno = std::string("TESK_DIRECTORIO='") + ORVEL_DIRECTORIO_TESK + "' ";
  const struct {
    std::string argumentos, salida;
  } casos[] = {{"informe " + entre(ruta), "Informe escrito en " + carpeta.ruta().string()},
               {"recorrido " + entre(ruta) + " " + entre(guardado), "guardado.tesk"}};
  constexpr std::size_t corta = 1 << 17, larga = 1 << 20;
  for (const auto& c : casos) {
    const auto coste = [&](std::size_t n) {
      return ::pruebas::costeMinimo(
          [&] { pruebas::escribirBytes(ruta, std::string(muestra).replace(donde, corto.size(), largo(n))); },
          [&] {
            const Salida s = ejecutar(c.argumentos, entorno);
            EXPECT_EQ(s.codigo, 0) << c.argumentos << ": " << s.errores;
            EXPECT_NE(s.salida.find(c.salida), std::string::npos) << c.argumentos << ": " << s.salida;
          },
          ::pruebas::segundosCPUHijos, 1);
    };
    const double base = coste(corta);
    EXPECT_LT(coste(larga) / base, ::pruebas::limiteLineal(larga / corta)) << c.argumentos;
  }
  EXPECT_NE(pruebas::leerBytes(guardado).find(largo(larga)), std::string::npos);
}

TEST_F(Programa, ArchivosDeNombreOFormaInhabitualesSeLeenODanUnMensajeQueNombraLoQueFalla) {
  const std::string muestra = pruebas::leerBytes(pruebas::rutaMuestra());
  const auto latin1 = carpeta / "caf\xe9.tesk";  // a name that is not UTF-8
  pruebas::escribirBytes(latin1, muestra);
  const auto cola = carpeta / "cola.tesk";
  pruebas::escribirBytes(cola, muestra + "basura");
  const auto antiguo = carpeta / "antiguo.tesk";
  comun::pickle::Escritor doce(comun::pickle::FinDeLinea::CRLF);
  const auto registros = leerArchivoTesk(pruebas::rutaMuestra());
  for (std::size_t i = 0; i < kRegistrosObligatorios; ++i) doce.escribirRegistro(registros[i]);
  pruebas::escribirBytes(antiguo, doce.datos());
  const auto fachadx = carpeta / "fachadx.tesk";
  std::string cambiado = muestra;
  cambiado.replace(cambiado.find("S'Fachada'"), 10, "S'Fachadx'");
  pruebas::escribirBytes(fachadx, cambiado);

  const struct {
    std::string argumentos;
    int codigo;
    std::string salida, errores;  // parts of each
  } casos[] = {
      {"calificar " + entre(latin1), 0, "Energía primaria no renovable", ""},
      {"recorrido " + entre(latin1) + " " + entre(carpeta / "guardado\xe9.tesk"), 0, "guardado", ""},
      {"abrir " + entre(carpeta / "no\xe9.tesk"), 1, "", "no\\xe9.tesk"},
      {"calificar " + entre(cola), 0, "Energía primaria no renovable", "Aviso: Archivo «" + cola.string() + "»: no se leen los 6 bytes"},
      {"recorrido " + entre(antiguo) + " " + entre(carpeta / "nuevo.tesk"), 0,
       "2 registro(s) que el archivo, anterior a ellos, no tenía", ""},
      {"calificar " + entre(fachadx), 1, "",
       "simuladorTesk: El edificio no se puede calificar: Cerramiento «Fachada Norte PB»: tipo «Fachadx» desconocido"},
  };
  // The road reads the file as the add-on does, with its installation.
  const std::string entorno = std::string("TESK_DIRECTORIO='") + ORVEL_DIRECTORIO_TESK + "' ";
  for (const auto& c : casos) {
    const Salida s = ejecutar(c.argumentos, entorno);
    EXPECT_EQ(s.codigo, c.codigo) << c.argumentos << ": " << s.errores;
    EXPECT_NE(s.salida.find(c.salida), std::string::npos) << c.argumentos << ": " << s.salida;
    EXPECT_NE(s.errores.find(c.errores), std::string::npos) << c.argumentos << ": " << s.errores;
  }
}

TEST_F(Programa, EscribeElCatalogoYLoCargaEnElComplemento) {
  const auto ruta = carpeta / "materiales.db";
  const Salida escrito =
      ejecutar("escribir-catalogo " + entre(std::filesystem::path(ORVEL_DATA_DIR) / "catalogo") + " " + entre(ruta));
  ASSERT_EQ(escrito.codigo, 0) << escrito.errores;
  const Salida lista = ejecutar("catalogo " + entre(ruta));
  ASSERT_EQ(lista.codigo, 0) << lista.errores;
  for (const char* texto : {"Cámaras de aire:\n", "  Lana mineral 32 kg/m3: λ 0.04 W/mK, ρ 32.0 kg/m³",
                            "Tabique de placa de yeso con lana mineral: U 0.70 W/m²K, 23.97 kg/m²\n"
                            "  1.0. Placa de yeso laminado 900 kg/m3, 0.0125 m\n"
                            "  2.0. Lana mineral 32 kg/m3, 0.046 m\n"
                            "  3.0. Placa de yeso laminado 900 kg/m3, 0.0125 m\n"})
    EXPECT_NE(lista.salida.find(texto), std::string::npos) << texto;
  // A file that is not there is named, not created.
  const Salida falta = ejecutar("catalogo " + entre(carpeta / "no.db"));
  EXPECT_EQ(falta.codigo, 1);
  EXPECT_NE(falta.errores.find("no.db"), std::string::npos) << falta.errores;
  EXPECT_FALSE(std::filesystem::exists(carpeta / "no.db"));
}

// Both exchange documents of the sample, written into one folder under names of their own kind, with
// their counts, the same bytes from two runs, and imported back; neither export replaces the other's
// document nor a file it did not write.
TEST_F(Programa, ExportaLosDocumentosQuilYGbXMLDeLaMuestra) {
  struct Caso {
    const char* orden;
    const char* archivo;
    const char* recuento;
  };
  const auto destino = carpeta / "documentos";
  std::filesystem::create_directories(destino);
  const Caso casos[] = {{"exportar-quil", "Vivienda unifamiliar Los Almendros.xml", "  Construction: 3\n"},
                        {"exportar-gbxml", "Vivienda unifamiliar Los Almendros.gbxml", "  Surface: 8\n"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.orden);
    const Salida s = ejecutar(std::string(c.orden) + " " + entre(pruebas::rutaMuestra()) + " " + entre(destino));
    ASSERT_EQ(s.codigo, 0) << s.errores;
    const auto documento = destino / c.archivo;
    EXPECT_TRUE(std::filesystem::is_regular_file(documento));
    EXPECT_NE(s.salida.find(documento.string()), std::string::npos) << s.salida;
    EXPECT_NE(s.salida.find(c.recuento), std::string::npos) << s.salida;
    // Another run, another process: the same bytes.
    const auto otra = carpeta / (std::string(c.orden) + "-otra");
    std::filesystem::create_directories(otra);
    ASSERT_EQ(ejecutar(std::string(c.orden) + " " + entre(pruebas::rutaMuestra()) + " " + entre(otra)).codigo, 0);
    EXPECT_EQ(pruebas::leerBytes(otra / documento.filename()), pruebas::leerBytes(documento));
  }
  // Both documents are there, each its own.
  const auto gbXML = destino / casos[1].archivo, quil = destino / casos[0].archivo;
  EXPECT_EQ(pruebas::leerBytes(gbXML), pruebas::leerBytes(carpeta / "exportar-gbxml-otra" / casos[1].archivo));
  EXPECT_EQ(pruebas::leerBytes(quil), pruebas::leerBytes(carpeta / "exportar-quil-otra" / casos[0].archivo));
  // Both read back into a new project, whole, and rated.
  const Salida leida = ejecutar("importar-quil " + entre(gbXML) + " " + entre(quil) + " " + entre(destino / "source"));
  ASSERT_EQ(leida.codigo, 0) << leida.errores;
  for (const char* texto : {"cerramientos 8; huecos 7; puentesTermicos 6;", "Pasado por alto: 0\n",
                            "Calificación: energía primaria no renovable "})
    EXPECT_NE(leida.salida.find(texto), std::string::npos) << texto << "\n" << leida.salida;
  // A document that is not there is named.
  const Salida falta = ejecutar("importar-quil " + entre(carpeta / "no.xml") + " " + entre(quil) + " " +
                                entre(destino / "source"));
  EXPECT_NE(falta.codigo, 0);
  EXPECT_NE(falta.errores.find("no.xml"), std::string::npos) << falta.errores;
}

// The office's road: its saved file is its own but for what a save changes on purpose, the lists its
// heat pump and towers share written once and referenced again, as the comparison checks.
TEST_F(Programa, ElRecorridoDeLaOficinaGuardaLoQueLeyo) {
  const auto oficina = std::filesystem::path(ORVEL_DATA_DIR) / "muestra" / "oficina_B4.tesk";
  const Salida s = ejecutar("recorrido " + entre(oficina) + " " + entre(carpeta / "guardada.tesk"),
                            std::string("TESK_DIRECTORIO='") + ORVEL_DIRECTORIO_TESK + "' ");
  EXPECT_EQ(s.codigo, 0) << s.errores;
  EXPECT_NE(s.salida.find(", registro a registro: igual"), std::string::npos) << s.salida;
  EXPECT_EQ(s.salida.find("no buscada"), std::string::npos) << s.salida;
}

// The office with only the «Aerotermia» criterion, its levels saved by `escenarios --guardar`: the road
// reads the file as the add-on does, each level's heat pump as it was made, so its copy rates every
// set as the file, and gives each level back as read: the file record by record, a list the host
// shared inside a level's set still shared; a level the saved state no longer names as generated
// (renamed in the host) is a set of the certifier's, which the copy gives back as read too. The copy's
// report takes the levels as the file's.
TEST_F(Programa, ElRecorridoSoloExcusaEnLosConjuntosLoQueSuCalificacionGuarda) {
  using M = filas::Mejoras;
  using I = filas::EntradaInstalaciones;
  const std::string entorno = std::string("TESK_DIRECTORIO='") + ORVEL_DIRECTORIO_TESK + "' TESK_DIRECTORIO_DOC=" +
                              entre(carpeta / "documentos") + " ";
  const auto oficina = carpeta / "oficina.tesk";
  ASSERT_EQ(ejecutar("escribir-muestra-oficina " + entre(oficina)).codigo, 0);
  auto registros = leerArchivoTesk(oficina);
  nlohmann::json estado;
  for (const char* c : {"Rehabilitación fachadas", "Aislamiento patios", "Aislamiento cubiertas", "Aislamiento forjado inferior",
                        "Doblado de ventanas", "Sustitución ventanas", "Climatización bombas de calor",
                        "Bomba de calor sólo para ACS", "Solar térmica", "Fotovoltaica"})
    estado["criterios"][c]["sePuedeMejorar"] = false;
  registros[RegistrosArchivo::kInformacionExtra].dicc().asignar(comun::Valor("Orvel_Brivant"), comun::Valor(estado.dump()));
  escribirArchivoTesk(oficina, registros);
  const Salida guardado = ejecutar("escenarios " + entre(oficina) + " --guardar", entorno);
  ASSERT_EQ(guardado.codigo, 0) << guardado.errores;
  const std::vector<comun::Valor> guardados = leerArchivoTesk(oficina);

  // The first level, a set with the heat pump: its place in the records' paths.
  const comun::Lista& conjuntos = guardados[RegistrosArchivo::kConjuntosMedidas].elementos();
  const auto nivel = std::find_if(conjuntos.begin(), conjuntos.end(), [](const comun::Valor& c) {
    return atributo(c, "mejoras")[M::kInstalaciones][I::kCambia] == comun::Valor(true);
  });
  ASSERT_NE(nivel, conjuntos.end());
  const comun::Valor nombre = atributo(*nivel, "nombre");
  struct Caso {
    const char* que;
    std::function<void(std::vector<comun::Valor>&)> cambio;
    int codigo;
    std::string linea;  // a line of the comparison
    int informe = 0;    // of the copy's report, and the file's
  };
  const Caso casos[] = {
      {"como se guardó", {}, 0, ", registro a registro: igual\n"},
      {"una lista compartida",
       [&](std::vector<comun::Valor>& r) {
         const comun::Valor listas = atributo(r[RegistrosArchivo::kConjuntosMedidas][nivel - conjuntos.begin()], "mejoras")[M::kInstalaciones][I::kListas];
         ASSERT_TRUE(comun::igualesEstrictos(listas[0], listas[1])) << listas.repr();
         listas.elementosLista()[1] = listas[0];
       },
       0, ", registro a registro: igual\n"},
      {"un nivel renombrado",
       [&](std::vector<comun::Valor>& r) {
         ponerAtributo(r[RegistrosArchivo::kConjuntosMedidas][nivel - conjuntos.begin()], "nombre", comun::Valor("Aerotermia del certificador"));
         for (const comun::Valor& fila : r[RegistrosArchivo::kDatosAnalisis][filas::DatosAnalisis::kCostesMedidas].elementos())
           if (fila[filas::FilaCoste::kConjunto] == nombre) fila.elementosLista()[filas::FilaCoste::kConjunto] = comun::Valor("Aerotermia del certificador");
       },
       0, "Conjuntos de medidas del certificador: 1, se guardan como se leyeron\n", 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const auto archivo = carpeta / kArchivo, copia = carpeta / kCopia;
    if (!pasaComoSeEspera(recorridoDe(oficina, c.cambio, entorno), c.codigo, c.linea)) continue;
    const auto sinArchivo = [](const std::string& texto) { return texto.substr(texto.find('\n')); };  // after "Archivo: …"
    EXPECT_EQ(sinArchivo(ejecutar("calificar " + entre(copia), entorno).salida),
              sinArchivo(ejecutar("calificar " + entre(archivo), entorno).salida));
    // And the report of the copy takes its levels as the file's: written, or refused alike.
    const Salida informe = ejecutar("informe " + entre(copia), entorno);
    EXPECT_EQ(informe.codigo, c.informe) << informe.salida << informe.errores;
    EXPECT_EQ(ejecutar("informe " + entre(archivo), entorno).codigo, c.informe);
  }
}

// The dwelling with its levels saved by `escenarios --guardar`: the road's copy gives the certifier's
// own set back as the add-on's save keeps it, as read (its entries and cost rows in its order, a kind
// as a byte text, an unticked installations entry that holds its lists), and each level, read as it
// was made, back as read too (a kind as a byte text, a cost spelt otherwise than the add-on spells it).
TEST_F(Programa, ElRecorridoDevuelveLosConjuntosDelCertificadorComoSeLeyeron) {
  using M = filas::Mejoras;
  using E = filas::EntradaMedida;
  using I = filas::EntradaInstalaciones;
  using F = filas::FilaCoste;
  constexpr long kCostes = filas::DatosAnalisis::kCostesMedidas;
  const std::string entorno = std::string("TESK_DIRECTORIO='") + ORVEL_DIRECTORIO_TESK + "' TESK_DIRECTORIO_DOC=" +
                              entre(carpeta / "documentos") + " ";
  const auto vivienda = carpeta / "vivienda.tesk";
  std::filesystem::copy_file(pruebas::rutaMuestra(), vivienda);
  const Salida guardado = ejecutar("escenarios " + entre(vivienda) + " --guardar", entorno);
  ASSERT_EQ(guardado.codigo, 0) << guardado.salida << guardado.errores;
  const std::vector<comun::Valor> guardados = leerArchivoTesk(vivienda);
  const comun::Lista& conjuntos = guardados[RegistrosArchivo::kConjuntosMedidas].elementos();
  const auto posicion = [&](const char* nombre) {
    const auto c = std::find_if(conjuntos.begin(), conjuntos.end(),
                                [&](const comun::Valor& v) { return atributo(v, "nombre") == comun::Valor(nombre); });
    return c - conjuntos.begin();
  };
  const long propio = posicion("Fachadas y ventanas"), bomba = posicion("Nivel 2"), cubierta = posicion("Nivel 3");
  ASSERT_LT(std::max({propio, bomba, cubierta}), static_cast<long>(conjuntos.size()));
  const auto mejoras = [](std::vector<comun::Valor>& r, long conjunto) {
    return atributo(r[RegistrosArchivo::kConjuntosMedidas][conjunto], "mejoras");
  };
  const auto filas = [](std::vector<comun::Valor>& r) -> comun::Lista& {
    return r[RegistrosArchivo::kDatosAnalisis][kCostes].elementosLista();
  };
  const auto fila = [&](std::vector<comun::Valor>& r, const char* medida, const char* conjunto) -> comun::Lista& {
    for (comun::Valor& f : filas(r))
      if (f[F::kMedida] == comun::Valor(medida) && f[F::kConjunto] == comun::Valor(conjunto)) return f.elementosLista();
    throw std::runtime_error(std::string("no cost row ") + medida);
  };
  const auto enBytes = [](const comun::Valor& entrada) {
    entrada.elementosLista()[E::kEtiqueta] = comun::Valor::bytes(comun::aCodigo(entrada[E::kEtiqueta].str()));
  };
  struct Caso {
    const char* que;
    std::function<void(std::vector<comun::Valor>&)> cambio;
    int codigo;
    std::string linea;  // a line of the road
  };
  const Caso casos[] = {
      {"las ventanas antes que el aislamiento",
       [&](std::vector<comun::Valor>& r) {
         comun::Lista& entradas = mejoras(r, propio)[M::kEnvolvente].elementosLista();
         std::swap(entradas[0], entradas[1]);
         comun::Lista& costes = filas(r);
         const auto primera = std::find_if(costes.begin(), costes.end(), [](const comun::Valor& f) {
           return f[F::kConjunto] == comun::Valor("Fachadas y ventanas");
         });
         std::iter_swap(primera, primera + 1);
         ASSERT_EQ((*primera)[F::kMedida], comun::Valor("Ventanas nuevas"));
       },
       0, "Conjuntos de medidas del certificador: 1, se guardan como se leyeron\n"},
      // Under a level's name beside the level: the level is the one the record names, the other the
      // certifier's, read as it is.
      {"con el nombre de un nivel y sus entradas en su orden",
       [&](std::vector<comun::Valor>& r) {
         comun::Lista& entradas = mejoras(r, propio)[M::kEnvolvente].elementosLista();
         std::swap(entradas[0], entradas[1]);
         ponerAtributo(r[RegistrosArchivo::kConjuntosMedidas][propio], "nombre", comun::Valor("Nivel 2"));
         for (comun::Valor& f : filas(r))
           if (f[F::kConjunto] == comun::Valor("Fachadas y ventanas")) f.elementosLista()[F::kConjunto] = comun::Valor("Nivel 2");
       },
       0, "Conjuntos de medidas del certificador: 1, se guardan como se leyeron\n"},
      {"un tipo de medida en bytes", [&](std::vector<comun::Valor>& r) { enBytes(mejoras(r, propio)[M::kEnvolvente][0]); },
       0, ", registro a registro: igual\n"},
      {"unas instalaciones sin marcar con sus listas",
       [&](std::vector<comun::Valor>& r) {
         const comun::Valor listas = mejoras(r, bomba)[M::kInstalaciones][I::kListas].copiaProfunda();
         ASSERT_GT(listas.tamano(), 0u);
         mejoras(r, propio)[M::kInstalaciones].elementosLista()[I::kListas] = listas;
       },
       0, ", registro a registro: igual\n"},
      {"un coste sin decimales",
       [&](std::vector<comun::Valor>& r) {
         fila(r, "Ventanas nuevas", "Fachadas y ventanas")[F::kMantenimiento] = comun::Valor("40");
         fila(r, "Nuevas Instalaciones", "Nivel 2")[F::kInversion] = comun::Valor("7140");
       },
       0, ", registro a registro: igual\n"},
      {"un tipo en bytes en un nivel", [&](std::vector<comun::Valor>& r) { enBytes(mejoras(r, cubierta)[M::kEnvolvente][0]); },
       0, ", registro a registro: igual\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const auto archivo = carpeta / kArchivo, copia = carpeta / kCopia;
    if (!pasaComoSeEspera(recorridoDe(vivienda, c.cambio, entorno), c.codigo, c.linea)) continue;
    // The certifier's set and its cost rows are the file's, value and kind.
    std::vector<comun::Valor> leidos = leerArchivoTesk(archivo), copiados = leerArchivoTesk(copia);
    EXPECT_TRUE(comun::igualesEstrictos(copiados[RegistrosArchivo::kConjuntosMedidas][propio],
                                        leidos[RegistrosArchivo::kConjuntosMedidas][propio]));
    const std::string nombre = atributo(leidos[RegistrosArchivo::kConjuntosMedidas][propio], "nombre").str();
    for (const char* medida : {"SATE en fachadas", "Ventanas nuevas"})
      EXPECT_TRUE(comun::igualesEstrictos(comun::Valor::lista(fila(copiados, medida, nombre.c_str())),
                                          comun::Valor::lista(fila(leidos, medida, nombre.c_str()))))
          << medida;
  }
}

// A record the save writes whatever its check says, the client without the e-mail it requires: the
// road says it was saved with its errors, named by what it is, and that nothing was left out of the
// file, whose record the comparison finds whole.
TEST_F(Programa, ElRecorridoNoLlamaFueraDelArchivoALoQueGuardaConErrores) {
  const Salida s = recorridoDe(
      pruebas::rutaMuestra(), [](std::vector<comun::Valor>& r) { r[RegistrosArchivo::kDatosAdmin].elementosLista().at(9) = comun::Valor(""); },
      std::string("TESK_DIRECTORIO='") + ORVEL_DIRECTORIO_TESK + "' ");
  ASSERT_TRUE(pasaComoSeEspera(s, 0, ", registro a registro: igual"));
  EXPECT_NE(s.salida.find("No se ha dejado nada fuera del archivo\n"), std::string::npos) << s.salida;
  EXPECT_EQ(s.salida.find("Fuera del archivo"), std::string::npos) << s.salida;
  EXPECT_NE(s.salida.find("Guardado con errores: Datos del cliente «María López García» (DatosCliente): email: "), std::string::npos) << s.salida;
  EXPECT_EQ(s.salida.find("<DatosCliente"), std::string::npos) << s.salida;
}

// The office's documents imported back: what the import makes nothing of is listed, each with its
// document and line, the known heat pump among them.
TEST_F(Programa, LaImportacionDeLaOficinaNombraLoQuePasaPorAlto) {
  const auto oficina = std::filesystem::path(ORVEL_DATA_DIR) / "muestra" / "oficina_B4.tesk";
  for (const char* orden : {"exportar-quil", "exportar-gbxml"})
    ASSERT_EQ(ejecutar(std::string(orden) + " " + entre(oficina) + " " + entre(carpeta.ruta())).codigo, 0);
  const Salida s = ejecutar("importar-quil " + entre(carpeta / "Oficinas Guadalquivir.gbxml") + " " +
                            entre(carpeta / "Oficinas Guadalquivir.xml") + " \"\"");
  ASSERT_EQ(s.codigo, 0) << s.errores;
  for (const char* linea : {"Pasado por alto: 3\n", "  VentilationFan «VentilationFan_", "  Pump «Pump_",
                            "  HydronicLoopEquipment «HydronicLoopEquiment_", "», Quil XML, línea ",
                            ": generador de una clase que no se importa (Conocido (Ensayado/justificado), Bomba de Calor)\n"})
    EXPECT_NE(s.salida.find(linea), std::string::npos) << linea << "\n" << s.salida;
}

// Where an export or an import cannot go, it says why and changes nothing: a folder that is a plain
// file, a pipe or missing; a file of another kind under the document's name (the other export's
// document, the user's own file); a pictures folder that is no folder, whose pictures would be lost;
// a document nested too deep, named by its file.
TEST_F(Programa, UnaExportacionOImportacionQueNoPuedeDiceElMotivoYNoSustituyeNada) {
  const auto archivo = carpeta / "archivo", tuberia = carpeta / "tuberia", documentos = carpeta / "documentos";
  pruebas::escribirBytes(archivo, "del usuario");
  ASSERT_EQ(::mkfifo(tuberia.c_str(), 0666), 0);
  std::filesystem::create_directories(documentos);
  const struct {
    std::filesystem::path carpeta;
    const char* motivo;
  } carpetas[] = {{archivo, "es un archivo, no una carpeta"},
                  {tuberia, "es una tubería (FIFO), no una carpeta"},
                  {carpeta / "falta", "no existe"}};
  const std::string muestra = entre(pruebas::rutaMuestra());
  for (const char* orden : {"exportar-quil", "exportar-gbxml"}) {
    for (const auto& c : carpetas) {
      SCOPED_TRACE(std::string(orden) + " " + c.carpeta.string());
      const Salida s = ejecutar(std::string(orden) + " " + muestra + " " + entre(c.carpeta));
      EXPECT_EQ(s.codigo, 1);
      EXPECT_NE(s.errores.find("«" + c.carpeta.string() + "» " + c.motivo), std::string::npos) << s.errores;
    }
  }
  EXPECT_EQ(pruebas::leerBytes(archivo), "del usuario");
  EXPECT_TRUE(std::filesystem::is_fifo(tuberia));
  // Under each document's name: the other kind's document, an XML of the user's, a text.
  ASSERT_EQ(ejecutar("exportar-quil " + muestra + " " + entre(documentos)).codigo, 0);
  const auto quil = documentos / "Vivienda unifamiliar Los Almendros.xml";
  const auto gbXML = documentos / "Vivienda unifamiliar Los Almendros.gbxml";
  const std::string documentoQuil = pruebas::leerBytes(quil);
  for (const std::string& ajeno : {documentoQuil, std::string("<?xml version=\"1.0\"?><notas>mías</notas>"),
                                   std::string("notas del certificador")}) {
    pruebas::escribirBytes(gbXML, ajeno);
    const Salida s = ejecutar("exportar-gbxml " + muestra + " " + entre(documentos));
    EXPECT_EQ(s.codigo, 1);
    EXPECT_NE(s.errores.find("«" + gbXML.string() + "» ya existe y no es un documento gbXML"), std::string::npos) << s.errores;
    EXPECT_EQ(pruebas::leerBytes(gbXML), ajeno);
  }
  std::filesystem::remove(gbXML);
  ASSERT_EQ(ejecutar("exportar-gbxml " + muestra + " " + entre(documentos)).codigo, 0);
  std::filesystem::copy_file(gbXML, quil, std::filesystem::copy_options::overwrite_existing);
  const std::string documentoGbXML = pruebas::leerBytes(gbXML);
  const Salida otraClase = ejecutar("exportar-quil " + muestra + " " + entre(documentos));
  EXPECT_EQ(otraClase.codigo, 1);
  EXPECT_NE(otraClase.errores.find("ya existe y no es un documento Quil"), std::string::npos) << otraClase.errores;
  EXPECT_EQ(pruebas::leerBytes(quil), documentoGbXML);
  // A document of its own kind is replaced, as a second export does.
  EXPECT_EQ(ejecutar("exportar-gbxml " + muestra + " " + entre(documentos)).codigo, 0);
  // The pictures folder of an import.
  ASSERT_EQ(ejecutar("exportar-quil " + muestra + " " + entre(carpeta / "quil")).codigo, 1);  // no such folder yet
  std::filesystem::create_directories(carpeta / "quil");
  ASSERT_EQ(ejecutar("exportar-quil " + muestra + " " + entre(carpeta / "quil")).codigo, 0);
  for (const auto& c : carpetas) {
    SCOPED_TRACE("importar-quil " + c.carpeta.string());
    const Salida s = ejecutar("importar-quil " + entre(gbXML) + " " + entre(carpeta / "quil" / quil.filename()) + " " +
                              entre(c.carpeta));
    EXPECT_EQ(s.codigo, 1);
    EXPECT_NE(s.errores.find("La carpeta de imágenes «" + c.carpeta.string() + "» " + c.motivo), std::string::npos)
        << s.errores;
    EXPECT_EQ(s.salida.find("Pasado por alto"), std::string::npos) << s.salida;
  }
  // A document nested too deep, past our limit or past the parser's own: the file named, our words.
  for (const int niveles : {100, 300}) {
    SCOPED_TRACE(niveles);
    const auto hondo = carpeta / ("hondo" + std::to_string(niveles) + ".gbxml");
    std::string texto = "<gbXML xmlns=\"http://www.gbxml.org/schema\">";
    for (int i = 0; i < niveles; ++i) texto += "<a>";
    for (int i = 0; i < niveles; ++i) texto += "</a>";
    pruebas::escribirBytes(hondo, texto + "</gbXML>");
    const Salida s = ejecutar("importar-quil " + entre(hondo) + " " + entre(carpeta / "quil" / quil.filename()) + " " +
                              entre(carpeta / "quil" / "source"));
    EXPECT_EQ(s.codigo, 1);
    EXPECT_NE(s.errores.find("gbXML «" + hondo.string() + "»"), std::string::npos) << s.errores;
    EXPECT_NE(s.errores.find("Documento XML demasiado anidado (máximo 64 niveles)"), std::string::npos) << s.errores;
    EXPECT_EQ(s.errores.find("Excessive"), std::string::npos) << s.errores;
  }
}

// A command never writes over what it reads: an output named like the input, a link to it or another
// hard link of it is refused before anything is written, the input left byte for byte as it was,
// and no comparison says "igual" of a file it did not compare.
TEST_F(Programa, UnaOrdenNoEscribeSobreSuEntrada) {
  const auto entrada = carpeta / "z.tesk";
  std::filesystem::copy_file(pruebas::rutaMuestra(), entrada);
  const std::string antes = pruebas::leerBytes(entrada);
  std::filesystem::create_symlink("z.tesk", carpeta / "enlace.tesk");
  std::filesystem::create_hard_link(entrada, carpeta / "duro.tesk");
  const std::string entorno = std::string("TESK_DIRECTORIO='") + ORVEL_DIRECTORIO_TESK + "' ";
  for (const char* salida : {"z.tesk", "enlace.tesk", "duro.tesk", "./z.tesk"}) {
    for (const std::string& orden : {"recorrido " + entre(entrada) + " " + entre(carpeta / salida),
                                     "grafica-condensacion " + entre(entrada) + " 'Fachada Norte PB' " + entre(carpeta / salida)}) {
      SCOPED_TRACE(orden);
      const Salida s = ejecutar(orden, entorno);
      EXPECT_EQ(s.codigo, 1);
      EXPECT_NE(s.errores.find("es el archivo que se está leyendo «" + entrada.string() + "», que no se reemplaza"),
                std::string::npos)
          << s.errores;
      EXPECT_EQ(s.salida.find("igual"), std::string::npos) << s.salida;
      EXPECT_EQ(pruebas::leerBytes(entrada), antes);
    }
  }
  EXPECT_TRUE(std::filesystem::is_symlink(carpeta / "enlace.tesk"));
  EXPECT_EQ(std::filesystem::hard_link_count(entrada), 2u);
  // The catalogue's own tables are its input too.
  const auto tablas = carpeta / "catalogo";
  std::filesystem::copy(std::filesystem::path(ORVEL_DATA_DIR) / "catalogo", tablas);
  const std::string material = pruebas::leerBytes(tablas / "material.csv");
  const Salida catalogo = ejecutar("escribir-catalogo " + entre(tablas) + " " + entre(tablas / "material.csv"));
  EXPECT_EQ(catalogo.codigo, 1);
  EXPECT_NE(catalogo.errores.find("es el archivo que se está leyendo"), std::string::npos) << catalogo.errores;
  EXPECT_EQ(pruebas::leerBytes(tablas / "material.csv"), material);
  // An earlier database beside the tables is no input: written again in place.
  for (int vez = 0; vez < 2; ++vez) {
    const Salida otra = ejecutar("escribir-catalogo " + entre(tablas) + " " + entre(tablas / "materiales.db"));
    EXPECT_EQ(otra.codigo, 0) << otra.errores;
  }
}

// A command that writes replaces only a file of its own kind, in every folder it writes: a file of the
// user's under the name of any file it writes (a project file, a chart, a database, a report, an
// exchange document, a picture beside the Quil document) is refused, named and left byte for byte;
// a file of its kind there is replaced.
TEST_F(Programa, UnaOrdenQueEscribeSoloSustituyeUnArchivoDeSuTipo) {
  const std::string entorno = std::string("TESK_DIRECTORIO='") + ORVEL_DIRECTORIO_TESK + "' ";
  const auto muestra = carpeta / "vivienda_D3.tesk";
  std::filesystem::copy_file(pruebas::rutaMuestra(), muestra);
  // The pictures a Quil export writes, by their names in a first export.
  const auto primera = carpeta / "primera";
  std::filesystem::create_directories(primera);
  const Salida exportada = ejecutar("exportar-quil " + entre(muestra) + " " + entre(primera));
  ASSERT_EQ(exportada.codigo, 0) << exportada.errores;
  std::vector<std::string> imagenes;
  for (const auto& e : std::filesystem::directory_iterator(primera / "source")) imagenes.push_back(e.path().filename());
  ASSERT_FALSE(imagenes.empty());
  const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + "antigua", jpeg = "\xFF\xD8\xFF antigua";
  // Another project file than each command writes.
  const std::string proyecto = serializarArchivoTesk(muestra::registrosOficinaB4());
  const std::string vivienda = pruebas::leerBytes(pruebas::rutaMuestra());
  const std::string documentos = "Vivienda unifamiliar Los Almendros";
  struct Caso {
    std::string orden;              // "{}" stands for the case's own folder
    std::filesystem::path destino;  // within that folder
    std::string propio;             // a file of the command's kind
  };
  const std::string m = entre(muestra);
  std::vector<Caso> casos = {
      {"escribir-muestra {}/m.tesk", "m.tesk", proyecto},
      {"escribir-muestra-oficina {}/m.tesk", "m.tesk", vivienda},
      {"escribir-muestra-escalada 1 {}/m.tesk", "m.tesk", proyecto},
      {"recorrido " + m + " {}/r.tesk", "r.tesk", proyecto},
      {"grafica-condensacion " + m + " 'Fachada Norte PB' {}/g.png", "g.png", png},
      {"escribir-catalogo " + entre(std::filesystem::path(ORVEL_DATA_DIR) / "catalogo") + " {}/m.db", "m.db",
       std::string("SQLite format 3\0", 16) + "antigua"},
      {"exportar-gbxml " + m + " {}", documentos + ".gbxml", "<gbXML xmlns=\"http://www.gbxml.org/schema\"/>"},
      {"exportar-quil " + m + " {}", documentos + ".xml", "<Quilxml xmlns=\"https://www.orvel.es/esquemas/quilxml\"/>"},
  };
  for (const std::string& imagen : imagenes)
    casos.push_back({"exportar-quil " + m + " {}", std::filesystem::path("source") / imagen, imagen.ends_with(".png") ? png : jpeg});
  // The report goes beside the project file.
  casos.push_back({"informe {}/vivienda_D3.tesk", "vivienda_D3_Orvel.pdf", "%PDF-1.4 antiguo"});
  for (std::size_t i = 0; i < casos.size(); ++i) {
    const Caso& c = casos[i];
    const auto propia = carpeta / ("caso" + std::to_string(i));
    std::string orden = c.orden;
    orden.replace(orden.find("{}"), 2, entre(propia));
    const auto destino = propia / c.destino;
    SCOPED_TRACE(orden + " → " + destino.string());
    std::filesystem::create_directories(destino.parent_path());
    if (c.orden.starts_with("informe")) std::filesystem::copy_file(muestra, propia / "vivienda_D3.tesk");
    // The user's notes start as a file of the kind does: its kind is told by the whole of what starts it.
    const std::string notas = c.propio.substr(0, 1) + "notas del usuario\n";
    pruebas::escribirBytes(destino, notas);
    const Salida ajeno = ejecutar(orden, entorno);
    EXPECT_EQ(ajeno.codigo, 1) << ajeno.salida;
    EXPECT_NE(ajeno.errores.find("«" + destino.string() + "» ya existe y no es "), std::string::npos) << ajeno.errores;
    EXPECT_EQ(pruebas::leerBytes(destino), notas);
    pruebas::escribirBytes(destino, c.propio);
    const Salida propio = ejecutar(orden, entorno);
    EXPECT_EQ(propio.codigo, 0) << propio.errores;
    EXPECT_NE(pruebas::leerBytes(destino), c.propio);
  }
}

// Both documents of an import are read under the same guards: either one missing, a folder, a pipe,
// nested too deep, of the other kind or declaring a DOCTYPE is refused naming that file, before
// anything is imported.
TEST_F(Programa, LasDosEntradasDeUnaImportacionSeLeenConLasMismasGuardas) {
  const auto destino = carpeta / "documentos";
  std::filesystem::create_directories(destino);
  for (const char* orden : {"exportar-gbxml", "exportar-quil"})
    ASSERT_EQ(ejecutar(std::string(orden) + " " + entre(pruebas::rutaMuestra()) + " " + entre(destino)).codigo, 0);
  const auto gbXML = destino / "Vivienda unifamiliar Los Almendros.gbxml";
  const auto quil = destino / "Vivienda unifamiliar Los Almendros.xml";
  const auto tuberia = carpeta / "tuberia";
  ASSERT_EQ(::mkfifo(tuberia.c_str(), 0666), 0);
  std::string hondo = "<a>";
  for (int i = 0; i < 100; ++i) hondo += "<a>";
  for (int i = 0; i < 101; ++i) hondo += "</a>";
  const struct {
    const char* nombre;
    std::function<std::filesystem::path(const std::filesystem::path& bueno)> entrada;
    const char* motivo;
  } guardas[] = {
      {"no está", [&](const auto&) { return carpeta / "no.xml"; }, "no se puede leer el archivo"},
      {"una carpeta", [&](const auto&) { return destino; }, "no se puede leer el archivo"},
      {"una tubería", [&](const auto&) { return tuberia; }, "no se puede leer el archivo"},
      {"demasiado anidado",
       [&](const auto& bueno) {
         std::string texto = pruebas::leerBytes(bueno);
         texto.insert(texto.rfind("</"), hondo);
         const auto r = carpeta / ("hondo" + bueno.extension().string());
         pruebas::escribirBytes(r, texto);
         return r;
       },
       "Documento XML demasiado anidado (máximo 64 niveles)"},
      {"del otro tipo", [&](const auto& bueno) { return bueno == gbXML ? quil : gbXML; }, "la raíz debe ser"},
      {"con DOCTYPE",
       [&](const auto& bueno) {
         std::string texto = pruebas::leerBytes(bueno);
         texto.insert(texto.find("?>") + 2, "\n<!DOCTYPE x [<!ENTITY e \"e\">]>");
         const auto r = carpeta / ("doctype" + bueno.extension().string());
         pruebas::escribirBytes(r, texto);
         return r;
       },
       "DOCTYPE"},
  };
  for (const bool segunda : {false, true}) {
    for (const auto& g : guardas) {
      const auto mala = g.entrada(segunda ? quil : gbXML);
      SCOPED_TRACE(std::string(segunda ? "Quil: " : "gbXML: ") + g.nombre);
      const std::string entradas = segunda ? entre(gbXML) + " " + entre(mala) : entre(mala) + " " + entre(quil);
      const Salida s = ejecutar("importar-quil " + entradas + " " + entre(destino / "source"));
      EXPECT_EQ(s.codigo, 1);
      EXPECT_NE(s.errores.find(std::string(segunda ? "Quil XML" : "gbXML") + " «" + mala.string() + "»"), std::string::npos)
          << s.errores;
      EXPECT_NE(s.errores.find(g.motivo), std::string::npos) << s.errores;
      EXPECT_EQ(s.salida.find("Pasado por alto"), std::string::npos) << s.salida;
    }
  }
}

// An imported building that is no valid case (a useful area beyond its zones') has no rating: the
// import says why and ends with an error, as a rating that cannot be made does.
TEST_F(Programa, UnaImportacionCuyoEdificioNoEsValidoTerminaConError) {
  for (const char* orden : {"exportar-gbxml", "exportar-quil"})
    ASSERT_EQ(ejecutar(std::string(orden) + " " + entre(pruebas::rutaMuestra()) + " " + entre(carpeta.ruta())).codigo, 0);
  const auto gbXML = carpeta / "Vivienda unifamiliar Los Almendros.gbxml";
  const std::string quil = entre(carpeta / "Vivienda unifamiliar Los Almendros.xml");
  std::string texto = pruebas::leerBytes(gbXML);
  const std::size_t area = texto.find("<Area>120.0</Area>");
  ASSERT_NE(area, std::string::npos);
  const auto grande = carpeta / "grande.gbxml";
  pruebas::escribirBytes(grande, texto.replace(area, 18, "<Area>130.0</Area>"));
  const Salida s = ejecutar("importar-quil " + entre(grande) + " " + quil + " " + entre(carpeta / "source"));
  EXPECT_EQ(s.codigo, 1);
  EXPECT_NE(s.salida.find("Caso no válido: Datos generales, superficie útil: 130 m², más que los 120 m² de sus zonas"),
            std::string::npos)
      << s.salida;
  EXPECT_EQ(s.salida.find("Calificación:"), std::string::npos) << s.salida;
}

// The sample with another building name.
std::filesystem::path muestraLlamada(const pruebas::CarpetaTemporal& carpeta, const std::string& nombre) {
  auto registros = leerArchivoTesk(pruebas::rutaMuestra());
  registros[1].elementosLista()[0] = comun::Valor(nombre);
  const auto ruta = carpeta / "nombrada.tesk";
  escribirArchivoTesk(ruta, registros);
  return ruta;
}

// A general-data value that the project's field refuses is blamed on the general data's field by every
// command, before anything reads it (the boiler's reference area, say), in the same words: the add-on's
// import of the project says what the host's rating says.
TEST_F(Programa, UnDatoGeneralRechazadoSeAtribuyeALosDatosGeneralesEnCadaOrden) {
  auto registros = leerArchivoTesk(pruebas::rutaMuestra());
  registros[2].elementosLista()[6] = comun::Valor(0.0);
  const auto ruta = carpeta / "sinSuperficie.tesk";
  escribirArchivoTesk(ruta, registros);
  const std::string entorno = std::string("TESK_DIRECTORIO='") + ORVEL_DIRECTORIO_TESK + "' ";
  const std::string linea =
      "simuladorTesk: Datos generales del host, posición 6, Superficie (m²): debe ser mayor que 0\n";
  for (const std::string orden : {"calificar", "escenarios", "informe", "recorrido"}) {
    const std::string destino = orden == "recorrido" ? " " + entre(carpeta / "guardado.tesk") : "";
    const Salida s = ejecutar(orden + " " + entre(ruta) + destino, entorno);
    EXPECT_EQ(s.codigo, 1) << orden;
    EXPECT_NE(s.errores.find(linea), std::string::npos) << orden << ": " << s.errores;
    EXPECT_EQ(s.errores.find("Caldera"), std::string::npos) << orden << ": " << s.errores;
  }
}

// A host text that does not decode (a building name holding byte 0x81, which Windows-1252 leaves
// undefined) is refused by every command with one message naming the record and the place in it.
TEST_F(Programa, UnTextoQueNoSeDecodificaSeRechazaIgualEnCadaOrden) {
  auto registros = leerArchivoTesk(pruebas::rutaMuestra());
  registros[1].elementosLista()[0] = comun::Valor::bytes("Vivienda \x81 Los Almendros");
  const auto ruta = carpeta / "nombreRoto.tesk";
  escribirArchivoTesk(ruta, registros);
  const std::string entorno = std::string("TESK_DIRECTORIO='") + ORVEL_DIRECTORIO_TESK + "' ";
  const std::string destino = entre(carpeta / "destino");
  for (const char* orden : {"abrir", "calificar", "escenarios", "informe", "arrancar"}) {
    const Salida s = ejecutar(std::string(orden) + " " + entre(ruta), entorno);
    EXPECT_EQ(s.codigo, 1) << orden;
    EXPECT_NE(s.errores.find("registro 2 (datos administrativos)"), std::string::npos) << orden << ": " << s.errores;
    EXPECT_NE(s.errores.find("posición 0: El byte 0x81 de la posición 9 no está definido en Windows-1252"),
              std::string::npos)
        << orden << ": " << s.errores;
  }
  for (const char* orden : {"recorrido", "exportar-quil", "exportar-gbxml"}) {
    const Salida s = ejecutar(std::string(orden) + " " + entre(ruta) + " " + destino, entorno);
    EXPECT_EQ(s.codigo, 1) << orden;
    EXPECT_NE(s.errores.find("posición 0: El byte 0x81 de la posición 9"), std::string::npos) << orden << ": " << s.errores;
  }
}

// A reference of the project to an object that is gone: every command that reads the file stops with
// one line, the same in each, naming who points at it and the object missing, in the session's
// language: an element, a zone or a set renamed, so that what names it names what is no longer there.
class ReferenciaRota : public Programa {
protected:
  struct Rotura {
    std::function<void(std::vector<comun::Valor>&)> renombrar;
    std::string es, en;  // the line in each language
  };
  void comprobar(const Rotura& r) {
    auto registros = leerArchivoTesk(pruebas::rutaMuestra());
    r.renombrar(registros);
    const auto ruta = carpeta / "roto.tesk";
    escribirArchivoTesk(ruta, registros);
    const std::string destino = entre(carpeta / "destino");
    std::filesystem::create_directories(carpeta / "destino");
    for (const char* idioma : {"es", "en"}) {
      const std::string entorno = std::string("TESK_DIRECTORIO='") + ORVEL_DIRECTORIO_TESK + "' TESK_IDIOMA=" + idioma + " ";
      const std::string linea = "simuladorTesk: " + (idioma == std::string("es") ? r.es : r.en) + "\n";
      for (const char* orden : {"abrir", "calificar", "escenarios", "arrancar", "informe", "caes", "iso52016", "condensaciones"})
        comprobarOrden(std::string(orden) + " " + entre(ruta), entorno, linea);
      for (const char* orden : {"recorrido", "exportar-quil", "exportar-gbxml"})
        comprobarOrden(std::string(orden) + " " + entre(ruta) + " " +
                           (orden == std::string("recorrido") ? entre(carpeta / "guardado.tesk") : destino),
                       entorno, linea);
    }
  }
  void comprobarOrden(const std::string& argumentos, const std::string& entorno, const std::string& linea) {
    SCOPED_TRACE(entorno + argumentos);
    const Salida s = ejecutar(argumentos, entorno);
    EXPECT_EQ(s.codigo, 1);
    EXPECT_EQ(s.errores, linea);
  }
};

TEST_F(ReferenciaRota, UnCerramientoQueYaNoEsta) {
  comprobar({[](std::vector<comun::Valor>& r) { r[3][0][2].elementosLista()[0] = comun::Valor("Fachada Sur"); },
             "Hueco «Ventanas salón», cerramiento: no hay ningún cerramiento «Fachada Sur PB» en el proyecto",
             "Window «Ventanas salón», envelope element: there is no envelope element «Fachada Sur PB» in the project"});
}

TEST_F(ReferenciaRota, UnaZonaQueYaNoEsta) {
  comprobar({[](std::vector<comun::Valor>& r) { ponerAtributo(r[3][3][0], "nombre", comun::Valor("Planta 0")); },
             "Cerramiento «Fachada Norte PB», zona: no hay ninguna zona «Planta baja» en el proyecto",
             "Envelope element «Fachada Norte PB», zone: there is no zone «Planta baja» in the project"});
}

// The certifier's set renamed: the prices of its measures name a set that is gone.
TEST_F(ReferenciaRota, UnConjuntoQueYaNoEsta) {
  comprobar({[](std::vector<comun::Valor>& r) { ponerAtributo(r[5][0], "nombre", comun::Valor("Otras medidas")); },
             "Coste de la medida «SATE en fachadas», conjunto: no hay ningún conjunto de medidas «Fachadas y ventanas» en "
             "el proyecto",
             "Cost of the measure «SATE en fachadas», set: there is no set of improvement measures «Fachadas y ventanas» in "
             "the project"});
}

// One file, one verdict: a building every command reads through the same checked reading, so that a
// datum one reader would take and another refuse, or a building that contradicts itself, is refused by
// each command in the same line, in the session's language, and no command writes anything of it. The
// cases are kinds of fault: a number written with a decimal comma in each record the rating reads, a
// cell only the add-on reads, a text that spells no number, a number that is not finite, and a row, an
// element or a building at odds with itself.
class UnVeredicto : public Programa {
protected:
  struct Caso {
    std::function<void(std::vector<comun::Valor>&)> cambio;
    std::string es, en;  // the line in each language
  };
  // Every command that reads the building, with what else it takes. The wizard and the condensation
  // chart, which read it by the same road as `arrancar` and `condensaciones`, only where a case names them.
  std::vector<std::string> ordenes() {
    const std::string carpetaDestino = entre(carpeta / "destino");
    std::filesystem::create_directories(carpeta / "destino");
    return {"calificar", "escenarios", "informe", "arrancar", "caes", "condensaciones", "iso52016",
            "recorrido " + entre(carpeta / "guardado.tesk"), "exportar-quil " + carpetaDestino,
            "exportar-gbxml " + carpetaDestino, "asistente",
            "grafica-condensacion 'Fachada Norte PB' " + entre(carpeta / "destino" / "grafica.png")};
  }
  static bool soloSiSeNombra(const std::string& nombre) { return nombre == "asistente" || nombre == "grafica-condensacion"; }
  // The names of all of them, for `comprobar`'s `estas`.
  std::set<std::string> todasLasOrdenes() {
    std::set<std::string> nombres;
    for (const std::string& orden : ordenes()) nombres.insert(orden.substr(0, orden.find(' ')));
    return nombres;
  }
  // In English the rating, the add-on's reading and an export suffice: the others read alike; `soloUna`:
  // the rating alone, for a fault whose refusal comes from a reading the others already show. `estas`:
  // in Spanish too only these commands (by name), for one more value of a datum whose reading a case
  // holds through every command.
  void comprobar(const Caso& c, bool soloUna = false, const std::set<std::string>& estas = {}) {
    auto registros = leerArchivoTesk(pruebas::rutaMuestra());
    c.cambio(registros);
    const auto ruta = carpeta / "caso.tesk";
    escribirArchivoTesk(ruta, registros);
    for (const char* idioma : {"es", "en"}) {
      const std::string entorno = std::string("TESK_DIRECTORIO='") + ORVEL_DIRECTORIO_TESK + "' TESK_IDIOMA=" + idioma + " ";
      const std::string linea = "simuladorTesk: " + (idioma == std::string("es") ? c.es : c.en) + "\n";
      for (const std::string& orden : ordenes()) {
        const std::string nombre = orden.substr(0, orden.find(' '));
        if (idioma == std::string("en") && nombre != "calificar" &&
            (soloUna || (nombre != "escenarios" && nombre != "exportar-gbxml")))
          continue;
        if ((!estas.empty() || soloSiSeNombra(nombre)) && !estas.count(nombre)) continue;
        SCOPED_TRACE(std::string(idioma) + " " + orden);
        const auto pos = orden.find(' ');
        const Salida s = ejecutar(nombre + " " + entre(ruta) + (pos == std::string::npos ? "" : orden.substr(pos)), entorno);
        EXPECT_EQ(s.codigo, 1);
        EXPECT_EQ(s.errores, linea);
        // Of the building nothing is shown: at most the file the command opened.
        EXPECT_TRUE(s.salida.empty() || s.salida == "Archivo: " + ruta.string() + "\n") << s.salida;
      }
    }
    EXPECT_FALSE(std::filesystem::exists(carpeta / "guardado.tesk"));
    EXPECT_TRUE(std::filesystem::is_empty(carpeta / "destino"));
  }
  // The sample's first thermal bridge, first opening, first opaque element (a façade), its boiler.
  static comun::Lista& puente(std::vector<comun::Valor>& r) { return r[3][2][0].elementosLista(); }
  static const comun::Valor& hueco(std::vector<comun::Valor>& r) { return r[3][1][0]; }
  static comun::Lista& fachada(std::vector<comun::Valor>& r) { return r[3][0][0].elementosLista(); }
  static comun::Lista& caldera(std::vector<comun::Valor>& r) { return r[4][4][0].elementosLista(); }
  // The sample's cost rows: 0 its insulation's, 1 its windows'.
  static comun::Lista& coste(std::vector<comun::Valor>& r, long fila) {
    return r[RegistrosArchivo::kDatosAnalisis][filas::DatosAnalisis::kCostesMedidas][fila].elementosLista();
  }
};

TEST_F(UnVeredicto, UnaComaDecimalEnElPuenteTermico) {
  comprobar({[](auto& r) { puente(r)[filas::PuenteTermico::kPsi] = comun::Valor("1,5"); },
             "Puente térmico «Forjado intermedio norte» del host, Transmitancia térmica lineal: «1,5» no es un número",
             "Thermal bridge «Forjado intermedio norte» of the host, Linear thermal transmittance: «1,5» is not a number"});
}

TEST_F(UnVeredicto, UnaComaDecimalEnLaLongitudDelPuente) {
  comprobar({[](auto& r) { puente(r)[filas::PuenteTermico::kLongitud] = comun::Valor("10,5"); },
             "Puente térmico «Forjado intermedio norte» del host, Longitud: «10,5» no es un número",
             "Thermal bridge «Forjado intermedio norte» of the host, Length: «10,5» is not a number"});
}

TEST_F(UnVeredicto, UnaComaDecimalEnElMarcoDeUnHueco) {
  comprobar({[](auto& r) { ponerAtributo(hueco(r), "porcMarco", comun::Valor("30,5")); },
             "Hueco «Ventanas salón» del host, Porcentaje ocupado por el marco[%]: «30,5» no es un número",
             "Window «Ventanas salón» of the host, Share taken by the frame [%]: «30,5» is not a number"});
}

// A kind of opening the host never writes: not read as a known opening, which the save would make it.
TEST_F(UnVeredicto, UnHuecoDeUnTipoQueElHostNoEscribe) {
  comprobar({[](auto& r) { ponerAtributo(hueco(r), "__tipo__", comun::Valor("HuecoEstimada")); },
             "Huecos del host: Hueco 0 del host (\"Ventanas salón\"): tipo de hueco: «HuecoEstimada» no es ni un hueco de "
             "valores conocidos ni uno de valores estimados",
             "Windows of the host: Hueco 0 del host (\"Ventanas salón\"): kind of opening: «HuecoEstimada» is neither an "
             "opening of known values nor one of estimated values"},
            true);
}

TEST_F(UnVeredicto, UnaCeldaDelDepositoQueNoEsUnNumero) {
  comprobar({[](auto& r) { caldera(r)[8].elementosLista()[2] = comun::Valor("60.0\xc3\x89"); },
             "Instalaciones del host: Instalaciones de Proyecto, lista 4 (generadores de ACS y calefacción), fila 0: Caldera "
             "«Caldera mixta de gas», depósito [8]: Depósito de acumulación: la celda [2] («60.0É») no es un número",
             "Installations of the host: Installations of Project, list 4 (hot water and heating generators), row 0: Boiler "
             "«Caldera mixta de gas», tank [8]: Storage tank: cell [2] («60.0É») is not a number"});
}

// A tank whose high temperature is below its low one: the save would write the boiler without it.
TEST_F(UnVeredicto, UnDepositoQueElGuardadoNoPodriaEscribir) {
  comprobar({[](auto& r) { caldera(r)[8].elementosLista()[2] = comun::Valor("1.500"); },
             "Instalaciones del host: Instalaciones de Proyecto, lista 4 (generadores de ACS y calefacción), fila 0: Caldera "
             "«Caldera mixta de gas», depósito [8]: Depósito de acumulación: La temperatura alta (ºC) debe ser superior a la "
             "temperatura baja (ºC)",
             "Installations of the host: Installations of Project, list 4 (hot water and heating generators), row 0: Boiler "
             "«Caldera mixta de gas», tank [8]: Storage tank: The high temperature (ºC) must be above the low temperature (ºC)"},
            true);
}

TEST_F(UnVeredicto, UnRendimientoQueNoEsUnNumero) {
  comprobar({[](auto& r) { caldera(r)[2].elementosLista()[0] = comun::Valor("abc"); },
             "Generador «Caldera mixta de gas» del host, Rendimiento de ACS conocido: «abc» no es un número",
             "Generator «Caldera mixta de gas» of the host, Known DHW efficiency: «abc» is not a number"});
}

TEST_F(UnVeredicto, UnaUQueNoEsFinita) {
  comprobar({[](auto& r) { fachada(r)[3] = comun::Valor(std::numeric_limits<double>::infinity()); },
             "Cerramiento «Fachada Norte PB» del host, Transmitancia térmica de la fachada [W/m²K]: no es un número finito",
             "Envelope element «Fachada Norte PB» of the host, Thermal transmittance of the façade [W/m²K]: is not a finite "
             "number"});
}

TEST_F(UnVeredicto, UnaFachadaMenorQueSusHuecos) {
  comprobar({[](auto& r) { fachada(r)[2] = comun::Valor(1.0); },
             "El edificio no se puede calificar: Cerramiento «Fachada Norte PB», superficie bruta: 1 m², menor que los 2,89 m² de sus huecos",
             "The building cannot be rated: Envelope element «Fachada Norte PB», gross area: 1 m², less than the 2.89 m² of its windows"});
}

TEST_F(UnVeredicto, UnaFachadaCuyaSuperficieNoEsSuLongitudPorSuAltura) {
  comprobar({[](auto& r) { fachada(r)[2] = comun::Valor(1e6); },
             "El edificio no se puede calificar: Cerramiento «Fachada Norte PB», superficie: 1.000.000 m², y su longitud × altura × multiplicador es 8 × 2,7 × 1 "
             "= 21,6 m²",
             "The building cannot be rated: Envelope element «Fachada Norte PB», area: 1,000,000 m², and its length × height × multiplier is 8 × 2.7 × 1 = "
             "21.6 m²"});
}

TEST_F(UnVeredicto, UnEdificioSinEnvolvente) {
  comprobar({[](auto& r) {
               for (int lista : {0, 1, 2}) r[3].elementosLista()[lista] = comun::Valor::lista();
             },
             "El edificio no se puede calificar: Envolvente, cerramientos: no hay ninguna fachada, cubierta ni suelo",
             "The building cannot be rated: Envelope, envelope elements: there is no façade, roof or floor"});
}

// The useful area beyond its zones: the boiler that serves the building, whose area the export would
// write back from its share, is not rewritten either.
TEST_F(UnVeredicto, UnEdificioMayorQueSusZonas) {
  comprobar({[](auto& r) { r[2].elementosLista()[6] = comun::Valor("130.00"); },
             "El edificio no se puede calificar: Datos generales, superficie útil: 130 m², más que los 120 m² de sus zonas",
             "The building cannot be rated: General data, useful floor area: 130 m², more than the 120 m² of its zones"});
}

TEST_F(UnVeredicto, UnaSuperficieCubiertaQueNoEsSuPorcentaje) {
  comprobar({[](auto& r) { caldera(r)[5].elementosLista()[0].elementosLista()[0] = comun::Valor("100.00"); },
             "El edificio no se puede calificar: Generador «Caldera mixta de gas», ACS, superficie cubierta: 100 m², y los 120 m² que sirve, al 100 %, son 120 m²",
             "The building cannot be rated: Generator «Caldera mixta de gas», DHW, area covered: 100 m², and the 120 m² it serves, at 100 %, make 120 m²"});
}

// An item of the file the add-on's export would leave out (a cell of a thermal bridge's row beyond
// those it reads): no command takes the file, so that no save can lose it.
TEST_F(UnVeredicto, UnaCeldaQueLaExportacionDejariaFuera) {
  comprobar({[](auto& r) { puente(r).push_back(comun::Valor("extra")); },
             "Puente térmico «Forjado intermedio norte» del host, posición 9: «extra» quedaría fuera del archivo al guardar; "
             "el complemento no sabe devolver ese dato al host",
             "Thermal bridge «Forjado intermedio norte» of the host, position 9: «extra» would be left out of the file on "
             "saving; the add-on cannot write that datum back to the host"},
            true);
}

TEST_F(UnVeredicto, UnaOrientacionQueNoEsDeSuLista) {
  comprobar({[](auto& r) { fachada(r)[5] = comun::Valor("Norte "); },
             "Cerramiento «Fachada Norte PB» del host, Orientación: «Norte » no es ninguna de sus opciones: «Norte», «Sur», "
             "«Este», «Oeste», «SO», «SE», «NO», «NE»",
             "Envelope element «Fachada Norte PB» of the host, Orientation: «Norte » is none of its options: «Norte», «Sur», "
             "«Este», «Oeste», «SO», «SE», «NO», «NE»"},
            true);
}

TEST_F(UnVeredicto, UnaVentanaQueNoDaASuFachada) {
  comprobar({[](auto& r) { ponerAtributo(hueco(r), "orientacion", comun::Valor("Sux")); },
             "Hueco «Ventanas salón» del host, Orientación: «Sux» no es ninguna de sus opciones: «Sur»",
             "Window «Ventanas salón» of the host, Orientation: «Sux» is none of its options: «Sur»"},
            true);
}

TEST_F(UnVeredicto, UnaVentanaCuyaSuperficieNoEsSuLongitudPorSuAltura) {
  comprobar({[](auto& r) { ponerAtributo(hueco(r), "superficie", comun::Valor("3.70")); },
             "El edificio no se puede calificar: Hueco «Ventanas salón», superficie: 3,7 m², y su longitud × altura × "
             "multiplicador es 1,5 × 1,2 × 2 = 3,6 m²",
             "The building cannot be rated: Window «Ventanas salón», area: 3.7 m², and its length × height × multiplier is "
             "1.5 × 1.2 × 2 = 3.6 m²"},
            true);
}

TEST_F(UnVeredicto, UnaFachadaDeUCero) {
  comprobar({[](auto& r) { fachada(r)[3] = comun::Valor(0.0); },
             "Cerramiento «Fachada Norte PB» del host, Transmitancia térmica de la fachada [W/m²K]: debe ser mayor o igual que "
             "0,01 (en un cerramiento que no es una medianera; el mejor que se ha construido, de aerogel o de casa pasiva, "
             "tiene unos 0,05)",
             "Envelope element «Fachada Norte PB» of the host, Thermal transmittance of the façade [W/m²K]: must be greater "
             "than or equal to 0.01 (in an envelope element that is not a party wall; the best ever built, of aerogel or a "
             "passive house, has about 0.05)"},
            true);
}

TEST_F(UnVeredicto, UnaLongitudQueNoEsUnNumero) {
  comprobar({[](auto& r) { fachada(r)[10] = comun::Valor("1,5"); },
             "Cerramiento «Fachada Norte PB» del host, Longitud [m]: «1,5» no es un número",
             "Envelope element «Fachada Norte PB» of the host, Length [m]: «1,5» is not a number"},
            true);
}

TEST_F(UnVeredicto, UnaFotoDanada) {
  comprobar({[](auto& r) { r[2].elementosLista()[17] = comun::Valor("QUJD"); },
             "Datos generales del host, posición 17, Imagen del edificio: La imagen no es PNG ni JPEG",
             "Host general data, position 17, Image of the building: The picture is neither PNG nor JPEG"},
            true);
}

// The host's measure sets and their cost rows are read by the same check: a price below its range,
// and a set the add-on cannot read (its window measure's glass U negative), which the rating and the
// report read before (a negative payback; the set passed over with a notice) while the exports refused.
TEST_F(UnVeredicto, UnaInversionNegativa) {
  comprobar({[](auto& r) { coste(r, 0)[filas::FilaCoste::kInversion] = comun::Valor("-9800.0"); },
             "Coste de la medida «SATE en fachadas» del conjunto «Fachadas y ventanas» del host, Inversión de la medida de "
             "mejora: debe ser mayor o igual que 0",
             "Cost of the measure «SATE en fachadas» of the set «Fachadas y ventanas» of the host, Investment of the "
             "improvement measure: must be greater than or equal to 0"});
}

TEST_F(UnVeredicto, UnConjuntoQueNoSeLee) {
  comprobar({[](auto& r) {
               const comun::Valor& conjunto = r[RegistrosArchivo::kConjuntosMedidas][0];
               comun::Valor mejoras = atributo(conjunto, "mejoras").copiaProfunda();
               mejoras[filas::Mejoras::kEnvolvente][1][filas::EntradaMedida::kDatos].elementosLista()[filas::DatosHuecos::kUVidrio] =
                   comun::Valor("-1.4");
               ponerAtributo(conjunto, "mejoras", mejoras);
             },
             "El conjunto de medidas «Fachadas y ventanas» no se ha leído: Conjunto de medidas «Fachadas y ventanas», "
             "medida «Ventanas nuevas», U del vidrio: -1,4 debe ser mayor o igual que 0,1 (en un hueco acristalado; el "
             "mejor vidrio que se fabrica, el triple con cámaras de vacío, tiene unos 0,3)",
             "The measure set «Fachadas y ventanas» could not be read: Set of measures «Fachadas y ventanas», measure "
             "«Ventanas nuevas», glazing U: -1.4 must be greater than or equal to 0.1 (in an opening with glass; the best "
             "glazing made, vacuum triple glazing, has about 0.3)"});
}

// A measure's kind is read by the same check as every other text the host chooses from a list: a kind
// that is none of the host's refuses the file in one line naming the measure, its set and the kind as
// written, from every command, the wizard and the condensation chart among them, and nothing is
// written (where nine commands dropped the measure and rated «Fachadas y ventanas» as its windows alone).
TEST_F(UnVeredicto, UnaMedidaDeUnTipoQueElHostNoTiene) {
  using comun::Valor;
  const std::string opciones =
      "«Adición de Aislamiento Térmico», «Sustitución/mejora de Huecos», «Mejora de Puentes Térmicos», «Pilar integrado en "
      "fachada», «Pilar en Esquina», «Contorno de hueco», «Caja de Persiana», «Encuentro de fachada con forjado», «Encuentro "
      "de fachada con voladizo», «Encuentro de fachada con cubierta», «Encuentro de fachada con suelo en contacto con el "
      "aire», «Encuentro de fachada con solera»";
  const struct {
    long medida;  // 0 the insulation, 1 the windows
    std::optional<Valor> tipo;  // none: the entry cut before its kind
    std::string es, en;  // the kind as each language shows it
  } casos[] = {
      {0, Valor("Tipo inventado"), "«Tipo inventado»", "«Tipo inventado»"},
      {0, Valor(""), "«»", "«»"},
      {1, Valor(), "ningún valor", "no value"},
      {0, std::nullopt, "ningún valor", "no value"},
      {1, Valor("Sustitución/mejora de Huecos "), "«Sustitución/mejora de Huecos »", "«Sustitución/mejora de Huecos »"},
      {0, Valor("adición de aislamiento térmico"), "«adición de aislamiento térmico»", "«adición de aislamiento térmico»"},
  };
  bool primero = true;
  for (const auto& c : casos) {
    const std::string medida = c.medida == 0 ? "«SATE en fachadas»" : "«Ventanas nuevas»";
    SCOPED_TRACE(medida + " " + c.es);
    const auto cambio = [&](std::vector<Valor>& r) {
      const Valor& conjunto = r[RegistrosArchivo::kConjuntosMedidas][0];
      Valor mejoras = atributo(conjunto, "mejoras").copiaProfunda();
      comun::Lista& entrada = mejoras[filas::Mejoras::kEnvolvente][c.medida].elementosLista();
      if (c.tipo)
        entrada[filas::EntradaMedida::kEtiqueta] = *c.tipo;
      else
        entrada.resize(filas::EntradaMedida::kEtiqueta);
      ponerAtributo(conjunto, "mejoras", mejoras);
    };
    // In English the first kind alone, through the rating, the add-on's reading and an export.
    comprobar({cambio,
               "Medida " + medida + " del conjunto «Fachadas y ventanas» del host, Tipo de medida: " + c.es +
                   " no es ninguna de sus opciones: " + opciones,
               "Measure " + medida + " of the set «Fachadas y ventanas» of the host, Type of measure: " + c.en +
                   " is none of its options: " + opciones},
              !primero, todasLasOrdenes());
    primero = false;
    // Nothing written: the file as the case wrote it, no report, copy, document or chart.
    auto registros = leerArchivoTesk(pruebas::rutaMuestra());
    cambio(registros);
    escribirArchivoTesk(carpeta / "esperado.tesk", registros);
    EXPECT_EQ(pruebas::leerBytes(carpeta / "caso.tesk"), pruebas::leerBytes(carpeta / "esperado.tesk"));
    std::set<std::string> archivos;
    for (const auto& e : std::filesystem::directory_iterator(carpeta.ruta())) archivos.insert(e.path().filename().string());
    EXPECT_EQ(archivos, (std::set<std::string>{"caso.tesk", "destino", "errores.txt", "esperado.tesk", "salida.txt"}));
  }
}

// Cells of the sample's cost rows, each set to a value its field does not take and refused in one line
// by the roads that read it apart before (the rating's print, the report, an export), in both languages.
class CeldaDeCoste : public UnVeredicto {
protected:
  struct Celda {
    long fila, celda;  // the row (0 the insulation's, 1 the windows') and its cell
    comun::Valor valor;
    std::string motivo, reason;  // after "<row>, <label>: " in each language
  };
  void comprobarCeldas(const std::vector<Celda>& celdas) {
    using F = filas::FilaCoste;
    const std::map<long, std::pair<std::string, std::string>> etiquetas{
        {F::kVidaUtil, {"Vida útil de la medida de mejora", "Service life of the improvement measure"}},
        {F::kInversion, {"Inversión de la medida de mejora", "Investment of the improvement measure"}},
        {F::kMantenimiento, {"Coste de mantenimiento de la medida de mejora", "Maintenance cost of the improvement measure"}}};
    for (const Celda& c : celdas) {
      const char* medida = c.fila == 0 ? "«SATE en fachadas»" : "«Ventanas nuevas»";
      const auto& [etiqueta, label] = etiquetas.at(c.celda);
      const std::string es = std::string("Coste de la medida ") + medida + " del conjunto «Fachadas y ventanas» del host, " +
                             etiqueta + ": " + c.motivo,
                        en = std::string("Cost of the measure ") + medida + " of the set «Fachadas y ventanas» of the host, " +
                             label + ": " + c.reason;
      SCOPED_TRACE(es);
      comprobar({[&](auto& r) { coste(r, c.fila)[c.celda] = c.valor; }, es, en}, true, {"calificar", "informe", "exportar-gbxml"});
    }
  }
  static constexpr const char* kCaro =
      "debe ser menor o igual que 1.000.000.000.000 (el edificio más caro que se ha construido costó unos 10.000 millones de "
      "euros)";
  static constexpr const char* kDear =
      "must be less than or equal to 1,000,000,000,000 (the dearest building ever built cost about 10,000 million euros)";
};

TEST_F(CeldaDeCoste, NoFinitaOSinLaFormaDelHost) {
  using F = filas::FilaCoste;
  using comun::Valor;
  comprobarCeldas({{0, F::kMantenimiento, Valor("nan"), "no es un número finito", "is not a finite number"},
                   {1, F::kInversion, Valor("inf"), "no es un número finito", "is not a finite number"},
                   {0, F::kInversion, Valor("9800,0"), "«9800,0» no es un número", "«9800,0» is not a number"}});
}

// Past its bounds refused; every cell at its bounds taken, and the set rated with them.
TEST_F(CeldaDeCoste, FueraDeSusLimites) {
  using F = filas::FilaCoste;
  using comun::Valor;
  comprobarCeldas({{1, F::kVidaUtil, Valor(1e300), "debe ser menor o igual que 1.000", "must be less than or equal to 1,000"},
                   {0, F::kInversion, Valor("1000000000000.5"), kCaro, kDear},
                   {1, F::kMantenimiento, Valor("1e300"), kCaro, kDear},
                   {0, F::kVidaUtil, Valor("0.0"),
                    "debe ser mayor o igual que 1 (el análisis económico cuenta la vida útil en años enteros, al menos uno)",
                    "must be greater than or equal to 1 (the economic analysis counts the service life in whole years, one at "
                    "least)"}});
  // At their bounds: no investment, the dearest, a life of one year and of a thousand.
  auto registros = leerArchivoTesk(pruebas::rutaMuestra());
  for (const auto& [fila, celda, valor] : {std::tuple{0L, F::kInversion, "0.0"}, std::tuple{0L, F::kVidaUtil, "1.0"},
                                           std::tuple{0L, F::kMantenimiento, "1000000000000.0"},
                                           std::tuple{1L, F::kInversion, "1000000000000.0"}, std::tuple{1L, F::kVidaUtil, "1000.0"},
                                           std::tuple{1L, F::kMantenimiento, "0"}})
    coste(registros, fila)[celda] = Valor(valor);
  const auto ruta = carpeta / "limites.tesk";
  escribirArchivoTesk(ruta, registros);
  const Salida s = ejecutar("calificar " + entre(ruta));
  EXPECT_EQ(s.codigo, 0) << s.errores;
  EXPECT_NE(s.salida.find("\nInversión 1.000.000.000.000,00 €; VAN "), std::string::npos) << s.salida;
  const Salida gbxml = ejecutar("exportar-gbxml " + entre(ruta) + " " + entre(carpeta / "destino"));
  EXPECT_EQ(gbxml.codigo, 0) << gbxml.errores;
}

// Random bytes of either sample changed: whatever the file has become, the rating and the add-on's
// reading of it give one verdict, rated or refused in the same line.
TEST_F(Programa, UnArchivoAlteradoTieneUnVeredictoEnCadaOrden) {
  const std::string entorno = std::string("TESK_DIRECTORIO='") + ORVEL_DIRECTORIO_TESK + "' ";
  std::mt19937 azar(90);
  const auto oficina = carpeta / "oficina.tesk";
  ASSERT_EQ(ejecutar("escribir-muestra-oficina " + entre(oficina)).codigo, 0);
  for (const std::filesystem::path& muestra : {pruebas::rutaMuestra(), oficina}) {
    const std::string original = pruebas::leerBytes(muestra);
    for (int vez = 0; vez < 12; ++vez) {
      std::string bytes = original;
      const std::size_t donde = std::uniform_int_distribution<std::size_t>(0, bytes.size() - 1)(azar);
      bytes[donde] = static_cast<char>(std::uniform_int_distribution<int>(0x20, 0xff)(azar));
      const auto ruta = carpeta / "alterado.tesk";
      comun::escribeArchivoAtomico(ruta, bytes);
      SCOPED_TRACE(muestra.filename().string() + ", byte " + std::to_string(donde));
      const Salida calificada = ejecutar("calificar " + entre(ruta), entorno);
      const Salida escenarios = ejecutar("escenarios " + entre(ruta), entorno);
      EXPECT_EQ(calificada.codigo, escenarios.codigo) << calificada.errores << escenarios.errores;
      EXPECT_EQ(calificada.errores, escenarios.errores);
    }
  }
}

// A save onto a pipe or a device node (made in the scratch folder), directly or through a symbolic
// link, is refused with a message that says what it is, and the node stays as it was.
TEST_F(Programa, UnGuardadoNoSustituyeUnaTuberiaNiUnDispositivo) {
  const auto tuberia = carpeta / "tuberia.tesk", dispositivo = carpeta / "dispositivo.tesk";
  ASSERT_EQ(::mkfifo(tuberia.c_str(), 0666), 0);
  std::filesystem::create_symlink(tuberia, carpeta / "enlace.tesk");
  std::vector<std::pair<std::filesystem::path, std::string>> nodos{
      {tuberia, "es una tubería (FIFO)"}, {carpeta / "enlace.tesk", "es una tubería (FIFO)"}};
  if (::mknod(dispositivo.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
    std::filesystem::create_symlink(dispositivo, carpeta / "enlaceDispositivo.tesk");
    nodos.insert(nodos.end(), {{dispositivo, "es un dispositivo"}, {carpeta / "enlaceDispositivo.tesk", "es un dispositivo"}});
  }
  const std::string catalogo = entre(std::filesystem::path(ORVEL_DATA_DIR) / "catalogo");
  for (const auto& [nodo, queEs] : nodos) {
    for (const std::string& orden : {"escribir-muestra " + entre(nodo), "recorrido " + entre(pruebas::rutaMuestra()) + " " + entre(nodo),
                                     "escribir-catalogo " + catalogo + " " + entre(nodo)}) {
      if (orden.starts_with("recorrido") && nodo != tuberia) continue;  // the whole road once is enough
      SCOPED_TRACE(orden);
      const Salida s = ejecutar(orden, std::string("TESK_DIRECTORIO='") + ORVEL_DIRECTORIO_TESK + "' ");
      EXPECT_EQ(s.codigo, 1);
      EXPECT_NE(s.errores.find(queEs + ", no un archivo regular"), std::string::npos) << s.errores;
      EXPECT_LT(s.errores.size(), 400u) << s.errores;
    }
  }
  EXPECT_TRUE(std::filesystem::is_fifo(tuberia));
  EXPECT_TRUE(std::filesystem::is_symlink(carpeta / "enlace.tesk"));
  if (std::filesystem::exists(std::filesystem::symlink_status(dispositivo))) {
    EXPECT_TRUE(std::filesystem::is_character_file(dispositivo));
  }
}

// A save stopped by the file-size limit is reported as a full disk is, not ended by a signal.
TEST_F(Programa, UnGuardadoMasAlladelLimiteDeTamanoSeDice) {
  const Salida s = ejecutar("escribir-muestra " + entre(carpeta / "grande.tesk"), "ulimit -f 16; ");  // 8 KiB
  EXPECT_EQ(s.codigo, 1);
  EXPECT_NE(s.errores.find("«" + (carpeta / "grande.tesk").string() + "»: no se puede escribir (" + std::strerror(EFBIG) + ")"),
            std::string::npos)
      << s.errores;
  EXPECT_FALSE(std::filesystem::exists(carpeta / "grande.tesk"));
}

// Names the program derives fit the file system: the exports named after a building of 300 letters or
// 70 emoji, the report of a project file whose name takes the whole limit, a save under such a name.
TEST_F(Programa, LosNombresDerivadosCabenEnElSistemaDeArchivos) {
  const std::size_t maximo = comun::bytesNombreMaximo(carpeta.ruta());
  std::string emojis;
  for (int i = 0; i < 70; ++i) emojis += "😀";
  for (const std::string& nombre : {std::string(300, 'n'), emojis}) {
    const auto proyecto = muestraLlamada(carpeta, nombre);
    for (const auto& [orden, extension] : {std::pair<std::string, std::string>{"exportar-quil", ".xml"}, {"exportar-gbxml", ".gbxml"}}) {
      SCOPED_TRACE(orden + " " + std::to_string(nombre.size()));
      const auto destino = carpeta / orden;
      std::filesystem::remove_all(destino);
      std::filesystem::create_directories(destino);
      const Salida s = ejecutar(orden + " " + entre(proyecto) + " " + entre(destino));
      ASSERT_EQ(s.codigo, 0) << s.errores;
      std::size_t documentos = 0;
      for (const auto& e : std::filesystem::directory_iterator(destino)) {
        const std::string archivo = e.path().filename().string();
        if (!archivo.ends_with(extension)) continue;
        ++documentos;
        EXPECT_LE(archivo.size(), maximo);
        EXPECT_TRUE(nombre.starts_with(archivo.substr(0, archivo.size() - extension.size()))) << archivo;
      }
      EXPECT_EQ(documentos, 1u);
    }
  }
  const std::string largo = std::string(maximo - 5, 'n') + ".tesk";
  const auto proyecto = carpeta / largo;
  std::filesystem::copy_file(pruebas::rutaMuestra(), proyecto);
  const Salida informe = ejecutar("informe " + entre(proyecto), std::string("TESK_DIRECTORIO='") + ORVEL_DIRECTORIO_TESK + "' ");
  ASSERT_EQ(informe.codigo, 0) << informe.errores;
  const auto pdf = carpeta / (std::string(maximo - 10, 'n') + "_Orvel.pdf");
  EXPECT_TRUE(std::filesystem::is_regular_file(pdf));
  EXPECT_NE(informe.salida.find("Informe escrito en " + pdf.string()), std::string::npos) << informe.salida;
  const Salida guardado = ejecutar("escribir-muestra " + entre(carpeta / ("g" + largo.substr(1))));
  EXPECT_EQ(guardado.codigo, 0) << guardado.errores;
}

// Control characters and escape sequences in a building name or a file name reach the output escaped.
TEST_F(Programa, LosCaracteresDeControlSeMuestranEscapados) {
  const std::string secuencias = "\x1b]0;titulo\x07\x1b[2J\x1b[31m\r\xc2\x9b";
  const auto proyecto = muestraLlamada(carpeta, "Casa " + secuencias);
  const auto raro = carpeta / ("raro\x1b[31m.tesk");
  std::filesystem::copy_file(pruebas::rutaMuestra(), raro);
  for (const std::string& orden : {"calificar " + entre(proyecto), "abrir " + entre(raro), "abrir " + entre(carpeta / "no\x1b[1m.tesk")}) {
    SCOPED_TRACE(orden);
    const Salida s = ejecutar(orden);
    for (const std::string* texto : {&s.salida, &s.errores})
      for (const char c : *texto)
        EXPECT_FALSE((static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t') || c == 0x7f) << static_cast<int>(c);
    EXPECT_EQ(s.salida.find("\xc2\x9b"), std::string::npos);
    if (orden.starts_with("calificar")) {
      EXPECT_NE(s.salida.find("Edificio: Casa \\x1b]0;titulo\\x07\\x1b[2J\\x1b[31m\\x0d\\u009b"), std::string::npos) << s.salida;
    }
    if (orden.find("raro") != std::string::npos) {
      EXPECT_NE(s.salida.find("raro\\x1b[31m.tesk"), std::string::npos) << s.salida;
    }
    if (orden.find("no\x1b") != std::string::npos) {
      EXPECT_NE(s.errores.find("no\\x1b[1m.tesk"), std::string::npos) << s.errores;
    }
  }
}

}  // namespace
}  // namespace tesk
